// The layers and bodies the spells of characters 26 to 35 share: rays, box-scattered sparks,
// standing shock rings, stacked rings, 627's seal, the rising motes and the common light of
// 640..644.
#include <initializer_list>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

// Ray centres are taken in (x, y) as given, where SpawnBoxSparks scales its centre by 100. Without
// pickSlot the sixth rolled field stays 0.
void SpawnRays(CSpell& s, const ParticleGroup& group, int count, int x, int y, const ParticleRoll& width, int spin,
               bool pickSlot)
{
    const ParticleBurst rays = {
        group, Fixed(0), Fixed(0),
        {width, Rand(0, 3599), RandDown(spin, 2 * spin), Fixed(500), RandDown(-12, 6),
         pickSlot ? Rand(3, 1) : Fixed(0), Fixed(0)},
        1,
    };
    s.SpawnParticles(rays, count, x, y);
}

void SpawnBoxSparks(CSpell& s, const ParticleGroup& group, int count, int x, int y, int half, int lift,
                    const ParticleRoll& amount)
{
    const ParticleBurst sparks = {
        group, RandDown(half, 2 * half), RandDown(lift, 2 * half),
        {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), amount, Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(sparks, count, x * 100, y * 100);
}

void UpdateShockRings(CSpell& s, const ParticleGroup& group, int slotA, int divA, int slotB, int divB)
{
    // Neither radius p[3] nor direction p[4] changes here, so each ring stays where it spawned.
    // Only its scale grows by 1 a frame, while the amount drops by p[7]: 300 with a fade of 15 is
    // gone after 20 frames.
    for (SkillParticle p : s.Live(group)) {
        const double direction = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], direction) / 100;
        const int y = OrbitY(p[2], p[3], direction) / 100;
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawRotated(x, y, p[5] / double(divA), 0, slotA);
        s.DrawRotated(x, y, p[5] / double(divB), 0, slotB);
        s.ResetBlend();
        p[0]++;
        p[5] += 1;
        p[6] -= p[7];
    }
}

void RunStackedRings(CSpell& s, const ParticleGroup& group, int f, int x, int y0, int step, int slot)
{
    // One ring on each of frames 0, 3, 6, 9, 12 and 15, so six at most.
    if (f <= 15 && f % 3 == 0) {
        if (int32_t* w = s.SpawnParticle(group)) {
            // A ring stands where its record's number puts it, not where its turn does.
            const int record = static_cast<int>(w - s.scratch) / group.width;
            w[1] = x;
            w[2] = y0 + step * record;
            w[3] = 2400;
            w[4] = GetRand(359);
        }
    }
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, 255);
        s.DrawTransformed(p[1], p[2], p[3] / 1000.0, p[3] / 3000.0, Degrees(p[4]), slot, false);
        s.ResetBlend();
        p[0]++;
        // Scale starts at 2400 and falls 66 a frame, so a ring is freed on its 37th update, when
        // it first drops below 1; meanwhile it turns 8 degrees a frame.
        p[3] -= 66;
        p[4] += 8;
        if (p[3] < 1) p[0] = 0;
    }
}

int AnimateShackleSeal(CSpell& s, int f, const ShackleSealLook& look)
{
    if (!s.BeginFrame(f, 64, 18)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
    }
    if (f <= 43) {
        // The column at screen height 300 narrows from 4.4 by 0.1 a frame to 0.1 at frame 43,
        // while its amount climbs 12 a frame.
        s.SetBlend(kBlendAdd, 12 * f);
        s.DrawStretched(tx, 300, 4.4 - 0.1 * f, 2.0, 0, 1);
        s.ResetBlend();
    }
    const double seal = 1.2 + 0.03 * f;
    // The seal keeps growing. Its amount climbs 12 a frame to frame 29, then falls from 240 at
    // frame 30 to 0 at frame 50.
    s.SetBlend(kBlendAdd, f <= 29 ? 12 * f : 240 - 12 * (f - 30));
    s.DrawStretched(tx, ty - 40, seal, seal, 0, 2);
    s.ResetBlend();
    constexpr ParticleGroup kDust = {500, 999};
    if (f <= 29) SpawnBoxSparks(s, kDust, 2, tx, ty, 80, 40, Fixed(0));
    UpdateScaleSparks(s, kDust, {.slot = 3, .fade = -10});
    // Rings start 120 pixels above the target and stack downward 30 apart, so the sixth stands 30
    // below it.
    RunStackedRings(s, {0, 99}, f, tx, ty - 120, 30, 0);
    // The shake starts at 11 and eases to 0 by frame 44.
    s.ShakeScreen(f, 0, 44, (45 - f) / 4);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

void RunRisingMotes(CSpell& s, int f, int largeSlot, int smallSlot)
{
    constexpr ParticleGroup kLarge = {0, 199};
    constexpr ParticleGroup kSmall = {200, 399};
    if (f <= 39) SpawnTargetMotes(s, kLarge, 1000, 1500);
    UpdateRisingMotes(s, kLarge, 102, largeSlot);
    // A negative smallSlot drops the small layer entirely, neither spawning nor updating its
    // records.
    if (smallSlot < 0) return;
    if (f <= 39) SpawnTargetMotes(s, kSmall, 300, 500);
    UpdateRisingMotes(s, kSmall, 102, smallSlot);
}

int AnimateRisingMotes(CSpell& s, int f, const RisingMotesLook& look)
{
    if (!s.BeginFrame(f, 70, 30)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
    }
    RunRisingMotes(s, f, 1, 0);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- the common light of 640..644

namespace {

constexpr CommonLightRow kCommonLights[] = {
    {640, 118, 70, 680, 6, 680, 6, 800, 10, 1.0, 1.0, 0.15, {500, 599}, 3, 87, 336, 8, 90, 3, 89},
    {641, 104, 55, 340, 3, 800, 10, 280, 4, 0.6, 0.6, 0.1, {0, 99}, 2, 79, 336, 8, 80, 4, 79},
    {642, 118, 70, 240, 3, 680, 6, 400, 5, 0.6, 0.6, 0.1, {0, 99}, 3, 79, 336, 8, 80, 4, 79},
    {643, 118, 60, 240, 3, 680, 6, 400, 5, 0.6, 0.6, 0.1, {0, 99}, 3, 79, 336, 8, 80, 4, 79},
    {644, 104, 55, 340, 3, 800, 10, 280, 4, 0.6, 0.6, 0.1, {0, 99}, 2, 79, 420, 10, 80, 2, 79},
};

}  // namespace

// A linear search by id. An id missing from the table gets the first row, 640's, rather than
// failing.
const CommonLightRow& CommonLightOf(int id)
{
    for (const CommonLightRow& row : kCommonLights) {
        if (row.id == id) return row;
    }
    return kCommonLights[0];
}

// The light's height is kept in hundredths in one scratch word and read back in whole pixels.
int LightHeight(const CSpell& s)
{
    return s.scratch[kLightHeightWord] / 100;
}

void DrawLightBeamAndCross(CSpell& s, int f, const CommonLightRow& row)
{
    // Nothing is drawn before frame 30. From then on g drives the growth, but the amounts fall
    // with f itself, so a base of 680 with a step of 6 starts at 500 on frame 30.
    if (f < 30) return;
    const int g = f - 30;
    const int y = LightHeight(s);
    s.SetBlend(kBlendAdd, row.beamBase - row.beamStep * f);
    s.DrawStretched(400, y, 0.1 + 0.66 * g, 2.0, 1.5707961, 3);
    s.ResetBlend();
    s.SetBlend(kBlendAdd, row.crossBase - row.crossStep * f);
    s.DrawStretched(400, y, 2.0, 0.1 + 0.1 * g, 0, 4);
    s.ResetBlend();
}

void DrawLightCore(CSpell& s, int f, const CommonLightRow& row)
{
    const int y = LightHeight(s);
    // Before frame 30 the core fades in at 14 a frame. The height is read before it moves, so this
    // frame's draw uses last frame's height.
    if (f <= 29) {
        s.SetBlend(kBlendAdd, 14 * f);
        s.DrawRotated(400, y, 1.0, 0, 1);
        s.DrawRotated(400, y, row.innerEarly, 0, 0);
        s.ResetBlend();
        // The climb slows as it nears frame 30 and stops there.
        s.scratch[kLightHeightWord] -= (f - 30) * (f - 30);
        return;
    }
    const int g = f - 30;
    s.SetBlend(kBlendAdd, row.coreBase - row.coreStep * f);
    s.DrawRotated(400, y, 1 + 0.15 * g, 0, 1);
    s.DrawRotated(400, y, row.innerLate + row.innerGrowth * g, 0, 0);
    s.ResetBlend();
}

void RunLightFlares(CSpell& s, int f, const CommonLightRow& row)
{
    const int y = LightHeight(s);
    // One flare a frame through frame 29, none from 30 to 40, then flareSpawns a frame from 41 to
    // flareLast.
    if (f <= 29) {
        SpawnRays(s, row.flares, 1, 400, y, Rand(50, 200), 8);
    } else if (f >= 41 && f <= row.flareLast) {
        SpawnRays(s, row.flares, row.flareSpawns, 400, y, Rand(50, 320), 8);
    }
    // The flares follow the light wherever it stands.
    for (SkillParticle p : s.Live(row.flares)) {
        p[1] = 400;
        p[2] = y;
    }
    UpdateRays(s, row.flares, 2, 1);
}

int EndCommonLight(CSpell& s, int f, const CommonLightRow& row)
{
    // The flash runs from frame 30 to 41 and the shake from 30 to shakeLast. shakeDiv must not be
    // 0; with shakeTop 90 and shakeDiv 3 the shake starts at 20.
    s.FlashScreen(f, 30, 41, row.flashBase - row.flashStep * f);
    s.ShakeScreen(f, 30, row.shakeLast, (row.shakeTop - f) / row.shakeDiv);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- 645..648

void RaiseDamageOnAilingTargets(CSpell& s)
{
    // Needs ability 498. A slot's positive pending damage grows by 10 percent per ability level
    // when any of entries 0, 1 or 5 is at 1 or more. Level 3 turns 1000 into 1300, but 5 at level
    // 1 gains 0.
    if (!s.battle || s.ActorAbilityLevel(498) < 1) return;
    for (int slot = 0; slot < kBattleSlots; slot++) {
        int64_t& pending = s.battle->pendingHp[slot];
        const CUnit* unit = s.battle->GetUnit(slot);
        if (pending <= 0 || !unit) continue;
        if (unit->status[0].value < 1 && unit->status[1].value < 1 && unit->status[5].value < 1) continue;
        const int64_t level = s.ActorAbilityLevel(498);
        pending += pending * level * 10 / 100;
    }
}

void ClearLowerings(CUnit& unit)
{
    for (int entry = 10; entry <= 16; entry++) {
        // Only lowered entries among 10 to 16 are reset, and both fields of each are cleared;
        // raised and zero entries are left alone.
        if (unit.status[entry].value < 0) unit.status[entry] = {0, 0};
    }
}

void DrawSwellingCore(CSpell& s, int f)
{
    // The amount climbs 12 a frame to frame 39, then falls from 255 at frame 40 to 0 near frame
    // 82, while the scale grows 0.1 a frame.
    s.AddSprite(f < 40 ? 12 * f : 255 - 6 * (f - 40), 400, 280, 0.1 * f, 0, 1);
}

void RunSpinningStreaks(CSpell& s, int f, const SpinningStreakLook& look)
{
    constexpr ParticleGroup kStreaks = {0, 99};
    if (f <= 50) {
        const ParticleBurst streaks = {
            kStreaks, Fixed(400), Fixed(280),
            {Rand(0, 3600), Fixed(look.speed), Rand(-24, 48), Fixed(100), Fixed(1000), Fixed(look.amount), Fixed(0)},
        };
        s.SpawnParticles(streaks, 2, 0, 0);
    }
    for (SkillParticle p : s.Live(kStreaks)) {
        s.SetBlend(kBlendAdd, p[8]);
        // Each streak is drawn a quarter turn (900 tenths) off its heading. It then steps along
        // that heading and turns by p[5], while its speed and length grow 6 percent a frame (500,
        // then 530, then 561).
        s.DrawStretched(p[1] / 100, p[2] / 100, p[6] / 100.0, p[7] / 100.0, TenthDegrees(p[3] + 900), 0);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[3] += p[5];
        p[4] = p[4] * 106 / 100;
        p[7] = p[7] * 106 / 100;
        if (p[0] >= look.fadeAge) p[8] -= look.fade;
    }
}

// ---- 650..658

void RunWideningRings(CSpell& s, const ParticleGroup& group, bool spawn, const WideningRingLook& look)
{
    if (spawn) {
        const ParticleBurst ring = {
            group, Fixed(0), Fixed(0),
            {Fixed(100), look.growth, Rand(300, 160), Rand(0, 359), look.pickSlot ? Rand(look.slot, 1) : Fixed(look.slot),
             Fixed(0), Fixed(0)},
            1,
        };
        s.SpawnParticles(ring, 1, look.x, look.y);
    }
    for (SkillParticle p : s.Live(group)) {
        // The amount drawn is p[5] / amountDiv, so amountDiv must not be 0. The stored amount
        // falls 16 a frame: with amountDiv 2, 300 is drawn at 150 and then loses 8 a frame.
        s.AddSprite(p[5] / look.amountDiv, p[1], p[2], p[3] / 1000.0, Degrees(p[6]), p[7]);
        p[0]++;
        p[3] += p[4];
        p[5] -= 16;
    }
}

void SpawnFieldColumn(CSpell& s, const ParticleGroup& group)
{
    const ParticleBurst column = {
        group, Rand(0, 800), Fixed(300),
        {Fixed(0), Rand(60, 80), Fixed(10000), Rand(100, 150), Fixed(0), Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(column, 1, 0, 0);
}

// ---- 660..668

void RunSteadyGlints(CSpell& s, const ParticleGroup& group, int f, int slot)
{
    // One glint a frame through frame 30, around the target. The base of the scale roll drops 2 a
    // frame, so later glints come out smaller.
    if (f <= 30) {
        const ParticleBurst glint = {
            group, RandDown(80, 160), RandDown(40, 160),
            {Fixed(0), Fixed(0), Rand(85 - 2 * f, 40), Rand(150, 100), Rand(slot, 1), Rand(0, 359), Fixed(0)},
        };
        s.SpawnParticles(glint, 1, s.GetTargetScreenX() * 100, s.GetTargetScreenY() * 100);
    }
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[8]), p[7]);
        p[0]++;
        // The velocity fields are spawned as 0, so glints stay where they land while their amount
        // drops 15 a frame.
        p[1] += p[3];
        p[2] += p[4];
        p[6] -= 15;
    }
}

void RunRisingStreaks(CSpell& s, int f, double angle)
{
    if (f <= 29) s.SpawnParticles(kRisingStreaks, 3, s.GetTargetScreenX() * 100, s.GetTargetScreenY() * 100);
    for (SkillParticle p : s.Live(kRisingStreaks.group)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, angle, 0, false);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[6] += 1 + p[8];
        p[7] -= 10;
    }
}

void DrawSpinningRingStack(CSpell& s, int f, int rise, double scaleX, double scaleY, int slot)
{
    const int x = s.GetTargetScreenX();
    const int y = s.GetTargetScreenY();
    // Ring k appears at frame 5 + 5k and stands rise × (k + 1) above the target. Its amount climbs
    // 25 a frame for ten frames, then falls 20 a frame from 255: ring 1 shows 225 at frame 19, 255
    // at frame 20 and 15 at frame 32.
    for (int k = 0; k < 4; k++) {
        const int from = 5 + 5 * k;
        if (f < from) continue;
        s.SetBlend(kBlendAdd, f <= from + 9 ? 25 * (f - from) : 255 - 20 * (f - from - 10));
        s.DrawTransformed(x, y - rise * (k + 1), scaleX, scaleY, Degrees(18 * f), slot, false);
    }
}

void ThrowPieces(CSpell& s, const ParticleGroup& group, int tx, int ty, const ParticleRoll& speed,
                 const ParticleRoll& scale)
{
    const ParticleBurst pieces = {
        group, RandDown(30, 60), RandDown(6, 60),
        {Rand(0, 359), speed, scale, Rand(0, 359), Rand(300, 200), Rand(1, 2), Fixed(0)},
    };
    s.SpawnParticles(pieces, 80, tx * 100, ty * 100);
}

void UpdateThrownPieces(CSpell& s, const ParticleGroup& group)
{
    // Thrown out, then falling back ever faster.
    for (SkillParticle p : s.Live(group)) {
        const double angle = Degrees(p[6]);
        s.SetBlend(kBlendAlpha, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, angle, p[8]);
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 250.0, angle, 5);
        p[0]++;
        // Besides the step along its direction, which shrinks by 100/108 a frame, y gains 50 × age
        // hundredths. After ten frames that alone has dropped a piece 2750 hundredths, 27.5
        // pixels.
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[2] += 50 * p[0];
        p[4] = p[4] * 100 / 108;
        p[7] -= 15;
    }
}

int AnimateFallingObject(CSpell& s, int f, const FallingObjectLook& look)
{
    constexpr ParticleGroup kRays = {100, 199};
    constexpr ParticleGroup kSparks = {500, 999};
    // 3 direction (degrees), 4 speed, 5 scale (hundredths), 6 angle (degrees), 7 amount, 8 picture
    constexpr ParticleGroup kPieces = {1000, 1099};
    // The object's height above the target is kept in pixels in this scratch word and set to 356
    // on frame 1.
    constexpr int kHeight = 99999;
    if (!s.BeginFrame(f, 90, 45)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 160);
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
        s.scratch[kHeight] = 356;
    }
    if (f == 40) SpawnRays(s, kRays, 24, tx, ty - 40, Rand(100, 200), 8);
    UpdateRays(s, kRays, 8, kRaysNeverFreed);
    if (look.sparks) {
        if (InFrames(f, 40, 49)) SpawnBoxSparks(s, kSparks, 10, tx, ty, 180, 140, Rand(200, 120));
        UpdateScaleSparks(s, kSparks, {.slot = 6});
    }
    s.SetBlend(kBlendAdd, 255 - 5 * f);
    for (int k = 0; k < 4; k++) s.DrawTransformed(tx, ty, 1.0, 1 / 3.0, 0, 5, false);
    s.ResetBlend();
    if (f >= 40) {
        const double wide = 1.32 * (f - 40) + 1.32;
        const double calm = 0.02 * (f - 40) + 4;
        // The wide ellipse starts at 400 on frame 40 and reaches 0 at frame 60; the steady one
        // starts at 150 and reaches 0 at frame 55.
        s.SetBlend(kBlendAdd, 1200 - 20 * f);
        s.DrawTransformed(tx, ty, wide, wide / 3, 0, 7, false);
        s.SetBlend(kBlendAdd, 550 - 10 * f);
        s.DrawTransformed(tx, ty, calm, calm / 3, 0, 7, false);
        s.ResetBlend();
    }
    if (f == 40) ThrowPieces(s, kPieces, tx, ty, look.pieceSpeed, look.pieceScale);
    UpdateThrownPieces(s, kPieces);
    if (f <= 39) {
        const int y = ty - s.scratch[kHeight];
        const double angle = Degrees(5 * f);
        s.SetBlend(kBlendAlpha, 255);
        s.DrawRotated(tx, y, look.objectScale - look.objectShrink * f, angle, 0);
        s.SetBlend(kBlendAdd, 255);
        s.DrawRotated(tx, y, look.glowScale - look.glowShrink * f, angle, 5);
        s.ResetBlend();
        // The height drops by f/2 a frame after each draw. The object is drawn 356 above the
        // target on frame 1 and 5 below it on frame 39, one frame before rays and pieces burst at
        // 40.
        s.scratch[kHeight] -= f / 2;
    }
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

void ShareWithReserve(CSpell& s, int first, int second, int fullShareBelow)
{
    if (!s.battle || s.ActorAbilityLevel(305) < 1) return;
    // Needs ability 305. The share is level + 11; with ability 434 and a GetRand(99) roll below
    // fullShareBelow it doubles, so level 5 gives 16 or 32.
    int64_t share = s.level + 11;
    if (s.ActorAbilityLevel(434) >= 1 && GetRand(99) < fullShareBelow) share = 2 * int64_t(s.level) + 22;
    // Slots 4 to 11 each get the share on both entries, capped at 100, so 90 + 16 stays 100. If
    // first equals second, that entry is raised twice.
    for (int slot = 4; slot <= 11; slot++) {
        CUnit* unit = s.battle->GetUnit(slot);
        if (!unit) continue;
        for (int entry : {first, second}) {
            const int64_t raised = unit->status[entry].value + share;
            unit->status[entry].value = static_cast<int32_t>(raised > 100 ? 100 : raised);
        }
    }
}

int AnimateReserveBlessing(CSpell& s, int f, const ReserveBlessingLook& look)
{
    constexpr ParticleGroup kOrbiters = {0, 99};  // 3 radius, 4 angle (degrees), 5 size
    constexpr ParticleGroup kPillars = {1200, 1499};
    if (!s.BeginFrame(f, 120, 90)) return kAnimateDone;
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 128);
    if (f == 0) {
        s.LoadSpellImage(0, look.circle);
        s.LoadSpellImage(1, "img1/Spell/008.png");
        s.LoadSpellImage(2, "img1/Spell/007.png");
        s.LoadSpellImage(3, look.orbiter);
        s.LoadSpellImage(6, look.glow);
        s.LoadSpellImage(7, look.pillar);
        s.LoadSpellSound(0, "bgm1/SE/Spell/00503.wav");
    }
    // Without a system the rising amount is 0, so the discs stay dark until frame 80 switches to
    // the falling amounts.
    const int rising = s.system ? s.system->Min(10 * f, 200) : 0;
    if (f <= 99) {
        s.SetBlend(kBlendAdd, f < 80 ? rising : 200 - 6 * (f - 80));
        s.DrawTransformed(400, ty, 3.4, 3.4 / 3, Degrees(3 * f), 0, false);
        s.DrawTransformed(400, ty - 25, 4.0, 4.0 / 3, Degrees(-3 * f), 0, false);
        s.SetBlend(kBlendAlpha, f < 80 ? rising : 200 - 5 * (f - 80));
        SetDrawBright(look.discTint[0], look.discTint[1], look.discTint[2]);
        s.DrawTransformed(400, ty, 2.5, 2.5 / 3, Degrees(3 * f), 1, false);
        SetDrawBright(255, 255, 255);
        s.ResetBlend();
    }
    // Orbiters spawn on frames 0, 4, 8 and 12, so four at most, at radius 22000 hundredths about x
    // 400. Each starts at 90 × its record number degrees, counted from the start of scratch, so
    // records 0 to 3 give 0, 90, 180 and 270.
    if (f <= 12 && f % 4 == 0) {
        if (int32_t* w = s.SpawnParticle(kOrbiters)) {
            const int record = static_cast<int>(w - s.scratch) / kOrbiters.width;
            w[1] = 40000;
            w[2] = 100 * ty;
            w[3] = 22000;
            w[4] = 90 * record;
            w[5] = 75;
        }
    }
    if (f <= 99) {
        // Each orbiter rushes round at first and settles after thirty frames.
        for (SkillParticle p : s.Live(kOrbiters)) {
            const double angle = Degrees(p[4]);
            const int x = OrbitX(p[1], p[3], angle) / 100;
            const int y = OrbitYFlat(p[2], p[3], angle) / 100;
            SetDrawBright(look.orbitTint[0], look.orbitTint[1], look.orbitTint[2]);
            s.SetBlend(kBlendAdd, f < 80 ? 200 : 200 - 7 * (f - 80));
            s.DrawTransformed(x, y, p[5] / 100.0, p[5] / 300.0, Degrees(4 * p[0]), 2, false);
            s.DrawTransformed(x, y, p[5] / 30.0, p[5] / 90.0, 0, 3, false);
            SetDrawBright(255, 255, 255);
            s.ResetBlend();
            p[0]++;
            // The added turn is (30 − age)²/30 degrees: 28 at age 1, and 0 from age 25 on, where
            // the square drops below 30.
            if (p[0] < 30) p[4] += (30 - p[0]) * (30 - p[0]) / 30;
        }
    }
    if (InFrames(f, 40, 94)) SpawnFieldColumn(s, kPillars);
    UpdateColumns(s, kPillars, 7);
    if (InFrames(f, 40, 99)) s.AddSprite(12 * (f - 40), 400, 800, 3 + 0.12 * (f - 40), 0, 6);
    // The flash climbs to 140 by frame 99, then falls from 300 at frame 100 to 15 at frame 119.
    s.FlashScreen(f, 85, 99, 10 * (f - 85));
    s.FlashScreen(f, 100, 119, 300 - 15 * (f - 100));
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// Hooks and layers that several spells of the 700 block share.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

bool BacklashSpared(CSpell& s)
{
    if (!s.battle) return true;
    const int slot = s.battle->actorSlot;
    if (slot < 0 || slot >= kFrontSlots) return true;
    // The && means GetRand runs only for a caster with ability 442, so other casters leave the
    // random sequence untouched.
    return s.battle->GetAbilityLevel(slot, 442) >= 1 && GetRand(99) < 50;
}

// An empty front-row slot is skipped, so its gauge keeps its value; a gauge of 20 drained by 30
// becomes 0.
void DrainFrontRow(CSpell& s, int gauge, int64_t mp)
{
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* unit = s.battle->GetUnit(slot);
        if (!unit) continue;
        s.battle->gauges[slot] = std::max(0, s.battle->gauges[slot] - gauge);
        unit->mp = std::max<int64_t>(0, unit->mp - mp);
    }
}

// ---- butterflies

void SpawnButterfly(CSpell& s, const ParticleGroup& group, const ButterflyLook& look)
{
    int32_t* p = s.SpawnParticle(group);
    if (!p) return;
    // The record's index in scratch, counted in group.width words: with width 20, a record at word
    // 60 is record 3, whose inner angle starts at 18 and which, being odd, shrinks every frame.
    const int record = static_cast<int>((p - s.scratch) / group.width);
    p[1] = s.GetTargetScreenX() * 100;
    p[2] = s.GetTargetScreenY() * 100 - 3000;
    p[3] = GetRand(4000) + 10000;
    p[4] = 6 * record;
    // The outer radius starts 640 to 940 pixels out.
    p[5] = GetRand(30000) + 64000;
    p[6] = GetRand(359);
    p[7] = look.scale.base + GetRand(look.scale.range);
    p[10] = GetRand(1);
    p[11] = -(GetRand(3) + 3);
    p[12] = 6 - GetRand(12);
    p[13] = look.divisor.base + GetRand(look.divisor.range);
    p[14] = record % 2;
}

void UpdateButterflies(CSpell& s, const ParticleGroup& group, int frame, const ButterflyLook& look)
{
    for (SkillParticle p : s.Live(group)) {
        // The sprite circles an inner point that itself circles the centre; everything stays in
        // hundredths until the division by 100.
        const int innerX = static_cast<int>(std::cos(Degrees(p[4])) * p[3] + p[1]);
        const int innerY = static_cast<int>(std::sin(Degrees(p[4])) * p[3] + p[2]);
        const int x = static_cast<int>(std::cos(Degrees(p[6])) * p[5] + innerX) / 100;
        const int y = static_cast<int>(std::sin(Degrees(p[6])) * p[5] + innerY) / 100;
        int amount;
        if (look.fadeLate) {
            // Age 5 gives 30, ages 9 to 40 give 50, and the fall reaches 2 at age 56.
            amount = p[0] <= 39 ? std::min(6 * p[0], 50) : 170 - 3 * p[0];
        } else {
            // Age 8 already gives 200; from frame 70 all butterflies share one fall, 195 at frame
            // 80.
            amount = frame < 70 ? 25 * p[0] : 255 - 6 * (frame - 70);
        }
        s.AddSprite(amount, x, y, p[7] / 100.0, Degrees(p[6]), look.firstSlot + p[10]);
        p[0]++;
        p[4] += p[11];
        // A divisor of 105 pulls the outer radius in by about 5% a frame, giving the spiral
        // inward.
        p[5] = p[5] * 100 / p[13];
        // Even records shrink only during their first 24 frames.
        if (p[14] == 1 || p[0] < 24) p[7] = p[7] * 100 / look.shrinkDen;
        p[6] += p[12];
    }
}

// ---- wisps

void SpawnWisps(CSpell& s, const ParticleGroup& group, int frame)
{
    // Angles -90, -45 and on to 225; a full group ends the burst early.
    for (int i = 0; i < 8; i++) {
        int32_t* p = s.SpawnParticle(group);
        if (!p) return;
        p[1] = 40000;
        p[2] = 28000;
        p[3] = 10;
        p[4] = 45 * i - 90;
        // Later bursts are smaller: frame 0 gives 120, frame 8 gives 104, frame 60 gives 0.
        p[5] = 120 - (frame / 4) * 8;
        p[6] = 0;
        p[7] = 2000;
        p[8] = 3;
        p[9] = 0;
    }
}

void UpdateWisps(CSpell& s, const ParticleGroup& group, bool secondDraw)
{
    for (SkillParticle p : s.Live(group)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle) / 100;
        const int y = OrbitY(p[2], p[3], angle) / 100;
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawRotated(x, y, p[5] / 100.0, angle, p.record % 2);
        if (secondDraw) {
            s.SetBlend(kBlendAdd, 70 - p[0] / 2);
            s.DrawRotated(x, y, p[5] / 120.0, angle, 2 + p.record % 2);
        }
        s.ResetBlend();
        p[0]++;
        // Radius grows by the radial speed as that speed falls 80 a frame, so the wisp flies out
        // and back.
        p[3] += p[7];
        p[4] += p[8];
        p[6] += 12;
        p[7] -= 80;
        if (p[9] == 1) {
            if (p[0] < 80) p[5] = p[5] * 112 / 100;
            p[7] = p[7] * 107 / 100;
        } else if (p[7] < -2000) {
            p[9] = 1;
            p[8] = GetRand(7) + 1;
        }
    }
}

// ---- bolts and embers

void UpdateBolts(CSpell& s, const ParticleGroup& bolts, const ParticleGroup& embers, bool embersRide)
{
    for (SkillParticle p : s.Live(bolts)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        // The streak's amount drops below 0 from age 32.
        s.SetBlend(kBlendAdd, 255 - 8 * p[0]);
        s.DrawStretched(400, y, 1.2, 0.2, 0, 5);
        s.SetBlend(kBlendAlpha, 128);
        s.DrawStretched(x, y, p[7] / 100.0, p[8] / 100.0, 0, 4);
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(x, y, p[7] / 100.0, p[8] / 100.0, 0, 4);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        // A bolt never dies and speeds up by a tenth a frame; held at a thousand pixels a frame
        // it is long past the right edge and its word stays in 32 bits.
        p[3] = GrowHeld(p[3], 110, 100, 100000);
        p[8] = p[8] * 110 / 100;
        // A full ember group stops the shedding for this bolt only.
        for (int n = 0; n < 5; n++) {
            int32_t* e = s.SpawnParticle(embers);
            if (!e) break;
            e[1] = p[1];
            e[2] = p[2];
            e[3] = GetRand(2000) + 400;
            e[4] = GetRand(359);
            e[5] = GetRand(240) + 120;
            e[6] = GetRand(150) + 200;
            // Other embers get 0 for the second speed and heading.
            e[7] = embersRide ? p[3] : 0;
            e[8] = embersRide ? p[4] : 0;
        }
    }
}

void UpdateEmbers(CSpell& s, const ParticleGroup& group, int slowDen)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 3);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        // An inherited speed of 1000 becomes 769, then 591.
        StepAlong(p[1], p[2], Degrees(p[8]), p[7]);
        p[3] = p[3] * 100 / slowDen;
        p[5] = p[5] * 100 / 105;
        p[7] = p[7] * 100 / 130;
        // Age 0 marks a free record; a scale of 120 gets below 20 after 31 frames.
        if (p[5] < 20) p[0] = 0;
    }
}

// ---- turning core and orbiting petals

void DrawTurningCore(CSpell& s, int f, int y, bool stretch)
{
    // Nothing is drawn from frame 100 on, and turn stops where it was.
    if (f > 99) return;
    int32_t& turn = s.scratch[99999];
    const double size = 0.01 * f + 0.6;
    s.SetBlend(kBlendAdd, 10 * f);
    s.DrawTransformed(400, y, size, size / 3, TenthDegrees(turn), 0);
    if (stretch) s.DrawStretched(400, y, 4.0, 50 - 0.5 * f, 1.5707961, 2);
    s.ResetBlend();
    // The step grows with f, so the turn speeds up: frame 0 adds 10, frame 50 adds 60.
    turn += f + 10;
}

void RunOrbitingPetals(CSpell& s, const ParticleGroup& group, int f, int y)
{
    if (f <= 100) {
        // 1 petal at frame 0, 11 at frame 50, 21 at frame 100.
        for (int n = 0; n < f / 5 + 1; n++) {
            int32_t* p = s.SpawnParticle(group);
            if (!p) break;
            p[1] = 40000;
            p[2] = y * 100;
            p[3] = GetRand(359);
            p[4] = GetRand(18000) + 3000;
            p[5] = GetRand(6) + 2;
            p[6] = GetRand(200) + 100;
        }
    }
    // Frame 100 spawns but neither draws nor moves; petals are never freed here.
    if (f >= 100) return;
    for (SkillParticle p : s.Live(group)) {
        const double angle = Degrees(p[3]);
        const int px = static_cast<int>(p[1] + std::cos(angle) * p[4]);
        const int py = static_cast<int>(p[2] + std::sin(angle) * p[4] / 3);
        // 10 x age capped at 190, through system->Min when a system exists and std::min otherwise.
        s.SetBlend(kBlendAdd, s.system ? s.system->Min(190, 10 * p[0]) : std::min(190, 10 * p[0]));
        s.DrawRotated(px / 100, py / 100, p[6] / 1000.0, Degrees(p[0]) * 8, 1);
        SetDrawBlendMode(kBlendNone, 0);
        p[0]++;
        p[2] -= 320;
        p[3] += p[5];
        p[4] = p[4] * 102 / 100;
        p[6] = p[6] * 101 / 100;
    }
}

// ---- shards

void SpawnShards(CSpell& s, const ParticleGroup& group, int count, int x, int y, const ParticleRoll& speed,
                 const ParticleRoll& scale, int spread)
{
    for (int n = 0; n < count; n++) {
        int32_t* p = s.SpawnParticle(group);
        if (!p) return;
        // x is already in hundredths; a spread of 10 shifts it by -1000 to 1000.
        p[1] = x + (spread ? (spread - GetRand(2 * spread)) * 100 : 0);
        p[2] = y + (spread ? (spread - GetRand(2 * spread)) * 100 : 0);
        p[3] = GetRand(359);
        p[4] = speed.base + GetRand(speed.range);
        p[5] = scale.base + GetRand(scale.range);
        p[6] = GetRand(359);
        p[7] = GetRand(200) + 300;
    }
}

void UpdateShards(CSpell& s, const ParticleGroup& group, const ShardLook& look)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(look.blend, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), look.slot);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / look.slowDen;
        p[7] -= look.fade;
        // Otherwise a faded shard stays live and is still drawn and moved.
        if (look.freedWhenFaded && p[7] < 0) p[0] = 0;
    }
}

// ---- carried sparks

void SpawnCarriedSparks(CSpell& s, const ParticleGroup& group, int count, int x, int y, int speed, int heading,
                        int kind)
{
    for (int n = 0; n < count; n++) {
        int32_t* p = s.SpawnParticle(group);
        if (!p) return;
        p[1] = x;
        p[2] = y;
        p[3] = GetRand(2000) + 400;
        p[4] = GetRand(359);
        p[5] = GetRand(240) + 120;
        p[6] = GetRand(150) + 200;
        p[7] = speed;
        p[8] = heading;
        p[9] = kind;
    }
}

void UpdateCarriedSparks(CSpell& s, const ParticleGroup& group, int slotA, int slotB)
{
    for (SkillParticle p : s.Live(group)) {
        s.AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, p[9] == 1 ? slotB : slotA);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        StepAlong(p[1], p[2], Degrees(p[8]), p[7]);
        p[3] = p[3] * 100 / 109;
        p[5] = p[5] * 100 / 105;
        // The carrier's speed decays by 100/135 a frame, faster than an ember's 100/130.
        p[7] = p[7] * 100 / 135;
        if (p[5] < 20) p[0] = 0;
    }
}

// ---- sparks and motes

void UpdateFadingSparks(CSpell& s, const ParticleGroup& group, int slot, bool twoLayer)
{
    for (SkillParticle p : s.Live(group)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        if (twoLayer) {
            // An amount of 300 gives 100 to the alpha copy and 200 to the additive one.
            s.SetBlend(kBlendAlpha, p[7] / 3);
            s.DrawRotated(x, y, p[6] / 1000.0, 0, slot);
            s.SetBlend(kBlendAdd, p[7] * 2 / 3);
        } else {
            s.SetBlend(kBlendAdd, p[7]);
        }
        s.DrawRotated(x, y, p[6] / 1000.0, 0, slot);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 110;
        p[4] += p[5];
        p[6] = p[6] * 100 / 105;
        p[7] -= 5;
        // An amount of 255 goes below 0 on the 52nd frame.
        if (p[7] < 0) p[0] = 0;
    }
}

void UpdateDriftingMotes(CSpell& s, const ParticleGroup& group, int slot, int slowDen, int freeBelow)
{
    for (SkillParticle p : s.Live(group)) {
        s.AddSprite(p[9], p[1] / 1000, p[2] / 1000, p[5] / 1000.0, TenthDegrees(p[7]), slot < 0 ? p.record % 2 : slot);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[4] = p[4] * 100 / slowDen;
        p[5] = p[5] * 100 / 110;
        // After the first draw word 8 replaces the angle, so the rolled word 7 shows once.
        p[7] = p[8];
        p[9] -= 5;
        // With freeBelow 0 nothing is freed, as 100/110 never takes a scale below 0.
        if (p[5] < freeBelow) p[0] = 0;
    }
}

void DrawStrikeColumn(CSpell& s, int f, const StrikeColumnLook& look)
{
    if (f < look.from) return;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    // The column's amount falls from frame 0, but its scale shrinks only from `from`, so frame
    // `from` draws columnScale itself.
    s.AddSprite(look.columnBase - look.columnFall * f, tx, 300, look.columnScale - look.columnShrink * (f - look.from),
                0, 0);
    s.SetBlend(kBlendAdd, look.flareBase - 8 * f);
    for (int n = 0; n < 3; n++) s.DrawStretched(tx, ty, 2.0, 0.6666666666666666, 0, 2);
    s.ResetBlend();
    // The ring is ringBase at `from`, widening by ringGrowth a frame.
    const double ring = look.ringGrowth * (f - look.from) + look.ringBase;
    s.SetBlend(kBlendAdd, look.flareBase - 8 * f);
    s.DrawStretched(tx, ty, ring, ring / 3, 0, 3);
    s.ResetBlend();
}

void RollDriftingMote(int32_t* p, const ParticleRoll& speed, const ParticleRoll& scale)
{
    // Heading 2400 to 3000 in tenths, angle 0 to 3599, its replacement -200 to 200, amount 255 to
    // 455.
    p[3] = GetRand(600) + 2400;
    p[4] = speed.base + GetRand(speed.range);
    p[5] = scale.base + GetRand(scale.range);
    p[7] = GetRand(3599);
    p[8] = GetRand(400) - 200;
    p[9] = GetRand(200) + 255;
}

// ---- widening bursts and ray fans

void SpawnWideningBurst(CSpell& s, const ParticleGroup& group, int x, int y)
{
    int32_t* p = s.SpawnParticle(group);
    if (!p) return;
    p[1] = x;
    p[2] = y;
    p[3] = 0;
    p[4] = GetRand(90) + 10;
    p[5] = GetRand(90) + 10;
    p[6] = GetRand(150) + 250;
    p[7] = -GetRand(10) - 8;
    p[8] = GetRand(20) + 20;
    p[9] = GetRand(359);
}

void UpdateWideningBursts(CSpell& s, const ParticleGroup& group, int f, int slot, int rampFrames)
{
    for (SkillParticle p : s.Live(group)) {
        // With rampFrames 10 and an amount of 300, frame 5 draws at 150; a rampFrames of 0 skips
        // this branch for frames 0 and up, so nothing divides by it.
        s.SetBlend(kBlendAdd, f < rampFrames ? f * p[6] / rampFrames : p[6]);
        const double size = p[3] / 100.0;
        for (int n = 0; n < 3; n++) {
            s.DrawStretched(p[1], p[2], size * p[4] / 100.0, size * p[5] / 100.0, Degrees(p[9]), slot);
        }
        p[0]++;
        // The amount only falls: 400 stepping by -8 reaches 0 after 50 frames.
        p[6] += p[7];
        p[3] += p[8];
    }
}

void SpawnRayFan(CSpell& s, const ParticleGroup& group)
{
    for (int k = 0; k < 10; k++) {
        int32_t* p = s.SpawnParticle(group);
        if (!p) return;
        p[1] = 40000;
        p[2] = 28000;
        p[3] = 5000;
        p[4] = 36 * k;
        p[5] = 150;
    }
}

void UpdateRayFan(CSpell& s, const ParticleGroup& group, int slot)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[5] / 50.0, Degrees(p[4]), slot);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
    }
}

// ---- widening ring

void RunWideningRing(CSpell& s, const ParticleGroup& group, int frame, int slot)
{
    // Only frame 1 spawns; a full group keeps fewer than ten lights.
    if (frame == 1) {
        for (int k = 0; k < 10; k++) {
            int32_t* p = s.SpawnParticle(group);
            if (!p) break;
            p[1] = s.GetTargetScreenX() * 100;
            p[2] = s.GetTargetScreenY() * 100;
            p[3] = 36 * k - 2;
            p[4] = 3600;
            p[5] = 5;
            p[6] = 200;
        }
    }
    for (SkillParticle p : s.Live(group)) {
        const double angle = Degrees(p[3]);
        const int px = OrbitX(p[1], p[4], angle) / 100;
        const int py = OrbitYFlat(p[2], p[4], angle) / 100;
        // Amount 320 at age 0, 252 at age 17, 0 at age 80.
        s.SetBlend(kBlendAdd, 320 - 4 * p[0]);
        s.DrawRotated(px, py, p[6] / 1000.0, Degrees(8 * p[0]), slot);
        s.DrawStretched(px, py, p[6] / 4000.0, 30.0, 0, slot);
        s.ResetBlend();
        p[0]++;
        p[3] += p[5];
        p[4] = p[4] * 102 / 100;
        p[6] = p[6] * 102 / 100;
    }
}

void SetCoefficients(CSpell& s, int attack, int magic, int defenceWeight, int mindWeight)
{
    s.attackCoef = attack;
    s.magicCoef = magic;
    // Defence and mind coefficients are zeroed whatever the caller passes.
    s.defenceCoef = 0;
    s.mindCoef = 0;
    s.defenceWeight = defenceWeight;
    s.mindWeight = mindWeight;
}

int ChargeState59(const CSpell& s)
{
    const CUnit* caster = s.Actor();
    // The raw value comes back, not 0 or 1; 767 multiplies it, so a charge of 1 makes its gauge
    // 7700.
    return caster ? caster->status[59].value : 0;
}

void MayCharge59(CSpell& s)
{
    CUnit* caster = s.Actor();
    if (!caster) return;
    // GetRand(99) yields 0 to 99: level 0 charges 40 times in 100, level 3 64 times, level 8 or
    // more always. Nothing here clears the charge.
    if (GetRand(99) < 8 * s.ActorAbilityLevel(479) + 40) caster->status[59].value = 1;
}

// ---- the counter of 750..752

void RaiseCounter42(CSpell& s)
{
    CUnit* caster = s.Actor();
    if (!caster || !s.battle) return;
    const int slot = s.battle->actorSlot;
    const int bound = s.battle->GetAbilityLevel(slot, 352);
    if (bound >= 1) {
        // With a bound of 3 the counter goes 0, 1, 2, 3 and stays.
        if (caster->status[42].value < bound) caster->status[42].value += 1;
    } else if (slot >= kFirstEnemySlot && caster->status[98].value < 10) {
        caster->status[98].value += 2;
    }
}

// ---- standing pillars

void UpdateStandingPillars(CSpell& s, const ParticleGroup& group, int glowSlot, int beamSlot, bool wideGlow)
{
    for (SkillParticle p : s.Live(group)) {
        const int age = p[0];
        if (wideGlow) {
            s.SetBlend(kBlendAdd, 88);
            // The wide glow starts at size 0 and grows 2.1 by 0.7 for each frame of age.
            s.DrawTransformed(p[1], p[2], 2.1 * age, 0.7 * age, 0, glowSlot);
        }
        s.SetBlend(kBlendAdd, 255 - 10 * age);
        for (int n = 0; n < 2; n++) s.DrawTransformed(p[1], p[2], 3 + 0.06 * age, 1 + 0.02 * age, 0, glowSlot);
        s.SetBlend(kBlendAdd, 255);
        if (age < 20) {
            // The beam shrinks from 10 high at age 0 to 0.5 at age 19.
            for (int n = 0; n < 2; n++) s.DrawStretched(p[1], p[2], 1.0, 10 - 0.5 * age, -1.5707961, beamSlot);
        }
        s.ResetBlend();
        p[0]++;
    }
}

// The bodies and the hook that several spells of characters 21 to 25 share.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kSparks = {0, 99};      // 3 radius, 4 direction (tenths), 5 scale (hundredths)
constexpr ParticleGroup kRings = {100, 199};
constexpr ParticleGroup kTrails = {200, 999};   // as UpdateScaleSparks
constexpr ParticleGroup kMotes = {1000, 1199};
constexpr ParticleGroup kExtras = {1200, 1499};  // the rays of 601, the pillars of 602
constexpr ParticleGroup kLeadingSparks = {1500, 1999};

// The beam width lives in a scratch word, not a particle record, in thousandths; it is set to 4000
// (scale 4.0) on frame 0.
constexpr int kBeamWidth = 99900;  // thousandths
constexpr PulsingRingRolls kRingRolls = {160, 80, 24, 24};

// Calm trails roll a fixed spread; otherwise the rolls widen with the frame. At frame 50, t[3]
// falls between 1600 and 6400, where a calm trail's stays between 1250 and 4850.
void SpawnTrail(CSpell& s, const BeamRingsLook& look, int f, int x, int y)
{
    int32_t* t = s.SpawnParticle(kTrails);
    if (!t) return;
    t[1] = x;
    t[2] = y;
    t[3] = look.calmTrails ? GetRand(3600) + f + 1200 : GetRand(24 * f + 3600) + 8 * f + 1200;
    t[4] = GetRand(3599);
    t[5] = 32 - GetRand(64);
    t[6] = look.calmTrails ? GetRand(120) + 40 : GetRand(6 * f + 120) + f + 40;
    t[7] = GetRand(120) + 200;
}

}  // namespace

int AnimateBeamAndRings(CSpell& s, int f, const BeamRingsLook& look)
{
    if (!s.BeginFrame(f, 100, 60)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    int32_t& width = s.scratch[kBeamWidth];
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
        width = 4000;
    }
    if (look.leadingSparks) {
        if (f <= 39) SpawnBoxSparks(s, kLeadingSparks, 5, tx, ty, 200, 120, Fixed(0));
        UpdateScaleSparks(s, kLeadingSparks, {.slot = 4, .fade = -10});
    }
    // The beam narrows fast to a thread and stands at screen height 300 whatever the row.
    s.SetBlend(kBlendAdd, look.beamFades && f >= 80 ? 240 - 12 * (f - 80) : 20 * f);
    s.DrawStretched(tx, 300, width / 1000.0, 2.0, 0, 5);
    s.ResetBlend();
    // Width shrinks by 100/108 a frame (4000, then 3703, then 3428) and is held at 80 once it gets
    // there, about fifty frames in.
    width = std::max(width * 100 / 108, 80);
    const double glow = 1.2 + 0.02 * f;
    s.SetBlend(kBlendAdd, std::min(2 * f, 128));
    s.DrawStretched(tx, ty - 40, glow, glow, 0, 6);
    s.ResetBlend();
    if (f <= 50) SpawnPulsingRing(s, kRings, tx, ty, kRingRolls);
    UpdatePulsingRings(s, kRings, 6);
    if (look.pillars) {
        if (f <= 70 && f % 2 == 0) SpawnColumn(s, kExtras, 140);
        UpdateColumns(s, kExtras, 7);
    }
    if (f == 0) {
        // On frame 0 four sparks per sense are placed 900 tenths, a quarter turn, apart. The
        // second sense exists only with twinOrbits; it starts at radius 20000 instead of 9000
        // hundredths, and p[6] makes it turn the other way.
        for (int sense = 0; sense < (look.twinOrbits ? 2 : 1); sense++) {
            for (int k = 0; k < 4; k++) {
                int32_t* p = s.SpawnParticle(kSparks);
                if (!p) break;
                p[1] = tx * 100;
                p[2] = (ty - 50) * 100;
                p[3] = sense == 0 ? 9000 : 20000;
                p[4] = 900 * k;
                p[5] = look.orbiterSize;
                p[6] = sense;
            }
        }
    }
    // Sparks circle the target on an ellipse, ever wider and faster, shedding trails.
    for (SkillParticle p : s.Live(kSparks)) {
        const double angle = TenthDegrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle);
        const int y = OrbitYFlat(p[2], p[3], angle);
        // The amount climbs 8 a frame up to frame 79, then drops from 240 at frame 80 to 0 at
        // frame 100.
        const int amount = f < 80 ? 8 * f : 240 - 12 * (f - 80);
        if (look.twinOrbits) {
            s.SetBlend(kBlendAdd, amount);
            s.DrawRotated(x / 100, y / 100, p[5] / 100.0, 0, 4);
            s.DrawStretched(x / 100, y / 100, 0.5, 2.0, 0, 5);
            s.ResetBlend();
        } else {
            s.AddSprite(amount, x / 100, y / 100, p[5] / 100.0, 0, 4);
        }
        p[0]++;
        p[3] += look.orbitGrowth;
        // The turn grows with f up to turnCap; with turnPer2Frames 3, frame 10 gives 3·10/2 + 4 =
        // 19 tenths of a degree.
        const int turn = std::min(look.turnPer2Frames * f / 2 + 4, look.turnCap);
        p[4] += p[6] == 0 ? turn : -turn;
        // A trail is shed on every second frame of a spark's age, and none from frame 80 on.
        if (p[0] % 2 == 0 && f < 80) SpawnTrail(s, look, f, x, y);
    }
    UpdateScaleSparks(s, kTrails, {.slot = 7, .fade = f >= 80 ? 15 : 10});
    if (f <= 69) SpawnTargetMotes(s, kMotes, 1000, 1500);
    UpdateRisingMotes(s, kMotes, 104, 8);
    if (look.rays) {
        if (f <= 69 && f % 5 == 0) {
            if (int32_t* p = s.SpawnParticle(kExtras)) {
                p[1] = tx * 100;
                p[2] = ty * 100;
                p[3] = GetRand(24000) + 12000;
                p[4] = GetRand(359);
                p[6] = GetRand(120) + 80;
                p[7] = 400;
            }
        }
        // A ray thins to a line of no width within twenty frames and stays so.
        for (SkillParticle p : s.Live(kExtras)) {
            const double angle = Degrees(p[4]);
            s.SetBlend(kBlendAdd, 255);
            s.DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[6] / 100.0,
                            p[7] / 100.0, angle, 5);
            s.ResetBlend();
            p[0]++;
            p[6] = p[6] * 100 / 120;
        }
    }
    // The flash fades from 120 at frame 70 to 8 at frame 84.
    s.FlashScreen(f, 70, 84, 680 - 8 * f);
    // With lateShake the screen is still until frame 30, shakes up to 9 by frame 69, then falls
    // from 5. Otherwise it shakes f/4 from the start, reaching 17 at frame 69, then falls from 6.
    if (look.lateShake) {
        if (f <= 69) {
            s.ShakeScreen(f, 30, 69, (f - 30) / 4);
        } else {
            s.ShakeScreen(f, 70, 94, (95 - f) / 5);
        }
    } else if (f <= 69) {
        s.SetShake(f / 4);
    } else {
        s.ShakeScreen(f, 70, 94, (95 - f) / 4);
    }
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// Needs the actor's ability 178. Each slot's positive pending damage grows by the sum of its
// lowered entries 10 to 14, as a percent capped at 100. Entries at −20 and −15 turn 1000 into
// 1350, and damage at most doubles.
void AddDamageForLowerings(CSpell& s)
{
    if (!s.battle || s.ActorAbilityLevel(178) < 1) return;
    for (int slot = 0; slot < kBattleSlots; slot++) {
        CUnit* unit = s.battle->GetUnit(slot);
        int64_t& pending = s.battle->pendingHp[slot];
        if (!unit || pending <= 0) continue;
        // Lowered accuracy and evasion do not count.
        int64_t lowered = 0;
        for (int entry = 10; entry <= 14; entry++) lowered -= std::min(unit->status[entry].value, 0);
        pending += pending * std::min<int64_t>(lowered, 100) / 100;
    }
}

void SpawnFieldDust(CSpell& s, const ParticleGroup& group, int f, int yBase)
{
    const ParticleBurst dust = {
        group, RandDown(550 + 3 * f, 6 * f + 300), RandDown(yBase + f, 2 * f + 100),
        {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(dust, 2, 0, 0);
}

// A fragment starts at radius 0 in a random direction; UpdateFragments pushes it outward.
void SpawnFragment(CSpell& s, const ParticleGroup& group, const ParticleRoll& scale, const ParticleRoll& step)
{
    const ParticleBurst fragment = {
        group, Fixed(400), Fixed(280), {Fixed(0), Rand(0, 359), scale, step, Fixed(0), Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(fragment, 1, 0, 0);
}

// Each frame the radius grows by the step, the scale shrinks by 100/105 and the step by
// 100/stepDen. A stepDen above 100 slows a fragment, and it must not be 0; with 110, a step of 500
// becomes 454, then 412.
void UpdateFragments(CSpell& s, const ParticleGroup& group, int slot, int stepDen)
{
    for (SkillParticle p : s.Live(group)) {
        const double direction = Degrees(p[4]);
        s.AddSprite(255, OrbitX(p[1], p[3], direction) / 100, OrbitY(p[2], p[3], direction) / 100, p[5] / 1000.0, 0,
                    slot);
        p[0]++;
        p[3] += p[6];
        p[5] = p[5] * 100 / 105;
        p[6] = p[6] * 100 / stepDen;
    }
}

// The particle shapes and layers several spells of characters 5 to 8 draw alike.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

// Each record is drawn before it moves, so its first frame shows where it was spawned. Positions
// are in hundredths of a pixel. The speed decays by integer steps: with slowDen 110, 1100 becomes
// 1000, then 909. Nothing here frees a record, and the amount word keeps falling by `fade`.
void UpdateSparks(CSpell& s, const ParticleGroup& group, const SparkMotion& m)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[7] / m.amountDiv);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), m.slot);
        p[0]++;
        const double heading = Degrees(p[3]);
        p[1] += static_cast<int32_t>(std::cos(heading) * p[4]);
        const int32_t drop = static_cast<int32_t>(std::sin(heading) * p[4]);
        // Integer division truncates toward zero, so a flat drop of 8 moves 2 and any drop under 3
        // moves nothing.
        p[2] += m.flatDrop ? drop / 3 : drop;
        p[4] = p[4] * 100 / m.slowDen;
        p[7] -= m.fade;
    }
}

// Both scales grow linearly by their step words. The free test runs after the draw and the age
// step, so a cut's last frame with a negative scale or amount is still drawn once.
void UpdateCuts(CSpell& s, const ParticleGroup& group, const CutMotion& m)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[8] / m.amountDiv);
        s.DrawStretched(p[1] / m.unit, p[2] / m.unit, double(p[3]) / m.xDiv, p[5] / 1000.0, Degrees(p[7]), m.slot);
        s.ResetBlend();
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= m.fade;
        // Setting word 0 to 0 is how a record is freed here, which also drops the age just
        // counted.
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
}

// The size and angle live in scratch words 99999 and 99998 and are stepped in place, so each call
// draws the values left by the call before and then moves them on.
void DrawSpinningLayer(CSpell& s, int f, int amount, int x, int y, int slot)
{
    int32_t& size = s.scratch[99999];
    int32_t& angle = s.scratch[99998];
    s.SetBlend(kBlendAdd, amount);
    s.DrawTransformed(x, y, size / 1000.0, size / 3000.0, TenthDegrees(angle), slot);
    s.ResetBlend();
    // It opens fast and slows to a steady widening from frame 28 on.
    size += f >= 28 ? 15 : (44 - f) * (44 - f) / 15;
    // The turn per frame grows with the frame: 21 tenths at frame 0 and 40 x 40 / 20 + 1 = 81
    // tenths at frame 40.
    angle += (f / 2 + 20) * (f / 2 + 20) / 20 + 1;
}

// Returns the record so the caller can set further words, or null when SpawnParticle gives none.
// Late motes get growth word 10 instead of 5. With kScatteredMotes at frame 50, the scale is (10 +
// GetRand(290)) x 200 / 100.
int32_t* SpawnDriftMote(CSpell& s, const ParticleGroup& group, int f, const LateMoteScale* late)
{
    int32_t* p = s.SpawnParticle(group);
    if (!p) return nullptr;
    if (late) {
        // The spread straddles the point: 40000 + 500f - GetRand(1000f) lies within 500f either
        // side of 40000.
        p[1] = 40000 + 500 * f - GetRand(1000 * f);
        p[2] = 28000 + 500 * f - GetRand(1000 * f);
        p[3] = (late->base + GetRand(late->range)) * (late->k0 + late->k1 * f) / 100;
        p[4] = 10;
    } else {
        p[1] = 46000 + 100 * f - GetRand(12000 + 200 * f);
        p[2] = 34000 + 100 * f - GetRand(12000 + 200 * f);
        // At frame 0 the scale is 80 x (100 + GetRand(100)) / 100, at least 80 thousandths.
        p[3] = (80 + f / 5) * (100 + GetRand(100)) / 100;
        p[4] = 5;
    }
    p[5] = GetRand(359);
    // The speed grows with the frame: at frame 20 it is 200 x (100 + GetRand(100)) / 100.
    p[6] = (100 + 5 * f) * (100 + GetRand(100)) / 100;
    p[7] = 200 + GetRand(150);
    return p;
}

// Each drop steps along heading word 3 by speed word 4 and is freed once y reaches 80000
// hundredths, that is, 800 pixels.
void UpdateRain(CSpell& s, int amount, double yDiv, int slot)
{
    for (SkillParticle p : s.Live(kFallingRain.group)) {
        s.SetBlend(kBlendAdd, amount);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / yDiv, Degrees(p[3]), slot);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        if (p[2] >= 80000) p[0] = 0;
    }
}

namespace {

// 3 heading, 4 speed, 5 x-scale, 6 y-scale, 7 start height, 8 ripple size, 9 ripple amount
constexpr ParticleGroup kSpoutDrops = {500, 999};
// These state values sit in word 0 in place of an age. Both are nonzero, since a word 0 of 0 is
// what frees a record in this file.
constexpr int kFalling = 1;
constexpr int kLanded = 2;
constexpr ParticleGroup kSpoutSplash = {1000, 1999};  // 3, 4 x and y speed, 5 scale, 6 growth, 7 amount

// The x spread widens with the frame: at frame 0 it is 370 + GetRand(60) pixels. Word 7 keeps the
// start height for the landing test.
void SpawnSpoutDrop(CSpell& s, int f, int ty)
{
    int32_t* p = s.SpawnParticle(kSpoutDrops);
    if (!p) return;
    p[1] = (370 - 3 * f + GetRand(60 + 6 * f)) * 100;
    p[2] = (ty - 660 + GetRand(120)) * 100;
    p[3] = 88 + GetRand(4);
    p[4] = 1000 + 40 * f;
    // Both scale rules meet at frame 50. The x-scale is 74 at frame 49 and 75 at frame 50, and the
    // y-scale is 31 and then 32.
    p[5] = f < 50 ? f + 25 : 2 * f - 25;
    p[6] = f < 50 ? f / 2 + 7 : (2 * f - 100) / 3 + f / 2 + 7;
    p[7] = p[2];
    p[8] = 120 + 10 * f;
    p[9] = 100 + 2 * f;
    // Only one drop in five leaves a ripple that shows.
    if (GetRand(4) != 0) p[9] = 0;
}

// x and y are the landed drop's position in hundredths. The x speed spreads to both sides, while
// the y speed always starts upward (negative) and gains 50 a frame in RunWaterspouts.
void SpawnSpoutSplash(CSpell& s, int f, int x, int y)
{
    for (int n = 0; n < 5; n++) {
        int32_t* p = s.SpawnParticle(kSpoutSplash);
        if (!p) return;
        p[1] = x;
        p[2] = y;
        p[3] = 300 + 12 * f - GetRand(600 + 24 * f);
        p[4] = -300 - GetRand(300 + 12 * f);
        p[5] = 10 + GetRand(2 * f);
        p[6] = 0;
        p[7] = 160 + GetRand(80);
    }
}

}  // namespace

void RunWaterspouts(CSpell& s, int f, int ty, int splashScaleDiv)
{
    if (f <= 89) {
        // Each comparison adds 1, so 2 drops a frame before frame 30 and 5 from frame 75. Frame 60
        // gives 2 + 1 + 1 + 0 = 4. Drops and splashes already spawned keep updating after frame
        // 89.
        const int drops = 2 + (f >= 30) + (f >= 55) + (f >= 75);
        for (int n = 0; n < drops; n++) SpawnSpoutDrop(s, f, ty);
    }
    for (SkillParticle p : s.Live(kSpoutDrops)) {
        if (p[0] == kFalling) {
            s.SetBlend(kBlendAdd, 255);
            s.DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, Degrees(p[3]), 1);
            s.ResetBlend();
            StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
            // A falling drop speeds up by 6 % a frame.
            p[4] = p[4] * 106 / 100;
            // The ground rises toward the drops as the spell goes on.
            if (p[2] >= p[7] - 50 * f + 60000) {
                // The landing line is the drop's start height plus 600 pixels, less half a pixel
                // per frame of the cast: 570 pixels below its start at frame 60.
                p[0] = kLanded;
                SpawnSpoutSplash(s, f, p[1], p[2]);
            }
        } else {
            // The ripple is drawn three times wider than tall. It grows 5 and loses 10 of its
            // amount a frame.
            s.SetBlend(kBlendAdd, p[9] * 2 / 3);
            s.DrawTransformed(p[1] / 100, p[2] / 100, p[8] / 360.0, p[8] / 1080.0, 0, 2);
            s.ResetBlend();
            p[8] += 5;
            p[9] -= 10;
        }
    }
    for (SkillParticle p : s.Live(kSpoutSplash)) {
        // The splash's x speed keeps 100/105 a frame and its y speed gains 50, so it arcs back
        // down. With an amount of 160 to 240 falling by 5, a splash lasts 32 to 48 frames.
        s.AddSprite(p[7] / 3, p[1] / 100, p[2] / 100, double(p[5]) / splashScaleDiv, 0, 3);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[3] = p[3] * 100 / 105;
        p[4] += 50;
        p[5] += p[6];
        p[7] -= 5;
        if (p[7] < 0) p[0] = 0;
    }
}

// This reads age word 0, so callers step the age first. A spin of 4 reaches 0 after 8 frames of
// age and then stays there.
void EaseSpinOnEvenAge(SkillParticle p)
{
    if (p[0] % 2 != 0) return;
    if (p[7] > 0) {
        p[7]--;
    } else if (p[7] < 0) {
        p[7]++;
    }
}

// Each flake draws the picture in its own word 9. The spin in word 7 stays constant here.
void UpdateSpray(CSpell& s, const ParticleGroup& group, int amount)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, amount);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] * kDegree, Degrees(p[6]), p[9]);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[6] += p[7];
    }
}

// Rand takes a base and a range, as the spray's speed base + GetRand(2400) shows. A crystal born
// at frame 0 gets speed 800 + a roll up to 5200, and later ones are faster.
void SpawnCrystals(CSpell& s, const ParticleGroup& group, int f, int count, int amount)
{
    const ParticleBurst crystals = {
        group, Fixed(400), Fixed(280),
        {Rand(800 + 15 * f, 5200 + 100 * f), Rand(0, 359), Rand(10, 120), Rand(0, 359), RandSigned(4, 12, 0),
         Fixed(amount), Rand(3, 5)},
    };
    s.SpawnParticles(crystals, count, 0, 0);
}

// Each frame the speed keeps 100/120 and the heading turns 6 degrees, so the path curls as it
// slows. An amount of A lasts about A / 20 frames before the record is freed.
void UpdateCrystals(CSpell& s, const ParticleGroup& group)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[5]), p[9]);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 120;
        p[4] += 6;
        p[6] += p[7];
        EaseSpinOnEvenAge(p);
        p[8] -= 20;
        if (p[8] < 0) p[0] = 0;
    }
}

void SpawnSpray(CSpell& s, const ParticleGroup& group, int count, int speedBase, int centreX, int centreY)
{
    const ParticleBurst spray = {
        group, Fixed(0), Fixed(0),
        {Rand(speedBase, 2400), Rand(0, 359), Rand(10, 50), Rand(0, 359), RandSigned(1, 2, 0), Fixed(0), Rand(3, 5)},
    };
    s.SpawnParticles(spray, count, centreX, centreY);
}

// r is the record's index in the group, its offset into scratch over the 20-word width. Record 3
// starts at an inner angle of 18 degrees and is odd (word 14 = 1).
int32_t* SpawnOrbitSpark(CSpell& s, int cx, int cy, int scaleBase, int scaleRange)
{
    int32_t* p = s.SpawnParticle(kOrbitSparks);
    if (!p) return nullptr;
    const int r = static_cast<int>(p - s.scratch) / kOrbitSparks.width;
    p[1] = cx;
    p[2] = cy;
    p[3] = 10000 + GetRand(4000);
    p[4] = 6 * r;
    p[5] = 64000 + GetRand(30000);
    p[6] = GetRand(359);
    p[7] = scaleBase + GetRand(scaleRange);
    p[8] = GetRand(359);
    p[9] = -3 - GetRand(4);
    p[10] = GetRand(1);
    p[11] = -3 - GetRand(5);
    p[12] = 12 - GetRand(24);
    p[13] = 105 + GetRand(3);
    p[14] = r % 2;
    p[15] = 500;
    p[16] = -7 - GetRand(5);
    return p;
}

int OrbitSparkCentreX(SkillParticle p)
{
    // The inner point lies on a circle of radius word 3 at angle word 4 round the spawn centre,
    // all in hundredths.
    return static_cast<int>(std::cos(Degrees(p[4])) * p[3] + p[1]);
}

int OrbitSparkCentreY(SkillParticle p)
{
    return static_cast<int>(std::sin(Degrees(p[4])) * p[3] + p[2]);
}

void UpdateOrbitSparks(CSpell& s, int f)
{
    for (SkillParticle p : s.Live(kOrbitSparks)) {
        const int cx = OrbitSparkCentreX(p);
        const int cy = OrbitSparkCentreY(p);
        const int x = static_cast<int>(std::cos(Degrees(p[6])) * p[5] + cx) / 100;
        const int y = static_cast<int>(std::sin(Degrees(p[6])) * p[5] + cy) / 100;
        // Before frame 70 the amount ramps with the spark's own age, 250 at age 10. From frame 70
        // it falls 6 per frame of the cast, 195 at frame 80.
        s.AddSprite(f < 70 ? 25 * p[0] : 255 - 6 * (f - 70), x, y, p[7] / 100.0, Degrees(p[8]), p[10]);
        p[0]++;
        p[4] += p[11];
        p[5] = p[5] * 100 / p[13];
        // The odd sparks shrink all the way; the even ones stop shrinking when their age is 24.
        if ((p[14] == 0 && p[0] < 24) || p[14] >= 1) p[7] = p[7] * 100 / 112;
        p[6] += p[12];
        p[8] += p[9];
    }
}

// The radius and the scale shrink by the same factor 100 / (rate + 100): with rate 10, 1000
// becomes 909. The amount rises 6 a frame, and nothing frees the motes here.
void UpdateClosingMotes(CSpell& s, const ParticleGroup& group, int slot)
{
    for (SkillParticle p : s.Live(group)) {
        const double angle = Degrees(p[4]);
        s.AddSprite(p[7], OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 100.0,
                    Degrees(p[8]), slot);
        p[0]++;
        p[3] = p[3] * 100 / (p[6] + 100);
        p[5] = p[5] * 100 / (p[6] + 100);
        p[7] += 6;
        p[8] += p[9];
    }
}

// The centre comes in pixels and is turned to hundredths. Each speed is 2400 plus GetRand(2400).
void SpawnSparkBurst(CSpell& s, int count, int centreX, int centreY)
{
    static constexpr ParticleBurst kSparkRolls = {
        kBurstSparks, Fixed(0), Fixed(0),
        {Rand(2400, 2400), Rand(0, 359), Rand(10, 50), Rand(0, 359), RandSigned(1, 2, 0), Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(kSparkRolls, count, centreX * 100, centreY * 100);
}

// The speed keeps 100/110 a frame and the spin is constant. The picture comes from `slot`, not
// from a record word.
void UpdateSparkBurst(CSpell& s, const ParticleGroup& group, int amount, int slot)
{
    for (SkillParticle p : s.Live(group)) {
        s.AddSprite(amount, p[1] / 100, p[2] / 100, p[6] * kDegree, Degrees(p[6]), slot);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 110;
        p[6] += p[7];
    }
}

// Turning both the heading and the drawn angle by word 7 keeps the trail sprite aligned with the
// circle. A step without a free trail record still moves the head, and `gone` is asked only after
// both steps.
void SweepHeads(CSpell& s, const ParticleGroup& heads, const ParticleGroup& trails, bool (*gone)(SkillParticle))
{
    for (SkillParticle p : s.Live(heads)) {
        for (int half = 0; half < 2; half++) {
            StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
            p[3] += p[7];
            p[5] += p[7];
            int32_t* t = s.SpawnParticle(trails);
            if (!t) continue;
            for (int k = 1; k <= 6; k++) t[k] = p[k];
            t[7] = p[8];
        }
        if (gone(p)) p[0] = 0;
    }
}

// Every shadow is drawn before any glow, since the glow pass is a second loop over the trails.
// Only that second pass ages and fades them.
void DrawSweepTrails(CSpell& s, const ParticleGroup& trails, int shadowDraws)
{
    for (SkillParticle p : s.Live(trails)) {
        s.SetBlend(kBlendAlpha, p[7]);
        for (int n = 0; n < shadowDraws; n++) s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, TenthDegrees(p[5]), 1);
        s.ResetBlend();
    }
    for (SkillParticle p : s.Live(trails)) {
        s.AddSprite(p[7] / 2, p[1] / 100, p[2] / 100, p[6] / 100.0, TenthDegrees(p[5]), 0);
        p[0]++;
        // An amount of 200 becomes 200 x 100 / 108 - 2 = 183.
        p[7] = p[7] * 100 / 108 - 2;
        if (p[7] < 10) p[0] = 0;
    }
}

void SpawnDebris(CSpell& s, const ParticleGroup& group, int count, int centreX, int centreY)
{
    static constexpr ParticleBurst kDebrisRolls = {
        {0, 0}, RandDown(30, 60), RandDown(30, 60),
        {Rand(0, 359), Rand(2600, 3000), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
    };
    // The rolls are copied so each call can set its own group without touching the static table.
    ParticleBurst debris = kDebrisRolls;
    debris.group = group;
    s.SpawnParticles(debris, count, centreX * 100, centreY * 100);
}

// Every piece shares its maker's push but rolls its own heading and a speed of 400 +
// GetRand(speedRange). Spawning stops at the first record that cannot be had.
void SpawnDriftTrail(CSpell& s, const ParticleGroup& group, int count, int x, int y, int push, int pushHeading,
                     int speedRange)
{
    for (int n = 0; n < count; n++) {
        int32_t* t = s.SpawnParticle(group);
        if (!t) return;
        t[1] = x;
        t[2] = y;
        t[3] = 400 + GetRand(speedRange);
        t[4] = GetRand(359);
        t[5] = 120 + GetRand(240);
        t[6] = 200 + GetRand(150);
        t[7] = push;
        t[8] = pushHeading;
    }
}

// A piece moves twice a frame, once along its own heading and once along the push. Each then
// decays: the speed to 100/110, the scale to 100/105 and the push to 100/pushDen.
void UpdateDriftTrail(CSpell& s, const ParticleGroup& group, int slot, int pushDen, int freeBelow)
{
    for (SkillParticle p : s.Live(group)) {
        s.AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, slot);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        StepAlong(p[1], p[2], Degrees(p[8]), p[7]);
        p[3] = p[3] * 100 / 110;
        p[5] = p[5] * 100 / 105;
        p[7] = p[7] * 100 / pushDen;
        if (p[5] < freeBelow) p[0] = 0;
    }
}

// ---- the shared pieces of 566..568

void DrawDoubleRing(CSpell& s, int f, const DoubleRing& ring)
{
    // With fadeFrom 20, the inner amount is 12f up to frame 19, so 228 at frame 19, and 255 - 25 x
    // 4 = 155 at frame 24.
    s.SetBlend(kBlendAdd, ring.fadeFrom > 0 && f >= ring.fadeFrom ? 255 - 25 * (f - ring.fadeFrom) : 12 * f);
    s.DrawTransformed(ring.x, ring.y, 1.0, 0.33, Degrees(2 * f), 0);
    if (f >= ring.outerFrom) {
        // The outer ring widens 0.012 a frame past outerFrom and loses 6 of its amount a frame.
        const double scale = ring.outerScale + 0.012 * (f - ring.outerFrom);
        s.SetBlend(kBlendAdd, 255 - 6 * (f - ring.outerFrom));
        s.DrawTransformed(ring.x, ring.y, scale, scale / 3, Degrees(2 * f), 0);
    }
    s.ResetBlend();
}

void RunMoteColumn(CSpell& s, int f, int centreX, int centreY)
{
    if (f <= 30 && f % 4 == 0) {
        if (int32_t* p = s.SpawnParticle(kColumnMotes)) {
            // j is the mote's record index, its offset over 10 words, and places it at 45j - 90
            // degrees on an ellipse 180 by 60 pixels. j = 2 sits 18000 hundredths right of the
            // centre.
            const int j = static_cast<int>(p - s.scratch) / 10;
            const double at = Degrees(45 * j - 90);
            p[1] = static_cast<int32_t>(std::cos(at) * 18000 + centreX);
            p[2] = static_cast<int32_t>(std::sin(at) * 6000 + centreY);
            p[3] = 150;
        }
    }
    for (SkillParticle p : s.Live(kColumnMotes)) {
        s.AddSprite(255, p[1] / 100, p[2] / 100, p[3] / 1000.0, 0, 1);
        p[0]++;
        // After frame 85 the motes are still drawn but send up no more wisps.
        if (f > 85) continue;
        int32_t* wisp = s.SpawnParticle(kColumnWisps);
        if (!wisp) continue;
        wisp[1] = p[1] + 1600 - GetRand(3200);
        wisp[2] = p[2] + 2000 - GetRand(6000);
        wisp[3] = GetRand(240) - 240;
        wisp[4] = 30 + GetRand(70);
        // The wisps thin out as the column fades.
        if (f >= 40) wisp[4] = (280 - 2 * f) * wisp[4] / 100;
        wisp[5] = 100 + GetRand(100);
    }
    // A wisp rises as its negative speed shrinks by 5 % a frame. Starting at 100 to 200 and losing
    // 10 a frame, it is freed after 10 to 20 frames.
    for (SkillParticle p : s.Live(kColumnWisps)) {
        s.AddSprite(255, p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 1);
        p[0]++;
        p[2] += p[3];
        p[3] = p[3] * 100 / 105;
        p[4] = p[4] * 100 / 110;
        p[5] -= 10;
        if (p[5] < 0) p[0] = 0;
    }
}

void SpawnSparkFan(CSpell& s, const ParticleRoll& x, const ParticleRoll& y, int originX, int originY)
{
    const ParticleBurst fan = {
        kFanSparks, x, y,
        {Rand(0, 359), Rand(6000, 10000), Rand(3, 50), Rand(0, 359), Rand(500, 300), Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(fan, 50, originX, originY);
}

void UpdateSparkFan(CSpell& s, int slot)
{
    for (SkillParticle p : s.Live(kFanSparks)) {
        s.SetBlend(kBlendAlpha, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), slot);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // Keeping 100/180 a frame stops a spark fast: 8000, then 4444, then 2469.
        p[4] = p[4] * 100 / 180;
        p[7] -= 15;
    }
}

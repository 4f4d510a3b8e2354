// The particle layers the spells of characters 17 to 25 draw alike.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

// Moves each spark along heading word 4 (tenths of a degree), position in hundredths of pixels,
// turns it by word 5 and fades amount word 7 by look.fade a frame.
void UpdateScaleSparks(CSpell& s, const ParticleGroup& group, const ScaleSparkLook& look)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(look.blend, p[7]);
        // A positive slotWord takes each record's picture from that word; otherwise every record
        // uses look.slot.
        s.DrawRotated(p[1] / 100, p[2] / 100, double(p[6]) / look.scaleDiv, 0, look.slotWord > 0 ? p[look.slotWord] : look.slot);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        const int32_t shrunk = p[6] * 100 / 105;
        p[3] = shrunk;
        p[4] += p[5];
        p[6] = shrunk;
        p[7] -= look.fade;
    }
}

// Five sparks a call; the placement base and its range grow 3 and 6 pixels per frame, so later
// sparks start further out.
void SpawnFieldSparks(CSpell& s, const ParticleGroup& group, int f)
{
    const ParticleBurst sparks = {
        group, RandDown(400 + 3 * f, 6 * f), RandDown(280 + 3 * f, 6 * f),
        {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(sparks, 5, 0, 0);
}

void SpawnPulsingRing(CSpell& s, const ParticleGroup& group, int x, int y, const PulsingRingRolls& r)
{
    const ParticleBurst ring = {
        group, Fixed(0), Fixed(0),
        {Rand(r.scaleBase, r.scaleRange), Rand(r.rateBase, r.rateRange), Fixed(1), Rand(10, 20), Rand(0, 3),
         Rand(200, 160), Fixed(0)},
        1,
    };
    s.SpawnParticles(ring, 1, x, y);
}

// Rings alternate growing and shrinking phases: word 5 picks the phase, word 4 is the rate in
// thousandths and word 6 counts frames until the phase flips.
void UpdatePulsingRings(CSpell& s, const ParticleGroup& group, int fade)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawTransformed(p[1], p[2], p[3] / 1000.0, p[3] / 3000.0, 0, p[7]);
        s.ResetBlend();
        p[0]++;
        int64_t scale = p[3];
        // Scale 1000 at rate 20 becomes 1020 growing or 980 shrinking, then both gain 1.2 percent,
        // 1032 or 991; 64-bit math keeps the products from overflowing.
        scale = p[5] == 1 ? (p[4] + 1000) * scale / 1000 : scale * 1000 / (p[4] + 1000);
        p[3] = static_cast<int32_t>(scale * 1012 / 1000);
        p[6] -= 1;
        if (p[6] < 1) {
            p[5] = p[5] == 1 ? 0 : 1;
            p[6] = p[5] == 0 ? GetRand(10) + 5 : GetRand(20) + 10;
        }
        p[8] -= fade;
    }
}

void SpawnTargetMotes(CSpell& s, const ParticleGroup& group, int scaleBase, int scaleRange)
{
    const ParticleBurst motes = {
        group, Rand(-70, 140), Rand(-140, 200),
        {Rand(2400, 600), Rand(2400, 2400), Rand(scaleBase, scaleRange), Fixed(0), Rand(0, 3599), Rand(-200, 400),
         Rand(255, 200)},
        1000,
    };
    // Positions are kept in thousandths of pixels round the target, matching the division by 1000
    // in UpdateRisingMotes.
    s.SpawnParticles(motes, 1, s.GetTargetScreenX() * 1000, s.GetTargetScreenY() * 1000);
}

void UpdateRisingMotes(CSpell& s, const ParticleGroup& group, int slowDen, int slot)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[9]);
        s.DrawRotated(p[1] / 1000, p[2] / 1000, p[5] / 1000.0, TenthDegrees(p[7]), slot);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        // A slowDen of 102 trims about 2 percent of the speed a frame, 104 about 4.
        p[4] = p[4] * 100 / slowDen;
        p[5] = p[5] * 100 / 110;
        // From its second frame a mote keeps the angle it settled to instead of spinning.
        p[7] = p[8];
        p[9] -= 5;
    }
}

void SpawnColumn(CSpell& s, const ParticleGroup& group, int spread)
{
    const ParticleBurst column = {
        group, RandDown(spread, 2 * spread), Fixed(300),
        {Fixed(0), Rand(60, 80), Fixed(10000), Rand(100, 150), Fixed(0), Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(column, 1, s.GetTargetScreenX() * 100, 0);
}

void UpdateColumns(CSpell& s, const ParticleGroup& group, int slot)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, slot);
        s.ResetBlend();
        p[0]++;
        p[2] += p[3];
        p[4] -= 4;
        p[5] += p[4] * 100 / 94;
        // Width word 4 drops 4 a frame and feeds the height; the record is freed once it goes
        // negative, e.g. a width of 100 on its 26th frame.
        if (p[4] < 0) p[0] = 0;
    }
}

void UpdateRays(CSpell& s, const ParticleGroup& group, int slot, int freeBelow, int slotWord)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawStretched(p[1], p[2], p[3] / 100.0, 2.0, TenthDegrees(p[4]), slotWord > 0 ? p[slotWord] : slot);
        s.ResetBlend();
        p[0]++;
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] += p[7];
        // Rays shrink 4 percent a frame, turn by word 5, change amount by word 7 and are freed
        // once the amount falls below freeBelow.
        if (p[6] < freeBelow) p[0] = 0;
    }
}

void DrawRisingRings(CSpell& s, int f, int x, int y, int rise, double scaleX, double scaleY, int slot)
{
    for (int k = 1; k <= 4; k++) {
        const int start = 5 * k;
        if (f < start) continue;
        // Ring k appears at frame 5k, rise * k above y; its amount climbs 25 a frame to 225, jumps
        // to 255 ten frames in, then falls 20 a frame.
        s.SetBlend(kBlendAdd, f <= start + 9 ? 25 * (f - start) : 255 - 20 * (f - start - 10));
        s.DrawTransformed(x, y - rise * k, scaleX, scaleY, Degrees(18 * f), slot);
    }
}

// ---- strikes

namespace {

// Strike groups sit at 5000 and above, clear of every group the spells here define, all below
// 3000.
constexpr ParticleGroup kStrikes = {5000, 5099};
constexpr ParticleGroup kStrikeBlades = {5100, 5199};  // 3 distance, 4 direction (degrees), 5 its step, 6 scale
constexpr ParticleGroup kStrikeShards = {5200, 5999};  // as UpdateCuts
constexpr ParticleGroup kStrikeDebris = {6000, 6999};  // as UpdateSparks

void BurstStrike(CSpell& s, const StrikeLook& look, int x, int y)
{
    const ParticleBurst shards = {
        kStrikeShards, Fixed(0), Fixed(0),
        {Rand(50, look.shardWidth), Rand(2, look.shardGrowth), Rand(300, 1200), RandDown(-60, 30), Rand(0, 359),
         Rand(400, 200), Fixed(0)},
        1,
    };
    const ParticleBurst debris = {
        kStrikeDebris, Fixed(0), Fixed(0),
        {Rand(0, 359), Rand(2000, 4000), Rand(5, look.debrisScale), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
        1,
    };
    // 30 shards and 12 debris per strike, offset to the strike point.
    s.SpawnParticles(shards, 30, x, y);
    s.SpawnParticles(debris, 12, x, y);
}

}  // namespace

void SpawnStrike(CSpell& s, int x, int y)
{
    if (int32_t* p = s.SpawnParticle(kStrikes)) {
        p[1] = x * 100;
        p[2] = y * 100;
    }
}

// Picks a random direction whose flag from firstTaken is unset, marks it and bumps the count;
// returns -1 once the count reaches directions. The retry loop ends only while flags and count
// agree, so a caller must clear both together.
int TakeFreshDirection(CSpell& s, int countWord, int firstTaken, int directions)
{
    int32_t* w = s.scratch;
    if (w[countWord] >= directions) return -1;
    int a = GetRand(directions - 1);
    while (w[firstTaken + a] != 0) a = GetRand(directions - 1);
    w[firstTaken + a] = 1;
    w[countWord]++;
    return a;
}

void RunStrikes(CSpell& s, const StrikeLook& look)
{
    for (SkillParticle p : s.Live(kStrikes)) {
        const int a = p[0];
        // From age 10 a glow fades 10 a frame from look.glowAmount while a ring widens 0.1 scale a
        // frame.
        if (a >= 10) {
            s.AddSprite(look.glowAmount - 10 * a, p[1] / 100, p[2] / 100, 2.0, 0, 6);
            s.AddSprite(300 - 10 * a, p[1] / 100, p[2] / 100, 2 + 0.1 * (a - 10), 0, 8);
        }
        if (a == 1) {
            if (int32_t* b = s.SpawnParticle(kStrikeBlades)) {
                b[1] = p[1];
                b[2] = p[2];
                b[3] = 200000;
                if (look.bladeEitherSide) {
                    // Either-side blades come within about 25 degrees of 0, or of 180 on a coin
                    // flip; otherwise a negative bladeDirection means a random one.
                    b[4] = GetRand(50) - 25;
                    if (GetRand(1) == 1) b[4] += 180;
                } else {
                    b[4] = look.bladeDirection < 0 ? GetRand(359) : look.bladeDirection;
                }
                b[5] = look.bladeSpeed;
                b[6] = look.bladeScale;
            }
        }
        if (a == look.burstAge) BurstStrike(s, look, p[1], p[2]);
        p[0]++;
    }
    for (SkillParticle p : s.Live(kStrikeBlades)) {
        const double angle = Degrees(p[4]);
        s.SetBlend(kBlendAdd, 255);
        // bladeScale 128 gives about 2.13 wide by 4.27 high.
        s.DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[6] / 60.0, p[6] / 30.0,
                        angle, 4);
        s.ResetBlend();
        p[0]++;
        p[3] += p[5];
    }
    UpdateSparks(s, kStrikeDebris, {.slot = 7, .fade = 15, .slowDen = 120});
    UpdateCuts(s, kStrikeShards, {.slot = 5});
}

void DrawTurningDisc(CSpell& s, int f, int sizeDiv, int slot)
{
    int32_t& size = s.scratch[99999];
    int32_t& angle = s.scratch[99998];
    // Amount is 0 on frame 0, 150 from frame 1 to 100, then falls 8 a frame, below 0 from frame
    // 119.
    s.SetBlend(kBlendAdd, f <= 99 ? std::min(150 * f, 150) : 950 - 8 * f);
    s.DrawTransformed(400, 280, double(size) / sizeDiv, double(size) / sizeDiv, TenthDegrees(angle), slot);
    s.ResetBlend();
    // It opens fast and slows to a steady widening from frame 28 on.
    size += f >= 28 ? 15 : (44 - f) * (44 - f) / 15;
    // The spin speeds up: 21 tenths at frame 0, 81 at frame 40.
    angle += (f / 2 + 20) * (f / 2 + 20) / 20 + 1;
}

// Spirit at one foe: eight scythes sweep the field on wide curves leaving shadowed trails, then
// one falls on the target through pillars, rings, debris and sparks. Cast by an enemy it may
// kill outright.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// kHeads holds both the eight sweeping scythes and the falling one. SweepHeads is given this
// group, kTrails and the OffTheField test.
constexpr ParticleGroup kHeads = {0, 99};
constexpr ParticleGroup kTrails = {100, 999};
constexpr ParticleGroup kPillars = {1000, 1199};
constexpr ParticleGroup kDebris = {1200, 1499};

constexpr ParticleBurst kPillarRolls = {
    kPillars, Fixed(0), Fixed(0),
    {Rand(60, 600), Rand(2, 10), Rand(300, 1600), RandDown(-20, 30), Rand(0, 180), Rand(560, 320), Fixed(0)},
};

constexpr int kRingAngle = 99997;  // tenths of a degree
constexpr int kRingStart = 99999;

void FoeDeathScythe(CSpell& s)
{
    // Entry 6 is overwritten with 100 and its aux is kept; the last value is level + 87, so level
    // 3 gives 90.
    s.SetEffect(6, 100, s.effects[6].aux, s.level + 87);
}

// A scythe from 500 pixels off the middle of the field, on the side away from its heading.
void SpawnScythe(CSpell& s, int f)
{
    int32_t* p = s.SpawnParticle(kHeads);
    if (!p) return;
    // d is in tenths of a degree. The start lies 500 pixels from (400, 300) in the direction d +
    // 180 degrees, and slot 3 takes d plus 240 tenths.
    const int d = GetRand(3599);
    p[1] = static_cast<int32_t>(std::cos(TenthDegrees(d + 1800)) * 50000 + 40000);
    p[2] = static_cast<int32_t>(std::sin(TenthDegrees(d + 1800)) * 50000 + 30000);
    p[3] = d + 240;
    // Speed is 100 to about 250 percent of 200 * f + 4000, a base of 4000 at frame 0 and 8200 at
    // frame 21. Slots 6 and 7 scale with the speed.
    p[4] = (GetRand(150) + 100) * (200 * f + 4000) / 100;
    p[5] = p[3] + 20;
    p[6] = p[4] / 70;
    p[7] = -p[4] / 180;
    p[8] = 2 * f + 100;
}

void SpawnFallingScythe(CSpell& s, int tx, int ty)
{
    int32_t* p = s.SpawnParticle(kHeads);
    if (!p) return;
    constexpr double kFrom = 4.1887896;  // 240 degrees
    p[3] = 900;
    // The start is 600 pixels out from the target at 240 degrees, then shifted 220 pixels right.
    // That puts it about 80 pixels left of the target and 520 pixels above it.
    p[1] = static_cast<int32_t>(std::cos(kFrom) * 60000 + tx * 100) + 22000;
    p[2] = static_cast<int32_t>(std::sin(kFrom) * 60000 + ty * 100);
    p[4] = 8000;
    p[5] = p[3] + 20;
    p[6] = p[4] / 30;
    p[7] = -p[4] / 180;
    p[8] = 255;
}

bool OffTheField(SkillParticle p)
{
    // A head is off the field beyond -100 to 999 pixels across or -100 to 799 pixels down, given
    // here in hundredths.
    return p[1] < -10000 || p[1] > 99999 || p[2] < -10000 || p[2] > 79999;
}

}  // namespace

CSpell_00553::CSpell_00553(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = SetMagicByAbility400, .foeEntries = FoeDeathScythe});
}

int CSpell_00553::Animate(int f)
{
    if (!BeginFrame(f, 100, 45)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        w[kRingAngle] = 0;
        LoadSpellImages({"img1/Spell/072.png", "img1/Spell/141.png", "img1/Spell/113.png", "img1/Spell/135.png",
                         "img1/Spell/067.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00553.wav");
    }
    if (f == 40) SpawnSparkBurst(*this, 50, tx, ty);
    UpdateSparkBurst(*this, kBurstSparks, f < 90 ? std::min((f - 40) / 2 + 6, 24) : 24 - 2 * (f - 90), 4);
    // Frames 0, 3, 6 and so on up to 21 spawn the eight sweeping scythes.
    if (f <= 23 && f % 3 == 0) SpawnScythe(*this, f);
    if (f == 40) SpawnFallingScythe(*this, tx, ty);
    SweepHeads(*this, kHeads, kTrails, OffTheField);
    DrawSweepTrails(*this, kTrails, 2);
    if (f == 40) {
        SpawnParticles(kPillarRolls, 60, tx * 100, ty * 100 - 3000);
        // Besides the sixty rolled pillars, one pillar with fixed values is placed at the same
        // point.
        if (int32_t* p = SpawnParticle(kPillars)) {
            p[1] = tx * 100;
            p[2] = ty * 100 - 3000;
            p[3] = 1200;
            p[4] = 15;
            p[5] = 2100;
            p[6] = -40;
            p[7] = -20;
            p[8] = 700;
        }
    }
    UpdateCuts(*this, kPillars, {.slot = 2, .fade = 20});
    if (f == 40) SpawnDebris(*this, kDebris, 80, tx, ty - 30);
    UpdateSparks(*this, kDebris, {.slot = 4, .fade = 12, .slowDen = 120});
    // This slot is rewritten to 40 every frame before it is tested, so the rings start at frame 40
    // together with the burst.
    w[kRingStart] = 40;
    if (f >= w[kRingStart]) {
        const double angle = TenthDegrees(w[kRingAngle]);
        SetBlend(kBlendAdd, 320 - 5 * (f - 40));
        DrawRotated(tx, ty - 30, 2.0, angle, 3);
        DrawRotated(tx, ty - 30, 2.0, angle, 3);
        DrawRotated(tx, ty - 30, 2.5, -angle, 3);
        DrawTransformed(tx, ty - 30, 3.2, 3.2 / 3, -angle, 3);
        ResetBlend();
        // The turn slows from 300 tenths a frame at frame 40 to 0 near frame 99, and the guard
        // stops it at frame 100.
        if (f < 100) w[kRingAngle] += ((100 - f) / 2) * (100 - f) / 6;
    }
    FlashScreen(f, 40, 59, 160 - 8 * (f - 40));
    if (f <= 24) {
        SetShake(5);
    } else if (f <= 39) {
        SetShake(5 - (f - 25) / 2);
    } else {
        // From frame 40 the shake falls by one a frame, from 30 down to 1 at frame 69.
        ShakeScreen(f, 40, 69, 70 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

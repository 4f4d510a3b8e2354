// Wind over the whole foe side: unseen gusts curve in from both edges leaving glowing trails,
// while cuts and sparks break out at random points of the field.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kGusts = {0, 99};       // 3 heading, 4 speed, 5 drawn angle (tenths), 6 scale, 7 turn, 8 trail amount
constexpr ParticleGroup kTrails = {100, 999};   // 1..6 as the gust, 7 amount
constexpr ParticleGroup kCuts = {1000, 1999};   // screen pixels
constexpr ParticleGroup kSparks = {2000, 2999};

constexpr ParticleBurst kChipRolls = {
    kCuts, Fixed(0), Fixed(0),
    {Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(320, 160), Fixed(0)},
};
constexpr ParticleBurst kBladeRolls = {
    kCuts, Fixed(0), Fixed(0),
    {Rand(2400, 600), Rand(2, 10), Rand(1000, 200), RandDown(-30, 10), Rand(-45, 120), Rand(800, 100), Fixed(0)},
};
constexpr ParticleBurst kSparkRolls = {
    kSparks, Fixed(0), Fixed(0),
    {Rand(0, 359), Rand(500, 2500), Rand(10, 55), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};

// A gust from the left (side 1) or the right edge; its turn grows with its speed, so every gust
// runs on a circle of the same radius.
void SpawnGust(CSpell& s, int f)
{
    int32_t* p = s.SpawnParticle(kGusts);
    if (!p) return;
    const int side = GetRand(1);
    p[1] = side == 1 ? -20000 : 100000;
    p[2] = 20000;
    p[3] = side == 1 ? 100 + GetRand(400) : 1700 - GetRand(400);
    const int v = (4000 + 200 * f) * (100 + GetRand(150)) / 100;
    p[4] = v;
    p[5] = side == 1 ? p[3] + 20 : p[3] - 1820;
    p[6] = v / 70;
    p[7] = side == 1 ? -v / 180 : v / 180;
    p[8] = 2 * f + 100;
}

// A gust is done once it has risen above the top of the screen.
bool RisenAway(SkillParticle gust)
{
    return gust[2] < -10000;
}

}  // namespace

CSpell_00527::CSpell_00527(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00527::Animate(int f)
{
    if (!BeginFrame(f, 76, 46)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/072.png", "img1/Spell/074.png", "img1/Spell/073.png", "img1/Spell/002.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00527.wav");
    }
    if (f <= 39 && f % 3 == 0) SpawnGust(*this, f);
    SweepHeads(*this, kGusts, kTrails, RisenAway);
    if (InFrames(f, 8, 39) && f % 4 == 0) {
        const int px = 100 + GetRand(600);
        const int py = 160 + GetRand(340);
        SpawnParticles(kChipRolls, 30, px, py);
        SpawnParticles(kBladeRolls, 1, px, py);
        SpawnParticles(kSparkRolls, 40, px * 100, py * 100);
    }
    UpdateSparks(*this, kSparks, {.slot = 3, .fade = 14, .amountDiv = 2});
    UpdateCuts(*this, kCuts, {.slot = 2, .unit = 1, .amountDiv = 2});
    DrawSweepTrails(*this, kTrails, 1);
    if (f <= 39) {
        SetShake(20);
    } else {
        ShakeScreen(f, 40, 59, 60 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

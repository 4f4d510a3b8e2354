// A blow at one foe: bursts flare round the target one after another, each sending in a
// closing ring and then throwing out streaks and sparks, while the screen shakes in saw teeth.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kBursts = {0, 99};
constexpr ParticleGroup kRings = {100, 199};     // 3 radius, 4 angle, 5 radius change, 6 size
constexpr ParticleGroup kStreaks = {200, 999};
constexpr ParticleGroup kSparks = {1000, 1999};

constexpr ParticleBurst kBurstRolls = {
    kBursts, RandDown(100, 200), RandDown(70, 200),
    {Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kRingRolls = {
    kRings, Fixed(0), Fixed(0),
    {Fixed(200000), Rand(0, 359), Fixed(-20000), Fixed(100), Fixed(0), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kStreakRolls = {
    kStreaks, Fixed(0), Fixed(0),
    {Rand(50, 400), Rand(2, 10), Rand(300, 1200), RandDown(-60, 30), Rand(0, 359), Rand(400, 200), Fixed(0)},
};
constexpr ParticleBurst kSparkRolls = {
    kSparks, Fixed(0), Fixed(0),
    {Rand(0, 359), Rand(2000, 4000), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};

// Five saw teeth after the first fall, each starting at 16 and losing 2 a frame.
int ShakeOf(int f)
{
    if (InFrames(f, 10, 15)) return 32 - 2 * f;
    if (InFrames(f, 16, 45)) return 48 + 12 * ((f - 16) / 6) - 2 * f;
    if (InFrames(f, 46, 57)) return 58 - f;
    return 0;
}

}  // namespace

CSpell_00555::CSpell_00555(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00555::Animate(int f)
{
    if (!BeginFrame(f, 80, 46)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/142.png", "img1/Spell/094.png", "img1/Spell/009.png", "img1/Spell/002.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00555.wav");
    }
    if (f <= 39 && f % 6 == 0) SpawnParticles(kBurstRolls, 1, tx * 100, ty * 100);
    for (SkillParticle p : Live(kBursts)) {
        if (p[0] >= 10) AddSprite(120 - 10 * (p[0] - 10), p[1] / 100, p[2] / 100, 2.0, 0, 2);
        if (p[0] == 1) SpawnParticles(kRingRolls, 1, p[1], p[2]);
        if (p[0] == 10) {
            SpawnParticles(kStreakRolls, 30, p[1], p[2]);
            SpawnParticles(kSparkRolls, 12, p[1], p[2]);
        }
        p[0]++;
    }
    // A ring closes on its burst, passes through it after ten frames and opens on the far side.
    for (SkillParticle p : Live(kRings)) {
        const double angle = Degrees(p[4]);
        SetBlend(kBlendAdd, 255);
        DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[6] / 50.0, p[6] / 75.0,
                      angle, 0);
        ResetBlend();
        p[0]++;
        p[3] += p[5];
    }
    UpdateSparks(*this, kSparks, {.slot = 3, .fade = 15, .slowDen = 120});
    UpdateCuts(*this, kStreaks, {.slot = 1});
    SetShake(ShakeOf(f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

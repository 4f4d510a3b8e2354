// Nature over the whole foe side: five rings turn on the ground while a vortex of leaves
// widens and waves spread; at the impact a seal opens under a burst, flares and rising sparks.
#include <cstdlib>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kRings = {0, 4};       // screen pixels; 3 size, 4 angle, 5 amount
constexpr ParticleGroup kRingSpawns = {0, 99};
constexpr ParticleGroup kEchoes = {100, 199};  // screen pixels; 3 size, 4 growth, 5 angle, 6 turn, 7 amount
constexpr ParticleGroup kWaves = {200, 299};   // screen pixels; 3 size, 4 growth, 5 angle, 6 turn, 9 amount
constexpr ParticleGroup kVortex = {300, 599};  // 3 radius, 4 angle, 5 x-scale, 6 y-scale, 7 drawn angle, 8 turn
constexpr ParticleGroup kFlares = {600, 649};  // 3 x-scale, 4 y-scale, 5 angle (hundredths), 6 drift, 7 amount
constexpr ParticleGroup kSparks = {650, 849};  // 3 radius, 4 angle (hundredths), 5, 6 scales, 7 drawn angle, 8 turn, 9 rise
constexpr ParticleGroup kBurst = {1000, 1199};

constexpr ParticleBurst kBurstRolls = {
    kBurst, RandDown(430, 60), RandDown(430, 60),
    {Rand(0, 359), Rand(3000, 2400), Rand(5, 50), Rand(0, 359), Rand(300, 300), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kVortexRolls = {
    kVortex, Fixed(400), RandDown(400, 100),
    {Rand(8000, 16000), Rand(0, 359), Rand(6, 60), Rand(6, 60), Rand(0, 359), Rand(1, 5), Fixed(0)},
};
constexpr ParticleBurst kEchoRolls = {
    kEchoes, Fixed(400), Fixed(400),
    {Rand(320, 180), Fixed(0), Rand(0, 359), Rand(2, 3), Rand(100, 100), Fixed(0), Fixed(0)},
    1,
};

// A wave grows by a fifth a frame and would pass 32 bits while it is still drawn; held at a
// size far wider than the screen.
constexpr int64_t kWaveSizeHeld = 100000;

void SpawnFlares(CSpell& s)
{
    for (int n = 0; n < 50; n++) {
        int32_t* p = s.SpawnParticle(kFlares);
        if (!p) return;
        p[1] = 40000;
        p[2] = 40000;
        p[3] = 100 + GetRand(300);
        p[4] = 500 + GetRand(1000);
        p[5] = 0;
        p[6] = GetRand(400) - 200;
        p[7] = 400 + GetRand(200);
        p[1] += 20 * p[6];
        p[5] += 6 * p[6];
        p[5] = (80 + GetRand(40)) * p[5] / 100;
        p[4] -= std::abs(2 * p[6]);
        p[7] -= std::abs(p[6]);
    }
}

void SpawnSparks(CSpell& s, int tx, int ty)
{
    for (int n = 0; n < 80; n++) {
        int32_t* p = s.SpawnParticle(kSparks);
        if (!p) return;
        p[1] = tx * 100;
        p[2] = (ty - GetRand(100)) * 100;
        p[3] = 4000 + GetRand(24000);
        p[4] = GetRand(35999);
        p[5] = 6 + GetRand(60);
        p[6] = 6 + GetRand(60);
        p[7] = GetRand(359);
        p[8] = -GetRand(200);
        p[9] = -800 - GetRand(1200);
    }
}

}  // namespace

CSpell_00528::CSpell_00528(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00528::Animate(int f)
{
    if (!BeginFrame(f, 120, 64)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/065.png", "img1/Spell/066.png", "img1/Spell/067.png", "img1/Spell/068.png",
                         "img1/Spell/069.png", "img1/Spell/070.png", "img1/Spell/071.png", "img1/Spell/061.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00528.wav");
    }
    if (f >= 50) {
        const double size = 5.6 + 0.04 * (f - 50);
        SetBlend(kBlendAdd, 300 - 5 * (f - 50));
        DrawTransformed(400, 400, size, size * 0.33, 0, 6);
        ResetBlend();
    }
    if (f == 0) {
        for (int j = 0; j < 5; j++) {
            int32_t* p = SpawnParticle(kRingSpawns);
            if (!p) break;
            p[1] = 400;
            p[2] = 400;
            p[3] = 120;
            p[4] = 72 * j;
            p[5] = -60 * j;
        }
    }
    for (SkillParticle p : Live(kRings)) {
        if (f >= 50) {
            SetBlend(kBlendAdd, p[5] / 10);
            DrawTransformed(p[1], p[2], p[3] / 60.0, p[3] / 180.0, Degrees(p[4]), 0);
            SetBlend(kBlendAdd, 255 - 8 * (p[0] - 60));
            DrawStretched(p[1], p[2], p[3] / 60.0, p[3] / 60.0 - 0.03 * (p[0] - 60), Degrees(p[4]), 3);
        }
        SetBlend(kBlendAdd, p[5]);
        DrawTransformed(p[1], p[2], p[3] / 100.0, p[3] / 300.0, Degrees(p[4]), 0);
        ResetBlend();
        p[0]++;
        if (f <= 59) p[4] += ((10 - f / 6) * 3) / 2;
        p[5] += 10;
    }
    if (f == 50) SpawnParticles(kBurstRolls, 150, 0, 0);
    UpdateSparks(*this, kBurst, {.slot = 5, .fade = 10, .flatDrop = true});
    // The vortex keeps whatever blend the burst left: none before the impact, then the strength
    // of the last burst record drawn.
    if (f <= 19) SpawnParticles(kVortexRolls, 4, 0, 0);
    for (SkillParticle p : Live(kVortex)) {
        const double angle = Degrees(p[4]);
        DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitYFlat(p[2], p[3], angle) / 100, p[5] / 100.0,
                      p[6] / 100.0, Degrees(p[7]), 2);
        p[0]++;
        p[3] = p[3] * 105 / 100;
        p[4] += p[8];
    }
    // Echo rings of the impact: they set their blend and grow, and are never drawn.
    if (f == 50) SpawnParticles(kEchoRolls, 20, 0, 0);
    for (SkillParticle p : Live(kEchoes)) {
        SetBlend(kBlendAdd, p[7]);
        ResetBlend();
        p[0]++;
        p[3] = (p[3] + p[4]) * 104 / 100;
        p[5] += p[6];
        p[7] -= 8;
    }
    if (f == 50) SpawnFlares(*this);
    for (SkillParticle p : Live(kFlares)) {
        SetBlend(kBlendAdd, p[7]);
        for (int n = 0; n < 2; n++) {
            DrawStretched(p[1] / 100, p[2] / 100, p[3] / 1000.0, p[4] / 1000.0, p[5] * kHundredthDegree, 4);
        }
        ResetBlend();
        p[0]++;
        p[1] += p[6];
        p[5] = p[5] * 101 / 100;
        p[7] -= 10;
    }
    if (f == 50) SpawnSparks(*this, tx, ty);
    for (SkillParticle p : Live(kSparks)) {
        const double angle = p[4] * kHundredthDegree;
        SetBlend(kBlendAdd, 360 - 6 * p[0]);
        DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitYFlat(p[2], p[3], angle) / 100, p[5] / 100.0,
                      p[6] / 100.0, Degrees(p[7]), 2);
        ResetBlend();
        p[0]++;
        p[2] += p[9];
        p[3] = p[3] * 101 / 100;
        p[4] += p[8];
        p[8] = p[8] * 98 / 100;
        p[9] = p[9] * 96 / 100;
    }
    if (f <= 29) {
        if (int32_t* p = SpawnParticle(kWaves)) {
            p[1] = 400;
            p[2] = 400;
            p[3] = 100;
            p[4] = 0;
            p[5] = GetRand(359);
            p[6] = 10 + GetRand(10);
            p[9] = 100 - 3 * f;
        }
    }
    for (SkillParticle p : Live(kWaves)) {
        SetBlend(kBlendAdd, p[9]);
        DrawTransformed(p[1], p[2], p[3] / 100.0, p[3] / 300.0, Degrees(p[5]), 1);
        ResetBlend();
        p[0]++;
        p[3] = GrowHeld(p[3] + p[4], 120, 100, kWaveSizeHeld);
        p[5] += p[6];
    }
    FlashScreen(f, 50, 69, 120 - 6 * (f - 50));
    ShakeScreen(f, 50, 79, 80 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

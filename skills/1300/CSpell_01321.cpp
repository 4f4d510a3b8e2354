// A fiery blade flung in along a fixed line; it passes the target at frame 20 in a spray of sparks.
#include <cmath>

#include "skills/1300/SubSpells1300.h"

namespace {

constexpr double kFlightHeading = 1.9198619;  // 110 degrees
constexpr double kBladeAngle = 5.0614541;
// The flying blade's place, hundredths of a pixel, in the state words of the scratch.
constexpr int kBladeX = 99980;
constexpr int kBladeY = 99981;

// Sparks: words 3 heading, 4 speed, 5 scale (hundredths), 6 angle (degrees), 7 amount.
constexpr ParticleGroup kSparks = {200, 499};
constexpr ParticleBurst kSparkBurst = {
    kSparks, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(500, 2500), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};
constexpr ParticleGroup kStreaks = {100, 199};
constexpr StreakRolls kStreakRolls = {
    Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(400, 200),
};

}  // namespace

CSpell_01321::CSpell_01321(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_01321::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{10, 25, 260, -10}};
    if (!BeginFrame(n, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    const int py = ty - 40;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        // 800 pixels back from the point above the target along the line of flight.
        scratch[kBladeX] = static_cast<int32_t>(tx * 100 - std::cos(kFlightHeading) * 80000);
        scratch[kBladeY] = static_cast<int32_t>(ty * 100 - 4000 - std::sin(kFlightHeading) * 80000);
        LoadSpellImage(0, "img1/Spell/049.png");
        LoadSpellImage(1, "img1/Spell/010.png");
        LoadSpellImage(3, "img1/Spell/178.png");
        LoadSpellImage(4, "img1/Spell/133.png");
        LoadSpellImage(5, "img1/Spell/020.png");
        LoadSpellImage(6, "img1/Spell/046.png");
        LoadSpellSound(0, "bgm1/SE/Spell/01321.wav");
    }
    if (n == 18) SpawnParticles(kSparkBurst, 80, tx * 100, ty * 100);
    for (SkillParticle p : Live(kSparks)) {
        AlphaSprite(p[7] / 2, p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 5);
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 4);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 110;
        p[7] -= 15;
    }
    if (n >= 10) AddSprite(305 - 5 * n, tx, py, 0.015 * (n - 10) + 3.2, 0, 6);
    if (n >= 10 && n <= 49) {
        SetBlend(kBlendAdd, 320 - 6 * n);
        for (int k = 0; k < 4; k++) DrawRotated(tx, py, 0.005 * n + 0.4, 0, 4);
    }
    if (n == 14) SpawnStreaks(*this, kStreaks, kStreakRolls, 30, tx, py);
    UpdateStreaks(*this, kStreaks, 0);
    if (n >= 10 && n <= 29) {
        int32_t& bx = scratch[kBladeX];
        int32_t& by = scratch[kBladeY];
        SetBlend(kBlendAdd, 255);
        DrawStretched(bx / 100, by / 100, 1.6, 2.4 - 0.03 * n, kBladeAngle, 3);
        // 80 pixels a frame.
        bx = static_cast<int32_t>(bx + std::cos(kFlightHeading) * 8000);
        by = static_cast<int32_t>(by + std::sin(kFlightHeading) * 8000);
    }
    ResetBlend();
    FlashScreen(n, kFlash);
    ShakeScreen(n, 10, 34, 2 * (35 - n));
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}

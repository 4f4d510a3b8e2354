// A blade of spirit flung across the screen onto one foe, with a pulsing aura and flakes.
#include <cmath>

#include "skills/1400/SubSpells1400.h"

namespace {

constexpr double kBladeLine = 0.41887896;  // 24 degrees
// The blade point, hundredths of a pixel, in the state words of the scratch.
constexpr int kBladeX = 99990;
constexpr int kBladeY = 99991;

// Flakes: words 1, 2 the place (pixels), 3 width (hundredths), 4 angle, 5 spin (tenths of a
// degree), 6 amount, 7 fade; freed once faded out.
constexpr ParticleGroup kFlakes = {0, 99};
constexpr ParticleBurst kFlakeBurst = {
    kFlakes, Fixed(0), Fixed(0),
    {Rand(50, 320), Rand(0, 3599), RandDown(8, 16), Fixed(500), RandDown(-12, 6), Fixed(0), Fixed(0)}, 1,
};

}  // namespace

CSpell_01495::CSpell_01495(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01495::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{10, 25, 260, -10}};
    if (!BeginFrame(n, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    const int py = ty - 40;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img1/Spell/055.png", "img1/Spell/012.png", "img1/Spell/058.png", "img1/Spell/059.png",
                         "img1/Spell/060.png", "img1/Spell/053.png", "img1/Spell/062.png", "img1/Spell/214.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00525.wav");
        // 800 pixels back along the line through the point above the target.
        scratch[kBladeX] = static_cast<int32_t>(tx * 100 - std::cos(kBladeLine) * 80000);
        scratch[kBladeY] = static_cast<int32_t>(ty * 100 - 4000 - std::sin(kBladeLine) * 80000);
    }
    if (n >= 10) AddSprite(305 - 5 * n, tx, py, 0.03 * (n - 10) + 4, 0, 6);
    if (n >= 17 && n <= 23) SpawnParticles(kFlakeBurst, 3, tx, py);
    for (SkillParticle p : Live(kFlakes)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 100.0, 2.0, TenthDegrees(p[4]), 7);
        ResetBlend();
        p[0]++;
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] += p[7];
        if (p[6] <= 0) p[0] = 0;
    }
    if (n >= 10 && n <= 49) {
        SetBlend(kBlendAdd, 320 - 6 * n);
        for (int k = 0; k < 4; k++) DrawRotated(tx, py, 0.005 * n + 0.4, 0, 4);
        ResetBlend();
    }
    // The blade travels 120 pixels a frame and passes the point above the target between
    // frames 16 and 17.
    if (n >= 10 && n <= 29) {
        int32_t& bx = scratch[kBladeX];
        int32_t& by = scratch[kBladeY];
        SetBlend(kBlendAdd, 255);
        DrawStretched(bx / 100, by / 100, 1.6, 2.4 - 0.03 * n, kBladeLine, 3);
        ResetBlend();
        bx = static_cast<int32_t>(bx + std::cos(kBladeLine) * 12000);
        by = static_cast<int32_t>(by + std::sin(kBladeLine) * 12000);
    }
    FlashScreen(n, kFlash);
    ShakeScreen(n, 10, 34, 2 * (35 - n));
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}

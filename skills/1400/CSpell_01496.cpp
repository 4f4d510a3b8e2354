// A judgement of light over every foe: a ring collapses, a column of light rises, and streaks
// and pillars climb the screen.
#include <algorithm>
#include <cstdint>

#include "Kit.h"
#include "skills/1400/SubSpells1400.h"

namespace {

// The ring size and its shrink step, in the state words of the scratch.
constexpr int kRingSize = 99990;
constexpr int kRingStep = 99991;

// Sparks: words 3 speed, 4 heading, 5 angle (degrees), 6 spin. Never freed.
constexpr ParticleGroup kSparks = {0, 99};
constexpr ParticleBurst kSparkBurst = {
    kSparks, Fixed(0), Fixed(0),
    {Rand(2400, 2400), Rand(0, 359), Rand(0, 359), RandSigned(1, 2, 0), Fixed(0), Fixed(0), Fixed(0)},
};
// Glints: words 3 size, 4 amount, 5 fade. They never move and are never freed.
constexpr ParticleGroup kGlints = {100, 299};
// Streaks: words 3 rise, 4 width, 5 height (thousandths), 6 amount; pillars: words 4 width,
// 5 height, 6 amount. Both freed once their width is gone.
constexpr ParticleGroup kStreaks = {300, 1099};
constexpr ParticleGroup kPillars = {1100, 1599};

// A pillar's height about doubles every frame; once it is this tall (a y-scale of 2000) it
// reaches from below the screen to the top even on a one-pixel picture.
constexpr int64_t kPillarHeightCap = 2000000;

}  // namespace

CSpell_01496::CSpell_01496(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01496::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{100, 119, -1000, 10}, {120, 129, 1300, -10}};
    if (!BeginFrame(n, 130, 90)) return kAnimateDone;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img1/Spell/151.png", "img2/Spell/370.png", "img1/Spell/005.png", "img1/Spell/009.png",
                         "img1/Spell/053.png", "img1/Spell/043.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00552.wav");
        scratch[kRingSize] = 1000;
        scratch[kRingStep] = 30;
    }
    if (n < 120) {
        // Launched on the frame before the pictures arrive.
        if (n == 0) SpawnParticles(kSparkBurst, 50, GetTargetScreenX() * 100, GetTargetScreenY() * 100);
        for (SkillParticle p : Live(kSparks)) {
            // One radian value serves as scale and as angle, so the scale turns negative with
            // the angle and is drawn that way.
            const double turn = Degrees(p[5]);
            SetBlend(kBlendAdd, std::min(n / 7, 24));
            DrawRotated(p[1] / 100, p[2] / 100, turn, turn, 5);
            ResetBlend();
            p[0]++;
            StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
            p[3] = p[3] * 100 / 110;
            p[5] += p[6];
        }
        // The ring shrinks by 30 a frame and is drawn on through 0 into negative sizes.
        int32_t& size = scratch[kRingSize];
        int32_t& step = scratch[kRingStep];
        SetBlend(kBlendAdd, 15 * n);
        DrawTransformed(400, 360, size / 1000.0, size / 3000.0, Degrees(6 * n), 0, false);
        ResetBlend();
        step = step * 100 / 97;
        size -= step;
        if (n >= 26) {
            SetBlend(kBlendAdd, 20 * (n - 26));
            for (int k = 0; k < 2; k++) DrawStretched(400, 200, 0.003 * (n - 26), 1.2, 0, 1);
            ResetBlend();
        }
        if (n < 20) {
            SetBlend(kBlendAdd, 300 - 10 * n);
            DrawTransformed(400, 360, n + 1, (n + 1) / 3.0, 0, 2, false);
            ResetBlend();
        }
        if (n < 15) {
            for (int k = 0; k < 10; k++) {
                int32_t* w = SpawnParticle(kGlints);
                if (!w) break;
                const double a = Degrees(GetRand(359));
                const int radius = n * 5000 * (GetRand(40) + 80) / 100;
                w[1] = OrbitX(40000, radius, a);
                w[2] = OrbitYFlat(36000, radius, a);
                w[3] = GetRand(25) + 5;
                w[4] = 200 - GetRand(150);
                w[5] = -15;
            }
        }
        for (SkillParticle p : Live(kGlints)) {
            SetBlend(kBlendAdd, p[4]);
            for (int k = 0; k < 3; k++) DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 100.0, p[3] / 300.0, 0, 3, false);
            ResetBlend();
            p[0]++;
            p[4] += p[5];
        }
        if (n >= 28) {
            const int m = n - 28;
            for (int k = 0; k < m / 30 + 2; k++) {
                int32_t* w = SpawnParticle(kStreaks);
                if (!w) break;
                const double a = Degrees(GetRand(359));
                const int radius = m * 250 * (GetRand(40) + 80) / 100;
                w[1] = OrbitX(40000, radius, a);
                w[2] = OrbitYFlat(33000, radius, a);
                const int rise = -150 - 5 * m - GetRand(10 * m + 300);
                w[3] = (GetRand(80) + 60) * rise / 100;
                w[4] = GetRand(50) + 20;
                w[5] = GetRand(360) + 120;
                w[6] = GetRand(150) + 100;
            }
        }
        for (SkillParticle p : Live(kStreaks)) {
            SetBlend(kBlendAdd, p[6]);
            DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 4);
            ResetBlend();
            p[0]++;
            p[2] += p[3];
            p[4] -= 2;
            p[5] = p[5] * 100 / 94;
            if (p[4] < 0) p[0] = 0;
        }
        if (n >= 28 && n % 2 == 0) {
            const int m = n - 28;
            for (int k = 0; k < m / 40 + 1; k++) {
                int32_t* w = SpawnParticle(kPillars);
                if (!w) break;
                const double a = Degrees(GetRand(359));
                // Stands below the bottom edge and reaches up into the screen as it grows.
                const int radius = m * 500 * (GetRand(40) + 80) / 100;
                w[1] = OrbitX(40000, radius, a);
                w[2] = 90000;
                w[4] = GetRand(80) + 60;
                w[5] = GetRand(360) + 120;
                w[6] = GetRand(150) + 100;
            }
        }
        for (SkillParticle p : Live(kPillars)) {
            SetBlend(kBlendAdd, p[6]);
            DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 4);
            ResetBlend();
            p[0]++;
            p[4] -= 4;
            p[5] = HoldGrowth(p[5] + static_cast<int64_t>(p[5]) * 100 / 94, kPillarHeightCap);
            if (p[4] < 0) p[0] = 0;
        }
    }
    FlashScreen(n, kFlash);
    ShakeScreen(n, 30, 119, (n - 30) / 8);
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}

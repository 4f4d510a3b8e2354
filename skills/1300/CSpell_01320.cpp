// A sweeping cut along the foes' row: a cut point runs left to right, each step throwing streaks,
// a glow and shards, while bands widen across the screen.
#include <cstdint>

#include "Kit.h"
#include "skills/1300/SubSpells1300.h"

namespace {

constexpr ParticleGroup kBands = {0, 99};  // 1 x, 2 y (hundredths), 3 x-scale, 4 y-scale (thousandths), 5 amount
constexpr ParticleGroup kStreaks = {100, 499};
constexpr ParticleGroup kGlows = {500, 599};   // 1 x, 2 y (pixels), 3 scale (hundredths), 4 amount
constexpr ParticleGroup kShards = {600, 999};  // 3 heading, 4 speed, 5 scale (hundredths), 6 angle, 7 amount

constexpr StreakRolls kStreakRolls = {
    Rand(60, 180), Rand(2, 10), Rand(200, 800), RandDown(-20, 30), Rand(0, 359), Rand(400, 200),
};
constexpr ParticleBurst kShardBurst = {
    kShards, Fixed(0), Fixed(0),
    {Rand(0, 359), Rand(2000, 4000), Rand(5, 30), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kBandBurst = {
    kBands, Fixed(-100), RandDown(120, 320),
    {Rand(120, 360), Rand(60, 80), Rand(40, 100), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
};

// A band's width more than doubles every frame; past this it already spans the screen from
// its centre 100 pixels left of it, and a wider one would only overflow.
constexpr int64_t kBandWidthCap = 2000000;

}  // namespace

// The band's next x-scale, grown in 64 bits and held at the cap.
int32_t WidenBand(int32_t xScale)
{
    return HoldGrowth(xScale + static_cast<int64_t>(xScale) * 100 / 94, kBandWidthCap);
}

CSpell_01320::CSpell_01320(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_01320::Animate(int n)
{
    return AnimateSweepingCut(*this, n);
}

int AnimateSweepingCut(CSpell& s, int n)
{
    static constexpr FlashRamp kFlash[] = {{20, 39, 240, -6}};
    if (!s.BeginFrame(n, 64, 24)) return kAnimateDone;
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(n, kSubSpellVeil);
    if (n == 0) {
        s.LoadSpellImages({"img1/Spell/236.png", "img1/Spell/057.png", "img1/Spell/055.png", "img1/Spell/060.png",
                         "img1/Spell/182.png"});
        s.LoadSpellSound(0, "bgm1/SE/Spell/20039.wav");
    }
    s.SetBlend(kBlendAdd, n < 20 ? 25 * n : 1360 - 28 * n);
    s.DrawStretched(400, ty - 40, 2.0, n < 20 ? 0.02 * n : 0.02 * n + 3, 0, 0);
    if (n >= 20 && n <= 25) {
        const int cx = 120 * (n - 20) + 170 - GetRand(100);
        const int cy = ty - GetRand(80);
        SpawnStreaks(s, kStreaks, kStreakRolls, 30, cx, cy);
        if (int32_t* g = s.SpawnParticle(kGlows)) {
            g[1] = cx;
            g[2] = cy;
            g[3] = 100;
            g[4] = 200;
        }
        s.SpawnParticles(kShardBurst, 12, cx * 100, cy * 100);
    }
    UpdateStreaks(s, kStreaks, 2);
    for (SkillParticle p : s.Live(kGlows)) {
        s.SetBlend(kBlendAdd, p[4]);
        s.DrawRotated(p[1], p[2], p[3] / 100.0, 0, 3);
        p[0]++;
        p[4] -= 7;
    }
    for (SkillParticle p : s.Live(kShards)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 4);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 120;
        p[7] -= 15;
    }
    if (n >= 20 && n <= 24) s.SpawnParticles(kBandBurst, 2, 0, ty * 100);
    for (SkillParticle p : s.Live(kBands)) {
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[3] / 1000.0, p[4] / 1000.0, 0, 1);
        p[0]++;
        p[3] = WidenBand(p[3]);
        p[4] -= 4;
        if (p[4] < 0) p[0] = 0;
    }
    s.ResetBlend();
    s.FlashScreen(n, kFlash);
    s.ShakeScreen(n, 20, 39, 40 - n);
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}

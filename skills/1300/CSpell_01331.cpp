// A pillar of magic: flat layers stack up over the target, then a column, streaks and chips
// break out at the impact.
#include <algorithm>

#include "Kit.h"
#include "skills/1300/SubSpells1300.h"

namespace {

constexpr double kQuarterTurn = 1.5707961;

// Layers: words 1, 2 the place (pixels), 3 size (thousandths), 4 angle (degrees). Never freed.
constexpr ParticleGroup kLayers = {0, 99};
constexpr ParticleGroup kStreaks = {100, 199};
// Chips: words 3 vx, 4 vy (hundredths a frame), 5 amount, 6 scale (hundredths), 7 angle.
constexpr ParticleGroup kChips = {200, 299};

constexpr StreakRolls kStreakRolls = {
    Rand(160, 320), Rand(2, 10), Rand(600, 400), RandDown(-32, 32), Rand(0, 180), Rand(400, 200),
};
constexpr ParticleBurst kChipBurst = {
    kChips, RandDown(60, 120), RandDown(40, 80),
    {RandDown(400, 800), RandDown(-400, 1400), Rand(200, 200), Rand(2, 14), Rand(0, 359), Fixed(0), Fixed(0)},
};

}  // namespace

CSpell_01331::CSpell_01331(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_01331::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{30, 44, 360, -8}};
    if (!BeginFrame(n, 90, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    const int py = ty - 40;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 0) {
        LoadSpellImages({"img1/Spell/217.png", "img1/Spell/218.png", "img1/Spell/060.png", "img1/Spell/012.png",
                         "img1/Spell/195.png", "img1/Spell/106.png", "img1/Spell/055.png", "img1/Spell/236.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/01331.wav");
    }
    // The amount rises 12 a frame, reaching 348 at frame 29. It then restarts at 240 on frame 30
    // and reaches 0 at frame 50.
    SetBlend(kBlendAdd, n < 30 ? 12 * n : 600 - 12 * n);
    DrawStretched(tx, py, 0.03 * n + 1.2, 0.03 * n + 1.2, 0, 2);
    // The upright glow is held at 180 from frame 20. From frame 30 it fades 4 a frame, starting at
    // that same 180 and reaching 0 at frame 75.
    SetBlend(kBlendAdd, n < 30 ? std::min(180, 9 * n) : 300 - 4 * n);
    DrawStretched(tx, ty, 2.0, 0.04 * n + 0.4, -kQuarterTurn, 4);
    if (n >= 30) {
        // The flat burst is 3.2 wide at frame 30 and 3.7 at frame 50. It is drawn twice, each time
        // a third as tall as it is wide.
        const double e = 0.025 * (n - 30) + 3.2;
        SetBlend(kBlendAdd, 465 - 7 * n);
        DrawStretched(tx, ty, e, e / 3, 0, 5);
        DrawStretched(tx, ty, e, e / 3, 0, 5);
        // A column at the target's x, standing on the screen's middle height.
        SetBlend(kBlendAdd, 720 - 8 * n);
        // The column's height factor is 8 at frame 30 and shrinks 0.12 a frame, down to 2 by frame
        // 80.
        DrawStretched(tx, 300, 2.0, 8 - 0.12 * (n - 30), kQuarterTurn, 7);
    }
    if (n == 30) SpawnStreaks(*this, kStreaks, kStreakRolls, 40, tx, py);
    UpdateStreaks(*this, kStreaks, 6);
    // The streaks and the forty chips are both thrown only at frame 30.
    if (n == 30) SpawnParticles(kChipBurst, 40, tx * 100, ty * 100);
    for (SkillParticle p : Live(kChips)) {
        SetBlend(kBlendAdd, p[5]);
        DrawSteady(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[7]), 3);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[5] -= 8;
        // Horizontal speed keeps 100/103 of itself each frame and vertical speed keeps 100/108.
        // The vertical drift therefore dies out sooner.
        p[3] = p[3] * 100 / 103;
        p[4] = p[4] * 100 / 108;
    }
    if (n < 30) SpawnRisingImpactBurst(*this, 2);
    UpdateImpactBurst(*this, 3, 10);
    // Layers spawn on frames 0, 3, 6, 9, 12 and 15, which gives at most six layers.
    if (n <= 16 && n % 3 == 0) {
        if (int32_t* w = SpawnParticle(kLayers)) {
            // k is the layer's place in its group, taken from how far its slot lies from the start
            // of the scratch. The slot of k = 2 stands 60 pixels above the target with size 480,
            // which means 0.48 wide and 0.16 tall. The slot of k = 0 sits on the target with size
            // 0.
            const int k = static_cast<int>(w - scratch) / kLayers.width - kLayers.first;
            w[1] = tx;
            w[2] = ty - 30 * k;
            w[3] = 240 * k;
            w[4] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kLayers)) {
        // The amount falls 9 for each frame of the layer's age, so a layer fades out after about
        // 34 frames.
        SetBlend(kBlendAdd, 300 - 9 * p[0]);
        DrawTransformed(p[1], p[2], p[3] / 1000.0, p[3] / 3000.0, Degrees(p[4]), 0);
        p[0]++;
        p[3] += 40;
        p[4] += 11;
    }
    ResetBlend();
    FlashScreen(n, kFlash);
    // The shake strength falls from 20 at frame 30 to 1 at frame 49.
    ShakeScreen(n, 30, 49, 50 - n);
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}

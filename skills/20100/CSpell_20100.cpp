// A missile dives on one foe from the upper right and bursts in shards and sparks: poison,
// paralysis, fear and silence may follow.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

// Angle in radians whose cosine is 0.5 and whose sine is about -0.866. An offset along it lands to
// the right of and above a point, since screen y grows downward.
constexpr double kDive = 5.235987;  // 300 degrees: up and to the right
// Two scratch words near the end hold the missile's position in hundredths of a pixel. They keep
// it between frames: set at frame 1 and moved from frame 10 on.
constexpr int kMissileX = kSkillScratchWords - 10;
constexpr int kMissileY = kSkillScratchWords - 9;

}  // namespace

CSpell_20100::CSpell_20100(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20100::Animate(int f)
{
    static constexpr ParticleGroup kShards = {100, 199};
    static constexpr ParticleGroup kSparks = {200, 499};  // 3 direction, 4 speed, 5 scale (hundredths), 6 turn, 7 alpha
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/113.png", "img1/Spell/012.png", "img1/Spell/058.png", "img1/Spell/112.png",
                         "img1/Spell/025.png", "img1/Spell/169.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20100.wav");
        // The missile starts 800 px up and to the right of the point 40 px above the target.
        scratch[kMissileX] = tx * 100 + static_cast<int>(std::cos(kDive) * 80000);
        // 80000 is 800 px in hundredths, so x gains 40000 and y loses about 69282.
        scratch[kMissileY] = (ty - 40) * 100 + static_cast<int>(std::sin(kDive) * 80000);
    }
    if (f == 18) {
        static constexpr ParticleBurst kSpark = {
            kSparks, Rand(-30, 60), Rand(-30, 60),
            {Rand(0, 359), Rand(500, 2500), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)}};
        SpawnParticles(kSpark, 80, tx * 100, ty * 100);
    }
    // Sparks keep their position in hundredths. Each frame the integer division cuts speed to
    // 100/110 (1000, 909, 826...), and alpha falls by 15.
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 5);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 110;
        p[7] -= 15;
    }
    if (InFrames(f, 10, 49)) {
        // The glow fades from 260 at frame 10 to 26 at frame 49. It is drawn four times in
        // additive blend to brighten it.
        SetBlend(kBlendAdd, 320 - 6 * f);
        for (int k = 0; k < 4; k++) DrawRotated(tx, ty - 40, 0.4 + 0.005 * f, 0, 4);
    }
    if (f == 14) {
        static constexpr ParticleBurst kShard = {
            kShards, Fixed(0), Fixed(0),
            {Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(400, 200), Fixed(14)},
            1};
        SpawnParticles(kShard, 30, tx, ty - 40);
    }
    StepShards(*this, kShards, 0);
    if (InFrames(f, 10, 29)) {
        int32_t& mx = scratch[kMissileX];
        int32_t& my = scratch[kMissileY];
        SetBlend(kBlendAdd, 255);
        // The missile is drawn 120 px closer each frame: 800 px out at frame 10, 80 at frame 16,
        // then past the point. Its length scale shrinks from 2.1 to 1.53.
        DrawStretched(mx / 100, my / 100, 1.6, 2.4 - 0.03 * f, kDive, 3);
        // Subtracting the angle's step moves the missile left and down toward the target.
        mx -= static_cast<int>(std::cos(kDive) * 12000);
        my -= static_cast<int>(std::sin(kDive) * 12000);
    }
    ResetBlend();
    // The flash falls from 160 at frame 10 to 10 at frame 25, and the shake falls from 50 to 2 by
    // frame 34.
    FlashScreen(f, 10, 25, 260 - 10 * f);
    ShakeScreen(f, 10, 34, 2 * (35 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

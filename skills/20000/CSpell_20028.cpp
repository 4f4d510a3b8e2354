// A blade sweeps along a row of the other side, shedding sparks and rings.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kBlade = {0, 99};     // 3 x speed, 4 scale (thousandths)
constexpr ParticleGroup kSparks = {100, 499};  // 3 heading, 4 speed, 5 scale (thousandths)
constexpr ParticleGroup kRings = {500, 599};   // 3 base scale (thousandths)

}  // namespace

CSpell_20028::CSpell_20028(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20028::Animate(int f)
{
    if (!BeginFrame(f, 66, 32)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/053.png", "img1/Spell/009.png", "img1/Spell/005.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20028.wav");
    }
    // The single blade starts at x = -100 pixels on the target row and moves 32 pixels a frame,
    // its scale shrinking 5% a frame from 1.8.
    if (f == 10) {
        if (int32_t* w = SpawnParticle(kBlade)) {
            w[1] = -10000;
            w[2] = GetTargetScreenY() * 100;
            w[3] = 3200;
            w[4] = 1800;
        }
    }
    // Both fall 4 a frame, so sparks shed later fly slower and are smaller: at frame 10 speeds run
    // 440 to 880 and scales 210 to 420 thousandths.
    const int spread = 480 - 4 * f;
    const int grain = 250 - 4 * f;
    for (SkillParticle b : Live(kBlade)) {
        SetBlend(kBlendAdd, 255);
        DrawRotated(b[1] / 100, b[2] / 100, b[4] / 1000.0, 0, 0);
        DrawRotated(b[1] / 100, b[2] / 100, b[4] / 1000.0, 0, 1);
        b[0]++;
        b[1] += b[3];
        b[4] = b[4] * 95 / 100;
        // The blade sheds up to four sparks a frame within 50 pixels of itself until it is 30
        // frames old, stopping early when the spark pool is full.
        for (int k = 0; b[0] < 30 && k < 4; k++) {
            int32_t* w = SpawnParticle(kSparks);
            if (!w) break;
            w[1] = b[1] - GetRand(10000) + 5000;
            w[2] = b[2] - GetRand(10000) + 5000;
            w[3] = GetRand(359);
            w[4] = GetRand(spread) + spread;
            w[5] = GetRand(grain) + grain;
        }
        // On every third frame of the blade's age a ring appears within 80 pixels, its base scale
        // 1280 - 20f thousandths, so rings born later are smaller.
        if (b[0] % 3 == 0) {
            if (int32_t* w = SpawnParticle(kRings)) {
                w[1] = b[1] - GetRand(16000) + 8000;
                w[2] = b[2] - GetRand(16000) + 8000;
                w[3] = 1280 - 20 * f;
            }
        }
    }
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // Speed keeps 96% and scale 94% a frame, so even the largest scale, 420, drops under 12
        // within about 58 frames.
        p[4] = p[4] * 96 / 100;
        p[5] = p[5] * 94 / 100;
        if (p[5] < 12) p[0] = 0;
    }
    for (SkillParticle p : Live(kRings)) {
        const int age = p[0];
        // Ring amount 320 - 16 * age reaches 0 at age 20, while the scale grows 0.04 a frame.
        AddSprite(320 - 16 * age, p[1] / 100, p[2] / 100, p[3] / 1000.0 + 0.04 * age, 0, 2);
        p[0]++;
    }
    ShakeScreen(f, 12, 41, 10);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

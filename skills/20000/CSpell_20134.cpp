// Spirit over the whole other side that shocks: a great light comes down, arrows of light
// stand along the ground and six hundred sparks rise from it.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kArrows = {0, 99};  // whole pixels; 3 x scale, 4 its change, 5 angle, 6 amount, 7 fade
// Eleven words a record: 4 y speed, 5 scale, 7 angle, 8 spin, 9 amount, 10 fade. Records
// 100..999 of eleven words lie past the arrows' first thousand words.
constexpr ParticleGroup kSparks = {100, 999, 11};

void Entries(CSpell& s)
{
    s.effects[3].amount = 100;
    s.effects[3].chance += 100;
}

}  // namespace

CSpell_20134::CSpell_20134(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20134::Animate(int f)
{
    if (!BeginFrame(f, 90, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/240.png", "img2/Spell/322.png", "img1/Spell/014.png", "img2/Spell/323.png",
                         "img1/Spell/102.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/20134.wav");
    }
    if (f <= 24) {
        AddSprite(255, 320, -20, f + 10, 0, 0);
    } else {
        AddSprite(485 - 5 * f, 320, 600, 60, 0, 0);
    }
    if (f == 25) {
        for (int k = 0; k < 32; k++) {
            int32_t* w = SpawnParticle(kArrows);
            if (!w) break;
            w[1] = 26 * k + GetRand(80) - 40;
            w[2] = 390 + GetRand(160);
            w[3] = 250 + GetRand(250);
            w[4] = -GetRand(10) - 5;
            w[5] = GetRand(10) - 5;
            w[6] = 250 + GetRand(150);
            w[7] = -GetRand(5) - 5;
        }
    }
    const int s = f - 25;
    for (SkillParticle p : Live(kArrows)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 1000.0, 2.0, Degrees(p[5]), 1);
        SetBlend(kBlendAdd, p[6] / 2);
        DrawStretched(p[1], p[2] + 18, 0.9 + 0.03 * s, 0.3 + 0.01 * s, 0, 2);
        DrawStretched(p[1], p[2] + 18, 0.9 + 0.03 * s, 0.3 + 0.01 * s, 0, 2);
        DrawStretched(p[1], p[2] + 18, 0.5 + 0.03 * s, 0.5 + 0.03 * s, 0, 3);
        p[0]++;
        p[3] += p[4];
        p[6] += p[7];
        if (p[3] < 1 || p[6] < 1) p[0] = 0;
    }
    if (f == 25) {
        for (int k = 0; k < 600; k++) {
            int32_t* w = SpawnParticle(kSparks);
            if (!w) break;
            w[1] = GetRand(800) * 100;
            w[2] = 56000 - 100 * GetRand(160);
            w[4] = -GetRand(400) - 100;
            w[5] = 15 + GetRand(45);
            w[7] = GetRand(359);
            w[8] = 2 + GetRand(4);
            w[9] = 128 + GetRand(128);
            w[10] = -GetRand(3) - 6;
        }
    }
    // Sparks rise and fade but never die; their x and scale stay as spawned.
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[9]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 4);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 4);
        p[0]++;
        p[2] += p[4];
        p[7] += p[8];
        p[9] += p[10];
    }
    FlashScreen(f, 0, 24, 3 * f);
    FlashScreen(f, 25, 39, 600 - 15 * f);
    ShakeScreen(f, 25, 44, 50 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

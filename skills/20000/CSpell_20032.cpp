// A curving trail of glows crosses the field, each shedding a feather that streaks away and
// stretches as it slows.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kGuide = {0, 99};       // never drawn; 3 heading (tenths), 4 speed, 5 turn (tenths)
constexpr ParticleGroup kGlows = {100, 499};    // 3 scale (hundredths), 4 angle, 5 feather heading
constexpr ParticleGroup kFeathers = {500, 999};  // 3 heading, 4 speed, 5, 6 scales (thousandths), 7 image

void SpawnFeather(CSpell& s, const SkillParticle& glow)
{
    if (int32_t* w = s.SpawnParticle(kFeathers)) {
        w[1] = glow[1];
        w[2] = glow[2];
        w[3] = glow[5] + GetRand(12) - 6;
        w[4] = 600;
        w[5] = 200;
        w[6] = 400;
        w[7] = 1 + GetRand(4);
    }
}

void SpawnGlow(CSpell& s, const SkillParticle& guide)
{
    if (int32_t* w = s.SpawnParticle(kGlows)) {
        w[1] = guide[1] - GetRand(9600) + 4800;
        w[2] = guide[2] - GetRand(9600) + 4800;
        w[3] = 150 + GetRand(150);
        w[4] = GetRand(359);
        w[5] = guide[3] / 10 + 90;
    }
}

}  // namespace

CSpell_20032::CSpell_20032(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20032::Animate(int f)
{
    if (!BeginFrame(f, 120, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/104.png", "img1/Spell/168.png", "img1/Spell/169.png", "img1/Spell/170.png",
                         "img1/Spell/171.png", "img1/Spell/172.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20032.wav");
        if (int32_t* w = SpawnParticle(kGuide)) {
            w[1] = 10000;
            w[2] = 2000;
            w[3] = 300;
            w[4] = 1000;
            w[5] = -6;
        }
    }
    for (SkillParticle g : Live(kGuide)) {
        g[0]++;
        StepAlong(g[1], g[2], Tenths(g[3]), g[4]);
        g[3] += g[5];
        SpawnGlow(*this, g);
    }
    for (SkillParticle p : Live(kGlows)) {
        SetBlend(kBlendAdd, 255);
        DrawRotated(p[1] / 100, p[2] / 100, p[3] / 100.0, Degrees(p[4]), 0);
        DrawRotated(p[1] / 100, p[2] / 100, p[3] / 80.0, Degrees(p[4] - 60), 0);
        p[0]++;
        p[3] = p[3] * 95 / 100 - 1;
        if (p[0] == 2) SpawnFeather(*this, p);
        if (p[3] < 3) p[0] = 0;
    }
    // The stretch grows 120/110 a frame: the product stays below 2^31 to the last frame.
    for (SkillParticle p : Live(kFeathers)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(p[1] / 100, p[2] / 100, p[5] / 1000.0, p[6] / 1000.0, Degrees(p[3]), p[7]);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 108 / 110;
        p[6] = p[6] * 120 / 110;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

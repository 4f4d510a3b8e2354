// A fire spell at one foe: sparks stream in to a point over it, where a core and an orb swell.
#include <cmath>

#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kInflow = {0, 99};  // 3 speed, 4 heading (degrees), 5 scale (hundredths), 6 amount

}  // namespace

CSpell_20089::CSpell_20089(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20089::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int cx = GetTargetScreenX();
    const int cy = GetTargetScreenY() - 40;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/087.png");
        LoadSpellImage(2, "img1/Spell/253.png");
        LoadSpellSound(0, "bgm2/SE/Spell/20089.wav");
    }
    SetBlend(kBlendAlpha, 80);
    DrawRotated(cx, cy, 0.4 + 0.005 * f, 0, 0);
    SetBlend(kBlendAdd, 10 * f);
    DrawRotated(cx, cy, 0.4 + 0.005 * f, 0, 0);
    for (int k = 0; f <= 24 && k < 3; k++) {
        int32_t* w = SpawnParticle(kInflow);
        if (!w) break;
        const int x = cx + GetRand(600) - 300;
        const int y = cy + 40 + GetRand(400) - 240;
        w[1] = x * 100;
        w[2] = y * 100;
        w[3] = 600 + GetRand(200);
        w[5] = 5 + GetRand(45);
        w[6] = 100 + GetRand(100);
        // Aimed at the centre in whole degrees, with pi taken as 3.14.
        w[4] = static_cast<int32_t>(std::atan2(double(cy - y), double(cx - x)) * 180 / 3.14);
    }
    for (SkillParticle p : Live(kInflow)) {
        SetBlend(kBlendAdd, p[6]);
        DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 105;
    }
    SetBlend(kBlendAdd, 5 * f);
    DrawRotated(cx, cy, 4 + 0.1 * f, 0, 2);
    int shake = 0;
    if (f <= 39) {
        shake = f / 2;
    } else if (f <= 58) {
        shake = 60 - f;
    }
    SetShake(shake);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

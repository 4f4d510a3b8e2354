// A magic spell at one foe that halves its MP when it hits: a turning circle on the ground, a
// glow and wisps that rise and curl across.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kWisps = {0, 99};  // 3 speed, 4 heading (tenths), 5 turn, 6 scale (hundredths)

}  // namespace

CSpell_20091::CSpell_20091(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20091::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/027.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20091.wav");
    }
    SetBlend(kBlendAdd, 6 * f);
    DrawTransformed(tx, ty + 30, 0.6, 0.2, Degrees(3 * f), 0, false);
    AddSprite(12 * f, tx, ty - 30, 1.2 - 0.015 * f, 0, 1);
    // A wisp starts to one side of straight up and curls across it.
    if (f <= 30) {
        if (int32_t* w = SpawnParticle(kWisps)) {
            w[1] = (tx + 30 - GetRand(60)) * 100;
            w[2] = (ty + 30 - GetRand(60)) * 100;
            w[3] = 80 + GetRand(120);
            w[6] = 10 + GetRand(20);
            if (GetRand(1) == 0) {
                w[4] = 2700 + GetRand(240);
                w[5] = -5 - GetRand(10);
            } else {
                w[4] = 2460 + GetRand(240);
                w[5] = 5 + GetRand(10);
            }
        }
    }
    for (SkillParticle p : Live(kWisps)) {
        SetBlend(kBlendAdd, 255);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[4] += p[5];
        p[3] = (p[3] + 3) * 110 / 100;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20091::OnImpact()
{
    const int b = battle->targetSlot;
    CUnit* target = battle->GetUnit(b);
    if (!target || battle->hitFlags[b] < 1) return;
    target->mp /= 2;
}

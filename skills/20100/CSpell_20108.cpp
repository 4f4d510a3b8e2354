// Motes swirl up from one foe over a turning disc: a hit leaves it with no MP.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20108::CSpell_20108(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20108::Animate(int f)
{
    static constexpr ParticleGroup kMotes = {0, 99};  // 3 speed (hundredths), 4 scale, 5 direction, 6 turn (tenths)
    if (!BeginFrame(f, 75, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/027.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20108.wav");
    }
    SetBlend(kBlendAdd, f <= 59 ? 6 * f : 1755 - 25 * f);
    DrawTransformed(tx, ty + 30, 0.6, 0.2, Degrees(3 * f), 0);
    SetBlend(kBlendAdd, 12 * f);
    DrawRotated(tx, ty - 30, 2.4 - 0.03 * f, 0, 1);
    if (f <= 30) {
        static constexpr ParticleBurst kMote = {
            kMotes, Rand(-30, 60), RandDown(0, 60), {Rand(80, 120), Rand(10, 36), Rand(0, 3600), Rand(-20, 40)}};
        SpawnParticles(kMote, 2, tx * 100, ty * 100);
    }
    // The motes speed up every frame as they spiral away.
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, 255);
        DrawRotated(p[1] / 100, p[2] / 100, p[4] / 100.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], Tenths(p[5]), p[3]);
        p[5] += p[6];
        p[3] = (p[3] + 3) * 110 / 100;
    }
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20108::OnImpact()
{
    CUnit* target = battle->GetUnit(battle->targetSlot);
    if (target && battle->hitFlags[battle->targetSlot] > 0) target->mp = 0;
}

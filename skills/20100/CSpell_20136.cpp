// The caster feeds on an ally: the ally loses half its HP and the caster's five stats rise.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20136::CSpell_20136(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20136::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) LoadSpellSound(0, "bgm1/SE/Spell/20103.wav");
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20136::OnImpact()
{
    // The ally may have fallen before the impact; the caster still takes its share.
    if (CUnit* ally = battle->GetUnit(battle->targetSlot)) ally->hp /= 2;
    CUnit* caster = battle->GetUnit(battle->actorSlot);
    if (!caster) return;
    for (int entry = 10; entry <= 14; entry++) {
        int32_t& change = caster->status[entry].value;
        change += 40;
        if (change > 100) change = 100;
    }
}

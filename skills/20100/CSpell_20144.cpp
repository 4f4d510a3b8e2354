// Motes rise around an ally, which heals by the level in percent of its maximum HP.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20144::CSpell_20144(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20144::Animate(int frame)
{
    return AnimateMoteCloud(*this, frame);
}

void CSpell_20144::OnImpact()
{
    // An empty target slot is healed of nothing.
    CUnit* target = battle->GetUnit(battle->targetSlot);
    if (!target) return;
    battle->pendingHp[battle->targetSlot] -= target->stats[StatMaxHp] * level / 100;
}

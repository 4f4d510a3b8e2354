// The caster gives up all but 1 HP in a field of rising motes: its attack and magic rise and every other enemy is made ready to act.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20109::CSpell_20109(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20109::Animate(int frame)
{
    return AnimateRisingField(*this, frame);
}

void CSpell_20109::OnImpact()
{
    // The caster's own gauge is set to the action value afterwards, so it alone waits.
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (battle->GetUnit(slot) && battle->gauges[slot] < kGaugeTurn) battle->gauges[slot] = kGaugeTurn;
    }
    if (CUnit* caster = battle->GetUnit(battle->actorSlot)) caster->hp = 1;
}

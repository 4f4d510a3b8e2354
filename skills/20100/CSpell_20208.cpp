// Enemy 9412 calls two enemies 9413 into slots 12 and 14 where they are empty and shields
// itself at the cost of half its magic.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20208::CSpell_20208(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20208::Animate(int frame)
{
    return AnimateRingsAndStreaks(*this, frame);
}

void CSpell_20208::OnImpact()
{
    static constexpr SlotEnemy kCalled[] = {{12, 9413}, {14, 9413}};
    CallIntoEmptySlots(*this, kCalled);
    CUnit* caster = battle->GetUnit(battle->actorSlot);
    if (!caster) return;
    caster->status[49].value = 1;
    caster->status[12].value = -50;
}

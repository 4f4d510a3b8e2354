// A swirl spirals out from the middle of the field and every party member is left at 1 HP, reserve included.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20113::CSpell_20113(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20113::Animate(int frame)
{
    return AnimateSwellingSwirl(*this, frame);
}

void CSpell_20113::OnImpact()
{
    for (int slot = 0; slot < kPartySlots; slot++) {
        if (CUnit* u = battle->GetUnit(slot)) u->hp = 1;
    }
}

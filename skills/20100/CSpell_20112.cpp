// A swirl spirals out from the middle of the field and every party member's MP is gone, reserve included.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20112::CSpell_20112(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20112::Animate(int frame)
{
    return AnimateSwellingSwirl(*this, frame);
}

void CSpell_20112::OnImpact()
{
    for (int slot = 0; slot < kPartySlots; slot++) {
        if (CUnit* u = battle->GetUnit(slot)) u->mp = 0;
    }
}

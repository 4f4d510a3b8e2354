// A light swells at the middle and a spiral turns outward over the whole party: every front member is left at 1 HP,
// hit or not.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20153::CSpell_20153(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20153::Animate(int frame)
{
    return AnimateSpiralCore(*this, frame);
}

void CSpell_20153::OnImpact()
{
    for (int slot = 0; slot < kFrontSlots; slot++) {
        if (CUnit* u = battle->GetUnit(slot)) u->hp = 1;
    }
}

// A light swells at the middle and a spiral turns outward over the whole party: every front member's MP is emptied,
// hit or not.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20152::CSpell_20152(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20152::Animate(int frame)
{
    return AnimateSpiralCore(*this, frame);
}

void CSpell_20152::OnImpact()
{
    for (int slot = 0; slot < kFrontSlots; slot++) {
        if (CUnit* u = battle->GetUnit(slot)) u->mp = 0;
    }
}

// Enemy 9202's third stage: in a white wash it takes the third picture of its series and calls
// enemy 305 into the empty slots 12 and 14.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20145::CSpell_20145(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20145::Animate(int f)
{
    return AnimateWhiteWash(*this, f);
}

void CSpell_20145::OnImpact()
{
    if (CUnit* caster = battle->GetUnit(battle->actorSlot)) caster->SwapToSeriesPicture(3);
    static constexpr int kCalledInto[] = {12, 14};
    for (int slot : kCalledInto) {
        if (!battle->GetUnit(slot)) battle->CreateEnemy(slot, 305, 1);
    }
}

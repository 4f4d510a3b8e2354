// Enemy 9202's second stage: in a white wash it heals half its max HP and takes the second
// picture of its series.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20123::CSpell_20123(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20123::Animate(int f)
{
    return AnimateWhiteWash(*this, f, 2);
}

void CSpell_20123::OnImpact()
{
    HealCasterByPercent(*this, 50);
}

// A wind bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20014::CSpell_20014(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20014::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

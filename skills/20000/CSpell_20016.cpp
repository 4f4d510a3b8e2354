// A nature bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20016::CSpell_20016(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20016::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

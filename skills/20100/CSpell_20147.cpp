// An ally's five stats rise under spinning rings and rising streaks.
#include "skills/20100/EnemySkills20100.h"

CSpell_20147::CSpell_20147(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20147::Animate(int frame)
{
    return AnimateRingsAndStreaks(*this, frame);
}

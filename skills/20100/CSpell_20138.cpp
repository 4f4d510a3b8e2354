// An ally's magic rises by the level under spinning rings and rising streaks.
#include "skills/20100/EnemySkills20100.h"

CSpell_20138::CSpell_20138(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20138::Animate(int frame)
{
    return AnimateRingsAndStreaks(*this, frame);
}

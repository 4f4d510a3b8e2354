// The rising beams of 20043 as a plain, stronger nature strike on the whole other side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20131::CSpell_20131(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20131::Animate(int f)
{
    return AnimateRisingBeams(*this, f);
}

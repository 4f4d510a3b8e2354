// A cold vortex over the whole other side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20133::CSpell_20133(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20133::Animate(int frame)
{
    return AnimateVortex(*this, frame);
}

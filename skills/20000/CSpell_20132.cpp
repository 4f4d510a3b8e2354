// A fire vortex over the whole other side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20132::CSpell_20132(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20132::Animate(int frame)
{
    return AnimateVortex(*this, frame);
}

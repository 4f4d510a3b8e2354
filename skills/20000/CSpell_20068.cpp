// Burning puffs drift over the whole other side and shock it a little.
#include "skills/20000/EnemySkills20000.h"

CSpell_20068::CSpell_20068(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20068::Animate(int frame)
{
    return AnimateHaloPuffs(*this, frame);
}

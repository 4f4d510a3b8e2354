// Freezing puffs drift over the whole other side and weigh it down.
#include "skills/20000/EnemySkills20000.h"

CSpell_20069::CSpell_20069(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20069::Animate(int frame)
{
    return AnimateHaloPuffs(*this, frame);
}

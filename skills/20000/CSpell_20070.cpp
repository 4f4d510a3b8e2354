// Puffs of raw magic drift over the whole other side and shock it hard.
#include "skills/20000/EnemySkills20000.h"

CSpell_20070::CSpell_20070(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20070::Animate(int frame)
{
    return AnimateHaloPuffs(*this, frame);
}

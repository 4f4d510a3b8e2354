// A magic storm over the whole other side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20019::CSpell_20019(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20019::Animate(int frame)
{
    return AnimateStorm(*this, frame);
}

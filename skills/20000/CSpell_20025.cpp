// A physical storm over the whole other side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20025::CSpell_20025(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20025::Animate(int frame)
{
    return AnimateStorm(*this, frame);
}

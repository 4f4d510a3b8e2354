// A nature, the one storm with an accuracy bonus storm over the whole other side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20005::CSpell_20005(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20005::Animate(int frame)
{
    return AnimateStorm(*this, frame);
}

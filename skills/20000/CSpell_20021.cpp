// A spirit storm over the whole other side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20021::CSpell_20021(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20021::Animate(int frame)
{
    return AnimateStorm(*this, frame);
}

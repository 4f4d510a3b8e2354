// A fire storm over the whole other side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20011::CSpell_20011(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20011::Animate(int frame)
{
    return AnimateStorm(*this, frame);
}

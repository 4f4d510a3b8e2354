// A fire bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20010::CSpell_20010(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20010::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

// A physical bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20024::CSpell_20024(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20024::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

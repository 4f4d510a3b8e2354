// A magic bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20018::CSpell_20018(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20018::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

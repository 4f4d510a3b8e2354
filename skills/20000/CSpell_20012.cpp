// A cold bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20012::CSpell_20012(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20012::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

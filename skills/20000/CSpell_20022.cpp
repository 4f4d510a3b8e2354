// A nether bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20022::CSpell_20022(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20022::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

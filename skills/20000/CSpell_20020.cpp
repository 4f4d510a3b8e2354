// A spirit bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20020::CSpell_20020(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20020::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

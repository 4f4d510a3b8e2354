// The cold blast of 20050 that sets the caster's gauge low.
#include "skills/20000/EnemySkills20000.h"

CSpell_20054::CSpell_20054(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20054::Animate(int f)
{
    return AnimateFrostBurst(*this, f);
}

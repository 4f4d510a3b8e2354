// A cold blast at one foe that leaves the caster's gauge where it was.
#include "skills/20000/EnemySkills20000.h"

CSpell_20050::CSpell_20050(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20050::Animate(int f)
{
    return AnimateFrostBurst(*this, f);
}

// A wind cut along a row of foes: the sweeping cut of the sub-spell 1320.
#include "skills/1300/SubSpells1300.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20039::CSpell_20039(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20039::Animate(int f)
{
    return AnimateSweepingCut(*this, f);
}

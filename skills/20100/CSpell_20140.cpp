// Large and small motes rise around an ally: its five stats rise by ten times the level.
#include "skills/20100/EnemySkills20100.h"

CSpell_20140::CSpell_20140(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20140::Animate(int frame)
{
    return AnimateLargeAndSmallMotes(*this, frame);
}

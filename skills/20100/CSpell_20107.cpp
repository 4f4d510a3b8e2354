// Pillars curve up around the whole other side: it may die outright, the more likely the higher
// the level.
#include "skills/20100/EnemySkills20100.h"

CSpell_20107::CSpell_20107(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20107::Animate(int frame)
{
    return AnimateDiscsAndPillars(*this, frame);
}

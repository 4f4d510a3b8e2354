// Pillars curve up around the whole other side and all five of its stats fall, more with the level.
#include "skills/20100/EnemySkills20100.h"

CSpell_20116::CSpell_20116(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20116::Animate(int frame)
{
    return AnimateDiscsAndPillars(*this, frame);
}

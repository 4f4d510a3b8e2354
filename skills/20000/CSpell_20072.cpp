// Spores sweep over the whole other side and poison it, more with the level.
#include "skills/20000/EnemySkills20000.h"

CSpell_20072::CSpell_20072(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20072::Animate(int frame)
{
    return AnimateSporeSweep(*this, frame);
}

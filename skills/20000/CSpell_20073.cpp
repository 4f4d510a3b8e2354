// Spores sweep over the whole other side and paralyse it, more with the level.
#include "skills/20000/EnemySkills20000.h"

CSpell_20073::CSpell_20073(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20073::Animate(int frame)
{
    return AnimateSporeSweep(*this, frame);
}

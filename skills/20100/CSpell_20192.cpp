// A glow swells over the caster and its guard flares in a spreading ring: the caster's attack rises with the level.
#include "skills/20100/EnemySkills20100.h"

CSpell_20192::CSpell_20192(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20192::Animate(int frame)
{
    return AnimateGuardGlow(*this, frame);
}

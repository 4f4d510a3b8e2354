// A glow swells over the caster, stays under its guard and a spreading ring: the caster's defence and mind rise.
#include "skills/20100/EnemySkills20100.h"

CSpell_20193::CSpell_20193(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20193::Animate(int frame)
{
    return AnimateGuardGlow(*this, frame);
}

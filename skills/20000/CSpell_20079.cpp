// Motes rise all over the screen and heal the caster's whole side.
#include "skills/20000/EnemySkills20000.h"

CSpell_20079::CSpell_20079(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20079::Animate(int frame)
{
    return AnimateRisingField(*this, frame);
}

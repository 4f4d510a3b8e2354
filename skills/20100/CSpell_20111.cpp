// Slashes cross the screen and rings spread from its centre: a blow on the whole other side.
#include "skills/20100/EnemySkills20100.h"

CSpell_20111::CSpell_20111(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20111::Animate(int frame)
{
    return AnimateSlashes(*this, frame);
}

// A haze weakens the whole other side; the caster's gauge stays where it was.
#include "skills/20000/EnemySkills20000.h"

CSpell_20077::CSpell_20077(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20077::Animate(int frame)
{
    return AnimateHaze(*this, frame);
}

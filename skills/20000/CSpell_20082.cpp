// The caster hardens itself: defence, mind and agility rise.
#include "skills/20000/EnemySkills20000.h"

CSpell_20082::CSpell_20082(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20082::Animate(int frame)
{
    return AnimateRingsAndStreaks(*this, frame);
}

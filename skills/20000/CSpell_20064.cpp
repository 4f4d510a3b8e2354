// Cold on the whole other side under turning rings; its defence falls.
#include "skills/20000/EnemySkills20000.h"

CSpell_20064::CSpell_20064(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20064::Animate(int frame)
{
    return AnimateRingsAndBubbles(*this, frame);
}

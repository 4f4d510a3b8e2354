// Wind on the whole other side under turning rings; its agility falls.
#include "skills/20000/EnemySkills20000.h"

CSpell_20067::CSpell_20067(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20067::Animate(int frame)
{
    return AnimateRingsAndBubbles(*this, frame);
}

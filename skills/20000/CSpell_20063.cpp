// Fire on the whole other side under turning rings; its attack falls.
#include "skills/20000/EnemySkills20000.h"

CSpell_20063::CSpell_20063(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20063::Animate(int frame)
{
    return AnimateRingsAndBubbles(*this, frame);
}

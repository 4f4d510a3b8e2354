// Nature on the whole other side under turning rings; its mind falls.
#include "skills/20000/EnemySkills20000.h"

CSpell_20066::CSpell_20066(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20066::Animate(int frame)
{
    return AnimateRingsAndBubbles(*this, frame);
}

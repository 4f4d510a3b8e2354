// Magic on the whole other side under turning rings; its magic falls.
#include "skills/20000/EnemySkills20000.h"

CSpell_20065::CSpell_20065(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20065::Animate(int frame)
{
    return AnimateRingsAndBubbles(*this, frame);
}

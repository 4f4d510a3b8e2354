// A nature bolt of the higher power bolt at one foe.
#include "skills/20000/EnemySkills20000.h"

CSpell_20004::CSpell_20004(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20004::Animate(int frame)
{
    return AnimateBolt(*this, frame);
}

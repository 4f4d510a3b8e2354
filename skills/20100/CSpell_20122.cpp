// Meteors rain on the whole other side: it may be paralysed or die outright.
#include "skills/20100/EnemySkills20100.h"

CSpell_20122::CSpell_20122(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20122::Animate(int frame)
{
    return AnimateMeteorRain(*this, frame);
}

// An enemy heals one of its own side in a cloud of rising motes.
#include "skills/20000/EnemySkills20000.h"

CSpell_20029::CSpell_20029(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, nullptr, EnemyPowerRule::kHundredPerLevel);
}

int CSpell_20029::Animate(int f)
{
    return AnimateRisingMotes(*this, f, "img1/Spell/033.png");
}

// Rising beams over the whole other side that slow and weigh it down.
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(14, -33, 0, 100);
    s.AddEffect(2, 6600, 0, 100);
}

}  // namespace

CSpell_20043::CSpell_20043(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20043::Animate(int f)
{
    return AnimateRisingBeams(*this, f);
}

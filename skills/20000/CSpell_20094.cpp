// The caster raises its defence and mind under spinning rings and rising streaks.
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(11, 100, 0, 100);
    s.AddEffect(13, 100, 0, 100);
}

}  // namespace

CSpell_20094::CSpell_20094(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20094::Animate(int f)
{
    return AnimateRingsAndStreaks(*this, f);
}

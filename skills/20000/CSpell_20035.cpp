// Heavy drops fall on one foe and splash: it grows heavy, and its defence and mind sink.
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(2, 5000, 0, 100);
    s.AddEffect(11, -50, 0, 100);
    s.AddEffect(13, -50, 0, 100);
}

}  // namespace

CSpell_20035::CSpell_20035(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20035::Animate(int f)
{
    return AnimateDropsAndSplashes(*this, f, {"img1/Spell/014.png", "img1/Spell/021.png"});
}

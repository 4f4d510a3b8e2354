// A wind blow at one foe that may paralyse: the plain strike with a sound of its own.
#include "skills/10000/CommonActions.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(1, 5000, 0, 80);
}

}  // namespace

CSpell_20009::CSpell_20009(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20009::Animate(int frame)
{
    return AnimateStrike(frame, kPhysicalStrike, "bgm1/SE/Spell/20009.wav");
}

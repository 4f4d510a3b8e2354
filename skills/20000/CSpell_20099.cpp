// A magic strike at one foe: the drops and splashes of 20035 in pictures of its own. The
// caster drinks the damage it deals.
#include "skills/20000/EnemySkills20000.h"

CSpell_20099::CSpell_20099(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20099::Animate(int f)
{
    return AnimateDropsAndSplashes(*this, f, {"img1/Spell/017.png", "img1/Spell/022.png"});
}

void CSpell_20099::OnImpact()
{
    DrainTargetDamage(*this, 0);
}

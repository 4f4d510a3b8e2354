// The caster heals itself by a share of its max HP as large as the level, in rising motes.
#include "skills/20000/EnemySkills20000.h"

CSpell_20045::CSpell_20045(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20045::Animate(int f)
{
    return AnimateRisingMotes(*this, f, "img1/Spell/043.png");
}

void CSpell_20045::OnImpact()
{
    HealCasterByPercent(*this, level);
}

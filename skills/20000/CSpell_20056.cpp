// The heal of 20045 in spirit; the battle also casts it, at level 10, for a reviving enemy.
#include "skills/20000/EnemySkills20000.h"

CSpell_20056::CSpell_20056(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20056::Animate(int f)
{
    return AnimateRisingMotes(*this, f, "img1/Spell/043.png");
}

void CSpell_20056::OnImpact()
{
    HealCasterByPercent(*this, level);
}

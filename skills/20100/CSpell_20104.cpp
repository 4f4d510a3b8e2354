// A haze over the whole other side drains 2 MP from every front member it reaches; the caster's gauge stays where it was.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20104::CSpell_20104(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20104::Animate(int frame)
{
    return AnimateHaze(*this, frame);
}

void CSpell_20104::OnImpact()
{
    for (int slot = 0; slot < 4; slot++) {
        CUnit* u = battle->GetUnit(slot);
        if (!u || battle->hitFlags[slot] <= 0) continue;
        u->mp = u->mp > 2 ? u->mp - 2 : 0;
    }
}

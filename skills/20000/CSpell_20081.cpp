// Motes rise from below the party's row and every front member's gauge drains to nothing.
#include "battle/CBattleManager.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20081::CSpell_20081(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20081::Animate(int frame)
{
    return AnimateRisingField(*this, frame);
}

void CSpell_20081::OnImpact()
{
    for (int slot = 0; slot < 4; slot++) {
        if (battle->GetUnit(slot)) battle->gauges[slot] = 0;
    }
}

// A green dawn rises over the enemies and each of them regains its level's share of its HP.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20118::CSpell_20118(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20118::Animate(int frame)
{
    return AnimateDawnCrest(*this, frame);
}

void CSpell_20118::OnImpact()
{
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (CUnit* u = battle->GetUnit(slot)) battle->pendingHp[slot] -= u->stats[StatMaxHp] * level / 100;
    }
}

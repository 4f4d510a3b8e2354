// A blue dawn rises over the enemies and cures their ailments and lowered stats.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20119::CSpell_20119(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20119::Animate(int frame)
{
    return AnimateDawnCrest(*this, frame);
}

void CSpell_20119::OnImpact()
{
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        CUnit* u = battle->GetUnit(slot);
        if (!u) continue;
        for (int entry = 0; entry <= 6; entry++) {
            if (u->status[entry].value >= 1) u->status[entry] = {0, 0};
        }
        // Accuracy and evasion changes are left as they are.
        for (int entry = 10; entry <= 14; entry++) {
            if (u->status[entry].value < 0) u->status[entry].value = 0;
        }
    }
}

// A white flash, and enemy 103 fills every empty enemy slot: tier 1 at level 1, tier 10 at
// level 2, nobody at any other level.
#include "battle/CBattleManager.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20007::CSpell_20007(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20007::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/20007.wav");
}

void CSpell_20007::OnImpact()
{
    const int tier = level == 1 ? 1 : level == 2 ? 10 : 0;
    if (tier == 0) return;
    // The newcomers keep the gauges their slots already had.
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (!battle->GetUnit(slot)) battle->CreateEnemy(slot, 103, tier);
    }
}

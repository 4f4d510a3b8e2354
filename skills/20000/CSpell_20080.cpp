// Motes rise in a white glare and the first enemy standing is remade as a new enemy 172.
#include "battle/CBattleManager.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20080::CSpell_20080(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20080::Animate(int frame)
{
    return AnimateRisingField(*this, frame);
}

void CSpell_20080::OnImpact()
{
    // Only the first occupied slot; its gauge stays, so a replaced caster gets the action
    // value afterwards like any caster.
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (!battle->GetUnit(slot)) continue;
        battle->CreateEnemy(slot, 172, 1);
        return;
    }
}

// Cleanses one ally of its ailments and debuffs; an ally that still holds a buff is restored
// to full health as well.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

CSpell_00773::CSpell_00773(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00773::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00773::OnImpact()
{
    CUnit* target = battle ? battle->GetUnit(battle->targetSlot) : nullptr;
    if (!target) return;
    for (int entry = 0; entry <= 6; entry++) {
        if (target->status[entry].value >= 1) target->status[entry].value = 0;
    }
    const int64_t maxHp = target->stats[StatMaxHp];
    for (int entry = 10; entry <= 16; entry++) {
        const int32_t v = target->status[entry].value;
        if (v < 0) {
            target->status[entry].value = 0;
        } else if (v > 0 && target->hp < maxHp) {
            // Any buff at all restores a hurt ally whole: the share is counted in hundreds.
            target->hp += maxHp * v / 2 * 100;
            if (target->hp > maxHp) target->hp = maxHp;
        }
    }
}

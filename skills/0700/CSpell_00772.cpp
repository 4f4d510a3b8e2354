// Magic over every foe that bites a quarter deeper into the feared, and a quarter again into
// the silenced.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

CSpell_00772::CSpell_00772(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00772::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00772::OnImpact()
{
    if (!battle) return;
    for (int slot = 0; slot < kBattleSlots; slot++) {
        int64_t& pending = battle->pendingHp[slot];
        const CUnit* unit = battle->GetUnit(slot);
        if (pending < 1 || !unit) continue;
        if (unit->status[4].value >= 1) pending += pending * 25 / 100;
        if (unit->status[5].value >= 1) pending += pending * 25 / 100;
    }
}

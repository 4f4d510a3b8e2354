// Care for the whole front row: ailments and debuffs halved, and the hurt healed by more the
// emptier their magic is. The heal goes straight into HP, and the cast may charge the caster.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

void ChargedGauge(CSpell& s)
{
    s.actionValue = 2500 * ChargeState59(s) + 3000;
    s.RaisePowerByLevel();
}

}  // namespace

CSpell_00768::CSpell_00768(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.ownLevelRule = ChargedGauge});
}

int CSpell_00768::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00768::OnImpact()
{
    if (!battle) return;
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* unit = battle->GetUnit(slot);
        if (!unit) continue;
        for (int entry = 0; entry <= 6; entry++) {
            if (unit->status[entry].value >= 1) unit->status[entry].value /= 2;
        }
        for (int entry = 10; entry <= 16; entry++) {
            if (unit->status[entry].value <= -1) unit->status[entry].value /= 2;
        }
        const int64_t maxHp = unit->stats[StatMaxHp];
        if (unit->hp >= maxHp) continue;
        unit->hp += maxHp * (unit->stats[StatMaxMp] - unit->mp + 10) / 100;
        unit->hp += maxHp * 12 / 100;
        if (unit->hp > maxHp) unit->hp = maxHp;
    }
    MayCharge59(*this);
}

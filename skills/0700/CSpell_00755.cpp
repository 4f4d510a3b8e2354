// A magic strike on one foe that takes its colour from the front row's health: spirit with
// debuffs when the row is hale (state 43), nether that strips buffs when it is failing (44).
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

void PickElement(CSpell& s)
{
    const CUnit* caster = s.Actor();
    if (caster && caster->status[43].value >= 1) {
        s.elements[kElementMystic] = 0;
        s.elements[kElementSpirit] = 1;
    }
    if (caster && caster->status[44].value >= 1) {
        s.elements[kElementMystic] = 0;
        s.elements[kElementDark] = 1;
    }
    s.RaisePowerByLevel();
}

void AddDebuffs(CSpell& s)
{
    const CUnit* caster = s.Actor();
    if (!caster || caster->status[43].value < 1) return;
    for (int entry = 10; entry <= 14; entry++) s.AddEffect(entry, -(s.level + 11), 0, 100);
}

}  // namespace

CSpell_00755::CSpell_00755(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = AddDebuffs, .ownLevelRule = PickElement});
}

int CSpell_00755::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00755::OnImpact()
{
    const CUnit* caster = Actor();
    CUnit* target = battle ? battle->GetUnit(battle->targetSlot) : nullptr;
    if (!caster || !target || caster->status[44].value < 1) return;
    for (int entry = 10; entry <= 16; entry++) {
        if (target->status[entry].value >= 1 && GetRand(99) < 5 * level + 30) target->status[entry].value = 0;
    }
}

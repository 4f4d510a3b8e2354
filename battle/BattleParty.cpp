// The battle's view of the party roster: building the party's units and asking the roster
// about the characters that stand in the party slots.
#include "battle/CBattleManager.h"
#include "party/CFriend.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"

void CBattleManager::BuildPartyUnits()
{
    // Each party slot is rebuilt from the formation. Character 0 or a missing record leaves the
    // slot null, after the old unit is deleted.
    for (int i = 0; i < kPartySlots; i++) {
        DeleteUnit(units[i]);
        units[i] = nullptr;
        int c = roster->GetFormation(i);
        if (c == 0) continue;
        const CRosterRecord* record = roster->GetRecord(c);
        if (record) units[i] = new CFriend(record, this, i);
    }
}

const CUnit* CBattleManager::FindMemberUnit(int character) const
{
    for (int s = 0; s < kPartySlots; s++) {
        // Returns the first non-guest unit with that id, so guests are never found.
        if (units[s] && units[s]->unitId == character && units[s]->guest == 0) return units[s];
    }
    return nullptr;
}

CRosterRecord* CBattleManager::MemberRecordInSlot(int slot) const
{
    const CUnit* unit = units[slot];
    if (!unit || unit->guest != 0) return nullptr;
    return roster->GetRecord(unit->unitId);
}

int CBattleManager::GetAbilityLevel(int slot, int ability) const
{
    // Returns 0 for enemy slots, out-of-range or empty slots, or no roster, so only party members
    // have ability levels.
    if (slot < 0 || slot >= kFirstEnemySlot || !units[slot] || !roster) return 0;
    return roster->GetSkillLevel(units[slot]->unitId, ability);
}

int CBattleManager::HasEquipped(int slot, int item) const
{
    if (slot < 0 || slot >= kFirstEnemySlot || !units[slot] || !roster) return 0;
    const CRosterRecord* record = roster->GetRecord(units[slot]->unitId);
    if (!record) return 0;
    // Returns 1 as soon as any equipment slot holds the item, and 0 on every guard or when nothing
    // matches.
    for (int e = 0; e < kEquipSlots; e++) {
        if (record->equipment[e] == item) return 1;
    }
    return 0;
}

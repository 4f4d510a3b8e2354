#include "party/CFriend.h"

#include "tables/CRosterRecord.h"

CFriend::CFriend(const CRosterRecord* record, CBattleManager* battle_, int slot_)
{
    battle = battle_;
    side = 0;
    unitId = record->number;
    slot = slot_;
    SetName(record->shortName);
    level = record->level;
    hpRegenRate = record->hpRegenRate;
    mpRegen = record->mpRegenRate;
    hp = record->hp;
    mp = record->mp;
    tp = record->tp;
    for (int k = 0; k < StatCount; k++) stats[k] = record->stats[k];
    // The record keeps one debuff resistance; the unit applies it to all seven debuffs.
    for (int k = StatCount; k < kUnitStatCount; k++) stats[k] = record->stats[StatDebuffResist];
}

void CFriend::ChooseAction()
{
}

// The hooks of the last block: they write the units' entries, HP and pictures and the pending
// changes directly, with no roll, resistance or message.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

CUnit* Caster(CSpell& s)
{
    // Without a battle there is no caster, and each hook that calls this returns without acting.
    return s.battle ? s.battle->GetUnit(s.battle->actorSlot) : nullptr;
}

// Each of 9412's forms: the markers it writes (-1 leaves a marker) and its picture.
struct FormChange {
    int id;
    int marker47, marker48;
    const char* picture;
};

constexpr FormChange kFormChanges[] = {
    {20205, 1, -1, "img3/Enemy/22_Pc521.png"},
    {20206, 0, 1, "img3/Enemy/22_Pc522.png"},
    {20213, -1, 0, "img3/Enemy/22_Pc523.png"},
    {20214, -1, -1, "img3/Enemy/22_Pc524.png"},
};

}  // namespace

void ClearCasterStatChanges(CSpell& s)
{
    CUnit* caster = Caster(s);
    if (!caster) return;
    // Only the value of entries 10 to 14 is cleared; the second field is left as it was.
    for (int j = 10; j <= 14; j++) caster->status[j].value = 0;
}

void StripRaisedStates(CSpell& s)
{
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* u = s.battle->GetUnit(slot);
        if (!u) continue;
        for (int j = 10; j <= 49; j++) {
            // Only entries with a positive value are cleared, both fields. Zero or negative
            // entries stay as they are.
            if (u->status[j].value >= 1) u->status[j] = {0, 0};
        }
    }
}

void HalvePartyHp(CSpell& s)
{
    for (int slot = 0; slot < kPartySlots; slot++) {
        // Integer halving rounds down, so 7 HP becomes 3 and 1 HP becomes 0.
        if (CUnit* u = s.battle->GetUnit(slot)) u->hp /= 2;
    }
}

void HealEnemiesByLevel(CSpell& s)
{
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        // The pending change is lowered by level percent of the maximum HP. For example, a maximum
        // of 5000 at level 20 lowers it by 1000.
        if (const CUnit* u = s.battle->GetUnit(slot)) s.battle->pendingHp[slot] -= u->stats[StatMaxHp] * s.level / 100;
    }
}

void PassAilmentsOn(CSpell& s)
{
    const CUnit* caster = Caster(s);
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* u = s.battle->GetUnit(slot);
        if (!u) continue;
        for (int j = 0; j <= 6; j++) {
            // Positive ailments 0 to 6 on the caster are added twice over to each front unit.
            if (caster && caster->status[j].value >= 1) u->status[j].value += 2 * caster->status[j].value;
        }
        for (int j = 10; j <= 16; j++) {
            if (caster && caster->status[j].value < 0) u->status[j].value += 2 * caster->status[j].value;
            // The -50 floor applies even without a caster. For example, a unit at -15 taking twice
            // a caster's -20 ends at -50 rather than -55.
            if (u->status[j].value < -50) u->status[j].value = -50;
        }
    }
}

void CountEntry41(CSpell& s)
{
    if (CUnit* caster = Caster(s)) caster->status[41].value += 1;
}

void HealAndSpendCharge(CSpell& s)
{
    // The percent is formed in 64 bits, so four times a large level cannot overflow an int.
    HealCasterByPercent(s, 4 * int64_t(s.level));
    if (CUnit* caster = Caster(s)) caster->status[98].value = 0;
}

void FillCharge(CSpell& s)
{
    if (CUnit* caster = Caster(s)) caster->status[98].value = 10;
}

void TakeNextForm(CSpell& s)
{
    CUnit* caster = Caster(s);
    if (!caster) return;
    for (const FormChange& c : kFormChanges) {
        if (c.id != s.id) continue;
        // A marker of -1 leaves that entry as it is. Each matching form also refills HP to the
        // maximum and swaps the picture.
        if (c.marker47 >= 0) caster->status[47].value = c.marker47;
        if (c.marker48 >= 0) caster->status[48].value = c.marker48;
        caster->hp = caster->stats[StatMaxHp];
        caster->SwapPicture(c.picture);
    }
}

void RaiseEntry32(CSpell& s)
{
    CUnit* caster = Caster(s);
    // The raise happens while the value is below 100, so 95 becomes 105.
    if (caster && caster->status[32].value < 100) caster->status[32].value += 10;
}

void ChargeNextBlow(CSpell& s)
{
    // Both fields of entry 22 are written: the level and 1.
    if (CUnit* caster = Caster(s)) caster->status[22] = {s.level, 1};
}

void RaiseEntry33ByLevel(CSpell& s)
{
    if (CUnit* caster = Caster(s)) caster->status[33].value += s.level;
}

void RaiseEntry35ByLevel(CSpell& s)
{
    if (CUnit* caster = Caster(s)) caster->status[35].value += s.level;
}

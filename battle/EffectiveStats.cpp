// Effective stats, the stat curve and the action gauges.
#include <cstddef>

#include "battle/CBattleManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"

namespace {

// "+p % per value of entry k", one row per term, in the order they apply.
struct PerValueTerm {
    int entry;
    int percent;
};

// Each row adds percent times the entry's value, compounding with the rows before it; values below
// 1 are skipped.
constexpr PerValueTerm kAttackStates[] = {{110, 20}, {113, 21}, {106, 8}, {132, 12},
                                          {41, 3},   {43, 16},  {131, 10}, {150, 10}};
constexpr PerValueTerm kDefenceStates[] = {{115, 15}, {123, 20}, {106, 8},  {133, 12},
                                           {44, 24},  {131, 10}, {148, 25}, {150, 10}};
constexpr PerValueTerm kMagicStates[] = {{101, 15}, {110, 20}, {113, 21}, {106, 8}, {43, 16}, {150, 10}};
constexpr PerValueTerm kMindStates[] = {{115, 15}, {123, 20}, {106, 8}, {44, 24}, {148, 25}, {150, 10}};
constexpr PerValueTerm kAgilityFirstStates[] = {{100, 15}};
constexpr PerValueTerm kAgilityStates[] = {{121, 20}, {106, 8}, {44, 24}, {74, 4}};
constexpr PerValueTerm kEvasionStates[] = {{127, 12}, {46, 10}};
constexpr PerValueTerm kAccuracyStates[] = {{102, 25}, {127, 12}};
constexpr PerValueTerm kTailStates1[] = {{104, 5}, {105, 5}, {109, 25}, {111, 8}, {114, 7},
                                         {116, 5}, {118, 8}, {135, 7},  {141, 7}};
constexpr PerValueTerm kTailStates3[] = {{120, 5}, {122, 8}, {128, 12}};
constexpr PerValueTerm kTailStates5[] = {{136, 5}, {137, 5}, {149, 16}};

// Field states 60..63 on each stat: +1 raise, -1 cut, 0 untouched.
constexpr int kAttackField[4] = {+1, +1, -1, -1};
constexpr int kDefenceField[4] = {+1, -1, -1, 0};
constexpr int kMagicField[4] = {-1, +1, +1, -1};
constexpr int kMindField[4] = {-1, -1, +1, 0};
constexpr int kAgilityField[4] = {0, 0, 0, +1};

// Example: V 200 and an entry value 2 at 8% gives 200 + 200*2*8/100 = 232.
template <size_t N>
void AddPerValue(int64_t& v, const CUnit& u, const PerValueTerm (&terms)[N])
{
    for (const PerValueTerm& t : terms) {
        int32_t k = u.status[t.entry].value;
        if (k >= 1) v = v + v * k * t.percent / 100;
    }
}

void AddPercent(int64_t& v, int64_t percent)
{
    v = v + v * percent / 100;
}

// x is a signed percent change: -30 scales by 70/100, truncating.
void ApplyFactor(int64_t& v, int32_t x)
{
    v = v * (100 + int64_t(x)) / 100;
}

}  // namespace

// Returns the first party slot's unit for that character, or null.
const CUnit* CBattleManager::FindPartyUnit(int character) const
{
    for (int s = 0; s < kPartySlots; s++) {
        if (units[s] && units[s]->unitId == character) return units[s];
    }
    return nullptr;
}

// Group 0 serves attack and defence, 1 magic and mind, 2 agility; 0 without a labyrinth or for any
// other group.
int CBattleManager::FloorBuffPercent(int group) const
{
    if (!labyrinth || group < 0 || group > 2) return 0;
    return labyrinth->FloorBuffs[group].value;
}

// Adjusts change entry c before scaling: 117 flips a negative, 363 adds 20% to a positive, 146
// adds 8% per value, a front-row cutAbility trims an enemy's positive change by a quarter, and 145
// adds a share of character 48's same entry. E.g. 30 with 363 becomes 36.
int64_t CBattleManager::ApplyStatChangeFactor(int64_t v, int slot, int c, int cutAbility, int withStates) const
{
    const CUnit& u = *units[slot];
    if (u.status[c].value == 0) return v;
    int32_t x = u.status[c].value;
    if (u.status[117].value >= 1 && x < 0) x = -x;
    if (withStates >= 1 && x >= 1 && GetAbilityLevel(slot, 363) >= 1) x = x + x * 20 / 100;
    if (u.status[146].value >= 1 && x >= 1) x = x + x * u.status[146].value * 8 / 100;
    if (withStates >= 1 && GetFrontRowAbilityLevel(cutAbility) >= 1 && slot >= kFirstEnemySlot && x >= 1)
        x = x - x * 25 / 100;
    if (u.status[145].value >= 1) {
        const CUnit* c48 = FindPartyUnit(48);
        int32_t y = (c48 && c48->status[c].value >= 1) ? c48->status[c].value : 0;
        // With 145 at 2 and character 48's entry at 50: 2*12*50/100 = 12, so x grows by 12%.
        x = x + (u.status[145].value * 12 * y / 100) * x / 100;
    }
    ApplyFactor(v, x);
    return v;
}

// Each field state present in the front row raises or cuts v by 10%, or 25% with 367, compounding.
// For party front-row slots, 459 in the party or 134 in the front row halves the cut, and both
// together remove it.
int64_t CBattleManager::ApplyFieldStates(int64_t v, int slot, const int (&signs)[4]) const
{
    int fs[4];
    bool any = false;
    for (int k = 0; k < 4; k++) {
        fs[k] = GetFrontRowStatusMax(60 + k);
        if (fs[k] >= 1) any = true;
    }
    if (!any) return v;

    int raise = 10;
    int cut = 10;
    if (GetAbilityLevel(slot, 367) >= 1) raise = cut = 25;
    if (slot < kFrontSlots) {
        bool guard459 = GetPartyAbilityLevel(459) >= 1;
        bool state134 = GetFrontRowStatusMax(134) >= 1;
        if (guard459 && state134) cut = 0;
        else if (state134 || guard459) cut = cut / 2;
    }
    for (int k = 0; k < 4; k++) {
        if (fs[k] < 1 || signs[k] == 0) continue;
        AddPercent(v, signs[k] > 0 ? raise : -cut);
    }
    return v;
}

// Builds a stat from the unit's base: per-value states, enemy ailment cuts, change entries, field
// states, the floor buff, then the shared tail terms and entry 4's cut. withChanges 0 skips the
// change entries except magic's 32 and 35. Returns 0 for a stat outside attack..accuracy or an
// empty slot.
int64_t CBattleManager::GetEffectiveStat(int slot, int stat, int withChanges, int withStates) const
{
    if (stat < StatAttack || stat > StatAccuracy) return 0;
    const CUnit* unit = GetUnit(slot);
    if (!unit) return 0;
    const CUnit& u = *unit;
    auto v = [&](int k) { return u.status[k].value; };
    const bool states = withStates >= 1;
    const bool changes = withChanges >= 1;
    const bool enemy = slot >= kFirstEnemySlot;
    // Deepens the enemy ailment cuts below and entry 4's cut at the end.
    const bool strongCuts = GetFrontRowAbilityLevel(374) >= 1 && GetFrontRowStatusMax(59) >= 1;

    int64_t V = u.stats[stat];
    switch (stat) {
    case StatAttack:
        if (states) {
            AddPerValue(V, u, kAttackStates);
            if (v(59) == 0 && GetAbilityLevel(slot, 460) >= 1) AddPercent(V, 25);
            // Adds one percent per 3 of entry 14: entry 9 at V 300 adds 300*9/3/100 = 9.
            if (GetAbilityLevel(slot, 469) >= 1 && v(14) >= 3) V = V + V * v(14) / 3 / 100;
        }
        if (changes) {
            ApplyFactor(V, v(32));
            ApplyFactor(V, v(33));
            V = ApplyStatChangeFactor(V, slot, 10, 1193, withStates);
        }
        if (states) V = ApplyFieldStates(V, slot, kAttackField);
        if (int p = FloorBuffPercent(0); p >= 1) AddPercent(V, p);
        break;
    case StatDefence:
        if (states) {
            AddPerValue(V, u, kDefenceStates);
            if (v(59) >= 0 && GetAbilityLevel(slot, 460) >= 1) AddPercent(V, 25);
        }
        if (enemy && v(2) >= 1) AddPercent(V, strongCuts ? -60 : -50);
        if (changes) {
            ApplyFactor(V, v(32));
            ApplyFactor(V, v(33));
            V = ApplyStatChangeFactor(V, slot, 11, 1193, withStates);
        }
        if (states) V = ApplyFieldStates(V, slot, kDefenceField);
        if (int p = FloorBuffPercent(0); p >= 1) AddPercent(V, p);
        break;
    case StatMagic:
        if (states) {
            AddPerValue(V, u, kMagicStates);
            if (v(59) == 0 && GetAbilityLevel(slot, 460) >= 1) AddPercent(V, 25);
        }
        if (enemy && v(5) >= 1) AddPercent(V, strongCuts ? -26 : -20);
        ApplyFactor(V, v(32));
        ApplyFactor(V, v(35));
        if (changes) V = ApplyStatChangeFactor(V, slot, 12, 1194, withStates);
        if (states) V = ApplyFieldStates(V, slot, kMagicField);
        if (int p = FloorBuffPercent(1); p >= 1) AddPercent(V, p);
        break;
    case StatMind:
        if (states) {
            AddPerValue(V, u, kMindStates);
            if (v(59) >= 0 && GetAbilityLevel(slot, 460) >= 1) AddPercent(V, 25);
        }
        if (enemy && v(5) >= 1) AddPercent(V, strongCuts ? -60 : -50);
        if (changes) {
            ApplyFactor(V, v(32));
            ApplyFactor(V, v(36));
            V = ApplyStatChangeFactor(V, slot, 13, 1194, withStates);
        }
        if (states) V = ApplyFieldStates(V, slot, kMindField);
        if (int p = FloorBuffPercent(1); p >= 1) AddPercent(V, p);
        break;
    case StatAgility:
        if (states) {
            AddPerValue(V, u, kAgilityFirstStates);
            // Only for reserve party slots: +2/3, truncated.
            if (GetAbilityLevel(slot, 263) >= 1 && slot >= kFrontSlots && slot < kPartySlots) V = V + V * 2 / 3;
            AddPerValue(V, u, kAgilityStates);
        }
        if (enemy && v(2) >= 1) AddPercent(V, strongCuts ? -18 : -12);
        if (changes) {
            ApplyFactor(V, v(32));
            ApplyFactor(V, v(37));
            V = ApplyStatChangeFactor(V, slot, 14, 1195, withStates);
        }
        if (states) {
            V = ApplyFieldStates(V, slot, kAgilityField);
            if (slot < kFrontSlots && u.unitId != 1 && GetPartyAbilityLevel(380) >= 1) {
                const CUnit* c1 = FindPartyUnit(1);
                if (c1 && c1->status[70].value >= 1) V = V + V * c1->status[70].value * 3 / 100;
            }
            if (enemy && GetFrontRowAbilityLevel(1182) >= 1) AddPercent(V, -4);
        }
        if (int p = FloorBuffPercent(2); p >= 1) AddPercent(V, p);
        break;
    case StatEvasion:
        if (states) {
            AddPerValue(V, u, kEvasionStates);
            if (GetFrontRowAbilityLevel(408) >= 1) AddPercent(V, 20);
        }
        if (changes) {
            // With 117 a negative change becomes twice its size, positive: -15 gives +30%. 363
            // with states scales a positive change by 6/5.
            if (v(117) >= 1 && v(16) < 0) ApplyFactor(V, 2 * -v(16));
            else if (states && v(16) >= 1 && GetAbilityLevel(slot, 363) >= 1) ApplyFactor(V, v(16) * 6 / 5);
            else ApplyFactor(V, v(16));
        }
        break;
    case StatAccuracy:
        if (states) AddPerValue(V, u, kAccuracyStates);
        if (changes) {
            if (v(117) >= 1 && v(15) < 0) ApplyFactor(V, 2 * -v(15));
            else if (states && v(15) >= 1 && GetAbilityLevel(slot, 363) >= 1) ApplyFactor(V, v(15) * 6 / 5);
            else ApplyFactor(V, v(15));
        }
        break;
    }

    // These tail terms apply to every stat the switch handled.
    if (states) {
        AddPerValue(V, u, kTailStates1);
        if (v(119) >= 1) V = V + V * v(119) * (GetAbilityLevel(slot, 495) >= 1 ? 8 : 4) / 100;
        AddPerValue(V, u, kTailStates3);
        if (v(70) >= 1 && u.unitId == 1 && slot < kFrontSlots) V = V + V * v(70) * 5 / 100;
        AddPerValue(V, u, kTailStates5);
    }
    // Applies whether or not withStates is set.
    if (v(4) >= 1) {
        AddPercent(V, -8);
        if (enemy && strongCuts) AddPercent(V, -6);
    }
    return V;
}

// Values up to 100 pass unchanged; beyond, each further hundred costs one more hundred raw: 250
// gives 200 + 50/2 = 225, and 400 gives 300.
int64_t CBattleManager::ApplyStatCurve(int64_t value)
{
    if (value <= 100) return value;
    int64_t rest = value - 100;
    int64_t base = 100;
    int64_t k = 1;
    // Each further hundred of curved value costs k hundred raw points.
    while (rest > 100 * k) {
        rest -= 100 * k;
        base += 100;
        k++;
    }
    return base + rest / k;
}

// Adds curved agility to the gauge of each present unit whose entry 1 is below 1; the sum is taken
// in 64 bits and is not capped here.
void CBattleManager::AdvanceGauges()
{
    for (int s = 0; s < kBattleSlots; s++) {
        if (!units[s] || units[s]->status[1].value >= 1) continue;
        int32_t gain = int32_t(ApplyStatCurve(GetEffectiveStat(s, StatAgility, 1, 1)));
        gauges[s] = int32_t(int64_t(gauges[s]) + gain);
    }
}

// Derived states: a party unit's entries 100..199 rebuilt from the line-up and its own
// condition, so the stat, damage and status rules read one entry instead of testing each bond.
#include <initializer_list>

#include "battle/CBattleManager.h"
#include "battle/UnitRules.h"
#include "party/CUnit.h"

namespace {

// The wide forms apply only when the slot has 396 and at least level 2 of the bond ability;
// otherwise every form counts front-row partners only.
enum BondForm {
    kBondNormal,    // the ability's level for each partner in the front row
    kBondWide,      // with 396: also 1 for each partner in the reserve
    kBondWide275,   // 275's wide form counts the front and the party separately
    kBondFrontOnly  // the normal form whatever 396 says
};

// Partner character ids for each bond ability; a partner equal to the slot's own character is
// skipped.
constexpr int kPartners224[] = {9, 8, 15, 19};
constexpr int kPartners246[] = {12, 35, 44};
constexpr int kPartners260[] = {16, 31, 30};
constexpr int kPartners267[] = {27, 29, 36, 37, 41};
constexpr int kPartners275[] = {23, 24, 25, 55};
constexpr int kPartners289[] = {32, 38, 39};
constexpr int kPartners386[] = {18, 5, 13, 22};
constexpr int kPartners410[] = {26, 34, 20};
constexpr int kPartners337[] = {47, 48};

}  // namespace

// Example: level 3 in kBondWide with 396, partner 9 in the front row, 8 in the reserve, 15 absent
// gives 3 + 1 = 4. kBondWide275 adds 1 for each partner IsInParty reports, front ones included.
int CBattleManager::BondSum(int slot, int ability, const int* partners, int count, int form) const
{
    const int lv = GetAbilityLevel(slot, ability);
    const int r = GetCharacterId(slot);
    const bool wide = form != kBondFrontOnly && GetAbilityLevel(slot, 396) >= 1 && lv >= 2;
    int sum = 0;
    for (int i = 0; i < count; i++) {
        const int p = partners[i];
        if (p == r) continue;
        const bool front = IsInFrontRow(p) == 1;
        if (!wide) {
            if (front) sum += lv;
        } else if (form == kBondWide275) {
            if (front) sum += lv;
            if (IsInParty(p) == 1) sum += 1;
        } else if (front) {
            sum += lv;
        } else if (IsInParty(p) == 1) {
            sum += 1;
        }
    }
    return sum;
}

// Clears the slot's entries 100..199 and sets them again; enemy and empty slots are left alone. It
// also writes entries 145 and 146 on other front-row units, which their own refresh then clears,
// so the order of calls across slots decides what survives.
void CBattleManager::RefreshDerivedStates(int slot)
{
    if (slot < 0 || slot >= kFirstEnemySlot || !units[slot]) return;
    CUnit& self = *units[slot];
    const int r = self.unitId;
    auto L = [&](int a) { return GetAbilityLevel(slot, a); };
    auto has = [&](int a) { return L(a) >= 1; };
    auto set = [&](int e, int v) { self.status[e].value = v; };
    // set writes only the value; setAux also sets the second field to 100.
    auto setAux = [&](int e, int v) { self.status[e] = {v, 100}; };
    // Counts every battle slot, enemies included, whose character id is nonzero and whose unit
    // passes pred.
    auto countSlots = [&](auto pred) {
        int n = 0;
        for (int s = 0; s < kBattleSlots; s++) {
            if (GetCharacterId(s) != 0 && pred(*units[s])) n++;
        }
        return n;
    };
    auto anyBelowZero = [&](int first, int last) {
        for (int j = first; j <= last; j++) {
            if (self.status[j].value < 0) return true;
        }
        return false;
    };
    auto anyAboveZero = [&](int first, int last) {
        for (int j = first; j <= last; j++) {
            if (self.status[j].value > 0) return true;
        }
        return false;
    };
    bool fullFront = true;
    for (int s = 0; s < kFrontSlots; s++) fullFront = fullFront && units[s] != nullptr;
// Passes the array's element count, so each partner list stays a plain array.
#define BOND(a, list, form) BondSum(slot, a, list, int(sizeof list / sizeof list[0]), form)

    // Cleared first, so an entry whose condition no longer holds ends at 0.
    for (int e = 100; e < 200; e++) self.status[e] = {0, 0};

    if (has(204) && IsInParty(28) && !IsInFrontRow(28)) setAux(100, L(204));
    if (has(211) && IsInParty(2) && !IsInFrontRow(2)) setAux(101, L(211));
    if (GetFrontRowAbilityLevel(215) >= 1) setAux(102, GetFrontRowAbilityLevel(215));
    if (GetFrontRowAbilityLevel(318) >= 1) setAux(127, GetFrontRowAbilityLevel(318));
    {
        // Written into the other front slots: only those refreshed before this one keep it.
        int give = 0;
        if (GetFrontRowAbilityLevel(456) >= 1) {
            give = 2;
        } else if (GetPartyAbilityLevel(456) >= 1) {
            give = 1;
        }
        if (give > 0) {
            for (int s = 0; s < kFrontSlots; s++) {
                if (s != slot && units[s]) units[s]->status[146].value = give;
            }
        }
    }
    if (has(218) && anyAboveZero(0, 5)) setAux(103, L(218));
    if (has(219)) {
        set(104, countSlots([](const CUnit& u) {
            for (int j = 10; j <= 16; j++) {
                if (u.status[j].value < 0) return true;
            }
            return false;
        }));
    }
    if (has(222)) setAux(105, countSlots([](const CUnit& u) { return u.status[0].value > 0; }));
    if (has(224)) setAux(106, BOND(224, kPartners224, kBondWide));
    if (has(462)) {
        int n = 0;
        for (int p : kPartners224) n += IsInFrontRow(p);
        // Only exactly one partner of 224 in the front row sets 149.
        if (n == 1) setAux(149, 1);
    }
    if (has(231)) {
        // 231 gives 107 when the unit has a positive entry in 0..6 or a negative one in 10..16,
        // and 150 otherwise.
        if (anyAboveZero(0, 6) || anyBelowZero(10, 16)) {
            setAux(107, L(231) + L(491));
        } else {
            setAux(150, 1);
        }
    }
    if (has(232) && (self.status[10].value < 0 || self.status[12].value < 0)) setAux(108, 1);
    // The threshold rises by 20% of maximum HP per level, plus one step: level 1 sets 109 below
    // 40%.
    if (has(235) && self.hp < UnitRules::MaxHp(self) * (L(235) + 1) * 20 / 100) setAux(109, 1);
    if (has(241) && IsInFrontRow(33)) set(110, L(241));
    if (has(246)) set(111, BOND(246, kPartners246, kBondWide));
    if (has(250) && (self.status[11].value < 0 || self.status[13].value < 0)) set(112, 1);
    if (has(253) && IsInFrontRow(17)) set(113, L(253));
    if (has(260)) set(114, BOND(260, kPartners260, kBondWide));
    if (has(264) && IsInFrontRow(4)) set(115, L(264));
    if (has(267)) set(116, BOND(267, kPartners267, kBondWide));
    if (has(272) && anyBelowZero(10, 15)) set(117, 1);
    if (has(275)) set(118, BOND(275, kPartners275, kBondWide275));
    if (has(386)) set(135, BOND(386, kPartners386, kBondFrontOnly));
    if (has(410)) set(141, BOND(410, kPartners410, kBondFrontOnly));
    if (has(283) && partyLost > 0) set(119, partyLost);
    if (has(285)) {
        int n = countSlots([](const CUnit& u) { return u.status[5].value > 0; });
        // With 175 any count 1..5 becomes 6; 0 stays 0.
        if (has(175) && n >= 1 && n <= 5) n = 6;
        set(120, n);
    }
    if (has(288) && GetCharacterId(0) != r && fullFront) set(121, L(288));
    if (has(289)) set(122, BOND(289, kPartners289, kBondWide));
    if (has(292) && IsInFrontRow(40)) set(123, L(292));
    if (has(300) && slot == 3 && fullFront) set(124, L(300));
    if (has(301) && slot == 0 && fullFront) set(125, L(301));
    if (has(303) && self.status[14].value < 0) set(126, 1);
    if (has(337)) set(128, BOND(337, kPartners337, kBondFrontOnly));
    // Finds character 47 in the party slots; its levels of 338 and 339 set 129 on other units,
    // doubled when 47 stands in the front row. 339 overwrites 338 when both are held.
    if (r != 47) {
        int q = -1;
        for (int s = 0; s < kPartySlots && q < 0; s++) {
            if (GetCharacterId(s) == 47) q = s;
        }
        if (q >= 0) {
            for (int a : {338, 339}) {
                const int lv = GetAbilityLevel(q, a);
                if (lv >= 1) set(129, q < kFrontSlots ? 2 * lv : lv);
            }
        }
    }
    if (has(343)) {
        if (IsInFrontRow(3) && r != 3) set(132, L(343));
        if (IsInFrontRow(21) && r != 21) set(133, L(343));
    }
    if (has(366) && IsInFrontRow(52)) set(134, L(366));
    if (has(371) && (IsInFrontRow(1) || IsInFrontRow(2))) set(131, L(371));
    // Above the maximum HP this falls below 10 and may turn negative.
    if (has(389)) set(147, int(110 - UnitRules::Share(self.hp, UnitRules::MaxHp(self))));
    if (has(390) && IsInParty(6) && IsInParty(42)) set(136, L(390));
    if (has(399) && IsInParty(11) && IsInParty(46)) set(137, L(399));
    if (has(404) && countSlots([](const CUnit& u) { return u.status[0].value > 0; }) >= 1) set(148, 1);
    // Stores the TP still missing from the maximum.
    if (has(406)) set(139, int32_t(self.stats[StatMaxTp] - self.tp));
    if (has(409)) set(140, 1);
    if (has(414)) set(142, 1);
    if (has(418) && self.mp >= UnitRules::MaxMp(self)) set(143, L(418));
    if (has(432) && self.hp >= UnitRules::MaxHp(self)) set(144, L(432));
    // Gives entry 145 to front-row units: from a front-row giver 2, or 4 for character 47,
    // skipping the giver; from the reserve 1, or 2 for 47.
    if (has(452) && anyAboveZero(10, 14)) {
        const bool fromFront = slot < kFrontSlots;
        for (int s = 0; s < kFrontSlots; s++) {
            if (!units[s] || (fromFront && s == slot)) continue;
            const bool partner47 = units[s]->unitId == 47;
            units[s]->status[145].value = fromFront ? (partner47 ? 4 : 2) : (partner47 ? 2 : 1);
        }
    }
#undef BOND
}

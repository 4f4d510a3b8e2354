// Rebuilding a character's derived values from its progress, in a fixed order of steps.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/Saturate.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tables/CSkillCatalogue.h"
#include "tables/StatRules.h"

namespace {

// The item sets of the four slots, in slot order, that earn the set bonus.
constexpr int32_t kSetBonusItems[kEquipSlots] = {5, 257, 265, 249};
// Each of these abilities, at any learned level, applies every worn item once more, so with both
// learned each item counts three times.
constexpr int kDoubleItemsAbility = 257;
constexpr int kTripleItemsAbility = 359;

// The first ten bonus points give 2 each, every further point 1.
int64_t BonusPointGrowth(int32_t points)
{
    // 15 points give 15 + 10 = 25, the same as 10 x 2 + 5 x 1.
    if (points <= 0)
        return 0;
    return points <= 10 ? 2 * int64_t{points} : int64_t{points} + 10;
}

int64_t Trunc(double value)
{
    return TruncToInt64(value);
}

}  // namespace

// The set bonus needs exactly these four items, each in its own slot and in slot order.
bool HasSetBonus(const CRosterRecord& record)
{
    return std::equal(std::begin(kSetBonusItems), std::end(kSetBonusItems), record.equipment);
}

// The rates of MP, TP, evasion and accuracy get nothing from the set.
void ApplySetBonus(CRosterRecord& record)
{
    record.rates[StatMaxHp] += 50;
    for (int i = StatAttack; i <= StatAgility; i++)
        record.rates[i] += 50;
    for (int i = 10; i <= 17; i++)
        record.bonus[i] += 50;
    for (int i = 19; i <= 26; i++)
        record.bonus[i] += 20;
}

// Adds one point for every mpGrowthDivisor levels, so divisor 5 at level 23 adds 4, and the result
// is capped at twice baseMaxMp. A divisor of 0 or less adds nothing.
void CRosterRecord::ApplyMpGrowth(int64_t baseMaxMp)
{
    if (mpGrowthDivisor <= 0)
        return;
    stats[StatMaxMp] += level / mpGrowthDivisor;
    int64_t cap = baseMaxMp * 200 / 100;
    if (stats[StatMaxMp] > cap)
        stats[StatMaxMp] = cap;
}

void CRosterRecord::RecomputeStats(int refill)
{
    // The later steps add to what these first calls leave: the ability loop reads the slot ids
    // written by SetClassSkills, and ApplyMpGrowth caps against the MP present at this point.
    SetBaseStats(number);
    SetClassSkills(subclass);
    ApplyMpGrowth(stats[StatMaxMp]);

    // Bonus points: HP, MP, TP, attack, defence, magic, mind, agility.
    growth[StatMaxHp] += BonusPointGrowth(bonusPoints[0]);
    // MP and TP points go straight into the stats, one each, instead of through growth.
    if (bonusPoints[1] > 0)
        stats[StatMaxMp] += bonusPoints[1];
    if (bonusPoints[2] > 0)
        stats[StatMaxTp] += bonusPoints[2];
    // Points 3..7 feed the growth of attack, defence, magic, mind and agility.
    for (int k = 0; k < 5; k++)
        growth[StatAttack + k] += BonusPointGrowth(bonusPoints[3 + k]);

    CPartyRoster* roster = owner;
    CSkillCatalogue* catalogue = roster != nullptr ? roster->catalogue : nullptr;
    CItemDatabase* items = roster != nullptr ? roster->items : nullptr;

    if (catalogue != nullptr)
        for (const SkillSlot& slot : skills)
            if (slot.id != 0)
                catalogue->ApplyAbility(*this, slot.id, slot.level);

    if (items != nullptr) {
        for (int32_t item : equipment) {
            if (item == 0)
                continue;
            int upgrade = CItemDatabase::GetUpgradeLevel(item);
            items->ApplyItemStats(*this, item, upgrade);
            if (roster->GetSkillLevel(number, kDoubleItemsAbility) >= 1)
                items->ApplyItemStats(*this, item, upgrade);
            if (roster->GetSkillLevel(number, kTripleItemsAbility) >= 1)
                items->ApplyItemStats(*this, item, upgrade);
        }
    }

    // Training kind 0 adds 2 to the HP rate, kinds 1..5 add 2 each to the attack..agility rates,
    // and kinds 6..13 add 1 each to element entries 10..17.
    rates[StatMaxHp] += 2 * int64_t{trainingRaises[0]};
    for (int k = 1; k <= 5; k++)
        rates[StatMaxTp + k] += 2 * int64_t{trainingRaises[k]};
    for (int k = 0; k < 8; k++)
        rates[StatElementResist + k] += trainingRaises[6 + k];

    // Extra raises add 3 per raise to the same six rates.
    rates[StatMaxHp] += 3 * int64_t{extraRaises[0]};
    for (int k = 1; k <= 5; k++)
        rates[StatMaxTp + k] += 3 * int64_t{extraRaises[k]};

    ApplyClassStats(subclass);

    if (HasSetBonus(*this))
        ApplySetBonus(*this);

    // Level formulas: divide by ten first, then the level term, then (agility) by 32.
    const double L = level;
    // Growth is kept in tenths: HP growth 50 at level 10 gives 50 / 10 x 16 + 10 = 90.
    stats[StatMaxHp] = SaturatingAdd(Trunc(growth[StatMaxHp] / 10.0 * (L + 6.0)), 10);
    for (int k = StatAttack; k <= StatMind; k++)
        stats[k] = SaturatingAdd(Trunc(growth[k] / 10.0 * (L + 4.0)), 4);
    // Agility growth 40 at level 22 gives 4 x 32 / 32 = 4; it gets +100 only after the bonuses.
    stats[StatAgility] = Trunc(growth[StatAgility] / 10.0 * (L + 10.0) / 32.0);

    // Rates apply to every entry, not only those the formulas set, so a rate of 150 turns an HP of
    // 90 into 135.
    for (int i = 0; i < StatCount; i++)
        stats[i] = Trunc(stats[i] * static_cast<double>(rates[i]) / 100.0);
    // Saturating: a damaged save can hold raises and levels that push a stat to the limit.
    for (int i = 0; i < StatCount; i++)
        stats[i] = SaturatingAdd(stats[i], bonus[i]);
    stats[StatAgility] = SaturatingAdd(stats[StatAgility], 100);

    // These four stats never end below 1, even when bonuses drive them negative.
    for (int i : {StatMaxMp, StatMaxTp, StatEvasion, StatAccuracy})
        if (stats[i] <= 0)
            stats[i] = 1;
    if (hpRegenRate <= 0)
        hpRegenRate = 1;
    if (mpRegenRate < 0)
        mpRegenRate = 0;

    // Current MP and TP are only lowered to the new maxima, while HP is always reset to full.
    mp = std::min(mp, stats[StatMaxMp]);
    tp = std::min(tp, stats[StatMaxTp]);
    hp = stats[StatMaxHp];
    if (refill == 1) {
        mp = stats[StatMaxMp];
        tp = stats[StatMaxTp];
    }
}

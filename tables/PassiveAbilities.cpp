// What a learned passive ability adds to a character's growth and bonus blocks.
#include "party/CPartyRoster.h"
#include "tables/CSkillCatalogue.h"

namespace {

// Growth and Bonus select a record block; MpRegen adds to mpRegenRate and ignores the entry range.
enum Block : int8_t { Growth, Bonus, MpRegen };

// perLevel x L + L / fraction + fixed, in 32 bits; fraction 0 adds nothing.
struct Amount {
    int16_t perLevel;
    int16_t fraction;
    int16_t fixed;
};

// first..last is an inclusive range of entries in StatType numbering.
struct Target {
    Block block;
    int8_t first;
    int8_t last;
};

constexpr Target kGrowthHp = {Growth, StatMaxHp, StatMaxHp};
constexpr Target kBonusMp = {Bonus, StatMaxMp, StatMaxMp};
constexpr Target kBonusTp = {Bonus, StatMaxTp, StatMaxTp};
constexpr Target kGrowthAttack = {Growth, StatAttack, StatAttack};
constexpr Target kGrowthDefence = {Growth, StatDefence, StatDefence};
constexpr Target kGrowthMagic = {Growth, StatMagic, StatMagic};
constexpr Target kGrowthMind = {Growth, StatMind, StatMind};
constexpr Target kGrowthAgility = {Growth, StatAgility, StatAgility};
constexpr Target kGrowthAttackToAgility = {Growth, StatAttack, StatAgility};
constexpr Target kBonusEvasion = {Bonus, StatEvasion, StatEvasion};
constexpr Target kBonusAccuracy = {Bonus, StatAccuracy, StatAccuracy};
// Entries 10..17 are eight of the nine element entries; entry 18 is left out.
constexpr Target kElementResists = {Bonus, 10, 17};
// Entries 19..26 are the seven ailment entries plus the debuff entry.
constexpr Target kAilmentResists = {Bonus, 19, 26};
constexpr Target kMpRegen = {MpRegen, 0, 0};

// The twelve boosts in the order of the fixed ability slots.
constexpr Target kBoostTargets[12] = {
    kGrowthHp, kBonusMp, kBonusTp, kGrowthAttack, kGrowthDefence, kGrowthMagic,
    kGrowthMind, kGrowthAgility, kBonusEvasion, kBonusAccuracy, kElementResists, kAilmentResists,
};

// PerLevel(n) has no fraction or fixed part, so PerLevel(4) at level 5 adds 20.
constexpr Amount PerLevel(int n) { return {static_cast<int16_t>(n), 0, 0}; }

// A family of boost abilities: ids firstId .. firstId + count - 1 boost kBoostTargets[0..].
struct BoostFamily {
    int16_t firstId;
    int8_t count;
    Amount amounts[12];
};

// Within a family, k = id - firstId picks both the target and the amount. Id 20 is k 7 of the
// family at 13, which means agility growth with {1, 2, 0}, so level 5 adds 5 + 5/2 = 7. Families
// of count 8 cover only HP to agility, which gives ids 37..44, 71..78 and 88..95.
constexpr BoostFamily kBoostFamilies[] = {
    {1, 12, {PerLevel(4), PerLevel(1), PerLevel(2), PerLevel(2), PerLevel(2), PerLevel(2),
             PerLevel(2), {1, 2, 0}, PerLevel(6), PerLevel(5), {6, 2, 0}, PerLevel(3)}},
    {13, 12, {PerLevel(4), PerLevel(1), PerLevel(2), PerLevel(2), PerLevel(2), PerLevel(2),
              PerLevel(2), {1, 2, 0}, PerLevel(6), PerLevel(5), {6, 2, 0}, PerLevel(3)}},
    {25, 12, {PerLevel(12), PerLevel(2), PerLevel(4), PerLevel(10), PerLevel(8), PerLevel(10),
              PerLevel(8), PerLevel(6), PerLevel(20), PerLevel(12), PerLevel(15), PerLevel(8)}},
    {37, 8, {PerLevel(8), PerLevel(2), PerLevel(3), PerLevel(4), PerLevel(4), PerLevel(4),
             PerLevel(4), {2, 4, 0}}},
    {71, 8, {PerLevel(12), PerLevel(3), PerLevel(4), PerLevel(6), PerLevel(6), PerLevel(6),
             PerLevel(6), PerLevel(3)}},
    {88, 8, {PerLevel(16), PerLevel(5), PerLevel(6), PerLevel(15), PerLevel(11), PerLevel(15),
             PerLevel(11), PerLevel(9)}},
};

// The other abilities with an effect; an id with several effects has several rows.
struct AbilityEffect {
    int16_t id;
    Target target;
    Amount amount;
};

// Every row that matches the id is applied. At level 2, id 1141 adds -12 to HP growth, +12 to
// attack growth and -6 to the MP bonus. Id 429 adds 128 to bonus entry 20 whatever its level.
constexpr AbilityEffect kAbilityEffects[] = {
    {176, kBonusEvasion, PerLevel(6)},
    {181, kBonusEvasion, PerLevel(32)},
    {196, kAilmentResists, PerLevel(5)},
    {212, kBonusEvasion, PerLevel(32)},
    {306, kMpRegen, PerLevel(1)},
    {388, kGrowthHp, PerLevel(1)},
    {388, kGrowthAttackToAgility, PerLevel(1)},
    {408, kBonusEvasion, PerLevel(10)},
    {424, kGrowthHp, PerLevel(10)},
    {425, kElementResists, PerLevel(6)},
    {425, kAilmentResists, PerLevel(4)},
    {429, {Bonus, 20, 20}, {0, 0, 128}},
    {430, kGrowthMagic, {0, 0, 8}},
    {433, kBonusMp, PerLevel(1)},
    {441, kGrowthHp, PerLevel(7)},
    {443, kGrowthHp, PerLevel(10)},
    {447, kElementResists, PerLevel(7)},
    {448, kAilmentResists, PerLevel(4)},
    {463, kGrowthAgility, PerLevel(4)},
    {464, kGrowthHp, PerLevel(2)},
    {464, kGrowthAttackToAgility, PerLevel(2)},
    {466, kGrowthMagic, PerLevel(3)},
    {467, kGrowthAgility, PerLevel(4)},
    {483, kBonusEvasion, PerLevel(8)},
    {484, kGrowthAgility, PerLevel(1)},
    {484, kBonusEvasion, PerLevel(4)},
    {485, {Bonus, 20, 21}, PerLevel(12)},
    {485, {Bonus, 25, 25}, PerLevel(12)},
    {1131, kGrowthHp, PerLevel(1)},
    {1131, kGrowthAttackToAgility, PerLevel(1)},
    {1141, kGrowthHp, PerLevel(-6)},
    {1141, kGrowthAttack, PerLevel(6)},
    {1141, kBonusMp, PerLevel(-3)},
    {1151, kGrowthHp, PerLevel(-6)},
    {1151, kGrowthMagic, PerLevel(6)},
    {1151, kBonusMp, PerLevel(-3)},
    {1211, {Bonus, 10, 13}, PerLevel(3)},
    {1221, kGrowthHp, {1, 5, 0}},
    {1221, kGrowthAttackToAgility, {1, 5, 0}},
    {1222, kElementResists, PerLevel(4)},
    {1223, kAilmentResists, PerLevel(2)},
};

// Abilities that give nothing while the holder has learned a stronger one of its set.
struct AbilityCondition {
    int16_t id;
    int16_t blockedBy[2];  // 0 = unused
};

// Ids 447 and 467 are blocked by one other ability; 448 is blocked by either 446 or 447.
constexpr AbilityCondition kAbilityConditions[] = {
    {447, {446, 0}},
    {448, {446, 447}},
    {467, {466, 0}},
};

// {1, 5, 0} at level 12 gives 12 + 12/5 = 14. A fraction of 0 is skipped, which also avoids a
// division by zero.
int32_t AmountAt(const Amount& amount, int level)
{
    // Levels come from save files; 64-bit keeps absurd ones from overflowing before the
    // 32-bit truncation.
    int64_t value = int64_t{amount.perLevel} * level + amount.fixed;
    if (amount.fraction != 0)
        value += level / amount.fraction;
    return static_cast<int32_t>(value);
}

void AddTo(CRosterRecord& record, const Target& target, int32_t amount)
{
    if (target.block == MpRegen) {
        record.mpRegenRate += amount;
        return;
    }
    // Any block other than MpRegen and Growth writes to bonus.
    int64_t* block = target.block == Growth ? record.growth : record.bonus;
    for (int i = target.first; i <= target.last; i++)
        block[i] += amount;
}

// Asks the roster by record number rather than reading the record being changed, so for a copy
// outside the roster the answer is whatever the roster reports for that number.
bool IsBlocked(const CPartyRoster& roster, int number, int id)
{
    for (const AbilityCondition& condition : kAbilityConditions) {
        if (condition.id != id)
            continue;
        // Any nonzero learned level of a listed ability blocks this one.
        for (int16_t other : condition.blockedBy)
            if (other != 0 && roster.GetSkillLevel(number, other) != 0)
                return true;
    }
    return false;
}

}  // namespace

void CSkillCatalogue::ApplyAbility(int recordNumber, int id, int level)
{
    // Record 0 stands for no character and is never changed.
    if (recordNumber == 0 || owner == nullptr)
        return;
    CRosterRecord* record = owner->GetRecord(recordNumber);
    if (record != nullptr)
        ApplyAbility(*record, id, level);
}

void CSkillCatalogue::ApplyAbility(CRosterRecord& target, int id, int level)
{
    // The number is taken from the record itself, so the 0 check and the IsBlocked lookup agree
    // with the overload above.
    const int recordNumber = target.number;
    if (recordNumber == 0 || owner == nullptr)
        return;
    CRosterRecord* record = &target;

    // Boost families are checked first and return on a match, so a family id never reaches the
    // condition or effect tables.
    for (const BoostFamily& family : kBoostFamilies) {
        int k = id - family.firstId;
        if (k >= 0 && k < family.count) {
            AddTo(*record, kBoostTargets[k], AmountAt(family.amounts[k], level));
            return;
        }
    }
    // A blocked ability adds nothing at all: 448 gives nothing while 446 or 447 is learned.
    if (IsBlocked(*owner, recordNumber, id))
        return;
    // There is no break, because one id may have several rows; an id with no row adds nothing.
    for (const AbilityEffect& effect : kAbilityEffects)
        if (effect.id == id)
            AddTo(*record, effect.target, AmountAt(effect.amount, level));
}

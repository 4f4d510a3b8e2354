/*
 * Checks RecomputeStats, which rebuilds every derived value of a roster record from its level,
 * subclass, bonus points, raises, equipment and learned abilities. Most tests start from character
 * one, whose new-game results serve as the baseline, and change one input at a time. Recomputing a
 * second time must give the same record, so item and ability effects do not stack across runs. A
 * copy recomputes into itself without touching its source, and the argument chooses whether
 * current MP and TP are refilled.
 */
#include <cstring>

#include "TablesFixture.h"
#include "tables/CharacterBaseTable.h"
#include "tables/ClassTable.h"

namespace {

// Character one's new-game values for stats 10 onward, in stat order.
const int64_t kCharacter1Resists[17] = {110, 110, 110, 110, 66, 180, 144, 110, 100, 25, 25, 25, 25, 50, 50, 75, 50};

// Everything the recomputation derives, for comparing two runs.
bool SameDerived(const CRosterRecord& a, const CRosterRecord& b)
{
    // Compares whole arrays byte for byte and only derived fields, so inputs such as level,
    // equipment and bonus points take no part.
    return std::memcmp(a.stats, b.stats, sizeof a.stats) == 0 && std::memcmp(a.growth, b.growth, sizeof a.growth) == 0 &&
           std::memcmp(a.rates, b.rates, sizeof a.rates) == 0 && std::memcmp(a.bonus, b.bonus, sizeof a.bonus) == 0 &&
           std::memcmp(a.skills, b.skills, sizeof a.skills) == 0 &&
           std::memcmp(a.skillAccess, b.skillAccess, sizeof a.skillAccess) == 0 && a.hp == b.hp && a.mp == b.mp &&
           a.tp == b.tp && a.expRate == b.expRate && a.trainingPriceBase == b.trainingPriceBase &&
           a.hpRegenRate == b.hpRegenRate && a.mpRegenRate == b.mpRegenRate && a.mpGrowthDivisor == b.mpGrowthDivisor;
}

}  // namespace

TEST(StatRecompute, CharacterOneAtTheStartOfANewGame)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);
    // Refill 1 fills HP, MP and TP to their new maxima of 96, 16 and 16.
    r.RecomputeStats(1);
    const int64_t expected[10] = {96, 16, 16, 50, 43, 53, 53, 103, 8, 100};
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(r.stats[i], expected[i]) << i;
    for (int i = 10; i < StatCount; i++)
        EXPECT_EQ(r.stats[i], kCharacter1Resists[i - 10]) << i;
    EXPECT_EQ(r.hp, 96);
    EXPECT_EQ(r.mp, 16);
    EXPECT_EQ(r.tp, 16);
    EXPECT_EQ(r.expRate, 94);
    EXPECT_EQ(r.trainingPriceBase, 90);
    EXPECT_EQ(r.hpRegenRate, 12);
    EXPECT_EQ(r.mpRegenRate, 3);
    EXPECT_EQ(r.mpGrowthDivisor, 12);
    // Slots 20 to 25 receive the character's own abilities, 26 to 29 stay empty, and 30 to 33 get
    // ids 500 to 503 at level 1.
    const int abilities[6] = {200, 268, 202, 203, 65, 101};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(r.skills[20 + i].id, abilities[i]);
    for (int slot = 26; slot < 30; slot++)
        EXPECT_EQ(r.skills[slot].id, 0) << slot;
    for (int j = 0; j < 4; j++) {
        EXPECT_EQ(r.skills[30 + j].id, 500 + j);
        EXPECT_EQ(r.skills[30 + j].level, 1);
    }
    for (int slot = 34; slot < kSkillSlots; slot++)
        EXPECT_EQ(r.skills[slot].id, 0) << slot;
}

TEST(StatRecompute, CharacterOneAtLevelTenWithEquipment)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);
    r.level = 10;
    r.equipment[0] = 31;
    r.equipment[1] = 205;
    r.RecomputeStats(1);
    EXPECT_EQ(r.stats[StatMaxHp], 285);
    EXPECT_EQ(r.stats[StatAttack], 147);
    EXPECT_EQ(r.stats[StatAgility], 105);
    // HP regeneration falls from 12 to 4 through the -8 of item 31, the same change the item
    // regeneration table expects.
    EXPECT_EQ(r.hpRegenRate, 4);
}

TEST(StatRecompute, BonusPointsGiveTwoForTheFirstTenThenOne)
{
    struct Case {
        int points;
        int64_t growth;
    };
    // HP growth gains two per point up to ten, then one per point: 124 + 2 * 10 = 144, then 145,
    // and 144 + 10 = 154. A negative count adds nothing.
    const Case cases[] = {{0, 124}, {1, 126}, {10, 144}, {11, 145}, {20, 154}, {-3, 124}};
    GameTables t;
    CRosterRecord& r = t.Record(1);
    for (const Case& c : cases) {
        r.bonusPoints[0] = c.points;
        r.bonusPoints[1] = c.points;
        r.RecomputeStats(1);
        EXPECT_EQ(r.growth[StatMaxHp], c.growth) << c.points;
        // MP points add after the MP growth cap and before the rate.
        EXPECT_EQ(r.stats[StatMaxMp], 16 + (c.points > 0 ? c.points : 0)) << c.points;
    }
}

TEST(StatRecompute, RaisesChangeTheRates)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);
    r.trainingRaises[0] = 5;
    r.trainingRaises[5] = 2;
    r.trainingRaises[6] = 7;
    r.trainingRaises[13] = -4;
    r.extraRaises[0] = 1;
    r.extraRaises[1] = 10;
    r.RecomputeStats(1);
    EXPECT_EQ(r.rates[StatMaxHp], 113);
    EXPECT_EQ(r.rates[StatAttack], 130);
    EXPECT_EQ(r.rates[StatAgility], 104);
    EXPECT_EQ(r.rates[10], 107);
    // A negative raise can take a rate below 100, while rate 18 stays at 100.
    EXPECT_EQ(r.rates[17], 96);
    EXPECT_EQ(r.rates[18], 100);
    // Each stat applies its rate as a truncating percentage: 96 * 113 / 100 = 108 and 110 * 107 /
    // 100 = 117.
    EXPECT_EQ(r.stats[StatMaxHp], 96 * 113 / 100);
    EXPECT_EQ(r.stats[10], 110 * 107 / 100);
}

TEST(StatRecompute, RefillDecidesCurrentMpAndTpButHpIsAlwaysFull)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);
    r.RecomputeStats(1);
    r.hp = 3;
    r.mp = 5;
    r.tp = 40;  // above the maximum of 16
    // Refill 0 keeps the current MP of 5 but clamps TP to its maximum of 16, while HP is set to 96
    // either way.
    r.RecomputeStats(0);
    EXPECT_EQ(r.hp, 96);
    EXPECT_EQ(r.mp, 5);
    EXPECT_EQ(r.tp, 16);
    r.RecomputeStats(1);
    EXPECT_EQ(r.mp, 16);
    EXPECT_EQ(r.tp, 16);
}

TEST(StatRecompute, SetBonusOnlyInTheStatedSlotOrder)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);
    const int32_t inOrder[4] = {5, 257, 265, 249};
    const int32_t shuffled[4] = {5, 265, 257, 249};

    // Both arrays hold the same four items and differ only in the order of slots 1 and 2. The item
    // stats therefore cancel in the difference, and only the set bonus remains.
    std::copy(std::begin(shuffled), std::end(shuffled), r.equipment);
    r.RecomputeStats(1);
    CRosterRecord without = r;
    std::copy(std::begin(inOrder), std::end(inOrder), r.equipment);
    r.RecomputeStats(1);
    EXPECT_EQ(r.rates[StatMaxHp] - without.rates[StatMaxHp], 50);
    for (int i = StatAttack; i <= StatAgility; i++)
        EXPECT_EQ(r.rates[i] - without.rates[i], 50) << i;
    for (int i = 10; i <= 17; i++)
        EXPECT_EQ(r.bonus[i] - without.bonus[i], 50) << i;
    EXPECT_EQ(r.bonus[18], without.bonus[18]);
    for (int i = 19; i <= 26; i++)
        EXPECT_EQ(r.bonus[i] - without.bonus[i], 20) << i;
    EXPECT_EQ(r.rates[StatMaxMp], without.rates[StatMaxMp]);
}

TEST(StatRecompute, RecomputingTwiceGivesTheSameRecord)
{
    GameTables t;
    t.roster.words[Word::recruitedFlags + 13] = 1;
    ItemStock::Give(937, 1, ItemStock::kNoCap);
    // Covers ordinary characters, record 0, record 70 and a recruited character, with equipment,
    // subclass and skill levels set at once. A second run that stacked any effect onto the first
    // would differ.
    for (int n : {1, 3, 13, 45, 52, 0, 70}) {
        CRosterRecord& r = t.Record(n);
        r.level = 37;
        r.subclass = 121;
        r.bonusPoints[0] = 14;
        r.trainingRaises[3] = 6;
        r.equipment[0] = 58;
        r.equipment[1] = 440;
        r.skills[20].level = 1;
        r.skills[0].level = 3;
        r.RecomputeStats(1);
        CRosterRecord first = r;
        r.RecomputeStats(1);
        EXPECT_TRUE(SameDerived(first, r)) << n;
    }
}

// A copy outside the roster (a guest fighter's) takes its equipment and abilities into itself,
// like the record it came from, and leaves that record as it was.
TEST(StatRecompute, ACopyRecomputesIntoItselfAndLeavesItsRecordAlone)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);
    r.level = 10;
    r.equipment[0] = 31;
    r.equipment[1] = 205;
    r.RecomputeStats(1);
    const CRosterRecord before = r;
    CRosterRecord copy = r;
    copy.RecomputeStats(1);
    EXPECT_TRUE(SameDerived(copy, before));
    EXPECT_EQ(copy.stats[StatMaxHp], 285);
    EXPECT_EQ(copy.stats[StatAttack], 147);
    EXPECT_EQ(copy.hpRegenRate, 4);
    EXPECT_TRUE(SameDerived(r, before));
}

TEST(StatRecompute, AbilityTwoFiveSevenCountsItemsTwiceOnlyWhenRecruited)
{
    GameTables t;
    CRosterRecord& r = t.Record(13);  // own ability 257 in slot 20
    r.equipment[0] = 31;
    r.skills[20].level = 1;
    // Item 31 adds 48 to the HP growth of 100; once the character is recruited, ability 257 counts
    // it a second time.
    r.RecomputeStats(1);
    EXPECT_EQ(r.skills[20].id, 257);
    EXPECT_EQ(r.growth[StatMaxHp], 100 + 48);  // not recruited: once
    t.roster.words[Word::recruitedFlags + 13] = 1;
    r.RecomputeStats(1);
    EXPECT_EQ(r.growth[StatMaxHp], 100 + 2 * 48);
}

TEST(StatRecompute, FloorsOfTheLastStep)
{
    GameTables t;
    CRosterRecord& r = t.Record(29);  // base evasion 0
    r.subclass = 114;
    r.skills[41].level = 10;  // 1141 lowers the MP bonus by 30
    r.equipment[0] = 31;      // hp regeneration - 8
    // Evasion from a base of 0, maximum MP after the 30-point cut and HP regeneration after the -8
    // all end at 1, and so does current MP refilled to that maximum.
    r.RecomputeStats(1);
    EXPECT_EQ(r.stats[StatEvasion], 1);
    EXPECT_EQ(r.stats[StatMaxMp], 1);
    EXPECT_EQ(r.hpRegenRate, 1);
    EXPECT_EQ(r.mp, 1);
}

TEST(StatRecompute, MpGrowthIsCappedAtTwiceTheBase)
{
    struct Case {
        int64_t base;
        int divisor;
        int level;
        int64_t result;
    };
    // The cases fit base + level / divisor capped at twice the base: 16 + 99 / 12 = 24, 10 + 50
    // capped at 20, and 9 + 15 / 16 = 9. A divisor of 0 or below leaves the base unchanged.
    const Case cases[] = {{16, 12, 99, 24}, {10, 1, 50, 20}, {16, 0, 99, 16}, {16, -2, 99, 16}, {9, 16, 15, 9}};
    CRosterRecord r(0, nullptr);
    for (const Case& c : cases) {
        r.stats[StatMaxMp] = c.base;
        r.mpGrowthDivisor = c.divisor;
        r.level = c.level;
        // One record is reused across cases, so the base is written to the stat before each call
        // as well as passed in.
        r.ApplyMpGrowth(c.base);
        EXPECT_EQ(r.stats[StatMaxMp], c.result) << c.base << "/" << c.divisor;
    }
}

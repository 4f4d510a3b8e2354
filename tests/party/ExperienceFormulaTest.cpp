/*
 * Pins the roster's pricing formulas to fixed tables. It checks the experience needed for the next
 * level at two rates, the total over a run of levels, and the training price for stats and
 * resistances under the current rule and an older one. Each expectation is a worked value, and
 * levels or counts far past normal play must clamp rather than wrap.
 */
#include <gtest/gtest.h>

#include "party/CPartyRoster.h"

TEST(ExperienceFormula, ExperienceForTheNextLevel)
{
    struct Case {
        int level;
        int rate;
        int64_t need;
    };
    // Each rate-94 row equals its rate-100 row times 94/100 with the fraction dropped: 1100 × 94 /
    // 100 = 1034, and 108 × 94 / 100 = 101.52, kept as 101.
    const Case cases[] = {
        {1, 100, 56},        {2, 100, 108},       {3, 100, 176},   {5, 100, 360},     {8, 100, 756},
        {9, 100, 919},       {10, 100, 1100},     {18, 100, 3115}, {20, 100, 3780},   {50, 100, 21420},
        {99, 100, 81200},    {100, 100, 82820},   {159, 100, 206719}, {318, 100, 817915},
        {1, 94, 52},         {2, 94, 101},        {9, 94, 863},    {10, 94, 1034},    {50, 94, 20134},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPartyRoster::GetExpForNextLevel(c.level, c.rate), c.need) << c.level << " at " << c.rate;
}

TEST(ExperienceFormula, ExperienceForSeveralLevels)
{
    // The total is the sum of the per-level needs over count levels starting at the first
    // argument, as the next case spells out with 919 + 1100 for levels 9 and 10.
    EXPECT_EQ(CPartyRoster::GetExpForLevels(1, 9, 100), 3719);
    EXPECT_EQ(CPartyRoster::GetExpForLevels(9, 2, 100), 919 + 1100);
    EXPECT_EQ(CPartyRoster::GetExpForLevels(1, 1, 94), 52);
    // A count of zero or below costs nothing rather than going negative.
    EXPECT_EQ(CPartyRoster::GetExpForLevels(1, 0, 100), 0);
    EXPECT_EQ(CPartyRoster::GetExpForLevels(1, -5, 100), 0);
}

TEST(ExperienceFormula, ALevelFromADamagedFileSaturates)
{
    // A level of two billion must clamp to INT64_MAX instead of wrapping, while a large but sane
    // level still gives a positive need.
    EXPECT_EQ(CPartyRoster::GetExpForNextLevel(2000000000, 100), INT64_MAX);
    EXPECT_GT(CPartyRoster::GetExpForNextLevel(100000, 100), 0);
}

TEST(TrainingPrice, PricesOfBothKindGroupsAtBases90And100)
{
    // Kinds 0, 1, 3 and 5 share the first table and kinds 6, 9 and 13 the dearer second one. At
    // every count the base 100 price is above the base 90 price.
    const int counts[7] = {0, 1, 2, 5, 10, 20, 50};
    const int stats90[7] = {4, 6, 9, 15, 29, 57, 169};
    const int stats100[7] = {5, 7, 10, 17, 32, 64, 188};
    const int resist90[7] = {43, 55, 69, 117, 223, 567, 4143};
    const int resist100[7] = {48, 62, 77, 131, 248, 630, 4604};
    for (int i = 0; i < 7; i++) {
        for (int kind : {0, 1, 3, 5}) {
            EXPECT_EQ(CPartyRoster::GetStatRaiseCost(kind, counts[i], 90), stats90[i]) << kind << " x" << counts[i];
            EXPECT_EQ(CPartyRoster::GetStatRaiseCost(kind, counts[i], 100), stats100[i]) << kind << " x" << counts[i];
        }
        for (int kind : {6, 9, 13}) {
            EXPECT_EQ(CPartyRoster::GetStatRaiseCost(kind, counts[i], 90), resist90[i]) << kind << " x" << counts[i];
            EXPECT_EQ(CPartyRoster::GetStatRaiseCost(kind, counts[i], 100), resist100[i]) << kind << " x" << counts[i];
        }
    }
    // Kinds outside the priced range cost 0.
    for (int kind : {14, -1, 100})
        EXPECT_EQ(CPartyRoster::GetStatRaiseCost(kind, 0, 100), 0) << kind;
}

TEST(TrainingPrice, TheOldRuleOfEarlySaves)
{
    // The older rule matches the current stat prices up to count 5 and then falls below them, 27
    // against 29 at count 10. It applies those stat prices to kinds 6 and 8 as well.
    const int counts[5] = {0, 1, 2, 5, 10};
    const int old90[5] = {4, 6, 9, 15, 27};
    for (int i = 0; i < 5; i++)
        for (int kind : {0, 5, 6, 8})
            EXPECT_EQ(CPartyRoster::GetOldStatRaiseCost(kind, counts[i], 90), old90[i]) << kind << " x" << counts[i];
    const int resistCounts[3] = {0, 1, 5};
    const int resist90[3] = {43, 55, 117};
    for (int i = 0; i < 3; i++)
        for (int kind : {9, 13})
            EXPECT_EQ(CPartyRoster::GetOldStatRaiseCost(kind, resistCounts[i], 90), resist90[i]) << kind;
    // Kinds 6..8 moved from the stat rule to the resistance rule.
    EXPECT_EQ(CPartyRoster::GetOldStatRaiseCost(7, 5, 90), 15);
    EXPECT_EQ(CPartyRoster::GetStatRaiseCost(7, 5, 90), 117);
    EXPECT_EQ(CPartyRoster::GetOldStatRaiseCost(14, 3, 90), 0);
    EXPECT_EQ(CPartyRoster::GetOldStatRaiseCost(-1, 3, 90), 0);
}

TEST(TrainingPrice, DamagedCountsNeitherOverflowNorHang)
{
    // Far past any count the game produces: the price saturates instead of wrapping.
    EXPECT_EQ(CPartyRoster::GetStatRaiseCost(6, 2000000000, 100), CPartyRoster::GetStatRaiseCost(6, 1000000, 100));
    // Neither the resistance path nor the stat path may wrap below zero on huge counts.
    EXPECT_GT(CPartyRoster::GetStatRaiseCost(6, 5000, 100), 0);
    EXPECT_GT(CPartyRoster::GetStatRaiseCost(0, 2000000000, 100), 0);
}

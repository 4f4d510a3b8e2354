/*
 * Checks how ApplyItemStats folds one item's table values into a roster record. It covers flat,
 * per-level and percentage entries scaled by the upgrade level, the regeneration changes of
 * particular items, and ids or record numbers outside the tables. Tests compare a copy taken
 * before with the record after, so values the fixture already set cancel out.
 */
#include "TablesFixture.h"

TEST(ItemStats, UpgradeScalingIsTruncatedBeforeItIsAdded)
{
    GameTables t;
    const int item = 100;  // a placeholder id, given test values
    CItemDatabase::upgradeRate[item] = 10;
    CItemDatabase::flatStats[item][StatMaxMp] = 25;
    CItemDatabase::levelStats[item][StatAttack] = -7;
    CItemDatabase::percentStats[item][StatMaxHp] = 0;
    CItemDatabase::percentStats[item][StatAttack] = -5;
    CItemDatabase::percentStats[item][StatDefence] = 12;
    CRosterRecord& r = t.Record(1);
    CRosterRecord before = r;
    // With rate 10 and upgrade 3 the expected values fit each entry gaining value * 30 / 100,
    // truncated toward zero: 25 + 7 = 32, -7 - 2 = -9, 12 + 3 = 15. A percentage of 0 adds
    // nothing, and the negative percentage is expected to leave its rate as it was.
    t.items.ApplyItemStats(1, item, 3);
    EXPECT_EQ(r.bonus[StatMaxMp] - before.bonus[StatMaxMp], 32);
    EXPECT_EQ(r.growth[StatAttack] - before.growth[StatAttack], -9);
    EXPECT_EQ(r.rates[StatMaxHp], before.rates[StatMaxHp]);
    EXPECT_EQ(r.rates[StatAttack], before.rates[StatAttack]);
    EXPECT_EQ(r.rates[StatDefence] - before.rates[StatDefence], 15);
    // Upgrade 0 adds the bare flat 25 on top of the first call, so calls accumulate rather than
    // replace.
    t.items.ApplyItemStats(1, item, 0);
    EXPECT_EQ(r.bonus[StatMaxMp] - before.bonus[StatMaxMp], 32 + 25);
}

TEST(ItemStats, RegenerationChangesByItem)
{
    struct Case {
        int item;
        int hpRegen;
        int mpRegen;
    };
    const Case cases[] = {{13, 3, 0},  {15, 6, 0},  {17, 0, 2},  {31, -8, 0}, {32, 0, -2}, {36, 0, 1},
                          {294, 2, 0}, {320, 2, 1}, {387, 2, 0}, {1, 0, 0},   {0, 0, 0},   {388, 0, 0}};
    GameTables t;
    CRosterRecord& r = t.Record(2);
    for (const Case& c : cases) {
        // Both rates are reset before every item, so each case is measured from 10 alone.
        r.hpRegenRate = 10;
        r.mpRegenRate = 10;
        t.items.ApplyItemStats(2, c.item, 0);
        EXPECT_EQ(r.hpRegenRate, 10 + c.hpRegen) << c.item;
        EXPECT_EQ(r.mpRegenRate, 10 + c.mpRegen) << c.item;
    }
}

TEST(ItemStats, ItemsFromOutsideTheTableChangeNothing)
{
    GameTables t;
    CRosterRecord before = t.Record(1);
    for (int item : {-1, 2000, 40000})
        t.items.ApplyItemStats(1, item, 0);
    for (int n : {-1, 100})
        t.items.ApplyItemStats(n, 58, 0);
    const CRosterRecord& r = t.Record(1);
    for (int i = 0; i < StatCount; i++) {
        EXPECT_EQ(r.growth[i], before.growth[i]);
        EXPECT_EQ(r.bonus[i], before.bonus[i]);
    }
    // A worn id from a damaged save is looked up safely by the recomputation as well.
    t.Record(1).equipment[1] = 31000;
    t.Record(1).RecomputeStats(1);
    // The same maximum HP that character one gets from the new-game recomputation.
    EXPECT_EQ(t.Record(1).stats[StatMaxHp], 96);
}

/*
 * Checks CUnit's target lottery, drop slots, zeroed construction, level scaling and HP threshold
 * against fixed cases. The battle fixture places units in slots, and the kit's queued random
 * values and call log both fix and observe each GetRand call. Where the log is checked, each
 * PickTarget case queues one value and then expects exactly one GetRand entry. That entry's range
 * is the lottery's total weight minus one, so an empty lottery asks for GetRand(-1).
 */
#include "tests/battle/BattleFixture.h"

namespace {

using UnitTest = BattleFixture;

// One queued random value and the slot PickTarget must return when the lottery draws it.
struct PickCase {
    int draw;
    int slot;
};

TEST_F(UnitTest, PickTargetMode0FavoursTheLeader)
{
    for (int s = 0; s < 4; s++) Put(s, s + 1);
    CUnit* enemy = Put(12, 101);
    // Mode 0 weighs the four front slots 60, 30, 10 and 3: 0..59 slot 0, 60..89 slot 1, 90..99
    // slot 2 and 100..102 slot 3, 103 entries in all, hence GetRand(102). The cases hit both ends
    // of each band.
    const PickCase cases[] = {{0, 0}, {59, 0}, {60, 1}, {89, 1}, {90, 2}, {99, 2}, {100, 3}, {102, 3}};
    for (const PickCase& c : cases) {
        KitTest_QueueRand({c.draw});
        KitTest_SetRecording(true);
        EXPECT_EQ(enemy->PickTarget(0), c.slot) << c.draw;
        std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        // Asserted before log[0] is read, so a pick that made no draw stops the case instead of
        // indexing an empty vector.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "GetRand(102)=" + std::to_string(c.draw));
    }
}

TEST_F(UnitTest, PickTargetAbility1001DoublesAWeight)
{
    for (int s = 0; s < 4; s++) Put(s, s + 1);
    CUnit* enemy = Put(13, 101);
    GiveAbility(2, 1001, 1);  // character 2 stands in slot 1
    // 60 + 60 + 10 + 3 = 133 entries: 0..59 slot 0, 60..119 slot 1, 120..129 slot 2, 130..132 slot 3.
    const PickCase cases[] = {{59, 0}, {60, 1}, {119, 1}, {120, 2}, {129, 2}, {130, 3}, {132, 3}};
    for (const PickCase& c : cases) {
        KitTest_SetRecording(true);
        KitTest_QueueRand({c.draw});
        EXPECT_EQ(enemy->PickTarget(0), c.slot) << c.draw;
        std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "GetRand(132)=" + std::to_string(c.draw));
    }
}

TEST_F(UnitTest, PickTargetModes1And2WeighTheFrontRow)
{
    for (int s = 0; s < 4; s++) Put(s, s + 1);
    Put(5, 6);  // reserve members are never picked in these modes
    CUnit* enemy = Put(12, 101);
    struct ModeCase {
        int mode;
        int draw;
        int range;
        int slot;
    };
    // Mode 1 spreads 80 entries (range 79), with slot 0 holding 0..19. Mode 2 spreads 100 (range
    // 99), with slot 0 holding 0..9 and slot 1 holding 10..29. The member in slot 5 adds weight to
    // neither range.
    const ModeCase cases[] = {
        {1, 19, 79, 0}, {1, 20, 79, 1}, {1, 79, 79, 3},
        {2, 9, 99, 0},  {2, 10, 99, 1}, {2, 29, 99, 1}, {2, 30, 99, 2}, {2, 60, 99, 3},
    };
    for (const ModeCase& c : cases) {
        KitTest_SetRecording(true);
        KitTest_QueueRand({c.draw});
        EXPECT_EQ(enemy->PickTarget(c.mode), c.slot) << c.mode << " " << c.draw;
        std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "GetRand(" + std::to_string(c.range) + ")=" + std::to_string(c.draw));
    }
}

// With front members only in slots 1 and 3, mode 3 returns the lower slot and logs no GetRand at
// all.
TEST_F(UnitTest, PickTargetMode3TakesTheFirstFrontMemberWithoutADraw)
{
    Put(1, 2);
    Put(3, 4);
    CUnit* enemy = Put(12, 101);
    KitTest_SetRecording(true);
    EXPECT_EQ(enemy->PickTarget(3), 1);
    EXPECT_TRUE(KitTest_TakeLog().empty());
    KitTest_SetRecording(false);
}

// No one stands in slots 0..3, so mode 3 falls back to a weighted draw over every occupied slot,
// the caller's slot 12 included. The total is 4 entries: weight 2 for slot 6 and 1 each for slots
// 12 and 14.
TEST_F(UnitTest, PickTargetMode3WithAnEmptyFrontRowDrawsOverEveryone)
{
    Put(6, 7);
    CUnit* enemy = Put(12, 101);
    Put(14, 102);
    GiveAbility(7, 1001, 1);  // weight 2 for slot 6
    // Entries: 0..1 slot 6, 2 slot 12, 3 slot 14.
    const PickCase cases[] = {{0, 6}, {1, 6}, {2, 12}, {3, 14}};
    for (const PickCase& c : cases) {
        KitTest_QueueRand({c.draw});
        EXPECT_EQ(enemy->PickTarget(3), c.slot) << c.draw;
    }
}

// The ally in slot 0 takes no part. Only the enemy slots 13 and 16 are drawn, and the caller is
// one of them.
TEST_F(UnitTest, PickTargetMode10PicksAmongTheEnemiesIncludingTheCaller)
{
    Put(0, 1);
    CUnit* self = Put(13, 101);
    Put(16, 102);
    // 20 entries each: 0..19 slot 13, 20..39 slot 16.
    const PickCase cases[] = {{0, 13}, {19, 13}, {20, 16}, {39, 16}};
    for (const PickCase& c : cases) {
        KitTest_QueueRand({c.draw});
        EXPECT_EQ(self->PickTarget(10), c.slot) << c.draw;
    }
}

TEST_F(UnitTest, PickTargetOtherModesDrawOverEveryOccupiedSlot)
{
    Put(2, 3);
    Put(9, 10);
    CUnit* enemy = Put(15, 101);
    // Mode 7 gives each occupied slot one entry in slot order, so draws 0, 1 and 2 map to slots 2,
    // 9 and 15.
    const PickCase cases[] = {{0, 2}, {1, 9}, {2, 15}};
    for (const PickCase& c : cases) {
        KitTest_QueueRand({c.draw});
        EXPECT_EQ(enemy->PickTarget(7), c.slot) << c.draw;
    }
}

TEST_F(UnitTest, PickTargetWithNothingToPickGivesMinusOne)
{
    CUnit* enemy = Put(12, 101);
    Put(5, 6);
    // Emptied first, so the compared log holds only the three picks below.
    KitTest_ClearLog();
    KitTest_SetRecording(true);
    EXPECT_EQ(enemy->PickTarget(0), -1);
    EXPECT_EQ(enemy->PickTarget(1), -1);
    EXPECT_EQ(enemy->PickTarget(2), -1);
    KitTest_SetRecording(false);
    // The empty lottery still makes its one draw, GetRand(-1), as every other pick does.
    EXPECT_EQ(KitTest_TakeLog(), (std::vector<std::string>{"GetRand(-1)=0", "GetRand(-1)=0", "GetRand(-1)=0"}));
    // Frees both placed units and nulls their slots. The loner built next must then find nothing
    // to pick in modes 3 and 10.
    DeleteUnit(battle->units[12]);
    battle->units[12] = nullptr;
    DeleteUnit(battle->units[5]);
    battle->units[5] = nullptr;
    TestUnit loner(battle.get(), 101, 12);
    EXPECT_EQ(loner.PickTarget(3), -1);
    EXPECT_EQ(loner.PickTarget(10), -1);
}

TEST(UnitDrops, NineDropsFillTheEightSlotsInOrder)
{
    CUnit u;
    // Drop n carries item 100 + n at chance 10n, so slot k must hold item 101 + k at chance 10(k +
    // 1). The ninth drop finds no slot left.
    for (int n = 1; n <= 9; n++) u.AddDropItem(100 + n, 10 * n);
    for (int n = 0; n < kDropSlots; n++) {
        EXPECT_EQ(u.drops[n].itemId, 101 + n);
        EXPECT_EQ(u.drops[n].chance, 10 * (n + 1));
    }
}

TEST(UnitConstruction, EveryFieldStartsAtZero)
{
    CUnit u;
    EXPECT_EQ(u.battle, nullptr);
    EXPECT_EQ(u.unitId, 0);
    EXPECT_EQ(u.level, 0);
    EXPECT_EQ(u.hp, 0);
    EXPECT_EQ(u.sprite, 0);
    EXPECT_EQ(u.name[0], '\0');
    for (int64_t s : u.stats) EXPECT_EQ(s, 0);
    for (int32_t w : u.aiScratch) EXPECT_EQ(w, 0);
    // A status entry counts as zero only when both its value and its aux are zero.
    for (const UnitStatus& s : u.status) EXPECT_EQ(s.value | s.aux, 0);
}

TEST(UnitScaling, ScaleStatsByLevelMatchesTheWorkedRows)
{
    struct Case {
        int level;
        int64_t hp, attack, defence, magic, mind, agility;
        int32_t exp, money;
    };
    // Both rows scale the same base set below. The expected values are fixed results, and evasion
    // and MP are checked to stay as they were.
    const Case cases[] = {
        {1, 613, 2, 3, 2, 7, 111, 0, 0},
        {10, 16473, 79, 176, 79, 352, 112, 648, 9},
    };
    for (const Case& c : cases) {
        CUnit u;
        u.level = c.level;
        u.hp = 1980;
        u.stats[StatMaxHp] = 1;  // the current HP is the base of the scaling
        u.stats[StatAttack] = 100;
        u.stats[StatDefence] = 88;
        u.stats[StatMagic] = 100;
        u.stats[StatMind] = 176;
        u.stats[StatAgility] = 124;
        u.stats[StatEvasion] = 55;
        u.stats[StatMaxMp] = 40;
        u.mp = 40;
        u.exp = 3600;
        u.money = 240;
        u.ScaleStatsByLevel();
        EXPECT_EQ(u.hp, c.hp) << c.level;
        EXPECT_EQ(u.stats[StatMaxHp], c.hp);
        EXPECT_EQ(u.stats[StatAttack], c.attack);
        EXPECT_EQ(u.stats[StatDefence], c.defence);
        EXPECT_EQ(u.stats[StatMagic], c.magic);
        EXPECT_EQ(u.stats[StatMind], c.mind);
        EXPECT_EQ(u.stats[StatAgility], c.agility);
        EXPECT_EQ(u.exp, c.exp);
        EXPECT_EQ(u.money, c.money);
        EXPECT_EQ(u.stats[StatEvasion], 55);
        EXPECT_EQ(u.mp, 40);
    }
}

// Level 3000 on rewards near the int32 limit: exp and money must stop at INT32_MAX rather than
// wrap negative. Only the sign of the scaled HP is checked.
TEST(UnitScaling, HugeLevelsClampRewardsInsteadOfWrapping)
{
    CUnit u;
    u.level = 3000;
    u.hp = 100;
    u.exp = 2000000000;
    u.money = 2000000000;
    u.ScaleStatsByLevel();
    EXPECT_EQ(u.exp, INT32_MAX);
    EXPECT_EQ(u.money, INT32_MAX);
    EXPECT_GT(u.hp, 0);
}

TEST(UnitHp, IsHpBelowPercent)
{
    CUnit u;
    // The threshold is strict: 499 of 1000 is below 50 percent, while 500 is not.
    u.stats[StatMaxHp] = 1000;
    u.hp = 499;
    EXPECT_TRUE(u.IsHpBelowPercent(50));
    u.hp = 500;
    EXPECT_FALSE(u.IsHpBelowPercent(50));
}

}  // namespace

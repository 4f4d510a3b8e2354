// Every field enemy 101..175 built at every tier it has: level, HP and drops against its
// stat rows, and a few turns of its script so the sanitizers walk through all of it.
#include <gtest/gtest.h>

#include "FieldEnemyFixture.h"

using namespace enemy_test;

namespace {

// One expected stat row for a class at one tier. Building that class at that tier must give this
// level, and this HP both as the current value and as the max HP stat.
struct TierRow {
    int number;
    int tier;
    int level;
    int64_t hp;
};

// The rows of a class sit together, and the first one listed is what FirstRowOf returns. The main
// test also builds that first row at tiers 0 and -1. For example, 103 at tiers 1, 0 and -1 all
// expect level 2 and 60 HP, while its tier 10 row expects level 106 and 80000 HP.
constexpr TierRow kTierRows[] = {
    {101, 1, 1, 88},
    {101, 2, 6, 256},
    {102, 1, 2, 112},
    {102, 2, 10, 588},
    {103, 1, 2, 60},
    {103, 2, 6, 168},
    {103, 10, 106, 80000},
    {104, 1, 3, 188},
    {104, 2, 11, 640},
    {105, 1, 4, 90},
    {105, 2, 12, 299},
    {105, 3, 203, 106000},
    {106, 1, 4, 158},
    {106, 2, 8, 158},
    {107, 1, 5, 198},
    {108, 1, 7, 432},
    {108, 2, 223, 396600},
    {109, 1, 8, 240},
    {110, 1, 9, 348},
    {111, 1, 11, 880},
    {112, 1, 11, 1080},
    {113, 1, 12, 256},
    {113, 10, 147, 37777},
    {113, 11, 204, 99999},
    {114, 1, 13, 600},
    {115, 1, 13, 1422},
    {140, 1, 15, 480},
    {140, 2, 19, 648},
    {141, 1, 15, 1888},
    {141, 2, 23, 2988},
    {141, 3, 196, 1019999},
    {142, 1, 16, 688},
    {142, 2, 21, 688},
    {142, 3, 204, 245488},
    {143, 1, 17, 772},
    {143, 2, 23, 1444},
    {144, 1, 18, 800},
    {144, 2, 25, 1420},
    {145, 1, 24, 1440},
    {150, 1, 19, 399},
    {150, 2, 200, 154400},
    {151, 1, 19, 1062},
    {152, 1, 20, 848},
    {153, 1, 22, 950},
    {160, 1, 24, 655},
    {161, 1, 25, 1280},
    {161, 2, 199, 281677},
    {162, 1, 25, 2872},
    {163, 1, 29, 2620},
    {164, 1, 30, 1544},
    {170, 1, 26, 1240},
    {170, 2, 35, 1240},
    {170, 10, 115, 30000},
    {171, 1, 26, 2400},
    {171, 2, 29, 3320},
    {172, 1, 27, 3866},
    {172, 10, 123, 69800},
    {173, 1, 27, 2800},
    {174, 1, 27, 1680},
    {174, 2, 30, 2200},
    {175, 1, 28, 1448},
    {175, 2, 35, 1948},
    {175, 10, 116, 59800},
};

// One drop table per class, shared by all its tiers. Slots after the listed ones are
// value-initialized by aggregate initialization, so they expect item 0 at chance 0.
struct EnemyDrops {
    int number;
    DropSlot drops[kDropSlots];
};

// Each pair is item then chance, in slot order. For example, 101 lists two pairs, so its slots
// from index 2 on must come out as {0, 0}.
constexpr EnemyDrops kEnemyDrops[] = {
    {101, {{201, 200}, {579, 320}}},
    {102, {{202, 120}, {579, 240}, {501, 240}}},
    {103, {{222, 100}, {563, 300}}},
    {104, {{231, 200}, {561, 300}, {513, 500}}},
    {105, {{205, 160}, {567, 360}}},
    {106, {{210, 120}, {561, 250}, {518, 250}}},
    {107, {{214, 120}, {561, 320}, {545, 320}}},
    {108, {{249, 80}, {551, 240}, {557, 300}, {561, 240}}},
    {109, {{233, 90}, {549, 200}, {559, 300}, {506, 240}}},
    {110, {{210, 160}, {567, 240}, {571, 240}, {522, 320}}},
    {111, {{245, 150}, {549, 600}, {559, 450}, {513, 600}, {506, 1200}}},
    {112, {{225, 120}, {565, 350}, {539, 400}, {545, 250}}},
    {113, {{222, 100}, {559, 320}, {573, 320}, {511, 320}}},
    {114, {{253, 98}, {555, 300}, {561, 200}, {528, 300}}},
    {115, {{219, 160}, {579, 2400}, {501, 1200}, {502, 240}, {507, 240}}},
    {140, {{227, 120}, {541, 360}, {577, 360}, {559, 300}}},
    {141, {{239, 112}, {547, 350}, {551, 250}, {579, 300}, {529, 250}}},
    {142, {{219, 120}, {569, 320}, {553, 320}, {506, 400}}},
    {143, {{229, 100}, {543, 400}, {539, 320}, {525, 320}}},
    {144, {{258, 80}, {555, 300}, {574, 300}, {520, 120}, {501, 480}}},
    {145, {{207, 240}, {520, 320}, {571, 3600}, {502, 1600}}},
    {150, {{257, 100}, {569, 300}, {525, 240}, {557, 360}}},
    {151, {{9, 150}, {506, 300}, {511, 240}, {545, 320}, {563, 320}}},
    {152, {{215, 100}, {541, 500}, {523, 300}, {502, 300}}},
    {153, {{256, 240}, {549, 2000}, {526, 800}, {513, 1200}, {514, 480}}},
    {160, {{502, 300}, {529, 360}, {518, 500}, {211, 100}, {571, 400}}},
    {161, {{259, 100}, {507, 300}, {549, 640}, {542, 180}}},
    {162, {{2, 120}, {529, 420}, {569, 420}, {511, 300}}},
    {163, {{265, 200}, {514, 600}, {545, 4000}, {546, 600}}},
    {164, {{25, 160}, {525, 1440}, {570, 320}, {572, 320}}},
    {170, {{215, 120}, {551, 400}, {555, 500}, {514, 400}}},
    {171, {{247, 100}, {524, 360}, {567, 360}, {522, 400}}},
    {172, {{219, 150}, {529, 400}, {530, 400}, {511, 300}}},
    {173, {{211, 100}, {561, 320}, {545, 500}, {547, 400}}},
    {174, {{261, 100}, {561, 600}, {562, 100}, {579, 500}}},
    {175, {{207, 100}, {545, 600}, {546, 100}, {562, 300}}},
};

// Linear scan that returns the earliest row with this number, or nullptr if there is none. The
// main test compares the returned address with the current row to learn whether that row is the
// class's first.
const TierRow* FirstRowOf(int number)
{
    for (const TierRow& r : kTierRows) {
        if (r.number == number) return &r;
    }
    return nullptr;
}

}  // namespace

using FieldEnemyTable = FieldEnemyFixture;

TEST_F(FieldEnemyTable, EveryClassAtEveryTierItHas)
{
    for (const TierRow& row : kTierRows) {
        // 103 at tier 10 is the only row whose built unit must have every drop slot empty.
        const bool noDrops = row.number == 103 && row.tier == 10;
        // The first row of a class also serves the compendium's tier 0 and the negative tiers.
        std::vector<int> tiers = {row.tier};
        // Only a class's first row gets the extra tiers, so for it the list becomes {tier, 0, -1},
        // e.g. {1, 0, -1}. Later rows are built at their own tier alone.
        if (FirstRowOf(row.number) == &row) tiers.insert(tiers.end(), {0, -1});
        for (int tier : tiers) {
            SCOPED_TRACE(testing::Message() << row.number << " at tier " << tier);
            CUnit* u = Build(row.number, tier);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->unitId, row.number);
            EXPECT_EQ(u->level, row.level);
            EXPECT_EQ(u->stats[StatMaxHp], row.hp);
            EXPECT_EQ(u->hp, row.hp);
            // A picture must be loaded at every tier except 0. Tier -1 therefore expects a sprite,
            // while tier 0 expects none.
            EXPECT_EQ(u->sprite != 0, tier != 0);

            // The loop has no break, so it keeps the last match. Since each number appears once in
            // kEnemyDrops, the last match is also the only one.
            const EnemyDrops* expected = nullptr;
            for (const EnemyDrops& e : kEnemyDrops) {
                if (e.number == row.number) expected = &e;
            }
            // A tier row whose class has no drop entry fails here and ends this case before the
            // slot loop dereferences it.
            ASSERT_NE(expected, nullptr);
            for (int d = 0; d < kDropSlots; d++) {
                // For the 103 tier 10 exception every slot is compared against {0, 0}, not against
                // 103's listed drops.
                const DropSlot want = noDrops ? DropSlot{0, 0} : expected->drops[d];
                EXPECT_EQ(u->drops[d].itemId, want.itemId) << "slot " << d;
                EXPECT_EQ(u->drops[d].chance, want.chance) << "slot " << d;
            }
            // Four turns run the script's choices. TakeQueue is then called before the next build,
            // so the actions of different units are not mixed.
            for (int turn = 0; turn < 4; turn++) u->ChooseAction();
            TakeQueue();
        }
    }
}

// Tiers without a row of their own take none, except that 150 and 161 give their second row to
// every tier from 2 up.
TEST_F(FieldEnemyTable, TiersWithoutARowTakeNone)
{
    // Each class in the drop table is tried at a fixed set of tiers, and only tiers without a row
    // of their own are built.
    for (const EnemyDrops& e : kEnemyDrops) {
        const bool secondRowTakesHigherTiers = e.number == 150 || e.number == 161;
        // Tier 99 lies above every tier in the tables, so it tests a tier far beyond the last row.
        for (int tier : {2, 3, 4, 10, 11, 12, 99}) {
            const TierRow* own = nullptr;
            for (const TierRow& r : kTierRows) {
                if (r.number == e.number && r.tier == tier) own = &r;
            }
            // For example, 101 has a tier 2 row, so tier 2 is skipped, while 101 at tier 3 is
            // built and checked. 150 and 161 are skipped at every tier in the list.
            if (own || secondRowTakesHigherTiers) continue;
            SCOPED_TRACE(testing::Message() << e.number << " at tier " << tier);
            CUnit* u = Build(e.number, tier);
            // With no row, every stat, the experience and the money come out zero.
            EXPECT_EQ(u->level, 0);
            EXPECT_EQ(u->hp, 0);
            EXPECT_EQ(u->stats[StatMaxHp], 0);
            EXPECT_EQ(u->exp, 0);
            EXPECT_EQ(u->money, 0);
            // The class's drop table still applies, though. For example, 103 at tier 3 has level 0
            // and HP 0, yet its slot 0 still drops item 222.
            EXPECT_EQ(u->drops[0].itemId, e.drops[0].itemId);
        }
    }
}

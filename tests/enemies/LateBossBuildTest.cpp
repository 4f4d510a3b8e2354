// Building the rematch, optional and deep-floor bosses: every class at every tier it has
// against its rows as the tables write them, the pictures they borrow and the ones of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DragonParts.h"
#include "EnemyTableColumns.h"
#include "FieldEnemyFixture.h"
#include "battle/Factories.h"
#include "enemies/CBossEnemy.h"

using enemy_test::CallsOf;
using enemy_test::ExpectBossRow;
using enemy_test::FieldEnemyClassesIn;
using enemy_test::FieldEnemyFixture;
using enemy_test::NewDragonPart;
using enemy_test::Split;
using enemy_test::kDragonParts;

namespace {

// One row of the three tables of a boss, in their columns and notation, and the class whose
// picture file it shows (its own number unless it borrows one).
struct LateBossRow {
    // Class number. Consecutive rows may share a number when tiers differ, as 9411 does.
    int number;
    // Split on commas and read with atoi. Every tier listed is built and checked against this same
    // row.
    const char* tiers;  // "0, 1" or "2"
    int level;
    int64_t hp, attack, defence, magic, mind, agility, evasion, accuracy;
    int exp, money;
    const char* races;     // by RaceOrder word
    const char* elements;  // fire/cold/wind/nature/magic/spirit/nether/physical/none
    const char* ailments;
    const char* debuffs;
    // Drops as comma-separated item:chance pairs in slot order. An empty string means no drops.
    const char* drops;  // item:chance, in slot order
    // Folder and file prefix that the load call must start with. It is checked only when the class
    // shows its own picture.
    const char* picture;
    int scale;
    // Class whose tier 1 picture load this row must repeat exactly. It equals number when the
    // class shows its own picture.
    int pictureOf;
};

// The rows must list numbers in the same order FieldEnemyClassesIn returns them, because the first
// test compares the list of distinct numbers. Rows with the same number must be adjacent. For
// example, the two 9411 rows add 9411 once. 9301 to 9314 borrow pictures from other classes, and
// 9360 borrows from 9359.
constexpr LateBossRow kRows[] = {
    {9301, "0, 1", 112, 1128000, 13200, 40000, 0, 40000, 600, 35, 150, 70000, 24400, "yokai, animal, oni",
     "66/100/100/200/100/100/150/66/100", "10/33/60/33/0/40/50", "50/20/75/20/66/0/0", "",
     "img1/Enemy/01_", 50, 9001},
    {9302, "0, 1", 116, 1888200, 15800, 88000, 8000, 44000, 1680, 20, 150, 84000, 28400, "human, flying, insect",
     "100/100/160/160/160/80/80/80/100", "200/60/20/20/100/60/100", "75/33/100/33/100/48/0", "",
     "img1/Enemy/03_", 50, 9032},
    {9303, "0, 1", 118, 2008200, 14800, 50000, 15800, 92000, 2000, 32, 100, 88000, 28800, "human, flying, insect",
     "66/200/200/200/140/100/100/66/100", "0/200/20/40/0/0/80", "0/0/0/0/0/0/0", "",
     "img1/Enemy/04_", 50, 9040},
    {9304, "0, 1", 120, 1940000, 13600, 56000, 9000, 100000, 1360, 2, 96, 90000, 30000, "human, yokai, aquatic",
     "200/200/100/100/120/100/100/70/100", "60/20/40/100/0/40/200", "100/0/0/0/0/0/0", "",
     "img1/Enemy/05_", 100, 9050},
    {9305, "0, 1", 122, 880000, 6400, 200000, 19200, 200000, 600, 0, 108, 88880, 44440, "plant, aquatic, inorganic",
     "300/200/50/100/100/100/50/200/100", "100/80/0/60/0/0/200", "0/200/0/200/0/50/50", "",
     "img1/Enemy/06_", 50, 9060},
    {9306, "0, 1", 124, 2224000, 20000, 60000, 10000, 60000, 600, 0, 108, 96800, 24800, "plant, oni",
     "66/100/140/300/180/100/100/80/100", "100/100/0/50/66/0/128", "25/0/100/0/100/60/60", "",
     "img1/Enemy/07_", 100, 9075},
    {9307, "0, 1", 126, 2780000, 100, 60000, 36000, 1000000, 540, 0, 200, 120000, 32000, "ghost, oni",
     "100/100/100/100/500/100/50/50/100", "100/100/100/40/100/0/200", "0/0/0/1000/0/0/0", "",
     "img1/Enemy/14_", 100, 9140},
    {9308, "0, 1", 128, 2584400, 36000, 150000, 100, 36000, 880, 16, 160, 128000, 48000, "human, oni",
     "50/500/100/100/150/50/150/150/100", "60/100/100/100/100/100/100", "40/50/50/50/40/50/50", "",
     "img1/Enemy/15_", 100, 9150},
    {9309, "0, 1", 130, 1666666, 15600, 66666, 15600, 66666, 600, 2, 100, 144000, 14444, "oni, other",
     "500/100/50/100/100/50/500/50/100", "200/200/0/200/0/200/200", "60/0/60/0/50/60/60", "",
     "img1/Enemy/16_", 100, 9160},
    {9310, "0, 1", 132, 1960000, 13600, 80000, 13600, 80000, 450, 0, 100, 188888, 64000, "inorganic, oni, other",
     "50/100/100/100/500/100/100/50/100", "100/100/100/100/100/100/500", "0/0/0/0/0/0/0", "",
     "img1/Enemy/18_", 100, 9180},
    {9311, "0, 1", 132, 1180000, 6400, 56000, 15600, 56000, 550, 0, 144, 0, 0, "inorganic, oni, other",
     "100/50/100/100/100/100/50/500/100", "0/50/50/50/0/0/200", "100/100/66/100/100/100/100", "",
     "img1/Enemy/18_", 100, 9181},
    {9312, "0, 1", 132, 1280000, 5000, 24000, 5000, 24000, 350, 10, 100, 0, 0, "inorganic, oni, other",
     "100/100/500/50/200/50/100/100/100", "0/50/0/100/0/0/200", "100/100/100/100/100/100/100", "",
     "img1/Enemy/18_", 100, 9182},
    {9313, "0, 1", 134, 1488000, 4400, 300000, 12800, 200000, 900, 0, 200, 132000, 48000, "oni, divine spirit",
     "300/300/300/300/200/200/200/150/100", "100/100/100/100/100/0/200", "64/0/64/0/100/50/50", "",
     "img1/Enemy/20_", 100, 9200},
    {9314, "0, 1", 136, 1588660, 17200, 256000, 4800, 256000, 720, 2, 120, 150000, 40000, "oni, divine spirit",
     "200/200/200/200/100/100/66/100/100", "100/100/100/100/100/100/200", "100/0/60/0/100/50/50", "",
     "img1/Enemy/20_", 100, 9201},
    {9341, "0, 1", 122, 2456666, 14200, 100000, 100, 50000, 754, 12, 128, 87600, 19999, "other",
     "75/100/100/100/150/50/500/75/100", "75/100/20/66/500/0/500", "100/0/0/0/25/50/50", "",
     "img2/Enemy/00_", 100, 9341},
    {9342, "0, 1", 132, 2166666, 14800, 60000, 18000, 120000, 640, 0, 100, 95999, 25555, "other",
     "125/100/66/100/120/50/500/75/100", "100/100/100/100/500/0/500", "70/0/70/0/100/50/50", "",
     "img2/Enemy/00_", 100, 9342},
    {9343, "0, 1", 142, 4056666, 22000, 48000, 24000, 48000, 999, 0, 100, 112222, 37888, "other",
     "100/60/100/60/200/200/200/200/100", "100/100/100/100/100/20/200", "33/0/33/0/100/50/50", "",
     "img2/Enemy/00_", 100, 9343},
    {9351, "0, 1", 128, 1540000, 18000, 1000000, 12400, 1000000, 500, 0, 110, 666, 666, "other",
     "200/100/100/70/200/200/500/70/100", "0/100/100/50/100/50/200", "50/0/50/0/33/50/50", "320:0",
     "img2/Enemy/00_", 100, 9351},
    {9352, "0, 1", 144, 2154500, 25600, 120000, 25600, 72000, 700, 8, 1000, 154000, 54000, "inorganic, divine spirit, other",
     "80/80/150/150/100/200/200/200/200", "500/500/0/500/500/0/500", "70/70/70/70/60/70/70", "318:10000",
     "img2/Enemy/00_", 100, 9352},
    {9353, "0, 1", 156, 3960000, 14000, 154000, 14000, 240000, 2500, 0, 200, 188000, 48000, "inorganic, divine spirit, other",
     "100/60/100/60/200/200/200/200/100", "100/100/100/0/100/20/200", "60/66/40/66/0/50/50", "317:10000",
     "img2/Enemy/00_", 100, 9353},
    {9354, "0, 1", 152, 2568000, 24000, 128000, 24000, 128000, 600, 8, 120, 172200, 35560, "human, divine spirit",
     "100/60/100/60/200/200/200/200/100", "80/100/40/80/40/40/300", "40/50/40/50/75/50/50", "319:10000",
     "img2/Enemy/00_", 100, 9354},
    {9355, "0, 1", 142, 1190000, 32000, 188000, 10000, 78000, 480, 2, 100, 0, 0, "inorganic",
     "500/66/100/100/200/80/100/100/100", "100/100/0/100/0/100/200", "100/0/40/0/0/50/50", "",
     "img1/Enemy/05_", 100, 9355},
    {9356, "0, 1", 142, 1280000, 10000, 156000, 20000, 156000, 528, 0, 144, 0, 0, "inorganic",
     "66/500/100/100/80/200/100/100/100", "100/100/100/0/100/0/200", "0/0/100/0/100/0/0", "",
     "img1/Enemy/06_", 100, 9356},
    {9357, "0, 1", 142, 1080000, 25000, 88000, 25000, 80000, 640, 50, 90, 0, 0, "inorganic",
     "100/100/500/66/100/100/200/80/100", "0/100/100/100/100/100/66", "25/50/25/50/50/50/50", "",
     "img1/Enemy/06_", 100, 9357},
    {9358, "0, 1", 142, 1440000, 22000, 88000, 22000, 188000, 400, 0, 150, 0, 0, "inorganic",
     "100/100/66/500/100/100/80/200/100", "100/0/100/100/100/100/200", "100/100/100/100/50/100/100", "",
     "img1/Enemy/07_", 100, 9358},
    {9359, "0, 1", 120, 1000000000, 10000, 1000000000, 10000, 1000000000, 640, 0, 100, 0, 0, "inorganic",
     "100/100/100/100/100/100/100/100/100", "100/1000/100/1000/100/100/1000", "100/100/100/100/100/100/100", "",
     "img1/Enemy/12_", 50, 9359},
    {9360, "0, 1", 170, 4500000, 36600, 150000, 14400, 150000, 800, 8, 128, 0, 0, "inorganic, divine spirit",
     "100/100/100/100/100/100/100/100/100", "200/100/0/1000/0/200/1000", "25/25/25/25/200/100/100", "",
     "img1/Enemy/12_", 40, 9359},
    {9361, "0, 1", 160, 2500000, 10000, 200000, 24000, 75000, 560, 8, 100, 0, 0, "yokai, divine spirit, other",
     "100/100/100/100/100/100/100/100/100", "60/1000/50/1000/50/0/1000", "100/50/100/50/100/100/100", "",
     "img2/Enemy/00_", 0, 9361},
    {9362, "0, 1", 160, 2000000, 20000, 75000, 20000, 200000, 320, 8, 100, 0, 0, "inorganic",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img2/Enemy/00_", 50, 9362},
    {9400, "0, 1", 240, 1440000, 99999, 650000, 19999, 450000, 760, 5, 100, 500000, 88000, "inorganic, oni, dragon",
     "150/150/150/150/50/60/250/200/100", "20/100/40/1000/40/40/1000", "100/200/100/0/200/100/100", "378:3300, 397:2500, 576:5000",
     "img3/Enemy/50_", 100, 9400},
    {9401, "0, 1", 400, 12880000, 97666, 47777, 206666, 196666, 2176, 16, 177, 1448000, 320000, "oni, divine spirit",
     "150/66/66/100/200/200/100/100/100", "0/320/0/320/0/0/1000", "0/0/0/0/0/0/0", "",
     "img3/Enemy/49_", 60, 9401},
    {9402, "0, 1", 488, 19200000, 550000, 400000, 300000, 340000, 2400, 6, 124, 3505000, 650000, "inorganic, divine spirit",
     "70/100/50/100/100/200/200/200/100", "50/88/0/110/200/0/1000", "300/30/300/30/300/300/300", "",
     "img3/Enemy/48_", 60, 9402},
    {9403, "0, 1", 788, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "divine spirit, other",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/47_", 60, 9403},
    {9410, "0, 1", 210, 8761600, 52000, 12000, 52000, 240000, 1000, 8, 120, 369900, 89800, "yokai, animal",
     "150/150/50/150/150/150/150/150/100", "100/75/20/1000/40/100/1000", "80/80/80/80/80/80/80", "381:3300, 411:1000",
     "img3/Enemy/48_", 50, 9410},
    {9411, "0, 1", 199, 3880000, 35600, 46600, 18800, 36600, 1280, 10, 144, 150000, 44000, "human, divine spirit",
     "200/80/164/100/100/150/100/66/100", "24/200/100/80/24/64/500", "75/66/66/66/200/100/100", "",
     "img3/Enemy/47_", 60, 9411},
    {9411, "2", 229, 9880000, 39800, 36600, 18800, 26600, 6000, 10, 144, 200000, 70000, "human, divine spirit",
     "200/80/164/100/100/150/100/66/100", "24/200/100/80/24/64/500", "75/66/66/66/200/100/100", "49:3300, 592:5000, 594:5000",
     "img3/Enemy/47_", 60, 9411},
    {9412, "0, 1", 240, 4880000, 45999, 132000, 45999, 132000, 5000, 8, 144, 418990, 98990, "human, divine spirit",
     "150/150/150/150/75/100/100/75/100", "20/30/20/90/20/20/1000", "20/20/20/20/250/100/100", "",
     "img3/Enemy/22_", 100, 9412},
    {9413, "0, 1", 200, 1276788, 24400, 100000, 24400, 63220, 500, 1, 100, 0, 0, "inorganic, dragon, divine spirit",
     "100/100/100/100/100/100/100/100/100", "100/100/100/1000/100/100/1000", "100/0/100/0/100/100/100", "",
     "img3/Enemy/22_", 0, 9413},
};

// The parts of the dragon, built only by hand.
constexpr LateBossRow kDragonRows[] = {
    {9420, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9420},
    {9421, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9421},
    {9422, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9422},
    {9423, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9423},
    {9424, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9424},
    {9430, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9430},
    {9431, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9431},
    {9432, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9432},
    {9433, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9433},
    {9434, "0, 1", 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9434},
    {9435, "0, 1", 334, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0, "dragon",
     "100/100/100/100/100/100/100/100/100", "100/25/100/1000/100/100/1000", "100/50/100/50/25/100/100", "",
     "img3/Enemy/25_", 0, 9435},
};

// Script words a constructor presets: none but 9351's count of its own first filling of slot 13.
int LatePresetWord(int number, int word)
{
    // For example, (9351, 21) gives 1, while (9351, 20) and (9352, 21) give 0. ExpectBossRow takes
    // this as the expected value of each preset word.
    return number == 9351 && word == 21 ? 1 : 0;
}


// Fixture whose builds use the boss factory. The maker is assigned after the base SetUp has run,
// so Build and BuildRecorded in these tests go through NewBossEnemy.
class LateBossBuild : public FieldEnemyFixture {
protected:
    void SetUp() override
    {
        FieldEnemyFixture::SetUp();
        maker = NewBossEnemy;
    }
};

}  // namespace

// Every row at every tier it names: the numbers, and at tiers above 0 one picture, the very file
// of the class it borrows from (a rematch shows its story boss), else its own under the row's
// folder and prefix. The compendium's tier 0 loads nothing.
TEST_F(LateBossBuild, EveryClassAtEveryTierMatchesItsRows)
{
    // Distinct class numbers in the order the rows first show them, compared at the end with the
    // maker's own list.
    std::vector<int> built;
    for (const LateBossRow& row : kRows) {
        std::vector<std::string> lender;
        // For a borrower, the lender is built once at tier 1, before the tier loop, and its
        // LoadGraph calls become the expected load.
        if (row.pictureOf != row.number) lender = CallsOf(BuildRecorded(row.pictureOf, 1), "LoadGraph");
        // The pieces of "0, 1" are "0" and " 1". Since atoi skips leading whitespace, the tiers
        // come out as 0 and 1.
        for (const std::string& t : Split(row.tiers, ',')) {
            const int tier = std::atoi(t.c_str());
            SCOPED_TRACE(testing::Message() << row.number << " at tier " << tier);
            CUnit* u = nullptr;
            // The returned log holds the calls recorded during this build, and u receives the
            // built unit.
            const std::vector<std::string> log = BuildRecorded(row.number, tier, &u);
            ASSERT_NE(u, nullptr);
            ExpectBossRow(u, row, LatePresetWord);
            // Every build is expected to sit in slot 12 and to point back at the fixture's battle.
            EXPECT_EQ(u->slot, 12);
            EXPECT_EQ(u->battle, battle.get());
            const std::vector<std::string> loads = CallsOf(log, "LoadGraph");
            // Because every recorded entry must be a LoadGraph call, a build may record no other
            // call.
            EXPECT_EQ(log.size(), loads.size());
            // At tier 0 nothing may be loaded and the sprite stays 0. The picture checks below are
            // skipped for that tier.
            if (tier == 0) {
                EXPECT_TRUE(loads.empty());
                EXPECT_EQ(u->sprite, 0);
                continue;
            }
            // Any tier above 0 loads exactly one picture, so loads[0] below is valid.
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_NE(u->sprite, 0);
            // For example, 9360 at tier 1 must record the very same LoadGraph text that 9359
            // recorded at tier 1.
            if (row.pictureOf != row.number) {
                EXPECT_EQ(loads, lender);
                continue;
            }
            // rfind with position 0 acts as a starts-with test. For 9359 the call text must begin
            // with LoadGraph(" followed by img1/Enemy/12_.
            EXPECT_EQ(loads[0].rfind(std::string("LoadGraph(\"") + row.picture, 0), 0u) << loads[0];
            // The class's own picture name followed by .png must also appear somewhere in the
            // call.
            EXPECT_NE(loads[0].find(std::string(EnemyPictureName(row.number)) + ".png"), std::string::npos) << loads[0];
        }
        // A number is added only when it differs from the last one added. This relies on rows of
        // one class being adjacent.
        if (built.empty() || built.back() != row.number) built.push_back(row.number);
    }
    // Every class the maker has in these blocks has its rows here, and no other number builds.
    EXPECT_EQ(FieldEnemyClassesIn(9300, 9499, NewBossEnemy), built);
}

// A rematch is its own enemy: the battle counts and lists it under its own number, 9310 too,
// though it shows the picture of the boss it stands for; and it leaves no drop.
TEST_F(LateBossBuild, RematchesKeepTheirOwnNumberAndDropNothing)
{
    // Each rematch is created at tier 1 in slot 13. It must keep its own number even though its
    // row borrows another class's picture, as 9310 borrows 9180's.
    for (int number = 9301; number <= 9314; number++) {
        battle->CreateEnemy(13, number, 1);
        const CUnit* u = battle->units[13];
        ASSERT_NE(u, nullptr) << number;
        EXPECT_EQ(u->unitId, number);
        // Every drop slot must be empty, matching the empty drops column of these rows.
        for (const DropSlot& d : u->drops) EXPECT_TRUE(d.itemId == 0 && d.chance == 0) << number;
    }
}

// 9411 fights twice: the second battle's tier 2 is the stronger form with its three drops, which
// stand from tier 2 up even where no row gives a tier its stats.
TEST_F(LateBossBuild, NineFourElevenDropsOnlyFromTierTwo)
{
    // Expected level and HP of 9411 at a tier, and whether its three tier 2 drops must be present.
    struct Case {
        int tier;
        int level;
        int64_t hp;
        bool drops;
    };
    // Tiers 0 and 1 take the "0, 1" row and tier 2 takes the "2" row. Tier 3 has no row, so its
    // stats are zero but the drops remain.
    const Case cases[] = {{0, 199, 3880000, false}, {1, 199, 3880000, false}, {2, 229, 9880000, true}, {3, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        CUnit* u = Build(9411, c.tier);
        EXPECT_EQ(u->level, c.level);
        EXPECT_EQ(u->hp, c.hp);
        // The three drops from the tier 2 row's column 49:3300, 592:5000, 594:5000, in slot order.
        const DropSlot expected[3] = {{49, 3300}, {592, 5000}, {594, 5000}};
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(u->drops[k].itemId, c.drops ? expected[k].itemId : 0) << k;
            EXPECT_EQ(u->drops[k].chance, c.drops ? expected[k].chance : 0) << k;
        }
        // The fourth slot must be empty at every tier.
        EXPECT_EQ(u->drops[3].itemId, 0);
    }
}

// The parts of the dragon have classes of their own but the factory builds none of them: a
// request leaves the slot empty and releases the unit that stood there.
TEST_F(LateBossBuild, TheDragonsPartsAreBuiltByNoRequest)
{
    // A unit that reports its own release.
    struct Watched : CUnit {
        // Points at a flag owned by the loop body. The destructor sets it, which works through a
        // CUnit pointer only because the base destructor is virtual.
        bool* released;
        explicit Watched(bool* flag) : released(flag) {}
        ~Watched() override { *released = true; }
    };
    for (int number : kDragonParts) {
        SCOPED_TRACE(number);
        bool released = false;
        // The watched unit is handed to the battle's slot 13 with new. The test expects
        // CreateEnemy to destroy it.
        battle->units[13] = new Watched(&released);
        // Recording is switched on and the log cleared right before the call, so the log holds
        // only what CreateEnemy did. Recording is switched off again afterwards.
        KitTest_SetRecording(true);
        KitTest_ClearLog();
        battle->CreateEnemy(13, number, 1);
        const std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        EXPECT_TRUE(released);
        // The request must leave slot 13 empty and load no picture.
        EXPECT_EQ(battle->units[13], nullptr);
        EXPECT_TRUE(CallsOf(log, "LoadGraph").empty());
    }
}

// Built by hand, each part matches its rows; the heads are pictured under their names and 1 or
// 2 (the second set shares the first set's names), the whole dragon under its name.
TEST_F(LateBossBuild, TheDragonsPartsMatchTheirRows)
{
    // Only this test builds with the part maker, since gtest gives each test a fresh fixture whose
    // SetUp installs NewBossEnemy again.
    maker = NewDragonPart;
    for (const LateBossRow& row : kDragonRows) {
        for (int tier : {0, 1}) {
            SCOPED_TRACE(testing::Message() << row.number << " at tier " << tier);
            CUnit* u = nullptr;
            const std::vector<std::string> loads = CallsOf(BuildRecorded(row.number, tier, &u), "LoadGraph");
            ASSERT_NE(u, nullptr);
            ExpectBossRow(u, row, LatePresetWord);
            // Tier 0 must load nothing and tier 1 exactly one picture, so loads[0] is read only at
            // tier 1.
            ASSERT_EQ(loads.size(), tier == 0 ? 0u : 1u);
            if (tier == 1) {
                // The folder prefix must be directly followed by the picture name and .png. For
                // 9420 that is img3/Enemy/25_ plus its picture name plus .png.
                EXPECT_NE(loads[0].find(std::string(row.picture) + EnemyPictureName(row.number) + ".png"), std::string::npos);
            }
        }
        const std::string name = EnemyName(row.number);
        // 9420 to 9424 map to themselves and 9430 to 9434 map to 9420 to 9424. The 9435 result,
        // 9425, is never used because the branch below handles 9435 apart.
        const int head = row.number < 9430 ? row.number : row.number - 10;
        if (row.number == 9435) {
            EXPECT_STREQ(EnemyPictureName(row.number), name.c_str());
        } else {
            // For example, 9431 must share 9421's name, and its picture name is that name followed
            // by 2. A part from 9420 to 9424 adds 1 instead.
            EXPECT_EQ(name, EnemyName(head));
            EXPECT_EQ(std::string(EnemyPictureName(row.number)), name + (row.number < 9430 ? "1" : "2"));
        }
    }
}

// The town's list builders: warp points and the warp itself, the shop's stock and recipes,
// the subclass offers, the favourite formation plates and the two exchange lists.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"
#include "tests/party/PartyTestSupport.h"
#include "town/CTown.h"

using partytest::Call;
using partytest::Contains;
using partytest::DrawsOf;
using partytest::PartyHandle;
using partytest::Recorded;
using partytest::World;

namespace {

// ItemStock's obtained flags are static, so the fixture clears them before and after each test to
// keep one test's items out of the next.
class TownLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The labyrinth's events pointer is set before any test body runs, so warps act on the
        // fixture's own event manager.
        w.labyrinth->events = w.events.get();
        ItemStock::Clear();
    }
    void TearDown() override { ItemStock::Clear(); }

    // Sets each listed item's flag to 1 and leaves the others alone, so successive calls add up
    // until ItemStock::Clear.
    void Obtain(std::initializer_list<int> items)
    {
        for (int item : items) ItemStock::obtained[item] = 1;
    }
    // Copies indices 0 through ShopListLast inclusive: a Last of 2 gives three entries, and a Last
    // of -1 gives an empty vector.
    std::vector<int> Shop() const
    {
        return std::vector<int>(town().ShopList, town().ShopList + town().ShopListLast + 1);
    }
    // Flattens one recipe row into item, count, item, count. Six pairs give the twelve numbers the
    // tests compare against.
    std::vector<int> Pairs(int row) const
    {
        std::vector<int> out;
        for (const ItemAmount& p : town().CraftRecipes[row].pairs) {
            out.push_back(p.item);
            out.push_back(p.count);
        }
        return out;
    }
    // Searches the built list linearly. The row found is also the CraftRecipes row that holds that
    // result's pairs. Returns -1 when the result is absent.
    int RowOf(int result) const
    {
        for (int r = 0; r <= town().ShopListLast; ++r) {
            if (town().ShopList[r] == result) return r;
        }
        return -1;
    }
    // The same inclusive copy as Shop, over the warp list.
    std::vector<int> Warps() const
    {
        return std::vector<int>(town().WarpList, town().WarpList + town().WarpListLast + 1);
    }
    CTown& town() const { return *w.town; }

    World w;
};

// The gate's fixed order, 1024 before 1023 and the deep floors from 50 down.
const std::vector<int> kWarpOrder = {
    201,  202,  301,  302,  401,  402,  501,  502,  601,  602,  701,  702,  801,  802,  901,
    1001, 1002, 1101, 1201, 1202, 1203, 1204, 1301, 1401, 1402, 1403, 1501, 1502, 1503, 1601,
    1602, 1603, 1701, 1801, 1802, 1901, 1902, 2001, 2002, 2003, 1128, 1129, 1024, 1023, 934,
    935,  826,  1351, 1418, 1513, 1514, 1616, 2101, 5001, 4901, 4902, 4903, 4801, 4701,
};

// With no flags set, the list is just the fixed 0 and 100. With all 59 checkpoints done, it has 2
// + 59 = 61 entries, so WarpListLast is 60.
TEST_F(TownLists, TheWarpListOffersTheStartAndEveryDoneCheckpointInItsFixedOrder)
{
    town().BuildWarpList();
    EXPECT_EQ(Warps(), (std::vector<int>{0, 100}));

    // A flag value of 2 marks a checkpoint done.
    for (int id : kWarpOrder) w.SetFlag(id, 2);
    town().BuildWarpList();
    std::vector<int> all = {0, 100};
    all.insert(all.end(), kWarpOrder.begin(), kWarpOrder.end());
    EXPECT_EQ(town().WarpListLast, 60);
    EXPECT_EQ(Warps(), all);

    // Armed is not done; any value past done still counts. A shorter list leaves no old ids.
    for (int id : kWarpOrder) w.SetFlag(id, 0);
    // 201 at 1 is left out. 1402 at 3 is kept, so the list becomes {0, 100, 1402}.
    w.SetFlag(201, 1);
    w.SetFlag(1402, 3);
    town().BuildWarpList();
    EXPECT_EQ(Warps(), (std::vector<int>{0, 100, 1402}));
    // Every slot from 3 up to kWarpListSize must read 0, although the build before filled 61
    // slots.
    for (int i = 3; i < kWarpListSize; ++i) EXPECT_EQ(town().WarpList[i], 0) << i;
}

TEST_F(TownLists, AWarpPutsTheLabyrinthOnItsPointAndKeepsTheFacing)
{
    struct Case {
        int id;
        int floor;
        int x;
        int y;
    };
    const Case cases[] = {
        {100, 1, 65, 65},   {301, 3, 39, 37},    {934, 9, 111, 110}, {2003, 20, 60, 105},
        {1024, 10, 99, 17}, {4701, 47, 60, 64},  {5001, 50, 51, 53},
    };
    CLabyrinth& lab = *w.labyrinth;
    for (const Case& c : cases) {
        // Facing is reset to 8 before each warp, so a warp that rewrote it would fail the check
        // below.
        lab.Facing = 8;
        town().WarpToPoint(c.id);
        EXPECT_EQ(lab.Floor, c.floor) << c.id;
        EXPECT_EQ(lab.PosX, c.x) << c.id;
        EXPECT_EQ(lab.PosY, c.y) << c.id;
        EXPECT_EQ(lab.Facing, 8) << c.id;
    }

    // An id the table does not know reloads the floor the labyrinth stands on, where it stands.
    lab.Floor = 7;
    lab.PosX = 12;
    lab.PosY = 34;
    lab.Facing = 2;
    // The unknown id 777 must still load the title graph of the floor the labyrinth stands on,
    // here F7.
    const auto log = Recorded([&] { town().WarpToPoint(777); });
    EXPECT_EQ(lab.Floor, 7);
    EXPECT_EQ(lab.PosX, 12);
    EXPECT_EQ(lab.PosY, 34);
    EXPECT_EQ(lab.Facing, 2);
    EXPECT_TRUE(Contains(log, "LoadGraph(\"img1/Dungeon/F7/Title.png\", 0)"));
}

// Each case starts from a cleared stock, sets its obtained items and deepest floor, then builds.
// The list must match, ShopListLast must be size - 1 (-1 when empty), and the slot just past the
// end must be 0.
TEST_F(TownLists, TheShopStockGrowsWithTheDeepestFloorAndTheObtainedFlags)
{
    struct Case {
        const char* what;
        int category;
        int deepest;
        std::vector<int> obtained;
        std::vector<int> stock;
    };
    // Category 1 at floor 4 has six more items than a new game. Floor 5 appends 249 and 250, while
    // category 0 stays the same from floor 4 to floor 5.
    const std::vector<int> subAtFour = {205, 209, 213, 217, 221, 201, 206, 210, 214, 218, 222, 202};
    std::vector<int> subAtFive = subAtFour;
    subAtFive.insert(subAtFive.end(), {249, 250});
    // Items 28, 29 and 30 form a chain: obtaining 28 offers 29 instead, 28 and 29 together offer
    // 30, and all three drop out. Categories 2 and -1 give an empty list even at floor 19.
    const Case cases[] = {
        {"new game, main", 0, 0, {}, {1, 13, 28}},
        {"floor 1, main", 0, 1, {}, {1, 13, 28}},
        {"new game, sub", 1, 0, {}, {205, 209, 213, 217, 221, 201}},
        {"floor 4, main", 0, 4, {}, {1, 13, 5, 9, 11, 28}},
        {"floor 5, main as at 4", 0, 5, {}, {1, 13, 5, 9, 11, 28}},
        {"floor 9, main", 0, 9, {}, {1, 13, 5, 9, 11, 2, 6, 14, 26, 28}},
        {"floor 4, sub", 1, 4, {}, subAtFour},
        {"floor 5, sub", 1, 5, {}, subAtFive},
        {"28 obtained", 0, 0, {28}, {1, 13, 29}},
        {"28 and 29 obtained", 0, 0, {28, 29}, {1, 13, 30}},
        {"all three obtained", 0, 0, {28, 29, 30}, {1, 13}},
        // Each of the three is tested on its own rule.
        {"29 alone obtained", 0, 0, {29}, {1, 13, 28, 30}},
        {"no such category", 2, 19, {}, {}},
        {"negative category", -1, 19, {}, {}},
    };
    for (const Case& c : cases) {
        ItemStock::Clear();
        for (int item : c.obtained) ItemStock::obtained[item] = 1;
        w.roster->words[Word::deepestFloor] = c.deepest;
        town().BuildShopStock(c.category);
        EXPECT_EQ(Shop(), c.stock) << c.what;
        EXPECT_EQ(town().ShopListLast, int(c.stock.size()) - 1) << c.what;
        EXPECT_EQ(town().ShopList[c.stock.size()], 0) << c.what;
    }

    // Floor 19 gives the full category-1 list of 47 entries, ending with 266 and 269. Floor 40
    // keeps the count at 47, so nothing is added past 19.
    w.roster->words[Word::deepestFloor] = 19;
    town().BuildShopStock(1);
    ASSERT_EQ(town().ShopListLast, 46);
    EXPECT_EQ(town().ShopList[45], 266);
    EXPECT_EQ(town().ShopList[46], 269);
    w.roster->words[Word::deepestFloor] = 40;
    town().BuildShopStock(1);
    EXPECT_EQ(town().ShopListLast, 46);
}

TEST_F(TownLists, RecipesUnlockByTheirItemsAndCarryTheirPairs)
{
    // Nothing obtained: both craft lists are empty.
    for (int category : {0, 1}) {
        // With nothing obtained, both categories leave ShopListLast at -1 and slot 0 at zero.
        town().BuildCraftRecipes(category);
        EXPECT_EQ(town().ShopListLast, -1) << category;
        EXPECT_EQ(town().ShopList[0], 0) << category;
    }

    // 866 alone unlocks eight category-0 recipes. Row 0 uses four pairs and row 6 uses three, and
    // the unused pairs read 0, 0.
    Obtain({866});
    town().BuildCraftRecipes(0);
    EXPECT_EQ(Shop(), (std::vector<int>{42, 46, 51, 52, 53, 54, 57, 58}));
    EXPECT_EQ(Pairs(0), (std::vector<int>{581, 2, 240, 2, 592, 1, 528, 4, 0, 0, 0, 0}));
    EXPECT_EQ(Pairs(6), (std::vector<int>{581, 1, 582, 1, 600, 1, 0, 0, 0, 0, 0, 0}));

    // Recipe 353 uses five pairs; 218..220 have the 571 pair second.
    Obtain({865, 506, 507, 508});
    // Obtain does not clear, so 866 is still obtained alongside the four new items.
    town().BuildCraftRecipes(1);
    struct Case {
        int result;
        std::vector<int> pairs;
    };
    const Case cases[] = {
        {353, {592, 4, 540, 8, 542, 8, 544, 8, 546, 8, 0, 0}},
        {354, {594, 4, 548, 8, 550, 8, 552, 8, 554, 8, 0, 0}},
        {218, {561, 2, 571, 1, 506, 1, 0, 0, 0, 0, 0, 0}},
        {219, {562, 1, 571, 2, 507, 1, 0, 0, 0, 0, 0, 0}},
        {220, {562, 2, 571, 1, 508, 1, 0, 0, 0, 0, 0, 0}},
        {425, {596, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // ASSERT ends the case on a missing result, so Pairs is never called with row -1.
        const int row = RowOf(c.result);
        ASSERT_GE(row, 0) << c.result;
        EXPECT_EQ(Pairs(row), c.pairs) << c.result;
    }
}

TEST_F(TownLists, ACraftListLeavesNoPairOfTheCategoryBuiltBefore)
{
    // 863..866 unlock all sixteen category-0 recipes, which fills rows 0..15 before the category-1
    // build overwrites them.
    Obtain({863, 864, 865, 866});
    town().BuildCraftRecipes(0);
    ASSERT_EQ(town().ShopListLast, 15);
    // 561 unlocks 217, 218, 250 and 251, which does not even use it.
    ItemStock::Clear();
    Obtain({561});
    town().BuildCraftRecipes(1);
    EXPECT_EQ(Shop(), (std::vector<int>{217, 218, 250, 251}));
    EXPECT_EQ(Pairs(0), (std::vector<int>{561, 1, 571, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Pairs(3), (std::vector<int>{549, 1, 513, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Rows 4..15 held category-0 results and pairs. Each must now read 0, with all twelve pair
    // numbers zero.
    for (int r = 4; r < kShopListSize; ++r) {
        EXPECT_EQ(town().ShopList[r], 0) << r;
        EXPECT_EQ(Pairs(r), std::vector<int>(12, 0)) << r;
    }
    // A buy list after it clears the recipe rows as well.
    town().BuildShopStock(0);
    EXPECT_EQ(Pairs(0), std::vector<int>(12, 0));
}

TEST_F(TownLists, EveryRecipeOfACategoryOnceEverythingIsObtained)
{
    // Item 0 is skipped; a 0 item marks an empty pair.
    for (int item = 1; item < kItemIds; ++item) ItemStock::obtained[item] = 1;
    struct Case {
        int category;
        int last;
        int first;
        int lastResult;
    };
    // Category 0 gives sixteen rows, from 41 to 58. Category 1 gives 161 rows, from 201 to 432.
    for (const Case& c : {Case{0, 15, 41, 58}, Case{1, 160, 201, 432}}) {
        town().BuildCraftRecipes(c.category);
        EXPECT_EQ(town().ShopListLast, c.last) << c.category;
        EXPECT_EQ(town().ShopList[0], c.first) << c.category;
        EXPECT_EQ(town().ShopList[c.last], c.lastResult) << c.category;
        for (int r = 0; r <= c.last; ++r) {
            // Every row uses at least its first pair and never its sixth.
            EXPECT_NE(town().CraftRecipes[r].pairs[0].item, 0) << c.category << " row " << r;
            EXPECT_EQ(town().CraftRecipes[r].pairs[5].item, 0) << c.category << " row " << r;
        }
    }
    // The unknown category 7 builds nothing, leaving ShopListLast at -1.
    town().BuildCraftRecipes(7);
    EXPECT_EQ(town().ShopListLast, -1);
}

TEST_F(TownLists, ASubclassOffersItsSkillsInTableOrder)
{
    struct Case {
        int subclass;
        std::vector<int> skills;
    };
    const Case cases[] = {
        {102, {1020, 1021, 1022, 1023, 1024, 1025, 1320, 1321}},
        {111, {1110, 1111, 1112}},
        {113, {1130, 1131, 1132}},
        {100, {1000, 1001, 1002, 1003, 1004, 1300, 1301}},
        {114, {1140, 1141, 1320, 1321, 1440, 1441, 1442}},
        {122, {1220, 1221, 1222, 1223, 1485, 1486, 1487, 1488}},
        {0, {}},
        {99, {}},
        {123, {}},
    };
    for (const Case& c : cases) {
        // Built after a full list, so a shorter one shows it clears what it does not fill.
        town().BuildSubclassItemList(121);
        town().BuildSubclassItemList(c.subclass);
        EXPECT_EQ(town().SubclassSkillLast, int(c.skills.size()) - 1) << c.subclass;
        std::vector<int> all = c.skills;
        // The expected skills are padded with zeros to kSubclassOffers, so slots past the last
        // skill are checked as well.
        all.resize(kSubclassOffers, 0);
        EXPECT_EQ(std::vector<int>(town().SubclassSkillList, town().SubclassSkillList + kSubclassOffers), all)
            << c.subclass;
    }
    int full = 0;
    // Each of the 23 subclasses from 100 to 122 offers at least three skills. Exactly six of them
    // fill eight slots (SubclassSkillLast 7).
    for (int subclass = 100; subclass <= 122; ++subclass) {
        town().BuildSubclassItemList(subclass);
        EXPECT_GE(town().SubclassSkillLast, 2) << subclass;
        full += town().SubclassSkillLast == 7;
    }
    EXPECT_EQ(full, 6);
}

TEST_F(TownLists, AFavouriteFormationDrawsTwelvePlatesAndTheCoverWhenNotRegistered)
{
    constexpr int kCover = 4321;
    // Handle of the plate graphic drawn behind every slot.
    const int plate = PartyHandle(PIC_CHARA_BASE2);
    town().StoredFormationCover = kCover;
    const auto log = DrawsOf(Recorded([&] { town().DrawFormationSlots(20, 530, 0, 0); }), 0, 1 << 30);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        // Plates sit in three rows of four, 182 apart across, and each row moves 12 right and 56
        // up. For example, i = 4 gives 32, 474 and i = 8 gives 44, 418.
        expected.push_back(Call("DrawGraph", {20 + 182 * (i % 4) + 12 * (i / 4), 530 - 56 * (i / 4), plate, 1}));
    }
    expected.push_back(Call("DrawGraph", {0, 410, kCover, 1}));
    EXPECT_EQ(log, expected);
    EXPECT_EQ(log[4], Call("DrawGraph", {32, 474, plate, 1}));
    EXPECT_EQ(log[8], Call("DrawGraph", {44, 418, plate, 1}));

    // A registered set: its recruited members show, one no longer recruited is an empty plate.
    w.Recruit(3, 5);
    w.Record(3).portraitS = 7003;
    w.Record(7).portraitS = 7007;
    town().FavouriteFormations[2][0] = 3;
    town().FavouriteFormations[2][5] = 7;
    town().FavouriteRegistered[2] = 1;
    // Set 2 draws portrait 7003 once, no 7007 and no cover, and still draws all twelve plates.
    const auto set2 = Recorded([&] { town().DrawFormationSlots(20, 530, 2, 1); });
    EXPECT_EQ(DrawsOf(set2, 7003, 7003).size(), 1u);
    EXPECT_TRUE(DrawsOf(set2, 7007, 7007).empty());
    EXPECT_TRUE(DrawsOf(set2, kCover, kCover).empty());
    EXPECT_EQ(DrawsOf(set2, plate, plate).size(), 12u);

    // A set number outside 0..2 draws nothing rather than reading past the three sets.
    EXPECT_TRUE(DrawsOf(Recorded([&] { town().DrawFormationSlots(20, 530, 3, 0); }), 0, 1 << 30).empty());
}

TEST_F(TownLists, TheJewelListIsTheCatalogueThenEveryObtainedAwakeningItem)
{
    town().BuildJewelExchangeList();
    // The catalogue alone holds 70 entries, from 801 at price 2 to 894 at price 32.
    ASSERT_EQ(town().ExchangeLast, 69);
    EXPECT_EQ(town().ExchangeList[0].item, 801);
    EXPECT_EQ(town().ExchangeList[0].price, 2);
    EXPECT_EQ(town().ExchangeList[69].item, 894);
    EXPECT_EQ(town().ExchangeList[69].price, 32);
    EXPECT_EQ(town().ExchangeList[70].item, 0);

    // 980 is obtained before 925, yet the list gives 925 first. Obtained items are appended after
    // the catalogue in id order, each at price 20.
    Obtain({980, 925});
    town().BuildJewelExchangeList();
    ASSERT_EQ(town().ExchangeLast, 71);
    EXPECT_EQ(town().ExchangeList[70].item, 925);
    EXPECT_EQ(town().ExchangeList[70].price, 20);
    EXPECT_EQ(town().ExchangeList[71].item, 980);
    EXPECT_EQ(town().ExchangeList[71].price, 20);

    // Obtaining all 56 items from 925 to 980 gives 70 + 56 = 126 entries, so ExchangeLast is 125.
    for (int item = 925; item <= 980; ++item) ItemStock::obtained[item] = 1;
    town().BuildJewelExchangeList();
    EXPECT_EQ(town().ExchangeLast, 125);
}

TEST_F(TownLists, TheAwakeningListHoldsTheItemOfEveryRecruitedCharacter)
{
    // The jewel list is built first, so an empty awakening list must reset ExchangeLast to -1 and
    // clear slot 0.
    for (int c = 1; c <= 56; ++c) w.roster->words[Word::recruitedFlags + c] = 0;
    town().BuildJewelExchangeList();
    town().BuildAwakeningExchangeList();
    EXPECT_EQ(town().ExchangeLast, -1);
    EXPECT_EQ(town().ExchangeList[0].item, 0);

    // Character 2's flag is 3 rather than 1 and still counts. Each character c from 1 to 4 gives
    // item 924 + c at price 0.
    for (int c = 1; c <= 4; ++c) w.roster->words[Word::recruitedFlags + c] = c == 2 ? 3 : 1;
    town().BuildAwakeningExchangeList();
    ASSERT_EQ(town().ExchangeLast, 3);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(town().ExchangeList[i].item, 925 + i) << i;
        EXPECT_EQ(town().ExchangeList[i].price, 0) << i;
    }
    EXPECT_EQ(town().ExchangeList[4].item, 0);

    // Character 56 gives 924 + 56 = 980, appended after 925..928.
    w.roster->words[Word::recruitedFlags + 56] = 1;
    town().BuildAwakeningExchangeList();
    EXPECT_EQ(town().ExchangeLast, 4);
    EXPECT_EQ(town().ExchangeList[4].item, 980);
}

}  // namespace

// The shop: the menu by mode, buying against money and the 200 cap, selling for a fifth with
// the last unit kept, the sell pages of the story flags, the list wraps, and crafting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "tables/CItemDatabase.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownFrames.h"
#include "town/CTown.h"

using partytest::ArgsOf;
using partytest::Call;
using partytest::Contains;
using partytest::IndexOf;
using partytest::Recorded;
using partytest::SoundList;
using partytest::Texts;
using partytest::kCancel;
using partytest::kDecide;
using partytest::kDigitsL;
using partytest::kDown;
using partytest::kLeft;
using partytest::kRight;
using partytest::kUp;

namespace {

class Shop : public towntest::TownFrames {
protected:
    void SetUp() override
    {
        // Clearing first keeps the counts and obtained marks of an earlier test out of this one.
        ItemStock::Clear();
        // Story flags at 2 leave the craft row in the menu unless a test clears flag 44 before
        // entering.
        for (int flag : {30, 34, 40, 41, 42, 43, 44, 45}) w.SetFlag(flag, 2);
        w.system->sceneState = SCENE_TOWN;
        w.town->facility = PLACE_SHOP;
        w.town->ShopState = 1;
        w.system->sceneTimer = 0;
        // An empty joypad is read once, so the first Press of a test starts with nothing held.
        KitTest_SetJoypad(0);
        w.system->UpdateInput();
    }
    void TearDown() override
    {
        // Writes the saved prices back in the order SetPrice saved them, then empties the static
        // stock table.
        for (const Saved& p : savedPrices) CItemDatabase::price[p.id] = p.price;
        ItemStock::Clear();
    }
    void SetPrice(int id, int price)
    {
        // The old price is kept before the write so TearDown can put it back.
        savedPrices.push_back({id, CItemDatabase::price[id]});
        CItemDatabase::price[id] = price;
    }
    int64_t Money() const { return w.roster->Get64(Word::money); }
    // The buy list open on the given ids.
    void BuyList(const std::vector<int>& ids)
    {
        // Every slot is zeroed first, so ids from a longer earlier list can't remain past the new
        // end.
        for (int& id : w.town->ShopList) id = 0;
        for (size_t i = 0; i < ids.size(); ++i) w.town->ShopList[i] = ids[i];
        // ShopListLast is the index of the last entry: three ids give 2, and an empty vector gives
        // -1.
        w.town->ShopListLast = static_cast<int>(ids.size()) - 1;
        // State 11 is the buy list. Decide on the category boxes of state 10 leads to it, as the
        // main stock test asserts.
        w.town->ShopState = 11;
        w.town->ShopRowCursor = 0;
        w.town->ShopScroll = 0;
    }
    // The craft list open on `entries` recipes, each making item 40 + i from one unit of 501.
    void CraftList(int entries)
    {
        for (int& id : w.town->ShopList) id = 0;
        for (CraftRecipe& r : w.town->CraftRecipes) r = CraftRecipe{};
        for (int i = 0; i < entries; ++i) {
            // Ids repeat every 20 entries, so entry 21 makes item 41, the same as entry 1.
            w.town->ShopList[i] = 40 + i % 20;
            // Only the first pair is set. The reset above leaves the rest empty, so each recipe
            // needs exactly one unit of item 501.
            w.town->CraftRecipes[i].pairs[0] = {501, 1};
        }
        w.town->ShopListLast = entries - 1;
        w.town->ShopState = 31;
        w.town->ShopRowCursor = 0;
        w.town->ShopScroll = 0;
        w.system->sceneTimer = 50;
    }
    // The sell pages of a category, as chosen in state 20.
    void OpenSellCategory(int category)
    {
        w.town->ShopState = 20;
        w.town->ShopCategory = category;
        // The real decide of state 20 is used, so the sell pages are set up by the shop's own
        // code.
        Press(kDecide);
        // In gtest an ASSERT inside a void helper returns only from the helper, so the calling
        // test carries on after a failed open.
        ASSERT_EQ(w.town->ShopState, 21);
    }

    // One change made by SetPrice: the item id and its price before the change.
    struct Saved {
        int id;
        int price;
    };
    std::vector<Saved> savedPrices;
};

TEST_F(Shop, TheMenuHasACraftRowOnlyWhenTheSmithsStoryWasDoneOnEntry)
{
    // Flag 44 is cleared before EnterPlace, which then sets mode 0, the menu of three rows.
    w.SetFlag(44, 0);
    w.town->destination = PLACE_SHOP;
    w.town->EnterPlace();
    EXPECT_EQ(w.town->ShopMode, 0);
    // 21 frames let the entry run until the menu takes input, as the assert below checks.
    for (int i = 0; i < 21; ++i) Frame();
    ASSERT_EQ(w.town->ShopState, 1);
    // Three rows: up from the first reaches the leave row, which leaves.
    EXPECT_EQ(Press(kUp), SoundList{"select"});
    EXPECT_EQ(w.town->ShopMenuCursor, 2);
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});
    EXPECT_EQ(w.town->ShopState, 2);
    // 30 frames carry out the leave, which ends on the square with the shop's state and menu
    // cursor back at 0.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(w.town->facility, PLACE_SQUARE);
    EXPECT_EQ(w.town->ShopState, 0);
    EXPECT_EQ(w.town->ShopMenuCursor, 0);

    w.SetFlag(44, 2);
    w.town->destination = PLACE_SHOP;
    w.town->EnterPlace();
    // With flag 44 at 2 the menu has four rows. Two downs reach the craft row at index 2, and the
    // leave row moves to index 3.
    EXPECT_EQ(w.town->ShopMode, 1);
    for (int i = 0; i < 21; ++i) Frame();
    Press(kDown);
    Press(kDown);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.town->ShopState, 30);
    EXPECT_EQ(w.town->ShopCategory, 0);
    Press(kCancel);
    EXPECT_EQ(w.town->ShopState, 1);
    Press(kDown);
    EXPECT_EQ(w.town->ShopMenuCursor, 3);
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});
    EXPECT_EQ(w.town->ShopState, 2);
}

TEST_F(Shop, BuyingPaysThePriceUntilMoneyOrTheCapRunsOut)
{
    // A price of 300 makes each case a boundary: 300 money buys exactly, 299 is one short, 199
    // held reaches the cap of 200, and 200 held is refused.
    SetPrice(1, 300);
    BuyList({1});
    struct Case {
        int64_t money;
        int held;
        SoundList sounds;
        int64_t moneyAfter;
        int heldAfter;
    };
    const Case cases[] = {
        {300, 0, {}, 0, 1},
        {299, 0, {"error"}, 299, 0},
        {1000, 199, {}, 700, 200},
        {1000, 200, {"error"}, 1000, 200},
    };
    // Each case resets money, spending and stock before its single decide, so no case depends on
    // the one before.
    for (const Case& c : cases) {
        w.roster->Set64(Word::money, c.money);
        w.roster->Set64(Word::shopSpending, 50);
        ItemStock::count[1] = c.held;
        ItemStock::obtained[1] = 0;
        // A purchase records no sound, so an empty list marks a buy and "error" marks a refusal.
        EXPECT_EQ(Press(kDecide), c.sounds) << c.money << " " << c.held;
        EXPECT_EQ(Money(), c.moneyAfter) << c.money << " " << c.held;
        EXPECT_EQ(ItemStock::count[1], c.heldAfter) << c.money << " " << c.held;
        const bool bought = c.sounds.empty();
        // Spending grows by the price on a buy: 50 + 300 = 350.
        EXPECT_EQ(w.roster->Get64(Word::shopSpending), bought ? 350 : 50);
        EXPECT_EQ(ItemStock::obtained[1], bought ? 1 : 0);
    }
}

TEST_F(Shop, TheBuyListWrapsAndScrollsOneRowAtATime)
{
    std::vector<int> sixteen;
    for (int i = 0; i < 16; ++i) sixteen.push_back(1 + i);
    // Ids 1 to 16. The cursor spans view rows 0 to 11, so the last index, 15, needs a scroll of 4.
    BuyList(sixteen);
    // Up from the first row wraps to the last entry on the bottom row: cursor 11 plus scroll 4 is
    // index 15.
    Press(kUp);
    EXPECT_EQ(w.town->ShopRowCursor, 11);
    EXPECT_EQ(w.town->ShopScroll, 4);
    Press(kDown);
    EXPECT_EQ(w.town->ShopRowCursor, 0);
    EXPECT_EQ(w.town->ShopScroll, 0);
    // Eleven downs reach the bottom row. The twelfth scrolls the view by one and keeps the cursor
    // at 11.
    for (int i = 0; i < 12; ++i) Press(kDown);
    EXPECT_EQ(w.town->ShopRowCursor, 11);
    EXPECT_EQ(w.town->ShopScroll, 1);
    Press(kUp);
    EXPECT_EQ(w.town->ShopRowCursor, 10);
    // Ten ups reach the top row at scroll 1. The next up scrolls back to index 0 instead of
    // wrapping.
    for (int i = 0; i < 10; ++i) Press(kUp);
    Press(kUp);
    EXPECT_EQ(w.town->ShopRowCursor, 0);
    EXPECT_EQ(w.town->ShopScroll, 0);

    // A short list puts the cursor on its last row.
    BuyList({1, 13, 5});
    // Three entries need no scroll, so up wraps straight to row 2.
    Press(kUp);
    EXPECT_EQ(w.town->ShopRowCursor, 2);
    EXPECT_EQ(w.town->ShopScroll, 0);
    // Cancel goes back to the category boxes of state 10 and resets the row cursor to 0.
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(w.town->ShopState, 10);
    EXPECT_EQ(w.town->ShopRowCursor, 0);
}

TEST_F(Shop, TheMainStockIsBuiltOnDecideAndTheGreyRowsAreThoseBeyondTheMoney)
{
    w.town->ShopState = 10;
    Press(kDecide);
    ASSERT_EQ(w.town->ShopState, 11);
    EXPECT_EQ(w.town->ShopList[0], 1);
    EXPECT_EQ(w.town->ShopList[1], 13);
    EXPECT_EQ(w.town->ShopList[w.town->ShopListLast], 28);

    // Prices of 100 and 101 against money of 100: the first row is affordable, and the second is
    // one short, so it must be grey.
    SetPrice(1, 100);
    SetPrice(13, 101);
    w.roster->Set64(Word::money, 100);
    const auto log = Recorded([&] { w.town->DrawShop(); });
    // Each row's texts are drawn under the brightness of its price: only the second is grey.
    const int first = IndexOf(log, Call("DrawGraph", {144, 150, w.town->Shop_Other[1], 1}));
    const int second = IndexOf(log, Call("DrawGraph", {144, 171, w.town->Shop_Other[1], 1}));
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    const auto grey = Call("SetDrawBright", {128, 128, 128});
    // The first grey call after row 0's frame is the same as the first after row 1's frame. No
    // grey lies between them, so row 0 keeps full brightness.
    EXPECT_EQ(IndexOf(log, grey, first), IndexOf(log, grey, second));
    EXPECT_GT(IndexOf(log, grey, second), second);
    // The red box spans the first row, from 150 to 171, where the cursor stands.
    EXPECT_TRUE(Contains(log, Call("DrawBox", {144, 150, 426, 171, GetColor(255, 0, 0), 0})));
}

TEST_F(Shop, SellingPaysAFifthAndKeepsTheLastUnit)
{
    OpenSellCategory(0);
    // The sell pages open with the cursor on column 1 of row 0, which is item 1.
    EXPECT_EQ(w.town->ShopRowCursor, 1);
    struct Case {
        int price;
        int held;
        SoundList sounds;
        int64_t paid;
        int heldAfter;
    };
    // The pay is the price divided by 5, rounded down: 14 pays 2, and 4 pays 0 but still sells a
    // unit. A single held unit is refused, the same as an empty stock.
    const Case cases[] = {
        {14, 3, {}, 2, 2},
        {4, 2, {}, 0, 1},
        {500, 1, {"error"}, 0, 1},
        {500, 0, {"error"}, 0, 0},
    };
    for (const Case& c : cases) {
        SetPrice(1, c.price);
        ItemStock::count[1] = c.held;
        // The item is marked obtained whenever it is held, because the sell screen refuses what
        // was never obtained.
        ItemStock::obtained[1] = c.held > 0 ? 1 : 0;
        w.roster->Set64(Word::money, 1000);
        w.roster->Set64(Word::shopSales, 7);
        EXPECT_EQ(Press(kDecide), c.sounds) << c.price << " " << c.held;
        // Money and the sales total both grow by the pay, from 1000 and from 7.
        EXPECT_EQ(Money(), 1000 + c.paid) << c.price << " " << c.held;
        EXPECT_EQ(w.roster->Get64(Word::shopSales), 7 + c.paid);
        EXPECT_EQ(ItemStock::count[1], c.heldAfter);
    }
    // The current id follows the page, the row and the column: right column, third row is id 6.
    SetPrice(6, 100);
    ItemStock::count[6] = 5;
    Press(kRight);
    Press(kDown);
    Press(kDown);
    Press(kDecide);
    // Decide on that cell sells one of the five units of item 6.
    EXPECT_EQ(ItemStock::count[6], 4);
}

TEST_F(Shop, TheSellScreenHidesWhatWasNeverObtained)
{
    OpenSellCategory(0);  // on id 1
    SetPrice(1, 14);
    // The name line at (10, 496) is matched by its start. The colour 128,128,128 marks an
    // unobtained item, and 255,200,200 marks an obtained one.
    const std::string hidden = "DrawFormatStringToHandle(10, 496, " + std::to_string(GetColor(128, 128, 128)) + ", ";
    const std::string named = "DrawFormatStringToHandle(10, 496, " + std::to_string(GetColor(255, 200, 200)) + ", ";
    const auto StartsAny = [](const std::vector<std::string>& log, const std::string& prefix) {
        for (const std::string& line : log) {
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    };
    // A price of 14 sells for 14 / 5 = 2, so the sale price is drawn with digit graph 2 at (575,
    // 379).
    const std::string salePrice = Call("DrawGraph", {575, 379, kDigitsL + 2, 1});
    auto log = Recorded([&] { w.town->DrawShop(); });
    EXPECT_TRUE(StartsAny(log, hidden));
    EXPECT_FALSE(StartsAny(log, named));
    EXPECT_FALSE(Contains(log, salePrice));
    EXPECT_EQ(Press(kDecide), SoundList{"error"});

    // Marking the item obtained, with its count still 0, brings back its name and its sale price.
    ItemStock::obtained[1] = 1;
    log = Recorded([&] { w.town->DrawShop(); });
    EXPECT_FALSE(StartsAny(log, hidden));
    EXPECT_TRUE(StartsAny(log, named));
    EXPECT_TRUE(Contains(log, salePrice));
}

TEST_F(Shop, TheSellPagesRunOverTheRangeTheStoryFlagsOpen)
{
    struct Case {
        int category;
        int flag2014;
        int flag5000;
        int first;
        int last;
    };
    // Category 0 pages run from 0 to 1, category 1 from 10 to 14, and category 2 from 25 to 28.
    // Flag 5000 at 2 adds one page to categories 0 and 2. Flag 2014 at 2 adds one page to category
    // 1, and both flags together stretch it to page 21. Flag 2014 at 1 opens nothing.
    const Case cases[] = {
        {0, 0, 0, 0, 1},   {0, 0, 2, 0, 2},   {1, 0, 0, 10, 14}, {1, 2, 0, 10, 15},
        {1, 2, 2, 10, 21}, {1, 1, 0, 10, 14}, {2, 0, 0, 25, 28}, {2, 0, 2, 25, 29},
    };
    for (const Case& c : cases) {
        // The flags are set before the category opens, which is when the pages are set up.
        w.SetFlag(2014, c.flag2014);
        w.SetFlag(5000, c.flag5000);
        OpenSellCategory(c.category);
        EXPECT_EQ(w.town->SellPage, c.first) << c.category;
        EXPECT_EQ(w.town->SellPageFirst, c.first) << c.category;
        EXPECT_EQ(w.town->SellPageLast, c.last) << c.category << " " << c.flag2014 << " " << c.flag5000;
        // Left at the first column of the first page shows the last page at column 2.
        Press(kLeft);
        EXPECT_EQ(w.town->SellPage, c.last);
        EXPECT_EQ(w.town->ShopRowCursor, 2);
        // Right at column 2 of the last page shows the first at column 1.
        Press(kRight);
        EXPECT_EQ(w.town->SellPage, c.first);
        EXPECT_EQ(w.town->ShopRowCursor, 1);
        // Cancel returns to the category boxes of state 20, ready for the next case.
        EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
        EXPECT_EQ(w.town->ShopState, 20);
    }
    // The rows wrap over 0..9.
    OpenSellCategory(0);
    // On the sell pages ShopScroll is the row: up from row 0 wraps to 9, and down from 9 wraps
    // back to 0.
    Press(kUp);
    EXPECT_EQ(w.town->ShopScroll, 9);
    Press(kDown);
    EXPECT_EQ(w.town->ShopScroll, 0);
    // The category boxes of selling wrap over three.
    Press(kCancel);
    Press(kUp);
    EXPECT_EQ(w.town->ShopCategory, 2);
    Press(kDown);
    EXPECT_EQ(w.town->ShopCategory, 0);
}

TEST_F(Shop, TheCraftListWrapsAsItsRulesSay)
{
    // (entries, cursor and scroll before, key) -> cursor and scroll after.
    struct Case {
        int entries;
        int cursor;
        int scroll;
        int key;
        int cursorAfter;
        int scrollAfter;
    };
    // The cursor is a cell in a two-column view, so up and down move it by two and left and right
    // by one. With 4 entries, 0 goes up to 2 and right to 1. ShopScroll counts rows: with 24
    // entries, cursor 19 at scroll 2 is index 19 + 2 * 2 = 23, the last entry, and down from there
    // wraps to cursor 1 at scroll 0.
    const Case cases[] = {
        {1, 0, 0, kUp, 0, 0},    {1, 0, 0, kDown, 0, 0},   {1, 1, 0, kDown, 0, 0},
        {4, 0, 0, kUp, 2, 0},    {4, 1, 0, kUp, 3, 0},     {4, 2, 0, kDown, 0, 0},
        {4, 3, 0, kDown, 1, 0},  {4, 0, 0, kDown, 2, 0},   {3, 0, 0, kUp, 1, 0},
        {3, 2, 0, kDown, 1, 0},  {3, 1, 0, kDown, 0, 0},   {3, 3, 0, kDown, 2, 0},
        {25, 0, 0, kUp, 18, 2},  {25, 1, 0, kUp, 19, 2},   {25, 18, 2, kDown, 18, 3},
        {25, 18, 1, kDown, 18, 2}, {25, 18, 3, kDown, 0, 0}, {25, 16, 0, kDown, 18, 0}, {25, 0, 1, kUp, 0, 0},
        {24, 0, 0, kUp, 18, 2},  {24, 19, 2, kDown, 1, 0}, {21, 0, 0, kUp, 18, 0},
        {4, 0, 0, kRight, 1, 0}, {4, 3, 0, kLeft, 2, 0},
    };
    for (const Case& c : cases) {
        CraftList(c.entries);
        w.town->ShopRowCursor = c.cursor;
        w.town->ShopScroll = c.scroll;
        // Every case plays "select", even a one-entry list where up leaves the cursor at 0.
        EXPECT_EQ(Press(c.key), SoundList{"select"});
        EXPECT_EQ(w.town->ShopRowCursor, c.cursorAfter) << c.entries << " " << c.cursor << " " << c.key;
        EXPECT_EQ(w.town->ShopScroll, c.scrollAfter) << c.entries << " " << c.cursor << " " << c.key;
    }
}

TEST_F(Shop, CraftingSpendsTheMaterialsAndReopensTheListAtOnce)
{
    CraftList(2);
    // Recipe 0 needs three of item 501 and one of item 520, with an empty pair between them. The
    // stock holds exactly three of 501.
    w.town->CraftRecipes[0].pairs[0] = {501, 3};
    w.town->CraftRecipes[0].pairs[1] = {0, 0};
    w.town->CraftRecipes[0].pairs[2] = {520, 1};
    ItemStock::count[501] = 3;
    ItemStock::count[520] = 250;
    ItemStock::count[40] = 200;
    w.roster->words[Word::itemsCrafted] = 9;
    // Decide opens the yes/no of state 32 with the cursor at 0, the choice that crafts.
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(w.town->ShopState, 32);
    EXPECT_EQ(w.system->yesNoCursor, 0);
    const auto shown = Texts(Recorded([&] { w.town->DrawShop(); }));
    EXPECT_TRUE(Contains(shown, std::string("素材を使用し、メイン装備「") + w.items->GetName(40) + "」を作成します。"));
    // The craft plays the system's craft slot, which holds no sound.
    const SoundList crafted = Press(kDecide);
    ASSERT_EQ(crafted.size(), 1u);
    EXPECT_EQ(ArgsOf(crafted[0]).at(0), w.system->CraftSound);
    EXPECT_EQ(w.town->ShopState, 31);
    EXPECT_EQ(w.system->sceneTimer, 51);  // set to 50, then the release frame
    // Item 501 falls by 3 to 0 and item 520 by 1 to 249. The empty pair takes nothing.
    EXPECT_EQ(ItemStock::count[501], 0);
    EXPECT_EQ(ItemStock::count[520], 249);
    EXPECT_EQ(ItemStock::count[40], 201);  // crafting adds past the shop's cap
    EXPECT_EQ(ItemStock::obtained[40], 1);
    EXPECT_EQ(w.roster->words[Word::itemsCrafted], 10);

    // Now one short: refused. The empty cell beside the second entry too.
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(w.town->ShopState, 31);
    w.town->ShopRowCursor = 2;
    // Five of item 501 cover recipe 1's single unit, so decide on cursor 1 opens the confirmation.
    ItemStock::count[501] = 5;
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    w.town->ShopRowCursor = 1;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    // Declining keeps everything and goes back without the slide-in.
    Press(kRight);
    // Right moves the yes/no cursor to 1, the choice that declines.
    EXPECT_EQ(w.system->yesNoCursor, 1);
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});
    EXPECT_EQ(w.town->ShopState, 31);
    EXPECT_EQ(ItemStock::count[501], 5);
    // Cancel on the craft list returns to the craft categories of state 30.
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(w.town->ShopState, 30);
}

TEST_F(Shop, ACraftCategoryWithoutRecipesIsRefused)
{
    w.town->ShopState = 30;
    // In this world, decide on categories 0 and 1 leaves the list empty, with last index -1,
    // refuses, and stays in state 30.
    for (int category : {0, 1}) {
        w.town->ShopCategory = category;
        EXPECT_EQ(Press(kDecide), SoundList{"error"}) << category;
        EXPECT_EQ(w.town->ShopState, 30);
        EXPECT_EQ(w.town->ShopListLast, -1);
    }
}

}  // namespace

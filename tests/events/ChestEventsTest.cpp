// The treasure chests: their contents tables, the message line, and the three scripts run to
// their ends.
#include <cstring>
#include <initializer_list>
#include <string>

#include "events/system/Chests.h"
#include "events/system/SystemEvents.h"
#include "tests/events/EventWorld.h"

namespace {

using ChestEvents = eventtest::EventWorld;
using eventtest::ScriptEvent;

// Runs the event, pressing decide on the given frames of the given phases; returns the result.
struct Press {
    // Both are matched against the event's Phase and its Frame + 1, read before each Update call.
    int phase;
    int frame;
};

int RunEvent(eventtest::EventWorld& world, CEvent& event, std::initializer_list<Press> presses, int* calls = nullptr)
{
    int result = 0;
    int n = 0;
    // Stops at the first nonzero result; the 1000-call cap keeps a stalled event from hanging the
    // test, and in that case 0 is returned.
    while (result == 0 && n < 1000) {
        int bits = 0;
        for (const Press& p : presses) {
            // Decide is held only on a matching call and released on every other, so each listed
            // press lasts one frame.
            if (event.Phase == p.phase && event.Frame + 1 == p.frame) bits = PAD_INPUT_1;
        }
        world.Hold(bits);
        result = event.Update();
        ++n;
    }
    if (calls != nullptr) *calls = n;
    return result;
}

TEST(ChestTables, EveryChestHasItsRowAndTheMixOfTheGame)
{
    // Rows are classed in order: money (item 0), then several (count above 1), then single items
    // by id range. 37 + 47 + 63 + 256 + 14 + 130 = 547, so each single row falls in exactly one
    // range, while keys, item 801, are counted again inside special.
    EXPECT_EQ(ChestContentsRows(), 547);
    int money = 0, several = 0, keys = 0, main = 0, sub = 0, material = 0, special = 0;
    for (int row = 0; row < ChestContentsRows(); ++row) {
        const int chest = ChestContentsKey(row);
        const ChestPiece p = FindChestContents(chest);
        // Every row gives at least one piece, money rows included.
        ASSERT_GE(p.count, 1) << chest;
        if (p.item == 0) {
            ++money;
            continue;
        }
        if (p.count > 1) {
            ++several;
            continue;
        }
        keys += p.item == 801;
        main += p.item >= 1 && p.item <= 52;
        sub += p.item >= 201 && p.item <= 388;
        material += p.item >= 507 && p.item <= 586;
        special += p.item >= 801 && p.item <= 919;
    }
    EXPECT_EQ(money, 37);
    EXPECT_EQ(several, 47);
    EXPECT_EQ(keys, 11);
    EXPECT_EQ(main, 63);
    EXPECT_EQ(sub, 256);
    EXPECT_EQ(material, 14);
    EXPECT_EQ(special, 130);

    struct Case {
        int chest, item, count;
    };
    // A cell with no chest and a locked chest both give item 0 and count 0 from the plain table;
    // locked contents come only from FindLockedChestContents.
    const Case cases[] = {{1165, 0, 7999}, {4778, 0, 72000}, {293, 573, 2}, {893, 571, 5}, {777, 801, 1},
                          {1077, 0, 0},    {184, 0, 0}};  // 1077 has no chest; 184 is a locked one
    for (const Case& c : cases) {
        const ChestPiece p = FindChestContents(c.chest);
        EXPECT_EQ(p.item, c.item) << c.chest;
        EXPECT_EQ(p.count, c.count) << c.chest;
    }

    ChestPiece pieces[kLockedChestPieces];
    // Returns how many pieces it wrote: 4 for locked chest 4890, and 0 for 293, which is a plain
    // chest.
    ASSERT_EQ(FindLockedChestContents(4890, pieces), 4);
    EXPECT_EQ(pieces[0].item, 333);
    EXPECT_EQ(pieces[0].count, 4);
    EXPECT_EQ(pieces[3].item, 336);
    EXPECT_EQ(pieces[3].count, 1);
    EXPECT_EQ(FindLockedChestContents(293, pieces), 0);
}

TEST_F(ChestEvents, TheLineTellsMoneyAndEachKindOfItem)
{
    items->name[5] = "Sword";
    items->name[250] = "Ring";
    items->name[507] = "Ore";
    items->name[900] = "Seal";
    ScriptEvent event(events.get());
    struct Case {
        int item, count;
        const char* line;  // nullptr: no line
    };
    // A count of 1 drops the count from the line, while money always shows its amount; item 1001
    // fits none of the four kinds, so no line is formatted.
    const Case cases[] = {
        {0, 5000, "5000銭 手に入れた！"},
        {0, 1, "1銭 手に入れた！"},
        {5, 1, "メイン装備「Sword」を手に入れた！"},
        {250, 2, "サブ装備「Ring」を 2個 手に入れた！"},
        {507, 1, "素材アイテム「Ore」を手に入れた！"},
        {900, 3, "特殊アイテム「Seal」を 3個 手に入れた！"},
        {1001, 1, nullptr},
    };
    for (const Case& c : cases) {
        char line[256];
        const bool shown = FormatChestLine(line, sizeof line, event, {c.item, c.count});
        EXPECT_EQ(shown, c.line != nullptr) << c.item;
        if (shown && c.line) {
            EXPECT_STREQ(line, c.line);
        }
    }
}

TEST_F(ChestEvents, AChestFlagsItselfOpenedThenGivesItsContentsAndLeavesItsMarker)
{
    ItemStock::count[573] = 250;
    ItemStock::obtained[573] = 0;
    system->shakeAmplitude = 5;
    CEvent3 chest(events.get(), 12, 34, 3, 293);
    // Decide on the message's eighth frame is ignored; on its tenth it closes.
    int calls = 0;
    // Decide at phase 10 lands on frames 8 and 10, and only the second closes the message. That
    // gives 60 opening calls, 10 message calls and 60 closing calls, 130 in all.
    const int result = RunEvent(*this, chest, {{10, 8}, {10, 10}}, &calls);
    const bool flaggedBeforeConfirm = events->eventFlags[293] == 2;
    EXPECT_EQ(result, 2);
    EXPECT_EQ(calls, 60 + 10 + 60);
    EXPECT_TRUE(flaggedBeforeConfirm);  // set at the end of the opening
    // 250 + 2 lands at 252, so the chest adds to the stock without limiting it.
    EXPECT_EQ(ItemStock::count[573], 252);  // no cap
    EXPECT_EQ(ItemStock::obtained[573], 1);
    EXPECT_EQ(roster->words[Word::chestsOpened], 1);
    EXPECT_EQ(system->shakeAmplitude, 0);
    // The opened chest leaves a placed event, number 7, on its own cell, 12, 34.
    ASSERT_NE(events->placedEvents[0], nullptr);
    EXPECT_EQ(events->placedEvents[0]->Number, 7);
    EXPECT_EQ(events->placedEvents[0]->CellX, 12);
    EXPECT_EQ(events->placedEvents[0]->CellY, 34);
    ItemStock::count[573] = 0;
    ItemStock::obtained[573] = 0;

    // Money past 32 bits adds as a 64-bit sum.
    roster->Set64(Word::money, 4294967290LL);
    // 4294967290 + 7999 = 4294975289, which only a 64-bit sum holds.
    CEvent3 money(events.get(), 1, 1, 3, 1165);
    EXPECT_EQ(RunEvent(*this, money, {{10, 10}}), 2);
    EXPECT_EQ(roster->Get64(Word::money), 4294967290LL + 7999);
}

TEST_F(ChestEvents, TheChestVariantGivesItsParamAndLeavesNoTrace)
{
    roster->Set64(Word::money, 10);
    CEvent24 chest(events.get(), 3, 3, 24, 0);
    EXPECT_EQ(RunEvent(*this, chest, {{10, 10}}), 2);
    // With param 0 the money rises from 10 to 11, and neither the opened-chest count nor a marker
    // changes.
    EXPECT_EQ(roster->Get64(Word::money), 11);
    EXPECT_EQ(roster->words[Word::chestsOpened], 0);
    EXPECT_EQ(events->placedEvents[0], nullptr);
}

TEST_F(ChestEvents, ALockedChestStaysShutWithoutAKeyOrAYes)
{
    // No key: the notice, then result 1 with nothing changed.
    ItemStock::count[801] = 0;
    system->shakeAmplitude = 3;
    CEvent4 noKey(events.get(), 7, 8, 4, 184);
    // With no key, the notice closes at phase 10 and the event returns 1; the flag stays 0 and the
    // shake is cleared.
    EXPECT_EQ(RunEvent(*this, noKey, {{10, 10}}), 1);
    EXPECT_EQ(events->eventFlags[184], 0);
    EXPECT_EQ(system->shakeAmplitude, 0);

    // A key, but the prompt opens on No: decide declines and keeps the key and the shake.
    ItemStock::count[801] = 1;
    system->yesNoCursor = 0;
    system->shakeAmplitude = 3;
    CEvent4 declined(events.get(), 7, 8, 4, 184);
    // Phase 110 is the prompt; decide on its tenth frame declines, and unlike the keyless case the
    // shake amplitude keeps its 3.
    EXPECT_EQ(RunEvent(*this, declined, {{110, 10}}), 1);
    EXPECT_EQ(ItemStock::count[801], 1);
    EXPECT_EQ(system->shakeAmplitude, 3);
    EXPECT_EQ(events->eventFlags[184], 0);
    EXPECT_EQ(roster->words[Word::chestsOpened], 0);
    ItemStock::count[801] = 0;
}

TEST_F(ChestEvents, ALockedChestOpenedWithItsKeyGivesEachPairInTurn)
{
    ItemStock::count[801] = 1;
    ItemStock::obtained[801] = 1;
    ItemStock::count[810] = 0;
    ItemStock::count[811] = 0;
    CEvent4 chest(events.get(), 7, 8, 4, 184);
    // Yes: move the cursor on the prompt's tenth frame, decide on its eleventh.
    int result = 0;
    int calls = 0;
    int countAfterFirstPair = -1;
    // Left on the prompt's tenth frame and decide on its eleventh choose Yes; at phase 210 each
    // pair's line closes on its tenth frame.
    while (result == 0 && calls < 1000) {
        int bits = 0;
        const int next = chest.Frame + 1;
        if (chest.Phase == 110 && next == 10) bits = PAD_INPUT_LEFT;
        if (chest.Phase == 110 && next == 11) bits = PAD_INPUT_1;
        if (chest.Phase == 210 && next == 10) bits = PAD_INPUT_1;
        Hold(bits);
        result = chest.Update();
        ++calls;
        // Work[1000] at 1 marks the first pair handed out; item 811 is sampled there once, to show
        // that the second pair had not been added yet.
        if (chest.Work[1000] == 1 && countAfterFirstPair < 0) countAfterFirstPair = ItemStock::count[811];
    }
    EXPECT_EQ(result, 2);
    // The key is used up but its obtained mark stays, items 810 and 811 end at 2 each, and the
    // chest leaves marker number 8 rather than the plain chest's 7.
    EXPECT_EQ(ItemStock::count[801], 0);
    EXPECT_EQ(ItemStock::obtained[801], 1);
    EXPECT_EQ(ItemStock::count[810], 2);
    EXPECT_EQ(ItemStock::count[811], 2);
    EXPECT_EQ(countAfterFirstPair, 0);  // the second pair waits for its own line
    EXPECT_EQ(events->eventFlags[184], 2);
    EXPECT_EQ(roster->words[Word::chestsOpened], 1);
    EXPECT_EQ(roster->words[Word::lockedChestsOpened], 1);
    ASSERT_NE(events->placedEvents[0], nullptr);
    EXPECT_EQ(events->placedEvents[0]->Number, 8);
    // ItemStock is shared by every test, so the counts and obtained marks touched here are put
    // back.
    ItemStock::count[810] = 0;
    ItemStock::count[811] = 0;
    ItemStock::obtained[801] = 0;
    ItemStock::obtained[810] = 0;
    ItemStock::obtained[811] = 0;
}

}  // namespace

// The party house: slot moves, the formation editor's refusals and replacements, the list's
// bounds over gaps, the bulk removal of equipment in its two scopes, and the favourites with
// their prompts and their way through a save slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/LongLivedObjects.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tests/core/SaveTestSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownFrames.h"
#include "town/CTown.h"

using partytest::Contains;
using partytest::Recorded;
using partytest::SoundList;
using partytest::Texts;
using partytest::kButton4;
using partytest::kCancel;
using partytest::kDecide;
using partytest::kDown;
using partytest::kLeft;
using partytest::kRight;
using partytest::kUp;

namespace {

// Opens the party house menu (state 1) with characters 1 to 6 recruited at level 5 and characters
// 1 to 4 in the first four of the twelve formation slots; Editing and Choosing jump straight into
// the slot editor (state 10) and the character list (state 11).
class PartyHouse : public towntest::TownFrames {
protected:
    void SetUp() override
    {
        ItemStock::Clear();
        w.SetFlag(30, 2);
        w.SetFlag(33, 2);
        for (int c = 1; c <= 6; ++c) w.Recruit(c, 5);
        // Every slot past the fourth is cleared, so characters 5 and 6 stand outside the
        // formation.
        for (int i = 0; i < kFormationSlots; ++i) w.Formation(i) = i < 4 ? i + 1 : 0;
        w.system->sceneState = SCENE_TOWN;
        w.town->facility = PLACE_PARTY_HOUSE;
        w.town->PartyHouseState = 1;
        // The timer is reset and input read with nothing held, so no key counts as held when the
        // first test press comes.
        w.system->sceneTimer = 0;
        KitTest_SetJoypad(0);
        w.system->UpdateInput();
    }
    void TearDown() override { ItemStock::Clear(); }
    std::vector<int> FormationNow()
    {
        std::vector<int> slots;
        for (int i = 0; i < kFormationSlots; ++i) slots.push_back(w.Formation(i));
        return slots;
    }
    void Editing(int slot)
    {
        w.town->PartyHouseState = 10;
        w.town->FormationSlotCursor = slot;
    }
    // The character list, its cursor on list position p of the first rows.
    void Choosing(int slot, int p)
    {
        Editing(slot);
        w.town->PartyHouseState = 11;
        w.town->RosterListTopRow = 0;
        w.town->RosterListCursor = p;
        Frame();  // the list is drawn, so built, before any key
    }
};

TEST_F(PartyHouse, TheSlotCursorClimbsFromTheFrontRowAndWrapsEveryWay)
{
    struct Case {
        int slot;
        int key;
        int after;
    };
    // Slots form three rows of four: up adds 4 modulo 12 and down subtracts it (10 up to 2, 7 up
    // to 11, 2 down to 10), while left and right wrap inside the row (3 to 0, 4 to 7, 11 to 8).
    const Case cases[] = {
        {10, kUp, 2},  {2, kDown, 10}, {1, kUp, 5},    {5, kDown, 1},  {7, kUp, 11},
        {3, kRight, 0}, {4, kLeft, 7}, {5, kRight, 6}, {9, kLeft, 8},  {11, kRight, 8},
    };
    for (const Case& c : cases) {
        Editing(c.slot);
        EXPECT_EQ(Press(c.key), SoundList{"select"});
        EXPECT_EQ(w.town->FormationSlotCursor, c.after) << c.slot << " " << c.key;
        EXPECT_EQ(w.town->SlotPopFrames, 5);  // 4 on the move, + 1 on the next frame
    }
}

TEST_F(PartyHouse, LeavingTheEditorNeedsSomeoneInTheFrontRow)
{
    Editing(0);
    // Button 4 empties a slot, the last front-row member included; an empty slot stays silent.
    for (int slot = 0; slot < 4; ++slot) {
        w.town->FormationSlotCursor = slot;
        EXPECT_EQ(Press(kButton4), SoundList{"decide"});
    }
    // Slot 3 is empty by now, so button 4 there plays nothing.
    EXPECT_EQ(Press(kButton4), SoundList{});
    // With the front row empty, cancel is refused and the editor stays open.
    EXPECT_EQ(Press(kCancel), SoundList{"error"});
    EXPECT_EQ(w.town->PartyHouseState, 10);

    // Character 5 in slot 2 is enough to leave; leaving also resets the slot cursor, the list
    // cursor and the top row, set away from 0 here to show it.
    w.Formation(2) = 5;
    w.town->RosterListCursor = 3;
    w.town->RosterListTopRow = 1;
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(w.town->PartyHouseState, 1);
    EXPECT_EQ(w.town->FormationSlotCursor, 0);
    EXPECT_EQ(w.town->RosterListCursor, 0);
    EXPECT_EQ(w.town->RosterListTopRow, 0);
}

TEST_F(PartyHouse, AChosenCharacterReplacesTheSlotsOccupantWithoutASwap)
{
    // Character 2 already stands in slot 1, the edited one: refused.
    Choosing(1, 1);
    // List positions follow the roster from character 1, so position 1 is character 2 and position
    // 4 is character 5.
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(w.town->PartyHouseState, 11);
    // Character 5, outside the formation, over character 2.
    w.town->RosterListCursor = 4;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.town->PartyHouseState, 10);
    // Character 2 leaves the formation and no other slot shifts.
    EXPECT_EQ(FormationNow(), (std::vector<int>{1, 5, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Someone placed elsewhere cannot stand twice.
    Choosing(6, 0);
    // Position 0 is character 1, who stands in slot 0.
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    w.town->RosterListCursor = 1;
    // Character 2, out of the formation since the replacement, can now take slot 6.
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.Formation(6), 2);
    // The list keeps its cursor for the next choice; cancel goes back to the slots.
    Press(kDecide);
    EXPECT_EQ(w.town->RosterListCursor, 1);
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(w.town->PartyHouseState, 10);
}

TEST_F(PartyHouse, TheListStopsAtItsEndsAndRestsOnGaps)
{
    // Characters 1 and 3 recruited, 2 not: 1, a grey plate, 3, then nobody.
    for (int c = 1; c <= 6; ++c) w.roster->words[Word::recruitedFlags + c] = c == 1 || c == 3 ? 1 : 0;
    w.Formation(2) = 0;
    Choosing(4, 0);
    EXPECT_EQ(Press(kRight), SoundList{"select"});
    EXPECT_EQ(w.town->RosterListCursor, 1);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(Press(kDown), SoundList{});  // position 3 lies past the last
    EXPECT_EQ(Press(kLeft), SoundList{"select"});
    EXPECT_EQ(Press(kDown), SoundList{"select"});
    EXPECT_EQ(w.town->RosterListCursor, 2);
    // Right and down from position 2, the last, both point past it, so neither moves.
    EXPECT_EQ(Press(kRight), SoundList{});
    EXPECT_EQ(Press(kDown), SoundList{});
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.Formation(4), 3);
    // Decide in the editor reopens the list on cursor 2; up reaches 0 and a second up stops at the
    // top.
    Press(kDecide);
    EXPECT_EQ(Press(kUp), SoundList{"select"});
    EXPECT_EQ(Press(kUp), SoundList{});
    EXPECT_EQ(w.town->RosterListCursor, 0);
}

TEST_F(PartyHouse, TheListScrollsBelowItsSeventhRow)
{
    // With 56 recruited and two per row, the chosen character is cursor + 2 x top row + 1.
    for (int c = 1; c <= 56; ++c) w.roster->words[Word::recruitedFlags + c] = 1;
    Choosing(4, 12);
    // Cursor 12 is the first cell of the seventh row, so down scrolls the list by one row and
    // leaves the cursor where it is.
    Press(kDown);
    EXPECT_EQ(w.town->RosterListCursor, 12);
    EXPECT_EQ(w.town->RosterListTopRow, 1);
    Press(kRight);
    // Cursor 13 under top row 1 is position 15, character 16.
    Press(kDecide);
    EXPECT_EQ(w.Formation(4), 16);
    Press(kDecide);
    // Six ups take the cursor from 13 to 1 within the shown rows; only the seventh, on the top
    // shown row, scrolls back to row 0.
    for (int i = 0; i < 6; ++i) Press(kUp);
    EXPECT_EQ(w.town->RosterListCursor, 1);
    EXPECT_EQ(w.town->RosterListTopRow, 1);
    Press(kUp);
    EXPECT_EQ(w.town->RosterListTopRow, 0);
    // The last row: positions 54 and 55 are characters 55 and 56.
    w.town->RosterListTopRow = 21;
    w.town->RosterListCursor = 12;
    // Top row 21 with cursor 12 is position 54, on the last row, so down is silent.
    EXPECT_EQ(Press(kDown), SoundList{});
    Press(kRight);
    Press(kDecide);
    // Right to cursor 13 reaches position 55, character 56.
    EXPECT_EQ(w.Formation(4), 56);
}

TEST_F(PartyHouse, BulkRemovalTakesOffEquipmentInItsScopeAndRefillsIt)
{
    // Characters 5 and 6 stand outside the formation; 1 wears item 7 held 200 times already.
    w.Record(1).equipment[0] = 7;
    w.Record(5).equipment[0] = 7;
    w.Record(5).equipment[3] = 210;
    w.Record(6).equipment[1] = 7;
    ItemStock::count[7] = 200;
    // HP, MP and TP are lowered so the refill that comes with removal can be seen.
    for (int c : {1, 5, 6}) {
        w.Record(c).hp = 1;
        w.Record(c).mp = 0;
        w.Record(c).tp = 0;
    }
    // Menu row 1 opens the scope choice (state 20); down picks the second scope, characters
    // outside the formation, and decide opens a prompt that starts on No (PartyHouseYesNo 1).
    w.town->PartyHouseCursor = 1;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(w.town->PartyHouseState, 20);
    EXPECT_EQ(Press(kDown), SoundList{"select"});
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(w.town->PartyHouseState, 21);
    EXPECT_EQ(w.town->PartyHouseYesNo, 1);
    EXPECT_TRUE(Contains(Texts(Recorded([&] { w.town->DrawPartyHouse(); })),
                         "パーティに加入していないキャラクターの全装備を外します。"));
    // No first: nothing changes.
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});
    EXPECT_EQ(w.town->PartyHouseState, 20);
    EXPECT_EQ(w.Record(5).equipment[0], 7);
    // Decide reopens the prompt and left moves it to Yes.
    Press(kDecide);
    Press(kLeft);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.town->PartyHouseState, 1);

    // Character 1, inside the formation, keeps its item and its lowered HP; characters 5 and 6
    // lose every piece and are refilled.
    EXPECT_EQ(w.Record(1).equipment[0], 7);
    EXPECT_EQ(w.Record(1).hp, 1);
    for (int c : {5, 6}) {
        for (int item : w.Record(c).equipment) EXPECT_EQ(item, 0) << c;
        EXPECT_EQ(w.Record(c).hp, w.Record(c).stats[StatMaxHp]) << c;
        EXPECT_EQ(w.Record(c).mp, w.Record(c).stats[StatMaxMp]) << c;
        EXPECT_EQ(w.Record(c).tp, w.Record(c).stats[StatMaxTp]) << c;
    }
    // Characters 5 and 6 wore one item 7 each, so the count goes from 200 to 202, past 200; item
    // 210 comes back to stock and is marked obtained.
    EXPECT_EQ(ItemStock::count[7], 202);
    EXPECT_EQ(ItemStock::count[210], 1);
    EXPECT_EQ(ItemStock::obtained[210], 1);

    // Everybody: the formation's equipment comes off too.
    w.town->PartyHouseChoice = 0;
    w.town->PartyHouseState = 20;
    Press(kDecide);
    Press(kLeft);
    Press(kDecide);
    EXPECT_EQ(w.Record(1).equipment[0], 0);
    EXPECT_EQ(w.Record(1).hp, w.Record(1).stats[StatMaxHp]);
    // Only character 1 still wore item 7, so the count goes from 202 to 203.
    EXPECT_EQ(ItemStock::count[7], 203);
}

TEST_F(PartyHouse, FavouritesAreCalledOnlyOnceRegisteredAndOverwrittenWithAWarning)
{
    // Calling an empty favourite is refused.
    w.town->PartyHouseCursor = 2;
    Press(kDecide);
    ASSERT_EQ(w.town->PartyHouseState, 30);
    // From choice 0, right selects favourite 1, never registered, so decide is refused and the
    // formation is untouched; cancel then resets the choice to 0.
    EXPECT_EQ(Press(kRight), SoundList{"select"});
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(w.town->PartyHouseState, 30);
    EXPECT_EQ(FormationNow(), (std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    Press(kCancel);
    EXPECT_EQ(w.town->PartyHouseChoice, 0);

    // Registered as favourite 2 (the third), with the plain line.
    w.town->PartyHouseCursor = 3;
    Press(kDecide);
    ASSERT_EQ(w.town->PartyHouseState, 40);
    // Left from choice 0 wraps to 2; the prompt numbers favourites from 1, hence 3番.
    Press(kLeft);
    EXPECT_EQ(w.town->PartyHouseChoice, 2);
    Press(kDecide);
    ASSERT_EQ(w.town->PartyHouseState, 41);
    auto shown = Texts(Recorded([&] { w.town->DrawPartyHouse(); }));
    EXPECT_TRUE(Contains(shown, "現在のパーティ構成を3番に登録します。"));
    // Left moves the prompt to Yes; after registering, the screen returns to the favourite choice
    // (state 40) still on favourite 2.
    Press(kLeft);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.town->PartyHouseState, 40);
    EXPECT_EQ(w.town->FavouriteRegistered[2], 1);
    // A second registration over it warns of the overwrite.
    w.Formation(4) = 6;
    Press(kDecide);
    shown = Texts(Recorded([&] { w.town->DrawPartyHouse(); }));
    EXPECT_TRUE(Contains(shown, "3番に登録してあるパーティ構成を、現在のパーティ構成で上書きします。"));
    Press(kLeft);
    Press(kDecide);
    EXPECT_EQ(w.town->FavouriteFormations[2][4], 6);
    Press(kCancel);

    // Called back over a changed formation, empty slots included.
    for (int i = 0; i < kFormationSlots; ++i) w.Formation(i) = 0;
    w.Formation(9) = 5;
    w.town->PartyHouseCursor = 2;
    Press(kDecide);
    Press(kLeft);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_TRUE(Contains(Texts(Recorded([&] { w.town->DrawPartyHouse(); })),
                         "現在のパーティを解散し、3番に登録されているパーティを呼び出します。"));
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});  // the prompt opens on No
    EXPECT_EQ(w.Formation(9), 5);
    Press(kDecide);
    // One sideways press moves the prompt to Yes, and the call returns to state 30.
    Press(kRight);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.town->PartyHouseState, 30);
    // The stored formation replaces every slot: character 5 in slot 9 is gone and slot 4 holds 6
    // from the overwrite.
    EXPECT_EQ(FormationNow(), (std::vector<int>{1, 2, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PartyHouse, TheMenuWrapsAndReenteringStartsAtTheFirstRow)
{
    // Up from row 0 wraps to the last row, 4, which leaves: state 2, then after 30 frames the
    // square, with state and cursor back at 0 for the next visit.
    EXPECT_EQ(Press(kUp), SoundList{"select"});
    EXPECT_EQ(w.town->PartyHouseCursor, 4);
    EXPECT_EQ(Press(kDown), SoundList{"select"});
    EXPECT_EQ(w.town->PartyHouseCursor, 0);
    Press(kUp);
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});
    EXPECT_EQ(w.town->PartyHouseState, 2);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(w.town->facility, PLACE_SQUARE);
    EXPECT_EQ(w.town->PartyHouseState, 0);
    EXPECT_EQ(w.town->PartyHouseCursor, 0);
}

// A favourite registered in the house comes back from a save slot and is called intact.
class PartyHouseSave : public savetest::SaveFixture {
protected:
    // Runs one frame with the keys held and one with none, calling the timers, input and party
    // house update directly, so each press is fresh and nothing is drawn.
    void Press(int bits)
    {
        for (int b : {bits, 0}) {
            KitTest_SetJoypad(b);
            sys().UpdateTimers();
            sys().UpdateInput();
            objects.town->UpdatePartyHouse();
        }
    }
};

TEST_F(PartyHouseSave, AFavouriteSurvivesASaveAndIsCalledBack)
{
    CTown& town = *objects.town;
    CPartyRoster& roster = *objects.roster;
    // Slot 0 gives a known start, and the formation is then written straight into the roster
    // words.
    sys().LoadGame(0);
    const int stored[kFormationSlots] = {4, 1, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0};
    for (int i = 0; i < kFormationSlots; ++i) roster.words[Word::PartyFormation + i] = stored[i];
    town.facility = PLACE_PARTY_HOUSE;
    town.PartyHouseState = 40;
    town.PartyHouseChoice = 1;
    // State 40 on choice 1: decide opens the prompt, left picks Yes, and decide registers
    // favourite 1 before the save to slot 2.
    Press(kDecide);
    Press(kLeft);
    Press(kDecide);
    ASSERT_EQ(town.FavouriteRegistered[1], 1);
    ASSERT_EQ(sys().SaveGame(2), 1);

    // Reloading slot 0 clears the registration, so the one found after loading slot 2 can only
    // come from that save.
    sys().LoadGame(0);
    EXPECT_EQ(town.FavouriteRegistered[1], 0);
    ASSERT_EQ(sys().LoadGame(2), 1);
    // The formation is cut down to character 1 before favourite 1 is called; decide opens the
    // prompt (state 31), left picks Yes.
    for (int i = 0; i < kFormationSlots; ++i) roster.words[Word::PartyFormation + i] = i == 0 ? 1 : 0;
    town.PartyHouseState = 30;
    town.PartyHouseChoice = 1;
    Press(kDecide);
    ASSERT_EQ(town.PartyHouseState, 31);
    Press(kLeft);
    Press(kDecide);
    // Every slot, the empty ones included, matches the formation stored before the save.
    for (int i = 0; i < kFormationSlots; ++i) EXPECT_EQ(roster.words[Word::PartyFormation + i], stored[i]) << i;
}

}  // namespace

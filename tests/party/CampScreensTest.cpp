// The camp screens that change the game: equipment, skill learning, formation, escape and
// rest, and the options with the way back to the title.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Kit.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using partytest::Contains;
using partytest::Only;
using partytest::PutCampAtTop;
using partytest::Recorded;
using partytest::SoundList;
using partytest::Sounds;
using partytest::World;
using partytest::kCancel;
using partytest::kDecide;
using partytest::kDown;
using partytest::kLeft;
using partytest::kRight;
using partytest::kUp;

namespace {

// Each test gets a fresh World, and camp and system are references into it. Because w is declared
// first, it is built before the two references bind to it. Reordering these members would make the
// references point into an unbuilt world.
class CampScreen : public ::testing::Test {
protected:
    World w;
    CCampMenu& camp = *w.camp;
    CGameSystem& system = *w.system;

    // Opens a top-menu entry as the player would, from the given opener.
    SoundList OpenEntry(int entry, int origin)
    {
        // PutCampAtTop places the top menu's cursor on the entry for the given origin, and the
        // decide press then opens that screen. The returned sounds belong to that press alone, so
        // a refused screen shows up as {"error"}.
        PutCampAtTop(w, entry, origin);
        return w.Press(kDecide);
    }
};

// ---- equipment

class Equipment : public CampScreen {
protected:
    // Character 1 stands alone in formation slot 0 with every equipment slot set to 0, which the
    // tests treat as empty. RecomputeStats then brings the stats into line with the bare record,
    // so the refill checks compare against gear-free maxima.
    void SetUp() override
    {
        w.Recruit(1, 10);
        w.Formation(0) = 1;
        for (int& item : w.Record(1).equipment) item = 0;
        w.Record(1).RecomputeStats(1);
    }
    // The member in slot 0, then equipment slot s, to its list.
    void OpenList(int origin, int slot)
    {
        // Entry 1 opens the member screen, and the first decide picks the member under the cursor
        // (slot 0). equipSlot is set directly rather than by cursor moves, and the second decide
        // opens that slot's item list.
        OpenEntry(1, origin);
        w.Press(kDecide);
        camp.equipSlot = slot;
        w.Press(kDecide);
    }
};

TEST_F(Equipment, EquippingTakesOneFromTheStockAndRefillsByOrigin)
{
    struct Case {
        int origin;
        bool refillsMpTp;
    };
    // From the labyrinth only HP is refilled after equipping, so MP and TP stay at the 0 set
    // below. From town all three return to their maxima.
    for (const Case& c : {Case{CAMP_FROM_LABYRINTH, false}, Case{CAMP_FROM_TOWN, true}}) {
        CRosterRecord& r = w.Record(1);
        r.equipment[0] = 0;
        // The stock is reset on each pass so that the count of 1 after equipping follows only from
        // the 2 given here.
        ItemStock::Clear();
        ItemStock::Give(3, 2, ItemStock::kNoCap);
        OpenList(c.origin, 0);
        ASSERT_EQ(camp.equipState, EQUIP_LIST_MAIN);
        EXPECT_EQ(camp.equipRow, -1);
        // The values are lowered after the list is open, so any refill seen afterwards must come
        // from the equip step itself.
        r.hp = 1;
        r.mp = 0;
        r.tp = 0;
        // The list opens on row -1, the take-off bar. Two downs reach row 1, and with page 0 and
        // column 1 the index 20*0 + 2*1 + 1 gives item 3.
        w.Press(kDown);
        w.Press(kDown);  // row 1, column 1: item 3
        EXPECT_EQ(w.Press(kDecide), SoundList{"decide"});
        EXPECT_EQ(r.equipment[0], 3);
        EXPECT_EQ(ItemStock::count[3], 1);
        EXPECT_EQ(camp.equipState, EQUIP_CHOOSING_SLOT);
        EXPECT_EQ(r.hp, r.stats[StatMaxHp]);
        EXPECT_EQ(r.mp, c.refillsMpTp ? r.stats[StatMaxMp] : 0) << c.origin;
        EXPECT_EQ(r.tp, c.refillsMpTp ? r.stats[StatMaxTp] : 0) << c.origin;
    }
}

TEST_F(Equipment, TakingOffReturnsTheItemUpToTheCap)
{
    struct Case {
        int held;
        int after;
    };
    // Taking off adds one to the stock but stops at 999. So 998 becomes 999, 999 stays 999, and 0
    // becomes 1. Each case also marks the item as obtained.
    for (const Case& c : {Case{0, 1}, Case{5, 6}, Case{998, 999}, Case{999, 999}}) {
        CRosterRecord& r = w.Record(1);
        r.equipment[0] = 7;
        ItemStock::count[7] = c.held;
        // obtained is cleared first, so the 1 expected afterwards shows that taking off sets it.
        ItemStock::obtained[7] = 0;
        OpenList(CAMP_FROM_TOWN, 0);
        EXPECT_EQ(w.Press(kDecide), SoundList{"decide"});  // on the take-off bar
        EXPECT_EQ(r.equipment[0], 0);
        EXPECT_EQ(ItemStock::count[7], c.after) << c.held;
        EXPECT_EQ(ItemStock::obtained[7], 1);
    }
    // Nothing to take off.
    OpenList(CAMP_FROM_TOWN, 0);
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});
    EXPECT_EQ(camp.equipState, EQUIP_LIST_MAIN);
}

TEST_F(Equipment, AnItemWithoutCountIsPreviewedButNotEquipped)
{
    ItemStock::obtained[4] = 1;
    ItemStock::count[4] = 0;
    OpenList(CAMP_FROM_TOWN, 0);
    w.Press(kDown);
    w.Press(kDown);
    w.Press(kRight);  // row 1, column 2: item 4
    // Items are laid out as 20 per page in rows of two columns numbered 1 and 2. Page 0, row 1,
    // column 2 gives 0 + 2 + 2 = 4.
    ASSERT_EQ(20 * camp.equipPage + 2 * camp.equipRow + camp.equipColumn, 4);
    // Moving the cursor copies the hovered item into the scratch record's slot for preview, even
    // though none is in stock.
    EXPECT_EQ(w.Record(kScratchRecord).equipment[0], 4);
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});
    EXPECT_EQ(w.Record(1).equipment[0], 0);
    EXPECT_EQ(camp.equipState, EQUIP_LIST_MAIN);
    // An item never obtained is neither previewed nor equipped.
    w.Press(kRight);
    w.Press(kLeft);
    w.Press(kLeft);  // row 1, column 1: item 3
    EXPECT_EQ(w.Record(kScratchRecord).equipment[0], 0);
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});
}

TEST_F(Equipment, ListsPageByTheStoryFlagsAndWrap)
{
    struct Case {
        int slot;
        int flag2014;
        int flag5000;
        int first;
        int last;
    };
    // Each case gives the first and last page of a slot's list under the two story flags. For
    // example, {2, 2, 0, 10, 15} means slot 2 with flag 2014 at 2 runs pages 10 to 15. Left from
    // page 10, column 1 therefore wraps to page 15, column 2.
    const Case cases[] = {{0, 0, 0, 0, 1}, {0, 0, 2, 0, 2}, {2, 0, 0, 10, 14}, {2, 2, 0, 10, 15}, {3, 2, 2, 10, 21}};
    for (const Case& c : cases) {
        w.SetFlag(2014, c.flag2014);
        w.SetFlag(5000, c.flag5000);
        OpenList(CAMP_FROM_TOWN, c.slot);
        // Starting on the first page's left column makes the next left press cross the lower page
        // boundary.
        camp.equipPage = c.first;
        camp.equipColumn = 1;
        EXPECT_EQ(w.Press(kLeft), SoundList{"select"});
        EXPECT_EQ(camp.equipPage, c.last) << c.slot << " " << c.flag2014 << " " << c.flag5000;
        EXPECT_EQ(camp.equipColumn, 2);
        w.Press(kRight);
        EXPECT_EQ(camp.equipPage, c.first);
        EXPECT_EQ(camp.equipColumn, 1);
        // Up from row 0 is the take-off bar, then row 9.
        camp.equipRow = 0;
        w.Press(kUp);
        EXPECT_EQ(camp.equipRow, -1);
        w.Press(kUp);
        EXPECT_EQ(camp.equipRow, 9);
        // Cancel: the cancel sound from the main list, the select sound from the others.
        EXPECT_EQ(w.Press(kCancel), SoundList{c.slot == 0 ? "cancel" : "select"});
        EXPECT_EQ(camp.equipState, EQUIP_CHOOSING_SLOT);
    }
}

TEST_F(Equipment, SlotScreenBrowsesEmptyMembersButRefusesThem)
{
    OpenEntry(1, CAMP_FROM_TOWN);
    w.Press(kDecide);
    ASSERT_EQ(camp.equipState, EQUIP_CHOOSING_SLOT);
    // Slot 11 is emptied so that the wrap from member 0 lands on an empty member.
    w.Formation(11) = 0;
    // Left from member 0 wraps to 11. The cursor moves with the select sound even onto an empty
    // slot, and only decide refuses it.
    EXPECT_EQ(w.Press(kLeft), SoundList{"select"});
    EXPECT_EQ(camp.equipMember, 11);
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});
    EXPECT_EQ(camp.equipState, EQUIP_CHOOSING_SLOT);
}

// ---- skill learning

class SkillLearning : public CampScreen {
protected:
    void SetUp() override
    {
        // Every slot is cleared so that character 1 in slot 0 is the only member. A later test
        // relies on this when Right finds no other member and stays on slot 0.
        for (int slot = 0; slot < 12; ++slot) w.Formation(slot) = 0;
        w.Recruit(1, 10);
        w.Formation(0) = 1;
    }
};

TEST_F(SkillLearning, MemberCursorWaitsSevenFramesAfterEntryAndThreeAfterAMove)
{
    OpenEntry(5, CAMP_FROM_TOWN);  // the entry frame and one released frame
    ASSERT_EQ(camp.learnMemberFrames, 1);
    // Frames 2 to 5 pass with no input, so frame 6 is the first one where a direction is held.
    for (int frame = 2; frame <= 5; ++frame) w.Frame(0);
    w.Frame(kRight);  // frame 6: still locked
    EXPECT_EQ(camp.learnMember, 0);
    // The left press from member 0 wraps within the front row of four, from slot 0 to slot 3.
    EXPECT_EQ(Sounds(Recorded([&] { w.Frame(kLeft); })), SoundList{"select"});  // frame 7
    EXPECT_EQ(camp.learnMember, 3);
    EXPECT_EQ(camp.learnMemberFrames, 4);
    w.Frame(0);
    w.Frame(kUp);  // two frames after the move: locked
    EXPECT_EQ(camp.learnMember, 3);
    // Down from front-row slot 3 subtracts four with wrap-around, landing on slot 11 in the top
    // row.
    w.Frame(kDown);  // three frames after: down from the front row wraps to the top row
    EXPECT_EQ(camp.learnMember, 11);
}

TEST_F(SkillLearning, ScrollWrapsForLongAndShortLists)
{
    // The screen and its state are set directly, so the cursor test runs without building a
    // member's table.
    camp.screen = CAMP_SKILL_LEARNING;
    camp.learnState = 1;
    camp.learnMember = 0;
    camp.skillCount = 25;
    camp.learnRow = 0;
    camp.learnScroll = 0;
    // With 25 entries and 18 visible rows, up from the top wraps to the last entry. That is row 17
    // with scroll 7, and 17 + 7 = 24.
    w.Press(kUp);
    EXPECT_EQ(camp.learnRow, 17);
    EXPECT_EQ(camp.learnScroll, 7);
    w.Press(kDown);
    EXPECT_EQ(camp.learnRow, 0);
    EXPECT_EQ(camp.learnScroll, 0);
    // The cursor walks down the visible rows first and then scrolls. After 20 downs from 0 it sits
    // on row 17 with scroll 3, which is entry 20.
    for (int k = 0; k < 20; ++k) w.Press(kDown);
    EXPECT_EQ(camp.learnRow, 17);
    EXPECT_EQ(camp.learnScroll, 3);

    // 14 entries: the cursor lands on an empty row, which cannot be learned.
    camp.skillCount = 14;
    // Every entry is cleared so that row 17, beyond the 14 real entries, has id 0 and decide must
    // refuse it.
    for (CampSkillEntry& e : camp.skillTable) e = {0, 0, 0};
    camp.learnRow = 0;
    camp.learnScroll = 0;
    w.Press(kUp);
    EXPECT_EQ(camp.learnRow, 17);
    EXPECT_EQ(camp.learnScroll, 0);
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});
}

TEST_F(SkillLearning, DecideLearnsOneLevelAndRebuildsTheTable)
{
    OpenEntry(5, CAMP_FROM_TOWN);
    // Eight idle frames pass the member cursor's entry lock before decide picks member 0.
    for (int frame = 0; frame < 8; ++frame) w.Frame(0);
    EXPECT_EQ(w.Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(camp.learnState, 1);
    // The first entry that is not locked becomes a skill of three levels costing 5.
    int row = -1;
    for (int e = 0; e < 18 && row < 0; ++e)
        if (camp.skillTable[e].state != SKILL_LOCKED && camp.skillTable[e].id != 0) row = e;
    ASSERT_GE(row, 0);
    int id = camp.skillTable[row].id;
    // The catalogue arrays hold values that persist beyond this test. The originals are saved here
    // and restored at its end, after being overridden to three levels at cost 5.
    int savedMax = CSkillCatalogue::maxLevel[id];
    int savedCost = CSkillCatalogue::cost[id];
    CSkillCatalogue::maxLevel[id] = 3;
    CSkillCatalogue::cost[id] = 5;
    CRosterRecord& r = w.Record(1);
    SkillSlot* slot = nullptr;
    for (SkillSlot& s : r.skills)
        if (s.id == id && slot == nullptr) slot = &s;
    // The record's own slot for the skill is set to level 1 with exactly the cost in points.
    // BuildSkillTable is then rerun, so the table shows the entry as learnable.
    slot->level = 1;
    r.skillPoints = 5;
    r.hp = 1;
    r.mp = 0;
    camp.BuildSkillTable(1);
    ASSERT_EQ(camp.skillTable[row].state, SKILL_LEARNABLE);
    // Each down moves one row, because the row index stays below 18 and no scrolling happens. The
    // idle frame then releases the last press before decide.
    for (int k = 0; k < row; ++k) w.Press(kDown);
    w.Frame(0);

    // No sound: the stamp marks the learning.
    EXPECT_TRUE(w.Press(kDecide).empty());
    EXPECT_EQ(r.skillPoints, 0);
    EXPECT_EQ(slot->level, 2);
    EXPECT_EQ(camp.skillTable[row].level, 2);
    // Learning spends the 5 points, leaving 0, which is short of the next level's cost of 5. It
    // also refills HP, MP and TP.
    EXPECT_EQ(camp.skillTable[row].state, SKILL_SHORT_OF_POINTS);
    EXPECT_EQ(camp.learnFlashRow, row);
    EXPECT_EQ(camp.learnFlashFrames, 1);  // 0 on the learning frame, one more on the release
    EXPECT_EQ(r.hp, r.stats[StatMaxHp]);
    EXPECT_EQ(r.mp, r.stats[StatMaxMp]);
    EXPECT_EQ(r.tp, r.stats[StatMaxTp]);

    // The last level turns the entry to its maximum; another decide is refused.
    r.skillPoints = 10;
    camp.BuildSkillTable(1);
    EXPECT_TRUE(w.Press(kDecide).empty());
    EXPECT_EQ(slot->level, 3);
    EXPECT_EQ(camp.skillTable[row].state, SKILL_AT_MAXIMUM);
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});
    EXPECT_EQ(r.skillPoints, 5);

    // Right with only one member keeps the same character and rebuilds its table.
    camp.skillTable[0] = {0, 0, 0};
    EXPECT_EQ(w.Press(kRight), SoundList{"select"});
    EXPECT_EQ(camp.learnMember, 0);
    EXPECT_NE(camp.skillTable[0].id, 0);

    CSkillCatalogue::maxLevel[id] = savedMax;
    CSkillCatalogue::cost[id] = savedCost;
}

TEST_F(SkillLearning, RefusalInTheLabyrinthWaitsTenFrames)
{
    // Skill learning is refused in the labyrinth. State 100 is a waiting state that ignores decide
    // and cancel until sceneTimer reaches 10.
    EXPECT_EQ(OpenEntry(5, CAMP_FROM_LABYRINTH), SoundList{"error"});
    ASSERT_EQ(camp.learnState, 100);
    for (int k = 0; k < 3; ++k) w.Press(k % 2 == 0 ? kDecide : kCancel);
    w.Frame(0);
    ASSERT_EQ(system.sceneTimer, 8);
    // At frame 9 even cancel is ignored. The return to the top on frame 10 makes no sound.
    w.Frame(kCancel);  // frame 9
    EXPECT_EQ(camp.screen, CAMP_SKILL_LEARNING);
    EXPECT_TRUE(Sounds(Recorded([&] { w.Frame(kDecide); })).empty());  // frame 10
    EXPECT_EQ(camp.screen, CAMP_TOP);
    EXPECT_EQ(camp.learnState, 0);
}

// ---- formation

class Formation : public CampScreen {
protected:
    void SetUp() override
    {
        // Only character 3 is placed, in slot 0, and the formation screen is opened from the
        // labyrinth for each test.
        for (int slot = 0; slot < 12; ++slot) w.Formation(slot) = 0;
        w.Recruit(3, 4);
        w.Formation(0) = 3;
        OpenEntry(4, CAMP_FROM_LABYRINTH);
    }
};

TEST_F(Formation, CursorWraps)
{
    struct Case {
        int from;
        int input;
        int to;
    };
    // Up adds four and down subtracts four, modulo 12. For example, 9 + 4 wraps to 1 and 2 - 4
    // wraps to 10. Left and right wrap within a row of four, so 7 goes to 4 and 8 goes to 11.
    const Case cases[] = {{1, kUp, 5}, {9, kUp, 1}, {2, kDown, 10}, {7, kRight, 4}, {8, kLeft, 11}, {5, kDown, 1}};
    for (const Case& c : cases) {
        camp.formationFirst = c.from;
        EXPECT_EQ(w.Press(c.input), SoundList{"select"});
        EXPECT_EQ(camp.formationFirst, c.to) << c.from << " " << c.input;
    }
}

TEST_F(Formation, MoveIntoAnEmptySlotWithTheCursorFollowing)
{
    ASSERT_EQ(camp.screen, CAMP_FORMATION);
    camp.formationFirst = 1;
    // An empty slot cannot be the first pick, and the second pick cannot be the first pick's own
    // slot.
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});  // an empty first pick
    camp.formationFirst = 0;
    EXPECT_EQ(w.Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(camp.formationState, 1);
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});  // its own slot
    // The second cursor starts on the first pick's slot 0. Up gives 4, and two rights give 6.
    w.Press(kUp);
    w.Press(kRight);
    w.Press(kRight);
    ASSERT_EQ(camp.formationSecond, 6);
    // This frame is driven by hand with decide held and no release frame afterwards. That lets the
    // timer counts below start from the decide frame.
    KitTest_SetJoypad(kDecide);
    system.UpdateTimers();
    system.UpdateInput();
    w.camp->Update();
    EXPECT_EQ(camp.formationState, 2);
    for (int t = 1; t < 10; ++t) w.Frame(0);
    EXPECT_EQ(w.Formation(0), 3);
    // The members are exchanged at t = 10, and state 2 lasts until t = 20. When it ends, the first
    // cursor follows the moved member to slot 6.
    w.Frame(0);  // t = 10: the exchange
    EXPECT_EQ(w.Formation(0), 0);
    EXPECT_EQ(w.Formation(6), 3);
    for (int t = 11; t < 20; ++t) w.Frame(0);
    EXPECT_EQ(camp.formationState, 2);
    w.Frame(0);
    EXPECT_EQ(camp.formationState, 0);
    EXPECT_EQ(camp.formationFirst, 6);

    // The front row is empty now: cancel is refused until someone stands there again.
    EXPECT_EQ(w.Press(kCancel), SoundList{"error"});
    EXPECT_EQ(camp.screen, CAMP_FORMATION);
    // Character 3 is moved by hand into front-row slot 2, and slot 6 is cleared so the character
    // does not appear twice.
    w.Formation(2) = 3;
    w.Formation(6) = 0;
    EXPECT_EQ(w.Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(camp.screen, CAMP_TOP);
    EXPECT_EQ(camp.formationFirst, 0);
}

TEST_F(Formation, CancelOnTheSecondSlotKeepsTheFirstCursor)
{
    camp.formationFirst = 0;
    w.Press(kDecide);
    w.Press(kRight);
    // Cancelling the second pick returns to state 0. The first cursor stays on 0, and the second
    // keeps the slot it was moved to.
    EXPECT_EQ(w.Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(camp.formationState, 0);
    EXPECT_EQ(camp.formationFirst, 0);
    EXPECT_EQ(camp.formationSecond, 1);
}

// ---- escape and rest

class EscapeRest : public CampScreen {
protected:
    // This runs idle frames until sceneTimer reaches t, so the next frame is the one that makes
    // the timed step.
    void RunUntil(int t)
    {
        while (system.sceneTimer < t) w.Frame(0);
    }
};

TEST_F(EscapeRest, EscapeRaisesTheRecordsAndRestoresTheEntryFormationRefilled)
{
    struct Case {
        int endlessMode;
        bool writesAutomap;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        // Each case runs in a fresh temporary working folder, so the automap file check below
        // cannot see a file from the earlier case.
        content_test::TempDir dir;
        content_test::InFolder inDir(dir.path());
        std::filesystem::create_directories("data");
        w.labyrinth->Floor = 7;
        w.labyrinth->EndlessMode = c.endlessMode;
        w.labyrinth->TallyExp = 5000;
        w.labyrinth->TallyMoney = 300;
        w.labyrinth->TallyItems = 2;
        w.labyrinth->TallyBattlesWon = 7;
        w.labyrinth->TallyEscapes = 1;
        // The bests are set so that some tallies beat them and some do not. Exp 5000 beats 4000,
        // wins 7 beat 3 and escapes 1 beat 0. Money 300 and drops 2 fall short of 900 and 5.
        w.roster->Set64(Word::bestExpeditionExp, 4000);
        w.roster->Set64(Word::bestExpeditionMoney, 900);
        w.roster->words[Word::bestExpeditionDrops] = 5;
        w.roster->words[Word::bestExpeditionWins] = 3;
        w.roster->words[Word::bestExpeditionEscapes] = 0;
        // Entered with 1, 2, 5 and 6; 6 has left since and 2 moved to the reserve.
        for (int slot = 0; slot < 12; ++slot) {
            w.roster->words[Word::EntryFormation + slot] = 0;
            w.Formation(slot) = 0;
        }
        const int entry[4] = {1, 2, 5, 6};
        for (int slot = 0; slot < 4; ++slot) w.roster->words[Word::EntryFormation + slot] = entry[slot];
        w.Formation(0) = 1;
        w.Formation(4) = 2;
        w.Formation(2) = 5;
        for (int ch : {1, 2, 5, 6}) {
            w.Recruit(ch, 8);
            w.Record(ch).hp = 1;
            w.Record(ch).mp = 0;
            w.Record(ch).tp = 0;
        }
        // A nonzero square cursor makes the reset to 0 on arrival in town visible.
        w.town->squareCursor = 4;

        EXPECT_EQ(OpenEntry(3, CAMP_FROM_LABYRINTH), SoundList{"decide"});
        // The escape question opens on 1, meaning "no". Left moves it to 0, "yes", and the yes
        // answer itself is silent.
        ASSERT_EQ(system.yesNoCursor, 1);
        EXPECT_EQ(w.Press(kLeft), SoundList{"select"});
        EXPECT_EQ(system.yesNoCursor, 0);
        EXPECT_TRUE(w.Press(kDecide).empty());
        EXPECT_EQ(camp.escapeState, 1);
        EXPECT_EQ(system.yesNoCursor, 1);
        // At sceneTimer 59 the scene is still the camp menu. The next frame moves it to the town
        // with the timer reset.
        RunUntil(59);
        EXPECT_EQ(system.sceneState, SCENE_CAMP_MENU);
        w.Frame(0);

        EXPECT_EQ(system.sceneState, SCENE_TOWN);
        EXPECT_EQ(system.sceneTimer, 0);
        EXPECT_EQ(w.roster->Get64(Word::bestExpeditionExp), 5000);
        EXPECT_EQ(w.roster->Get64(Word::bestExpeditionMoney), 900);
        EXPECT_EQ(w.roster->words[Word::bestExpeditionDrops], 5);
        EXPECT_EQ(w.roster->words[Word::bestExpeditionWins], 7);
        EXPECT_EQ(w.roster->words[Word::bestExpeditionEscapes], 1);
        // Only the battles-won and escape tallies are cleared. Exp, money and items keep their
        // values.
        EXPECT_EQ(w.labyrinth->TallyBattlesWon, 0);
        EXPECT_EQ(w.labyrinth->TallyEscapes, 0);
        EXPECT_EQ(w.labyrinth->TallyExp, 5000);
        EXPECT_EQ(w.labyrinth->TallyMoney, 300);
        EXPECT_EQ(w.labyrinth->TallyItems, 2);
        // The formation is rebuilt from the entry words alone. Character 6, who had left, is back
        // in slot 3, and the reserve slots are emptied.
        for (int slot = 0; slot < 12; ++slot)
            EXPECT_EQ(w.Formation(slot), slot < 4 ? entry[slot] : 0) << slot;
        for (int ch : {1, 2, 5, 6}) {
            EXPECT_EQ(w.Record(ch).hp, w.Record(ch).stats[StatMaxHp]) << ch;
            EXPECT_EQ(w.Record(ch).mp, w.Record(ch).stats[StatMaxMp]) << ch;
            EXPECT_EQ(w.Record(ch).tp, w.Record(ch).stats[StatMaxTp]) << ch;
        }
        // The floor 7 automap file is written only when EndlessMode is 0.
        EXPECT_EQ(std::filesystem::exists("data/OD07.txt"), c.writesAutomap) << c.endlessMode;
        EXPECT_EQ(camp.screen, CAMP_TOP);
        EXPECT_EQ(camp.topState, TOP_FADING_IN);
        EXPECT_EQ(camp.topCursor, 0);
        EXPECT_EQ(camp.escapeState, 0);
        EXPECT_EQ(w.town->squareCursor, 0);
    }
}

TEST_F(EscapeRest, TheEscapeQuestionOpensOnNo)
{
    OpenEntry(3, CAMP_FROM_LABYRINTH);
    // An immediate decide answers "no". It plays the cancel sound and returns to the top without
    // leaving the camp scene.
    EXPECT_EQ(w.Press(kDecide), SoundList{"cancel"});
    EXPECT_EQ(camp.screen, CAMP_TOP);
    EXPECT_EQ(system.sceneState, SCENE_CAMP_MENU);
}

TEST_F(EscapeRest, RestTurnsTwoMpForEachTpAndLeavesHp)
{
    struct Case {
        int64_t mp;
        int64_t tp;
        int64_t mpAfter;
        int64_t tpAfter;
    };
    // Rest spends TP for MP at two MP per TP, up to the room left below the maximum of 17. For
    // example, {10, 9} has room for 7, so it spends 4 TP and caps MP at 17 rather than 18. {16, 5}
    // spends 1 TP for the single point of room.
    const Case cases[] = {{10, 3, 16, 0}, {10, 9, 17, 5}, {17, 4, 17, 4}, {0, 0, 0, 0}, {16, 5, 17, 4}};
    for (const Case& c : cases) {
        for (int slot = 0; slot < 12; ++slot) w.Formation(slot) = 0;
        w.Recruit(2, 6);
        // Slot 7 is outside the front row, which shows that the conversion also covers reserve
        // slots.
        w.Formation(7) = 2;  // a reserve member rests too
        CRosterRecord& r = w.Record(2);
        r.stats[StatMaxMp] = 17;
        r.mp = c.mp;
        r.tp = c.tp;
        r.hp = 3;
        // The cursor is preset to "yes" because the rest question opens on the last answer. The
        // silent decide below then accepts.
        system.yesNoCursor = 0;  // the rest question keeps the last answer
        OpenEntry(6, CAMP_FROM_LABYRINTH);
        EXPECT_TRUE(w.Press(kDecide).empty());
        ASSERT_EQ(camp.restState, 1);
        // The exchange happens exactly on the t = 30 frame, and HP stays untouched. The screen
        // returns to the top on the frame after t = 59.
        RunUntil(29);
        EXPECT_EQ(r.mp, c.mp);
        w.Frame(0);  // t = 30
        EXPECT_EQ(r.mp, c.mpAfter) << c.mp << " " << c.tp;
        EXPECT_EQ(r.tp, c.tpAfter) << c.mp << " " << c.tp;
        EXPECT_EQ(r.hp, 3);
        RunUntil(59);
        EXPECT_EQ(camp.screen, CAMP_REST);
        w.Frame(0);
        EXPECT_EQ(camp.screen, CAMP_TOP);
        EXPECT_EQ(camp.restState, 0);
    }
}

TEST_F(EscapeRest, RefusalsIgnoreInputForNineFrames)
{
    struct Case {
        int entry;
        int origin;
        int endlessMode;
    };
    // Each case is refused: escape from town, escape in the labyrinth with EndlessMode 2, and rest
    // from town. Escape with EndlessMode 1 is accepted in the test above.
    for (const Case& c : {Case{3, CAMP_FROM_TOWN, 0}, Case{3, CAMP_FROM_LABYRINTH, 2}, Case{6, CAMP_FROM_TOWN, 0}}) {
        w.labyrinth->EndlessMode = c.endlessMode;
        EXPECT_EQ(OpenEntry(c.entry, c.origin), SoundList{"error"});
        for (int k = 0; k < 3; ++k) w.Press(k % 2 == 0 ? kDecide : kCancel);
        w.Frame(0);
        w.Frame(0);
        // Until sceneTimer reaches 9 the alternating decide and cancel presses are ignored. After
        // that, a decide press silently returns to the top.
        ASSERT_EQ(system.sceneTimer, 9);
        // Each refused screen's id is its top-menu entry plus one.
        EXPECT_EQ(camp.screen, c.entry + 1);
        EXPECT_TRUE(w.Press(kDecide).empty());
        EXPECT_EQ(camp.screen, CAMP_TOP);
        EXPECT_EQ(camp.escapeState, 0);
        EXPECT_EQ(camp.restState, 0);
    }
}

// ---- options

class Options : public CampScreen {
protected:
    content_test::TempDir dir;
    std::unique_ptr<content_test::InFolder> inDir;

    void SetUp() override
    {
        // The working folder is switched to the temporary one before the settings file is written
        // there. TearDown releases it before the folder itself is destroyed.
        inDir = std::make_unique<content_test::InFolder>(dir.path());
        std::filesystem::create_directories("save");
        std::vector<char> bytes(106, 0);
        bytes[7] = 1;  // clear markers
        bytes[8] = 2;
        bytes[9] = 3;
        // Byte 50 is nonzero so the tests can tell whether the file was written. A cancel leaves 0
        // there, while the return to the title leaves the 9.
        bytes[50] = 9;
        std::ofstream("save/sys.ngd", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        OpenEntry(7, CAMP_FROM_LABYRINTH);
    }
    void TearDown() override { inDir.reset(); }

    std::vector<uint8_t> SettingsFile() { return content_test::ReadBytes("save/sys.ngd"); }
};

TEST_F(Options, EachSettingStopsAtItsBounds)
{
    struct Case {
        int row;
        int CGameSystem::*setting;
        int start;
        int input;
        int after;
    };
    // The volumes clamp to 0 to 255, blur to 0 to 150, glow to at most 50 and text speed to 1 to
    // 5. Rows 2 and 6 are two-state switches that flip with either arrow.
    const Case cases[] = {
        {0, &CGameSystem::bgmVolume, 255, kRight, 255},    {0, &CGameSystem::bgmVolume, 0, kLeft, 0},
        {0, &CGameSystem::bgmVolume, 32, kRight, 33},      {1, &CGameSystem::seVolume, 0, kLeft, 0},
        {1, &CGameSystem::seVolume, 255, kRight, 255},     {2, &CGameSystem::screenEffect, 1, kRight, 0},
        {2, &CGameSystem::screenEffect, 0, kLeft, 1},      {3, &CGameSystem::blurStrength, 150, kRight, 150},
        {3, &CGameSystem::blurStrength, 0, kLeft, 0},      {4, &CGameSystem::glowStrength, 50, kRight, 50},
        {4, &CGameSystem::glowStrength, 10, kLeft, 9},     {5, &CGameSystem::textSpeed, 1, kLeft, 1},
        {5, &CGameSystem::textSpeed, 5, kRight, 5},        {6, &CGameSystem::labyrinthEffect, 0, kLeft, 1},
        {6, &CGameSystem::labyrinthEffect, 1, kRight, 0},
    };
    // A known handle lets the log be searched for the volume call made on that music handle.
    system.bgmHandle = 4321;
    for (const Case& c : cases) {
        camp.optionsCursor = c.row;
        system.*c.setting = c.start;
        // The two frames are the arrow press and its release, and every call made during them is
        // captured.
        auto log = Recorded([&] {
            w.Frame(c.input);
            w.Frame(0);
        });
        EXPECT_EQ(system.*c.setting, c.after) << c.row << " from " << c.start;
        EXPECT_EQ(Sounds(log), SoundList{"select"});
        // The music's volume follows at once on the BGM row, also when it stayed.
        bool volume = Contains(log, "ChangeVolumeSoundMem(" + std::to_string(system.bgmVolume) + ", 4321)");
        EXPECT_EQ(volume, c.row == 0) << c.row;
    }
}

TEST_F(Options, DecideTogglesOnlyTheSwitchesAndTheArrowsHideAtTheEnds)
{
    camp.optionsCursor = 3;
    system.blurStrength = 80;
    // Decide on a slider row changes nothing and makes no sound. On a switch row it flips the
    // value with the decide sound.
    EXPECT_TRUE(w.Press(kDecide).empty());
    EXPECT_EQ(system.blurStrength, 80);
    camp.optionsCursor = 2;
    system.screenEffect = 1;
    EXPECT_EQ(w.Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(system.screenEffect, 0);

    // Row 6 reads "ON" when the effect is stored as 0; the BGM row's right arrow goes at 255.
    system.labyrinthEffect = 0;
    camp.optionsCursor = 0;
    system.bgmVolume = 255;
    auto log = Recorded([&] { w.Frame(0); });
    bool on = false;
    // The row 6 value is the string drawn at x 740, y 372. The test passes if any such draw
    // contains "ON".
    for (const std::string& line : Only(log, {"DrawFormatStringToHandle"}))
        on |= line.rfind("DrawFormatStringToHandle(740, 372,", 0) == 0 && line.find("\"ON\"") != std::string::npos;
    EXPECT_TRUE(on);
    int arrows = 0;
    bool right = false;
    // Arrows are the rotated draws at scale 0.12, and a draw starting at x 78 is treated as the
    // right arrow. At volume 255 only one arrow is drawn, and it is not that one.
    for (const std::string& line : Only(log, {"DrawRotaGraph"})) {
        if (line.find(", 0.12, ") == std::string::npos) continue;
        arrows += 1;
        right |= line.rfind("DrawRotaGraph(78", 0) == 0;
    }
    EXPECT_EQ(arrows, 1);
    EXPECT_FALSE(right);
}

TEST_F(Options, CancelWritesTheSevenBytesAndKeepsTheMarkers)
{
    system.bgmVolume = 200;
    system.seVolume = 100;
    system.screenEffect = 0;
    system.blurStrength = 150;
    system.glowStrength = 7;
    system.textSpeed = 4;
    system.labyrinthEffect = 1;
    camp.optionsCursor = 5;
    EXPECT_EQ(w.Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(camp.screen, CAMP_TOP);
    EXPECT_EQ(camp.optionsCursor, 0);
    std::vector<uint8_t> bytes = SettingsFile();
    ASSERT_EQ(bytes.size(), 106u);
    // Bytes 0 to 6 follow the row order: BGM, SE, screen effect, blur, glow, text speed and
    // labyrinth effect. Bytes 7 to 9 keep the markers written in SetUp, and the file size stays
    // 106.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 10),
              (std::vector<uint8_t>{200, 100, 0, 150, 7, 4, 1, 1, 2, 3}));
    EXPECT_EQ(bytes[50], 0);
}

TEST_F(Options, ReturnToTitleAsksFirstAndLeavesAfter180Frames)
{
    // Row 7 asks about returning to the title. State 10 is the question, opening on "no", and
    // decide on "no" plays cancel and returns to state 0.
    camp.optionsCursor = 7;
    EXPECT_EQ(w.Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(camp.optionsState, 10);
    EXPECT_EQ(system.yesNoCursor, 1);
    EXPECT_EQ(w.Press(kDecide), SoundList{"cancel"});  // "no" at once
    EXPECT_EQ(camp.optionsState, 0);

    // A nonzero current BGM makes the stop at t = 1 visible, and the volume value is set alongside
    // it.
    system.bgmVolume = 99;
    system.currentBgm = 100;
    w.Press(kDecide);
    EXPECT_EQ(w.Press(kRight), SoundList{"select"});
    EXPECT_EQ(system.yesNoCursor, 0);
    // This frame is driven by hand so that state 20 is seen on the decide frame itself, with the
    // timer starting from there.
    KitTest_SetJoypad(kDecide);
    system.UpdateTimers();
    system.UpdateInput();
    camp.Update();
    EXPECT_EQ(camp.optionsState, 20);
    w.Frame(0);  // t = 1: the music stops
    EXPECT_EQ(system.currentBgm, 0);
    while (system.sceneTimer < 179) w.Frame(0);
    EXPECT_EQ(system.sceneState, SCENE_CAMP_MENU);
    w.Frame(0);
    EXPECT_EQ(system.sceneState, SCENE_TITLE);
    EXPECT_EQ(system.sceneTimer, 0);
    EXPECT_EQ(w.title->titleState, 1);
    EXPECT_EQ(w.title->menuTimer, 0);
    EXPECT_EQ(system.currentBgm, 1);
    EXPECT_EQ(camp.screen, CAMP_TOP);
    EXPECT_EQ(camp.topState, TOP_FADING_IN);
    EXPECT_EQ(camp.optionsState, 0);
    // The settings file is not written on this way out.
    EXPECT_EQ(SettingsFile()[0], 0);
    EXPECT_EQ(SettingsFile()[50], 9);
}

}  // namespace

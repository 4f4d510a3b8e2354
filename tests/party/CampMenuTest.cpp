// The camp menu's top menu, its refusals, the skill table, the status screen and the item
// browser, run frame by frame with scripted input.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <set>
#include <utility>

#include "Kit.h"
#include "tests/party/PartyTestSupport.h"

using partytest::ArgsOf;
using partytest::Contains;
using partytest::Only;
using partytest::PutCampAtTop;
using partytest::Recorded;
using partytest::SoundList;
using partytest::Sounds;
using partytest::World;
using partytest::kButton4;
using partytest::kCancel;
using partytest::kDecide;
using partytest::kDown;
using partytest::kLeft;
using partytest::kRight;
using partytest::kUp;

namespace {

// Each test gets its own World. The camp and system references point into it.
class Camp : public ::testing::Test {
protected:
    World w;
    // Must stay declared after w: members are initialised in declaration order, so these bind to
    // an already built World.
    CCampMenu& camp = *w.camp;
    CGameSystem& system = *w.system;

    // The top menu, choosing, with the cursor on an entry.
    void AtTop(int entry, int origin) { PutCampAtTop(w, entry, origin); }
};

// ---- top menu

TEST_F(Camp, TopCursorMovesAndWrapsWithinItsRow)
{
    struct Case {
        int from;
        int input;
        int to;
    };
    // The entries form two rows of four, 0..3 and 4..7. Left and right wrap inside a row (3 right
    // goes to 0, 4 left to 7). Up and down switch to the same column of the other row, so 0 up
    // lands on 4 and 5 down on 1.
    const Case cases[] = {
        {3, kRight, 0}, {4, kLeft, 7}, {6, kUp, 2}, {2, kDown, 6}, {0, kUp, 4},
        {5, kDown, 1},  {1, kRight, 2}, {1, kLeft, 0}, {7, kRight, 4},
    };
    for (const Case& c : cases) {
        AtTop(c.from, CAMP_FROM_TOWN);
        EXPECT_EQ(w.Press(c.input), SoundList{"select"}) << c.from;
        EXPECT_EQ(camp.topCursor, c.to) << c.from << " " << c.input;
        // Every move plays only "select" and never leaves the top screen.
        EXPECT_EQ(camp.screen, CAMP_TOP);
    }
}

TEST_F(Camp, CancelWaitsForTheFadeInAndTheCloseHandsBackWithTimerTwo)
{
    struct Case {
        int origin;
        int scene;
    };
    // The origin chooses where closing returns: the town for CAMP_FROM_TOWN, the labyrinth for
    // CAMP_FROM_LABYRINTH.
    for (const Case& c : {Case{CAMP_FROM_TOWN, SCENE_TOWN}, Case{CAMP_FROM_LABYRINTH, SCENE_LABYRINTH}}) {
        // Both cases share one camp, so the scene, the timer and the cursor are reset to the same
        // starting point before each run.
        system.sceneState = SCENE_CAMP_MENU;
        system.sceneTimer = 0;
        camp.origin = c.origin;
        camp.topCursor = 5;
        SoundList early;
        for (int frame = 1; frame <= 20; ++frame) {
            // Cancel pressed anew on every odd frame of the fade-in.
            auto sounds = Sounds(Recorded([&] { w.Frame(frame % 2 == 1 ? kCancel : 0); }));
            early.insert(early.end(), sounds.begin(), sounds.end());
        }
        // Twenty frames of fade-in swallow every cancel, with no sound and no change of state.
        EXPECT_TRUE(early.empty());
        EXPECT_EQ(camp.topState, TOP_CHOOSING);
        EXPECT_EQ(system.sceneTimer, 0);

        // Frame 21 takes the press.
        EXPECT_EQ(Sounds(Recorded([&] { w.Frame(kCancel); })), SoundList{"cancel"});
        EXPECT_EQ(camp.topState, TOP_FADING_OUT);
        // After the press, 29 frames still leave the scene at the camp menu. The 30th frame hands
        // control back.
        for (int t = 1; t < 30; ++t) w.Frame(0);
        EXPECT_EQ(system.sceneState, SCENE_CAMP_MENU);
        w.Frame(0);
        EXPECT_EQ(system.sceneState, c.scene);
        EXPECT_EQ(system.sceneTimer, 2);
        EXPECT_EQ(camp.topState, TOP_FADING_IN);
        // Closing also rearms the fade-in and returns the cursor to entry 0 for the next opening.
        EXPECT_EQ(camp.topCursor, 0);
    }
}

TEST_F(Camp, PadButtonFourClosesWithTheDecideSound)
{
    AtTop(2, CAMP_FROM_LABYRINTH);
    EXPECT_EQ(w.Press(kButton4), SoundList{"decide"});
    EXPECT_EQ(camp.topState, TOP_FADING_OUT);
    EXPECT_EQ(camp.screen, CAMP_TOP);
}

TEST_F(Camp, EntriesOpenTheirScreensOrTheirRefusals)
{
    struct Case {
        int entry;
        int origin;
        int endlessMode;
        // A pointer to the state member of the screen this entry opens, so one loop can check
        // different screens.
        int CCampMenu::*field;  // the screen's state field
        int state;
        const char* sound;
    };
    // Entry e always opens screen e + 1, and a refusal shows as state 100 or 101 with the error
    // sound. Escape is refused in town (100) and in endless mode 2 (101). Learning is refused in
    // the labyrinth, and resting in town.
    const Case cases[] = {
        {1, CAMP_FROM_TOWN, 0, &CCampMenu::equipState, EQUIP_CHOOSING_MEMBER, "decide"},
        {3, CAMP_FROM_TOWN, 0, &CCampMenu::escapeState, 100, "error"},
        {3, CAMP_FROM_LABYRINTH, 2, &CCampMenu::escapeState, 101, "error"},
        {3, CAMP_FROM_LABYRINTH, 1, &CCampMenu::escapeState, 0, "decide"},
        {3, CAMP_FROM_LABYRINTH, 0, &CCampMenu::escapeState, 0, "decide"},
        {5, CAMP_FROM_TOWN, 0, &CCampMenu::learnState, 0, "decide"},
        {5, CAMP_FROM_LABYRINTH, 0, &CCampMenu::learnState, 100, "error"},
        {6, CAMP_FROM_TOWN, 0, &CCampMenu::restState, 100, "error"},
        {6, CAMP_FROM_LABYRINTH, 0, &CCampMenu::restState, 0, "decide"},
    };
    for (const Case& c : cases) {
        AtTop(c.entry, c.origin);
        w.labyrinth->EndlessMode = c.endlessMode;
        // Preset to 77 so the check proves the entry writes its state rather than leaving it as it
        // stands.
        camp.*c.field = 77;
        // Set nonzero so each case shows that opening any entry clears it.
        camp.learnMemberFrames = 9;
        system.yesNoCursor = 0;
        auto sounds = Sounds(Recorded([&] { w.Frame(kDecide); }));
        EXPECT_EQ(sounds, SoundList{c.sound}) << c.entry << " " << c.origin;
        EXPECT_EQ(camp.screen, c.entry + 1);
        EXPECT_EQ(camp.*c.field, c.state) << c.entry << " " << c.origin << " " << c.endlessMode;
        EXPECT_EQ(system.sceneTimer, 0);
        EXPECT_EQ(camp.learnMemberFrames, 0);
        // Only the escape question that opens sets "no" highlighted.
        bool asks = c.entry == 3 && c.state == 0;
        EXPECT_EQ(system.yesNoCursor, asks ? 1 : 0) << c.entry;
    }
}

// ---- skill table

class SkillTable : public Camp {
protected:
    // The skills the table tests touch. SetUp gives each one maximum level 3 and cost 5, so that
    // states depend only on the cases.
    static constexpr int kIds[] = {5, 13, 30, 40, 41, 200};
    int savedMax[std::size(kIds)];
    int savedCost[std::size(kIds)];

    void SetUp() override
    {
        for (size_t i = 0; i < std::size(kIds); ++i) {
            // The catalogue's tables are static and outlive this test, so each value is saved here
            // and restored in TearDown.
            savedMax[i] = CSkillCatalogue::maxLevel[kIds[i]];
            savedCost[i] = CSkillCatalogue::cost[kIds[i]];
            CSkillCatalogue::maxLevel[kIds[i]] = 3;
            CSkillCatalogue::cost[kIds[i]] = 5;
        }
        CRosterRecord& r = w.Record(1);
        // Member 1 starts with no skills and no access flags. Each test then fills only the slots
        // it needs.
        for (SkillSlot& slot : r.skills) slot = {0, 0};
        for (int& flag : r.skillAccess) flag = 0;
    }
    void TearDown() override
    {
        for (size_t i = 0; i < std::size(kIds); ++i) {
            CSkillCatalogue::maxLevel[kIds[i]] = savedMax[i];
            CSkillCatalogue::cost[kIds[i]] = savedCost[i];
        }
    }
};

TEST_F(SkillTable, PacksTheFilledSlotsInSlotOrder)
{
    CRosterRecord& r = w.Record(1);
    r.skillPoints = 10;
    r.skills[3] = {200, 1};
    r.skills[10] = {13, 0};
    // A stale entry past the filled ones: the rebuild must zero it, not leave it.
    camp.skillTable[5] = {9, 9, 9};
    camp.BuildSkillTable(1);
    // Slots 3 and 10 hold skills, so they pack into entries 0 and 1 in slot order; slot 10's level
    // 0 still counts as filled.
    EXPECT_EQ(camp.skillTable[0].id, 200);
    EXPECT_EQ(camp.skillTable[0].level, 1);
    EXPECT_EQ(camp.skillTable[1].id, 13);
    for (int e = 2; e < kCampSkillEntries; ++e) {
        EXPECT_EQ(camp.skillTable[e].id, 0) << e;
        EXPECT_EQ(camp.skillTable[e].level, 0) << e;
        EXPECT_EQ(camp.skillTable[e].state, 0) << e;
    }
}

TEST_F(SkillTable, LockMaximumPointsAndLearnableInThatOrder)
{
    struct Case {
        int id;
        int level;
        int flagIndex;  // index into skillAccess set to flagValue, -1 for none
        int flagValue;
        int points;
        int state;
    };
    // The checks go in order: access flags, then level against the maximum of 3, then points
    // against the cost of 5. So skill 41 at level 2 is short with 4 points and learnable with 5,
    // and a locked skill stays locked even at its maximum.
    const Case cases[] = {
        {5, 3, 4, 0, 10, SKILL_LOCKED},            // locked even at its maximum
        {5, 1, 4, 1, 10, SKILL_LEARNABLE},         // flag 5 opens id 5
        {5, 1, 3, 1, 10, SKILL_LOCKED},            // another flag does not
        {30, 0, 5, 0, 99, SKILL_LOCKED},           // flag 6 serves id 30 of the second family
        {30, 0, 5, 2, 99, SKILL_LEARNABLE},        // a form grant opens it as well
        {13, 0, -1, 0, 10, SKILL_LEARNABLE},       // outside both families, never locked
        {40, 3, -1, 0, 10, SKILL_AT_MAXIMUM},
        {41, 2, -1, 0, 4, SKILL_SHORT_OF_POINTS},
        {41, 2, -1, 0, 5, SKILL_LEARNABLE},
    };
    for (const Case& c : cases) {
        CRosterRecord& r = w.Record(1);
        // All flags are cleared on every case because the cases share one record.
        for (int& flag : r.skillAccess) flag = 0;
        if (c.flagIndex >= 0) r.skillAccess[c.flagIndex] = c.flagValue;
        r.skills[0] = {c.id, c.level};
        r.skillPoints = c.points;
        camp.BuildSkillTable(1);
        EXPECT_EQ(camp.skillTable[0].state, c.state) << c.id << " level " << c.level << " flag " << c.flagIndex;
    }
}

// ---- status screen

class StatusScreen : public Camp {
protected:
    void SetUp() override
    {
        // The 12 formation slots are emptied, and then only two members are placed. Member 1 at
        // level 5 goes in slot 0, and member 2 at level 7 in slot 5. Entry 0 on the top menu then
        // opens the status screen.
        for (int slot = 0; slot < 12; ++slot) w.Formation(slot) = 0;
        w.Recruit(1, 5);
        w.Recruit(2, 7);
        w.Formation(0) = 1;
        w.Formation(5) = 2;
        AtTop(0, CAMP_FROM_TOWN);
        w.Press(kDecide);
    }
};

TEST_F(StatusScreen, MemberCursorWrapsRowsAndColumns)
{
    ASSERT_EQ(camp.screen, CAMP_STATUS);
    ASSERT_EQ(camp.statusState, STATUS_CHOOSING);
    struct Case {
        int from;
        int input;
        int to;
    };
    // Up takes slots 0..3 to 4..7 and slots 8..11 to 0..3. Down takes 0..3 to 8..11 and 4..7 to
    // 0..3. Left and right wrap inside a row of four (7 right goes to 4, 8 left to 11).
    const Case cases[] = {{1, kUp, 5}, {9, kUp, 1}, {2, kDown, 10}, {6, kDown, 2},
                          {7, kRight, 4}, {8, kLeft, 11}, {0, kRight, 1}};
    for (const Case& c : cases) {
        camp.statusSlot = c.from;
        EXPECT_EQ(w.Press(c.input), SoundList{"select"});
        EXPECT_EQ(camp.statusSlot, c.to) << c.from << " " << c.input;
        EXPECT_EQ(camp.statusCursorFrames, 5);  // set to 4 by the move, one more on the release frame
    }
}

// The cursor lights the chosen member's panel and writes its name and level again on top: on the
// panel's own pixels (the level ending at x + 166, the name at x + 180), so each reads once.
TEST_F(StatusScreen, TheHighlightWritesNameAndLevelOverThePanelsOwn)
{
    camp.statusSlot = 5;  // member 2 at level 7, panel at (212, 378)
    auto log = Recorded([&] { w.Frame(0); });
    struct Case {
        const char* text;
        int right;
        int y;
    };
    const Case cases[] = {{"Lv7", 212 + 166, 378 + 20}, {w.Record(2).shortName, 212 + 180, 378 + 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::set<std::pair<long long, long long>> places;
        int draws = 0;
        // Gathers the position of every string draw whose quoted text is this one.
        for (const std::string& line : Only(log, {"DrawFormatStringToHandle"})) {
            if (line.find(std::string("\"") + c.text + "\"") == std::string::npos) continue;
            std::vector<long long> args = ArgsOf(line);
            places.insert({args[0], args[1]});
            draws += 1;
        }
        EXPECT_EQ(draws, 2);  // the panel's and the highlight's
        // Both draws must land on one point: the right edge minus the text's width, at the row's
        // y.
        const std::set<std::pair<long long, long long>> once = {{c.right - GetDrawFormatStringWidth("%s", c.text), c.y}};
        EXPECT_EQ(places, once);
    }
}

TEST_F(StatusScreen, PagesCycleAndBrowseOntoEmptySlots)
{
    camp.statusSlot = 1;
    // Slot 1 is empty, so choosing it is refused and the screen stays on the choice.
    EXPECT_EQ(w.Press(kDecide), SoundList{"error"});
    EXPECT_EQ(camp.statusState, STATUS_CHOOSING);
    camp.statusSlot = 0;
    EXPECT_EQ(w.Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(camp.statusState, STATUS_MAIN);
    int filled = 0;
    for (const SkillSlot& slot : w.Record(1).skills) filled += slot.id != 0 ? 1 : 0;
    // The skill count is the number of filled slots in member 1's record.
    EXPECT_EQ(camp.skillCount, filled);

    // Decide cycles the pages main, skills, other and back to main, each with "select".
    for (int page : {STATUS_SKILLS, STATUS_OTHER, STATUS_MAIN}) {
        EXPECT_EQ(w.Press(kDecide), SoundList{"select"});
        EXPECT_EQ(camp.statusState, page);
    }
    // Right goes through the empty slots; eleven presses come back to slot 0.
    EXPECT_EQ(w.Press(kRight), SoundList{"select"});
    EXPECT_EQ(camp.statusSlot, 1);
    // Browsing onto an empty slot leaves the pages up, with a skill count of 0.
    EXPECT_EQ(camp.skillCount, 0);
    for (int k = 0; k < 11; ++k) w.Press(kRight);
    EXPECT_EQ(camp.statusSlot, 0);
    // Left from slot 0 wraps to slot 11 on the pages.
    EXPECT_EQ(w.Press(kLeft), SoundList{"select"});
    EXPECT_EQ(camp.statusSlot, 11);

    // Cancel on a page: select sound, back to the choice on the same slot; cancel there leaves.
    camp.statusSlot = 5;
    EXPECT_EQ(w.Press(kCancel), SoundList{"select"});
    EXPECT_EQ(camp.statusState, STATUS_CHOOSING);
    EXPECT_EQ(camp.statusSlot, 5);
    EXPECT_EQ(w.Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(camp.screen, CAMP_TOP);
    // Leaving resets the chosen slot and the cursor's frame count, so the screen opens fresh next
    // time.
    EXPECT_EQ(camp.statusSlot, 0);
    EXPECT_EQ(camp.statusCursorFrames, 0);
}

TEST_F(StatusScreen, ExplanationScrollsWhileHeldAndStaysWithinThePicture)
{
    // 700 pixels tall against the 600-pixel screen, so the explanation may scroll 100.
    camp.pictures.leftExplain = KitTest_MakePicture(8, 700, 0xFF000000u);
    w.Press(kDecide);
    ASSERT_EQ(camp.statusState, STATUS_MAIN);
    w.Press(kDecide);  // the skills page: pad button 4 does nothing there
    EXPECT_TRUE(w.Press(kButton4).empty());
    EXPECT_EQ(camp.statusState, STATUS_SKILLS);
    // Two more decides step from the skills page through the other page back to main.
    w.Press(kDecide);
    w.Press(kDecide);
    ASSERT_EQ(camp.statusState, STATUS_MAIN);

    EXPECT_EQ(Sounds(Recorded([&] { w.Frame(kButton4); })), SoundList{"select"});
    EXPECT_EQ(camp.statusState, STATUS_EXPLANATION);
    EXPECT_EQ(camp.explainScrollMax, 100);
    w.Frame(0);
    for (int frame = 1; frame <= 5; ++frame) w.Frame(kDown);
    // Five held frames give 30, so six pixels a frame.
    EXPECT_EQ(camp.explainScroll, 30);
    for (int frame = 1; frame <= 20; ++frame) w.Frame(kDown);
    // Twenty more frames would pass 100, so the scroll stops at the maximum.
    EXPECT_EQ(camp.explainScroll, 100);
    w.Frame(kUp | kDown);  // both held: up wins
    // With both held, it moves up by 6 from 100.
    EXPECT_EQ(camp.explainScroll, 94);
    for (int frame = 1; frame <= 20; ++frame) w.Frame(kUp);
    EXPECT_EQ(camp.explainScroll, 0);
    w.Frame(0);
    EXPECT_EQ(w.Press(kDecide), SoundList{"cancel"});
    EXPECT_EQ(camp.statusState, STATUS_MAIN);
    // Closing the explanation clears the maximum, so the next picture's height sets it anew.
    EXPECT_EQ(camp.explainScrollMax, 0);

    // A picture no taller than the screen does not scroll.
    camp.pictures.leftExplain = KitTest_MakePicture(8, 600, 0xFF000000u);
    w.Press(kButton4);
    for (int frame = 1; frame <= 3; ++frame) w.Frame(kDown);
    EXPECT_EQ(camp.explainScroll, 0);
}

// ---- items

class Items : public Camp {
protected:
    // Opens the items entry from the labyrinth on the category choice, sets the category, and
    // presses decide again to enter its list.
    void OpenCategory(int category)
    {
        AtTop(2, CAMP_FROM_LABYRINTH);
        camp.itemsState = 0;
        w.Press(kDecide);
        camp.itemsCategory = category;
        w.Press(kDecide);
    }
};

TEST_F(Items, PageRangesFollowTheStoryFlags)
{
    struct Case {
        int category;
        int flag2014;
        int flag5000;
        int first;
        int last;
    };
    // Each row gives a category's first and last page for a pair of story flag values. For
    // example, category 1 runs 10..14 with neither flag, 10..15 with flag 2014 at 2, and 10..21
    // once flag 5000 is 2 or 3, whatever flag 2014 is.
    const Case cases[] = {
        {0, 0, 0, 0, 1},   {0, 2, 2, 0, 2},   {1, 0, 0, 10, 14}, {1, 2, 0, 10, 15}, {1, 2, 2, 10, 21},
        {1, 0, 3, 10, 21}, {2, 2, 0, 25, 28}, {2, 0, 2, 25, 29}, {3, 0, 0, 40, 42}, {3, 0, 2, 40, 48},
    };
    for (const Case& c : cases) {
        // Set before opening, because the checks read the page range right after the category
        // opens.
        w.SetFlag(2014, c.flag2014);
        w.SetFlag(5000, c.flag5000);
        OpenCategory(c.category);
        EXPECT_EQ(camp.itemsState, 1);
        EXPECT_EQ(camp.itemsPage, c.first);
        EXPECT_EQ(camp.itemsFirstPage, c.first);
        EXPECT_EQ(camp.itemsLastPage, c.last) << c.category << " " << c.flag2014 << " " << c.flag5000;
        EXPECT_EQ(camp.itemsRow, 0);
        EXPECT_EQ(camp.itemsColumn, 1);
    }
}

TEST_F(Items, ColumnsTurnThePagesAndWrapWithinTheCategory)
{
    // Category 3 has pages 40..42, each with columns 1 and 2.
    OpenCategory(3);
    // Left from the first page's left column goes to the last page's right column.
    EXPECT_EQ(w.Press(kLeft), SoundList{"select"});
    EXPECT_EQ(camp.itemsPage, 42);
    EXPECT_EQ(camp.itemsColumn, 2);
    EXPECT_EQ(w.Press(kRight), SoundList{"select"});
    EXPECT_EQ(camp.itemsPage, 40);
    EXPECT_EQ(camp.itemsColumn, 1);
    // From page 40 column 1, two rights pass column 2 and turn to page 41 column 1.
    w.Press(kRight);
    w.Press(kRight);
    EXPECT_EQ(camp.itemsPage, 41);
    EXPECT_EQ(camp.itemsColumn, 1);

    EXPECT_EQ(w.Press(kUp), SoundList{"select"});
    // Rows run 0..9 and wrap: up from 0 goes to 9, and down brings it back.
    EXPECT_EQ(camp.itemsRow, 9);
    EXPECT_EQ(w.Press(kDown), SoundList{"select"});
    EXPECT_EQ(camp.itemsRow, 0);

    // Decide and pad button 4 do nothing in the list.
    EXPECT_TRUE(w.Press(kDecide).empty());
    EXPECT_TRUE(w.Press(kButton4).empty());
    EXPECT_EQ(camp.itemsState, 1);
    EXPECT_EQ(camp.itemsPage, 41);
}

TEST_F(Items, TheIconsReplayOnlyWhenTheScreenIsEnteredAgain)
{
    OpenCategory(2);
    int frames = camp.itemsFrames;
    EXPECT_GT(frames, 0);
    EXPECT_EQ(w.Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(camp.itemsState, 0);
    EXPECT_EQ(camp.itemsCategory, 2);
    // The frame count runs on while the category choice is shown, so re-entering a category does
    // not restart the icons.
    EXPECT_EQ(camp.itemsFrames, frames + 1);  // counts on from where it was
    EXPECT_EQ(w.Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(camp.screen, CAMP_TOP);
    EXPECT_EQ(camp.itemsCategory, 0);
    // Only leaving to the top menu zeroes the count, which replays the icons' opening next time.
    EXPECT_EQ(camp.itemsFrames, 0);

    // The icons' opening: smaller and turned until the seventh frame.
    AtTop(2, CAMP_FROM_TOWN);
    // A distinct picture handle, so the icon's draw can be found in the log.
    camp.skillPictures.categoryIcons[0] = 4100;
    w.Press(kDecide);
    ASSERT_EQ(camp.itemsFrames, 1);
    auto opening = Only(Recorded([&] { w.Frame(0); }), {"DrawRotaGraph"});
    char expected[96];
    // At frame 2 the scale is 0.64 + 0.06 * 2 = 0.76. The angle is 12 * 2 - 72 = -48 degrees,
    // turned into radians.
    std::snprintf(expected, sizeof expected, "DrawRotaGraph(120, 172, %g, %g, 4100, 1, 0)", 0.64 + 0.06 * 2,
                  (12 * 2 - 72) * 0.01745329);
    EXPECT_TRUE(Contains(opening, expected));  // frame 2: smaller and turned back by 48 degrees
    // Frames 3 to 7 pass, so the next recorded frame is the eighth, drawn at full size and
    // unturned.
    for (int frame = 3; frame <= 7; ++frame) w.Frame(0);
    EXPECT_TRUE(Contains(Only(Recorded([&] { w.Frame(0); }), {"DrawRotaGraph"}),
                         "DrawRotaGraph(120, 172, 1, 0, 4100, 1, 0)"));
}

}  // namespace

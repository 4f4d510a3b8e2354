// The records house: its menu, the list of defeated enemies, the compendium's cursor and what it
// shows of an enemy (or of an id without a class), and the two achievement grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CBattleManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tests/town/TownPlaceFixture.h"

// Inside the place fixture's namespace its names come first, whatever a source compiled in the
// same batch brings in with a using-directive.
namespace townplace {
namespace {

using coretest::Call;

// The exact text the records house prints in place of a name. The tests count whole-line matches
// of it, so a line that only contains it does not count.
constexpr const char* kUnknown = "？？？？？？？？";

// Enters the records house with every defeat count zeroed, so each test builds its defeated list
// only from the ids it sets itself.
class RecordsHouse : public TownPlace {
protected:
    void SetUp() override
    {
        TownPlace::SetUp();
        // Zeroes ids 0 through 9999, which covers 9999, the highest id used below. Counts left in
        // the shared roster would otherwise add rows to the list.
        for (int id = 0; id < 10000; ++id) roster().words[Word::DefeatCounts + id] = 0;
        Enter(PLACE_RECORDS_HOUSE);
        ASSERT_EQ(town().RecordsState, 1);
    }
    CBattleManager& battle() { return *objects.battle; }
    // Forces the menu state and the row, then runs one frame so the next Press is read as input in
    // that state.
    void AtMenuRow(int row)
    {
        town().RecordsState = 1;
        town().RecordsMenuCursor = row;
        Frame(0);
    }
    // A count of zero keeps the id off the list. Any other count is shown next to the id in the
    // list.
    void Defeated(int id, int count) { roster().words[Word::DefeatCounts + id] = count; }
};

// Ids are set out of order. The list comes back sorted with its counts, and DefeatedEnemyLast is
// the last filled index (three entries, so 2). The row after it stays {0, 0}, and building the
// list resets the cursor from 7 to 0.
TEST_F(RecordsHouse, TheListHoldsEveryDefeatedIdInRisingOrder)
{
    Defeated(9435, 1);
    Defeated(101, 3);
    Defeated(2101, 1);
    town().RecordsCursorA = 7;
    town().BuildDefeatedEnemyList();
    EXPECT_EQ(town().DefeatedEnemyLast, 2);
    EXPECT_EQ(town().RecordsCursorA, 0);
    const int expected[4][2] = {{101, 3}, {2101, 1}, {9435, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(town().DefeatedEnemyList[i][0], expected[i][0]) << i;
        EXPECT_EQ(town().DefeatedEnemyList[i][1], expected[i][1]) << i;
    }
}

// Decide on row 0 opens the compendium (state 10, decide sound) only when battles were won and at
// least one enemy is counted. Otherwise it plays the error sound and stays in state 1.
TEST_F(RecordsHouse, TheCompendiumIsRefusedWithoutABattleWonOrAnEnemyToShow)
{
    struct Case {
        const char* what;
        int won;
        int defeatedId;
        std::vector<long long> sounds;
        int state;
    };
    const Case cases[] = {
        {"no battle won", 0, 101, {kError}, 1},
        {"battles won, nothing counted", 4, 0, {kError}, 1},
        {"battles won, one enemy", 4, 101, {kDecide}, 10},
    };
    for (const Case& c : cases) {
        roster().words[Word::battlesWon] = c.won;
        // Cleared again for each case, since the previous case's defeat would still be counted.
        for (int id = 0; id < 10000; ++id) roster().words[Word::DefeatCounts + id] = 0;
        if (c.defeatedId != 0) Defeated(c.defeatedId, 1);
        AtMenuRow(0);
        EXPECT_EQ(Played(Press(PAD_INPUT_1)), c.sounds) << c.what;
        EXPECT_EQ(town().RecordsState, c.state) << c.what;
    }
    // The compendium's unit stands in slot 12 until cancel takes it away.
    ASSERT_NE(battle().GetUnit(12), nullptr);
    EXPECT_EQ(battle().GetUnit(12)->unitId, 101);
    EXPECT_EQ(Played(Press(PAD_INPUT_2)), std::vector<long long>{kCancel});
    EXPECT_EQ(town().RecordsState, 1);
    EXPECT_EQ(battle().GetUnit(12), nullptr);
}

// Right and left move the cursor by 23 and clamp at the ends, while up and down move it by one and
// wrap. From 3 with last index 4: right gives 26, clamped to 4. Left gives -19, clamped to 0. Up
// from 0 wraps to 4, down from 4 wraps to 0, and down again gives 1.
TEST_F(RecordsHouse, TheCompendiumCursorWrapsOneStepAndClampsTwentyThree)
{
    for (int id = 101; id <= 105; ++id) Defeated(id, 1);
    roster().words[Word::battlesWon] = 5;
    AtMenuRow(0);
    Press(PAD_INPUT_1);
    ASSERT_EQ(town().DefeatedEnemyLast, 4);
    town().RecordsCursorA = 3;
    struct Step {
        int pad;
        int cursor;
    };
    const Step steps[] = {
        {PAD_INPUT_RIGHT, 4}, {PAD_INPUT_LEFT, 0}, {PAD_INPUT_UP, 4}, {PAD_INPUT_DOWN, 0}, {PAD_INPUT_DOWN, 1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Played(Press(s.pad)), std::vector<long long>{kSelect});
        EXPECT_EQ(town().RecordsCursorA, s.cursor);
        // The shown enemy is rebuilt at once; the list names leave their slot empty.
        ASSERT_NE(battle().GetUnit(12), nullptr);
        // Ids 101 to 105 fill list indexes 0 to 4, so the shown unit's id is 101 plus the cursor.
        EXPECT_EQ(battle().GetUnit(12)->unitId, 101 + s.cursor);
        EXPECT_EQ(battle().GetUnit(13), nullptr);
    }
    // Moving does not restart the compendium's fade-in.
    EXPECT_GT(sys().sceneTimer, 10);
}

TEST_F(RecordsHouse, TheCompendiumShowsTheEnemysNumbersMarksAndDrops)
{
    Defeated(101, 1);
    Defeated(102, 1);
    roster().words[Word::battlesWon] = 2;
    AtMenuRow(0);
    Press(PAD_INPUT_1);
    ASSERT_EQ(town().RecordsState, 10);

    // A unit of our own in the shown slot, so every figure is known.
    CUnit* unit = new CUnit();
    unit->unitId = 101;
    unit->level = 12;
    unit->SetName("テスト");
    unit->stats[0] = 3456;
    // Neighbouring values such as 33 and 34 for stats, or 9 and 10 for ailments, are drawn in
    // different colours in the table below, so each pair pins one band edge.
    const int values[8] = {0, 33, 34, 67, 100, 140, 200, 300};
    const int ailments[8] = {-1, 9, 10, 20, 30, 50, 75, 100};
    for (int i = 0; i < 8; ++i) {
        unit->stats[10 + i] = values[i];
        unit->stats[19 + i] = ailments[i];
    }
    unit->raceFlags[2] = 1;
    // Drop rates are in hundredths of a percent: 250 prints as 2.5％ and 10000 as 100.0％.
    unit->drops[0] = DropSlot{501, 250};
    unit->drops[5] = DropSlot{502, 10000};
    DeleteUnit(battle().units[12]);
    battle().units[12] = unit;

    const Lines log = Frame(0);
    const Lines texts = Texts(log);
    EXPECT_TRUE(Has(texts, "Lv12　テスト"));
    EXPECT_TRUE(Has(texts, "HP 3456"));
    const std::string drop0 = std::string(objects.items->GetName(501)) + "…2.5％";
    const std::string drop5 = std::string(objects.items->GetName(502)) + "…100.0％";
    EXPECT_TRUE(Has(texts, drop0));
    EXPECT_TRUE(Has(texts, drop5));
    EXPECT_GE(FindLine(log, "DrawFormatStringToHandle(344, 524, "), 0);
    EXPECT_GE(FindLine(log, "DrawFormatStringToHandle(584, 541, "), 0);

    struct Mark {
        int x, y;
        unsigned colour;
        const char* mark;
    };
    // Stats 10 to 17 fill rows 410 and 434, and ailments 19 to 26 fill rows 464 and 488. Each row
    // has four columns 84 apart, starting at x 466.
    const Mark marks[] = {
        {466, 410, GetColor(128, 0, 0), "×"},     {550, 410, GetColor(128, 0, 0), "×"},
        {634, 410, GetColor(255, 0, 0), "×"},     {718, 410, GetColor(255, 128, 128), "△"},
        {466, 434, GetColor(255, 255, 255), "―"}, {550, 434, GetColor(180, 255, 255), "○"},
        {634, 434, GetColor(100, 255, 255), "◎"}, {718, 434, GetColor(0, 255, 255), "★"},
        {466, 464, GetColor(0, 255, 255), "★"},   {550, 464, GetColor(128, 0, 0), "×"},
        {634, 464, GetColor(255, 0, 0), "×"},     {718, 464, GetColor(255, 128, 128), "△"},
        {466, 488, GetColor(255, 255, 255), "―"}, {550, 488, GetColor(180, 255, 255), "○"},
        {634, 488, GetColor(100, 255, 255), "◎"}, {718, 488, GetColor(0, 255, 255), "★"},
    };
    for (const Mark& m : marks) {
        const std::string prefix = "DrawFormatStringToHandle(" + std::to_string(m.x) + ", " + std::to_string(m.y) + ", " +
                                   std::to_string(m.colour) + ", ";
        const int at = FindLine(log, prefix);
        ASSERT_GE(at, 0) << m.x << "," << m.y;
        EXPECT_NE(log[at].find(std::string("\"") + m.mark + "\""), std::string::npos) << m.x << "," << m.y;
    }

    // Race plates: only plate 2 is drawn at full brightness.
    int dimmed = 0;
    // Starting at 1 keeps log[i - 1] in range. Plate r is drawn at x 426 + 48 * (r % 7) and y 358
    // + 19 * (r / 7), so plate 9 sits at (522, 377). A plate counts as dim when the call just
    // before it sets brightness 100.
    for (size_t i = 1; i < log.size(); ++i) {
        for (int r = 0; r < 13; ++r) {
            if (log[i] == Call("DrawGraph", {426 + 48 * (r % 7), 358 + 19 * (r / 7), town().Scl_KindName[r], 1})) {
                const bool dim = log[i - 1] == Call("SetDrawBright", {100, 100, 100});
                EXPECT_EQ(dim, r != 2) << r;
                dimmed += dim ? 1 : 0;
            }
        }
    }
    // Thirteen plates, and only raceFlags[2] is set, so twelve are dim.
    EXPECT_EQ(dimmed, 12);
}

// Id 9999 still gets a list row (DefeatedEnemyLast is 1), but moving onto it leaves slot 12 empty.
TEST_F(RecordsHouse, AnIdWithoutAClassIsListedAsUnknown)
{
    Defeated(101, 1);
    Defeated(9999, 2);
    roster().words[Word::battlesWon] = 3;
    AtMenuRow(0);
    Press(PAD_INPUT_1);
    ASSERT_EQ(town().DefeatedEnemyLast, 1);
    Press(PAD_INPUT_DOWN);
    ASSERT_EQ(town().RecordsCursorA, 1);
    EXPECT_EQ(battle().GetUnit(12), nullptr);

    const Lines texts = Texts(Frame(0));
    int unknown = 0;
    for (const std::string& t : texts) unknown += t == kUnknown ? 1 : 0;
    EXPECT_EQ(unknown, 2);  // its list row and its heading
    // No level line (the front row's plates carry their own "Lv"), no HP.
    for (const std::string& t : texts) {
        EXPECT_FALSE(t.rfind("Lv", 0) == 0 && t.find("　") != std::string::npos) << t;
        EXPECT_NE(t.rfind("HP ", 0), 0u) << t;
    }
    // Seen from the other entry, its row is unknown too.
    Press(PAD_INPUT_UP);
    // Up from index 1 returns to 101, whose unit fills slot 12 again while 9999's row still shows
    // the unknown text.
    ASSERT_NE(battle().GetUnit(12), nullptr);
    EXPECT_TRUE(Has(Texts(Frame(0)), kUnknown));
}

// A cell's index is 13 * B + A, plus 110 on the second grid. In the first grid, up from row 0
// wraps to row 7 (4 becomes 95), and left from column 0 wraps to column 12 (row 2 gives 38). In
// the second grid, row 0 and row 3 wrap into each other.
TEST_F(RecordsHouse, LookingAtAnEarnedCellClearsOnlyItsNewTag)
{
    struct Case {
        int row;  // menu row
        int pad;
        int fromB, fromA;
        int toIndex;
    };
    const Case cases[] = {
        {1, PAD_INPUT_RIGHT, 0, 0, 1},
        {1, PAD_INPUT_UP, 0, 4, 13 * 7 + 4},
        {1, PAD_INPUT_LEFT, 2, 0, 13 * 2 + 12},
        {2, PAD_INPUT_UP, 0, 3, 110 + 13 * 3 + 3},
        {2, PAD_INPUT_DOWN, 3, 3, 110 + 3},
    };
    for (const Case& c : cases) {
        AtMenuRow(c.row);
        EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kDecide});
        // Menu rows 1 and 2 open states 20 and 30.
        ASSERT_EQ(town().RecordsState, 10 * (c.row + 1));
        town().RecordsCursorB = c.fromB;
        town().RecordsCursorA = c.fromA;
        const int from = (c.row == 2 ? 110 : 0) + 13 * c.fromB + c.fromA;
        // The starting cell and the target cell are both earned and tagged as new. Only the
        // target's tag clears, so a tag is cleared on arrival, not on leaving.
        roster().words[Word::achievementStates + from] = 2;
        roster().words[Word::achievementSeen + from] = 1;
        roster().words[Word::achievementStates + c.toIndex] = 2;
        roster().words[Word::achievementSeen + c.toIndex] = 1;
        EXPECT_EQ(Played(Press(c.pad)), std::vector<long long>{kSelect});
        EXPECT_EQ((c.row == 2 ? 110 : 0) + 13 * town().RecordsCursorB + town().RecordsCursorA, c.toIndex);
        EXPECT_EQ(roster().words[Word::achievementSeen + c.toIndex], 0) << c.toIndex;
        EXPECT_EQ(roster().words[Word::achievementSeen + from], 1) << from;
        EXPECT_EQ(Played(Press(PAD_INPUT_2)), std::vector<long long>{kCancel});
        EXPECT_EQ(town().RecordsState, 1);
        // Cancel resets both cursors, so the next case starts at cell 0 of its grid.
        EXPECT_EQ(town().RecordsCursorA, 0);
        EXPECT_EQ(town().RecordsCursorB, 0);
    }
}

TEST_F(RecordsHouse, AGridCellShowsItsStateAndAHiddenTitle)
{
    AtMenuRow(1);
    Press(PAD_INPUT_1);
    roster().words[Word::achievementStates + 0] = 0;
    roster().words[Word::achievementStates + 1] = 1;
    for (int d = 0; d < 15; ++d) {
        // Distinct fake handles per sheet let a DrawGraph line tell which digit was drawn, and
        // from which sheet.
        sys().numberS[d] = 7100 + d;
        sys().numberM[d] = 7300 + d;
    }
    Idle(8);
    const Lines log = Frame(0);
    // Hidden: the number 1 in the small sheet at half strength, black; revealed: the middle sheet.
    const int hidden = FindLine(log, Call("DrawGraph", {52, 78, 7101, 1}));
    ASSERT_GT(hidden, 1);
    EXPECT_EQ(log[hidden - 1], Call("SetDrawBright", {0, 0, 0}));
    EXPECT_EQ(log[hidden - 2], Call("SetDrawBlendMode", {DX_BLENDMODE_ALPHA, 128}));
    EXPECT_GE(FindLine(log, Call("DrawGraph", {96, 78, 7302, 1})), 0);
    EXPECT_TRUE(Has(Texts(log), kUnknown));
    EXPECT_TRUE(Has(Texts(log), "実績詳細の閲覧"));
}

// Up from row 0 wraps to row 3, the back row. Decide there plays the cancel sound and starts
// leaving (state 2). After 29 more frames the town is back at the square, with the house's state
// and cursor reset and the square's own row unchanged.
TEST_F(RecordsHouse, TheBackRowLeavesWithTheCancelSound)
{
    town().squareCursor = 4;
    AtMenuRow(0);
    EXPECT_EQ(Played(Press(PAD_INPUT_UP)), std::vector<long long>{kSelect});
    EXPECT_EQ(town().RecordsMenuCursor, 3);
    const Lines help = Texts(Frame(0));
    EXPECT_TRUE(Has(help, "Velmoraに戻る"));
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kCancel});
    EXPECT_EQ(town().RecordsState, 2);
    Idle(29);
    EXPECT_EQ(town().facility, PLACE_SQUARE);
    EXPECT_EQ(town().RecordsState, 0);
    EXPECT_EQ(town().RecordsMenuCursor, 0);
    EXPECT_EQ(town().squareCursor, 4);
}

}  // namespace
}  // namespace townplace

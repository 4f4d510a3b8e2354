// The training house: its menu and character list, stat training with its prices and limits,
// the plain and the full skill reset, and subclass learning with its token rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "tables/CItemDatabase.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownFrames.h"
#include "town/CTown.h"
#include "town/TrainingHouse.h"

using partytest::Call;
using partytest::Contains;
using partytest::Recorded;
using partytest::SoundList;
using partytest::kBarM;
using partytest::kButton4;
using partytest::kCancel;
using partytest::kDecide;
using partytest::kDigitsM;
using partytest::kDown;
using partytest::kLeft;
using partytest::kRight;
using partytest::kUp;
using enum training::TrainingStateValue;
using training::CharacterAtCursor;
using training::FillSubclassChoices;
using training::FullReset;
using training::ListPosition;
using training::PlainReset;
using training::kFreeTokenItem;
using training::kFullResetItem;
using training::kStatBackRow;
using training::kSubclassToken;

namespace {

// A record past the base table keeps the price base a test gives it.
constexpr int kFreeRecord = 57;

// Each test starts in the training house, in the town scene, with nothing recruited, an empty
// stock and no key held.
class TrainingHouse : public towntest::TownFrames {
protected:
    void SetUp() override
    {
        ItemStock::Clear();
        // The town scenes of this place are not what these tests look at.
        for (int flag : {32, 49, 50, 51}) w.SetFlag(flag, 2);
        // Each test recruits its own characters.
        for (int c = 1; c < kScratchRecord; ++c) w.roster->words[Word::recruitedFlags + c] = 0;
        // SetUp leaves the training state alone; each test enters a state through At.
        w.system->sceneState = SCENE_TOWN;
        w.town->facility = PLACE_TRAINING_HOUSE;
        KitTest_SetJoypad(0);
        w.system->UpdateInput();
    }
    void TearDown() override { ItemStock::Clear(); }

    // Records the draw and sound calls of exactly one frame.
    std::vector<std::string> FrameLog() { return Recorded([&] { Frame(); }); }
    // The house in a state with the keys free; one frame has drawn its screen.
    void At(int state)
    {
        // The timer is reset to 0 so the state starts its own timing afresh.
        w.town->TrainingState = state;
        w.system->sceneTimer = 0;
        Frame();
    }
    // The list cursor on list position p.
    void CursorOn(int p)
    {
        // The list has two columns, seven rows visible. Position p = 2 * top + cursor, with the
        // cursor running from 0 to 13. Past the first page the top is chosen so p lands on the
        // last visible row. For example, p = 19 gives top (19 - 1 - 12) / 2 = 3 and cursor 13, and
        // p = 14 gives top 1 and cursor 12.
        w.town->TrainingListTopRow = p <= 13 ? 0 : (p - p % 2 - 12) / 2;
        w.town->TrainingListCursor = p - 2 * w.town->TrainingListTopRow;
    }
    // Stat rows of character c, opened from the list.
    void OpenRows(int c)
    {
        // Character c stands at list position c - 1.
        At(TS_STAT_LIST);
        CursorOn(c - 1);
        Press(kDecide);
        ASSERT_EQ(w.town->TrainingState, TS_STAT_ROWS);
    }
    void RowCursor(int row) { w.town->TrainingRowCursor = row; }
    int64_t Money() const { return w.roster->Get64(Word::money); }
    int64_t Bought() const { return w.roster->Get64(Word::statRaisesBought); }
    // The record is recruited at level 10 before its price base is overwritten. Callers keep the
    // returned reference.
    CRosterRecord& FreeRecord(int base)
    {
        w.Recruit(kFreeRecord, 10);
        CRosterRecord& r = w.Record(kFreeRecord);
        r.trainingPriceBase = base;
        return r;
    }
    static int Count(const std::vector<std::string>& log, const std::string& line)
    {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

// ---- The shell

TEST_F(TrainingHouse, TheMenuOffersSubclassesOnlyWhenATokenWasEverObtained)
{
    struct Case {
        int obtained;
        int returnRow;
    };
    // With no token ever obtained, the menu has three rows and up from 0 wraps to row 2. With one
    // obtained, the subclass row is added and up wraps to row 3. Down from the last row wraps back
    // to 0.
    for (const Case c : {Case{0, 2}, Case{1, 3}}) {
        ItemStock::obtained[kSubclassToken] = c.obtained;
        w.town->TrainingMenuCursor = 0;
        At(TS_ARRIVAL);
        for (int t = 2; t <= 20; ++t) Frame();
        ASSERT_EQ(w.town->TrainingState, TS_MENU);
        EXPECT_EQ(w.town->SubclassMenuOpen, c.obtained);
        EXPECT_EQ(Press(kUp), SoundList{"select"});
        EXPECT_EQ(w.town->TrainingMenuCursor, c.returnRow);
        EXPECT_EQ(Press(kDown), SoundList{"select"});
        EXPECT_EQ(w.town->TrainingMenuCursor, 0);
    }
    // A token found inside shows the row only on the next visit.
    ItemStock::obtained[kSubclassToken] = 0;
    At(TS_ARRIVAL);
    // The token is marked obtained during the arrival, yet SubclassMenuOpen stays 0, because the
    // row is decided when the arrival starts.
    ItemStock::obtained[kSubclassToken] = 1;
    for (int t = 2; t <= 20; ++t) Frame();
    EXPECT_EQ(w.town->SubclassMenuOpen, 0);
}

TEST_F(TrainingHouse, DecideOnReturnAndCancelFadeOutToTheSquare)
{
    // Cancel on row 1 and decide on row 2, the return row of the three-row menu, both play the
    // cancel sound and start leaving. Frames 2 to 29 stay in the house. The 30th returns to the
    // square and zeroes both the state and the menu cursor.
    for (int key : {kCancel, kDecide}) {
        w.town->facility = PLACE_TRAINING_HOUSE;
        At(TS_MENU);
        w.town->TrainingMenuCursor = key == kDecide ? 2 : 1;
        EXPECT_EQ(Press(key), SoundList{"cancel"});
        EXPECT_EQ(w.town->TrainingState, TS_LEAVING);
        for (int t = 2; t < 30; ++t) Frame();
        EXPECT_EQ(w.town->facility, PLACE_TRAINING_HOUSE);
        Frame();
        EXPECT_EQ(w.town->facility, PLACE_SQUARE);
        EXPECT_EQ(w.town->TrainingState, 0);
        EXPECT_EQ(w.town->TrainingMenuCursor, 0);
    }
    w.town->facility = PLACE_TRAINING_HOUSE;
    At(TS_MENU);
    // Decide on row 1 opens the reset list instead.
    w.town->TrainingMenuCursor = 1;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.town->TrainingState, TS_RESET_LIST);
}

TEST_F(TrainingHouse, TheCharacterListMovesWithinTheRecruitedAndRefusesGaps)
{
    // Characters 1, 3 and 5..20: position 1 is a gap, positions past 19 are the end.
    w.Recruit(1, 5);
    w.Recruit(3, 5);
    for (int c = 5; c <= 20; ++c) w.Recruit(c, 5);
    At(TS_STAT_LIST);
    EXPECT_EQ(Press(kUp), SoundList{});  // position 0: up does nothing
    // Right moves the cursor by one, into the right column. Down moves it by two, a whole row.
    EXPECT_EQ(Press(kRight), SoundList{"select"});
    EXPECT_EQ(w.town->TrainingListCursor, 1);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});  // the gap of character 2
    EXPECT_EQ(w.town->TrainingState, TS_STAT_LIST);

    // Down through the seven visible rows, then the page scrolls under a cursor on the last.
    for (int i = 0; i < 6; ++i) Press(kDown);
    // Six downs from cursor 1 reach 13; the seventh scrolls the top to 1 instead of moving the
    // cursor.
    EXPECT_EQ(w.town->TrainingListCursor, 13);
    EXPECT_EQ(w.town->TrainingListTopRow, 0);
    EXPECT_EQ(Press(kDown), SoundList{"select"});
    EXPECT_EQ(w.town->TrainingListCursor, 13);
    EXPECT_EQ(w.town->TrainingListTopRow, 1);
    Press(kDown);
    Press(kDown);
    // Two more downs scroll to top 3 with cursor 13: position 2 * 3 + 13 = 19, character 20.
    EXPECT_EQ(ListPosition(*w.town), 19);
    EXPECT_EQ(Press(kDown), SoundList{});  // two below is past the list
    EXPECT_EQ(ListPosition(*w.town), 19);
    EXPECT_EQ(Press(kRight), SoundList{"select"});  // from the right column to the left
    EXPECT_EQ(ListPosition(*w.town), 18);
    // From position 18 (top 3, cursor 12), six ups reach cursor 0. The seventh scrolls the top to
    // 2, giving position 4.
    for (int i = 0; i < 7; ++i) Press(kUp);
    EXPECT_EQ(w.town->TrainingListCursor, 0);
    EXPECT_EQ(w.town->TrainingListTopRow, 2);

    // Into a service and back keeps the place; cancel returns to the menu at the top.
    Press(kDecide);
    EXPECT_EQ(w.town->TrainingState, TS_STAT_ROWS);
    Press(kCancel);
    EXPECT_EQ(w.town->TrainingState, TS_STAT_LIST);
    // Leaving the stat rows keeps position 4, but cancel from the list to the menu resets it to 0.
    EXPECT_EQ(ListPosition(*w.town), 4);
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(w.town->TrainingState, TS_MENU);
    EXPECT_EQ(ListPosition(*w.town), 0);
}

// ---- Stat training

TEST_F(TrainingHouse, ASingleRaiseMaySpendTheLastCoinAndGreysWhatCanNoLongerBePaid)
{
    // Rows that can no longer be paid for are drawn through this dimmed SetDrawBright.
    const std::string grey = Call("SetDrawBright", {100, 100, 100});
    w.Recruit(17, 10);  // price base 100: a first raise costs 5, a first resistance 48
    w.roster->Set64(Word::money, 5);
    OpenRows(17);
    // With 5 money, eight rows are dimmed. After the 5 is spent on row 0, fourteen are. The
    // purchase itself plays no sound, while the second try fails with "error" and leaves the count
    // at 1.
    EXPECT_EQ(Count(FrameLog(), grey), 8);
    EXPECT_EQ(Press(kDecide), SoundList{});
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(w.Record(17).trainingRaises[0], 1);
    EXPECT_EQ(Count(FrameLog(), grey), 14);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(w.Record(17).trainingRaises[0], 1);
}

// At price base 150, row 1 costs 7, 10, 15 and then 18 per raise.
TEST_F(TrainingHouse, ATenfoldRaiseBuysWhileTheMoneyLastsAndIsSilent)
{
    CRosterRecord& r = FreeRecord(150);
    w.roster->Set64(Word::money, 40);
    OpenRows(kFreeRecord);
    RowCursor(1);
    EXPECT_EQ(Press(kButton4), SoundList{});  // 7 + 10 + 15; the fourth at 18 is out of reach
    EXPECT_EQ(r.trainingRaises[1], 3);
    EXPECT_EQ(Money(), 8);
    EXPECT_EQ(Bought(), 3);
    // A purchase restarts the flash counter, so it reads 1 after the press.
    EXPECT_EQ(w.town->TrainingFlashFrames, 1);

    // Nothing can be bought for 18 with 8 left. The counter is not restarted, and the press's
    // frames carry it from 40 to 42.
    w.town->TrainingFlashFrames = 40;
    EXPECT_EQ(Press(kButton4), SoundList{});
    EXPECT_EQ(r.trainingRaises[1], 3);
    EXPECT_EQ(Money(), 8);
    EXPECT_EQ(Bought(), 3);
    EXPECT_EQ(w.town->TrainingFlashFrames, 42);  // nothing bought: no flash
}

TEST_F(TrainingHouse, ResistanceAndHardModeLimits)
{
    struct Case {
        const char* what;
        int row;
        int count;
        int hardMode;
        int key;
        int countAfter;
        SoundList sounds;
    };
    // The resistance rows shown here cap at 100. A ten-fold raise must fit whole: 90 + 10 reaches
    // 100, while 91 would pass it and is refused, though single raises still climb to 100. In hard
    // mode at level 5, single raises stop at 6, yet a ten-fold raise goes from 6 to 16.
    const Case cases[] = {
        {"a resistance at 90 ten-folds to 100", 6, 90, 0, kButton4, 100, {}},
        {"at 91 the ten-fold raise is refused", 7, 91, 0, kButton4, 91, {"error"}},
        {"single raises still reach 100", 8, 99, 0, kDecide, 100, {}},
        {"and stop there", 13, 100, 0, kDecide, 100, {"error"}},
        {"hard mode at level 5: a single raise at 6 is refused", 2, 6, 1, kDecide, 6, {"error"}},
        {"hard mode: the ten-fold raise passes the limit", 2, 6, 1, kButton4, 16, {}},
        {"hard mode: below the limit a single raise goes on", 2, 5, 1, kDecide, 6, {}},
    };
    w.Recruit(1, 5);
    for (const Case& c : cases) {
        // Each case sets its count and recomputes the stats. Money is set to 10^12 so price never
        // decides the outcome. Cancel after each press returns to the list, so the next OpenRows
        // can start from there.
        CRosterRecord& r = w.Record(1);
        r.trainingRaises[c.row] = c.count;
        r.RecomputeStats(1);
        w.roster->words[Word::HardMode] = c.hardMode;
        w.roster->Set64(Word::money, 1000000000000);
        OpenRows(1);
        RowCursor(c.row);
        EXPECT_EQ(Press(c.key), c.sounds) << c.what;
        EXPECT_EQ(r.trainingRaises[c.row], c.countAfter) << c.what;
        Press(kCancel);
    }
}

TEST_F(TrainingHouse, RightAndLeftStepThroughTheRecruited)
{
    w.Recruit(1, 5);
    OpenRows(1);
    // With only character 1 recruited, right and left both come back to 1.
    for (int key : {kRight, kLeft}) {
        EXPECT_EQ(Press(key), SoundList{"select"});
        EXPECT_EQ(CharacterAtCursor(*w.town), 1);
    }
    // A character past the first page stands on the last visible row; the rows stay.
    Press(kCancel);
    w.Recruit(20, 5);
    OpenRows(1);
    RowCursor(3);
    // Right finds character 20 at position 19. The list is placed as CursorOn would place it, top
    // 3 and cursor 13, and the scratch record is refilled with character 20 while row cursor 3
    // stays.
    Press(kRight);
    EXPECT_EQ(CharacterAtCursor(*w.town), 20);
    EXPECT_EQ(w.town->TrainingListCursor, 13);
    EXPECT_EQ(w.town->TrainingListTopRow, 3);
    EXPECT_EQ(w.town->TrainingRowCursor, 3);
    EXPECT_EQ(w.Record(kScratchRecord).number, 20);
    Press(kRight);  // past 56 the search wraps to the start
    EXPECT_EQ(CharacterAtCursor(*w.town), 1);
    // Left from 1 wraps backward to 20.
    Press(kLeft);
    EXPECT_EQ(CharacterAtCursor(*w.town), 20);
}

TEST_F(TrainingHouse, ThePreviewCarriesOneMoreRaiseOfTheCursorRow)
{
    w.Recruit(1, 20);
    OpenRows(1);
    // On opening, the scratch record matches the character, with no extra raise.
    EXPECT_EQ(w.Record(kScratchRecord).trainingRaises[0], 0);  // a plain copy until a move
    Press(kDown);
    // Moving to row 1 gives the scratch copy one raise in that row, so its attack exceeds the real
    // record's.
    EXPECT_EQ(w.Record(kScratchRecord).trainingRaises[1], 1);
    EXPECT_GT(w.Record(kScratchRecord).stats[StatAttack], w.Record(1).stats[StatAttack]);
    Press(kUp);
    Press(kUp);
    // Up from row 0 wraps to the back row, where the copy carries no extra raise. Button 4 on that
    // row leaves with the cancel sound and resets the row cursor.
    EXPECT_EQ(w.town->TrainingRowCursor, kStatBackRow);
    EXPECT_EQ(w.Record(kScratchRecord).trainingRaises[0], 0);
    EXPECT_EQ(Press(kButton4), SoundList{"cancel"});
    EXPECT_EQ(w.town->TrainingState, TS_STAT_LIST);
    EXPECT_EQ(w.town->TrainingRowCursor, 0);
}

// ---- Skill reset

TEST_F(TrainingHouse, TheFullResetGivesBackEverythingItTakes)
{
    CRosterRecord& r = FreeRecord(150);
    r.level = 30;
    // Each kind's 13 bonus points come back as 3 of item 867 + j and 10 of item 809 + j.
    for (int j = 0; j < kBonusPointKinds; ++j) r.bonusPoints[j] = 13;
    r.skillPointItems = 150;
    r.trainingRaises[1] = 3;
    r.extraRaises[2] = 4;
    r.raisePoints = 0;
    r.accessGrants[0] = 1;
    r.accessGrants[1] = 2;  // only a book mark of 1 comes back
    r.skills[kOwnSpellSlot] = SkillSlot{600, 4};
    ItemStock::count[808] = 100;
    ItemStock::count[kFullResetItem] = 1;
    w.roster->Set64(Word::money, 1000);
    w.roster->Set64(Word::statRaisesBought, 9);
    FullReset(*w.roster, kFreeRecord);

    for (int j = 0; j < kBonusPointKinds; ++j) {
        EXPECT_EQ(ItemStock::count[867 + j], 3) << j;
        EXPECT_EQ(ItemStock::count[809 + j], 10) << j;
        EXPECT_EQ(r.bonusPoints[j], 0);
    }
    // The 150 skill-point item uses come back as 100 more of item 808.
    EXPECT_EQ(ItemStock::count[808], 200);
    EXPECT_EQ(r.skillPointItems, 0);
    // The three row-1 raises at base 150 cost 7 + 10 + 15 = 32, so money goes from 1000 to 1032.
    // statRaisesBought keeps its 9.
    EXPECT_EQ(Money(), 1032);
    EXPECT_EQ(Bought(), 9);
    EXPECT_EQ(r.trainingRaises[1], 0);
    EXPECT_EQ(r.extraRaises[2], 0);
    // At level 30 the reset leaves 29 raise points and 32 skill points, and the reset item is
    // spent.
    EXPECT_EQ(r.raisePoints, 29);
    EXPECT_EQ(r.skillPoints, 32);
    EXPECT_EQ(ItemStock::count[827], 1);
    EXPECT_EQ(ItemStock::count[828], 0);
    EXPECT_EQ(r.accessGrants[0], 0);
    EXPECT_EQ(r.accessGrants[1], 2);
    EXPECT_EQ(r.skills[kOwnSpellSlot].level, 0);
    EXPECT_EQ(ItemStock::count[kFullResetItem], 0);
}

TEST_F(TrainingHouse, UpgradedBoostSkillsComeBackByTierAndCharacter)
{
    struct Case {
        int character;
        int mark;
        int tierThreeItems;
        int tierTwoItems;
    };
    // Marks on access grants 12 to 19 come back as items: character 3 with mark 3 gets one
    // tier-three item, 875 + i. Character 5 with mark 3 also gets a tier-two item, 867 + i, and
    // with mark 2 only the tier-two item. Every mark is cleared.
    const Case cases[] = {{3, 3, 1, 0}, {5, 3, 1, 1}, {5, 2, 0, 1}};
    for (const Case& c : cases) {
        ItemStock::Clear();
        w.Recruit(c.character, 10);
        CRosterRecord& r = w.Record(c.character);
        for (int i = 12; i < 20; ++i) r.accessGrants[i] = c.mark;
        FullReset(*w.roster, c.character);
        for (int i = 12; i < 20; ++i) {
            EXPECT_EQ(ItemStock::count[875 + i], c.tierThreeItems) << c.character << " mark " << c.mark << " " << i;
            EXPECT_EQ(ItemStock::count[867 + i], c.tierTwoItems) << c.character << " mark " << c.mark << " " << i;
            EXPECT_EQ(r.accessGrants[i], 0);
        }
    }
}

TEST_F(TrainingHouse, ADamagedRaiseCountIsPaidBackAtOnceAndInFull)
{
    // Past a few hundred raises a resistance's price no longer grows.
    CRosterRecord& r = FreeRecord(100);
    int64_t expected = 0;
    // The expected refund is summed raise by raise with the same cost function and base.
    for (int n = 0; n < 2000; ++n) expected += CPartyRoster::GetStatRaiseCost(6, n, 100);
    r.trainingRaises[6] = 2000;
    w.roster->Set64(Word::money, 0);
    FullReset(*w.roster, kFreeRecord);
    EXPECT_EQ(Money(), expected);

    // Counts at INT32_MAX must be refunded within five seconds of processor time. The refund must
    // pass INT32_MAX squared, which needs 64-bit money, and the row is zeroed.
    r.trainingRaises[0] = INT32_MAX;
    r.trainingRaises[13] = INT32_MAX;
    const std::clock_t start = std::clock();
    FullReset(*w.roster, kFreeRecord);
    EXPECT_LT(std::clock() - start, 5 * CLOCKS_PER_SEC);
    EXPECT_GT(Money(), int64_t{INT32_MAX} * INT32_MAX);
    EXPECT_EQ(r.trainingRaises[0], 0);
}

TEST_F(TrainingHouse, ThePlainResetReturnsPointsAndTheToken)
{
    struct Case {
        int level;
        int uses;
        int tokens;
        int freeItems;
        int tokensAfter;
    };
    // Skill points come back as level + uses + 2, e.g. 30 + 7 + 2 = 39. Holding the free-token
    // item keeps the spent token from being returned (12 stays 12). Without it the token comes
    // back: 12 becomes 13, or 0 becomes 1.
    const Case cases[] = {{30, 7, 12, 1, 12}, {30, 7, 12, 0, 13}, {120, 5, 0, 0, 1}};
    for (const Case& c : cases) {
        ItemStock::Clear();
        ItemStock::count[kSubclassToken] = c.tokens;
        ItemStock::count[kFreeTokenItem] = c.freeItems;
        w.Recruit(2, c.level);
        CRosterRecord& r = w.Record(2);
        r.subclass = 104;
        r.skillPointItems = c.uses;
        r.skillPoints = 0;
        // Recomputing the stats with subclass 104 fills the class slot, which the reset must then
        // empty.
        r.RecomputeStats(1);
        ASSERT_NE(r.skills[kClassSlot].id, 0);
        r.skills[kOwnAbilitySlot].level = 3;
        PlainReset(*w.roster, 2);
        EXPECT_EQ(r.skillPoints, c.level + c.uses + 2);
        EXPECT_EQ(r.subclass, 0);
        EXPECT_EQ(r.skills[kClassSlot].id, 0);
        EXPECT_EQ(r.skills[kOwnAbilitySlot].level, 0);
        // The uses themselves stay counted, and the token is marked obtained.
        EXPECT_EQ(r.skillPointItems, c.uses);
        EXPECT_EQ(ItemStock::count[kSubclassToken], c.tokensAfter);
        EXPECT_EQ(ItemStock::obtained[kSubclassToken], 1);
    }
}

TEST_F(TrainingHouse, ThePreviewShowsThePointsThePlainResetWrites)
{
    w.Recruit(1, 120);
    w.Record(1).skillPointItems = 5;
    w.Record(1).skillPoints = 0;
    // Level 120 with 5 uses previews 120 + 5 + 2 = 127 points.
    At(TS_RESET_LIST);
    Press(kDecide);
    ASSERT_EQ(w.town->TrainingState, TS_RESET_PREVIEW);
    EXPECT_EQ(w.town->TrainingCharacter, 1);
    // 0, an arrow, then 127 from x 248 in steps of 15.
    const auto log = FrameLog();
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {248, 424, kDigitsM + 1, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {263, 424, kDigitsM + 2, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {278, 424, kDigitsM + 7, 1})));
    Press(kDecide);
    EXPECT_EQ(w.town->TrainingState, TS_RESET_CONFIRM);
    // The prompt opens on cursor 1 (No). Left moves it to 0 (Yes), and decide then performs the
    // reset with this PlaySoundMem call instead of a named sound.
    EXPECT_EQ(w.system->yesNoCursor, 1);
    Press(kLeft);
    EXPECT_EQ(Press(kDecide), SoundList{Call("PlaySoundMem", {0, 1, 1})});
    EXPECT_EQ(w.town->TrainingState, TS_RESET_LIST);
    EXPECT_EQ(w.Record(1).skillPoints, 127);
}

TEST_F(TrainingHouse, WithItem807TheSecondPromptChoosesTheFullOrThePlainReset)
{
    w.Recruit(1, 10);
    CRosterRecord& r = w.Record(1);
    // Two full-reset items are held, so the second prompt appears and one use can be counted.
    ItemStock::count[kFullResetItem] = 2;
    r.trainingRaises[0] = 2;
    const int64_t before = r.trainingRaises[0];
    At(TS_RESET_LIST);
    Press(kDecide);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    // Right also brings the cursor to 0 here. The item prompt then opens on No.
    Press(kRight);
    EXPECT_EQ(w.system->yesNoCursor, 0);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.town->TrainingState, TS_RESET_ITEM_PROMPT);
    EXPECT_EQ(w.system->yesNoCursor, 1);
    // Cancel goes back to the first prompt without starting its pop-in again.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(w.town->TrainingState, TS_RESET_CONFIRM);
    EXPECT_GE(w.system->sceneTimer, 12);
    Press(kLeft);
    Press(kDecide);
    ASSERT_EQ(w.town->TrainingState, TS_RESET_ITEM_PROMPT);
    Press(kDecide);  // No: the plain reset all the same
    EXPECT_EQ(w.town->TrainingState, TS_RESET_LIST);
    // Choosing No on the item prompt still resets, but neither touches the raises nor spends an
    // item.
    EXPECT_EQ(r.trainingRaises[0], before);
    EXPECT_EQ(ItemStock::count[kFullResetItem], 2);

    // Preview, confirm, Yes, then Yes on the item prompt: the full reset zeroes the raises and
    // spends one of the two items.
    Press(kDecide);
    Press(kDecide);
    Press(kLeft);
    Press(kDecide);
    Press(kLeft);
    Press(kDecide);  // Yes: the full reset
    EXPECT_EQ(r.trainingRaises[0], 0);
    EXPECT_EQ(ItemStock::count[kFullResetItem], 1);

    // No or cancel on the first prompt returns to the preview.
    Press(kDecide);
    Press(kDecide);
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});
    EXPECT_EQ(w.town->TrainingState, TS_RESET_PREVIEW);
}

// ---- Subclass learning

TEST_F(TrainingHouse, TheChoicesFollowTheUnlockingItems)
{
    int choices[32] = {};
    // With no unlocking item, the eight choices are 100 to 107 in order. The fifteen items open a
    // gapless 100 to 122.
    ASSERT_EQ(FillSubclassChoices(choices, 32), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(choices[i], 100 + i);
    for (int item : {855, 856, 857, 858, 859, 860, 917, 918, 919, 920, 921, 922, 878, 923, 924})
        ItemStock::obtained[item] = 1;
    ASSERT_EQ(FillSubclassChoices(choices, 32), 23);
    for (int i = 0; i < 23; ++i) EXPECT_EQ(choices[i], 100 + i);
    // Without 917, choice 14 is 115, so 917 opens subclass 114 and the later choices close up.
    ItemStock::obtained[917] = 0;
    ASSERT_EQ(FillSubclassChoices(choices, 32), 22);
    EXPECT_EQ(choices[14], 115);

    // With all 23, rows 16.. stand in a second column.
    ItemStock::obtained[917] = 1;
    w.Recruit(1, 10);
    At(TS_SUBCLASS_LIST);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(w.town->TrainingState, TS_SUBCLASS_CHOICES);
    EXPECT_EQ(w.town->SubclassChoicesLast, 22);
    const auto log = FrameLog();
    // With 23 choices, the bar appears at x 324, y 128, and again six steps of 21 lower.
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {300, 0, w.town->Lib_ST[12], 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {324, 128, kBarM + 2, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {324, 128 + 21 * 6, kBarM + 2, 1})));
}

TEST_F(TrainingHouse, LearningNeedsATokenAndAFreeUniqueSubclass)
{
    // Three more items give eleven choices, 100 to 107 plus three more, so row 9 is 121.
    for (int item : {878, 923, 924}) ItemStock::obtained[item] = 1;
    w.Recruit(5, 10);
    w.Recruit(7, 10);
    w.Record(5).subclass = 121;
    At(TS_SUBCLASS_LIST);
    // Position 4 is character 5, who already holds a subclass; position 6 is character 7.
    CursorOn(4);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});  // 5 has a subclass already
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_LIST);
    CursorOn(6);
    Press(kDecide);
    ASSERT_EQ(w.town->TrainingState, TS_SUBCLASS_CHOICES);
    EXPECT_EQ(w.town->SubclassChoicesLast, 10);
    RowCursor(9);  // 121

    EXPECT_EQ(Press(kDecide), SoundList{"error"});  // no token: the notice of 33
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_NO_TOKEN);
    // Holding decide for five frames does not close the notice. Releasing with Frame(0) lets the
    // next cancel close it silently.
    for (int t = 2; t < 7; ++t) Frame(kDecide);  // keys wait eight frames
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_NO_TOKEN);
    Frame(0);
    EXPECT_EQ(Press(kCancel), SoundList{});
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_CHOICES);

    ItemStock::count[kSubclassToken] = 1;
    // With a token, 121 is still refused, because character 5 holds it.
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_HELD);

    // After 5 is reset, 7 may learn 121.
    for (int t = 0; t < 8; ++t) Frame();
    Press(kDecide);
    PlainReset(*w.roster, 5);
    EXPECT_EQ(ItemStock::count[kSubclassToken], 2);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_CONFIRM);
    // The confirm opens on No, and decide there backs out with cancel. Decide, right to Yes, then
    // decide learns 121 silently, returns to the list with the row cursor at 0 and spends one
    // token.
    EXPECT_EQ(w.system->yesNoCursor, 1);
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});  // No
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_CHOICES);
    Press(kDecide);
    Press(kRight);
    EXPECT_EQ(Press(kDecide), SoundList{});
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_LIST);
    EXPECT_EQ(w.Record(7).subclass, 121);
    EXPECT_EQ(w.town->TrainingRowCursor, 0);
    EXPECT_EQ(ItemStock::count[kSubclassToken], 1);
}

TEST_F(TrainingHouse, ItemSixHundredSixMakesLearningFree)
{
    struct Case {
        int freeItems;
        int tokensAfter;
    };
    // The same record is reused; its subclass is cleared each round. Down picks row 1, subclass
    // 101. Without item 606 the token is spent; with it the count stays 1.
    for (const Case c : {Case{0, 0}, Case{1, 1}}) {
        ItemStock::count[kSubclassToken] = 1;
        ItemStock::count[kFreeTokenItem] = c.freeItems;
        w.Recruit(1, 10);
        w.Record(1).subclass = 0;
        At(TS_SUBCLASS_LIST);
        Press(kDecide);
        Press(kDown);
        Press(kDecide);
        Press(kLeft);
        Press(kDecide);
        EXPECT_EQ(w.Record(1).subclass, 101);
        EXPECT_EQ(w.Record(1).skills[kClassSlot].id != 0, true);
        EXPECT_EQ(ItemStock::count[kSubclassToken], c.tokensAfter);
    }
}

TEST_F(TrainingHouse, TheSkillListWrapsAndOneWithoutSkillsIgnoresItsKeys)
{
    w.Recruit(1, 10);
    At(TS_SUBCLASS_LIST);
    Press(kDecide);
    EXPECT_EQ(Press(kButton4), SoundList{"decide"});
    ASSERT_EQ(w.town->TrainingState, TS_SUBCLASS_SKILLS);
    // Subclass 100 lists skills 0 to 6. Up from 0 wraps to 6 and down from 6 wraps to 0. Button 4
    // leaves with cancel.
    ASSERT_EQ(w.town->SubclassSkillLast, 6);  // subclass 100 brings seven
    EXPECT_EQ(Press(kUp), SoundList{"select"});
    EXPECT_EQ(w.town->SubclassSkillCursor, 6);
    EXPECT_EQ(Press(kDown), SoundList{"select"});
    EXPECT_EQ(w.town->SubclassSkillCursor, 0);
    EXPECT_EQ(Press(kButton4), SoundList{"cancel"});
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_CHOICES);

    Press(kButton4);
    // Forcing the last index to -1 makes up and down silent and leaves the cursor at 0, while
    // cancel still leaves.
    w.town->SubclassSkillLast = -1;
    EXPECT_EQ(Press(kDown), SoundList{});
    EXPECT_EQ(Press(kUp), SoundList{});
    EXPECT_EQ(w.town->SubclassSkillCursor, 0);
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(w.town->TrainingState, TS_SUBCLASS_CHOICES);
}

}  // namespace

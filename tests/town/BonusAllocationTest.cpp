// The bonus allocation: points moved on the scratch record by held-button steps, committed only
// on the last row, dropped by cancel, and a negative stock paid back before anything moves in.
#include <cstring>
#include <vector>

#include "tests/town/LevelUpHouseFixture.h"

namespace levelup_test {
namespace {

constexpr int kCharacter = 2;
constexpr int kCell = 1;  // list cell of character 2

class BonusAllocation : public LevelUpHouseTest {
protected:
    // State 31 for character 2 with the given stock and allocation, chosen from the list.
    void Open(int stock, int row, int allocated)
    {
        R(kCharacter).raisePoints = stock;
        R(kCharacter).extraRaises[row] = allocated;
        Enter(30);
        w.town->LevelUpListPos = kCell;
        ASSERT_EQ(Press(kDecide), SoundList{"decide"});
        ASSERT_EQ(State(), 31);
        w.town->BonusCursor = row;
    }
    CRosterRecord& P() { return w.Record(kScratchRecord); }
};

TEST_F(BonusAllocation, HeldStepsMoveTheWholeStockOrTheWholeRow)
{
    Open(7, 1, 0);
    EXPECT_EQ(Press(kRight, kButton4), SoundList{"decide"});
    EXPECT_EQ(P().extraRaises[1], 7);
    EXPECT_EQ(P().raisePoints, 0);
    EXPECT_EQ(Press(kRight), SoundList{});

    Open(0, 3, 150);
    EXPECT_EQ(Press(kLeft, kButton5), SoundList{"cancel"});
    EXPECT_EQ(P().extraRaises[3], 50);
    EXPECT_EQ(P().raisePoints, 100);
    const int64_t rateWithFifty = P().rates[StatMagic];
    EXPECT_EQ(Press(kLeft, kButton5), SoundList{"cancel"});
    EXPECT_EQ(P().extraRaises[3], 0);
    EXPECT_EQ(P().raisePoints, 150);
    EXPECT_EQ(Press(kLeft), SoundList{});
    // The preview follows: three points of rate a point.
    EXPECT_EQ(rateWithFifty - P().rates[StatMagic], 3 * 50);

    // Nothing moves on the finishing row; up from the first row wraps to it.
    w.town->BonusCursor = 0;
    EXPECT_EQ(Press(kUp), SoundList{"select"});
    EXPECT_EQ(w.town->BonusCursor, 6);
    EXPECT_EQ(Press(kRight), SoundList{});
    EXPECT_EQ(Press(kLeft), SoundList{});
}

TEST_F(BonusAllocation, CancelLeavesTheRecordAsItWas)
{
    Open(5, 0, 2);
    std::vector<unsigned char> before(sizeof(CRosterRecord));
    std::memcpy(before.data(), static_cast<const void*>(&R(kCharacter)), before.size());
    Press(kRight);
    Press(kDown);
    Press(kLeft);
    Press(kLeft);
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(State(), 30);
    EXPECT_EQ(w.town->BonusCursor, 0);
    EXPECT_EQ(std::memcmp(before.data(), static_cast<const void*>(&R(kCharacter)), before.size()), 0);
}

TEST_F(BonusAllocation, ANegativeStockBlocksRightUntilPointsComeBackAndTheCommitStoresThem)
{
    Open(-3, 1, 5);
    EXPECT_EQ(Press(kRight), SoundList{});
    for (int i = 0; i < 5; ++i) Press(kLeft);
    EXPECT_EQ(P().raisePoints, 2);
    EXPECT_EQ(P().extraRaises[1], 0);
    w.town->BonusCursor = 2;
    EXPECT_EQ(Press(kRight), SoundList{"decide"});
    // Decide does nothing on a stat row; on the last it commits.
    w.town->BonusCursor = 2;
    EXPECT_EQ(Press(kDecide), SoundList{});
    w.town->BonusCursor = 6;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(State(), 30);
    EXPECT_EQ(R(kCharacter).raisePoints, 1);
    EXPECT_EQ(R(kCharacter).extraRaises[1], 0);
    EXPECT_EQ(R(kCharacter).extraRaises[2], 1);
    EXPECT_EQ(R(kCharacter).rates[StatDefence], P().rates[StatDefence]);
}

TEST_F(BonusAllocation, AfterALevelUpCancelIsIgnoredAndTheCommitReturnsToTheList)
{
    R(kCharacter).raisePoints = 1;
    w.town->LevelUpCharacter = kCharacter;
    w.town->LevelUpLevel = 1;
    w.town->LevelUpCount = 1;
    w.roster->CopyRecord(kScratchRecord, kCharacter);
    Enter(13);
    EXPECT_EQ(Press(kCancel), SoundList{});
    EXPECT_EQ(State(), 13);
    Press(kRight);
    w.town->BonusCursor = 6;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(State(), 10);
    EXPECT_EQ(w.town->LevelUpLevel, 0);
    EXPECT_EQ(w.town->LevelUpCount, 0);
    EXPECT_EQ(R(kCharacter).extraRaises[0], 1);
    EXPECT_EQ(R(kCharacter).raisePoints, 0);
}

TEST_F(BonusAllocation, TheScreenTintsChangedRowsAndShowsANegativeStockWithItsSign)
{
    Open(-3, 4, 2);
    Press(kLeft);
    const auto log = Recorded([&] { Frame(); });
    const auto texts = Texts(log);
    auto has = [&](const std::string& text) {
        for (const std::string& t : texts)
            if (t == text) return true;
        return false;
    };
    EXPECT_TRUE(has("-1"));
    EXPECT_TRUE(has("－"));
    EXPECT_TRUE(has("レベルアップボーナスの振り分け"));
    EXPECT_TRUE(Contains(log, Call("SetDrawBright", {255, 150, 150})));
    // -2 is drawn as its sign and 2 at the stock's place.
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {232, 388, kDigitsM + 2, 1})));
}

}  // namespace
}  // namespace levelup_test

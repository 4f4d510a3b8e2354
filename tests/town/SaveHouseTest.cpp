// The save house: its menu by the story's flags, the slot survey, saving (and a save that fails),
// loading (and a load that fails), the slot details; and its two exchanges.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/core/SaveTestSupport.h"
#include "tests/town/TownPlaceFixture.h"

namespace fs = std::filesystem;

// Inside the place fixture's namespace its names come first, whatever a source compiled in the
// same batch brings in with a using-directive.
namespace townplace {
namespace {

using coretest::Call;

constexpr int kColumnBase = 8000;  // guide picture 0
constexpr int kRowBase = 8017;     // guide picture 17

class SaveHouse : public TownPlace {
protected:
    void SetUp() override
    {
        TownPlace::SetUp();
        Enter(PLACE_SAVE_HOUSE);
        ASSERT_EQ(town().SaveHouseState, 1);
    }
    // The menu with its cursor on a row, taking input on the next frame.
    void AtMenuRow(int row)
    {
        town().SaveHouseState = 1;
        town().SaveMenuCursor = row;
        Frame(0);
    }
    // Saves the running game into a slot as the house does, header included.
    void SaveInto(int slot, int64_t money)
    {
        roster().Set64(Word::money, money);
        ASSERT_EQ(sys().SaveGame(slot), 1);
    }
};

TEST_F(SaveHouse, TheMenuHasARowPerOpenedCounterAndItsBackRowLeavesWithTheCancelSound)
{
    struct Case {
        int flag62, flag67;
        Lines labels;
    };
    const Case cases[] = {
        {0, 0, {"データセーブ", "データロード", "戻る"}},
        {0, 2, {"データセーブ", "データロード", "戻る"}},
        {2, 0, {"データセーブ", "データロード", "無限の宝石交換", "戻る"}},
        {2, 1, {"データセーブ", "データロード", "無限の宝石交換", "戻る"}},
        {2, 2, {"データセーブ", "データロード", "無限の宝石交換", "覚醒アイテム交換", "戻る"}},
    };
    for (const Case& c : cases) {
        if (town().facility != PLACE_SAVE_HOUSE) Enter(PLACE_SAVE_HOUSE);
        Flag(62) = c.flag62;
        Flag(67) = c.flag67;
        town().squareCursor = 6;
        AtMenuRow(0);
        const Lines texts = Texts(Frame(0));
        const Lines labels(texts.begin(), texts.begin() + c.labels.size());
        EXPECT_EQ(labels, c.labels) << c.flag62 << "/" << c.flag67;

        // Up from the first row wraps to the back row, and decide there goes back.
        EXPECT_EQ(Played(Press(PAD_INPUT_UP)), std::vector<long long>{kSelect});
        EXPECT_EQ(town().SaveMenuCursor, static_cast<int>(c.labels.size()) - 1);
        EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kCancel});
        EXPECT_EQ(town().SaveHouseState, 2);
        Idle(29);
        EXPECT_EQ(town().facility, PLACE_SQUARE);
        EXPECT_EQ(town().SaveHouseState, 0);
        EXPECT_EQ(town().SaveMenuCursor, 0);
        // An ordinary leave keeps the square's row.
        EXPECT_EQ(town().squareCursor, 6);
    }
}

TEST_F(SaveHouse, TheSurveyReadsEachSlotAnewAndTheLoadListPassesOverANeverSavedSlot)
{
    SaveInto(1, 100);
    SaveInto(2, 200);
    fs::remove_all("save/save2");
    AtMenuRow(1);
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kDecide});
    ASSERT_EQ(town().SaveHouseState, 20);
    const int expected[6] = {0, 1, 0, 0, 0, 0};
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(town().SlotUsedFlags[slot], expected[slot]) << slot;
    EXPECT_EQ(town().SaveSlot, 1);
    EXPECT_EQ(town().SlotHeaderView.money, 100);

    Press(PAD_INPUT_RIGHT);
    EXPECT_EQ(town().SaveSlot, 2);
    EXPECT_EQ(town().SlotHeaderView.used, 0);
    EXPECT_TRUE(Played(Press(PAD_INPUT_1)).empty());
    EXPECT_EQ(town().SaveHouseState, 20);

    // Left from slot 1 wraps to slot 5; up and down do nothing here.
    Press(PAD_INPUT_LEFT);
    Press(PAD_INPUT_LEFT);
    EXPECT_EQ(town().SaveSlot, 5);
    EXPECT_TRUE(Played(Press(PAD_INPUT_DOWN)).empty());
    EXPECT_EQ(town().SaveSlot, 5);
    EXPECT_EQ(Played(Press(PAD_INPUT_2)), std::vector<long long>{kCancel});
    EXPECT_EQ(town().SaveHouseState, 1);
}

TEST_F(SaveHouse, ASaveMarksItsSlotAndShowsItsNewHeader)
{
    roster().Set64(Word::money, 4321);
    AtMenuRow(0);
    Press(PAD_INPUT_1);
    Press(PAD_INPUT_RIGHT);
    Press(PAD_INPUT_RIGHT);
    ASSERT_EQ(town().SaveSlot, 3);
    EXPECT_EQ(town().SlotUsedFlags[3], 0);

    // The prompt opens on No: decide without moving goes back with the cancel sound.
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kDecide});
    EXPECT_EQ(town().SaveHouseState, 11);
    EXPECT_EQ(sys().yesNoCursor, 1);
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kCancel});
    EXPECT_EQ(town().SaveHouseState, 10);
    EXPECT_EQ(sys().sceneTimer, 101);

    Press(PAD_INPUT_1);
    EXPECT_EQ(Played(Press(PAD_INPUT_LEFT)), std::vector<long long>{kSelect});
    EXPECT_EQ(sys().yesNoCursor, 0);
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kDecide});
    ASSERT_EQ(town().SaveHouseState, 12);
    EXPECT_EQ(town().SlotUsedFlags[3], 1);
    EXPECT_EQ(town().SlotHeaderView.used, 1);
    EXPECT_EQ(town().SlotHeaderView.money, 4321);
    const Lines texts = Texts(Frame(0));
    EXPECT_TRUE(Has(texts, "セーブが完了しました！"));
    EXPECT_FALSE(Has(texts, "よろしいですか？"));

    // Both decide and cancel go back to the list, silently, with its fade-ins at their end.
    EXPECT_TRUE(Played(Press(PAD_INPUT_2)).empty());
    EXPECT_EQ(town().SaveHouseState, 10);
    EXPECT_EQ(sys().sceneTimer, 101);

    // The next survey reads the slot from the disk as saved.
    Press(PAD_INPUT_2);
    Press(PAD_INPUT_DOWN);
    Press(PAD_INPUT_1);
    ASSERT_EQ(town().SaveHouseState, 20);
    EXPECT_EQ(town().SlotUsedFlags[3], 1);
}

TEST_F(SaveHouse, ASaveThatFailsShowsTheFailureLineAndTheSlotKeepsItsLook)
{
    SaveInto(1, 10);
    const savetest::Bytes header = savetest::ReadFileBytes(savetest::SlotFile(1, "SHD01.ngd"));
    roster().Set64(Word::money, 20);
    static bool blockHeader;
    blockHeader = false;
    KitTest_SetFileOpenHook([](const char* path, const char* mode) {
        // A folder where the header's file would be written: the whole save fails.
        if (blockHeader && mode[0] == 'w' && std::string(path).find("SHD01.ngd") != std::string::npos) {
            fs::create_directory(path);
        }
    });
    struct Case {
        const char* what;
        int slot;
        int usedBefore;
    };
    const Case cases[] = {
        {"the slot's folder is missing", 4, 0},
        {"the header cannot be written", 1, 1},
    };
    for (const Case& c : cases) {
        if (c.slot == 4) fs::remove_all("save/save4");
        blockHeader = c.slot == 1;
        AtMenuRow(0);
        Press(PAD_INPUT_1);
        ASSERT_EQ(town().SlotUsedFlags[c.slot], c.usedBefore) << c.what;
        town().SaveSlot = c.slot;
        Press(PAD_INPUT_1);
        Press(PAD_INPUT_LEFT);
        Press(PAD_INPUT_1);
        ASSERT_EQ(town().SaveHouseState, 12) << c.what;
        EXPECT_EQ(town().SaveFailed, 1) << c.what;
        EXPECT_EQ(town().SlotUsedFlags[c.slot], c.usedBefore) << c.what;
        const Lines texts = Texts(Frame(0));
        EXPECT_TRUE(Has(texts, "セーブに失敗しました！")) << c.what;
        EXPECT_FALSE(Has(texts, "セーブが完了しました！")) << c.what;

        // Back in the list the column is drawn as before: grey while never saved.
        Press(PAD_INPUT_1);
        town().GuidePictures[0] = kColumnBase;
        const Lines log = Frame(0);
        const int x = 64 * c.slot - 20;
        const int column = FindLine(log, Call("DrawGraph", {x, 0, kColumnBase, 1}));
        ASSERT_GT(column, 0) << c.what;
        EXPECT_EQ(log[column - 1] == Call("SetDrawBright", {128, 128, 128}), c.usedBefore == 0) << c.what;
        EXPECT_EQ(town().SaveFailed, 0) << c.what;
    }
    KitTest_SetFileOpenHook(nullptr);
    // The old game of slot 1 still loads, under its own header.
    EXPECT_EQ(savetest::ReadFileBytes(savetest::SlotFile(1, "SHD01.ngd")), header);
    ASSERT_EQ(sys().LoadGame(1), 1);
    EXPECT_EQ(roster().Get64(Word::money), 10);
}

TEST_F(SaveHouse, ALoadReplacesTheGameAndTheSquareStartsOnItsFirstRow)
{
    SaveInto(1, 555);
    SaveInto(2, 666);
    // Slot 2's header says saved, but a state file is cut short.
    fs::resize_file("save/save2/EEN01.ngd", 10);
    roster().Set64(Word::money, 777);
    town().squareCursor = 6;
    AtMenuRow(1);
    Press(PAD_INPUT_1);

    // A damaged slot: the error sound, back in the list, nothing changed.
    Press(PAD_INPUT_RIGHT);
    Press(PAD_INPUT_1);
    Press(PAD_INPUT_RIGHT);
    Press(PAD_INPUT_1);
    ASSERT_EQ(town().SaveHouseState, 22);
    Lines log;
    for (int i = 0; i < 60 && town().SaveHouseState == 22; ++i) log = Frame(0);
    EXPECT_EQ(Played(log), std::vector<long long>{kError});
    EXPECT_EQ(town().SaveHouseState, 20);
    EXPECT_EQ(town().facility, PLACE_SAVE_HOUSE);
    EXPECT_EQ(roster().Get64(Word::money), 777);

    Press(PAD_INPUT_LEFT);
    Press(PAD_INPUT_1);
    EXPECT_EQ(Played(Press(PAD_INPUT_RIGHT)), std::vector<long long>{kSelect});
    Press(PAD_INPUT_1);
    ASSERT_EQ(town().SaveHouseState, 22);
    // The load comes 60 frames after Yes.
    Idle(58);
    EXPECT_EQ(sys().sceneTimer, 59);
    EXPECT_EQ(town().SaveHouseState, 22);
    Frame(0);
    EXPECT_EQ(town().facility, PLACE_SQUARE);
    EXPECT_EQ(roster().Get64(Word::money), 555);
    EXPECT_EQ(town().squareCursor, 0);
    EXPECT_EQ(town().SaveHouseState, 0);
    EXPECT_EQ(town().SaveMenuCursor, 0);
    EXPECT_EQ(sys().sceneState, SCENE_TOWN);
}

TEST_F(SaveHouse, TheDetailsShowThePlayTimeAsHoursMinutesAndSeconds)
{
    for (int d = 0; d < 15; ++d) sys().numberL[d] = 7000 + d;
    auto digit = [](int x, int y, int d) { return Call("DrawGraph", {x, y, 7000 + d, 1}); };
    town().SaveHouseState = 10;
    sys().sceneTimer = 30;
    town().SlotHeaderView = SlotHeader{};
    town().SlotHeaderView.used = 1;
    town().SlotHeaderView.playTime = 4599;
    town().SlotHeaderView.deepestFloor = 3;
    KitTest_TakeLog();
    town().DrawSaveHouse();
    Lines digits;
    for (const std::string& line : KitTest_TakeLog()) {
        int x = 0, y = 0, handle = 0;
        if (sscanf(line.c_str(), "DrawGraph(%d, %d, %d", &x, &y, &handle) == 3 && handle >= 7000 && handle < 7015) {
            digits.push_back(line);
        }
    }
    const Lines expected = {digit(630, 360, 1),  digit(695, 360, 6),  digit(671, 360, 1),  digit(760, 360, 9),
                            digit(736, 360, 3),  digit(658, 340, 10), digit(658, 352, 10), digit(724, 340, 10),
                            digit(724, 352, 10), digit(732, 409, 3)};
    EXPECT_EQ(digits, expected);
}

// ---- The exchanges

class Exchanges : public SaveHouse {
protected:
    // Opens a counter from its menu row and puts the cursor on a list index.
    void Open(int row, int index = 0)
    {
        AtMenuRow(row);
        ASSERT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kDecide});
        town().ExchangeScroll = index;
        town().ExchangeRowCursor = 0;
    }
    int IndexOf(int item) const
    {
        for (int i = 0; i <= objects.town->ExchangeLast; ++i) {
            if (objects.town->ExchangeList[i].item == item) return i;
        }
        return -1;
    }
    // Decide, Yes, decide: one purchase of the current row; the sounds of the three presses.
    std::vector<long long> Buy()
    {
        std::vector<long long> sounds = Played(Press(PAD_INPUT_1));
        for (long long h : Played(Press(PAD_INPUT_LEFT))) sounds.push_back(h);
        for (long long h : Played(Press(PAD_INPUT_1))) sounds.push_back(h);
        return sounds;
    }
    // Whether the row at visible position i is drawn under the grey tint.
    bool RowGrey(const Lines& log, int i)
    {
        const int base = FindLine(log, Call("DrawGraph", {144, 150 + 21 * i, kRowBase, 1}));
        if (base < 0) return false;
        const int name = FindLine(log, "DrawFormatStringToHandle(152, " + std::to_string(152 + 21 * i), base);
        const int grey = FindLine(log, Call("SetDrawBright", {128, 128, 128}), base);
        return grey >= 0 && grey < name;
    }
    // Exactly these characters recruited.
    void RecruitOnly(const std::vector<int>& characters)
    {
        for (int n = 1; n <= 56; ++n) roster().words[Word::recruitedFlags + n] = 0;
        for (int n : characters) roster().words[Word::recruitedFlags + n] = 1;
    }
};

TEST_F(Exchanges, TheJewelExchangeTradesJewelsForARowUntilItsCap)
{
    Flag(62) = 2;
    ItemStock::obtained[925] = 1;
    ItemStock::count[925] = 199;
    ItemStock::count[862] = 500;
    roster().words[Word::jewelsExchanged] = 7;
    AtMenuRow(2);
    Press(PAD_INPUT_1);
    ASSERT_EQ(town().SaveHouseState, 30);
    const int index = IndexOf(925);
    ASSERT_GE(index, 0);
    EXPECT_EQ(town().ExchangeList[index].price, 20);
    town().ExchangeScroll = index;

    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kDecide});
    EXPECT_EQ(town().SaveHouseState, 31);
    EXPECT_EQ(sys().yesNoCursor, 1);
    // Left and right change the answer silently.
    EXPECT_TRUE(Played(Press(PAD_INPUT_LEFT)).empty());
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kDecide});
    EXPECT_EQ(town().SaveHouseState, 30);
    EXPECT_EQ(ItemStock::count[925], 200);
    EXPECT_EQ(ItemStock::count[862], 480);
    EXPECT_EQ(roster().words[Word::jewelsExchanged], 27);
    EXPECT_EQ(town().ExchangeScroll, index);

    // At 200 held the row is refused.
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kError});
    EXPECT_EQ(town().SaveHouseState, 30);

    // Too few jewels: grey and refused.
    ItemStock::count[925] = 5;
    ItemStock::count[862] = 19;
    town().GuidePictures[17] = kRowBase;
    EXPECT_TRUE(RowGrey(Frame(0), 0));
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kError});
    EXPECT_EQ(ItemStock::count[862], 19);
    ItemStock::count[862] = 20;
    EXPECT_FALSE(RowGrey(Frame(0), 0));

    // Cancel goes back to the menu on the same row.
    EXPECT_EQ(Played(Press(PAD_INPUT_2)), std::vector<long long>{kCancel});
    EXPECT_EQ(town().SaveHouseState, 1);
    EXPECT_EQ(town().SaveMenuCursor, 2);
}

TEST_F(Exchanges, TheAwakeningExchangeNeedsTwoJewelsAndStopsAtFifty)
{
    Flag(62) = 2;
    Flag(67) = 2;
    RecruitOnly({1, 5});
    ItemStock::count[806] = 1;
    Open(3);
    ASSERT_EQ(town().SaveHouseState, 40);
    ASSERT_EQ(town().ExchangeLast, 1);
    EXPECT_EQ(town().ExchangeList[0].item, 925);
    EXPECT_EQ(town().ExchangeList[1].item, 929);

    // One jewel greys every row and refuses every purchase.
    town().GuidePictures[17] = kRowBase;
    const Lines log = Frame(0);
    EXPECT_TRUE(RowGrey(log, 0));
    EXPECT_TRUE(RowGrey(log, 1));
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kError});

    ItemStock::count[806] = 2;
    EXPECT_EQ(Buy(), (std::vector<long long>{kDecide, kDecide}));
    EXPECT_EQ(ItemStock::count[806], 1);
    EXPECT_EQ(ItemStock::count[925], 1);
    EXPECT_EQ(ItemStock::obtained[925], 1);
    EXPECT_EQ(roster().words[Word::jewelsExchanged], 0);

    // Held 49 times: one more, then refused.
    ItemStock::count[806] = 5;
    ItemStock::count[925] = 49;
    Buy();
    EXPECT_EQ(ItemStock::count[925], 50);
    EXPECT_EQ(ItemStock::count[806], 4);
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kError});
    EXPECT_EQ(town().SaveHouseState, 40);
}

TEST_F(Exchanges, AListWrapsAtBothEndsAndScrollsTwelveRows)
{
    Flag(62) = 2;
    Flag(67) = 2;
    struct Case {
        int recruited;
        int upCursor, upScroll;  // after up on the first row
    };
    const Case cases[] = {{5, 4, 0}, {12, 11, 0}, {20, 11, 8}};
    for (const Case& c : cases) {
        for (int n = 1; n <= 56; ++n) roster().words[Word::recruitedFlags + n] = n <= c.recruited ? 1 : 0;
        Open(3);
        ASSERT_EQ(town().ExchangeLast, c.recruited - 1);
        EXPECT_EQ(Played(Press(PAD_INPUT_UP)), std::vector<long long>{kSelect});
        EXPECT_EQ(town().ExchangeRowCursor, c.upCursor) << c.recruited;
        EXPECT_EQ(town().ExchangeScroll, c.upScroll) << c.recruited;
        Press(PAD_INPUT_DOWN);
        EXPECT_EQ(town().ExchangeRowCursor, 0) << c.recruited;
        EXPECT_EQ(town().ExchangeScroll, 0) << c.recruited;
        for (int i = 0; i < 12 && c.recruited > 12; ++i) Press(PAD_INPUT_DOWN);
        if (c.recruited > 12) {
            EXPECT_EQ(town().ExchangeRowCursor, 11);
            EXPECT_EQ(town().ExchangeScroll, 1);
        }
        Press(PAD_INPUT_2);
    }
}

TEST_F(Exchanges, AnEmptyListDrawsNoRowAndRefusesDecide)
{
    Flag(62) = 2;
    Flag(67) = 2;
    RecruitOnly({});
    Open(3);
    ASSERT_EQ(town().ExchangeLast, -1);
    town().GuidePictures[17] = kRowBase;
    const Lines log = Frame(0);
    EXPECT_EQ(FindLine(log, "DrawGraph(144, 150, " + std::to_string(kRowBase)), -1);
    EXPECT_TRUE(Played(Press(PAD_INPUT_UP)).empty());
    EXPECT_TRUE(Played(Press(PAD_INPUT_DOWN)).empty());
    EXPECT_EQ(town().ExchangeRowCursor, 0);
    EXPECT_EQ(Played(Press(PAD_INPUT_1)), std::vector<long long>{kError});
    EXPECT_EQ(town().SaveHouseState, 40);
}

}  // namespace
}  // namespace townplace

// The title scene frame by frame with scripted input: splash, menu, new game, slot list,
// confirmation, options and quit; the particles and the slot summary through the kit's log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CTitleScene.h"
#include "core/TitleOptions.h"
#include "party/CPartyRoster.h"
#include "tests/core/SaveTestSupport.h"
#include "town/CTown.h"

using coretest::Call;
using coretest::Find;
using coretest::NameOf;
using coretest::Only;
using LogLines = std::vector<std::string>;

namespace {

// Distinct sound handles that SetUp puts into the system's effect fields, so the PlaySoundMem
// lines of a frame tell which effect played; kMusic stands in for the music handle in the volume
// test.
constexpr int kSelectSound = 9001;
constexpr int kDecideSound = 9002;
constexpr int kCancelSound = 9003;
constexpr int kErrorSound = 9004;
constexpr int kMusic = 9100;

// Every test drives the title by hand, one frame at a time, on top of the save fixture's game
// folder and wired objects. SetUp turns the kit's call recording on, and TearDown turns it off
// before the base teardown runs.
class Title : public savetest::SaveFixture {
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        sys().seSelect = kSelectSound;
        sys().seDecide = kDecideSound;
        sys().seCancel = kCancelSound;
        sys().seError = kErrorSound;
        KitTest_SetRecording(true);
    }
    void TearDown() override
    {
        KitTest_SetRecording(false);
        SaveFixture::TearDown();
    }
    CTitleScene& title() { return *objects.title; }
    CTown& town() { return *objects.town; }

    // One frame as the loop runs it: the pump brings the input, the clocks advance, the
    // inputs are read and the title runs. Returns the frame's kit log.
    LogLines Frame(int bits = 0)
    {
        // Emptying the log first drops calls made by setup or by a direct Draw, so the returned
        // log holds only this frame's calls.
        KitTest_TakeLog();
        // The joypad is set before the pump and the input read, so this frame's UpdateInput and
        // then Update see the bits.
        KitTest_SetJoypad(bits);
        ProcessMessage();
        sys().UpdateTimers();
        sys().UpdateInput();
        title().Update();
        return KitTest_TakeLog();
    }
    // A press on a frame of its own, released on the next (which also runs).
    LogLines Press(int bits)
    {
        // Only the press frame's log comes back; the release frame's log is dropped unchecked.
        // That frame still advances sceneTimer by one, which is why a cancel that sets 60 reads 61
        // afterwards.
        LogLines log = Frame(bits);
        Frame(0);
        return log;
    }
    void Idle(int frames)
    {
        for (int i = 0; i < frames; ++i) Frame(0);
    }
    // The title at a state that takes input on its next frame.
    void At(int state, int timer = 60)
    {
        // Without this frame, a button held by the previous case would still be down when the next
        // case's frame reads input. The state and timer are written afterwards, so the next
        // Frame's Update is the first to see them. The default timer of 60 is past the menu's
        // input lock.
        Frame(0);  // releases whatever a case before held
        title().titleState = state;
        sys().sceneTimer = timer;
    }
};

// Handles of the sounds played in a frame, in order.
std::vector<long long> Played(const LogLines& log)
{
    std::vector<long long> handles;
    // Takes the first argument of each PlaySoundMem line: the text after '(' up to the first
    // non-digit.
    for (const std::string& line : Only(log, {"PlaySoundMem"})) {
        handles.push_back(std::stoll(line.substr(line.find('(') + 1)));
    }
    return handles;
}

int Count(const LogLines& log, const std::string& name)
{
    int n = 0;
    // Matches whole call names, so a draw of one kind is not counted under another.
    for (const std::string& line : log) n += NameOf(line) == name ? 1 : 0;
    return n;
}

// A case passes when the splash ends on the expected frame and the exit puts sceneTimer back to 0,
// menuCursor to 1, listCursor to 0 and starts the title music. Without input the splash ends on
// frame 180; decide or cancel on frame 1 ends it that same frame.
TEST_F(Title, TheSplashLastsOneHundredEightyFramesUnlessDecideOrCancelSkipsIt)
{
    struct Case {
        const char* what;
        int firstFrame;  // joypad on frame 1
        int menuFrom;    // first frame that leaves the splash
    };
    const Case cases[] = {
        {"no input", 0, 180},
        {"decide on frame 1", PAD_INPUT_1, 1},
        {"cancel on frame 1", PAD_INPUT_2, 1},
        {"a direction does not skip", PAD_INPUT_DOWN, 180},
    };
    for (const Case& c : cases) {
        At(0, 0);
        // Cursors away from their reset values, so the test can see the splash's exit reset them.
        title().menuCursor = 3;
        title().listCursor = 4;
        // Music stopped first, so the BGM check shows the splash's exit started the title music
        // itself.
        sys().PlayBgm(BGM_NONE);
        int left = 0;
        // Stops at the first frame in state 1; the cap of 200 ends a case whose splash never ends,
        // and its left then stays 0.
        for (int frame = 1; frame <= 200 && left == 0; ++frame) {
            Frame(frame == 1 ? c.firstFrame : 0);
            if (title().titleState == 1) left = frame;
        }
        EXPECT_EQ(left, c.menuFrom) << c.what;
        EXPECT_EQ(sys().sceneTimer, 0) << c.what;
        EXPECT_EQ(title().menuCursor, 1) << c.what;
        EXPECT_EQ(title().listCursor, 0) << c.what;
        EXPECT_EQ(sys().currentBgm, BGM_TITLE) << c.what;
    }
}

// Each Frame adds one to sceneTimer before the title reads it. From At(1, 0), a press after
// pressAt-1 idle frames lands on the frame whose timer is pressAt: at 59 the cursor stays at 1 and
// nothing plays, at 60 it moves down to 2 with the select sound.
TEST_F(Title, TheMenuIgnoresInputForItsFirstSixtyFrames)
{
    struct Case {
        int pressAt;  // scene timer of the frame of the press
        int cursor;
        std::vector<long long> sounds;
    };
    const Case cases[] = {{59, 1, {}}, {60, 2, {kSelectSound}}};
    for (const Case& c : cases) {
        At(1, 0);
        title().menuCursor = 1;
        Idle(c.pressAt - 1);
        LogLines log = Frame(PAD_INPUT_DOWN);
        EXPECT_EQ(sys().sceneTimer, c.pressAt);
        EXPECT_EQ(title().menuCursor, c.cursor) << "press at " << c.pressAt;
        EXPECT_EQ(Played(log), c.sounds) << "press at " << c.pressAt;
    }
}

TEST_F(Title, ReturnToTitleComesBackToTheMenuWithItsCursorAndTheLock)
{
    title().titleState = 22;
    title().menuCursor = 0;
    title().menuTimer = 500;
    title().highlightTimer = 40;
    sys().sceneState = SCENE_EVENT;
    sys().sceneTimer = 77;
    // Sets the scene back to the title's state 1 with both timers at 0 and the music playing, but
    // keeps menuCursor and highlightTimer. So the 60-frame lock applies again.
    title().ReturnToTitle();
    EXPECT_EQ(sys().sceneState, SCENE_TITLE);
    EXPECT_EQ(sys().currentBgm, BGM_TITLE);
    EXPECT_EQ(title().titleState, 1);
    EXPECT_EQ(sys().sceneTimer, 0);
    EXPECT_EQ(title().menuTimer, 0);
    EXPECT_EQ(title().menuCursor, 0);
    EXPECT_EQ(title().highlightTimer, 40);
    // After 58 idle frames the press frame has both timers at 59, one short of the lock's end, so
    // the down press is ignored.
    Idle(58);
    Frame(PAD_INPUT_DOWN);  // t 59: still locked
    EXPECT_EQ(title().menuCursor, 0);
    EXPECT_EQ(title().menuTimer, 59);
}

// Four entries, 0 to 3, with 3 as quit. Up and down wrap and play the select sound, and a move
// sets highlightTimer to 0. Cancel jumps to quit with the cancel sound and leaves highlightTimer
// counting (30 becomes 31). Cancel already on quit, or a left press, changes nothing and plays
// nothing.
TEST_F(Title, MenuCursorWrapsAndCancelOnlyMovesItToQuit)
{
    struct Case {
        const char* what;
        int cursor;
        int input;
        int after;
        std::vector<long long> sounds;
        int highlight;  // highlightTimer after the frame, from 30
    };
    const Case cases[] = {
        {"up from new game wraps to quit", 0, PAD_INPUT_UP, 3, {kSelectSound}, 0},
        {"down from quit wraps to new game", 3, PAD_INPUT_DOWN, 0, {kSelectSound}, 0},
        {"up from load", 1, PAD_INPUT_UP, 0, {kSelectSound}, 0},
        {"cancel moves to quit", 2, PAD_INPUT_2, 3, {kCancelSound}, 31},
        {"a second cancel does nothing", 3, PAD_INPUT_2, 3, {}, 31},
        {"left does nothing", 1, PAD_INPUT_LEFT, 1, {}, 31},
    };
    for (const Case& c : cases) {
        At(1);
        title().menuCursor = c.cursor;
        title().highlightTimer = 30;
        LogLines log = Frame(c.input);
        EXPECT_EQ(title().titleState, 1) << c.what;
        EXPECT_EQ(title().menuCursor, c.after) << c.what;
        EXPECT_EQ(Played(log), c.sounds) << c.what;
        EXPECT_EQ(title().highlightTimer, c.highlight) << c.what;
    }
}

TEST_F(Title, QuitEndsTheProgramEightyFramesAfterTheChoice)
{
    At(1);
    title().menuCursor = 1;
    // Cancel puts the cursor on quit (3), so the decide on the next frame chooses quit.
    Press(PAD_INPUT_2);
    LogLines log = Frame(PAD_INPUT_1);
    EXPECT_EQ(Played(log), std::vector<long long>{kDecideSound});
    EXPECT_EQ(title().titleState, 40);
    EXPECT_EQ(sys().sceneTimer, 0);
    // 79 more frames leave the scene at the title; the 80th frame after the choice sets
    // SCENE_QUIT.
    Idle(79);
    EXPECT_EQ(sys().sceneState, SCENE_TITLE);
    Frame();
    EXPECT_EQ(sys().sceneState, SCENE_QUIT);
}

TEST_F(Title, ButtonFourReplaysTheSplashAndTheMusicGoesOn)
{
    At(0, 0);
    // Decide skips the splash, and that exit starts the title music, as the assert shows.
    Frame(PAD_INPUT_1);
    ASSERT_EQ(sys().currentBgm, BGM_TITLE);
    At(1);
    title().menuTimer = 200;
    // Button four from the menu goes back to state 0 with both timers at 0 and plays nothing.
    LogLines log = Frame(PAD_INPUT_4);
    EXPECT_EQ(title().titleState, 0);
    EXPECT_EQ(sys().sceneTimer, 0);
    EXPECT_EQ(title().menuTimer, 0);
    EXPECT_TRUE(Played(log).empty());
    // Cancel skips the replayed splash at once. No sound call of any kind runs, so the music
    // already playing is neither reloaded, stopped nor restarted.
    log = Frame(PAD_INPUT_2);
    EXPECT_EQ(title().titleState, 1);
    EXPECT_EQ(Count(log, "LoadSoundMem") + Count(log, "StopSoundMem") + Count(log, "PlaySoundMem"), 0);
}

// Decide on entry 0 enters state 10, a fade of 120 frames. Frames 1 to 109 draw the title, and
// frames 110 to 119 draw nothing. The frame after those 119 starts the new game: the scene becomes
// the town, money is reset to 100 and playTime to 0.
TEST_F(Title, NewGameReachesTheTownOneHundredTwentyFramesAfterTheChoice)
{
    At(1);
    title().menuCursor = 0;
    sys().playTime = 5000;
    objects.roster->Set64(Word::money, 777);
    // Town fields set away from zero, to show the new game leaves them; a load sets them to 0.
    town().facility = 7;
    town().SaveHouseState = 3;
    Frame(PAD_INPUT_1);
    ASSERT_EQ(title().titleState, 10);
    for (int t = 1; t <= 119; ++t) {
        LogLines log = Frame();
        int draws = Count(log, "DrawGraph") + Count(log, "DrawRotaGraph") + Count(log, "DrawBox");
        // The last ten frames of the fade show nothing of the title.
        if (t < 110) {
            EXPECT_GT(draws, 0) << "t " << t;
        } else {
            EXPECT_EQ(draws, 0) << "t " << t;
        }
    }
    EXPECT_EQ(sys().sceneState, SCENE_TITLE);
    // Money still 777 after 119 frames shows the new game's reset happens only on the 120th frame.
    EXPECT_EQ(objects.roster->Get64(Word::money), 777);
    Frame();
    EXPECT_EQ(sys().sceneState, SCENE_TOWN);
    EXPECT_EQ(sys().sceneTimer, 0);
    EXPECT_EQ(objects.roster->Get64(Word::money), 100);
    EXPECT_EQ(sys().playTime, 0);
    EXPECT_EQ(town().facility, 7);  // the town is left as it was
    EXPECT_EQ(town().SaveHouseState, 3);
}

// Writing the new game's maps fails when a directory holds one of their file names. On the 120th
// frame that failure plays the error sound and returns to menu state 1, with the scene and money
// untouched.
TEST_F(Title, ANewGameWhoseMapsCannotBeWrittenPlaysTheErrorSoundAndStaysInTheMenu)
{
    At(1);
    title().menuCursor = 0;
    objects.roster->Set64(Word::money, 777);
    std::filesystem::create_directory("data/OD50.txt");  // no map can take its place
    Frame(PAD_INPUT_1);
    ASSERT_EQ(title().titleState, 10);
    for (int t = 1; t <= 119; ++t) Frame();
    LogLines log = Frame();
    EXPECT_EQ(Played(log), std::vector<long long>{kErrorSound});
    EXPECT_EQ(sys().sceneState, SCENE_TITLE);
    // The menu is back in state 1, but no lock is set here: the next decide is taken at once.
    EXPECT_EQ(title().titleState, 1);
    EXPECT_EQ(objects.roster->Get64(Word::money), 777);
    // The menu takes input at once; with the way clear the new game begins.
    std::filesystem::remove("data/OD50.txt");
    Frame(PAD_INPUT_1);
    ASSERT_EQ(title().titleState, 10);
    for (int t = 1; t <= 120; ++t) Frame();
    EXPECT_EQ(sys().sceneState, SCENE_TOWN);
    EXPECT_EQ(objects.roster->Get64(Word::money), 100);
}

// Slots for the load tests: 2 a real save, 4 a header that claims a game the slot lacks,
// 1, 3 and 5 without files.
class TitleLoad : public Title {
protected:
    // Slot 2 is saved with playTime 3725 and money 12345. Both are then changed to 9 and 1, so
    // only a load of slot 2 brings the saved values back.
    void SetUp() override
    {
        Title::SetUp();
        sys().playTime = 3725;
        objects.roster->Set64(Word::money, 12345);
        ASSERT_EQ(sys().SaveGame(2), 1);
        // A 21-byte header with its first byte 1 is enough for the list to mark slot 4 as used, as
        // the flags check shows, though slot 4 has no game to load.
        savetest::Bytes header(21, 0);
        header[0] = 1;
        savetest::WriteFileBytes(savetest::SlotFile(4, "SHD01.ngd"), header);
        // The slot list's pictures, so their handles can be told apart.
        for (int i = 0; i < 15; ++i) {
            char path[48];
            if (i == 0 || i == 14) {
                // Index 0 reads Load01 and index 14 reads Load14 from img1/Title. Indexes 1 to 13
                // read the numbered Pc56_Other pictures from img1/Town, in the order the list
                // loads them.
                snprintf(path, sizeof path, "img1/Title/Load%02d.png", i == 0 ? 1 : 14);
            } else {
                snprintf(path, sizeof path, "img1/Town/Pc56_Other%02d.png", i);
            }
            dir.WritePicture(path, 4, 4, 0xFF102030u);
        }
        objects.roster->Set64(Word::money, 1);
        sys().playTime = 9;
    }
    // Opens the slot list from the menu's load entry. The returned log is the press frame's, with
    // the list's picture loads.
    LogLines OpenList()
    {
        At(1);
        title().menuCursor = 1;
        return Press(PAD_INPUT_1);
    }
    // The DeleteGraph lines of the fifteen slot-list handles.
    LogLines Deletes(const LogLines& log)
    {
        LogLines deletes;
        for (int i = 0; i < 15; ++i) {
            int handle = town().GuidePictures[i];
            // A handle counts as freed only through a DeleteGraph call with second argument 0. So
            // 15 results mean every list picture was freed, and none mean the list kept them.
            int at = Find(log, Call("DeleteGraph", {handle, 0}));
            if (at >= 0) deletes.push_back(log[at]);
        }
        return deletes;
    }
};

// Opening the list loads its 15 pictures in index order, each with a handle above 0. It reads
// every slot's flag: slots 2 and 4 are used, index 0 is not checked. The cursor starts on slot 1,
// whose header view is empty.
TEST_F(TitleLoad, OpeningTheListLoadsItsPicturesAndReadsEverySlot)
{
    LogLines log = OpenList();
    EXPECT_EQ(title().titleState, 20);
    LogLines loads = Only(log, {"LoadGraph"});
    ASSERT_EQ(loads.size(), 15u);
    EXPECT_EQ(loads[0], "LoadGraph(\"img1/Title/Load01.png\", 0)");
    EXPECT_EQ(loads[1], "LoadGraph(\"img1/Town/Pc56_Other01.png\", 0)");
    EXPECT_EQ(loads[13], "LoadGraph(\"img1/Town/Pc56_Other13.png\", 0)");
    EXPECT_EQ(loads[14], "LoadGraph(\"img1/Title/Load14.png\", 0)");
    for (int i = 0; i < 15; ++i) EXPECT_GT(town().GuidePictures[i], 0) << i;
    const int used[6] = {0, 0, 1, 0, 1, 0};
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(town().SlotUsedFlags[slot], used[slot]) << slot;
    EXPECT_EQ(title().listCursor, 1);
    EXPECT_EQ(town().SlotHeaderView.used, 0);
}

TEST_F(TitleLoad, TheSlotCursorWrapsAndReadsEachHeader)
{
    OpenList();
    struct Case {
        int input;
        int cursor;
        int used;
        int playTime;
    };
    // Left from slot 1 wraps to 5, and right from 5 wraps to 1, each with the select sound.
    // Landing on slot 2 fills the header view from its save (used 1, playTime 3725), and going
    // back to slot 1 clears it.
    const Case steps[] = {
        {PAD_INPUT_LEFT, 5, 0, 0},
        {PAD_INPUT_RIGHT, 1, 0, 0},
        {PAD_INPUT_RIGHT, 2, 1, 3725},
        {PAD_INPUT_LEFT, 1, 0, 0},
    };
    for (const Case& c : steps) {
        LogLines log = Press(c.input);
        EXPECT_EQ(title().listCursor, c.cursor);
        EXPECT_EQ(town().SlotHeaderView.used, c.used) << c.cursor;
        EXPECT_EQ(town().SlotHeaderView.playTime, c.playTime) << c.cursor;
        EXPECT_EQ(Played(log), std::vector<long long>{kSelectSound});
    }
    EXPECT_EQ(title().titleState, 20);
}

TEST_F(TitleLoad, DecideOnAnEmptySlotDoesNothingAndWithCancelActsAsCancel)
{
    OpenList();
    LogLines log = Press(PAD_INPUT_1);
    EXPECT_EQ(title().titleState, 20);
    EXPECT_TRUE(Played(log).empty());

    // A frame with no input frees none of the list's pictures.
    const LogLines held = Deletes(Frame(0));
    EXPECT_TRUE(held.empty());
    // When decide and cancel come together on an empty slot, the cancel is taken: back to menu
    // state 1 with the cancel sound, and all 15 list pictures freed.
    log = Press(PAD_INPUT_1 | PAD_INPUT_2);
    EXPECT_EQ(title().titleState, 1);
    EXPECT_EQ(sys().sceneTimer, 61);  // set to 60, then the release frame
    EXPECT_EQ(Played(log), std::vector<long long>{kCancelSound});
    EXPECT_EQ(Deletes(log).size(), 15u);
}

// Decide on used slot 2 opens confirmation state 21 with sceneTimer 0, the cursor on 1 (no) and
// the decide sound. Deciding on no returns to the list with sceneTimer 100 and the cancel sound.
TEST_F(TitleLoad, TheConfirmationOpensOnNoAndNoReturnsToTheListFadedIn)
{
    OpenList();
    Press(PAD_INPUT_RIGHT);
    LogLines log = Frame(PAD_INPUT_1);
    EXPECT_EQ(title().titleState, 21);
    EXPECT_EQ(sys().sceneTimer, 0);
    EXPECT_EQ(sys().yesNoCursor, 1);
    EXPECT_EQ(Played(log), std::vector<long long>{kDecideSound});
    Frame(0);

    log = Frame(PAD_INPUT_1);  // decide on no
    EXPECT_EQ(title().titleState, 20);
    EXPECT_EQ(sys().sceneTimer, 100);
    EXPECT_EQ(Played(log), std::vector<long long>{kCancelSound});
    Frame(0);

    Press(PAD_INPUT_1);
    struct Case {
        int input;
        int cursor;
    };
    // The yes/no cursor has two places: left gives 0, right gives 1, and right from 1 wraps to 0.
    const Case flips[] = {{PAD_INPUT_LEFT, 0}, {PAD_INPUT_RIGHT, 1}, {PAD_INPUT_RIGHT, 0}};
    for (const Case& c : flips) {
        log = Press(c.input);
        EXPECT_EQ(sys().yesNoCursor, c.cursor);
        EXPECT_EQ(Played(log), std::vector<long long>{kSelectSound});
    }
    log = Press(PAD_INPUT_2);
    EXPECT_EQ(title().titleState, 20);
    EXPECT_EQ(Played(log), std::vector<long long>{kCancelSound});
}

// Right to slot 2, open the confirmation, move left to yes (0), then decide: state 22 with the
// decide sound.
TEST_F(TitleLoad, YesLoadsTheSlotSixtyFramesLaterAndFreesTheListPictures)
{
    OpenList();
    Press(PAD_INPUT_RIGHT);
    Press(PAD_INPUT_1);
    Press(PAD_INPUT_LEFT);
    LogLines log = Frame(PAD_INPUT_1);
    ASSERT_EQ(title().titleState, 22);
    EXPECT_EQ(Played(log), std::vector<long long>{kDecideSound});
    // Town fields set away from zero, so the check after the load shows a load sets all five to 0.
    town().facility = 4;
    town().squareCursor = 2;
    town().frameCounter = 99;
    town().SaveHouseState = 3;
    town().SaveMenuCursor = 1;
    // Frames 1 to 59 keep the title and money 1. The 60th loads slot 2: the town scene, sceneTimer
    // 0, money 12345 and playTime 3725, with the list pictures freed and no sound.
    for (int t = 1; t < 60; ++t) Frame();
    EXPECT_EQ(sys().sceneState, SCENE_TITLE);
    EXPECT_EQ(objects.roster->Get64(Word::money), 1);
    log = Frame();
    EXPECT_EQ(sys().sceneState, SCENE_TOWN);
    EXPECT_EQ(sys().sceneTimer, 0);
    EXPECT_EQ(objects.roster->Get64(Word::money), 12345);
    EXPECT_EQ(sys().playTime, 3725);
    const int townFields[5] = {town().facility, town().squareCursor, town().frameCounter, town().SaveHouseState,
                               town().SaveMenuCursor};
    for (int v : townFields) EXPECT_EQ(v, 0);
    EXPECT_EQ(Deletes(log).size(), 15u);
    EXPECT_TRUE(Played(log).empty());
}

TEST_F(TitleLoad, AFailingLoadPlaysTheErrorSoundAndStaysOnTheList)
{
    OpenList();
    Press(PAD_INPUT_LEFT);  // 5
    Press(PAD_INPUT_LEFT);  // 4: a header without its game
    // Slot 4 is flagged as used from its header alone, so the confirmation opens for it.
    ASSERT_EQ(town().SlotUsedFlags[4], 1);
    Press(PAD_INPUT_1);
    Press(PAD_INPUT_LEFT);
    Frame(PAD_INPUT_1);
    ASSERT_EQ(title().titleState, 22);
    // Money set after the choice, so its value after the failed load shows the roster was left
    // alone.
    objects.roster->Set64(Word::money, 4321);
    for (int t = 1; t < 60; ++t) Frame();
    LogLines log = Frame();
    EXPECT_EQ(Played(log), std::vector<long long>{kErrorSound});
    EXPECT_EQ(title().titleState, 20);
    // A failed load returns to list state 20 with sceneTimer 100, the same value as backing out of
    // the confirmation. The cursor stays on slot 4 and the list keeps its pictures.
    EXPECT_EQ(sys().sceneTimer, 100);
    EXPECT_EQ(sys().sceneState, SCENE_TITLE);
    EXPECT_EQ(objects.roster->Get64(Word::money), 4321);
    EXPECT_TRUE(Deletes(log).empty());
    EXPECT_EQ(title().listCursor, 4);
}

TEST_F(Title, OptionRowsWrapAndEachSettingStopsAtItsBounds)
{
    struct Case {
        const char* what;
        int row;
        // Pointers to the system's int members, so one table covers every option row's setting.
        int CGameSystem::*setting;
        int before;
        int input;
        int after;
    };
    // Every press plays the select sound, even when a bound keeps the value. Volumes move by one
    // within 0 to 255. Rows 2 and 6 flip between 0 and 1, and a 5 on row 2 becomes 0 on right.
    // Blur stops at 150 and glow at 50. Text speed stops at 5 and 1, but a 9 stays on right and
    // drops to 8 on left.
    const Case cases[] = {
        {"music up", 0, &CGameSystem::bgmVolume, 32, PAD_INPUT_RIGHT, 33},
        {"music at 255", 0, &CGameSystem::bgmVolume, 255, PAD_INPUT_RIGHT, 255},
        {"music at 0", 0, &CGameSystem::bgmVolume, 0, PAD_INPUT_LEFT, 0},
        {"effects down", 1, &CGameSystem::seVolume, 16, PAD_INPUT_LEFT, 15},
        {"effects at 255", 1, &CGameSystem::seVolume, 255, PAD_INPUT_RIGHT, 255},
        {"screen effect on", 2, &CGameSystem::screenEffect, 0, PAD_INPUT_LEFT, 1},
        {"screen effect off", 2, &CGameSystem::screenEffect, 1, PAD_INPUT_RIGHT, 0},
        {"screen effect 5 becomes 0", 2, &CGameSystem::screenEffect, 5, PAD_INPUT_RIGHT, 0},
        {"blur at 150", 3, &CGameSystem::blurStrength, 150, PAD_INPUT_RIGHT, 150},
        {"blur at 0", 3, &CGameSystem::blurStrength, 0, PAD_INPUT_LEFT, 0},
        {"glow at 50", 4, &CGameSystem::glowStrength, 50, PAD_INPUT_RIGHT, 50},
        {"glow up", 4, &CGameSystem::glowStrength, 49, PAD_INPUT_RIGHT, 50},
        {"text at 5", 5, &CGameSystem::textSpeed, 5, PAD_INPUT_RIGHT, 5},
        {"text at 1", 5, &CGameSystem::textSpeed, 1, PAD_INPUT_LEFT, 1},
        {"text 9 stays on right", 5, &CGameSystem::textSpeed, 9, PAD_INPUT_RIGHT, 9},
        {"text 9 lowers on left", 5, &CGameSystem::textSpeed, 9, PAD_INPUT_LEFT, 8},
        {"labyrinth effect", 6, &CGameSystem::labyrinthEffect, 0, PAD_INPUT_RIGHT, 1},
        {"labyrinth effect back", 6, &CGameSystem::labyrinthEffect, 1, PAD_INPUT_LEFT, 0},
    };
    for (const Case& c : cases) {
        // Options state 30 with timer 5. Every case expects a sound, so that timer is already past
        // any input lock.
        At(30, 5);
        title().listCursor = c.row;
        sys().*c.setting = c.before;
        LogLines log = Frame(c.input);
        EXPECT_EQ(sys().*c.setting, c.after) << c.what;
        EXPECT_EQ(Played(log), std::vector<long long>{kSelectSound}) << c.what;
        EXPECT_EQ(title().titleState, 30) << c.what;
    }

    struct Move {
        int row;
        int input;
        int after;
    };
    // Seven rows, 0 to 6. Up from 0 wraps to 6, and down from 6 wraps to 0.
    const Move moves[] = {{0, PAD_INPUT_UP, 6}, {6, PAD_INPUT_DOWN, 0}, {3, PAD_INPUT_DOWN, 4}, {3, PAD_INPUT_UP, 2}};
    for (const Move& m : moves) {
        At(30, 5);
        title().listCursor = m.row;
        LogLines log = Frame(m.input);
        EXPECT_EQ(title().listCursor, m.after) << m.row;
        EXPECT_EQ(Played(log), std::vector<long long>{kSelectSound});
    }
}

TEST_F(Title, TheMusicVolumeAppliesAtOnceAndTheEffectVolumeWithTheSameSelectSound)
{
    struct Case {
        int row;
        int before;
        int input;
        std::string expected;  // the volume call of the press
    };
    const Case cases[] = {
        {0, 40, PAD_INPUT_RIGHT, Call("ChangeVolumeSoundMem", {41, kMusic})},
        {0, 255, PAD_INPUT_RIGHT, Call("ChangeVolumeSoundMem", {255, kMusic})},
        {1, 16, PAD_INPUT_RIGHT, Call("ChangeVolumeSoundMem", {17, kSelectSound})},
    };
    for (const Case& c : cases) {
        At(30, 5);
        // The music handle, so the row-0 volume call names kMusic.
        sys().bgmHandle = kMusic;
        title().listCursor = c.row;
        (c.row == 0 ? sys().bgmVolume : sys().seVolume) = c.before;
        LogLines log = Frame(c.input);
        int volume = Find(log, c.expected);
        EXPECT_GE(volume, 0) << c.expected;
        // The volume call comes before the select sound in the log. On row 0 it applies the new
        // music volume to kMusic, at 255 too. On row 1 it sets the select sound's own volume, so
        // that sound already plays at the new effects volume.
        EXPECT_LT(volume, Find(log, Call("PlaySoundMem", {kSelectSound, DX_PLAYTYPE_BACK, 1}))) << c.expected;
    }
    // Other rows leave the music alone.
    At(30, 5);
    title().listCursor = 3;
    LogLines log = Frame(PAD_INPUT_RIGHT);
    EXPECT_EQ(Find(log, "ChangeVolumeSoundMem(" + std::to_string(sys().bgmVolume) + ", " + std::to_string(kMusic)),
              -1);
}

TEST_F(Title, CancelWritesTheSettingsAndDecideDoesNothingOnTheOptions)
{
    At(30, 5);
    title().listCursor = 2;
    // On the options, decide on row 2 changes nothing and plays nothing.
    LogLines log = Frame(PAD_INPUT_1);
    EXPECT_EQ(title().titleState, 30);
    EXPECT_TRUE(Played(log).empty());
    Frame(0);

    sys().bgmVolume = 77;
    sys().seVolume = 66;
    sys().textSpeed = 4;
    // Cancel returns to menu state 1 with sceneTimer 60 and the cancel sound, and writes
    // save/sys.ngd.
    log = Frame(PAD_INPUT_2);
    EXPECT_EQ(title().titleState, 1);
    EXPECT_EQ(sys().sceneTimer, 60);
    EXPECT_EQ(Played(log), std::vector<long long>{kCancelSound});
    savetest::Bytes settings = savetest::ReadFileBytes("save/sys.ngd");
    ASSERT_GE(settings.size(), 7u);
    // In the written file, byte 0 holds bgmVolume, byte 1 seVolume and byte 5 textSpeed.
    EXPECT_EQ(settings[0], 77);
    EXPECT_EQ(settings[1], 66);
    EXPECT_EQ(settings[5], 4);
    // Back with the timer at 60, the menu takes the next press.
    Frame(0);
    title().menuCursor = 1;
    Frame(PAD_INPUT_DOWN);
    EXPECT_EQ(title().menuCursor, 2);
}

// Row r's arrows sit at y = 400 + 30r + 1 (row 0 at 401), the left one at x 732 turned by pi, the
// right one at 784. On the two volume rows, 0 hides the left arrow and 255 hides the right. Blur
// at 150, glow at 0 and text speed at 5 still show both.
TEST_F(Title, OptionArrowsHideOnlyAtTheVolumeLimits)
{
    constexpr int kTriangle = 9200;
    struct Case {
        int row;
        int value;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {0, 255, true, false}, {0, 0, false, true}, {1, 255, true, false}, {1, 0, false, true},
        {0, 100, true, true},  {3, 150, true, true}, {4, 0, true, true},  {5, 5, true, true},
    };
    for (const Case& c : cases) {
        title().titleState = 30;
        title().listCursor = c.row;
        sys().triangle = kTriangle;
        sys().playFrame = 25;  // arrows 2 pixels out
        // The table maps each option row to its member, so the value set here is the one that row
        // shows.
        sys().*kOptionRowTable[c.row].setting = c.value;
        KitTest_TakeLog();
        title().Draw();
        LogLines log = KitTest_TakeLog();
        const int y = 400 + 30 * c.row + 1;
        const std::string left = "DrawRotaGraph(732, " + std::to_string(y) + ", 0.12, 3.14159, 9200, 1, 0)";
        const std::string right = "DrawRotaGraph(784, " + std::to_string(y) + ", 0.12, 0, 9200, 1, 0)";
        EXPECT_EQ(Find(log, left) >= 0, c.left) << c.row << " at " << c.value;
        EXPECT_EQ(Find(log, right) >= 0, c.right) << c.row << " at " << c.value;
    }
}

TEST_F(Title, AParticleStartsAndMovesByTheFormulas)
{
    constexpr int kSprite = 9011;
    title().titleState = 1;
    title().menuTimer = 100;
    title().images[11] = kSprite;
    for (TitleParticle& p : title().particles) p = TitleParticle{};
    // x 600, y 100, angle 10, spin 45, brightness 280, speed 50, scale 35.
    KitTest_QueueRand({1, 600, 100, 10, 45, 280, 50, 35});
    KitTest_TakeLog();
    title().Draw();
    LogLines log = KitTest_TakeLog();
    EXPECT_EQ(KitTest_PendingRand(), 0);
    const TitleParticle& p = title().particles[0];
    // Started at (40000, 60000), angle 30000, spin 15, brightness 2270, speed 448, scale 88;
    // the first move goes 223.9997 right and 387.98 up, each cut toward zero.
    const int expected[8] = {1, 40223, 59613, 30015, 15, 2202, 445, 88};
    const int got[8] = {p.active, p.x, p.y, p.angle, p.spin, p.brightness, p.speed, p.scale};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], expected[k]) << "field " << k;
    int blend = Find(log, Call("SetDrawBlendMode", {DX_BLENDMODE_ADD, 2270}));
    ASSERT_GE(blend, 0);
    // The particle is drawn before it moves: at its start (40000, 60000), shown as (400, 600), at
    // scale 88 shown as 0.88, with additive blend at its starting brightness 2270.
    EXPECT_EQ(log[blend + 1], "DrawRotaGraph(400, 600, 0.88, 0, 9011, 1, 0)");
    EXPECT_EQ(title().particles[1].active, 0);

    // A frame that starts none draws it where it moved.
    KitTest_QueueRand({0});
    title().Draw();
    log = KitTest_TakeLog();
    // A draw of 0 starts no particle. The moved particle at (40223, 59613) is drawn at (402, 596),
    // both cut toward zero, and slot 1 stays unused.
    EXPECT_GE(Find(log, "DrawRotaGraph(402, 596, 0.88, 0, 9011, 1, 0)"), 0);
    EXPECT_EQ(title().particles[1].active, 0);
}

// One frame's fade, case by case: brightness and speed go from 2270 and 448 to 2202 and 445, and
// from 9 and 201 to 7 and 200. From 6 and 1 they go to 4 and 0, and the particle ends.
TEST_F(Title, ParticlesFadeAndNoneStartsWhileAllAreInUse)
{
    struct Case {
        int brightness;
        int speed;
        int brightnessAfter;
        int speedAfter;
        int active;
    };
    const Case cases[] = {
        {2270, 448, 2202, 445, 1},
        {9, 201, 7, 200, 1},
        {6, 1, 4, 0, 0},
    };
    title().titleState = 1;
    title().menuTimer = 100;
    for (const Case& c : cases) {
        // Every slot active, so the roll of 1 to start a particle finds none free and draws
        // nothing more.
        for (TitleParticle& p : title().particles) p = TitleParticle{1, 0, 0, 0, 0, 3000, 0, 100, {0, 0}};
        title().particles[50].brightness = c.brightness;
        title().particles[50].speed = c.speed;
        KitTest_QueueRand({1});
        KitTest_TakeLog();
        title().Draw();
        LogLines log = KitTest_TakeLog();
        EXPECT_EQ(Count(log, "GetRand"), 1) << "only the draw of 2";
        EXPECT_EQ(KitTest_PendingRand(), 0);
        EXPECT_EQ(title().particles[50].brightness, c.brightnessAfter);
        EXPECT_EQ(title().particles[50].speed, c.speedAfter);
        EXPECT_EQ(title().particles[50].active, c.active);
    }
}

// The play time is split into hours, minutes and seconds. 3725 is 1:02:05: the hours' ones digit
// is at x 630, the minutes at 671 and 695, the seconds at 736 and 760. Image 10 is drawn at y 340
// and 352 at x 658 and at x 724. The floor's ones digit is at (732, 409), with tens at 708 only
// when needed.
TEST_F(Title, TheSlotSummaryDrawsThePlayTimeAndFloorAtTheirPlaces)
{
    // Digit images 0 to 14 get handles 7000 to 7014, so a DrawGraph's handle tells which image was
    // drawn.
    for (int d = 0; d < 15; ++d) sys().numberL[d] = 7000 + d;
    auto digit = [](int x, int y, int d) { return Call("DrawGraph", {x, y, 7000 + d, 1}); };
    struct Case {
        int playTime;
        int floor;
        LogLines expected;
    };
    // 39599 is 10:59:59, which adds the hours' tens at x 606. There the minutes' tens digit is
    // drawn even when 0 and the hours' tens only from 10. Floor 21 draws 1 at 732 and then 2 at
    // 708, ones before tens.
    const Case cases[] = {
        {3725, 7,
         {digit(630, 360, 1), digit(695, 360, 2), digit(671, 360, 0), digit(760, 360, 5), digit(736, 360, 0),
          digit(658, 340, 10), digit(658, 352, 10), digit(724, 340, 10), digit(724, 352, 10), digit(732, 409, 7)}},
        {39599, 21,
         {digit(630, 360, 0), digit(606, 360, 1), digit(695, 360, 9), digit(671, 360, 5), digit(760, 360, 9),
          digit(736, 360, 5), digit(658, 340, 10), digit(658, 352, 10), digit(724, 340, 10),
          digit(724, 352, 10), digit(732, 409, 1), digit(708, 409, 2)}},
    };
    for (const Case& c : cases) {
        title().titleState = 20;
        title().listCursor = 2;
        sys().sceneTimer = 30;
        // The header view is cleared before each case, so only the three fields set here reach the
        // drawing.
        town().SlotHeaderView = SlotHeader{};
        town().SlotHeaderView.used = 1;
        town().SlotHeaderView.playTime = c.playTime;
        town().SlotHeaderView.deepestFloor = c.floor;
        KitTest_TakeLog();
        title().Draw();
        LogLines digits;
        for (const std::string& line : Only(KitTest_TakeLog(), {"DrawGraph"})) {
            int x = 0, y = 0, handle = 0;
            // Only draws of the 15 digit handles are kept, in log order, so the other title
            // pictures drawn in the same frame are left out.
            sscanf(line.c_str(), "DrawGraph(%d, %d, %d", &x, &y, &handle);
            if (handle >= 7000 && handle < 7015) digits.push_back(line);
        }
        EXPECT_EQ(digits, c.expected) << c.playTime;
    }
}

}  // namespace

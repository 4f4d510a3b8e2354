// The town: the stock and flag rules of every frame, the story trigger chain, the square's list
// and its way to the camp menu, the reward grant, and the two gates' departures.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownFrames.h"
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

using partytest::Call;
using partytest::Contains;
using partytest::DrawsOf;
using partytest::Recorded;
using partytest::SoundList;
using partytest::World;
using partytest::kButton4;
using partytest::kCancel;
using partytest::kDecide;
using partytest::kDown;
using partytest::kUp;

namespace {

// The numbers a test gives a script of its own, a story that marks itself done and returns to
// the town on its first frame; every other number is left to the table.
std::set<int> g_scripted;

// SetUp installs this maker through SetTestEventMaker and TearDown removes it. The caller's cell
// and param go straight into the story, which is how the first-story test can read back CellX 0,
// CellY 0 and Param 0.
CEvent* MakeScripted(CEventManager* manager, int x, int y, int number, int param)
{
    return g_scripted.count(number) != 0 ? new townrun::TownStory(manager, x, y, number, param) : nullptr;
}

// Each test starts in the town scene at timer 0, with an empty ItemStock, no scripted numbers and
// no button held.
class Town : public towntest::TownFrames {
protected:
    // The labyrinth is pointed at the world's event manager before anything runs. g_scripted and
    // ItemStock are statics, so they are emptied here, or one test's numbers and stock would carry
    // into the next. The joypad is set to 0 and then read once, so no key from an earlier test
    // counts as held or newly pressed.
    void SetUp() override
    {
        w.labyrinth->events = w.events.get();
        ItemStock::Clear();
        w.system->sceneState = SCENE_TOWN;
        w.system->sceneTimer = 0;
        g_scripted.clear();
        SetTestEventMaker(MakeScripted);
        KitTest_SetJoypad(0);
        w.system->UpdateInput();
    }
    // The maker is removed so later fixtures never build a scripted story, and the static stock is
    // emptied again.
    void TearDown() override
    {
        SetTestEventMaker(nullptr);
        ItemStock::Clear();
    }
    // The square taking input, the first-arrival story out of the way.
    void ChoosingInSquare()
    {
        // With flag 30 at 2 the first frame starts no story. The loop runs the square's 20-frame
        // arrival with one frame to spare.
        w.SetFlag(30, 2);
        for (int i = 0; i < 21; ++i) Frame();
        ASSERT_EQ(w.town->squareState, 1);
    }
    // The square's fade into a place, then the place's own 20-frame arrival.
    void EnterPlaceFromSquare(int row)
    {
        // The cursor row is set directly rather than walked to. After the 30-frame fade, facility
        // is row + 1, so row 0 opens facility 1.
        w.town->squareCursor = row;
        Frame(kDecide);
        for (int i = 0; i < 30; ++i) Frame();
        ASSERT_EQ(w.town->facility, row + 1);
        for (int i = 0; i < 21; ++i) Frame();
    }
    int Flag(int n) const { return w.events->eventFlags[n]; }
    // Returns 0 unless the frame really switched to SCENE_EVENT with an event running, so a case
    // expecting "nothing started" can compare with 0.
    int Started() const
    {
        return w.system->sceneState == SCENE_EVENT && w.events->runningEvent != nullptr ? w.events->runningEvent->Number
                                                                                        : 0;
    }
};

// Flag 30 at 2 keeps the first story from starting. The square stays in SCENE_TOWN through frames
// 2 to 20, then takes input with the timer back at 0.
TEST_F(Town, TheSquareAfterThePrologueTakesInputAfterItsArrival)
{
    w.SetFlag(30, 2);
    Frame();
    EXPECT_EQ(w.system->sceneState, SCENE_TOWN);
    EXPECT_EQ(w.events->runningEvent, nullptr);
    for (int t = 2; t <= 20; ++t) Frame();
    EXPECT_EQ(w.town->squareState, 1);
    EXPECT_EQ(w.system->sceneTimer, 0);
}

// Flag 30 is left at 0 and 30 is scripted, so the very first frame hands over to event 30.
// triggerSlot records which number fired.
TEST_F(Town, TheFirstStoryStartsOnTheFirstFrameAndTheSquareStillRuns)
{
    g_scripted = {30};
    const auto log = Recorded([&] { Frame(); });
    EXPECT_EQ(w.system->sceneState, SCENE_EVENT);
    EXPECT_EQ(w.system->triggerSlot, 30);
    ASSERT_NE(w.events->runningEvent, nullptr);
    const CEvent& e = *w.events->runningEvent;
    EXPECT_EQ(e.Number, 30);
    EXPECT_EQ(e.CellX, 0);
    EXPECT_EQ(e.CellY, 0);
    EXPECT_EQ(e.Param, 0);
    // The square was drawn and run in the same frame: its white ground and the arrival's records.
    EXPECT_TRUE(Contains(log, Call("DrawBox", {0, 0, 800, 600, GetColor(255, 255, 255), 1})));
    // frameCounter at 1 shows the square's own update ran once before the story took over.
    EXPECT_EQ(w.town->frameCounter, 1);
}

// Each case sets up one step of the chain and names the event number expected to start on a single
// shop frame, or 0 for none. Event 41 needs 120 money; the first case's 119 falls one short.
TEST_F(Town, TheTriggerChainStartsTheFirstEventThatHolds)
{
    struct Case {
        const char* what;
        std::function<void(World&)> set;
        int started;
    };
    const Case cases[] = {
        {"41 one short of 120 money",
         [](World& w) {
             w.SetFlag(41, 1);
             w.SetFlag(42, 2);
             ItemStock::count[561] = ItemStock::count[567] = 1;
             w.roster->Set64(Word::money, 119);
         },
         0},
        {"41 at 120 money",
         [](World& w) {
             w.SetFlag(41, 1);
             w.SetFlag(42, 2);
             ItemStock::count[561] = ItemStock::count[567] = 1;
             w.roster->Set64(Word::money, 120);
         },
         41},
        {"no material: the shop's later scenes wait",
         [](World& w) {
             for (int n = 43; n <= 45; ++n) w.SetFlag(n, 1);
             ItemStock::count[517] = 0;
             w.roster->words[Word::itemsCrafted] = 10;
         },
         0},
        {"42 done: 43 may start",
         [](World& w) {
             for (int n = 43; n <= 45; ++n) w.SetFlag(n, 1);
             w.SetFlag(42, 2);
         },
         43},
        {"a material held starts 42",
         [](World& w) {
             w.SetFlag(43, 1);
             ItemStock::count[599] = 1;
         },
         42},
    };
    // Every case first clears flags, stock, money, the crafted count, the running event and the
    // scene, so only that case's own setup decides what starts.
    for (const Case& c : cases) {
        World& cw = w;
        for (int& f : cw.events->eventFlags) f = 0;
        ItemStock::Clear();
        cw.roster->Set64(Word::money, 0);
        cw.roster->words[Word::itemsCrafted] = 0;
        g_scripted = {41, 42, 43, 44, 45};
        cw.system->sceneState = SCENE_TOWN;
        // The previous case's event is deleted and the pointer cleared, so Started reads only what
        // this case's frame began.
        DeleteEvent(cw.events->runningEvent);
        cw.events->runningEvent = nullptr;
        cw.town->facility = PLACE_SHOP;
        c.set(cw);
        Frame();
        EXPECT_EQ(Started(), c.started) << c.what;
    }
}

// With flag 2014 at 1, a frame in the save house starts nothing. The same state in the square
// starts 60 and moves flag 54 to 2 within that frame.
TEST_F(Town, TheEndingStoryStartsOnlyInTheSquareAndArmsThePostGameFlags)
{
    g_scripted = {60};
    w.SetFlag(30, 2);
    w.SetFlag(2014, 1);
    w.town->facility = PLACE_SAVE_HOUSE;
    Frame();
    EXPECT_EQ(Started(), 0);
    w.town->facility = PLACE_SQUARE;
    Frame();
    EXPECT_EQ(Started(), 60);
    EXPECT_EQ(Flag(54), 2);
}

// In the first frame, item 859 drops from 3 to 1 and one item 860 is added and marked obtained.
// Item 802 stays at 15, and flag 1018 falls from 2 to 1.
TEST_F(Town, TheStockAndFlagRulesOfEveryFrame)
{
    ItemStock::count[859] = 3;
    ItemStock::count[802] = 15;
    w.roster->words[Word::recruitedFlags + 16] = 1;
    w.SetFlag(1018, 2);
    w.SetFlag(30, 2);
    Frame();
    EXPECT_EQ(ItemStock::count[859], 1);
    EXPECT_EQ(ItemStock::count[860], 1);
    EXPECT_EQ(ItemStock::obtained[860], 1);
    EXPECT_EQ(ItemStock::count[802], 15);
    EXPECT_EQ(Flag(1018), 1);

    // In the second frame, with item 806 held and recruited flag 17 set, 802 drops from 15 to 12
    // and flag 1018 keeps its 2.
    ItemStock::count[806] = 1;
    w.roster->words[Word::recruitedFlags + 17] = 1;
    w.SetFlag(1018, 2);
    Frame();
    EXPECT_EQ(ItemStock::count[802], 12);
    EXPECT_EQ(Flag(1018), 2);
}

// A money code adds its amount above kRewardMoneyBase: 7 + 500 = 507. An item code adds one, even
// to a stack of 200, and marks the item obtained. Granting empties every slot of the queue back to
// 0.
TEST_F(Town, RewardsAreGrantedWithoutACapAndAFullQueueDropsTheRest)
{
    ItemStock::count[5] = 200;
    w.roster->Set64(Word::money, 7);
    w.town->QueueReward(kRewardMoneyBase + 500);
    w.town->QueueReward(5);
    w.town->GrantRewards();
    EXPECT_EQ(w.roster->Get64(Word::money), 507);
    EXPECT_EQ(ItemStock::count[5], 201);
    EXPECT_EQ(ItemStock::obtained[5], 1);
    for (int code : w.town->rewardQueue) EXPECT_EQ(code, 0);

    // kRewardSlots rewards of 1 money fill the queue, so the extra 1000 is never stored. Money
    // rises by exactly kRewardSlots.
    for (int i = 0; i < kRewardSlots; ++i) w.town->QueueReward(kRewardMoneyBase + 1);
    w.town->QueueReward(kRewardMoneyBase + 1000);
    w.town->GrantRewards();
    EXPECT_EQ(w.roster->Get64(Word::money), 507 + kRewardSlots);
}

TEST_F(Town, TheSquareListsSevenPlacesUntilTheCorridorOpens)
{
    // Giving each row distinct handles (5000 + r and 5100 + r) lets the draw log tell the rows
    // apart.
    for (int r = 0; r < 8; ++r) {
        w.town->Base_LNS[r] = 5000 + r;
        w.town->Base_LNB[r] = 5100 + r;
    }
    ChoosingInSquare();
    auto log = Recorded([&] { Frame(); });
    // With seven rows the list starts at y 170, row 7 is never drawn, and down from row 6 wraps to
    // 0.
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {0, 170, 5100, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {0, 245, 5001, 1})));
    EXPECT_TRUE(DrawsOf(log, 5007, 5007).empty());
    w.town->squareCursor = 6;
    EXPECT_EQ(Press(kDown), SoundList{"select"});
    EXPECT_EQ(w.town->squareCursor, 0);

    // Flag 4725 at 2 adds row 7. The list moves up to start at y 133, handle 5007 is drawn once,
    // and up from row 0 wraps to 7.
    w.SetFlag(4725, 2);
    log = Recorded([&] { Frame(); });
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {0, 133, 5100, 1})));
    EXPECT_EQ(DrawsOf(log, 5007, 5007).size(), 1u);
    Press(kUp);
    EXPECT_EQ(w.town->squareCursor, 7);
}

TEST_F(Town, CancelAndButtonFourOpenTheCampMenuAfterTheFade)
{
    w.Recruit(1, 10);
    w.roster->words[Word::achievementStates + 47] = 2;  // level 10 is announced once, long ago
    ChoosingInSquare();
    // Between presses the scene, squareState and origin are put back. Origin is set to
    // CAMP_FROM_LABYRINTH so the press can be seen to change it to CAMP_FROM_TOWN.
    for (int button : {kCancel, kButton4}) {
        w.system->sceneState = SCENE_TOWN;
        w.town->squareState = 1;
        w.camp->origin = CAMP_FROM_LABYRINTH;
        const SoundList sounds = Press(button);
        EXPECT_EQ(sounds, SoundList{button == kCancel ? "cancel" : "decide"});
        EXPECT_EQ(w.town->destination, kDestinationCampMenu);
        EXPECT_EQ(w.camp->origin, CAMP_FROM_TOWN);
        // Through frame 29 of the fade the scene is still the town. The 30th frame switches to
        // SCENE_CAMP_MENU and resets squareState to 0.
        for (int t = 2; t < 30; ++t) Frame();
        EXPECT_EQ(w.system->sceneState, SCENE_TOWN);
        Frame();
        EXPECT_EQ(w.system->sceneState, SCENE_CAMP_MENU);
        EXPECT_EQ(w.town->squareState, 0);
    }
    // The menu hands back at timer 2: the arrival does not rebuild and refill the records.
    w.Record(1).hp = 1;
    w.system->sceneState = SCENE_TOWN;
    w.system->sceneTimer = 2;
    for (int i = 0; i < 20; ++i) Frame();
    // hp staying at 1 shows the records were not refilled on the way back from the menu.
    EXPECT_EQ(w.Record(1).hp, 1);
    EXPECT_EQ(w.town->squareState, 1);
}

TEST_F(Town, EveryPlaceOpensAndItsStandInGoesBack)
{
    ChoosingInSquare();
    // Rows 5 and 7 are left out; they open the two gates, which have tests of their own. Every
    // other place is left with cancel, followed by a 30-frame fade to the square and the square's
    // arrival.
    for (int row : {0, 1, 2, 3, 4, 6}) {
        EnterPlaceFromSquare(row);
        Frame(kCancel);
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(w.town->facility, PLACE_SQUARE) << row;
        for (int i = 0; i < 21; ++i) Frame();
        EXPECT_EQ(w.town->squareState, 1) << row;
    }
}

TEST_F(Town, GateLabelsAndTheirTints)
{
    struct Case {
        int id;
        const char* label;
    };
    const Case cases[] = {
        {0, "Velmoraに戻る"},           {100, "第一階層へ"},
        {1403, "第十四階層 中央西部へ"}, {826, "第八階層追加構造へ"},
        {2101, "第二十一階層へ"},        {202, "第二階層 中央部へ"},
        {1129, "第十一階層追加構造 中間部へ"}, {4901, "zu地下第二層 スイッチ前へ"},
        {5001, "zu地下第一層へ"},        {4701, "zu地下第四層へ"},
    };
    // Each id is rendered into a 96-byte buffer and compared with its expected label.
    for (const Case& c : cases) {
        char label[96];
        WarpLabel(c.id, label, sizeof label);
        EXPECT_STREQ(label, c.label) << c.id;
    }

    w.town->WarpList[1] = 100;
    w.town->WarpList[2] = 1403;
    w.town->WarpList[3] = 2101;
    w.town->WarpListLast = 3;
    const auto log = Recorded([&] { w.town->DrawLabyrinthGate(); });
    // brightBefore finds the first log line from index 1 that contains the text, then walks back
    // to the nearest SetDrawBright, returning "none" if there is none.
    auto brightBefore = [&](const char* text) {
        for (size_t i = 1; i < log.size(); ++i) {
            if (log[i].find(text) == std::string::npos) continue;
            // j-- > 0 walks j from i - 1 down to 0 without wrapping the unsigned index.
            for (size_t j = i; j-- > 0;) {
                if (log[j].rfind("SetDrawBright", 0) == 0) return log[j];
            }
        }
        return std::string("none");
    };
    // Among the three gate entries, 1403 is drawn at full brightness while 2101 carries the 128,
    // 240, 255 tint.
    EXPECT_EQ(brightBefore("第十四階層 中央西部へ"), Call("SetDrawBright", {255, 255, 255}));
    EXPECT_EQ(brightBefore("第二十一階層へ"), Call("SetDrawBright", {128, 240, 255}));
}

TEST_F(Town, TheWarpListFollowsItsFixedOrder)
{
    // The flags are set in a different order from the list. The list comes out as 0, 100, then
    // 202, 1403, 826 in its own order. Flag 201 at only 1 adds nothing. WarpListLast is the index
    // of the last filled entry, 4, and slot 5 stays 0.
    w.SetFlag(826, 2);
    w.SetFlag(1403, 2);
    w.SetFlag(202, 2);
    w.SetFlag(201, 1);
    w.town->BuildWarpList();
    const int expected[] = {0, 100, 202, 1403, 826, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.town->WarpList[i], expected[i]) << i;
    EXPECT_EQ(w.town->WarpListLast, 4);
}

TEST_F(Town, TheLabyrinthGateDepartsToTheFirstFloor)
{
    CLabyrinth& lab = *w.labyrinth;
    // Formation slots 0 to 3 hold characters 1 to 4, and the rest hold 0. The labyrinth fields
    // below are given values so the departure can be seen to clear them.
    for (int slot = 0; slot < 12; ++slot) w.Formation(slot) = slot < 4 ? slot + 1 : 0;
    w.roster->words[Word::labyrinthEntries] = 4;
    lab.CorridorTokens = 9;
    lab.FState = 2004;
    lab.FloorBuffs[3] = FloorBuff{2, 40};
    lab.TallyExp = 100;
    lab.TallyMoney = 50;
    lab.TallyItems = 3;
    lab.FieldBossCooldown[20] = 1;
    lab.FieldBossCooldown[30] = 13;
    lab.FieldBossCooldown[40] = -1;
    // The party has been out before: the square's talk of the first return is behind it.
    w.SetFlag(46, 2);
    ChoosingInSquare();
    EnterPlaceFromSquare(5);
    ASSERT_EQ(w.town->GateState, 1);
    // WarpListLast 1 means only the entries 0 and 100 are offered. Down picks the first floor, and
    // decide there is silent.
    EXPECT_EQ(w.town->WarpListLast, 1);
    EXPECT_EQ(Press(kDown), SoundList{"select"});
    EXPECT_TRUE(Press(kDecide).empty());
    ASSERT_EQ(w.town->GateState, 10);
    // The departure lasts 120 frames: through frame 119 the scene is still the town.
    for (int t = 2; t < 120; ++t) Frame();
    EXPECT_EQ(w.system->sceneState, SCENE_TOWN);
    Frame();
    EXPECT_EQ(w.system->sceneState, SCENE_LABYRINTH);
    EXPECT_EQ(lab.Floor, 1);
    EXPECT_EQ(lab.PosX, 65);
    EXPECT_EQ(lab.PosY, 65);
    EXPECT_EQ(lab.LabyrinthState, 0);
    EXPECT_EQ(lab.EndlessMode, 0);
    EXPECT_EQ(w.roster->words[Word::labyrinthEntries], 5);
    for (int slot = 0; slot < 12; ++slot) {
        EXPECT_EQ(w.roster->words[Word::EntryFormation + slot], w.Formation(slot)) << slot;
    }
    EXPECT_EQ(lab.CorridorTokens, 0);
    EXPECT_EQ(lab.FState, 0);
    EXPECT_EQ(lab.FloorBuffs[3].value, 0);
    EXPECT_EQ(lab.TallyExp, 0);
    EXPECT_EQ(lab.TallyMoney, 0);
    EXPECT_EQ(lab.TallyItems, 0);
    // Cooldowns count down by one on departure: 1 becomes 0 and 13 becomes 12, while -1 is left as
    // it is.
    EXPECT_EQ(lab.FieldBossCooldown[20], 0);
    EXPECT_EQ(lab.FieldBossCooldown[30], 12);
    EXPECT_EQ(lab.FieldBossCooldown[40], -1);
    EXPECT_EQ(w.town->facility, PLACE_SQUARE);
    EXPECT_EQ(w.town->GateState, 0);
}

TEST_F(Town, TheCorridorGateEntersTheLevelAfterTheDeepest)
{
    CLabyrinth& lab = *w.labyrinth;
    w.SetFlag(4725, 2);
    ChoosingInSquare();
    struct Case {
        int deepest;
        int floor;
        const char* row;
    };
    // The floor is the deepest level + 1, so 0 gives 1 and 30 gives 31. A deepest of 40 still
    // gives 31.
    const Case cases[] = {{0, 1, "rudod1階に突入する"}, {30, 31, "rudod31階に突入する"}, {40, 31, "rudod31階に突入する"}};
    for (const Case& c : cases) {
        w.system->sceneState = SCENE_TOWN;
        w.roster->words[Word::corridorLevel] = c.deepest;
        lab.TallyExp = 5;
        lab.CorridorKeys = 2;
        lab.FloorBuffs[0] = FloorBuff{1, 1};
        lab.LabyrinthState = 5;
        EnterPlaceFromSquare(7);
        ASSERT_EQ(w.town->CorridorGateState, 1);
        const auto log = Recorded([&] { Frame(); });
        bool shown = false;
        for (const std::string& line : log) shown = shown || line.find(c.row) != std::string::npos;
        EXPECT_TRUE(shown) << c.deepest;
        // These handles are placed so the entry frame can be seen to delete them.
        w.town->ADgn_Other[0] = 7001;
        w.town->ADgn_Other[1] = 7002;
        EXPECT_EQ(Press(kDecide), SoundList{"decide"});
        for (int t = 2; t < 120; ++t) Frame();
        // One random value is queued for the entry frame.
        KitTest_QueueRand({0});
        const auto entry = Recorded([&] { Frame(); });
        EXPECT_EQ(w.system->sceneState, SCENE_LABYRINTH);
        EXPECT_EQ(lab.Floor, c.floor);
        EXPECT_EQ(lab.LabyrinthState, 0);
        EXPECT_EQ(lab.EndlessMode, 1);
        // For example, floor 31 gives EnemyLv 200 + 93 = 293.
        EXPECT_EQ(lab.EnemyLv, 200 + 3 * c.floor);
        EXPECT_EQ(lab.TallyExp, 0);
        EXPECT_EQ(lab.CorridorKeys, 0);
        EXPECT_EQ(lab.FloorBuffs[0].floorsLeft, 0);
        EXPECT_TRUE(Contains(entry, Call("DeleteGraph", {7001, 0})));
        EXPECT_TRUE(Contains(entry, Call("DeleteGraph", {7002, 0})));
        EXPECT_EQ(w.town->facility, PLACE_SQUARE);
        // The scene is restored and the square's arrival is run, so the next case starts from the
        // square again.
        w.system->sceneState = SCENE_TOWN;
        for (int i = 0; i < 21; ++i) Frame();
    }
}

}  // namespace

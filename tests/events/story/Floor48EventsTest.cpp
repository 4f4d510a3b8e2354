// Floor 48's events: every class run to its end, the recruitments of Pc49 and Pc50, the boss form
// 9410's battle and record, the guardian and shadow battles with their records and items, the
// pauses and resumes that run by themselves, the late lines, and the thickets that block until
// their vines are cut.
#include <cstring>
#include <string>
#include <vector>

#include "battle/CBattleManager.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "events/story/4800/Story4800.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor48Events : public storytest::StoryEventsOn<48> {
public:
    void SetUp() override
    {
        StoryEventsOn<48>::SetUp();
        labyrinth->events = events.get();
    }
    // Whether the running event's box holds this line (the buffer has no terminator before its
    // first line).
    bool Shows(const char* line) { return strncmp(Running().Text, line, strlen(line) + 1) == 0; }
    // Decide held through the event until it stands at the start of the phase, winning a battle
    // on the way.
    void ReachPhase(ScriptDriver& run, int phase)
    {
        run.skip = true;
        for (int round = 0; round < 3 && Running().Phase != phase; ++round) {
            run.RunUntil(phase);
            if (system->sceneState == SCENE_BATTLE) WinBattle();
        }
        run.skip = false;
        ASSERT_EQ(Running().Phase, phase);
        ASSERT_EQ(Running().Frame, 0);
    }
};

TEST_F(Floor48Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {.number = 4813, .trigger = 1, .symbol = 5, .endPhase = 240, .flags = {{4813, 2}, {2117, 1}}},
        {.number = 4816, .trigger = 1, .symbol = 5, .endPhase = 540, .flags = {{4816, 2}}},
        {.number = 4818, .param = 186, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 840, .flags = {{4818, 2}}},
        {.number = 4814, .param = 434, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 200, .flags = {{4814, 2}}},
        {.number = 4815, .param = 177, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 450, .flags = {{4815, 2}}},
        {.number = 4817, .param = 188, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 280, .flags = {{4817, 2}}},
        // Each vine retires its own thicket and no other.
        {.number = 4820, .trigger = 1, .symbol = 5, .endPhase = 70, .flags = {{4820, 2}, {4822, 2}, {4823, 0}}},
        {.number = 4821, .trigger = 1, .symbol = 5, .endPhase = 70, .flags = {{4821, 2}, {4823, 2}, {4822, 0}}},
        // A thicket writes nothing: it stays armed.
        {.number = 4822, .trigger = 3, .symbol = 13, .endPhase = 70, .flags = {{4822, 1}, {4820, 0}}},
        {.number = 4823, .trigger = 3, .symbol = 13, .endPhase = 70, .flags = {{4823, 1}, {4821, 0}}},
        {.number = 4824, .trigger = 3, .symbol = 13, .endPhase = 70, .flags = {{4824, 1}, {4714, 0}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// A newcomer joins with the party's experience and 3 skill points; one already in the roster
// keeps what it had, and the event is done all the same.
TEST_F(Floor48Events, Pc49AndPc50JoinWithThePartysExperienceUnlessAlreadyRecruited)
{
    struct Case {
        int number;
        int param;
        int character;
        bool recruited;
    };
    const Case cases[] = {{4816, 0, 49, false}, {4816, 0, 49, true}, {4818, 186, 50, false}, {4818, 186, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.recruited ? " recruited" : ""));
        roster->Set64(Word::totalExp, 5000000000LL);
        CRosterRecord* record = roster->GetRecord(c.character);
        ASSERT_NE(record, nullptr);
        record->exp = 1234;
        record->skillPoints = 7;
        roster->words[Word::recruitedFlags + c.character] = c.recruited ? 1 : 0;
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number, c.param);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.Flag(c.number), 2);
        EXPECT_EQ(roster->words[Word::recruitedFlags + c.character], 1);
        EXPECT_EQ(record->exp, c.recruited ? 1234 : 5000000000LL);
        EXPECT_EQ(record->skillPoints, c.recruited ? 7 : 3);
    }
}

// The boss form is fought to music 221 in slot 13 at tier 1; after the victory its record reads
// 100 whatever it held, and the resume moves on by itself after exactly 128 frames.
TEST_F(Floor48Events, Event4818FightsTheBossFormAndRecordsOneHundred)
{
    events->eventFlags[4818] = 1;
    roster->words[Word::DefeatCounts + 9410] = 6;
    ScriptDriver run = Start(4818, 186);
    run.skip = true;
    run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(Running().Phase, 170);
    EXPECT_EQ(battle->battleKind, 1);
    EXPECT_EQ(battle->battleBgm, 221);
    EXPECT_EQ(system->currentBgm, 221);
    EXPECT_EQ(battle->savedEnemies[1], 9410);
    for (int slot : {0, 2, 3, 4}) EXPECT_EQ(battle->savedEnemies[slot], 0) << slot;
    roster->words[Word::DefeatCounts + 9410] = 7;  // the victory's count
    WinBattle();
    run.skip = false;
    for (int f = 1; f <= 127; ++f) ASSERT_EQ(run.Step(false).phase, 170) << f;
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9410], 100);
    EXPECT_EQ(run.Step(false).phase, 180);
}

// The pause of 4818: black over everything at 3 x frame, then 720 - 3 x frame; full from frame 85
// to 155; the portraits and the box go on frame 120; 240 frames with decide held.
TEST_F(Floor48Events, Event4818PausesFor240FramesAndClearsTheScene)
{
    events->eventFlags[4818] = 1;
    ScriptDriver run = Start(4818, 186);
    ReachPhase(run, 340);
    ASSERT_EQ(Running().DialogueOn, 1);
    ASSERT_NE(Running().Portraits[0].Current, 0);
    run.record = true;
    for (int f = 1; f <= 239; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 340) << f;
        const std::vector<latefloors::Box> boxes = latefloors::Boxes(call.log, 1);
        ASSERT_FALSE(boxes.empty()) << f;
        const int alpha = boxes.back().strength;
        EXPECT_EQ(alpha, f < 120 ? 3 * f : 720 - 3 * f) << f;
        if (f == 84 || f == 156) {
            EXPECT_LT(alpha, 255) << f;
        }
        if (f == 85 || f == 155) {
            EXPECT_GE(alpha, 255) << f;
        }
        if (f == 119) {
            EXPECT_EQ(Running().DialogueOn, 1);
            EXPECT_NE(Running().Portraits[0].Current, 0);
        }
    }
    EXPECT_EQ(Running().DialogueOn, 0);
    for (const PortraitSlot& slot : Running().Portraits) EXPECT_EQ(slot.Current, 0);
    EXPECT_EQ(run.Step(true).phase, 350);
}

// In 4813, Pc55's voice falls silent for exactly 90 frames, the last line still in the box and
// her portrait leaving, with no key pressed.
TEST_F(Floor48Events, Event4813HoldsTheLastLineThroughNinetySilentFrames)
{
    events->eventFlags[4813] = 1;
    ScriptDriver run = Start(4813);
    ReachPhase(run, 140);
    const std::string line(Running().Text);
    ASSERT_EQ(Running().Portraits[0].Current, 55);
    for (int f = 1; f <= 89; ++f) ASSERT_EQ(run.Step(false).phase, 140) << f;
    EXPECT_EQ(Running().DialogueOn, 1);
    EXPECT_EQ(std::string(Running().Text), line);
    EXPECT_EQ(Running().Portraits[0].Current, 0);
    EXPECT_EQ(run.Step(false).phase, 150);
}

// The guardian and the two shadow battles: music, kind and line-up (a retry rebuilds the same
// slots), the records at 100 whatever the victory counted, and the items: the seal set to 1 over
// a held count, the fragments added to whatever is held.
TEST_F(Floor48Events, TheBattlesRecordOneHundredAndLeaveTheirItems)
{
    const BattleCase cases[] = {
        {.number = 4814, .param = 434, .music = 251, .lineUp = {0, 9402, 0, 0, 0}, .item = 897, .held = 3, .after = 1, .waitsIn = 90},
        {.number = 4814, .param = 434, .music = 251, .lineUp = {0, 9402, 0, 0, 0}, .item = 897, .held = 0, .after = 1, .waitsIn = 90},
        {.number = 4815, .param = 177, .music = 250, .lineUp = {0, 2028, 0, 0, 0}, .item = 861, .held = 5, .after = 6, .waitsIn = 310},
        {.number = 4817, .param = 188, .music = 250, .lineUp = {2004, 0, 2017, 0, 0}, .item = 861, .held = 5, .after = 7, .waitsIn = 150},
    };
    for (const BattleCase& c : cases) ExpectBattleRecordsAndReward(c, 7);
}

// Each notice names its item in the one-item format, two fragments included; it is left by
// decide from frame 10 and fades at 255 - 40 x frame, writing the item on its tenth frame and
// not before.
TEST_F(Floor48Events, TheNoticesWriteTheirItemOnTheTenthFrameOfTheirFading)
{
    struct Case {
        int number;
        int param;
        int phase;
        int item;
        int held;
        int after;
    };
    const Case cases[] = {
        {4814, 434, 130, 897, 4, 1},
        {4815, 177, 370, 861, 13, 14},
        {4817, 188, 200, 861, 13, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = 0;
        ScriptDriver run = Start(c.number, c.param);
        ReachPhase(run, c.phase);
        run.record = true;
        const std::string text = "特殊アイテム「" + ItemName(c.item) + "」を手に入れた！";
        for (int f = 1; f <= 9; ++f) {
            const StepResult call = run.Step(true);
            ASSERT_EQ(call.phase, c.phase) << f;
            EXPECT_EQ(latefloors::NoticeTexts(call.log), std::vector<std::string>{text}) << f;
        }
        EXPECT_EQ(run.Step(true).phase, c.phase + 10);
        for (int f = 1; f <= 9; ++f) {
            const StepResult call = run.Step(false);
            ASSERT_EQ(call.phase, c.phase + 10) << f;
            EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(255 - 40 * f) + ")")) << f;
            ASSERT_EQ(ItemStock::count[c.item], c.held) << f;
            EXPECT_EQ(ItemStock::obtained[c.item], 0);
        }
        EXPECT_EQ(run.Step(false).phase, c.phase + 20);
        EXPECT_EQ(ItemStock::count[c.item], c.after);
        EXPECT_EQ(ItemStock::obtained[c.item], 1);
    }
}

// After the battle: 4817's talk goes on by itself after exactly 128 frames; 4814's and 4815's
// show a line on frame 120 and wait for decide from frame 128.
TEST_F(Floor48Events, TheResumesAfterTheBattlesWaitAsTheirScenesSay)
{
    struct Case {
        int number;
        int param;
        int phase;
        bool byItself;
        int speaker;
    };
    const Case cases[] = {
        {4817, 188, 150, true, 0},
        {4814, 434, 90, false, 2},
        {4815, 177, 310, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number, c.param);
        FightAndWin(run, {}, 1);
        run.skip = false;
        for (int f = 1; f <= 127; ++f) {
            ASSERT_EQ(run.Step(!c.byItself).phase, c.phase) << f;
            if (f == 120) {
                EXPECT_EQ(Running().DialogueOn, c.byItself ? 0 : 1);
            }
        }
        if (!c.byItself) {
            EXPECT_EQ(Running().Speaker, c.speaker);
            EXPECT_EQ(run.Step(false).phase, c.phase);
        }
        EXPECT_EQ(run.Step(!c.byItself).phase, c.phase + 10);
    }
}

// The late lines: set on their frame, and decide does nothing until the frame after the bound.
TEST_F(Floor48Events, TheLateLinesWaitForTheirBounds)
{
    struct Case {
        int number;
        int param;
        int phase;
        int lineFrame;
        int bound;
    };
    const Case cases[] = {
        {4818, 186, 10, 41, 47}, {4816, 0, 10, 41, 47}, {4816, 0, 140, 41, 47},
        {4813, 0, 10, 61, 67},   {4820, 0, 10, 20, 27}, {4822, 0, 10, 20, 27},
        {4815, 177, 90, 61, 67}, {4815, 177, 230, 91, 97}, {4817, 188, 30, 41, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "/" + std::to_string(c.phase));
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number, c.param);
        ReachPhase(run, c.phase);
        const char* line = GetScriptLine(ScriptTextNumber(*FindEventScript(c.number), c.number), c.phase);
        ASSERT_NE(line, nullptr);
        for (int f = 1; f <= c.bound; ++f) {
            ASSERT_EQ(run.Step(true).phase, c.phase) << f;
            if (f == c.lineFrame - 1) {
                EXPECT_FALSE(Shows(line)) << f;
            }
            if (f == c.lineFrame) {
                EXPECT_TRUE(Shows(line)) << f;
            }
        }
        EXPECT_EQ(run.Step(true).phase, c.phase + 10);
    }
}

// A vine's third line skips phase 40; a thicket pressed twice plays twice and stays armed.
TEST_F(Floor48Events, AThicketReplaysWhileItsVineStandsAndAVineSkipsPhase40)
{
    events->eventFlags[4822] = 1;
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        ScriptDriver run = Start(4822);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.Flag(4822), 1);
    }
    events->eventFlags[4821] = 1;
    ScriptDriver run = Start(4821);
    run.skip = true;
    const std::vector<int> phases = run.Run(5000);
    EXPECT_EQ(phases, (std::vector<int>{0, 10, 20, 30, 50, 60, 70}));
}

// The three thickets of column 60 block while their flags are 1; after a vine the next entry of
// floor 48 leaves its thicket's cell open and the others closed.
TEST_F(Floor48Events, ACutVineOpensOnlyItsOwnThicketAtTheNextEntry)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> flags;  // set before the entry
        int vine;                                // run before the entry, 0 none
        std::vector<int> blocked;                // of (60, 54), (60, 53), (60, 52)
    };
    const Case cases[] = {
        {"none cut", {{4822, 1}, {4823, 1}, {4824, 1}}, 0, {1, 1, 1}},
        {"4820", {{4820, 1}, {4822, 1}, {4823, 1}, {4824, 1}}, 4820, {0, 1, 1}},
        {"4821", {{4821, 1}, {4822, 1}, {4823, 1}, {4824, 1}}, 4821, {1, 0, 1}},
        {"floor 47's vine", {{4822, 1}, {4823, 1}, {4824, 2}}, 0, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        for (const auto& [flag, value] : c.flags) events->eventFlags[flag] = value;
        if (c.vine != 0) {
            ScriptDriver run = Start(c.vine);
            RunToEnd(run);
            ASSERT_EQ(run.last.result, 1);
        }
        events->PlaceFloorEvents(48);
        std::vector<int> blocked;
        for (int y : {54, 53, 52}) blocked.push_back(labyrinth->IsBlockedByEvent(60, y));
        EXPECT_EQ(blocked, c.blocked);
    }
}

}  // namespace

// Floor 8's story events 810..825: every class run to its end, Pc32's item quest (810, 812), the
// front-row counts of 811 and 813 and 813's sun, the bosses' records (814, 815), the plant
// blockers as a table, the orb's flash and the passage it opens, and 815's challenge level.
#include <algorithm>
#include <cstring>

#include "Kit.h"
#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/story/0800/Story0800.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

// Fixture for floor 8's story events. Each test drives one event through ScriptDriver and reads
// the flags, item stock, roster words and draw log it leaves behind.
class Floor8Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = 8;
        // Links the labyrinth to this fixture's event manager, so IsBlockedByEvent in the blocker
        // test reads the same events that PlaceEvent puts down.
        labyrinth->events = events.get();
    }
    // The strengths of the additive boxes in one call's log, in order.
    static std::vector<int> AddedBoxes(const std::vector<std::string>& log)
    {
        std::vector<int> strengths;
        // Stops two short of the end so the look-ahead to i + 2 stays inside the log. The line
        // between the blend mode and the box is not checked. Example: "SetDrawBlendMode(2, 8)",
        // any line, then "DrawBox(0, 0, 800, 600, ..." gives {8}.
        for (size_t i = 0; i + 2 < log.size(); ++i) {
            int value = 0;
            // sscanf returns 1 only when the prefix matches and the strength parses, so every
            // other log line is passed over.
            if (sscanf(log[i].c_str(), "SetDrawBlendMode(2, %d)", &value) != 1) continue;
            if (log[i + 2].rfind("DrawBox(0, 0, 800, 600, ", 0) == 0) strengths.push_back(value);
        }
        return strengths;
    }
};

TEST_F(Floor8Events, EveryClassRunsToItsEnd)
{
    // Each row goes to ExpectRunsToItsEnd. The sixth value matches the end phases checked below:
    // 812's reminder ends at 50, and 811's and 813's short versions at 60. The trailing pairs are
    // flag numbers with their values; 810, for example, sets itself to 2 and 812 to 1.
    const EndCase cases[] = {
        {810, 0, -1, -1, 0, 370, {{810, 2}, {812, 1}}},
        {811, 0, -1, -1, 0, 60, {{811, 1}, {914, 0}}},
        {812, 0, -1, -1, 0, 50, {{812, 1}, {1012, 0}}},
        {813, 0, -1, -1, 0, 60, {{813, 1}}},
        {814, 53, -1, -1, 1, 440, {{814, 2}}},
        {815, 29, -1, -1, 1, 840, {{815, 2}}},
        {816, 0, -1, -1, 0, 70, {{816, 2}, {817, 0}}},
        {817, 0, -1, -1, 0, 70, {{817, 2}, {816, 0}}},
        {818, 0, -1, -1, 0, 240, {{818, 2}, {810, 1}}},
        {819, 0, -1, -1, 0, 70, {{819, 1}}},
        {820, 0, -1, -1, 0, 30, {{820, 1}}},
        {821, 0, -1, -1, 0, 30, {{821, 1}}},
        {822, 0, -1, -1, 0, 30, {{822, 1}}},
        {823, 0, -1, -1, 0, 30, {{823, 1}}},
        {824, 0, -1, -1, 0, 30, {{824, 1}}},
        {825, 0, -1, -1, 0, 50, {{825, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// Three or more of item 219 at phase 0: the hand-over through 150, 151, 152 and 160, whose end
// writes everything on its frame 1 and takes exactly three; fewer: the reminder, nothing changed.
TEST_F(Floor8Events, Event812HandsOverThreeOfItem219OrRemindsTheParty)
{
    struct Case {
        int held;
        int left;
        int flag812;
        int pc32;
    };
    // 5 held leaves 2 and 3 held leaves 0, so exactly three are taken. With 2 held the count stays
    // 2, 812 stays at 1 and Pc32 is not recruited.
    for (const Case& c : {Case{5, 2, 2, 1}, Case{3, 0, 2, 1}, Case{2, 2, 1, 0}}) {
        SCOPED_TRACE(c.held);
        // The fixture is shared by all three cases, so the flags are cleared before each one.
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[812] = 1;
        ItemStock::count[219] = c.held;
        ItemStock::obtained[219] = 1;
        roster->words[Word::recruitedFlags + 32] = 0;
        ScriptDriver run = Start(812);
        run.skip = true;
        std::vector<int> phases;
        if (c.pc32) {
            phases = {0};
            run.RunUntil(420);
            ASSERT_EQ(Running().Phase, 420);
            // Skipping is turned off so this single Step is 420's first frame. The end must
            // already have written the flags, the items and the recruit there, while still
            // returning 0.
            run.skip = false;
            run.Step();
            EXPECT_EQ(run.Flag(812), 2);
            EXPECT_EQ(run.Flag(1012), 1);
            EXPECT_EQ(run.Flag(1015), 1);
            EXPECT_EQ(ItemStock::count[219], c.left);
            EXPECT_EQ(roster->words[Word::recruitedFlags + 32], 1);
            EXPECT_EQ(run.last.result, 0);
        }
        const std::vector<int> rest = run.Run(8000);
        phases.insert(phases.end(), rest.begin(), rest.end());
        EXPECT_EQ(run.last.result, 1);
        // A hand-over finishes in 420, a reminder in 50.
        EXPECT_EQ(run.last.phase, c.pc32 ? 420 : 50);
        EXPECT_EQ(run.Flag(812), c.flag812);
        EXPECT_EQ(run.Flag(1012), c.pc32);
        EXPECT_EQ(ItemStock::count[219], c.left);
        EXPECT_EQ(ItemStock::obtained[219], 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 32], c.pc32);
    }
}

TEST_F(Floor8Events, Event812NoticeRunsThroughItsSubPhases)
{
    events->eventFlags[812] = 1;
    ItemStock::count[219] = 3;
    ScriptDriver run = Start(812);
    run.skip = true;
    const std::vector<int> phases = run.Run(8000);
    const auto at = std::find(phases.begin(), phases.end(), 150);
    ASSERT_NE(at, phases.end());
    // At least four entries from 150 onward, so at[1] to at[3] stay inside the vector.
    ASSERT_GE(phases.end() - at, 4);
    EXPECT_EQ(at[1], 151);
    EXPECT_EQ(at[2], 152);
    EXPECT_EQ(at[3], 160);
}

// 810's middle part follows the obtained flag of item 219, not the count held.
TEST_F(Floor8Events, Event810AsksByWhetherItem219WasEverObtained)
{
    struct Case {
        int count;
        int obtained;
        int first;
        int second;
    };
    for (const Case& c : {Case{0, 1, 210, 220}, Case{4, 1, 210, 220}, Case{0, 0, 250, 260}}) {
        // Trace key count * 10 + obtained; for example 41 means four held, ever obtained.
        SCOPED_TRACE(c.count * 10 + c.obtained);
        events->eventFlags[810] = 1;
        ItemStock::count[219] = c.count;
        ItemStock::obtained[219] = c.obtained;
        ScriptDriver run = Start(810);
        run.skip = true;
        const std::vector<int> phases = run.Run(8000);
        const auto at = std::find(phases.begin(), phases.end(), 200);
        ASSERT_NE(at, phases.end());
        ASSERT_GE(phases.end() - at, 4);
        EXPECT_EQ(at[1], c.first);
        EXPECT_EQ(at[2], c.second);
        EXPECT_EQ(at[3], 300);
        // The count never changes, so 810 only asks and takes nothing.
        EXPECT_EQ(ItemStock::count[219], c.count);
    }
}

TEST_F(Floor8Events, Events811And813PlayTheirLongVersionOnceTheCountsAreReached)
{
    struct Case {
        int number;
        int pc10;
        int pc12;
        int pc24;
        int endPhase;
        int flag;
        int armed;  // 914 for 811
    };
    // 811 needs Pc12 at 200 (199 falls short), and only its long version arms 914. 813 needs both
    // Pc10 at 200 and Pc24 at 120: 250 with 119 fails, 199 with 500 fails, 200 with 120 passes.
    const Case cases[] = {
        {811, 0, 199, 0, 60, 1, 0}, {811, 0, 200, 0, 290, 2, 1},     {813, 250, 0, 119, 60, 1, 0},
        {813, 199, 0, 500, 60, 1, 0}, {813, 200, 0, 120, 520, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number * 1000 + c.pc10 + c.pc12 + c.pc24);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        roster->GetRecord(10)->battleCount = c.pc10;
        roster->GetRecord(12)->battleCount = c.pc12;
        roster->GetRecord(24)->battleCount = c.pc24;
        ScriptDriver run = Start(c.number);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(c.number), c.flag);
        EXPECT_EQ(run.Flag(914), c.armed);
    }
}

// The sun behind the box: the white flash of 330 and the orange glow through 360.
TEST_F(Floor8Events, Event813DrawsItsSunUnderTheMessageBox)
{
    events->eventFlags[813] = 1;
    // Counts that reach 813's long version, so its sun phases 330 to 360 are played.
    roster->GetRecord(10)->battleCount = 200;
    roster->GetRecord(24)->battleCount = 120;
    ScriptDriver run = Start(813);
    run.skip = true;
    struct Case {
        int phase;
        int frame;
        std::vector<int> boxes;  // flash (330 only), then glow
    };
    // At 330 each frame draws two boxes, flash then glow. The flash peaks at 255 on frame 20 and
    // is 0 by frame 50. From 340 only the glow is drawn, down to 0 on frame 30 of 360.
    const Case cases[] = {
        {330, 1, {8, 4}},   {330, 19, {152, 76}}, {330, 20, {255, 80}}, {330, 49, {23, 128}},
        {330, 50, {0, 128}}, {340, 5, {128}},      {350, 5, {128}},      {360, 29, {12}},
        {360, 30, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase * 1000 + c.frame);
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        // One below the wanted frame, so the next Step runs as that frame.
        Running().Frame = c.frame - 1;
        // Recording only around this call keeps its log to the one frame.
        run.record = true;
        const StepResult call = run.Step();
        run.record = false;
        EXPECT_EQ(AddedBoxes(call.log), c.boxes);
        // The glow is orange, and the message box comes after it.
        EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBright(255, 168, 0)"));
        const auto glow = std::find(call.log.begin(), call.log.end(), "SetDrawBright(255, 168, 0)");
        const auto box = std::find_if(call.log.begin(), call.log.end(),
                                      [](const std::string& l) { return l.rfind("DrawGraph(3, 443, ", 0) == 0; });
        // Iterators into one log compare by position, so this puts the orange SetDrawBright before
        // the message box graphic at y 443.
        EXPECT_LT(glow, box);
    }
    run.RunUntil(370);
    run.record = true;
    // By 370 the sun is gone and no additive box is drawn.
    EXPECT_TRUE(AddedBoxes(run.Step().log).empty());
    run.record = false;
}

TEST_F(Floor8Events, TheBossScenesRecordTheAverageLevelAndRecruit)
{
    struct Case {
        int number;
        int param;
        int boss;
        int recruit;
    };
    // The param is the scene's level, also its hard-mode limit. The boss is the unit number
    // fought, and the last value is the companion recruited.
    for (const Case& c : {Case{814, 53, 9081, 43}, Case{815, 29, 9080, 33}}) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        // Cleared so the value checked after the battle can only come from this run.
        roster->words[Word::DefeatCounts + c.boss] = 0;
        Recruits(4);
        for (int ch = 1; ch <= 4; ++ch) roster->records[ch]->level = 1;
        ScriptDriver run = Start(c.number, c.param);
        run.skip = true;
        run.Run(8000);
        // The first Run stops once the scene hands over to battle. The boss stands in unit slot 13
        // under BGM 220.
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], c.boss);
        ASSERT_NE(battle->units[13], nullptr);
        EXPECT_EQ(battle->units[13]->unitId, c.boss);
        EXPECT_EQ(system->currentBgm, 220);
        WinBattle();
        // The levels are raised only after the win, so the record uses the average at the battle's
        // end. At its start it would be 1.
        for (int ch = 1; ch <= 4; ++ch) roster->records[ch]->level = 20 + ch;
        run.Run(8000);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(roster->words[Word::DefeatCounts + c.boss], 22);  // (21 + 22 + 23 + 24) / 4
        EXPECT_EQ(roster->words[Word::recruitedFlags + c.recruit], 1);
    }
}

// The blockers: each opens only once its own condition flag is 2 or more; until then the refusal
// replays, writes nothing, and the cell stays closed. 819 has no condition of its own.
TEST_F(Floor8Events, ThePlantBlockersOpenOnlyOnTheirConditionFlag)
{
    struct Case {
        int number;
        int condition;
        int value;
        int endPhase;
        int flag;
    };
    // 819 ignores 729. 821 at 3 shows that any value of 2 or more opens. 824 with 813 at 2 stays
    // closed, because only its own 1312 counts. The refusal always ends at 30 with the flag at 1.
    const Case cases[] = {
        {819, 729, 2, 70, 1},    {820, 318, 1, 30, 1},  {820, 318, 2, 190, 2}, {821, 512, 1, 30, 1},
        {821, 512, 3, 130, 2},   {822, 813, 1, 30, 1},  {822, 813, 2, 130, 2}, {823, 1019, 1, 30, 1},
        {823, 1019, 2, 130, 2},  {824, 1312, 1, 30, 1}, {824, 1312, 2, 130, 2}, {824, 813, 2, 30, 1},
    };
    for (const Case& c : cases) {
        // Trace key number * 10000 + condition * 10 + value, e.g. 8203182 for 820 with 318 at 2.
        SCOPED_TRACE(c.number * 10000 + c.condition * 10 + c.value);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        events->eventFlags[c.condition] = c.value;
        events->PlaceEvent(c.number, 40, 40, 0);
        ASSERT_EQ(labyrinth->IsBlockedByEvent(40, 40), 1);
        ScriptDriver run = Start(c.number);
        // A refusal is faced twice to show the replay writes nothing new. An opened blocker breaks
        // out after the first run.
        for (int press = 0; press < 2; ++press) {
            RunToEnd(run);
            EXPECT_EQ(run.last.result, 1);
            EXPECT_EQ(run.last.phase, c.endPhase);
            EXPECT_EQ(run.Flag(c.number), c.flag);
            EXPECT_EQ(labyrinth->IsBlockedByEvent(40, 40), c.flag == 1 ? 1 : 0);
            if (c.flag != 1) break;
            run = Start(c.number);  // pressed against it again
        }
        // This fixture has no teardown of its own, so the placed events are deleted here. Each
        // case then starts with an empty cell at 40,40.
        for (CEvent*& placed : events->placedEvents) {
            DeleteEvent(placed);
            placed = nullptr;
        }
    }
}

// The orb's flash: 2 a frame to 118 on frame 59, full on 60, down 5 a frame to 0 on 111, and no
// box from frame 120; decide from frame 8 ends it. The passage opens at the next placement.
TEST_F(Floor8Events, Event825FlashesAndOpensThePassageFromTheNextArrival)
{
    events->eventFlags[825] = 1;
    ScriptDriver run = Start(825);
    run.RunUntil(10);
    ASSERT_EQ(Running().Phase, 10);
    struct Case {
        int frame;
        std::vector<int> boxes;
    };
    // Worked values: up 2 a frame, so 118 on frame 59 and 255 on 60. Down 5 a frame, so 5 on 110
    // and 0 on 111. The box still comes at -40 on 119 (eight frames past 0), and none from 120.
    for (const Case& c : {Case{1, {2}}, Case{59, {118}}, Case{60, {255}}, Case{110, {5}}, Case{111, {0}},
                          Case{119, {-40}}, Case{120, {}}}) {
        SCOPED_TRACE(c.frame);
        Running().Frame = c.frame - 1;
        run.record = true;
        const StepResult call = run.Step();
        run.record = false;
        EXPECT_EQ(AddedBoxes(call.log), c.boxes);
    }
    Running().Frame = 6;
    // Frame 6 steps to 7, too early for decide, so the phase stays 10. The next call runs as frame
    // 8 and moves to 20.
    EXPECT_EQ(run.Step(true).phase, 10);
    EXPECT_EQ(run.Step(true).phase, 20);
    run.record = true;
    EXPECT_TRUE(AddedBoxes(run.Step().log).empty());
    run.record = false;

    struct Passage {
        int number;
        int x;
        int y;
        int param;
        bool operator==(const Passage&) const = default;
    };
    // Places floor 8 afresh and collects every passage event numbered 5 or 6 with its cell and
    // param. 825's effect shows only through such a new placement.
    const auto passages = [&] {
        events->PlaceFloorEvents(8);
        std::vector<Passage> found;
        for (const CEvent* e : events->placedEvents) {
            if (e != nullptr && (e->Number == 5 || e->Number == 6)) found.push_back({e->Number, e->CellX, e->CellY, e->Param});
        }
        return found;
    };
    // Before 825 ends there is the one passage 5 at 51,51. Once 825 is at 2, two passages 6 take
    // its place, one at 49,51 and one at 51,51.
    EXPECT_EQ(passages(), (std::vector<Passage>{{5, 51, 51, 801}}));
    RunToEnd(run);
    EXPECT_EQ(run.Flag(825), 2);
    EXPECT_EQ(passages(), (std::vector<Passage>{{6, 49, 51, 800}, {6, 51, 51, 801}}));
}

using Floor8Walk = storytest::StoryWalk;

// In hard mode 815 waits for a formation no higher than its level 29.
TEST_F(Floor8Walk, Event815DoesNotStartInHardModeForAFormationAboveLevel29)
{
    OpenRow(38, 39, 68);
    lab->Floor = 8;
    roster->words[Word::HardMode] = 1;
    // The last value, 29, is the level that the hard-mode check compares the formation against.
    Place(0, 815, 39, 68, 1, 29);
    struct Case {
        int level;
        bool starts;
    };
    // Level 30 runs first; its refusal leaves nothing running, so the level-29 case starts clean.
    for (const Case& c : {Case{30, false}, Case{29, true}}) {
        SCOPED_TRACE(c.level);
        Member(0, 1, c.level);
        // Each case puts the party back on 38,68, walking, so the press of right reaches the event
        // placed on 39,68.
        lab->PosX = 38;
        lab->PosY = 68;
        lab->Facing = 4;
        lab->LabyrinthState = 1;
        sys->sceneState = SCENE_LABYRINTH;
        Step(PAD_INPUT_RIGHT);
        EXPECT_EQ(ev->runningEvent != nullptr && ev->runningEvent->Number == 815, c.starts);
        EXPECT_EQ(sys->sceneState, c.starts ? SCENE_EVENT : SCENE_LABYRINTH);
    }
}

}  // namespace

// The two scenes at the great hole of floor 47: the battle with the hole's guardian (4720), its
// two battles and their retries, its boxes of light and dark, its end and what that end opens on
// floor 21; and the scene that opens the endless corridor (4725), its light, its notice pages
// and its end.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "events/CEventManager.h"
#include "events/FloorPlacement.h"
#include "party/CUnit.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using latefloors::Box;
using latefloors::Boxes;
using latefloors::Strengths;
using scripttest::StepResult;
using scripttest::ScriptDriver;

const unsigned kPurple = GetColor(192, 0, 255);
const unsigned kFlashWhite = GetColor(255, 255, 255);
const unsigned kBlack = GetColor(0, 0, 0);

class GreatHole : public storytest::StoryEventsOn<47> {
public:
    // Runs with decide held, winning every battle, until the event stands at the start of
    // `phase`.
    void Reach(ScriptDriver& run, int phase)
    {
        run.skip = true;
        for (int round = 0; round < 4 && Running().Phase != phase; ++round) {
            run.RunUntil(phase, 20000);
            if (system->sceneState == SCENE_BATTLE && Running().Phase != phase) WinBattle();
        }
        run.skip = false;
        ASSERT_EQ(Running().Phase, phase);
    }
    // The index of the message box's first draw in a call's log, or the log's size.
    static size_t BoxIndex(const std::vector<std::string>& log)
    {
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i].rfind("DrawGraph(3, 443, ", 0) == 0) return i;
        }
        return log.size();
    }
    static size_t FirstBoxOf(const std::vector<std::string>& log, unsigned colour)
    {
        const std::string box = "DrawBox(0, 0, 800, 600, " + std::to_string(colour) + ", 1)";
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i] == box) return i;
        }
        return log.size();
    }
};

// Each scene runs to its end with decide held and its battles won, and leaves exactly the flags
// its end writes.
TEST_F(GreatHole, BothScenesRunToTheirEnds)
{
    const EndCase cases[] = {
        {4720, 200, 1, 7, 2, 1170, {{4720, 2}, {4617, 1}, {2213, 1}, {61, 1}, {4725, 0}}},
        {4725, 0, 1, 5, 0, 610, {{4725, 2}, {65, 1}, {66, 1}, {92, 1}, {99, 1}, {4720, 0}, {61, 0}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// The guardian's scene in its order: the sub-steps 70 -> 71 -> 80, 120 -> 140, 250 -> 251 ->
// 260 -> 261 -> 270, the two battles and their resumes, and 107 lines in all.
TEST_F(GreatHole, TheGuardianSceneKeepsItsPhaseOrder)
{
    auto tens = [](std::vector<int>& v, int first, int last) {
        for (int p = first; p <= last; p += 10) v.push_back(p);
    };
    std::vector<int> expected;
    tens(expected, 0, 70);
    expected.push_back(71);
    tens(expected, 80, 120);
    tens(expected, 140, 250);
    expected.insert(expected.end(), {251, 260, 261});
    tens(expected, 270, 1170);
    // Phases without a line of their own.
    const std::vector<int> silent = {0, 360, 370, 420, 460, 530, 540, 580, 620, 700, 730, 810, 1170};

    events->eventFlags[4720] = 1;
    ScriptDriver run = Start(4720, 200);
    run.skip = true;
    std::vector<int> seen = {0};
    int lines = 0;
    for (int i = 0; i < 40000 && run.last.result == 0; ++i) {
        if (system->sceneState == SCENE_BATTLE) WinBattle();
        run.SkipToNextCue();
        run.last = run.Step(true);
        if (Running().Phase != seen.back()) seen.push_back(Running().Phase);
    }
    EXPECT_EQ(seen, expected);
    for (int p : seen) lines += std::count(silent.begin(), silent.end(), p) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 107);
    EXPECT_EQ(run.last.result, 1);
}

// Each battle: music 221, kind 1, 9411 alone in slot 13 and kept for a retry. The first is at
// tier 1 (level 199), the second at tier 2 (level 229); a retry of either after a loss builds
// the same tier again, since the battle reads it from the event's phase (370 or 540 while the
// battle runs). After each victory 9411's record reads 100 whatever it held, and the resume moves
// on by itself at frame 128.
TEST_F(GreatHole, TheTwoBattlesAndTheirRetriesKeepTheirTiers)
{
    struct Case {
        int battlePhase;
        int phaseDuringBattle;
        int level;
    };
    const Case cases[] = {{360, 370, 199}, {530, 540, 229}};
    events->eventFlags[4720] = 1;
    ScriptDriver run = Start(4720, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battlePhase);
        Reach(run, c.battlePhase);
        run.skip = true;
        run.Run(100, ScriptDriver::Never);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(Running().Phase, c.phaseDuringBattle);
        EXPECT_EQ(system->currentBgm, 221);
        EXPECT_EQ(battle->battleBgm, 221);
        EXPECT_EQ(battle->battleKind, 1);
        EXPECT_EQ(battle->savedEnemies[1], 9411);
        for (int k : {0, 2, 3, 4}) EXPECT_EQ(battle->savedEnemies[k], 0) << k;
        ASSERT_NE(battle->units[13], nullptr);
        EXPECT_EQ(battle->units[13]->unitId, 9411);
        EXPECT_EQ(battle->units[13]->level, c.level);

        // Lost, and fought again.
        battle->defeatState = 3;
        system->sceneTimer = 60;
        battle->UpdateDefeat();
        ASSERT_NE(battle->units[13], nullptr);
        EXPECT_EQ(battle->units[13]->unitId, 9411);
        EXPECT_EQ(battle->units[13]->level, c.level);
        EXPECT_EQ(Running().Phase, c.phaseDuringBattle);

        roster->words[Word::DefeatCounts + 9411] = 7;
        WinBattle();
        run.skip = false;
        for (int f = 1; f <= 127; ++f) {
            ASSERT_EQ(run.Step(false).phase, c.phaseDuringBattle) << f;
            if (f == 1) {
                EXPECT_EQ(roster->words[Word::DefeatCounts + 9411], 100);
            }
        }
        EXPECT_EQ(Running().DialogueOn, 0);
        EXPECT_EQ(run.Step(false).phase, c.phaseDuringBattle + 10);
    }
}

// The boxes of the scene, frame by frame: the purple glow and the white light stand behind the
// speakers (drawn before the message box), while Npc01's flash, the burst and the dip to black
// are drawn over everything. Strengths are passed as computed, outside 0..255 too.
TEST_F(GreatHole, TheGlowTheLightTheBurstAndTheDipFollowTheirFormulas)
{
    struct Case {
        int phase;
        int frame;
        int mode;         // 1 alpha, 2 additive
        unsigned colour;  // the boxes of that colour under that mode, in order
        std::vector<int> strengths;
        bool overTheBox;  // the first such box drawn after the message box
    };
    const Case cases[] = {
        {420, 1, 1, kPurple, {3}, false},
        {420, 59, 1, kPurple, {177}, false},
        {420, 60, 1, kPurple, {180}, false},
        {440, 8, 1, kPurple, {180}, false},
        {460, 1, 1, kPurple, {177}, false},
        {460, 89, 1, kPurple, {-87}, false},
        {580, 30, 1, kPurple, {90}, false},
        {620, 1, 2, kFlashWhite, {15}, true},
        {620, 19, 1, kPurple, {180}, false},
        {620, 20, 1, kPurple, {}, false},
        {620, 20, 2, kFlashWhite, {300}, true},
        {620, 21, 2, kFlashWhite, {}, false},
        {630, 5, 1, kPurple, {}, false},
        {700, 10, 2, kFlashWhite, {30}, false},
        {700, 61, 2, kFlashWhite, {180}, false},
        {710, 8, 2, kFlashWhite, {180}, false},
        // The burst: the light behind (180 up to frame 180), then the burst over everything.
        {730, 1, 2, kFlashWhite, {180, 6}, false},
        {730, 180, 2, kFlashWhite, {180, 1080}, false},
        {730, 181, 2, kFlashWhite, {537}, false},
        {730, 499, 2, kFlashWhite, {-417}, false},
        // The dip: the veil at 200, then the dip over everything.
        {810, 1, 1, kBlack, {200, 3}, false},
        {810, 120, 1, kBlack, {200, 360}, false},
        {810, 121, 1, kBlack, {200, 357}, false},
        {810, 279, 1, kBlack, {200, -117}, false},
    };
    events->eventFlags[4720] = 1;
    ScriptDriver run = Start(4720, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + " frame " + std::to_string(c.frame));
        if (Running().Phase != c.phase) Reach(run, c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        Running().Frame = c.frame - 1;
        run.record = true;
        const StepResult call = run.Step(false);
        run.record = false;
        std::vector<int> strengths;
        for (const Box& b : Boxes(call.log, c.mode)) {
            if (b.colour == c.colour) strengths.push_back(b.strength);
        }
        // The labyrinth darkens its own view first; the event's boxes are the last ones drawn.
        if (c.colour == kBlack && strengths.size() > c.strengths.size())
            strengths.erase(strengths.begin(), strengths.end() - c.strengths.size());
        EXPECT_EQ(strengths, c.strengths);
        if (c.strengths.empty() || c.colour == kBlack) continue;
        const size_t box = BoxIndex(call.log);
        if (box == call.log.size()) continue;  // no line on screen in this frame
        EXPECT_EQ(FirstBoxOf(call.log, c.colour) > box, c.overTheBox);
    }
}

// The silent phases end by themselves on their frame whatever is pressed; the burst and the dip
// clear the portraits and the message box on their turning frame.
TEST_F(GreatHole, TheSilentPhasesEndOnTheirFrames)
{
    struct Case {
        int phase;
        int ends;
        int clearsOn;  // 0: none
    };
    const Case cases[] = {{420, 90, 0}, {460, 90, 0}, {580, 90, 0}, {620, 80, 0},
                          {700, 90, 0}, {730, 500, 180}, {810, 280, 120}};
    events->eventFlags[4720] = 1;
    ScriptDriver run = Start(4720, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Reach(run, c.phase);
        for (int f = 1; f < c.ends; ++f) {
            const StepResult call = run.Step(true);
            ASSERT_EQ(call.phase, c.phase) << f;
            if (c.clearsOn != 0 && f == c.clearsOn - 1) {
                EXPECT_EQ(Running().DialogueOn, 1);
            }
            if (c.clearsOn != 0 && f == c.clearsOn) {
                EXPECT_EQ(Running().DialogueOn, 0);
                for (const PortraitSlot& p : Running().Portraits) EXPECT_EQ(p.Current, 0);
            }
        }
        EXPECT_EQ(run.Step(false).phase, c.phase + 10);
    }
}

// The late lines wait for their own bounds: the first line at frame 61 (bound 67), the
// guardian's entrance at 121 (127), and the lines after the burst at 100, 91 and 101.
TEST_F(GreatHole, TheLateLinesWaitForTheirBounds)
{
    struct Case {
        int phase;
        int lineFrame;
        int bound;
    };
    const Case cases[] = {{10, 61, 67}, {140, 121, 127}, {740, 100, 107}, {770, 91, 97}, {780, 101, 107}};
    events->eventFlags[4720] = 1;
    ScriptDriver run = Start(4720, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Reach(run, c.phase);
        for (int f = 1; f <= c.bound; ++f) {
            ASSERT_EQ(run.Step(true).phase, c.phase) << f;
            if (f == c.lineFrame) {
                EXPECT_EQ(Running().Reveal, 0);
                EXPECT_EQ(Running().DialogueOn, 1);
            }
        }
        EXPECT_EQ(run.Step(true).phase, c.phase + 10);
    }
}

// The end calls the manager's deep-floor batch, and the next entry of floor 21 places its
// extended list: the story rows, the stairs, the checkpoint and the passage, then the five
// post-game scenes in their order.
TEST_F(GreatHole, TheEndOpensTheExtendedFloor21)
{
    events->eventFlags[4720] = 1;
    ScriptDriver run = Start(4720, 200);
    Reach(run, 1170);
    for (int f = 1; f < 20; ++f) ASSERT_EQ(run.Step(false).result, 0) << f;
    EXPECT_EQ(run.Flag(4617), 0);
    EXPECT_EQ(run.Flag(61), 0);
    EXPECT_EQ(run.Step(false).result, 1);
    EXPECT_EQ(run.Flag(4617), 1);
    EXPECT_EQ(run.Flag(4720), 2);
    EXPECT_EQ(run.Flag(2213), 1);
    EXPECT_EQ(run.Flag(61), 1);

    events->PlaceFloorEvents(21);
    std::vector<int> placed;
    for (const CEvent* e : events->placedEvents) {
        if (e != nullptr) placed.push_back(e->Number);
    }
    const std::vector<int> story = {2, 2110, 2111, 2112, 2113, 13, 13, 13, 13, 1, 10, 5};
    ASSERT_GT(placed.size(), story.size() + 5);
    EXPECT_EQ(std::vector<int>(placed.begin(), placed.begin() + story.size()), story);
    const auto scenes = std::find(placed.begin(), placed.end(), 2115);
    ASSERT_NE(scenes, placed.end());
    EXPECT_TRUE(std::all_of(placed.begin() + story.size(), scenes, [](int n) { return n == 5; }));
    EXPECT_EQ(std::vector<int>(scenes, scenes + 5), (std::vector<int>{2115, 2116, 2117, 2123, 2124}));
}

// The corridor's end: the depth goes back to 0 from wherever it stood, and the corridor's flags
// are set to 1 whatever they held.
TEST_F(GreatHole, TheCorridorOpensFromAnyDepth)
{
    struct Case {
        int depth;
        int held;  // what 65, 66 and 92..99 held before
    };
    const Case cases[] = {{37, 0}, {0, 2}, {1000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[4725] = 1;
        for (int n : {65, 66, 92, 93, 94, 95, 96, 97, 98, 99}) events->eventFlags[n] = c.held;
        roster->words[Word::corridorLevel] = c.depth;
        ScriptDriver run = Start(4725);
        Reach(run, 610);
        for (int f = 1; f < 20; ++f) ASSERT_EQ(run.Step(false).result, 0) << f;
        EXPECT_EQ(roster->words[Word::corridorLevel], c.depth);
        EXPECT_EQ(run.Step(false).result, 1);
        EXPECT_EQ(roster->words[Word::corridorLevel], 0);
        EXPECT_EQ(run.Flag(4725), 2);
        for (int n : {65, 66, 92, 93, 94, 95, 96, 97, 98, 99}) EXPECT_EQ(run.Flag(n), 1) << n;
        EXPECT_EQ(run.Flag(91), 0);
        EXPECT_EQ(run.Flag(100), 0);
    }
}

// The light that wraps the party, added over everything; phases 160, 330, 360 and 370 go on by
// themselves, and 370 takes the message box away on its first frame.
TEST_F(GreatHole, TheCorridorLightFollowsItsFormulas)
{
    struct Case {
        int phase;
        int frame;
        int light;  // -1: none drawn
        int ends;   // the frame the phase ends on without input (0: waits for decide)
    };
    const Case cases[] = {
        {160, 1, -1, 121}, {160, 120, -1, 121}, {330, 1, 1, 100},    {330, 99, 99, 100},   {340, 8, 100, 0},
        {360, 1, 104, 120}, {360, 119, 576, 120}, {370, 1, 476, 120}, {370, 119, 4, 120},
    };
    events->eventFlags[4725] = 1;
    ScriptDriver run = Start(4725);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + " frame " + std::to_string(c.frame));
        if (Running().Phase != c.phase) Reach(run, c.phase);
        Running().Frame = c.frame - 1;
        run.record = true;
        const StepResult call = run.Step(false);
        run.record = false;
        std::vector<int> lights;
        for (const Box& b : Boxes(call.log, 2)) {
            if (b.colour == kFlashWhite) lights.push_back(b.strength);
        }
        EXPECT_EQ(lights, c.light < 0 ? std::vector<int>{} : std::vector<int>{c.light});
        if (c.phase == 370 && c.frame == 1) {
            EXPECT_EQ(Running().DialogueOn, 0);
        }
        if (c.ends != 0 && c.frame == c.ends - 1) {
            EXPECT_EQ(run.Step(false).phase, c.phase == 160 ? 170 : c.phase + 10);
        }
    }
}

// Phase 160: character 2's portrait leaves slot 8 on frame 1 and comes in on slot 0 at 61.
TEST_F(GreatHole, CharacterTwoCrossesToTheLeft)
{
    events->eventFlags[4725] = 1;
    ScriptDriver run = Start(4725);
    Reach(run, 160);
    EXPECT_EQ(Running().Portraits[8].Current, 2);
    run.Step(false);
    EXPECT_EQ(Running().Portraits[8].Current, 0);
    EXPECT_EQ(Running().Portraits[0].Current, 0);
    Running().Frame = 60;
    run.Step(false);
    EXPECT_EQ(Running().Portraits[0].Current, 2);
}

// The two notice pages: the dim at 180, the four rows (the first page's second row empty, the
// second page's last a blank), the rows fading in at 50 a frame, and decide only after frame 7.
TEST_F(GreatHole, TheCorridorNoticePagesShowFourRowsAndWaitForDecide)
{
    events->eventFlags[4725] = 1;
    ScriptDriver run = Start(4725);
    Reach(run, 590);
    for (int page : {590, 600}) {
        SCOPED_TRACE(page);
        ASSERT_EQ(Running().Phase, page);
        run.record = true;
        for (int f = 1; f <= 7; ++f) {
            const StepResult call = run.Step(true);
            ASSERT_EQ(call.phase, page) << f;
            EXPECT_EQ(storytest::DimAlpha(call.log), 180) << f;
            const std::vector<std::string> rows = latefloors::NoticeTexts(call.log);
            ASSERT_EQ(rows.size(), 4u) << f;
            if (page == 590) {
                EXPECT_EQ(rows[1], "");
            } else {
                EXPECT_EQ(rows[3], " ");
            }
            EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(50 * f) + ")")) << f;
        }
        run.record = false;
        EXPECT_EQ(run.Step(true).phase, page + 10);
    }
}

}  // namespace

// The town's scenes 31..67: every class run to its end with its writes, the town frame's
// timing, the shop's umbrella and crafting chain, the recruits and item changes of the quest
// scenes and the music they ask for.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/town/TownEvents.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;
using storytest::Logged;

// The exact log text of a filled 800×600 black box. It is built with `GetColor(0, 0, 0)` so it
// matches whatever value the colour call returns. `BlackBoxAt` and the closing check compare by
// whole string, so any change to how the draw call is logged breaks both.
const std::string kBlackBox = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(0, 0, 0)) + ", 1)";

// Runs each scene through the story fixture with the game put into its event scene. Two helpers
// read the step log and count the lines a run showed.
class TownEvents : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        // Set after the base `SetUp` so every test here steps its scene in the event state rather
        // than whatever the base leaves.
        system->sceneState = SCENE_EVENT;
    }
    // Whether the call drew a black full-screen box at the alpha, the blend set just before it.
    static bool BlackBoxAt(const StepResult& call, int alpha)
    {
        // The blend call's alpha is written as a plain decimal, so 295 must appear as "295" in the
        // log.
        const std::string blend = "SetDrawBlendMode(1, " + std::to_string(alpha) + ")";
        // A match needs three log entries in a row: the blend at this alpha, then `GetColor`, then
        // the box. The scan therefore starts at 2, and a log shorter than three entries gives
        // false.
        for (size_t i = 2; i < call.log.size(); ++i) {
            const bool box = call.log[i] == kBlackBox && call.log[i - 1] == "GetColor(0, 0, 0)";
            if (box && call.log[i - 2] == blend) return true;
        }
        return false;
    }
    // Counts the phases of a run that have a script line for the scene. Each entry of the list
    // counts, so a phase listed twice counts twice.
    static int LinesSeen(int number, const std::vector<int>& phases)
    {
        int lines = 0;
        for (int phase : phases) lines += GetScriptLine(number, phase) != nullptr ? 1 : 0;
        return lines;
    }
};

TEST_F(TownEvents, EveryClassRunsToItsEndAndWritesItsFlags)
{
    // `symbol` is the running scene's `Symbol` at start, `endPhase` the phase it ends in, `lines`
    // the lines it shows, `tint` the floor tint it leaves, and `flags` every flag it may leave
    // nonzero with its value.
    struct Case {
        int number;
        int symbol;
        int endPhase;
        int lines;
        int tint[3];
        std::vector<std::pair<int, int>> flags;
    };
    const Case cases[] = {
        {31, 5, 160, 15, {255, 25, 0}, {{31, 2}}},
        {32, 5, 140, 13, {150, 0, 150}, {{32, 2}}},
        {33, 5, 160, 15, {255, 225, 0}, {{33, 2}}},
        {34, 5, 200, 19, {0, 255, 200}, {{34, 2}}},
        {35, 5, 130, 12, {0, 150, 255}, {{35, 2}}},
        {37, 5, 250, 22, {255, 125, 0}, {{37, 2}}},
        {67, 5, 350, 33, {255, 125, 0}, {{67, 2}}},
        {40, 5, 160, 13, {0, 255, 200}, {{40, 2}, {41, 1}}},
        {41, 5, 330, 10, {0, 255, 200}, {{41, 2}}},
        {42, 0, 120, 11, {0, 255, 200}, {{42, 2}}},
        {43, 0, 230, 21, {0, 255, 200}, {{43, 2}, {44, 1}}},
        {44, 0, 120, 10, {0, 255, 200}, {{44, 2}, {45, 1}}},
        {45, 0, 250, 22, {0, 255, 200}, {{45, 2}}},
        {46, 0, 180, 12, {150, 255, 200}, {{46, 2}}},
        {47, 0, 180, 17, {150, 255, 200}, {{47, 2}}},
        {48, 0, 200, 16, {150, 255, 200}, {{48, 2}}},
        {49, 0, 200, 15, {150, 0, 150}, {{49, 2}}},
        {50, 0, 200, 19, {150, 0, 150}, {{50, 2}, {717, 1}, {716, 1}, {615, 1}, {614, 1}, {516, 1}}},
        {51, 0, 280, 25, {150, 0, 150}, {{51, 2}}},
        {52, 0, 230, 20, {150, 255, 200}, {{52, 2}}},
        {61, 0, 450, 42, {150, 255, 200}, {{61, 2}, {2123, 1}, {2124, 1}}},
        {62, 5, 370, 34, {255, 125, 0}, {{62, 2}}},
        {63, 0, 180, 17, {150, 255, 200}, {{63, 2}}},
        {64, 0, 380, 37, {150, 255, 200}, {{64, 2}, {4725, 1}}},
    };
    // Each case starts from all flags cleared and only its own flag armed at 1. Without the
    // clearing, flags written by earlier cases would be counted below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number);
        EXPECT_EQ(Running().Trigger, 1);
        EXPECT_EQ(Running().Symbol, c.symbol);
        // Skip mode lets `Run` hurry through the lines. The 5000 passed to `Run` bounds the steps
        // so a scene that never ends still stops.
        run.skip = true;
        const std::vector<int> phases = run.Run(5000);
        EXPECT_EQ(run.last.result, -1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        // Every scene ends on the 60th frame of its closing phase.
        EXPECT_EQ(run.last.frame, 60);
        EXPECT_EQ(LinesSeen(c.number, phases), c.lines);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(labyrinth->FloorTint[i], c.tint[i]) << i;
        for (const auto& [flag, value] : c.flags) EXPECT_EQ(run.Flag(flag), value) << flag;
        // Counting every nonzero flag makes the scene write exactly its listed flags and nothing
        // more. Scene 50, for example, must leave six nonzero flags and no others.
        int written = 0;
        for (int flag : events->eventFlags) written += flag != 0 ? 1 : 0;
        EXPECT_EQ(written, static_cast<int>(c.flags.size()));
    }
    // The roster is not reset between cases, so after the loop it holds the recruits of scenes 45,
    // 52, 51 and 61: characters 13, 20, 29 and 51.
    for (int c : {13, 20, 29, 51}) EXPECT_EQ(roster->words[Word::recruitedFlags + c], 1) << c;
}

// Decide on every call: 60 frames of opening, fifteen lines of eight frames, 60 of closing.
TEST_F(TownEvents, TheTownFrameOpensFromBlackAndClosesToBlack)
{
    events->eventFlags[31] = 1;
    ScriptDriver run = Start(31);
    run.record = true;
    // 240 calls: 60 of opening, fifteen lines of eight frames (120), then 60 of closing.
    for (int call = 1; call <= 240; ++call) {
        SCOPED_TRACE(call);
        // The tint is spoiled before each step, so the checks below show the scene writes 255, 25,
        // 0 on every call, not just once.
        labyrinth->FloorTint[0] = 1;
        labyrinth->FloorTint[1] = 2;
        labyrinth->FloorTint[2] = 3;
        const int phaseBefore = Running().Phase;
        const StepResult at = run.Step(true);
        EXPECT_EQ(labyrinth->FloorTint[0], 255);
        EXPECT_EQ(labyrinth->FloorTint[1], 25);
        EXPECT_EQ(labyrinth->FloorTint[2], 0);
        if (phaseBefore == 0) {
            // The opening fades from 295 on call 1 by 5 a call down to 0 on call 60. The phase
            // moves to 10 on that 60th call.
            ASSERT_TRUE(BlackBoxAt(at, 300 - 5 * call));
            ASSERT_EQ(at.phase, call < 60 ? 0 : 10);
        } else if (phaseBefore == 160 && call < 240) {
            // In the closing the alpha follows the closing frame, 5 × frame, so frame 10 draws at
            // 50.
            ASSERT_TRUE(BlackBoxAt(at, 5 * at.frame));
        }
        if (call < 240) {
            ASSERT_EQ(at.result, 0);
        } else {
            // The last call returns -1, draws no box and is the one that writes flag 31 as 2.
            EXPECT_EQ(at.result, -1);
            EXPECT_EQ(phaseBefore, 160);
            EXPECT_EQ(at.frame, 60);
            EXPECT_EQ(std::count(at.log.begin(), at.log.end(), kBlackBox), 0);
            EXPECT_EQ(run.Flag(31), 2);
        }
    }
}

TEST_F(TownEvents, DecideInTheOpeningAndTheClosingChangesNothing)
{
    events->eventFlags[42] = 1;
    ScriptDriver run = Start(42);
    // Decide is ignored for the first 59 opening frames. The 60th frame leaves the opening whether
    // or not decide is held.
    for (int f = 1; f <= 59; ++f) ASSERT_EQ(run.Step(true).phase, 0);
    EXPECT_EQ(run.Step(true).phase, 10);
    run.RunUntil(120);
    // In the closing, 59 frames with decide held still return 0 and leave the flag at 1. Only the
    // 60th frame, even without decide, ends the scene and writes 2.
    for (int f = 1; f <= 59; ++f) ASSERT_EQ(run.Step(true).result, 0);
    EXPECT_EQ(run.Flag(42), 1);
    EXPECT_EQ(run.Step(false).result, -1);
    EXPECT_EQ(run.Flag(42), 2);
}

// The umbrella: the asking scene only looks at what is held; the mending takes what it finds.
TEST_F(TownEvents, Event40ChoosesItsAnswerByTheMaterialsAndTheMoneyAndTakesNothing)
{
    // `branch` is the phase the answer takes, 130 or 140. 270 − branch is the other one, which
    // must never be visited.
    struct Case {
        int item561;
        int item567;
        int64_t money;
        int branch;
    };
    // Only one of 561 and one of 567 together with at least 120 money lead to 130. 119 money, or a
    // missing 561 or 567, lead to 140.
    for (const Case& c : {Case{1, 1, 120, 130}, Case{1, 1, 119, 140}, Case{0, 1, 500, 140}, Case{2, 0, 500, 140}}) {
        // The trace key packs the case: money 120 with one of each item reads 12011.
        SCOPED_TRACE(c.money * 100 + c.item561 * 10 + c.item567);
        ItemStock::count[561] = c.item561;
        ItemStock::count[567] = c.item567;
        roster->Set64(Word::money, c.money);
        events->eventFlags[40] = 1;
        ScriptDriver run = Start(40);
        run.skip = true;
        const std::vector<int> phases = run.Run(5000);
        EXPECT_EQ(run.last.result, -1);
        EXPECT_NE(std::find(phases.begin(), phases.end(), c.branch), phases.end());
        EXPECT_EQ(std::find(phases.begin(), phases.end(), 270 - c.branch), phases.end());
        EXPECT_EQ(ItemStock::count[561], c.item561);
        EXPECT_EQ(ItemStock::count[567], c.item567);
        EXPECT_EQ(roster->Get64(Word::money), c.money);
        // Every answer arms the mending scene 41 with 1.
        EXPECT_EQ(run.Flag(41), 1);
    }
}

TEST_F(TownEvents, Event41GivesItem819AndTakesOnlyWhatIsHeld)
{
    struct Case {
        int item561, item567, item818;
        int64_t money;
        int left561, left567;
        int64_t moneyLeft;
    };
    // Each material is reduced by one when held and left at 0 when not. Money stays at 100 in the
    // first case and drops by 120 in the other two: 120 to 0, 500 to 380.
    const Case cases[] = {
        {1, 0, 1, 100, 0, 0, 100},
        {2, 1, 1, 120, 1, 0, 0},
        {0, 0, 0, 500, 0, 0, 380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        ItemStock::count[561] = c.item561;
        ItemStock::count[567] = c.item567;
        ItemStock::count[818] = c.item818;
        ItemStock::count[819] = 0;
        ItemStock::obtained[819] = 0;
        roster->Set64(Word::money, c.money);
        // The cursor starts at 0 so the check after the first step shows the scene sets it to 1 on
        // that frame. It is still 1 at the end.
        system->yesNoCursor = 0;
        events->eventFlags[41] = 1;
        ScriptDriver run = Start(41);
        run.Step(false);
        EXPECT_EQ(system->yesNoCursor, 1);
        run.skip = true;
        run.Run(5000);
        EXPECT_EQ(run.last.result, -1);
        EXPECT_EQ(ItemStock::count[561], c.left561);
        EXPECT_EQ(ItemStock::count[567], c.left567);
        EXPECT_EQ(ItemStock::count[818], 0);
        EXPECT_EQ(ItemStock::count[819], 1);
        EXPECT_EQ(ItemStock::obtained[819], 1);
        EXPECT_EQ(roster->Get64(Word::money), c.moneyLeft);
        EXPECT_EQ(run.Flag(41), 2);
        EXPECT_EQ(system->yesNoCursor, 1);
    }
}

// Time passes in 220: black by frame 60, when the box and the portraits go, clear at 160.
TEST_F(TownEvents, Event41LetsTimePassInTheDark)
{
    events->eventFlags[41] = 1;
    ScriptDriver run = Start(41);
    // `RunUntil` stops as phase 220 begins, with the dialogue still on.
    run.RunUntil(220);
    ASSERT_EQ(Running().Phase, 220);
    ASSERT_EQ(Running().DialogueOn, 1);
    run.record = true;
    for (int f = 1; f <= 160; ++f) {
        const StepResult at = run.Step(true);
        // The box's alpha rises by 5 a frame for frames 1 to 79. From frame 80 it falls from 255
        // by 5 a frame.
        if (f < 80) {
            ASSERT_TRUE(BlackBoxAt(at, 5 * f)) << f;
        }
        if (f >= 80 && f < 160) {
            ASSERT_TRUE(BlackBoxAt(at, 255 - 5 * (f - 80))) << f;
        }
        // The dialogue goes off on frame 60, and every portrait slot is emptied on that same
        // frame.
        ASSERT_EQ(Running().DialogueOn, f < 60 ? 1 : 0) << f;
        if (f == 60) {
            for (const PortraitSlot& slot : Running().Portraits) ASSERT_EQ(slot.Current, 0);
        }
        // The 160th frame moves the scene on to phase 230.
        ASSERT_EQ(at.phase, f < 160 ? 220 : 230) << f;
    }
}

TEST_F(TownEvents, Event44HandsOverItem517WithoutGoingBelowZero)
{
    for (int held : {0, 1, 3}) {
        SCOPED_TRACE(held);
        ItemStock::count[517] = held;
        events->eventFlags[44] = 1;
        // Cleared each round because the previous round leaves it at 1. The check below then shows
        // this run wrote it.
        events->eventFlags[45] = 0;
        ScriptDriver run = Start(44);
        run.skip = true;
        run.Run(5000);
        EXPECT_EQ(run.last.result, -1);
        // The count drops by one when held and stays at 0 when nothing is held: 3 becomes 2.
        EXPECT_EQ(ItemStock::count[517], held > 0 ? held - 1 : 0);
        EXPECT_EQ(run.Flag(44), 2);
        EXPECT_EQ(run.Flag(45), 1);
    }
}

// The recruits: who joins, on which frame of the end, and that a companion already there is
// left as it is.
TEST_F(TownEvents, RecruitScenesRecruitOnTheFirstFrameOfTheirEnd)
{
    struct Case {
        int number;
        int closing;
        int character;
        // `closing` is the phase the scene ends in and `character` the companion it recruits.
        bool flagsFirst;  // 45 writes everything on frame 1
    };
    for (const Case& c : {Case{45, 250, 13, true}, Case{51, 280, 29, false}, Case{52, 230, 20, false},
                          Case{61, 450, 51, false}}) {
        for (bool already : {false, true}) {
            SCOPED_TRACE(c.number * 10 + already);
            memset(events->eventFlags, 0, sizeof events->eventFlags);
            events->eventFlags[c.number] = 1;
            CRosterRecord& record = *roster->GetRecord(c.character);
            // The sentinels 77 and 9 show whether the record was touched. A new recruit gets the
            // party's total EXP (12345) and 3 skill points; one already recruited keeps 77 and 9.
            roster->words[Word::recruitedFlags + c.character] = already ? 1 : 0;
            record.exp = 77;
            record.skillPoints = 9;
            roster->Set64(Word::totalExp, 12345);
            ScriptDriver run = Start(c.number);
            run.skip = true;
            // Skip takes the run to the closing phase. A single step without decide is then its
            // first frame, where the recruit happens.
            run.RunUntil(c.closing);
            ASSERT_EQ(Running().Phase, c.closing);
            run.skip = false;
            run.Step(false);
            EXPECT_EQ(roster->words[Word::recruitedFlags + c.character], 1);
            EXPECT_EQ(record.exp, already ? 77 : 12345);
            EXPECT_EQ(record.skillPoints, already ? 9 : 3);
            EXPECT_EQ(run.Flag(c.number), c.flagsFirst ? 2 : 1);
            for (const PortraitSlot& slot : Running().Portraits) EXPECT_EQ(slot.Current, 0);
            // Frames 2 to 59 return 0. The 60th returns -1 and is where every scene but 45 writes
            // its flag as 2.
            for (int f = 2; f <= 59; ++f) ASSERT_EQ(run.Step(true).result, 0);
            EXPECT_EQ(run.Flag(c.number), c.flagsFirst ? 2 : 1);
            EXPECT_EQ(run.Step(true).result, -1);
            EXPECT_EQ(run.Flag(c.number), 2);
        }
    }
}

TEST_F(TownEvents, Event51ClearsTheFiveKeepsakesAndKeepsTheirObtainedFlags)
{
    // Counts 1, 0, 3, 1, 1 all end at 0, held or not, while every obtained flag stays 1.
    const int held[5] = {1, 0, 3, 1, 1};
    for (int i = 0; i < 5; ++i) {
        ItemStock::count[841 + i] = held[i];
        ItemStock::obtained[841 + i] = 1;
    }
    roster->words[Word::recruitedFlags + 29] = 0;
    roster->Set64(Word::totalExp, 4242);
    events->eventFlags[51] = 1;
    ScriptDriver run = Start(51);
    run.skip = true;
    run.Run(5000);
    EXPECT_EQ(run.last.result, -1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ItemStock::count[841 + i], 0) << 841 + i;
        EXPECT_EQ(ItemStock::obtained[841 + i], 1) << 841 + i;
    }
    EXPECT_EQ(roster->words[Word::recruitedFlags + 29], 1);
    EXPECT_EQ(roster->GetRecord(29)->exp, 4242);
    EXPECT_EQ(roster->GetRecord(29)->skillPoints, 3);
}

TEST_F(TownEvents, TheGuideHandsOverItsItemsAtTheEndWithoutACap)
{
    struct Case {
        int number;
        int item;
        int held;
    };
    for (const Case& c : {Case{37, 801, 0}, Case{37, 801, 2}, Case{62, 862, 4}}) {
        SCOPED_TRACE(c.number * 10 + c.held);
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = c.held > 0 ? 1 : 0;
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number);
        run.skip = true;
        // The guide's notice is phase 170 in scene 37 and phase 300 in scene 62. Twenty phases
        // later the item is still unchanged.
        const int notice = c.number == 37 ? 170 : 300;
        run.RunUntil(notice + 20);
        EXPECT_EQ(ItemStock::count[c.item], c.held);  // the notice gives nothing itself
        run.Run(5000);
        EXPECT_EQ(run.last.result, -1);
        // The item is added only at the end and with no cap, so 4 becomes 5. Obtained becomes 1
        // even when it was 0.
        EXPECT_EQ(ItemStock::count[c.item], c.held + 1);
        EXPECT_EQ(ItemStock::obtained[c.item], 1);
    }
}

// The quest scenes call for the town's music as they open; the guide's last talk (62) and the
// first talks of the places leave the music as it was.
TEST_F(TownEvents, TheQuestScenesAskForTheTownMusicOnTheirFirstFrame)
{
    for (int number : {31, 37, 40, 45, 46, 47, 48, 49, 50, 51, 52, 61, 62, 63, 64, 67}) {
        SCOPED_TRACE(number);
        // Music 100 marks what was playing, so a scene that leaves the music alone still shows 100
        // afterwards.
        system->PlayBgm(100);
        events->eventFlags[number] = 1;
        ScriptDriver run = Start(number);
        run.Step(true);
        // Of this list, 46 to 52, 61, 63 and 64 ask for the town music. 31, 37, 40, 45, 62 and 67
        // do not.
        const bool asks = number >= 46 && number != 62 && number != 67;
        EXPECT_EQ(system->currentBgm, asks ? BGM_TOWN : 100);
        run.skip = true;
        run.Run(5000);
        EXPECT_EQ(system->currentBgm, asks ? BGM_TOWN : 100);
    }
}

// The first line of most scenes can be passed from frame 28; those of 63 and 64 from 68.
TEST_F(TownEvents, FirstLinesWaitForTheirFrame)
{
    struct Case {
        int number;
        // 35 and 46 ignore decide for 27 frames and pass on the 28th. 63 and 64 pass on the 68th.
        // 31 passes on the 8th, matching its eight-frame lines.
        int held;  // the frames decide is ignored on
    };
    for (const Case& c : {Case{35, 27}, Case{46, 27}, Case{63, 67}, Case{64, 67}, Case{31, 7}}) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number);
        run.RunUntil(10);
        for (int f = 1; f <= c.held; ++f) ASSERT_EQ(run.Step(true).phase, 10) << f;
        EXPECT_EQ(Running().DialogueOn, 1);
        EXPECT_EQ(run.Step(true).phase, 20);
    }
}

// The corridor's first notice with decide on every frame: 60 frames of fade, three pages of
// eight, then the flag as the last phase begins and the labyrinth twenty frames later.
TEST_F(TownEvents, Event65WritesItsFlagOnCall85AndEndsOnCall104)
{
    events->eventFlags[65] = 1;
    ScriptDriver run = Start(65);
    int flagCall = 0;
    int endCall = 0;
    // Stops at the first call with a nonzero result, and after 200 calls at most.
    for (int call = 1; call <= 200 && endCall == 0; ++call) {
        const StepResult at = run.Step(true);
        // Records the first call on which the flag reads 2. 60 frames of fade plus three pages of
        // eight make 84, so the last phase begins on call 85.
        if (flagCall == 0 && run.Flag(65) == 2) flagCall = call;
        if (at.result != 0) {
            endCall = call;
            // This scene ends with 1, not the -1 of the town scenes, on call 104: twenty calls
            // after the flag.
            EXPECT_EQ(at.result, 1);
        }
    }
    EXPECT_EQ(flagCall, 85);
    EXPECT_EQ(endCall, 104);
}

}  // namespace

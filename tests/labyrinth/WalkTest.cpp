// Walking cell by cell: the cell queries, turning and stepping, the map view, the camp menu's
// hand-over, sliding, the arrival on a floor and the three ways a placed event starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "tests/labyrinth/WalkTestSupport.h"

namespace {

using coretest::kCancel;
using coretest::kDecide;
using coretest::kDown;
using coretest::kLeft;
using coretest::kRight;
using coretest::kUp;
using walktest::kBlockerEvent;
using walktest::kBossEvent;
using walktest::kMarkerEvent;
using walktest::kStepOnEvent;

constexpr int kMapKey = PAD_INPUT_4;

class Walk : public walktest::WalkFixture {
protected:
    // Holds a direction until the step it starts has ended (1 frame to start, 18 to walk).
    void Step(int pad)
    {
        Frame(pad);
        ASSERT_EQ(lab->LabyrinthState, 2);
        Frames(18);
    }
    int SoundsPlayed(const std::vector<std::string>& log, int handle)
    {
        int n = 0;
        const std::string call = "PlaySoundMem(" + std::to_string(handle) + ",";
        for (const std::string& line : log) n += line.rfind(call, 0) == 0;
        return n;
    }
    int AnySoundsPlayed(const std::vector<std::string>& log)
    {
        int n = 0;
        for (const std::string& line : log) n += line.rfind("PlaySoundMem(", 0) == 0;
        return n;
    }
};

TEST_F(Walk, NeighbourMaskReadsEitherGridAndNeverCountsCellsOffTheMap)
{
    Open(10, 9);
    Open(11, 10, CELL_SLIDE);
    Open(10, 11, CELL_DARK);
    lab->AutomapGrid[10][10] = 1;
    lab->AutomapGrid[9][10] = 1;
    Open(0, 1);
    Open(1, 0);
    Open(127, 126);
    Open(126, 127);
    struct Case {
        int x, y, grid, mask;
    };
    const Case cases[] = {
        {10, 10, 0, 1 | 2 | 4},  // north passage, east sliding, south dark; west rock
        {10, 10, 1, 8 | 16},     // the automap: west known, the cell itself known
        {10, 10, 2, 0},          // no third grid
        {0, 0, 0, 2 | 4},        // the corner: nothing north or west
        {127, 127, 0, 1 | 8},    // the far corner: nothing east or south
        {-1, 5, 0, 0},
        {128, 5, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(lab->GetNeighbourMask(c.x, c.y, c.grid), c.mask) << c.x << "," << c.y;
}

TEST_F(Walk, RevealAroundMarksOnlyTheNeighboursItTurnsKnown)
{
    Open(10, 10);
    Open(10, 9, CELL_DARK);
    Open(11, 10, CELL_SLIDE);
    Open(9, 10);
    lab->AutomapGrid[9][10] = 1;  // west known already
    lab->RevealAround(10, 10);
    EXPECT_EQ(lab->AutomapGrid[10][10], 1);
    EXPECT_EQ(lab->AutomapGrid[10][9], 1);  // the automap only ever receives 1
    EXPECT_EQ(lab->AutomapGrid[11][10], 1);
    EXPECT_EQ(lab->AutomapGrid[10][11], 0);  // rock stays unknown
    EXPECT_EQ(lab->RevealMarks[0], 1);
    EXPECT_EQ(lab->RevealMarks[1], 1);
    EXPECT_EQ(lab->RevealMarks[2], 0);
    EXPECT_EQ(lab->RevealMarks[3], 0);
    lab->RevealAround(10, 10);  // nothing new the second time
    for (int mark : lab->RevealMarks) EXPECT_EQ(mark, 0);
    // A rock cell stays unknown itself, and the corner reads nothing off the map.
    lab->RevealAround(0, 0);
    EXPECT_EQ(lab->AutomapGrid[0][0], 0);
}

TEST_F(Walk, OnlyAnArmedTypeThreeEventBlocksItsCell)
{
    Place(0, kStepOnEvent, 11, 10);
    Place(1, kBlockerEvent, 12, 10, 2);
    EXPECT_EQ(lab->IsBlockedByEvent(11, 10), 0);
    EXPECT_EQ(lab->IsBlockedByEvent(12, 10), 0);
    ev->eventFlags[kBlockerEvent] = 1;
    EXPECT_EQ(lab->IsBlockedByEvent(12, 10), 1);
    EXPECT_EQ(lab->IsBlockedByEvent(13, 10), 0);
}

TEST_F(Walk, UpAndRightTogetherStepNorthAndTheCellChangesOnlyWhenTheStepEnds)
{
    Open(10, 10);
    Open(10, 9);
    Open(11, 10);
    const int64_t steps = roster->Get64(Word::steps);
    Frame(kUp | kRight);
    EXPECT_EQ(lab->Facing, 1);
    EXPECT_EQ(lab->LabyrinthState, 2);
    EXPECT_EQ(lab->WalkPoseFrames, 2);
    Frames(17);
    EXPECT_EQ(lab->PosY, 10);
    Frame();
    EXPECT_EQ(lab->PosX, 10);
    EXPECT_EQ(lab->PosY, 9);
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(lab->FramesSinceStep, 0);
    EXPECT_EQ(roster->Get64(Word::steps), steps + 1);
    EXPECT_EQ(lab->AutomapGrid[10][9], 1);
    // Right and left together: right only.
    Open(11, 9);
    Open(9, 9);
    Step(kRight | kLeft);
    EXPECT_EQ(lab->PosX, 11);
}

TEST_F(Walk, AStepCountAtItsMaximumStaysThere)
{
    Open(10, 10);
    Open(10, 9);
    roster->Set64(Word::steps, INT64_MAX - 1);
    Step(kUp);
    EXPECT_EQ(roster->Get64(Word::steps), INT64_MAX);
    Step(kDown);
    EXPECT_EQ(roster->Get64(Word::steps), INT64_MAX);
    EXPECT_EQ(lab->PosY, 10);
}

TEST_F(Walk, TurningTowardRockPlaysNothingAndKeepsTheCell)
{
    Open(10, 10);
    KitTest_SetRecording(true);
    Frame(kLeft);
    KitTest_SetRecording(false);
    EXPECT_EQ(lab->Facing, 8);
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(lab->PosX, 10);
    EXPECT_EQ(AnySoundsPlayed(KitTest_TakeLog()), 0);
    // An armed blocker turns the party the same way.
    Open(10, 11);
    Place(0, kBlockerEvent, 10, 11);
    Frame(kDown);
    EXPECT_EQ(lab->Facing, 4);
    EXPECT_EQ(lab->LabyrinthState, 1);
}

TEST_F(Walk, TheMapKeyOnADarkCellPlaysTheErrorSoundAndStays)
{
    Open(10, 10, CELL_DARK);
    KitTest_SetRecording(true);
    Frame(kMapKey);
    KitTest_SetRecording(false);
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(SoundsPlayed(KitTest_TakeLog(), sys->seError), 1);
    Frame();
    Open(10, 10);
    Frame(kMapKey);
    EXPECT_EQ(lab->LabyrinthState, 3);
}

TEST_F(Walk, TheMapViewScrollsWithinItsBoundsAndClosesPastTheEncounterCheck)
{
    Open(10, 10);
    lab->LabyrinthState = 3;
    Frames(40, kUp | kRight);
    EXPECT_EQ(lab->MapViewOffsetY, -200);
    EXPECT_EQ(lab->MapViewOffsetX, 800);
    Frames(50, kDown);
    EXPECT_EQ(lab->MapViewOffsetY, 40);
    Frame(kLeft | kDecide);  // left held: the decide does nothing
    EXPECT_EQ(lab->LabyrinthState, 3);
    EXPECT_EQ(lab->MapViewOffsetX, 790);
    Frame();
    Frame(kCancel);
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(sys->sceneTimer, 30);
    EXPECT_EQ(lab->MapViewOffsetX, 400);
    EXPECT_EQ(lab->MapViewOffsetY, -100);
}

TEST_F(Walk, CancelOpensTheCampMenuAfterThirtyFramesAndItHandsBackPastTheCheck)
{
    Open(10, 10);
    objects.campMenu->origin = CAMP_FROM_TOWN;
    Frame(kCancel);
    EXPECT_EQ(lab->LabyrinthState, 10);
    EXPECT_EQ(objects.campMenu->origin, CAMP_FROM_LABYRINTH);
    Frames(29);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    Frame();
    EXPECT_EQ(sys->sceneState, SCENE_CAMP_MENU);
    EXPECT_EQ(lab->LabyrinthState, 11);
    // The camp menu hands back with the timer at 2.
    sys->sceneState = SCENE_LABYRINTH;
    sys->sceneTimer = 2;
    Frames(27);
    EXPECT_EQ(lab->LabyrinthState, 11);
    Frame();
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(sys->sceneTimer, 2);
}

TEST_F(Walk, TheEncounterKeyFillsTheGaugeExceptWhereBattlesMustNotCome)
{
    Open(10, 10);
    struct Case {
        int floor, flag4720, endless, gauge;
    };
    const Case cases[] = {
        {1, 0, 0, 2000},
        {21, 1, 0, 0},
        {21, 2, 0, 2000},
        {99, 0, 2, 0},
    };
    KitTest_SetKey(KEY_INPUT_M, true);
    for (const Case& c : cases) {
        lab->Floor = c.floor;
        ev->eventFlags[4720] = c.flag4720;
        lab->EndlessMode = c.endless;
        lab->EncounterGauge = 0;
        Frame();
        EXPECT_EQ(lab->EncounterGauge, c.gauge) << c.floor;
    }
}

TEST_F(Walk, TwoArmedStepOnEventsBothStartAndTheHigherSlotRuns)
{
    OpenRow(10, 11, 10);
    Place(3, kStepOnEvent, 11, 10);
    Place(7, kStepOnEvent, 11, 10, 1, 42);
    Place(8, kMarkerEvent, 11, 10);  // type 0 never starts from a step
    Step(kRight);
    const std::vector<walktest::Made> made = TakeStarts();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(sys->sceneState, SCENE_EVENT);
    EXPECT_EQ(sys->triggerSlot, 7);
    ASSERT_NE(ev->runningEvent, nullptr);
    EXPECT_EQ(ev->runningEvent->Param, 42);
    EXPECT_NE(ev->placedEvents[3], nullptr);  // the placed events stay
}

TEST_F(Walk, DecideFacingAnArmedBlockerStartsEveryEventOnItsCell)
{
    OpenRow(10, 11, 10);
    lab->Facing = 2;
    Place(2, kBlockerEvent, 11, 10);
    Place(5, kMarkerEvent, 11, 10, 0);  // started too, whatever its type and flag
    Frame(kDecide);
    EXPECT_EQ(TakeStarts().size(), 2u);
    EXPECT_EQ(sys->triggerSlot, 5);
    EXPECT_EQ(sys->sceneState, SCENE_EVENT);
    // Once its flag is done the blocker neither blocks nor starts.
    sys->sceneState = SCENE_LABYRINTH;
    ev->eventFlags[kBlockerEvent] = 2;
    Frame();
    Frame(kDecide);
    EXPECT_TRUE(TakeStarts().empty());
    Step(kRight);
    EXPECT_EQ(lab->PosX, 11);
    EXPECT_TRUE(TakeStarts().empty());
}

TEST_F(Walk, HardModeRefusesAnOutgrownBossAndPushesThePartyBack)
{
    OpenRow(10, 11, 10);
    Member(0, 1, 30);
    roster->words[Word::HardMode] = 1;
    Place(4, kBossEvent, 11, 10, 1, 25);
    Step(kRight);
    EXPECT_TRUE(TakeStarts().empty());
    EXPECT_EQ(lab->LabyrinthState, 20);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    Frames(8);
    Frame(kDecide);  // timer 9: too early
    EXPECT_EQ(lab->LabyrinthState, 20);
    Frame();
    Frame(kDecide);
    EXPECT_EQ(lab->LabyrinthState, 21);
    Frames(29);
    EXPECT_EQ(lab->PosX, 11);
    Frame();
    EXPECT_EQ(lab->PosX, 10);
    EXPECT_EQ(lab->Facing, 2);
    Frames(29);
    EXPECT_EQ(lab->LabyrinthState, 21);
    Frame();
    EXPECT_EQ(lab->LabyrinthState, 1);
    // The same boss at the party's level starts.
    roster->GetRecord(1)->level = 25;
    Step(kRight);
    EXPECT_EQ(TakeStarts().size(), 1u);
}

TEST_F(Walk, TheKnockBackNeverLeavesTheMap)
{
    lab->PosX = 0;
    lab->PosY = 0;
    lab->Facing = 1;  // pushed south: allowed
    lab->LabyrinthState = 21;
    sys->sceneTimer = 29;
    Frame();
    EXPECT_EQ(lab->PosY, 1);
    lab->PosY = 0;
    lab->Facing = 2;  // pushed west off the map: stays
    lab->LabyrinthState = 21;
    sys->sceneTimer = 29;
    Frame();
    EXPECT_EQ(lab->PosX, 0);
    EXPECT_EQ(lab->PosY, 0);
}

TEST_F(Walk, AtTheEdgeOfTheMapThePartyStaysInside)
{
    lab->PosX = 127;
    lab->PosY = 0;
    Open(127, 0);
    Open(126, 0);
    for (int pad : {kUp, kRight, kUp, kLeft}) {
        Frame(pad);
        Frames(18);
        EXPECT_GE(lab->PosX, 0);
        EXPECT_LE(lab->PosX, 127);
        EXPECT_GE(lab->PosY, 0);
        EXPECT_LE(lab->PosY, 127);
    }
    EXPECT_EQ(lab->PosX, 126);
    // An arrow that points off the map ends its slide where it stands.
    lab->PosX = 127;
    lab->Facing = 2;
    lab->LabyrinthState = 100;
    Frames(18);
    EXPECT_EQ(lab->PosX, 127);
    EXPECT_EQ(lab->LabyrinthState, 1);
}

TEST_F(Walk, ASlideChainStopsOnTheFirstPlainCellOrBeforeABlocker)
{
    Open(10, 10);
    OpenRow(11, 13, 10, CELL_SLIDE);
    OpenRow(14, 16, 10);
    Place(0, kStepOnEvent, 12, 10);  // a slid cell may start an event
    const int64_t steps = roster->Get64(Word::steps);
    Step(kRight);
    EXPECT_EQ(lab->LabyrinthState, 100);
    Frames(18);
    EXPECT_EQ(lab->PosX, 12);
    EXPECT_EQ(TakeStarts().size(), 1u);
    EXPECT_EQ(lab->LabyrinthState, 100);  // the slide goes on even after the start
    sys->sceneState = SCENE_LABYRINTH;
    Frames(36);
    EXPECT_EQ(lab->PosX, 14);
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(roster->Get64(Word::steps), steps + 1);  // slides count no steps
    EXPECT_EQ(lab->AutomapGrid[13][10], 1);
    // A blocker on the cell beyond a sliding cell holds the party on it.
    lab->PosX = 10;
    Place(1, kBlockerEvent, 12, 10);
    Step(kRight);
    EXPECT_EQ(lab->PosX, 11);
    EXPECT_EQ(lab->LabyrinthState, 1);
}

TEST_F(Walk, ArrivalLastsItsLengthRevealsAndStartsEveryArmedEventOfTheCell)
{
    Open(10, 10);
    Open(10, 11);
    lab->LabyrinthState = 0;
    lab->WalkPoseFrames = 3;
    Place(1, kMarkerEvent, 10, 10);  // arrival starts any type
    Place(2, kStepOnEvent, 10, 10, 2);
    sys->sceneTimer = 0;
    Frame();
    EXPECT_EQ(lab->AutomapGrid[10][11], 1);
    EXPECT_EQ(lab->WalkPoseFrames, 2);
    Frames(238);
    EXPECT_EQ(lab->LabyrinthState, 0);
    Frame();
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(lab->FramesSinceStep, 18);
    EXPECT_EQ(TakeStarts().size(), 1u);
    EXPECT_EQ(sys->triggerSlot, 1);
}

TEST_F(Walk, ArrivalLengthsSkipsAndTheDeepestFloorRecord)
{
    Open(10, 10);
    struct Case {
        int endless, fstate, skipAt, ends;
    };
    const Case cases[] = {
        {0, 0, 0, 240},
        {0, 0, 5, 210 + 30},     // skipped to 210, the last 30 frames still run
        {1, 1000, 0, 420},
        {1, 1000, 5, 420},       // jumps to 210 and still waits until 420
        {1, 999, 0, 240},
        {2, 1500, 0, 40},        // the rest floor
    };
    for (const Case& c : cases) {
        lab->LabyrinthState = 0;
        lab->EndlessMode = c.endless;
        lab->FState = c.fstate;
        sys->sceneTimer = 0;
        int frames = 0;
        while (lab->LabyrinthState == 0 && frames < 1000) {
            ++frames;
            Frame(frames == c.skipAt ? kDecide : 0);
        }
        const int expected = c.skipAt > 0 ? c.ends - (210 - c.skipAt) : c.ends;
        EXPECT_EQ(frames, expected) << c.endless << " " << c.fstate << " " << c.skipAt;
    }
    struct Record {
        int endless, floor, before, after;
    };
    const Record records[] = {
        {0, 12, 10, 12},
        {0, 37, 10, 37},
        {0, 38, 10, 10},
        {0, 5, 10, 10},
        {1, 20, 10, 10},
    };
    for (const Record& r : records) {
        lab->LabyrinthState = 0;
        lab->EndlessMode = r.endless;
        lab->FState = 0;
        lab->Floor = r.floor;
        roster->words[Word::deepestFloor] = r.before;
        sys->sceneTimer = 239;
        Frame();
        EXPECT_EQ(roster->words[Word::deepestFloor], r.after) << r.floor;
    }
}

}  // namespace

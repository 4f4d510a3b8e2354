// The small mechanisms of the floors: hidden and opened passages, markers and the checkpoint.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"
#include "tests/events/EventWorld.h"

namespace {

// Fixture that drives mechanism events one call at a time and reads back the party's floor, cell
// and facing together with the events left placed in the world.
class MechanismEvents : public eventtest::EventWorld {
public:
    // One call of the event with decide newly pressed on it or not.
    int Step(CEvent& event, bool decide)
    {
        // Nothing is held first, so each call starts from an empty input; without decide, no press
        // carries over from the previous call.
        Hold(0);
        if (decide) Hold(PAD_INPUT_1);
        return event.Update();
    }
    // Calls until a result other than 0, pressing decide on every call; counts the calls.
    int RunPressingDecide(CEvent& event, int* calls)
    {
        // The 400-call cap stops a stuck event from looping forever; if it is reached, 0 comes
        // back and the caller's expected result fails. The count includes the call that returned
        // the result.
        int result = 0;
        *calls = 0;
        while (result == 0 && *calls < 400) {
            result = Step(event, true);
            ++*calls;
        }
        return result;
    }
    // Snapshot of one placed event: its number, cell and param. The equality operator lets whole
    // vectors be compared with EXPECT_EQ.
    struct Placed {
        int number, x, y, param;
        bool operator==(const Placed& o) const
        {
            return number == o.number && x == o.x && y == o.y && param == o.param;
        }
    };
    // Walks the placed slots in order and skips empty ones, so an expected vector lists events in
    // slot order.
    std::vector<Placed> PlacedEvents()
    {
        std::vector<Placed> placed;
        for (CEvent* e : events->placedEvents) {
            if (e != nullptr) placed.push_back({e->Number, e->CellX, e->CellY, e->Param});
        }
        return placed;
    }
    // Facing is set to 2 so that tests can check that a move leaves it unchanged.
    void StandAt(int floor, int x, int y)
    {
        labyrinth->Floor = floor;
        labyrinth->PosX = x;
        labyrinth->PosY = y;
        labyrinth->Facing = 2;
    }
};

TEST_F(MechanismEvents, HiddenPassageOpensIntoItsTwoEnds)
{
    StandAt(14, 78, 72);
    CEvent5 passage(events.get(), 78, 71, 5, 1401);
    EXPECT_EQ(passage.Trigger, 1);
    EXPECT_EQ(passage.Symbol, 5);

    // Decide is not read before frame 8 of the narration.
    for (int frame = 1; frame <= 7; ++frame) ASSERT_EQ(Step(passage, true), 0);
    // After seven calls with decide pressed, the event is still in phase 0 and still shows the
    // found-passage line.
    EXPECT_EQ(passage.Phase, 0);
    EXPECT_EQ(std::string(passage.Text), GetEventText(TEXT_PASSAGE_FOUND));
    // The eighth call is the first to read decide, and it moves the event to phase 10.
    ASSERT_EQ(Step(passage, true), 0);
    ASSERT_EQ(passage.Phase, 10);

    // Phase 10 takes 60 calls. Only the 60th moves the party and writes the flag, so position and
    // flag 1414 are checked just before it.
    for (int frame = 1; frame < 60; ++frame) ASSERT_EQ(Step(passage, false), 0);
    EXPECT_EQ(labyrinth->PosX, 78);
    EXPECT_EQ(labyrinth->PosY, 72);
    EXPECT_EQ(events->eventFlags[1414], 0);
    ASSERT_EQ(Step(passage, false), 0);
    EXPECT_EQ(labyrinth->PosX, 78);
    // The party lands one cell further along y, at 78,73. That is the passage's other side as seen
    // from 78,72.
    EXPECT_EQ(labyrinth->PosY, 73);
    EXPECT_EQ(labyrinth->Facing, 2);
    EXPECT_EQ(labyrinth->Floor, 14);
    EXPECT_EQ(events->eventFlags[1414], 2);
    EXPECT_EQ(passage.DialogueOn, 0);
    // Both ends are placed as event 6. The end on the passage's own cell carries 1400, and the far
    // end carries 1401, the hidden passage's param.
    std::vector<Placed> expected = {{6, 78, 71, 1400}, {6, 78, 73, 1401}};
    EXPECT_EQ(PlacedEvents(), expected);

    // Phase 20 takes another 60 calls, and its last call ends the event with 2.
    EXPECT_EQ(passage.Phase, 20);
    for (int frame = 1; frame < 60; ++frame) ASSERT_EQ(Step(passage, false), 0);
    EXPECT_EQ(Step(passage, false), 2);
}

TEST_F(MechanismEvents, HiddenPassageWithoutARowMovesNobodyAndStillEnds)
{
    struct Case {
        int number;
        int param;
    };
    // The second kind knows the floor-1 passages only.
    const Case cases[] = {{5, 1402}, {5, 0}, {9, 401}};
    for (const Case& c : cases) {
        // Each case starts from the same cell on floor 4, so "nobody moves" means the party is
        // still at 60,66.
        StandAt(4, 60, 66);
        // Copy of every event flag, compared after the run to prove that a param with no row
        // writes no flag.
        std::vector<int> flags(events->eventFlags, events->eventFlags + kEventFlags);
        std::unique_ptr<CEvent> passage;
        if (c.number == 5)
            passage = std::make_unique<CEvent5>(events.get(), 60, 65, 5, c.param);
        else
            passage = std::make_unique<CEvent9>(events.get(), 60, 65, 9, c.param);
        int calls = 0;
        EXPECT_EQ(RunPressingDecide(*passage, &calls), 2) << c.param;
        // 8 calls until decide is read, 60 of phase 10 and 60 of phase 20. The timing is the same
        // as when a row is found.
        EXPECT_EQ(calls, 8 + 60 + 60) << c.param;
        EXPECT_EQ(labyrinth->PosX, 60) << c.param;
        EXPECT_EQ(labyrinth->PosY, 66) << c.param;
        EXPECT_TRUE(std::equal(flags.begin(), flags.end(), events->eventFlags)) << c.param;
        EXPECT_TRUE(PlacedEvents().empty()) << c.param;
    }
}

TEST_F(MechanismEvents, SecondKindOpensTheFloorOnePassages)
{
    StandAt(1, 61, 65);
    CEvent9 passage(events.get(), 60, 65, 9, 101);
    int calls = 0;
    EXPECT_EQ(RunPressingDecide(passage, &calls), 2);
    // Starting east of the passage at 61,65, the party crosses it to 62,65.
    EXPECT_EQ(labyrinth->PosX, 62);
    EXPECT_EQ(labyrinth->PosY, 65);
    EXPECT_EQ(events->eventFlags[128], 2);
    // As with the first kind, the end on the passage's cell gets 100 and the far end gets 101.
    std::vector<Placed> expected = {{6, 62, 65, 100}, {6, 60, 65, 101}};
    EXPECT_EQ(PlacedEvents(), expected);
}

TEST_F(MechanismEvents, OpenedPassagesCarryThePartyToTheFarSide)
{
    struct Case {
        int param;
        int x, y;
    };
    const Case cases[] = {
        {1401, 78, 71},   // same param as the hidden one, other landing
        {1400, 78, 73},
        {1617, 78, 103},
        {1618, 76, 103},
        {2000, 72, 83},   // beside the far end, not on it
        {4707, 55, 75},
        {9999, 30, 31},   // no row: nobody moves
    };
    for (const Case& c : cases) {
        // Party and event share 30,31 on floor 14, so the landing cell depends only on the case's
        // param.
        StandAt(14, 30, 31);
        CEvent6 end(events.get(), 30, 31, 6, c.param);
        EXPECT_EQ(end.Trigger, 1);
        EXPECT_EQ(end.Symbol, 8);
        int calls = 0;
        EXPECT_EQ(RunPressingDecide(end, &calls), 1) << c.param;
        // The opened passage always takes 120 calls, whether or not its param has a row.
        EXPECT_EQ(calls, 120) << c.param;
        EXPECT_EQ(labyrinth->PosX, c.x) << c.param;
        EXPECT_EQ(labyrinth->PosY, c.y) << c.param;
        EXPECT_EQ(labyrinth->Facing, 2) << c.param;
        // Crossing an opened passage places nothing new.
        EXPECT_TRUE(PlacedEvents().empty()) << c.param;
    }
}

TEST_F(MechanismEvents, MarkersAreInertAndEndAtOnce)
{
    struct Case {
        int number;
        int symbol;
    };
    const Case cases[] = {{7, 9}, {8, 10}, {11, 12}};
    for (const Case& c : cases) {
        // Each marker is started through StartEvent at 5,6 with param 0, and the started event is
        // read back from runningEvent.
        events->StartEvent(c.number, 5, 6, 0);
        ASSERT_NE(events->runningEvent, nullptr);
        EXPECT_EQ(events->runningEvent->Trigger, 0) << c.number;
        EXPECT_EQ(events->runningEvent->Symbol, c.symbol) << c.number;
        // A marker has trigger 0 and returns 1 on its very first call.
        EXPECT_EQ(Step(*events->runningEvent, false), 1) << c.number;
    }
}

TEST_F(MechanismEvents, CheckpointRegistersItsStartPointAndLeavesItsMarker)
{
    StandAt(8, 40, 41);
    CEvent10 checkpoint(events.get(), 40, 41, 10, 826);
    EXPECT_EQ(checkpoint.Trigger, 1);
    EXPECT_EQ(checkpoint.Symbol, 11);

    // For 59 calls with decide held, nothing is registered: flag 826 is still 0 and no event is
    // placed.
    for (int frame = 1; frame < 60; ++frame) ASSERT_EQ(Step(checkpoint, true), 0);
    EXPECT_EQ(events->eventFlags[826], 0);
    EXPECT_TRUE(PlacedEvents().empty());
    ASSERT_EQ(Step(checkpoint, true), 0);
    // The 60th call sets flag 826 to 2, places marker 11 with param 0 on the checkpoint's cell,
    // clears the checkpoint's own symbol to 0 and enters phase 10.
    EXPECT_EQ(events->eventFlags[826], 2);
    std::vector<Placed> expected = {{11, 40, 41, 0}};
    EXPECT_EQ(PlacedEvents(), expected);
    EXPECT_EQ(checkpoint.Symbol, 0);
    EXPECT_EQ(checkpoint.Phase, 10);

    // The flash ends at frame 80 whatever is pressed.
    for (int frame = 1; frame <= 80; ++frame) ASSERT_EQ(Step(checkpoint, true), 0);
    ASSERT_EQ(checkpoint.Phase, 20);

    // Recording is on only around these four calls, and the log is cleared first, so the rows come
    // only from the notice.
    KitTest_SetRecording(true);
    KitTest_ClearLog();
    // The notice ignores decide on its first four calls even though it is pressed on each one.
    for (int frame = 1; frame <= 4; ++frame) ASSERT_EQ(Step(checkpoint, true), 0);
    std::vector<std::pair<int, std::string>> rows = Rows(KitTest_TakeLog());
    KitTest_SetRecording(false);
    // Guards the indexing below.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], std::make_pair(244, std::string("中継地点を設置しました！")));
    EXPECT_EQ(rows[1], std::make_pair(262, std::string("Velmoraから冒険を再開する際、")));
    EXPECT_EQ(rows[2], std::make_pair(280, std::string("この場所をスタート地点に選ぶ事が可能になります！")));
    // The fifth call with decide ends the event with 2, and the party stays on the checkpoint's
    // cell.
    EXPECT_EQ(Step(checkpoint, true), 2);
    EXPECT_EQ(labyrinth->PosX, 40);
    EXPECT_EQ(labyrinth->PosY, 41);
}

TEST_F(MechanismEvents, CheckpointNoticeWaitsForDecide)
{
    CEvent10 checkpoint(events.get(), 40, 41, 10, 201);
    // 60 calls to register, 80 of flash and 30 of the notice, with no decide pressed. Registration
    // still happens on the 60th call, so flag 201 is set.
    for (int call = 0; call < 60 + 80 + 30; ++call) ASSERT_EQ(Step(checkpoint, false), 0);
    EXPECT_EQ(events->eventFlags[201], 2);
    EXPECT_EQ(Step(checkpoint, true), 2);
}

TEST_F(MechanismEvents, TeleportersCarryThePartyWithinTheFloorAndRevealTheArrival)
{
    struct Case {
        int param;
        int x, y;
    };
    const Case cases[] = {
        {1329, 99, 55},
        {1318, 99, 55},
        {301, 60, 44},     // first row
        {5004, 56, 88},    // last row
        {1730, 62, 62},
        {0, 30, 31},       // no entry: stays, and the map is still revealed there
    };
    for (const Case& c : cases) {
        StandAt(13, 30, 31);
        // The automap is cleared so that only the arrival can mark it. The terrain grid is not
        // reset between cases; only the destination cell is made ground.
        for (auto& column : labyrinth->AutomapGrid)
            for (int& cell : column) cell = 0;
        // In the no-entry case the destination is 30,31 itself, so the party's own cell is the one
        // made ground and later revealed.
        labyrinth->TerrainGrid[c.x][c.y] = 1;
        CEvent12 teleporter(events.get(), 30, 31, 12, c.param);
        EXPECT_EQ(teleporter.Trigger, 1);
        EXPECT_EQ(teleporter.Symbol, 8);
        int calls = 0;
        EXPECT_EQ(RunPressingDecide(teleporter, &calls), 1) << c.param;
        // Every teleport takes 120 calls, and the floor never changes.
        EXPECT_EQ(calls, 120) << c.param;
        EXPECT_EQ(labyrinth->Floor, 13) << c.param;
        EXPECT_EQ(labyrinth->PosX, c.x) << c.param;
        EXPECT_EQ(labyrinth->PosY, c.y) << c.param;
        EXPECT_EQ(labyrinth->Facing, 2) << c.param;
        EXPECT_GT(labyrinth->AutomapGrid[c.x][c.y], 0) << c.param;
    }
}

TEST_F(MechanismEvents, FloorDropsLandOneFloorDown)
{
    coretest::ScopedGameDir dir;
    // The map files go under this data folder. Each case checks a different file, so one case's
    // write cannot satisfy another's check.
    dir.MakeDirs("data");
    struct Case {
        int param;
        int floor;
        int endless;
        int x, y;
        bool writesMap;
        const char* map;
    };
    const Case cases[] = {
        {1701, 17, 0, 60, 65, true, "data/OD17.txt"},
        {0, 15, 0, 30, 31, true, "data/OD15.txt"},
        {0, 12, 1, 30, 31, false, "data/OD12.txt"},  // the corridor keeps no map
    };
    for (const Case& c : cases) {
        StandAt(c.floor, 30, 31);
        // Endless mode 1 is the case that writes no map. LabyrinthState and sceneTimer are set
        // nonzero so their reset can be seen.
        labyrinth->EndlessMode = c.endless;
        labyrinth->LabyrinthState = 1;
        system->sceneTimer = 7;
        CEvent14 drop(events.get(), 30, 31, 14, c.param);
        EXPECT_EQ(drop.Trigger, 1);
        EXPECT_EQ(drop.Symbol, 15);
        // For 59 calls the drop writes nothing. On the 60th it writes the map of the floor being
        // left, for example data/OD17.txt when leaving floor 17.
        for (int frame = 1; frame < 60; ++frame) ASSERT_EQ(Step(drop, false), 0) << c.param;
        EXPECT_FALSE(eventtest::FileExists(c.map)) << c.param;
        EXPECT_EQ(Step(drop, false), 1) << c.param;
        EXPECT_EQ(eventtest::FileExists(c.map), c.writesMap) << c.param;
        // The floor number drops by one. Param 1701 lands at 60,65, and param 0 keeps the party's
        // cell.
        EXPECT_EQ(labyrinth->Floor, c.floor - 1) << c.param;
        EXPECT_EQ(labyrinth->PosX, c.x) << c.param;
        EXPECT_EQ(labyrinth->PosY, c.y) << c.param;
        EXPECT_EQ(labyrinth->Facing, 2) << c.param;
        EXPECT_EQ(labyrinth->LabyrinthState, 0) << c.param;
        EXPECT_EQ(system->sceneTimer, 0) << c.param;
    }
}

TEST_F(MechanismEvents, PushBlockSlidesOntoOpenGroundOnly)
{
    struct Case {
        int blockX, blockY;
        int partyX, partyY;
        int groundX, groundY;  // cell made open ground; -1 none
        int calls;             // to the result 1
        int endX, endY;
    };
    const Case cases[] = {
        {10, 10, 10, 11, 10, 9, 41, 10, 9},     // pushed north
        {10, 10, 9, 10, 11, 10, 41, 11, 10},    // pushed east
        {10, 10, 10, 9, 10, 11, 41, 10, 11},    // pushed south
        {10, 10, 11, 10, 9, 10, 41, 9, 10},     // pushed west
        {10, 10, 10, 11, -1, -1, 2, 10, 10},    // rock behind
        {10, 10, 11, 11, 9, 9, 2, 10, 10},      // party diagonal
        {10, 10, 10, 10, 10, 9, 2, 10, 10},     // party on the block
        {0, 5, 1, 5, -1, -1, 2, 0, 5},          // edge of the grid: outside is rock
    };
    for (const Case& c : cases) {
        // All terrain is set to 0; the one ground cell per case is then the only open cell. Cells
        // outside the grid count as rock, as in the last case.
        for (auto& column : labyrinth->TerrainGrid)
            for (int& cell : column) cell = 0;
        if (c.groundX >= 0) labyrinth->TerrainGrid[c.groundX][c.groundY] = 1;
        // Every slot is emptied so the block is placed into slot 0, and triggerSlot is set to that
        // slot.
        for (CEvent*& slot : events->placedEvents) {
            DeleteEvent(slot);
            slot = nullptr;
        }
        events->PlaceEvent(23, c.blockX, c.blockY, 0);
        ASSERT_NE(events->placedEvents[0], nullptr);
        EXPECT_EQ(events->placedEvents[0]->Trigger, 3);
        EXPECT_EQ(events->placedEvents[0]->Symbol, 23);
        system->triggerSlot = 0;
        StandAt(3, c.partyX, c.partyY);
        CEvent23 block(events.get(), c.blockX, c.blockY, 23);
        int calls = 0;
        EXPECT_EQ(RunPressingDecide(block, &calls), 1);
        // A push takes 41 calls and moves the block one cell away from the party. For example, a
        // party at 10,11 pushes a block at 10,10 north to 10,9. If no push is possible, the event
        // ends after 2 calls with the block unmoved.
        EXPECT_EQ(calls, c.calls) << c.partyX << "," << c.partyY;
        EXPECT_EQ(events->placedEvents[0]->CellX, c.endX) << c.partyX << "," << c.partyY;
        EXPECT_EQ(events->placedEvents[0]->CellY, c.endY) << c.partyX << "," << c.partyY;
        // The party never moves with the block.
        EXPECT_EQ(labyrinth->PosX, c.partyX);
        EXPECT_EQ(labyrinth->PosY, c.partyY);
    }
}

}  // namespace

// A headless run of the real frame loop on the generated floors: a new game goes through the
// labyrinth gate to the start of floor 1 at (65, 65), plays the arrival scene there, and walks
// by the joypad along the floor's own corridors to the stairs up to floor 2 (event 1, code 100),
// which start when the party steps onto their cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "town/CTown.h"

namespace {

// The run's state lives in static members, so the static AfterFrame keeps it from frame to frame
// and the test reads it after the loop ends.
struct WalkRun {
    static inline std::vector<std::string> log;
    static inline int bits = 0;
    static inline int released = 0;
    // Stage 0 reaches the labyrinth, stage 1 waits through the arrival scene, and stage 2 walks.
    static inline int step = 0;
    static inline int arrivalX = -1, arrivalY = -1;
    static inline int stairsX = -1, stairsY = -1;
    // This counts the cell changes seen during the walk and is also the index of the next way
    // entry.
    static inline int walked = 0;
    static inline int startedNumber = 0, startedParam = 0;
    static inline int lastX = -1, lastY = -1;
    // The way from the arrival to the stairs: the pad bit of each step.
    static inline std::vector<int> way;

    static void Mark(const std::string& what, int frame) { log.push_back(what + " @" + std::to_string(frame)); }
    // The button is sent only on every other call, with a release frame between, so repeated calls
    // give separate presses rather than one held button.
    static void Press(int b)
    {
        bits = released ? b : 0;
        released = !released;
    }

    // The shortest walk over the loaded terrain, around the cells of every other event.
    static void PlanWay(const CGameSystem& system)
    {
        const CLabyrinth& lab = *system.labyrinth;
        std::vector<int> from(kFloorSize * kFloorSize, -1);
        std::vector<int> open = {lab.PosY * kFloorSize + lab.PosX};
        // The start is its own predecessor, which marks where the walk back ends.
        from[open[0]] = open[0];
        auto taken = [&](int x, int y) {
            for (const CEvent* e : system.events->placedEvents) {
                // The stairs are left out, so the target stays reachable even though an event sits
                // on it.
                if (e != nullptr && e->CellX == x && e->CellY == y && !(x == stairsX && y == stairsY)) return true;
            }
            return false;
        };
        constexpr int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
        for (size_t i = 0; i < open.size(); ++i) {
            const int x = open[i] % kFloorSize, y = open[i] / kFloorSize;
            // Breadth-first order reaches the stairs first by a shortest path, so the search stops
            // when it takes them from the queue.
            if (x == stairsX && y == stairsY) break;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + dx[d], ny = y + dy[d];
                if (nx < 0 || ny < 0 || nx >= kFloorSize || ny >= kFloorSize) continue;
                const int k = ny * kFloorSize + nx;
                // TerrainGrid is indexed [x][y], and a value of 0 or less cannot be walked.
                if (from[k] >= 0 || lab.TerrainGrid[nx][ny] <= 0 || taken(nx, ny)) continue;
                from[k] = open[i];
                open.push_back(k);
            }
        }
        way.clear();
        int k = stairsY * kFloorSize + stairsX;
        // If the stairs are unreachable, way stays empty, and the test reports that.
        if (from[k] < 0) return;
        for (; from[k] != k; k = from[k]) {
            const int d = k - from[k];
            // The walk back goes from the stairs to the start, so each direction is inserted at
            // the front. A difference of ±1 is a step in x; any other positive difference is one
            // row down.
            way.insert(way.begin(), d == 1 ? PAD_INPUT_RIGHT : d == -1 ? PAD_INPUT_LEFT : d > 0 ? PAD_INPUT_DOWN : PAD_INPUT_UP);
        }
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        CLabyrinth& lab = *system.labyrinth;
        CEvent* running = system.events->runningEvent;
        // Bits start at 0 each frame, so input is sent only on frames that set it.
        bits = 0;
        // No random battle interrupts the walk.
        lab.EncounterGauge = 0;
        switch (step) {
        case 0:  // the title's New Game, the town's labyrinth gate, its first warp point
            if (system.sceneState == SCENE_LABYRINTH) {
                arrivalX = lab.PosX;
                arrivalY = lab.PosY;
                Mark("floor " + std::to_string(lab.Floor) + " at (" + std::to_string(lab.PosX) + ", " +
                         std::to_string(lab.PosY) + ")",
                     frame);
                // The stairs are the placed event with number 1 and code 100; if there are
                // several, the last one wins.
                for (const CEvent* e : system.events->placedEvents) {
                    if (e != nullptr && e->Number == 1 && e->Param == 100) {
                        stairsX = e->CellX;
                        stairsY = e->CellY;
                    }
                }
                // The way is planned once, on the first labyrinth frame, while PosX and PosY still
                // give the arrival cell.
                PlanWay(system);
                step = 1;
            } else if (system.sceneState == SCENE_TITLE && system.title->titleState == 0) {
                Press(PAD_INPUT_1);
            } else if (system.sceneState == SCENE_TITLE && system.title->titleState == 1 && system.sceneTimer >= 60) {
                // The cursor is moved up until it reaches entry 0, which is then confirmed, once
                // the title has run 60 frames.
                Press(system.title->menuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
            } else if (system.sceneState == SCENE_TOWN && town.facility == 0 && town.squareState == 1) {
                // The cursor is moved down to entry 5 of the square and confirmed, and likewise to
                // warp entry 1 at the gate.
                Press(town.squareCursor == 5 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (system.sceneState == SCENE_TOWN && town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
                Press(town.WarpCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (system.sceneState == SCENE_EVENT && running != nullptr) {
                Press(PAD_INPUT_1);  // the town's scenes of a new game
            }
            break;
        case 1:  // the arrival scene on the start cell, decided through
            if (system.sceneState == SCENE_EVENT && running != nullptr) {
                // An event numbered 1 gets no button here; SkipToNextCue below still moves it
                // along.
                if (running->Number != 1) Press(PAD_INPUT_1);
            } else if (system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1) {
                Mark("walking", frame);
                // The start cell is recorded, so the first step is counted as the first change
                // from it.
                lastX = lab.PosX;
                lastY = lab.PosY;
                step = 2;
            }
            break;
        case 2:  // the walk, one held direction a step
            if (lab.PosX != lastX || lab.PosY != lastY) {
                walked++;
                lastX = lab.PosX;
                lastY = lab.PosY;
            }
            // The first event seen during the walk is recorded, and AfterFrame returns false only
            // here.
            if (system.sceneState == SCENE_EVENT && running != nullptr) {
                startedNumber = running->Number;
                startedParam = running->Param;
                Mark("event " + std::to_string(startedNumber) + " at (" + std::to_string(lab.PosX) + ", " +
                         std::to_string(lab.PosY) + ")",
                     frame);
                return false;
            }
            // The planned direction is held on every frame until the cell changes, which moves
            // walked to the next entry. Once every step is taken, no input is sent.
            if (system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1 && walked < static_cast<int>(way.size())) {
                bits = way[walked];
            }
            break;
        default: break;
        }
        // The running event's script is pushed to its next cue each frame, so scenes finish
        // without waiting.
        if (system.sceneState == SCENE_EVENT && running != nullptr) scripttest::SkipToNextCue(*running);
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(FloorOneWalkRun, ANewGameWalksFromTheStartToTheStairsUp)
{
    // An empty result means the content generator did not run.
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    // The log is static and would keep an earlier run's lines, so it is cleared first.
    WalkRun::log.clear();
    WinMainTestHooks hooks;
    hooks.frameLimit = 3000;
    hooks.afterStartUp = [](CGameSystem& system) { system.screenEffect = 0; };
    hooks.afterFrame = WalkRun::AfterFrame;
    const int result = storyrun::RunFrameLoop(content, hooks, 1200);
    ASSERT_EQ(result, 0);
    for (const std::string& line : WalkRun::log) std::printf("%s\n", line.c_str());
    EXPECT_EQ(WalkRun::arrivalX, 65);
    EXPECT_EQ(WalkRun::arrivalY, 65);
    ASSERT_GE(WalkRun::stairsX, 0) << "floor 1 placed no stairs with code 100";
    ASSERT_FALSE(WalkRun::way.empty()) << "no way from the start to the stairs";
    // Every planned step was taken and no extra cell change was seen, which leaves the party on
    // the stairs' cell.
    EXPECT_EQ(WalkRun::walked, static_cast<int>(WalkRun::way.size()));
    EXPECT_EQ(WalkRun::lastX, WalkRun::stairsX);
    EXPECT_EQ(WalkRun::lastY, WalkRun::stairsY);
    EXPECT_EQ(WalkRun::startedNumber, 1);
    EXPECT_EQ(WalkRun::startedParam, 100);
}

}  // namespace

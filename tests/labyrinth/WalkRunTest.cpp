// A headless run of the real frame loop on floor 1 with the generated content: the party enters
// the floor, walks north until a random battle starts, wins it, and walks on to the stairs' cell.
// The states the run passes through are logged and the battle's first frame is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/party/PartyTestSupport.h"

namespace {

constexpr int kGaugeSteps = 17;  // 17 steps of 25 fill the gauge to 425
constexpr int kLongestWalk = 21;  // the battle, then four more steps to the stairs

struct StairsRun {
    static inline std::vector<std::string> log;
    static inline std::string shotPath;
    static inline std::string laterShotPath;
    static inline int shotResult = -2;
    static inline int laterShotResult = -2;
    static inline int steps = 0;
    static inline int battleFrames = 0;
    static inline int dispatched = -1;
    static inline int lastScene = -1;
    static inline int lastState = -1;
    static inline int framesOnStairs = 0;
    static inline int stairsEvent = 0;
    // The stairs' cell as floor 1 places them; the party starts south of it in a corridor.
    static inline int stairsX = -1;
    static inline int stairsY = -1;
    static inline int startY = -1;

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 40);
        CLabyrinth& lab = *system.labyrinth;
        floorrun::ArriveOnFloorOne(system);
        for (const CEvent* e : system.events->placedEvents) {
            if (e != nullptr && e->Number == 1) {
                stairsX = e->CellX;
                stairsY = e->CellY;
            }
        }
        if (stairsX < 0) return;  // the test reports the missing stairs
        startY = std::min(stairsY + kLongestWalk, kFloorSize - 2);
        lab.PosX = stairsX;
        lab.PosY = startY;
        lab.Facing = 1;
        // Floor 1's own factor (24) would make the steps small; at 100 each step adds the
        // drawn value + 1, up to the party's rate (25: the members' abilities cut it to the least).
        lab.EncounterFactor = 100;
        // The floor's drifting lights draw random numbers every frame: off, so the queued
        // draws reach the gauge.
        system.labyrinthEffect = 1;
        // A straight corridor up to the stairs, walled off from the rest of the floor, so the
        // walk is the same whatever the floor's map looks like around it.
        for (int x = 0; x < kFloorSize; ++x) {
            for (int y = 0; y < kFloorSize; ++y) lab.TerrainGrid[x][y] = CELL_ROCK;
        }
        for (int y = stairsY; y <= startY; ++y) lab.TerrainGrid[stairsX][y] = CELL_PASSAGE;
        // Each of the first steps adds 25, and the check after the 17th fires.
        std::vector<int> draws(kGaugeSteps, 24);
        draws.push_back(0);
        KitTest_QueueRand(draws);
        KitTest_SeedRand(2026);
    }

    // The pad for the next frame: up while walking, decide pressed every other frame elsewhere.
    static void Steer(CGameSystem& system, int frame)
    {
        dispatched = system.sceneState;
        const CLabyrinth& lab = *system.labyrinth;
        const bool walking = system.sceneState == SCENE_LABYRINTH && (lab.LabyrinthState == 1 || lab.LabyrinthState == 2);
        if (walking) {
            KitTest_SetJoypad(lab.PosY > stairsY ? PAD_INPUT_UP : 0);
        } else {
            KitTest_SetJoypad(frame % 2 == 0 ? PAD_INPUT_1 : 0);
        }
    }

    static bool Observe(CGameSystem& system, int frame)
    {
        const CLabyrinth& lab = *system.labyrinth;
        // Back from the battle, the gauge grows by 1 a step, so no second battle interrupts
        // the rest of the walk.
        if (lab.LabyrinthState == 5 && lastState != 5) KitTest_QueueRand(std::vector<int>(kLongestWalk, 0));
        if (dispatched == SCENE_BATTLE) {
            // The first frame is black: the battle fades in over its first 60 frames.
            if (battleFrames == 0) shotResult = KitTest_SavePng(DX_SCREEN_BACK, shotPath.c_str());
            if (battleFrames == 45) laterShotResult = KitTest_SavePng(DX_SCREEN_BACK, laterShotPath.c_str());
            battleFrames += 1;
        }
        // Steps are counted, not logged one by one.
        const bool stepping = system.sceneState == SCENE_LABYRINTH && lastScene == SCENE_LABYRINTH &&
                              ((lastState == 1 && lab.LabyrinthState == 2) || (lastState == 2 && lab.LabyrinthState == 1));
        if (stepping && lab.LabyrinthState == 1) steps += 1;
        if (stepping) lastState = lab.LabyrinthState;
        if (system.sceneState != lastScene || lab.LabyrinthState != lastState) {
            char line[160];
            snprintf(line, sizeof line, "frame %5d: scene %d, labyrinth state %3d, cell (%d, %d), gauge %d, steps %d",
                     frame, system.sceneState, lab.LabyrinthState, lab.PosX, lab.PosY, lab.EncounterGauge, steps);
            log.push_back(line);
            lastScene = system.sceneState;
            lastState = lab.LabyrinthState;
        }
        // The step onto the stairs' cell starts the stairs; the run ends there.
        if (stairsX < 0) return false;
        if (lab.PosX == stairsX && lab.PosY == stairsY) {
            for (const CEvent* e : system.events->placedEvents) {
                if (e != nullptr && e->CellX == stairsX && e->CellY == stairsY) stairsEvent = e->Number;
            }
            char line[160];
            snprintf(line, sizeof line, "frame %5d: on the stairs' cell (%d, %d) after %lld steps, scene %d", frame,
                     lab.PosX, lab.PosY, static_cast<long long>(system.roster->Get64(Word::steps)), system.sceneState);
            log.push_back(line);
            framesOnStairs = 1;
            return false;
        }
        return true;
    }
};

TEST(WalkRun, FloorOneToABattleAndOnToTheStairs)
{
    const std::string shots = partytest::ScreenshotDir();
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    StairsRun::shotPath = shots + "/walk_first_battle_frame.png";
    StairsRun::laterShotPath = shots + "/walk_battle_frame_45.png";
    StairsRun::log.clear();
    StairsRun::stairsX = StairsRun::stairsY = StairsRun::startY = -1;

    WinMainTestHooks hooks;
    hooks.frameLimit = 8000;
    hooks.afterStartUp = StairsRun::AtStart;
    hooks.beforeScene = StairsRun::Steer;
    hooks.afterFrame = StairsRun::Observe;
    const int result = storyrun::RunFrameLoop(content, hooks, 1200);
    ASSERT_EQ(result, 0);
    std::ofstream(shots + "/walk_run_states.txt") << [] {
        std::string all;
        for (const std::string& line : StairsRun::log) all += line + "\n";
        return all;
    }();
    for (const std::string& line : StairsRun::log) printf("%s\n", line.c_str());

    ASSERT_GE(StairsRun::stairsX, 0) << "floor 1 placed no stairs";
    const int walk = StairsRun::startY - StairsRun::stairsY;
    ASSERT_GT(walk, kGaugeSteps + 2) << "the stairs leave too little room south of them for the run";
    EXPECT_EQ(StairsRun::shotResult, 0);
    EXPECT_EQ(StairsRun::laterShotResult, 0);
    EXPECT_GT(StairsRun::battleFrames, 0);
    EXPECT_EQ(StairsRun::framesOnStairs, 1) << "the party never reached the stairs' cell";
    EXPECT_EQ(StairsRun::stairsEvent, 1);
    auto logged = [](const char* text) {
        for (const std::string& line : StairsRun::log) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    };
    // The battle came from the gauge after the 17th step, and the rest of the corridor follows it.
    char battle[96], won[96], stairs[96];
    snprintf(battle, sizeof battle, "scene 3, labyrinth state   4, cell (%d, %d), gauge 425, steps 17",
             StairsRun::stairsX, StairsRun::startY - kGaugeSteps);
    snprintf(won, sizeof won, "scene 2, labyrinth state   5, cell (%d, %d), gauge 0", StairsRun::stairsX,
             StairsRun::startY - kGaugeSteps);
    snprintf(stairs, sizeof stairs, "on the stairs' cell (%d, %d) after %d steps, scene 4", StairsRun::stairsX,
             StairsRun::stairsY, walk);
    EXPECT_TRUE(logged(battle));
    EXPECT_TRUE(logged(won));  // won: back on the floor
    EXPECT_TRUE(logged(stairs));  // the stairs started
}

}  // namespace

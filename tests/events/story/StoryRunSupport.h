// The common road of the headless story runs through the real frame loop: the joypad pressed as
// a player presses it, and a new game taken from the title through the town's labyrinth gate to
// floor 1, where the arrival talk is decided through until the party walks.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/EventClasses.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "town/CTown.h"

namespace storyrun {

// A press lasts one frame, then one frame of nothing, so every press is a fresh one.
struct Pad {
    int bits = 0;
    int released = 0;
    void Press(int b)
    {
        bits = released ? b : 0;
        released = !released;
    }
    // Walking reads the held bits on every frame.
    void Hold(int b)
    {
        bits = b;
        released = 1;
    }
};

// Where the road to floor 1 stands.
enum Leg : int {
    LEG_TITLE,     // the title's New Game
    LEG_TOWN,      // the town square, the labyrinth gate, the warp to floor 1
    LEG_ARRIVAL,   // the arrival's talk, decided through
    LEG_WALKING,   // floor 1, the party walking
};

// One frame of the road; from the town it also serves a party sent home.
inline void TowardsFloorOne(CGameSystem& system, Pad& pad, int& leg)
{
    CTown& town = *system.town;
    switch (leg) {
    case LEG_TITLE:
        if (system.sceneState == SCENE_TOWN) {
            leg = LEG_TOWN;
        } else if (system.title->titleState == 0) {
            pad.Press(PAD_INPUT_1);
        } else if (system.title->titleState == 1 && system.sceneTimer >= 60) {
            pad.Press(system.title->menuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
        }
        break;
    case LEG_TOWN:
        if (system.sceneState == SCENE_LABYRINTH) {
            leg = LEG_ARRIVAL;
        } else if (system.sceneState == SCENE_TOWN && town.facility == 0 && town.squareState >= 1000) {
            pad.Press(PAD_INPUT_1);  // an announcement on coming home
        } else if (system.sceneState == SCENE_TOWN && town.facility == 0 && town.squareState == 1) {
            pad.Press(town.squareCursor == 5 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
        } else if (system.sceneState == SCENE_TOWN && town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
            pad.Press(town.WarpCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
        }
        break;
    case LEG_ARRIVAL:
        if (system.sceneState == SCENE_EVENT) {
            pad.Press(PAD_INPUT_1);
        } else if (system.sceneState == SCENE_LABYRINTH && system.labyrinth->LabyrinthState == 1) {
            leg = LEG_WALKING;
        }
        break;
    default: break;
    }
}

// Saves the back buffer under the folder; true when written.
inline bool SaveShot(const std::string& folder, const char* name)
{
    const std::string path = folder + "/" + name;
    return KitTest_SavePng(DX_SCREEN_BACK, path.c_str()) == 0;
}

// What every headless run keeps, its own for each run class (`struct MyRun : RunRecord<MyRun>`):
// the milestones it marks, where its screenshots go and how many it took and wrote.
template <class Run>
struct RunRecord {
    static inline std::vector<std::string> milestones;
    static inline std::string shots;
    static inline int shotResults = 0;
    static inline int shotsTaken = 0;

    static void Mark(const std::string& what, int frame) { milestones.push_back(what + " @" + std::to_string(frame)); }
    static void Shot(const char* name)
    {
        shotResults += SaveShot(shots, name) ? 1 : 0;
        shotsTaken += 1;
    }
};

// Runs the game's own frame loop in the content folder with the run's hooks, unpaced, from a
// clear kit and joypad, and leaves the kit clear again; returns WinMain's result. A run that
// hangs is stopped by the alarm after `seconds`, failing its test instead of the whole suite.
// A run may install event classes of its own for the time of the loop (nullptr for none). A run
// in the generated content starts from it as generated, whatever a run before it wrote there.
inline int RunFrameLoop(const std::string& content, const WinMainTestHooks& hooks, unsigned seconds,
                        EventMaker events = nullptr)
{
    if (!partytest::RestoreGeneratedContent(content)) {
        ADD_FAILURE() << "the generated content could not be put back as it was made";
        return -1;
    }
    content_test::InFolder inGame(content);
    KitTest_Reset();
    KitTest_SetPacing(false);
    KitTest_SetJoypad(0);
    SetTestEventMaker(events);
    WinMain_SetTestHooks(hooks);
    alarm(seconds);
    const int result = WinMain();
    alarm(0);
    WinMain_SetTestHooks({});
    SetTestEventMaker(nullptr);
    KitTest_Reset();
    return result;
}

// One run of the frame loop in the generated content for a run class: the class's screenshots go
// to the tests' folder and its milestones start empty, and are printed after the loop whatever
// came of it, so a failing run shows how far it got. Returns WinMain's result, or -1 (a failure
// reported) when there is no content.
template <class Run>
int PlayRun(const WinMainTestHooks& hooks, unsigned seconds, EventMaker events = nullptr)
{
    const std::string content = partytest::GeneratedContent();
    if (content.empty()) {
        ADD_FAILURE() << "the content generator did not run";
        return -1;
    }
    Run::shots = partytest::ScreenshotDir();
    Run::milestones.clear();
    const int result = RunFrameLoop(content, hooks, seconds, events);
    for (const std::string& m : Run::milestones) std::printf("%s\n", m.c_str());
    return result;
}

// The same for a run class that sets the game up in its AtStart and plays each frame in its
// AfterFrame, for at most `frameLimit` frames.
template <class Run>
int PlayRun(int frameLimit, unsigned seconds)
{
    return PlayRun<Run>({.frameLimit = frameLimit, .afterStartUp = Run::AtStart, .afterFrame = Run::AfterFrame},
                        seconds);
}

// Starts the placed event of the number (of the param too, unless -1) from its slot, as a step
// onto its cell does, and marks it in the run class's milestones with its cell; false when the
// floor holds none.
template <class Run>
bool StartPlaced(CGameSystem& system, int number, int frame, int param = -1)
{
    const CEvent* placed = floorrun::StartPlacedEvent(system, number, param);
    if (placed == nullptr) return false;
    std::string what = "event " + std::to_string(number);
    if (param >= 0) what += ":" + std::to_string(param);
    Run::Mark(what + " at (" + std::to_string(placed->CellX) + ", " + std::to_string(placed->CellY) + ")", frame);
    return true;
}

}  // namespace storyrun

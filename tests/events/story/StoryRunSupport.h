// The common road of the headless story runs through the real frame loop: the joypad pressed as
// a player presses it, and a new game taken from the title through the town's labyrinth gate to
// floor 1, where the arrival talk is decided through until the party walks.
#pragma once
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/EventClasses.h"
#include "labyrinth/CLabyrinth.h"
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

}  // namespace storyrun

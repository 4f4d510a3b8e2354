// What the headless runs of the town share: the town's stories reduced to their flags, the
// scripted joypad, the saved screenshots, the title's way to a new game and the run of WinMain
// itself on the generated content.
#pragma once
#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "tests/events/story/StoryRunSupport.h"
#include "town/CTown.h"

namespace townrun {

// A town story reduced to its flag: marks itself done and returns to the town.
struct TownStory : CEvent {
    TownStory(CEventManager* manager, int x, int y, int number, int param)
    {
        Attach(manager, x, y, number, param, 1, 0);
    }
    int Update() override
    {
        Manager->eventFlags[Number] = 2;
        return -1;
    }
};

// Every scene the town starts, the prologue first, stands as its flag, so that a run through
// the town meets only the places themselves.
inline CEvent* MakeTownStories(CEventManager* manager, int x, int y, int number, int param)
{
    const bool townScene = number >= 30 && number <= 67 && number != 65 && number != 66;
    return townScene ? new TownStory(manager, x, y, number, param) : nullptr;
}

// The joypad of the next frame. A press lasts one frame, then one frame of nothing, so every
// press is a fresh one.
struct Joypad {
    int bits = 0;
    int released = 0;

    void Press(int b)
    {
        if (released) {
            bits = b;
            released = 0;
        } else {
            bits = 0;
            released = 1;
        }
    }
};

// Saves the back screen as shots/name; 1 when it was written.
inline int SaveShot(const std::string& shots, const char* name)
{
    const std::string path = shots + "/" + name;
    return KitTest_SavePng(DX_SCREEN_BACK, path.c_str()) == 0 ? 1 : 0;
}

// The title: past the splash, up to New Game, decide.
inline void PressTowardsNewGame(const CGameSystem& system, Joypad& pad)
{
    if (system.title->titleState == 0) pad.Press(PAD_INPUT_1);
    else if (system.title->titleState == 1 && system.sceneTimer >= 60) {
        pad.Press(system.title->menuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
    }
}

// A place at its menu, where cancel leaves.
inline bool PlaceTakesInput(const CTown& town)
{
    switch (town.facility) {
    case PLACE_LEVEL_UP_HOUSE: return town.LevelUpState == 1;
    case PLACE_TRAINING_HOUSE: return town.TrainingState == 1;
    case PLACE_PARTY_HOUSE: return town.PartyHouseState == 1;
    case PLACE_SHOP: return town.ShopState == 1;
    case PLACE_RECORDS_HOUSE: return town.RecordsState == 1;
    case PLACE_LABYRINTH_GATE: return town.GateState == 1;
    case PLACE_SAVE_HOUSE: return town.SaveHouseState == 1;
    case PLACE_CORRIDOR_GATE: return town.CorridorGateState == 1;
    default: return town.placeState == 1;
    }
}

// The glow is the core's and slow under the sanitizers.
inline void TurnOffScreenEffect(CGameSystem& system)
{
    system.screenEffect = 0;
}

// Runs WinMain in the content folder with the town's stories standing in for the real ones and
// the given hooks, unpaced and from a clear kit; returns WinMain's result.
inline int RunWinMain(const std::string& content, const WinMainTestHooks& hooks)
{
    return storyrun::RunFrameLoop(content, hooks, 1200, MakeTownStories);
}

}  // namespace townrun

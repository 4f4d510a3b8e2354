// The event engine in the real frame loop: the state start-up leaves for the title, and a
// placed event started from its slot that ends with 2 and so removes itself from the floor.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "tests/core/CoreTestSupport.h"

namespace {

constexpr int kTestNumber = 10001;

// Ends with 2 on its third frame, like a one-shot event of the floor.
struct OneShotEvent : CEvent {
    OneShotEvent(CEventManager* manager, int x, int y, int number, int param)
    {
        Attach(manager, x, y, number, param, 1, 0);
    }
    int Update() override { return ++Frame == 3 ? 2 : 0; }
};

CEvent* MakeOneShot(CEventManager* manager, int x, int y, int number, int param)
{
    return number == kTestNumber ? new OneShotEvent(manager, x, y, number, param) : nullptr;
}

struct EngineRun {
    static inline std::vector<std::string> log;

    static std::string Describe(CGameSystem& system)
    {
        const CEventManager& ev = *system.events;
        int placed = 0;
        int armed = 0;
        for (CEvent* slot : ev.placedEvents) placed += slot != nullptr ? 1 : 0;
        for (int flag : ev.eventFlags) armed += flag == 1 ? 1 : 0;
        char line[200];
        snprintf(line, sizeof line, "scene %d, placed %d, slot 3 %s, running %s, armed flags %d", system.sceneState,
                 placed, ev.placedEvents[3] != nullptr ? std::to_string(ev.placedEvents[3]->Number).c_str() : "empty",
                 ev.runningEvent != nullptr ? std::to_string(ev.runningEvent->Number).c_str() : "none", armed);
        return line;
    }
    static void AfterStartUp(CGameSystem& system)
    {
        system.screenEffect = 0;  // the glow plays no part here and is slow under the sanitizers
        log.push_back("start-up: " + Describe(system));
    }
    static void BeforeScene(CGameSystem& system, int frame)
    {
        if (frame == 3) {
            // What the labyrinth does when the party steps on the placed event of slot 3.
            CEventManager& ev = *system.events;
            for (int i = 0; i < 3; ++i) ev.PlaceEvent(1, 60 + i, 65, 100 + i);
            ev.PlaceEvent(kTestNumber, 62, 70, 0);
            const CEvent& placed = *ev.placedEvents[3];
            system.triggerSlot = 3;
            system.sceneState = SCENE_EVENT;
            ev.StartEvent(placed.Number, placed.CellX, placed.CellY, placed.Param);
        }
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        log.push_back("frame " + std::to_string(frame) + ": " + Describe(system));
        return frame < 6;
    }
};

TEST(EventEngineRun, StartUpReachesTheTitleAndAOneShotEventRemovesItsSlot)
{
    KitTest_Reset();
    KitTest_SetPacing(false);
    coretest::ScopedGameDir dir;
    dir.WriteTrialPicture();
    SetTestEventMaker(MakeOneShot);
    EngineRun::log.clear();
    const WinMainTestHooks hooks = HooksOf<EngineRun>(20);
    EXPECT_EQ(coretest::RunGame(hooks), 0);
    SetTestEventMaker(nullptr);
    KitTest_Reset();

    const std::vector<std::string> expected = {
        "start-up: scene 0, placed 0, slot 3 empty, running none, armed flags 119",
        "frame 1: scene 0, placed 0, slot 3 empty, running none, armed flags 119",
        "frame 2: scene 0, placed 0, slot 3 empty, running none, armed flags 119",
        "frame 3: scene 4, placed 4, slot 3 10001, running 10001, armed flags 119",
        "frame 4: scene 4, placed 4, slot 3 10001, running 10001, armed flags 119",
        "frame 5: scene 2, placed 3, slot 3 empty, running none, armed flags 119",
        "frame 6: scene 2, placed 3, slot 3 empty, running none, armed flags 119",
    };
    EXPECT_EQ(EngineRun::log, expected);
}

}  // namespace

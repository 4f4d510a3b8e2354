// A headless run of the real frame loop on floor 13 with the generated content: the party stands
// on the floor at 50.0 degrees, uses circle 1327 outside its window (64.0 to 65.2) and reads its
// notice, turns switches 1327 (+24.0) and 1318 (-10.0) to reach 64.0, and uses the circle again,
// which now puts the party on its partner's cell.
// Screenshots: the caption at 50.0, the circle's notice, the caption at 64.0.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "tests/events/story/StoryRunSupport.h"

namespace {

struct MechanismRun {
    static inline std::vector<std::string> milestones;
    static inline std::string shots;
    static inline int step = 0;
    static inline int frames = 0;
    static inline int idle = 0;
    static inline int shotResults = 0;
    static inline int shotsTaken = 0;
    static inline std::vector<int> temperatures;
    static inline int endX = 0;
    static inline int endY = 0;

    static void Mark(const std::string& what, int frame) { milestones.push_back(what + " @" + std::to_string(frame)); }
    static void Shot(const char* name)
    {
        const std::string path = shots + "/" + name;
        shotResults += KitTest_SavePng(DX_SCREEN_BACK, path.c_str()) == 0 ? 1 : 0;
        shotsTaken += 1;
    }

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 40);
        int* flags = system.events->eventFlags;
        flags[1300] = 2;
        flags[1315] = 2;
        flags[1316] = 1;
        flags[1317] = 1;
        flags[1350] = 1;
        floorrun::ArriveOn(system, 13, 45, 36, 1);
    }

    // Starts the placed event of this number and param from its slot, as the labyrinth does.
    static bool StartPlaced(CGameSystem& system, int number, int param, int frame)
    {
        if (floorrun::StartPlacedEvent(system, number, param) == nullptr) return false;
        Mark("event " + std::to_string(number) + ":" + std::to_string(param), frame);
        return true;
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        lab.EncounterGauge = 0;
        const bool walking = system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1;
        CEvent* running = system.events->runningEvent;
        frames += 1;
        idle = walking ? idle + 1 : 0;
        int bits = 0;
        // Each use starts after ten frames of walking, so the caption is drawn anew.
        const bool settled = walking && idle >= 10;
        switch (step) {
        case 0:
            if (!settled) break;
            temperatures.push_back(lab.FloorTemperature);
            Shot("story_floor13_caption_50.png");
            if (StartPlaced(system, 1317, 1327, frame)) step = 1;
            break;
        case 1:  // the notice: a shot once it is full, then decide
            if (running != nullptr && running->Phase == 200 && running->Frame == 12) Shot("story_floor13_circle_notice.png");
            if (running != nullptr && running->Phase == 200 && running->Frame >= 13) bits = frames % 2 ? PAD_INPUT_1 : 0;
            if (settled && StartPlaced(system, 1316, 1327, frame)) step = 2;
            break;
        case 2:
            if (settled && StartPlaced(system, 1316, 1318, frame)) step = 3;
            break;
        case 3:
            if (!settled) break;
            temperatures.push_back(lab.FloorTemperature);
            Shot("story_floor13_caption_64.png");
            if (StartPlaced(system, 1317, 1327, frame)) step = 4;
            break;
        case 4:
            if (!settled) break;
            endX = lab.PosX;
            endY = lab.PosY;
            Mark("moved to (" + std::to_string(endX) + ", " + std::to_string(endY) + ")", frame);
            step = 5;
            return false;
        default: return false;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(Floor13MechanismRun, TwoSwitchesOpenACirclesWindow)
{
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    MechanismRun::shots = partytest::ScreenshotDir();
    MechanismRun::milestones.clear();

    const int result = storyrun::RunFrameLoop(
        content, {.frameLimit = 3000, .afterStartUp = MechanismRun::AtStart, .afterFrame = MechanismRun::AfterFrame}, 600);
    ASSERT_EQ(result, 0);
    for (const std::string& m : MechanismRun::milestones) std::printf("%s\n", m.c_str());
    ASSERT_EQ(MechanismRun::step, 5) << "the run stopped early";
    EXPECT_EQ(MechanismRun::temperatures, (std::vector<int>{500, 640}));
    EXPECT_EQ(MechanismRun::endX, 43);
    EXPECT_EQ(MechanismRun::endY, 35);
    EXPECT_EQ(MechanismRun::shotsTaken, 3);
    EXPECT_EQ(MechanismRun::shotResults, 3);
}

}  // namespace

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

struct MechanismRun : storyrun::RunRecord<MechanismRun> {
    static inline int step = 0;
    static inline int frames = 0;
    static inline int idle = 0;
    static inline std::vector<int> temperatures;
    static inline int endX = 0;
    static inline int endY = 0;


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
            if (storyrun::StartPlaced<MechanismRun>(system, 1317, frame, 1327)) step = 1;
            break;
        case 1:  // the notice: a shot once it is full, then decide
            if (running != nullptr && running->Phase == 200 && running->Frame == 12) Shot("story_floor13_circle_notice.png");
            if (running != nullptr && running->Phase == 200 && running->Frame >= 13) bits = frames % 2 ? PAD_INPUT_1 : 0;
            if (settled && storyrun::StartPlaced<MechanismRun>(system, 1316, frame, 1327)) step = 2;
            break;
        case 2:
            if (settled && storyrun::StartPlaced<MechanismRun>(system, 1316, frame, 1318)) step = 3;
            break;
        case 3:
            if (!settled) break;
            temperatures.push_back(lab.FloorTemperature);
            Shot("story_floor13_caption_64.png");
            if (storyrun::StartPlaced<MechanismRun>(system, 1317, frame, 1327)) step = 4;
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
    const int result = storyrun::PlayRun<MechanismRun>(3000, 600);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(MechanismRun::step, 5) << "the run stopped early";
    EXPECT_EQ(MechanismRun::temperatures, (std::vector<int>{500, 640}));
    EXPECT_EQ(MechanismRun::endX, 43);
    EXPECT_EQ(MechanismRun::endY, 35);
    EXPECT_EQ(MechanismRun::shotsTaken, 3);
    EXPECT_EQ(MechanismRun::shotResults, 3);
}

}  // namespace

// A headless run of the real frame loop on floor 11 with the generated content: the party walks
// into a sealed red passage and is stopped, uses the red switch, finds a red passage of the other
// class sealed now (its line shows), and walks through the passage that the switch opened.
// Screenshots: the switch's flash, the sealed passage's line, the party on the opened passage.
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
#include "events/FloorPlacement.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "tests/events/story/StoryRunSupport.h"

namespace {

// The red group's switch, a cell of its A passages (open at first) and of its B passages.
constexpr Cell kRedSwitch = {23, 74};
constexpr Cell kRedA = {48, 72};
constexpr Cell kRedB = {26, 70};

struct GateRun : storyrun::RunRecord<GateRun> {
    static inline int step = 0;
    static inline bool blockedBefore = false;
    static inline bool walkedThrough = false;
    static inline bool lineShown = false;
    static inline int pad = 0;  // the direction held towards the passage
    static inline Cell start = {0, 0};


    // Stands the party on an open cell beside the target, facing it; the pad bit of that facing.
    static int StandFacing(CLabyrinth& lab, Cell target)
    {
        struct Side {
            int facing, dx, dy, padBit;
        };
        const Side sides[] = {
            {1, 0, 1, PAD_INPUT_UP}, {2, -1, 0, PAD_INPUT_RIGHT}, {4, 0, -1, PAD_INPUT_DOWN}, {8, 1, 0, PAD_INPUT_LEFT}};
        for (const Side& s : sides) {
            const int x = target.x + s.dx;
            const int y = target.y + s.dy;
            if (x < 0 || y < 0 || x >= kFloorSize || y >= kFloorSize || lab.TerrainGrid[x][y] < 1) continue;
            lab.PosX = x;
            lab.PosY = y;
            lab.Facing = s.facing;
            return s.padBit;
        }
        return 0;
    }

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 40);
        CLabyrinth& lab = *system.labyrinth;
        system.sceneState = SCENE_LABYRINTH;
        system.sceneTimer = 0;
        lab.LabyrinthState = 0;
        lab.EndlessMode = 0;
        lab.Floor = 11;
        lab.LoadFloor(11);
        // The groups as their arming leaves them: every flag 1, the A passages 0.
        int* flags = system.events->eventFlags;
        for (int n = 1115; n <= 1126; ++n) flags[n] = 1;
        for (int n : {1116, 1120, 1124}) flags[n] = 0;
        pad = StandFacing(lab, kRedB);
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        CEventManager& events = *system.events;
        lab.EncounterGauge = 0;
        const bool walking = system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1;
        const CEvent* running = events.runningEvent;
        int bits = 0;
        switch (step) {
        case 0:  // on the floor, beside a sealed B passage: walking into it
            if (!walking) {
                // Decide cuts the floor's arrival short.
                bits = system.sceneState == SCENE_LABYRINTH && frame % 2 == 0 ? PAD_INPUT_1 : 0;
                break;
            }
            Mark("walking", frame);
            start = {lab.PosX, lab.PosY};
            bits = pad;
            step = 1;
            break;
        case 1:
            if (!walking) break;
            // A step would have taken the party out of the walk for its frames and onto the cell.
            blockedBefore = lab.PosX == start.x && lab.PosY == start.y;
            Mark(blockedBefore ? "stopped by the sealed passage" : "not stopped", frame);
            StandFacing(lab, kRedSwitch);
            bits = PAD_INPUT_1;
            step = 2;
            break;
        case 2:  // the switch: its white rises, the gates change under it
            if (running != nullptr && running->Number == 1115 && running->Phase == 10 && running->Frame == 30) {
                Mark("switch flash", frame);
                Shot("story_event1115_switch_flash.png");
            }
            if (walking && events.eventFlags[1116] == 1 && events.eventFlags[1117] == 0) {
                Mark("switch used", frame);
                StandFacing(lab, kRedA);
                bits = PAD_INPUT_1;
                step = 3;
            }
            break;
        case 3:  // an A passage, sealed now: its line, then decide
            if (running != nullptr && running->Number == 1116 && running->Frame == 30) {
                lineShown = running->DialogueOn == 1;
                Mark("gate line", frame);
                Shot("story_event1116_gate_line.png");
            }
            if (running != nullptr && running->Frame > 30) bits = frame % 2 == 0 ? PAD_INPUT_1 : 0;
            if (walking && running == nullptr && lineShown) {
                Mark("gate line closed", frame);
                pad = StandFacing(lab, kRedB);
                bits = pad;
                step = 4;
            }
            break;
        case 4:  // through the B passage the switch opened
            if (walking && !(lab.PosX == kRedB.x && lab.PosY == kRedB.y)) bits = frame % 2 == 0 ? pad : 0;
            if (walking && lab.PosX == kRedB.x && lab.PosY == kRedB.y) {
                walkedThrough = true;
                Mark("on the opened passage", frame);
                Shot("story_floor11_opened_passage.png");
                step = 5;
                return false;
            }
            break;
        default: return false;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(Floor11GatesRun, TheRedSwitchSealsOnePassageClassAndOpensTheOther)
{
    const int result = storyrun::PlayRun<GateRun>(3000, 600);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(GateRun::step, 5) << "the run stopped early";
    EXPECT_TRUE(GateRun::blockedBefore);
    EXPECT_TRUE(GateRun::lineShown);
    EXPECT_TRUE(GateRun::walkedThrough);
    EXPECT_EQ(GateRun::shotsTaken, 3);
    EXPECT_EQ(GateRun::shotResults, 3);
}

}  // namespace

// A headless run of the real frame loop at the great hole with the generated content: the party
// stands beside the guardian's cell on floor 47 and steps onto it; 4720 plays through both
// battles (won at once) and the burst to its end, back on the labyrinth; then the party enters
// floor 21 again, which has taken its second map and its extended list. Screenshots: the purple
// glow, the burst, and the new corridor of floor 21.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>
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
#include "party/CUnit.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/events/story/StoryRunSupport.h"

namespace {

struct HoleRun : storyrun::RunRecord<HoleRun> {
    static inline int step = 0;
    static inline int frames = 0;
    static inline std::vector<int> levels;  // 9411's level in each battle
    static inline int battleSeen = 0;
    static inline int changedCells = 0;
    static inline std::vector<int> placed;  // floor 21's placed events after the new entry

    static bool At(const CEvent* e, int phase, int frame)
    {
        return e != nullptr && e->Number == 4720 && e->Phase == phase && e->Frame == frame;
    }

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 200);
        int* flags = system.events->eventFlags;
        flags[30] = 2;  // the prologue, the story and the epilogue are behind the party
        flags[2014] = 2;
        flags[54] = 2;
        flags[60] = 2;
        flags[4720] = 1;
        flags[4724] = 1;
        // East of the guardian's cell, facing it.
        floorrun::ArriveOn(system, 47, 61, 68, 8);
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        lab.EncounterGauge = 0;
        const bool walking = system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1;
        CEvent* running = system.events->runningEvent;
        frames += 1;
        int bits = frames % 2 == 0 ? PAD_INPUT_1 : 0;
        switch (step) {
        case 0:  // one step west onto (60, 68)
            bits = walking && frames % 2 == 0 ? PAD_INPUT_LEFT : 0;
            if (running != nullptr && running->Number == 4720) {
                Mark("event 4720", frame);
                step = 1;
            }
            if (frames > 3000) return false;
            break;
        case 1:  // both battles, won at once, to the end of the scene
            if (system.sceneState == SCENE_BATTLE) {
                CBattleManager& battle = *system.battle;
                if (!battleSeen) {
                    battleSeen = 1;
                    levels.push_back(battle.units[13] != nullptr ? battle.units[13]->level : 0);
                    Mark("battle", frame);
                }
                if (battle.phase == 1) {
                    battle.phase = 10;
                    battle.victoryState = 0;
                    system.sceneTimer = 0;
                }
                bits = frames % 2 == 0 && system.sceneTimer >= 2 ? PAD_INPUT_1 : 0;
                break;
            }
            battleSeen = 0;
            if (At(running, 420, 80)) {
                Mark("glow", frame);
                Shot("story_event4720_glow.png");
            }
            if (At(running, 730, 30)) {
                Mark("burst", frame);
                Shot("story_event4720_burst.png");
            }
            if (running == nullptr && system.events->eventFlags[4720] == 2 && walking) {
                Mark("back on floor 47", frame);
                step = 2;
            }
            break;
        case 2: {  // floor 21 again, on the corridor its second map opens
            bits = 0;
            lab.Floor = 21;
            lab.LoadFloor(21);
            lab.PosX = 60;
            lab.PosY = 100;
            lab.Facing = 1;
            lab.LabyrinthState = 0;
            system.sceneTimer = 0;
            // The terrain against the one the floor had before.
            static int before[128][128];
            memcpy(before, lab.TerrainGrid, sizeof before);
            system.events->eventFlags[4720] = 1;
            lab.ReadFloorGrids(21);
            for (int x = 0; x < 128; ++x) {
                for (int y = 0; y < 128; ++y) changedCells += lab.TerrainGrid[x][y] != before[x][y] ? 1 : 0;
            }
            system.events->eventFlags[4720] = 2;
            lab.ReadFloorGrids(21);
            for (const CEvent* e : system.events->placedEvents) {
                if (e != nullptr) placed.push_back(e->Number);
            }
            Mark("floor 21", frame);
            step = 3;
            break;
        }
        case 3:
            bits = 0;
            if (walking) {
                Mark("walking on floor 21", frame);
                Shot("story_floor21_after_the_hole.png");
                step = 4;
                return false;
            }
            break;
        default: return false;
        }
        if (system.sceneState == SCENE_EVENT && running != nullptr && running->Number == 4720) {
            const bool waiting = (running->Phase == 420 && running->Frame < 80) ||
                                 (running->Phase == 730 && running->Frame < 30);
            if (!waiting) scripttest::SkipToNextCue(*running);
            if (waiting) bits = 0;
            // The burst and the dip pass without a cue of their own.
            int& f = running->Frame;
            if (running->Phase == 730 && f > 30 && f < 179) f = 179;
            if (running->Phase == 730 && f > 180 && f < 499) f = 499;
            if (running->Phase == 810 && f > 1 && f < 119) f = 119;
            if (running->Phase == 810 && f > 120 && f < 279) f = 279;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(GreatHoleRun, TheGuardianIsBeatenTwiceAndFloor21Changes)
{
    const int result = storyrun::PlayRun<HoleRun>(12000, 900);

    ASSERT_EQ(result, 0);
    ASSERT_EQ(HoleRun::step, 4) << "the run stopped early";
    EXPECT_EQ(HoleRun::levels, (std::vector<int>{199, 229}));
    EXPECT_GT(HoleRun::changedCells, 0);
    const std::vector<int> scenes = {2115, 2116, 2117, 2123, 2124};
    const auto first = std::find(HoleRun::placed.begin(), HoleRun::placed.end(), 2115);
    ASSERT_NE(first, HoleRun::placed.end());
    EXPECT_EQ(std::vector<int>(first, first + std::min<long>(5, HoleRun::placed.end() - first)), scenes);
    EXPECT_EQ(HoleRun::shotsTaken, 3);
    EXPECT_EQ(HoleRun::shotResults, 3);
}

}  // namespace

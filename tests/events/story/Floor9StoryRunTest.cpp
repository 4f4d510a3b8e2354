// A headless run of the real frame loop on floor 9 with the generated content: the boss scene
// (913) is started from its placed slot with its first battle already behind it, at the last line
// before the second battle, where Pc45 and Pc46 stand in the front row as guest fighters. The
// battle is won at its first command and hands back to the scene. Screenshot: that first command,
// the guests in front.
#include <gtest/gtest.h>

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
#include "tests/tools/ContentTestHelpers.h"
#include "tests/events/story/StoryRunSupport.h"

namespace {

struct Floor9Run : storyrun::RunRecord<Floor9Run> {
    static inline int step = 0;
    static inline int bits = 0;
    static inline int frames = 0;
    static inline bool fought = false;
    static inline int frontIds[4] = {0, 0, 0, 0};
    static inline int frontLevels[4] = {0, 0, 0, 0};
    static inline int boss = 0;
    static inline int kind = 0;
    static inline int levels45And46 = 0;
    static inline bool guestsKept = false;

    static CEvent* Running(CGameSystem& system) { return system.events->runningEvent; }

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 40);
        int* flags = system.events->eventFlags;
        flags[913] = 1;
        floorrun::ArriveOn(system, 9, 47, 46, 8);
        levels45And46 = system.roster->GetRecord(45)->level * 100 + system.roster->GetRecord(46)->level;
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        lab.EncounterGauge = 0;
        CEvent* running = Running(system);
        frames += 1;
        bits = frames % 2 == 0 ? PAD_INPUT_1 : 0;
        switch (step) {
        case 0:  // on the floor: the boss scene, its first battle won, at Pc40's last word before the second
            bits = 0;
            if (!storyrun::StartPlaced<Floor9Run>(system, 913, frame)) return false;
            step = 1;
            break;
        case 1:  // the scene's pictures loaded, on to the line before the second battle
            if (running != nullptr && running->Phase == 10) {
                running->Phase = 390;
                running->Frame = 0;
                step = 2;
            }
            break;
        case 2:  // the battle, won at its first command
            if (system.sceneState == SCENE_BATTLE) {
                CBattleManager& battle = *system.battle;
                if (battle.phase == 1 && !fought) {
                    fought = true;
                    Mark("battle", frame);
                    for (int s = 0; s < 4; ++s) {
                        const CUnit* u = battle.units[s];
                        frontIds[s] = u != nullptr ? u->unitId : 0;
                        frontLevels[s] = u != nullptr ? u->level : 0;
                    }
                    boss = battle.units[13] != nullptr ? battle.units[13]->unitId : 0;
                    kind = battle.battleKind;
                    const std::string path = shots + "/story_event913_guests.png";
                    shotResults += KitTest_SavePng(DX_SCREEN_BACK, path.c_str()) == 0 ? 1 : 0;
                    battle.phase = 10;
                    battle.victoryState = 0;
                    system.sceneTimer = 0;
                }
                bits = frames % 2 == 0 && system.sceneTimer >= 2 ? PAD_INPUT_1 : 0;
                break;
            }
            if (fought && system.sceneState == SCENE_EVENT && running != nullptr && running->Phase == 410) {
                Mark("back in the scene", frame);
                guestsKept = levels45And46 ==
                             system.roster->GetRecord(45)->level * 100 + system.roster->GetRecord(46)->level;
                step = 3;
                return false;
            }
            break;
        default: return false;
        }
        if (system.sceneState == SCENE_EVENT && running != nullptr) scripttest::SkipToNextCue(*running);
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(Floor9StoryRun, Event913PlaysItsSecondBattleWithTheGuestsInTheFrontRow)
{
    const int result = storyrun::PlayRun<Floor9Run>(2000, 900);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(Floor9Run::step, 3) << "the run stopped early";
    EXPECT_EQ(Floor9Run::frontIds[0], 45);
    EXPECT_EQ(Floor9Run::frontIds[1], 46);
    EXPECT_EQ(Floor9Run::frontIds[2], 3);
    EXPECT_EQ(Floor9Run::frontIds[3], 4);
    EXPECT_EQ(Floor9Run::frontLevels[0], 56);
    EXPECT_EQ(Floor9Run::frontLevels[1], 56);
    EXPECT_EQ(Floor9Run::frontLevels[2], 40);
    EXPECT_EQ(Floor9Run::boss, 9094);
    EXPECT_EQ(Floor9Run::kind, 4);
    EXPECT_TRUE(Floor9Run::guestsKept);
    EXPECT_EQ(Floor9Run::shotResults, 1);
}

}  // namespace

// A headless run of the real frame loop on floor 7 with the generated content: the party stands
// on the floor, the first doll glimpse (710) plays from its placed slot, then Pc28's scene (721)
// shows her three dolls, hands over to its battle, which is won at once, and plays to its end.
// Screenshots: the glimpse, the three dolls, the battle's first frame and its first command.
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
#include "tests/events/script/ScriptDriver.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "tests/events/story/StoryRunSupport.h"

namespace {

struct DollRun : storyrun::RunRecord<DollRun> {
    static inline int step = 0;
    static inline int bits = 0;
    static inline int frames = 0;
    static inline int battleUnits = 0;
    static inline int recruited = 0;

    static CEvent* Running(CGameSystem& system) { return system.events->runningEvent; }

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 20);
        int* flags = system.events->eventFlags;
        flags[700] = 2;
        flags[710] = 1;
        flags[721] = 1;
        floorrun::ArriveOn(system, 7, 45, 40, 4);
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CEventManager& events = *system.events;
        CLabyrinth& lab = *system.labyrinth;
        lab.EncounterGauge = 0;
        const bool walking = system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1;
        CEvent* running = Running(system);
        frames += 1;
        // Decide on every other frame moves the lines on.
        bits = frames % 2 == 0 ? PAD_INPUT_1 : 0;
        switch (step) {
        case 0:  // on the floor: the first glimpse
            bits = 0;
            if (walking && storyrun::StartPlaced<DollRun>(system, 710, frame)) step = 1;
            if (walking && step == 0) return false;
            break;
        case 1:  // 710: the doll between the trees, pictured while it is opaque
            if (running != nullptr && running->Number == 710 && running->Phase == 10 && running->Frame == 40) {
                Mark("glimpse", frame);
                Shot("story_event710_glimpse.png");
            }
            if (walking && events.eventFlags[710] == 2) {
                Mark("event 710 done", frame);
                step = 2;
            }
            break;
        case 2:  // Pc28's dolls
            bits = 0;
            if (walking && storyrun::StartPlaced<DollRun>(system, 721, frame)) step = 3;
            if (walking && step == 2) return false;
            break;
        case 3:  // the three dolls, then the battle's first frame, won at once
            if (running != nullptr && system.sceneState == SCENE_EVENT && running->Phase == 130 &&
                running->Frame == 10) {
                Mark("three dolls", frame);
                Shot("story_event721_dolls.png");
            }
            if (system.sceneState == SCENE_BATTLE) {
                CBattleManager& battle = *system.battle;
                for (int slot = 12; slot < 17; ++slot) battleUnits += battle.units[slot] != nullptr ? 1 : 0;
                Mark("battle", frame);
                Shot("story_event721_battle.png");
                step = 4;
            }
            break;
        case 4:  // the victory, back to the event, on to its end
            if (system.sceneState == SCENE_BATTLE) {
                CBattleManager& battle = *system.battle;
                if (battle.phase == 1) {
                    // The first frame is black under the battle's opening; the units show once
                    // the command input is up.
                    Mark("battle commands", frame);
                    Shot("story_event721_battle_commands.png");
                    battle.phase = 10;
                    battle.victoryState = 0;
                    system.sceneTimer = 0;
                }
                bits = frames % 2 == 0 && system.sceneTimer >= 2 ? PAD_INPUT_1 : 0;
                break;
            }
            if (walking && events.eventFlags[721] == 2) {
                Mark("event 721 done", frame);
                recruited = system.roster->words[Word::recruitedFlags + 28];
                step = 5;
                return false;
            }
            break;
        default: return false;
        }
        // Frames on which a script does nothing are passed over, except up to a picture's frame.
        if (system.sceneState == SCENE_EVENT && running != nullptr) {
            const bool waiting = (running->Number == 710 && running->Phase == 10 && running->Frame < 40) ||
                                 (running->Number == 721 && running->Phase == 130 && running->Frame < 10);
            if (!waiting) scripttest::SkipToNextCue(*running);
            if (waiting) bits = 0;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(Floor7StoryRun, TheDollGlimpseAndPc28sDollsThroughTheirBattle)
{
    const int result = storyrun::PlayRun<DollRun>(6000, 900);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(DollRun::step, 5) << "the run stopped early";
    EXPECT_EQ(DollRun::recruited, 1);
    EXPECT_GE(DollRun::battleUnits, 1);
    EXPECT_EQ(DollRun::shotsTaken, 4);
    EXPECT_EQ(DollRun::shotResults, 4);
}

}  // namespace

// A headless run of the real frame loop through the story's end with the generated content: the
// party stands on floor 20 before the last boss, 2013 plays to its battle, which is won at once,
// then through the white-out and the closing talks to the ending, which takes the party home,
// where the town's top starts the epilogue. Screenshots: the white-out, the closing talk over the
// town, and the epilogue's first line in the town after the return.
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
#include "town/CTown.h"

namespace {

struct EndingRun : storyrun::RunRecord<EndingRun> {
    static inline int step = 0;
    static inline int frames = 0;
    static inline int enemy = 0;
    static inline int epilogueStarted = 0;

    static bool At(const CEvent* e, int number, int phase, int frame)
    {
        return e != nullptr && e->Number == number && e->Phase == phase && e->Frame == frame;
    }

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 90);
        int* flags = system.events->eventFlags;
        flags[30] = 2;  // the prologue is behind the party
        flags[2013] = 1;
        floorrun::ArriveOn(system, 20, 60, 110, 1);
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
        case 0:  // on floor 20, before the last boss
            bits = 0;
            if (walking && storyrun::StartPlaced<EndingRun>(system, 2013, frame)) step = 1;
            if (walking && step == 0) return false;
            break;
        case 1:  // to the battle, won at once
            if (system.sceneState == SCENE_BATTLE) {
                CBattleManager& battle = *system.battle;
                if (enemy == 0) {
                    enemy = battle.savedEnemies[1];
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
            if (At(running, 2013, 360, 200)) {
                Mark("white-out", frame);
                Shot("story_event2013_whiteout.png");
            }
            if (At(running, 2013, 400, 10)) {
                Mark("closing talk", frame);
                Shot("story_event2013_town_talk.png");
                step = 2;
            }
            break;
        case 2:  // the ending and the return
            if (system.sceneState == SCENE_TOWN || (running != nullptr && running->Number == 60)) {
                Mark("home", frame);
                step = 3;
            }
            break;
        case 3:  // the epilogue in the town
            if (running != nullptr && running->Number == 60) epilogueStarted = 1;
            if (At(running, 60, 10, 40)) {
                Mark("epilogue", frame);
                Shot("story_event60_town_after_return.png");
                step = 4;
                return false;
            }
            break;
        default: return false;
        }
        if (system.sceneState == SCENE_EVENT && running != nullptr) {
            const bool waiting = (running->Number == 2013 && ((running->Phase == 360 && running->Frame < 200) ||
                                                              (running->Phase == 400 && running->Frame < 10))) ||
                                 (running->Number == 60 && running->Phase <= 10);
            if (!waiting) scripttest::SkipToNextCue(*running);
            if (waiting) bits = 0;
            // The long stretches without cues (the white-out, the fade to the last place, the
            // last line's fade, the epilogue's opening) are passed over to their ends.
            const int number = running->Number;
            const int phase = running->Phase;
            int& f = running->Frame;
            if (number == 2013 && phase == 360 && f > 200 && f < 399) f = 399;
            if (number == 2013 && phase == 940 && f < 127) f = 127;
            if (number == 2013 && phase == 1090 && f < 299) f = 299;
            if (number == 60 && phase == 0 && f > 1 && f < 59) f = 59;
            if (number == 60 && phase == 10 && f > 1 && f < 39) f = 39;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(FinalBattleRun, TheLastBattleTheWhiteOutAndTheReturnToTheTown)
{
    const int result = storyrun::PlayRun<EndingRun>(12000, 900);
    // The ending writes its mark into the settings file.
    const std::vector<uint8_t> settingsAfter = content_test::ReadBytes(partytest::GeneratedContent() + "/save/sys.ngd");

    ASSERT_EQ(result, 0);
    ASSERT_EQ(EndingRun::step, 4) << "the run stopped early";
    EXPECT_EQ(EndingRun::enemy, 9202);
    EXPECT_EQ(EndingRun::epilogueStarted, 1);
    ASSERT_GE(settingsAfter.size(), 8u);
    EXPECT_EQ(settingsAfter[7], 1);
    EXPECT_EQ(EndingRun::shotsTaken, 3);
    EXPECT_EQ(EndingRun::shotResults, 3);
}

}  // namespace

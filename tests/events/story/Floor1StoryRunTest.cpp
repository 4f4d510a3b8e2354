// A headless run of the real frame loop: a new game goes through the labyrinth gate to floor 1,
// where event 100 plays on the arrival; then, with the first quest done, event 111 starts from
// its placed slot and hands over to its battle against boss 9002, which is fought through the
// command menu and won, and the event plays to its banner and its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "party/CPartyRoster.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

namespace {

struct StoryRun : storyrun::RunRecord<StoryRun> {
    static inline int bits = 0;
    static inline int released = 0;
    static inline int step = 0;
    static inline int recruited = 0;
    static inline int bossNumber = 0;
    static inline int bossPicture = 0;
    static inline int bossTurns = 0;
    static inline bool bossGone = false;

    // A press lasts one frame, then one frame of nothing, so every press is a fresh one.
    static void Press(int b)
    {
        bits = released ? b : 0;
        released = !released;
    }
    static CEvent* Running(CGameSystem& system) { return system.events->runningEvent; }
    static void AfterStartUp(CGameSystem& system) { system.screenEffect = 0; }
    static void BeforeScene(CGameSystem& system, int frame)
    {
        if (step != 5 || system.sceneState != SCENE_BATTLE) return;
        CUnit* boss = system.battle->units[13];
        if (boss == nullptr) return;
        if (bossNumber == 0) {
            bossNumber = boss->unitId;
            bossPicture = boss->sprite;
            Mark("boss " + std::to_string(boss->unitId) + " with " + std::to_string(boss->hp) + " HP", frame);
        }
        // A new party cannot wear down the boss's 3580 HP in a test's time: once the boss has
        // played its first turn it is left at 1 HP, and the party's attack ends the fight.
        if (boss->aiScratch[99] > bossTurns) {
            bossTurns = boss->aiScratch[99];
            if (bossTurns == 1) {
                Mark("boss turn 1", frame);
                boss->hp = 1;
            }
        }
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        CEventManager& events = *system.events;
        bits = 0;
        switch (step) {
        case 0:  // the title: New Game
            if (system.sceneState == SCENE_TOWN) {
                Mark("town", frame);
                step = 1;
            } else if (system.title->titleState == 0) {
                Press(PAD_INPUT_1);
            } else if (system.title->titleState == 1 && system.sceneTimer >= 60) {
                Press(system.title->menuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
            }
            break;
        case 1:  // the labyrinth gate, the start of floor 1
            if (town.facility == 0 && town.squareState == 1) {
                Press(town.squareCursor == 5 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
                Press(town.WarpCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (system.sceneState == SCENE_LABYRINTH) {
                Mark("floor " + std::to_string(system.labyrinth->Floor), frame);
                step = 2;
            }
            break;
        case 2:  // event 100 on the arrival: a line on screen, then decide through it
            if (system.sceneState == SCENE_EVENT && Running(system) != nullptr && Running(system)->Number == 100) {
                CEvent& e = *Running(system);
                if (e.Phase == 20 && e.Frame == 40) {
                    Mark("event 100 line", frame);
                    Shot("story_event100_line.png");
                }
                if (e.Phase != 20 || e.Frame >= 40) Press(PAD_INPUT_1);
            } else if (system.sceneState == SCENE_LABYRINTH && events.eventFlags[100] == 2) {
                Mark("event 100 done", frame);
                step = 3;
            }
            break;
        case 3: {  // the first quest done by the scripts before it: 111 starts from its slot
            if (system.sceneState != SCENE_LABYRINTH || system.labyrinth->LabyrinthState != 1) break;  // walking
            events.eventFlags[110] = 2;
            events.eventFlags[112] = 2;
            events.eventFlags[113] = 2;
            events.eventFlags[111] = 1;
            for (int slot = 0; slot < kPlacedEventSlots; ++slot) {
                const CEvent* placed = events.placedEvents[slot];
                if (placed == nullptr || placed->Number != 111) continue;
                system.triggerSlot = slot;
                system.sceneState = SCENE_EVENT;
                events.StartEvent(111, placed->CellX, placed->CellY, placed->Param);
                Mark("event 111 at (" + std::to_string(placed->CellX) + ", " + std::to_string(placed->CellY) +
                         ") param " + std::to_string(placed->Param),
                     frame);
                step = 4;
                break;
            }
            break;
        }
        case 4:  // its lines up to the battle
            if (system.sceneState == SCENE_BATTLE) {
                Mark("battle", frame);
                step = 5;
            } else if (Running(system) != nullptr && Running(system)->Phase < 190) {
                Press(PAD_INPUT_1);
            }
            break;
        case 5:  // the battle: the command menu takes the first command and the first target
            if (system.sceneState != SCENE_BATTLE) break;
            if (system.battle->phase == 1 && bossTurns == 1 && shotResults == 1) {
                Shot("story_event111_boss.png");
            } else if (system.battle->phase == 2) {
                Press(PAD_INPUT_1);
            } else if (system.battle->phase == 10) {
                bossGone = system.battle->units[13] == nullptr;
                Mark("battle won", frame);
                step = 6;
            }
            break;
        case 6:  // the victory screen, back to the event, on to the banner
            if (system.sceneState == SCENE_BATTLE) {
                Press(system.sceneTimer >= 2 ? PAD_INPUT_1 : 0);
                break;
            }
            if (Running(system) == nullptr || Running(system)->Number != 111) break;
            if (Running(system)->Phase == 200 && Running(system)->Frame == 1) Mark("resumed", frame);
            if (Running(system)->Phase == 330 && Running(system)->Frame == 120) {
                Mark("banner", frame);
                Shot("story_event111_banner.png");
            }
            if (Running(system)->Phase == 200 && Running(system)->Frame < 120) break;
            if (Running(system)->Phase == 330 && Running(system)->Frame < 120) break;
            Press(PAD_INPUT_1);
            break;
        default: break;
        }
        // Frames on which a script does nothing are passed over, except while the line to be
        // pictured types itself out.
        CEvent* running = Running(system);
        if (system.sceneState == SCENE_EVENT && running != nullptr && !(running->Number == 100 && running->Phase == 20))
            scripttest::SkipToNextCue(*running);
        if (step == 6 && system.sceneState == SCENE_LABYRINTH && events.eventFlags[111] == 2) {
            Mark("event 111 done", frame);
            recruited = system.roster->words[Word::recruitedFlags + 6];
            step = 7;
            return false;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(Floor1StoryRun, Event100PlaysOnArrivalAndEvent111ThroughItsBattleAndBanner)
{
    const WinMainTestHooks hooks = HooksOf<StoryRun>(2500);
    // The town's own scenes, the prologue first, stand as their flags: the run is about floor 1.
    const int result = storyrun::PlayRun<StoryRun>(hooks, 1200, townrun::MakeTownStories);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(StoryRun::step, 7) << "the run stopped early";
    EXPECT_EQ(StoryRun::recruited, 1);
    EXPECT_EQ(StoryRun::bossNumber, 9002);
    EXPECT_GT(StoryRun::bossPicture, 0);
    EXPECT_GE(StoryRun::bossTurns, 1);
    EXPECT_TRUE(StoryRun::bossGone);
    EXPECT_EQ(StoryRun::shotResults, 3);
}

}  // namespace

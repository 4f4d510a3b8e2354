// A headless run of the real frame loop through event 319, the battle fought with guest fighters:
// a new game reaches floor 1, where the event is started as the labyrinth starts it; its lines
// lead to the battle, where Pc44 and Pc42 stand in the front row at level 54. The first battle
// is lost (the front row falls), which sends the party home; the party goes out again, the event
// plays anew and this time the boss falls. Neither outcome leaves a mark on the two records.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "tables/CRosterRecord.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

namespace {

// What a battle could change of a guest's record.
struct Kept {
    int level = 0;
    int raises = 0;
    int64_t maxHp = 0, hp = 0, mp = 0, tp = 0;
    static Kept Of(const CRosterRecord& r)
    {
        Kept k;
        k.level = r.level;
        for (int32_t n : r.extraRaises) k.raises += n;
        k.maxHp = r.stats[StatMaxHp];
        k.hp = r.hp;
        k.mp = r.mp;
        k.tp = r.tp;
        return k;
    }
    bool operator==(const Kept& o) const
    {
        return level == o.level && raises == o.raises && maxHp == o.maxHp && hp == o.hp && mp == o.mp && tp == o.tp;
    }
};

struct GuestRun : storyrun::RunRecord<GuestRun> {
    static inline storyrun::Pad pad;
    static inline int leg = storyrun::LEG_TITLE;
    static inline int step = 0;
    static inline int round = 0;  // 0: the battle that is lost, 1: the one that is won
    static inline Kept pc44, pc42;
    static inline bool keptAfterDefeat = false;
    static inline bool keptAfterVictory = false;
    static inline int guestLevels[2] = {0, 0};
    static inline int guestIds[2] = {0, 0};
    static inline bool guestsFull = false;
    static inline int bossNumber = 0;
    static inline int record = -1;
    static inline int average = 0;
    static inline int flagAfterDefeat = 0;

    static CEvent* Running(CGameSystem& system) { return system.events->runningEvent; }
    static bool Kept44And42(CGameSystem& system)
    {
        return Kept::Of(*system.roster->GetRecord(44)) == pc44 && Kept::Of(*system.roster->GetRecord(42)) == pc42;
    }
    static void AfterStartUp(CGameSystem& system) { system.screenEffect = 0; }
    static void BeforeScene(CGameSystem& system, int)
    {
        if (step != 5 || system.sceneState != SCENE_BATTLE) return;
        CBattleManager& battle = *system.battle;
        if (round == 0 && battle.phase == 3 && shotResults == 1) {
            // The front row falls with whatever acts first.
            for (int s = 0; s < 4; ++s) battle.downFlags[s] = battle.units[s] != nullptr ? 1 : 0;
        } else if (round == 1 && battle.units[13] != nullptr && battle.phase != 3) {
            battle.units[13]->hp = 1;  // the guests' first blow ends it
        }
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CEventManager& events = *system.events;
        CBattleManager& battle = *system.battle;
        pad.bits = 0;
        switch (step) {
        case 0:  // out to floor 1, the first time from the title, the second from home
            storyrun::TowardsFloorOne(system, pad, leg);
            if (leg == storyrun::LEG_WALKING) {
                Mark("floor " + std::to_string(system.labyrinth->Floor), frame);
                step = 3;
            }
            break;
        case 3: {  // event 319 started on the party's cell, as a step onto its mark starts it
            events.eventFlags[100] = 2;
            events.eventFlags[319] = 1;
            events.eventFlags[326] = 1;
            if (round == 0) {
                pc44 = Kept::Of(*system.roster->GetRecord(44));
                pc42 = Kept::Of(*system.roster->GetRecord(42));
            }
            system.sceneState = SCENE_EVENT;
            events.StartEvent(319, system.labyrinth->PosX, system.labyrinth->PosY, 32);
            Mark("event 319, round " + std::to_string(round), frame);
            step = 4;
            break;
        }
        case 4:  // its lines up to the battle
            if (system.sceneState == SCENE_BATTLE) {
                Mark("battle", frame);
                step = 5;
                if (round == 0) {
                    // The units as the battle receives them, before its first frame.
                    for (int s = 0; s < 2; ++s) {
                        const CUnit* u = battle.units[s];
                        guestIds[s] = u != nullptr ? u->unitId : 0;
                        guestLevels[s] = u != nullptr ? u->level : 0;
                        const bool full = u != nullptr && u->hp == u->stats[StatMaxHp] &&
                                          u->mp == u->stats[StatMaxMp] && u->tp == u->stats[StatMaxTp];
                        guestsFull = s == 0 ? full : guestsFull && full;
                    }
                    bossNumber = battle.units[13] != nullptr ? battle.units[13]->unitId : 0;
                }
            } else if (Running(system) != nullptr && Running(system)->Phase < 350) {
                pad.Press(PAD_INPUT_1);
            }
            break;
        case 5:  // the battle
            if (system.sceneState == SCENE_TOWN && round == 0) {
                Mark("home", frame);
                keptAfterDefeat = Kept44And42(system);
                flagAfterDefeat = events.eventFlags[319];
                round = 1;
                leg = storyrun::LEG_TOWN;
                step = 0;
                break;
            }
            if (system.sceneState != SCENE_BATTLE) break;
            if (round == 0 && battle.phase == 2 && shotResults == 0) {
                shotResults += storyrun::SaveShot(shots, "story_event319_guests.png") ? 1 : 0;
            } else if (battle.phase == 2) {
                pad.Press(PAD_INPUT_1);
            } else if (battle.phase == 10 || battle.phase == 20) {
                if (battle.phase == 10 && round == 1) {
                    Mark("battle won", frame);
                    step = 6;
                }
                pad.Press(system.sceneTimer >= 240 ? PAD_INPUT_1 : 0);
            }
            break;
        case 6:  // the victory screen, back to the event, on to its end
            if (system.sceneState == SCENE_BATTLE) {
                pad.Press(system.sceneTimer >= 2 ? PAD_INPUT_1 : 0);
                break;
            }
            if (Running(system) == nullptr || Running(system)->Number != 319) break;
            if (Running(system)->Phase == 360 && Running(system)->Frame == 1) {
                Mark("resumed", frame);
                record = system.roster->words[Word::DefeatCounts + 9030];
                average = system.roster->GetAverageLevel();
                keptAfterVictory = Kept44And42(system);
            }
            if (Running(system)->Phase == 360 && Running(system)->Frame < 120) break;
            pad.Press(PAD_INPUT_1);
            break;
        default: break;
        }
        CEvent* running = Running(system);
        if (system.sceneState == SCENE_EVENT && running != nullptr) scripttest::SkipToNextCue(*running);
        if (step == 6 && system.sceneState == SCENE_LABYRINTH && events.eventFlags[319] == 2) {
            Mark("event 319 done", frame);
            step = 7;
            return false;
        }
        KitTest_SetJoypad(pad.bits);
        return true;
    }
};

TEST(Floor3GuestBattleRun, Event319IsLostThenWonWithItsGuestsAndTheirRecordsStayAsTheyWere)
{
    const WinMainTestHooks hooks = HooksOf<GuestRun>(4000);
    // The town's own scenes, the prologue first, stand as their flags: the run is about the floor.
    const int result = storyrun::PlayRun<GuestRun>(hooks, 1200, townrun::MakeTownStories);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(GuestRun::step, 7) << "the run stopped early";
    EXPECT_EQ(GuestRun::guestIds[0], 44);
    EXPECT_EQ(GuestRun::guestIds[1], 42);
    EXPECT_EQ(GuestRun::guestLevels[0], 54);
    EXPECT_EQ(GuestRun::guestLevels[1], 54);
    EXPECT_TRUE(GuestRun::guestsFull);
    EXPECT_EQ(GuestRun::bossNumber, 9030);
    EXPECT_TRUE(GuestRun::keptAfterDefeat);
    EXPECT_EQ(GuestRun::flagAfterDefeat, 1);
    EXPECT_TRUE(GuestRun::keptAfterVictory);
    EXPECT_EQ(GuestRun::record, GuestRun::average);
    EXPECT_EQ(GuestRun::shotResults, 1);
}

}  // namespace

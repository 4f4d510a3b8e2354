// The encounter gauge, the check that starts a random battle, the battle music, the field-boss
// contact, the corridor's step budget, and what follows a battle up to the return home.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CRosterRecord.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/labyrinth/WalkTestSupport.h"
#include "town/CTown.h"

namespace {

using coretest::kDecide;

// Each test sets labyrinth, system and roster fields directly, then advances the game one frame at
// a time with Frame or Frames. Random results are queued with KitTest_QueueRand and the GetRand
// calls are read back from the recorded log, so a test pins both the ranges drawn and the outcome.
class Encounters : public walktest::WalkFixture {
protected:
    // The GetRand ranges drawn by one step east (or one slid cell), the gauge growth among them.
    std::vector<std::string> RangesOfStep()
    {
        // Clearing the log first keeps draws made by earlier frames out of the result. The 18
        // frames after the press let the step, or the slide over one cell, run to its end before
        // recording stops, and keeping only GetRand lines means no other logged call can change
        // the comparison.
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        Frame(PAD_INPUT_RIGHT);
        Frames(18);
        KitTest_SetRecording(false);
        return coretest::Only(KitTest_TakeLog(), {"GetRand"});
    }
    // Facing 2 is the direction that PAD_INPUT_RIGHT walks in these tests, and opening x and x + 1
    // on row y leaves exactly one free step east.
    void Corridor(int x, int y)
    {
        lab->PosX = x;
        lab->PosY = y;
        lab->Facing = 2;
        OpenRow(x, x + 1, y);
    }
};

TEST_F(Encounters, GaugeGrowthDrawsByFactorAbilitiesZonesAndTheCorridorBuff)
{
    // Each case pins the range of the single gauge draw. Floor 8 from (76, 10) draws 55 but from
    // (75, 79) the full 100, so the cut depends on the cell, and it also combines with the two
    // abilities: 25 becomes 14.
    struct Case {
        const char* what;
        int floor, x, y, factor, endless, buff;
        int ability226, ability342;
        const char* draw;
    };
    const Case cases[] = {
        {"plain step", 1, 10, 10, 24, 0, 0, 0, 0, "GetRand(24)"},
        {"abilities raise to 25", 1, 10, 10, 100, 0, 0, 5, 3, "GetRand(25)"},
        {"and the outskirts of floor 8", 8, 76, 10, 100, 0, 0, 5, 3, "GetRand(14)"},
        {"floor 8 from (76, 10): reduced", 8, 76, 10, 100, 0, 0, 0, 0, "GetRand(55)"},
        {"floor 8 from (75, 79): not", 8, 75, 79, 100, 0, 0, 0, 0, "GetRand(100)"},
        {"corridor level with the buff", 8, 90, 90, 20, 1, 35, 0, 0, "GetRand(13)"},
    };
    Member(0, 1);
    for (const Case& c : cases) {
        lab->Floor = c.floor;
        lab->EncounterFactor = c.factor;
        lab->EndlessMode = c.endless;
        // A full step budget and limit keep the corridor case from ending the walk, so the step
        // always reaches its gauge draw.
        lab->CorridorSteps = 100;
        lab->CorridorStepLimit = 100;
        // The second value is zero in every case but the last, so only the corridor case is
        // affected by the buff.
        lab->FloorBuffs[8] = {2, c.buff};
        GiveAbility(1, 226, c.ability226);
        GiveAbility(1, 342, c.ability342);
        Corridor(c.x, c.y);
        // With the gauge at 0 and the draw queued as 0, the gauge after the step is 1, so the
        // growth is the draw plus one.
        lab->EncounterGauge = 0;
        KitTest_QueueRand({0});
        const std::vector<std::string> draws = RangesOfStep();
        ASSERT_EQ(draws.size(), 1u) << c.what;
        EXPECT_EQ(draws[0], std::string(c.draw) + "=0") << c.what;
        EXPECT_EQ(lab->EncounterGauge, 1) << c.what;
    }
}

TEST_F(Encounters, ASlideGrowsTheGaugeAtAQuarterAndTheZoneAppliesEvenInTheCorridor)
{
    Open(10, 10);
    OpenRow(11, 12, 10, CELL_SLIDE);
    Open(13, 10);
    lab->Facing = 2;
    lab->EncounterFactor = 24;
    // The step onto the first slide cell draws 24, which leaves the gauge at 25 with
    // LabyrinthState 100. The next slid cell draws from a quarter of the factor, 24 / 4 = 6, and
    // the queued 6 raises the gauge by 7 to 32.
    KitTest_QueueRand({24, 6});
    RangesOfStep();
    EXPECT_EQ(lab->EncounterGauge, 25);
    EXPECT_EQ(lab->LabyrinthState, 100);
    KitTest_SetRecording(true);
    Frames(18);
    KitTest_SetRecording(false);
    EXPECT_EQ(coretest::Only(KitTest_TakeLog(), {"GetRand"}), std::vector<std::string>{"GetRand(6)=6"});
    EXPECT_EQ(lab->EncounterGauge, 32);
    // Floor 8's outskirts cut the slide even on a corridor level: 100 - 45 = 55, x 100 / 400 = 13.
    lab->Floor = 8;
    // Resetting sceneTimer and putting LabyrinthState back to 100 restarts a slide from (80, 10)
    // over the two new slide cells, and EndlessMode 1 makes this a corridor level.
    lab->EndlessMode = 1;
    lab->EncounterFactor = 100;
    lab->PosX = 80;
    lab->Facing = 2;
    OpenRow(81, 82, 10, CELL_SLIDE);
    lab->LabyrinthState = 100;
    sys->sceneTimer = 0;
    KitTest_QueueRand({0});
    KitTest_SetRecording(true);
    Frames(18);
    KitTest_SetRecording(false);
    EXPECT_EQ(coretest::Only(KitTest_TakeLog(), {"GetRand"}), std::vector<std::string>{"GetRand(13)=0"});
}

TEST_F(Encounters, TheCheckRunsOnlyAtTimerOneAndFiresBelowTheGaugeOverFourHundred)
{
    Open(10, 10);
    struct Case {
        int gauge, endless, draw, state;
    };
    // At gauge 650 a draw of 249 starts the battle (state 4) and 250 does not, so the draw must
    // fall below 650 - 400 = 250. At 400 or below nothing is drawn, EndlessMode 2 draws nothing
    // even at 2000, and EndlessMode 1 still checks.
    const Case cases[] = {
        {650, 0, 249, 4},
        {650, 0, 250, 1},
        {401, 0, 0, 4},
        {400, 0, -1, 1},    // never draws
        {2000, 2, -1, 1},   // never on the rest floor
        {2000, 1, 999, 4},
    };
    for (const Case& c : cases) {
        lab->LabyrinthState = 1;
        lab->EncounterGauge = c.gauge;
        lab->EndlessMode = c.endless;
        // Timer 0 makes the next Frame run at timer 1, the only timer at which the check is made.
        sys->sceneTimer = 0;
        if (c.draw >= 0) KitTest_QueueRand({c.draw});
        Frame();
        EXPECT_EQ(lab->LabyrinthState, c.state) << c.gauge << " " << c.draw;
        // Every queued draw must be taken, so the rows that queue one really did draw.
        EXPECT_EQ(KitTest_PendingRand(), 0);
        EXPECT_EQ(lab->EncounterGauge, c.gauge);  // a failed check keeps the gauge
    }
    // The map view hands back at timer 30: no check.
    lab->LabyrinthState = 3;
    // State 3 with kDecide returns to the walk at sceneTimer 30, so even a gauge of 2000 meets no
    // check on the next frame and the state stays 1.
    lab->EncounterGauge = 2000;
    lab->EndlessMode = 0;
    Frame(kDecide);
    EXPECT_EQ(sys->sceneTimer, 30);
    Frame();
    EXPECT_EQ(lab->LabyrinthState, 1);
}

TEST_F(Encounters, TheBattleMusicFollowsFloorCellAndCorridor)
{
    struct Case {
        int floor, y, endless, music;
    };
    // On floor 20 the cell also matters: y 90 gives 230 and y 81 gives 201. EndlessMode 1 gives
    // 204 on floor 5, and both the battle's own track and the playing track take the same number.
    const Case cases[] = {
        {20, 90, 0, 230}, {20, 81, 0, 201}, {15, 90, 0, 201}, {47, 10, 0, 202}, {1, 10, 0, 200},
        {12, 10, 0, 200}, {21, 10, 0, 203}, {30, 10, 0, 203}, {35, 10, 0, 200}, {5, 10, 1, 204},
    };
    for (const Case& c : cases) {
        lab->Floor = c.floor;
        lab->PosY = c.y;
        lab->EndlessMode = c.endless;
        lab->LabyrinthState = 4;
        sys->sceneTimer = 0;
        Frame();
        EXPECT_EQ(objects.battle->battleBgm, c.music) << c.floor;
        EXPECT_EQ(sys->currentBgm, c.music) << c.floor;
    }
}

TEST_F(Encounters, SixtyFramesAfterTheCheckTheBattleBegins)
{
    lab->Floor = 1;
    lab->PosX = 65;
    lab->PosY = 65;
    Member(0, 1);
    lab->LabyrinthState = 4;
    sys->sceneTimer = 0;
    // Counting from timer 0, the scene is still the labyrinth after 59 frames. The sixtieth frame
    // switches to battle while LabyrinthState stays 4.
    Frames(59);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    Frame();
    EXPECT_EQ(sys->sceneState, SCENE_BATTLE);
    EXPECT_EQ(lab->LabyrinthState, 4);
    EXPECT_NE(objects.battle->units[0], nullptr);
    int enemies = 0;
    // Enemy units sit in slots 12 to 16, and the member set by Member(0, 1) sits in slot 0.
    for (int s = 12; s < 17; ++s) enemies += objects.battle->units[s] != nullptr;
    EXPECT_GE(enemies, 1);
}

TEST_F(Encounters, AFieldBossOnThePartysCellStartsItsBattleAndNoEventOrSlide)
{
    Open(10, 10);
    Open(11, 10, CELL_SLIDE);
    Open(12, 10);
    lab->Facing = 2;
    Member(0, 1);
    // The step-on event and the slide share cell (11, 10). A boss reaching the party's cell takes
    // priority over both: the state becomes 12, no event starts and there is no slide on to (12,
    // 10).
    Place(0, walktest::kStepOnEvent, 11, 10);
    lab->FieldBosses[0] = (new CFieldBoss)->Init(20, 144, 1, 12, 10, 3, 1, lab);  // a field enemy stands in for the boss
    Frame(PAD_INPUT_RIGHT);
    Frames(18);  // the marker chases to (11, 10), where the party now stands
    EXPECT_EQ(lab->FieldBosses[0]->x, 11);
    EXPECT_EQ(lab->LabyrinthState, 12);
    EXPECT_TRUE(TakeStarts().empty());
    const int floorMusic = sys->currentBgm;
    Frames(59);
    EXPECT_EQ(sys->currentBgm, floorMusic);  // the floor's music goes on until the battle
    Frame();
    EXPECT_EQ(sys->sceneState, SCENE_BATTLE);
    EXPECT_EQ(sys->currentBgm, 230);
    EXPECT_EQ(objects.battle->battleBgm, 230);
    // battleKind 2 and a single enemy in slot 13, with slot 12 empty, set this battle apart from
    // the random ones.
    EXPECT_EQ(objects.battle->battleKind, 2);
    ASSERT_NE(objects.battle->units[13], nullptr);
    EXPECT_EQ(objects.battle->units[12], nullptr);
}

TEST_F(Encounters, TheCorridorBudgetSendsThePartyHomeUnlessAFieldBossClaimsTheStep)
{
    Open(10, 10);
    Open(11, 10);
    lab->Facing = 2;
    lab->EndlessMode = 1;
    struct Case {
        int steps, bonus, limit;
        int stepsAfter, bonusAfter, limitAfter, state;
    };
    // Each step takes one from CorridorStepLimit, and one from CorridorSteps, or from
    // CorridorBonusSteps once CorridorSteps is 0. The party goes home (state 8) when both are
    // spent after the step, or when the limit reaches 0 even with steps left; with 1 step and 3
    // bonus steps the walk goes on.
    const Case cases[] = {
        {5, 3, 50, 4, 3, 49, 1},
        {1, 3, 50, 0, 3, 49, 1},
        {0, 1, 50, 0, 0, 49, 8},
        {1, 0, 50, 0, 0, 49, 8},
        {9, 9, 1, 8, 9, 0, 8},
    };
    for (const Case& c : cases) {
        lab->PosX = 10;
        lab->LabyrinthState = 1;
        lab->CorridorSteps = c.steps;
        lab->CorridorBonusSteps = c.bonus;
        lab->CorridorStepLimit = c.limit;
        Frame(PAD_INPUT_RIGHT);
        Frames(18);
        EXPECT_EQ(lab->CorridorSteps, c.stepsAfter);
        EXPECT_EQ(lab->CorridorBonusSteps, c.bonusAfter);
        EXPECT_EQ(lab->CorridorStepLimit, c.limitAfter);
        EXPECT_EQ(lab->LabyrinthState, c.state) << c.steps << " " << c.bonus << " " << c.limit;
    }
    lab->PosX = 10;
    lab->LabyrinthState = 1;
    lab->CorridorSteps = 1;
    lab->CorridorBonusSteps = 0;
    // The boss stands on the destination cell (11, 10). The step that empties the budget then ends
    // in state 12 rather than 8.
    lab->FieldBosses[0] = (new CFieldBoss)->Init(20, 8001, 1, 11, 10, 3, 1, lab);
    Frame(PAD_INPUT_RIGHT);
    Frames(18);
    EXPECT_EQ(lab->LabyrinthState, 12);
}

TEST_F(Encounters, AfterABattleTpAbilityGivesFrontMembersTpBeyondTheirMaximum)
{
    Member(0, 1, 10, 7);
    Member(1, 2, 10, 7);
    Member(4, 3, 10, 7);  // the reserve gets nothing
    roster->GetRecord(1)->stats[StatMaxTp] = 7;
    GiveAbility(3, 291, 2);  // anywhere in the formation
    GiveAbility(2, 428, 1);
    // Setting flag 130 to 2 keeps the first-battle lesson of the next test from playing.
    ev->eventFlags[130] = 2;
    lab->LabyrinthState = 5;
    sys->sceneTimer = 0;
    // Exactly two draws are queued and both are taken, so only the two front members draw. Member
    // 1 gains one TP, to 8, past its maximum of 7, while member 2 stays at 7.
    KitTest_QueueRand({35, 36});  // below 14 x 2 + 8 = 36 gains, 36 does not
    Frame();
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(roster->GetRecord(1)->tp, 8);
    EXPECT_EQ(roster->GetRecord(2)->tp, 7);
    EXPECT_EQ(roster->GetRecord(3)->tp, 7);
}

TEST_F(Encounters, TheFirstBattlesLessonPlaysBeforeTheWalkResumes)
{
    Member(0, 1);
    ev->eventFlags[130] = 1;
    lab->LabyrinthState = 5;
    sys->sceneTimer = 0;
    // The lesson starts event 130 and clears triggerSlot within the same 60 frames after which the
    // walk would resume.
    sys->triggerSlot = 55;
    Frames(60);
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(sys->sceneState, SCENE_EVENT);
    EXPECT_EQ(sys->triggerSlot, 0);
    ASSERT_NE(ev->runningEvent, nullptr);
    EXPECT_EQ(ev->runningEvent->Number, 130);
}

TEST_F(Encounters, MembersWithoutTpLeaveOneByOneAndAnEmptyFrontRowGoesHome)
{
    dir.MakeDirs("data");
    Open(10, 10);
    lab->Floor = 3;
    lab->AutomapGrid[10][10] = 1;
    Member(0, 1, 10, 0);
    Member(1, 2, 10, 0);
    Member(5, 3, 10, 4);
    // EntryFormation is cleared, then set to members 1 to 4 in slots 0 to 3, which is what the
    // return home restores. The hp and mp of 1 show the refill to each stat's maximum.
    for (int i = 0; i < kFormationSlots; ++i) roster->words[Word::EntryFormation + i] = 0;
    for (int c : {1, 2, 3, 4}) {
        roster->words[Word::EntryFormation + c - 1] = c;
        roster->words[Word::recruitedFlags + c] = 1;
        CRosterRecord* r = roster->GetRecord(c);
        r->stats[StatMaxHp] = 100 + c;
        r->stats[StatMaxMp] = 50 + c;
        r->stats[StatMaxTp] = 10 + c;
        r->hp = 1;
        r->mp = 1;
    }
    ev->eventFlags[130] = 2;
    // Against the bests, exp 5000 beats 4000 and wins 4 beat 2, while money 10, drops 3 and
    // escapes 1 do not beat 20, 3 and 9. Each best keeps the larger value, as checked after the
    // return.
    lab->TallyExp = 5000;
    lab->TallyMoney = 10;
    lab->TallyItems = 3;
    lab->TallyBattlesWon = 4;
    lab->TallyEscapes = 1;
    roster->Set64(Word::bestExpeditionExp, 4000);
    roster->Set64(Word::bestExpeditionMoney, 20);
    roster->words[Word::bestExpeditionDrops] = 3;
    roster->words[Word::bestExpeditionWins] = 2;
    roster->words[Word::bestExpeditionEscapes] = 9;
    // The two placed events show that the return empties every placed-event slot.
    Place(0, walktest::kStepOnEvent, 40, 40);
    Place(999, walktest::kMarkerEvent, 41, 40);
    objects.town->facility = 6;

    lab->LabyrinthState = 5;
    sys->sceneTimer = 0;
    Frames(59);
    EXPECT_EQ(lab->LabyrinthState, 5);
    Frame();
    EXPECT_EQ(lab->LabyrinthState, 6);
    Frames(20 + 1);  // step 0 waits 20, step 1 picks the first member
    EXPECT_EQ(lab->LeaveStep, 2);
    EXPECT_EQ(lab->LeavingSlot, 0);
    Frames(9);
    Frame(kDecide);  // frame 10 of step 2
    EXPECT_EQ(roster->GetFormation(0), 0);
    // A leaving member empties its slot without moving anyone up, so slot 1 still holds member 2.
    EXPECT_EQ(roster->GetFormation(1), 2);  // nothing moves up
    Frames(2);
    EXPECT_EQ(lab->LeavingSlot, 1);
    Frames(9);
    Frame(kDecide);
    EXPECT_EQ(roster->GetFormation(1), 0);
    Frames(2);
    // Step 3 starts once both TP-less front members have left. Member 3 in slot 5 does not count
    // as front row, so state 7 follows 19 frames later.
    EXPECT_EQ(lab->LeaveStep, 3);
    Frames(18);
    EXPECT_EQ(lab->LabyrinthState, 6);
    Frame();
    EXPECT_EQ(lab->LabyrinthState, 7);

    Frames(38);
    Frame(kDecide);  // timer 39: too early
    EXPECT_EQ(lab->TownReturnStep, 0);
    Frame();
    Frame(kDecide);
    EXPECT_EQ(lab->TownReturnStep, 1);
    // After the accepted press, TownReturnStep 1 runs 120 frames before the scene becomes the
    // town.
    Frames(119);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    Frame();
    EXPECT_EQ(sys->sceneState, SCENE_TOWN);
    EXPECT_EQ(lab->LabyrinthState, 0);
    EXPECT_EQ(lab->TownReturnStep, 0);
    EXPECT_EQ(sys->sceneTimer, 0);
    EXPECT_EQ(objects.town->facility, 0);
    for (int c : {1, 2, 3, 4}) {
        EXPECT_EQ(roster->GetFormation(c - 1), c);
        const CRosterRecord* r = roster->GetRecord(c);
        EXPECT_EQ(r->hp, 100 + c);
        EXPECT_EQ(r->mp, 50 + c);
        EXPECT_EQ(r->tp, 10 + c);
    }
    EXPECT_EQ(roster->GetFormation(5), 0);
    EXPECT_EQ(roster->Get64(Word::bestExpeditionExp), 5000);
    EXPECT_EQ(roster->Get64(Word::bestExpeditionMoney), 20);
    EXPECT_EQ(roster->words[Word::bestExpeditionDrops], 3);
    EXPECT_EQ(roster->words[Word::bestExpeditionWins], 4);
    EXPECT_EQ(roster->words[Word::bestExpeditionEscapes], 9);
    EXPECT_EQ(lab->TallyBattlesWon, 0);
    EXPECT_EQ(lab->TallyEscapes, 0);
    EXPECT_EQ(lab->TallyExp, 5000);  // cleared by the next expedition's gate
    for (const CEvent* e : ev->placedEvents) EXPECT_EQ(e, nullptr);
    // Floor 3's automap is written to data/OD03.txt on the way home.
    FILE* automap = fopen("data/OD03.txt", "rb");
    ASSERT_NE(automap, nullptr);
    fclose(automap);
}

TEST_F(Encounters, TheCorridorsReturnHomeWritesNoAutomap)
{
    // With EndlessMode 1, the same last frame of the return reaches the town without writing the
    // floor's automap file.
    lab->EndlessMode = 1;
    lab->Floor = 3;
    lab->LabyrinthState = 8;
    lab->TownReturnStep = 1;
    sys->sceneTimer = 119;
    Frame();
    EXPECT_EQ(sys->sceneState, SCENE_TOWN);
    FILE* automap = fopen("data/OD03.txt", "rb");
    EXPECT_EQ(automap, nullptr);
    if (automap) fclose(automap);
}

TEST_F(Encounters, AMemberLeftInTheFrontRowKeepsTheWalkGoing)
{
    // Member 1 has 0 TP and leaves, while member 2 with 3 TP stays. After step 3 the state
    // therefore returns to 1 and LeaveStep to 0 instead of going home.
    Member(0, 1, 10, 0);
    Member(2, 2, 10, 3);
    lab->LabyrinthState = 6;
    lab->LeaveStep = 1;
    sys->sceneTimer = 0;
    Frame();
    Frames(9);
    Frame(kDecide);
    Frames(2);
    EXPECT_EQ(lab->LeaveStep, 3);
    Frames(20);
    EXPECT_EQ(lab->LabyrinthState, 1);
    EXPECT_EQ(lab->LeaveStep, 0);
}

}  // namespace

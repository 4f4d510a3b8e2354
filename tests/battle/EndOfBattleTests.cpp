// Victory, defeat and escape; the encounter table.
#include <string>
#include <vector>

#include "events/CEventManager.h"
#include "events/system/SystemEvents.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tests/battle/BattleLoopFixture.h"
#include "town/CTown.h"

namespace {

class EndTest : public BattleLoopFixture {
public:
    // Town and event manager are owned here and handed to the battle and system by raw pointer, so
    // they must outlive every frame a test runs.
    std::unique_ptr<CTown> town;
    std::unique_ptr<CEventManager> events;

    void SetUp() override
    {
        BattleLoopFixture::SetUp();
        // ItemStock is static state shared across tests, so it is emptied before and after each
        // test to keep held counts from leaking between cases.
        ItemStock::Clear();
        town = std::make_unique<CTown>();
        events = std::make_unique<CEventManager>();
        battle->town = town.get();
        sys->events = events.get();
        sys->labyrinth = lab.get();
    }
    void TearDown() override
    {
        ItemStock::Clear();
        // Detaches the event manager from the system before destroying it, so the system never
        // holds a pointer to a freed manager.
        sys->events = nullptr;
        events.reset();
        town.reset();
        BattleLoopFixture::TearDown();
    }
    // The frame of a won battle's result screen that pays the rewards and leaves.
    void PayOut()
    {
        // From TheResultScreenWaitsForDecide, with phase 10 and victoryState 1 the scene leaves
        // once the timer passes 59, so one Frame here runs the payout and the return.
        battle->phase = 10;
        battle->victoryState = 1;
        sys->sceneTimer = 59;
        Frame();
    }
    // A formation member with a record of known maxima, standing in its battle slot.
    CUnit* Member(int slot, int character, bool withUnit = true)
    {
        roster->words[Word::PartyFormation + slot] = character;
        roster->words[Word::recruitedFlags + character] = 1;
        CRosterRecord* r = roster->records[character];
        r->stats[StatMaxHp] = 100;
        r->stats[StatMaxMp] = 50;
        r->stats[StatMaxTp] = 20;
        r->tp = 20;
        if (!withUnit) return nullptr;
        CUnit* u = Put(slot, character);
        u->stats[StatMaxHp] = 100;
        u->hp = 100;
        u->stats[StatMaxMp] = 50;
        u->mp = 20;
        u->tp = 20;
        return u;
    }
};

// Cost rises by one below each quarter of the maximum: 100 of 100 costs 1, 99 to 75 cost 2, 74 to
// 50 cost 3, 49 to 25 cost 4, below 25 costs 5; HP above the maximum or below zero costs 1.
TEST(TpCost, ByShareOfHp)
{
    struct Case {
        int64_t hp;
        int expected;
    };
    for (const Case& c : {Case{100, 1}, Case{99, 2}, Case{75, 2}, Case{74, 3}, Case{50, 3}, Case{49, 4}, Case{25, 4},
                          Case{24, 5}, Case{0, 5}, Case{150, 1}, Case{-10, 1}}) {
        EXPECT_EQ(CBattleManager::GetTpCostByHp(c.hp, 100), c.expected) << c.hp;
    }
    EXPECT_EQ(CBattleManager::GetTpCostByHp(5, 0), 5);  // no division by a zero maximum
}

TEST_F(EndTest, TpUpkeepAfterVictory)
{
    struct Case {
        const char* name;
        bool withUnit;
        int64_t hp;
        int ability240;
        int held861;
        int64_t expectedTp;
    };
    // Member 10 has 20 max TP, so each expected value is 20 minus the charge; at 30 of 100 HP the
    // table gives 4, hence 16, and one level of ability 240 lowers it to 3, hence 17.
    const Case cases[] = {
        {"30 % HP", true, 30, 0, 0, 16},
        {"30 % HP with 240", true, 30, 1, 0, 17},
        {"full HP with 240 pays at least 1", true, 100, 3, 0, 19},
        {"knocked out", false, 0, 0, 0, 10},
        {"knocked out with 240", false, 0, 1, 0, 13},
        {"knocked out with 861 held 5", false, 0, 0, 5, 11},
        {"knocked out with 861 held 19", false, 0, 0, 19, 11},
        {"knocked out with 861 held 25", false, 0, 0, 25, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh fixture, since the previous case's ability, held items and TP
        // would otherwise carry over.
        TearDown();
        SetUp();
        CUnit* u = Member(2, 10, c.withUnit);
        if (u) u->hp = c.hp;
        if (c.ability240) GiveAbility(10, 240, c.ability240);
        if (c.held861) ItemStock::Give(861, c.held861, 0);
        battle->FinishAfterVictory();
        EXPECT_EQ(roster->records[10]->tp, c.expectedTp);
    }
}

TEST_F(EndTest, UpkeepCopiesMpAndChargesOnlyTheFrontRow)
{
    // Slot 0 is in the front row and slot 5 is not; only the front-row member is charged TP.
    CUnit* front = Member(0, 10);
    CUnit* reserve = Member(5, 11);
    front->mp = 50;
    Equip(10, 265);
    reserve->mp = 7;
    reserve->tp = 13;
    reserve->hp = 1;
    battle->FinishAfterVictory();
    EXPECT_EQ(roster->records[10]->mp, 50);  // +1 of item 265, kept at the maximum
    EXPECT_EQ(roster->records[11]->mp, 7);
    EXPECT_EQ(roster->records[11]->tp, 13);  // the reserve pays nothing
    // Full HP costs 1 TP by the table, so 20 becomes 19.
    EXPECT_EQ(roster->records[10]->tp, 19);
}

// In the corridor (EndlessMode 1) a draw below buff 7's value of 50 waives the charge: 49 leaves
// TP at 20, while 50 charges the table cost for 10 of 100 HP, which is 5, so 20 becomes 15.
TEST_F(EndTest, TheCorridorMayWaiveTheCharge)
{
    Member(0, 10)->hp = 10;
    lab->EndlessMode = 1;
    lab->FloorBuffs[7].value = 50;
    KitTest_QueueRand({49});
    battle->FinishAfterVictory();
    EXPECT_EQ(roster->records[10]->tp, 20);
    KitTest_QueueRand({50});
    battle->FinishAfterVictory();
    EXPECT_EQ(roster->records[10]->tp, 15);
}

TEST_F(EndTest, ABuffLightTakenOnTheRestFloorRaisesTheNextBattlesDrops)
{
    events->system = sys.get();
    events->labyrinth = lab.get();
    events->roster = roster.get();
    lab->system = sys.get();
    lab->events = events.get();
    // Mode 2 puts the labyrinth on the rest floor, where the event offering the buff runs.
    lab->EndlessMode = 2;
    // Drop rate + 15 for 2 floors, taken as the player takes it: No moved to Yes, then decide.
    CEvent25 light(events.get(), 58, 58, 25, 22315);
    // The loop feeds input one frame ahead: it predicts the frame Update will reach and presses
    // before it, capped at 400 frames so a stuck event fails the assertion rather than hanging.
    int result = 0;
    for (int n = 0; result == 0 && n < 400; ++n) {
        const int next = light.Frame + 1;
        if (light.Phase == 10 && next == 10) Press({3});
        else if ((light.Phase == 10 && next == 12) || (light.Phase == 30 && next == 10)) Press({5});
        else Press({});
        result = light.Update();
    }
    ASSERT_EQ(result, 1);
    ASSERT_EQ(lab->FloorBuffs[5].value, 15);

    // On the next level, an enemy of level 0 with a drop at 5000: rate 115, chance 5750.
    lab->EndlessMode = 1;
    // The formation is emptied before the drop cases so no party member's level enters the roll.
    for (int i = 0; i < kPartySlots; i++) roster->words[Word::PartyFormation + i] = 0;
    TestEnemy* e = PutEnemy(13);
    e->level = 0;
    e->AddDropItem(700, 5000);
    struct Case {
        int endlessMode;
        int draw;
        bool dropped;
    };
    // A drop happens when the draw is below the chance: with the buff in the corridor 5000 × 115 /
    // 100 = 5750, so 5749 drops and 5750 does not; outside the corridor the buff is not applied
    // and the chance stays 5000.
    const Case cases[] = {{1, 5749, true}, {1, 5750, false}, {0, 4999, true}, {0, 5000, false}};
    for (const Case& c : cases) {
        lab->EndlessMode = c.endlessMode;
        // Drops are cleared each case because RollDrops adds to the list rather than replacing it.
        for (int32_t& d : battle->drops) d = 0;
        KitTest_QueueRand({c.draw});
        battle->RollDrops(13);
        EXPECT_EQ(battle->drops[0], c.dropped ? 700 : 0) << c.endlessMode << " " << c.draw;
    }
}

TEST_F(EndTest, EscapeCosts)
{
    Member(0, 10);
    Member(1, 11, false);
    // Member 10 at full HP pays 3 (20 to 17) and member 11 with no unit pays 10 (20 to 10).
    battle->FinishAfterEscape();
    EXPECT_EQ(roster->records[10]->tp, 17);
    EXPECT_EQ(roster->records[11]->tp, 10);
    // The ability goes to character 11, yet member 10's next escape charge falls from 3 to 2, so
    // the test shows another member's ability lowering its cost.
    GiveAbility(11, 248, 1);
    // The unit's TP is reset to 20 before the second escape, so the expected 18 measures this
    // charge alone.
    battle->units[0]->tp = 20;
    battle->FinishAfterEscape();
    EXPECT_EQ(roster->records[10]->tp, 18);
}

TEST_F(EndTest, EscapePhaseReturnsToTheLabyrinth)
{
    Member(0, 10);
    battle->phase = 30;
    lab->EncounterGauge = 900;
    Frame();
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    EXPECT_EQ(roster->words[Word::escapes], 1);
    EXPECT_EQ(lab->TallyEscapes, 1);
    EXPECT_EQ(lab->LabyrinthState, 5);
    EXPECT_EQ(lab->EncounterGauge, 0);
    // Besides returning, one escape frame counts the escape on roster and expedition tally, clears
    // the encounter gauge, sets FramesSinceStep and frees the units.
    EXPECT_EQ(lab->FramesSinceStep, 100);
    EXPECT_EQ(battle->units[0], nullptr);
}

TEST_F(EndTest, BattlesWonRaiseExperience)
{
    Member(0, 10);
    roster->words[Word::recruitedFlags + 30] = 1;  // recruited, not in the party: paid too
    struct Case {
        int won;
        int64_t expected;
    };
    // With battleExp 100 each member receives 100 at 0 wins, 160 at 30 wins and 200 at 80 wins.
    for (const Case& c : {Case{0, 100}, Case{30, 160}, Case{80, 200}}) {
        // Experience is reset each case because PayExperience adds to it.
        roster->records[10]->exp = 0;
        roster->records[30]->exp = 0;
        lab->TallyBattlesWon = c.won;
        battle->battleExp = 100;
        battle->PayExperience();
        EXPECT_EQ(roster->records[10]->exp, c.expected) << c.won;
        EXPECT_EQ(roster->records[30]->exp, c.expected) << c.won;
    }
}

TEST_F(EndTest, ExperienceAndMoneyDoNotWrap)
{
    Member(0, 10);
    ItemStock::Give(804, 25, 0);
    ItemStock::Give(803, 25, 0);
    // Money is read first and compared as a difference, since the roster starts with a nonzero
    // balance.
    const int64_t money = roster->Get64(Word::money);
    battle->battleExp = 2000000000;
    battle->battleMoney = 2000000000;
    battle->PayExperience();
    battle->PayMoney();
    // With 25 each of items 804 and 803 held the payout is 125 percent; 2,000,000,000 × 125 / 100
    // = 2,500,000,000 exceeds INT32_MAX, so the results must be held in 64 bits.
    EXPECT_EQ(roster->records[10]->exp, int64_t(2000000000) * 125 / 100);
    EXPECT_EQ(roster->Get64(Word::money) - money, int64_t(2000000000) * 125 / 100);
    EXPECT_EQ(lab->TallyMoney, int64_t(2000000000) * 125 / 100);
}

TEST_F(EndTest, CountersAtTheirMaximumStayThere)
{
    // One below the maximum reaches it; at the maximum a win or an escape adds nothing more.
    for (int64_t below : {int64_t{1}, int64_t{0}}) {
        SCOPED_TRACE(below);
        Member(0, 10);
        const int32_t top32 = int32_t(INT32_MAX - below);
        const int64_t top64 = INT64_MAX - below;
        for (int word : {Word::battlesWon, Word::itemsDropped, Word::escapes}) roster->words[word] = top32;
        for (int word : {Word::money, Word::totalExp, Word::totalBattleMoney}) roster->Set64(word, top64);
        lab->TallyBattlesWon = lab->TallyItems = lab->TallyEscapes = top32;
        lab->TallyExp = lab->TallyMoney = top64;
        roster->records[10]->exp = top64;
        battle->battleExp = 1;
        battle->battleMoney = 1;
        battle->drops[0] = 701;
        PayOut();
        ASSERT_EQ(sys->sceneState, SCENE_LABYRINTH);
        for (int word : {Word::battlesWon, Word::itemsDropped}) EXPECT_EQ(roster->words[word], INT32_MAX) << word;
        for (int word : {Word::money, Word::totalExp, Word::totalBattleMoney}) EXPECT_EQ(roster->Get64(word), INT64_MAX) << word;
        EXPECT_EQ(lab->TallyBattlesWon, INT32_MAX);
        EXPECT_EQ(lab->TallyItems, INT32_MAX);
        EXPECT_EQ(lab->TallyExp, INT64_MAX);
        EXPECT_EQ(lab->TallyMoney, INT64_MAX);
        EXPECT_EQ(roster->records[10]->exp, INT64_MAX);

        // Member is called again because the payout freed the units; the escape half then needs a
        // unit in slot 0.
        Member(0, 10);
        battle->phase = 30;
        Frame();
        EXPECT_EQ(roster->words[Word::escapes], INT32_MAX);
        EXPECT_EQ(lab->TallyEscapes, INT32_MAX);
    }
}

TEST_F(EndTest, DropRollLevelTerms)
{
    // Character 10 alone, at level 40: the party's average is 40.
    for (int c = 0; c < kRosterSize; c++) roster->words[Word::recruitedFlags + c] = 0;
    for (int i = 0; i < kPartySlots; i++) roster->words[Word::PartyFormation + i] = 0;
    Member(0, 10);
    roster->records[10]->level = 40;
    ASSERT_EQ(roster->GetAverageLevel(), 40);
    struct Case {
        int enemyLevel;
        int draw;
        bool dropped;
    };
    // Level 50 against 40: + min(60, 120) = rate 160, chance 5000 x 160 / 100 = 8000.
    const Case cases[] = {{50, 7999, true}, {50, 8000, false}, {30, 4999, true}, {30, 5000, false},
                          {0, 4999, true},  {0, 5000, false}};
    for (const Case& c : cases) {
        // A fresh enemy is placed each case so drop items added by an earlier case are not rolled
        // again.
        TestEnemy* e = PutEnemy(13);
        e->level = c.enemyLevel;
        e->AddDropItem(700, 5000);
        for (int32_t& d : battle->drops) d = 0;
        KitTest_QueueRand({c.draw});
        battle->RollDrops(13);
        EXPECT_EQ(battle->drops[0], c.dropped ? 700 : 0) << c.enemyLevel << " " << c.draw;
    }
}

TEST_F(EndTest, TheThirteenthDropIsLost)
{
    // The list holds 12 drops; the thirteenth AddDrop is dropped without error.
    for (int i = 0; i < 13; i++) battle->AddDrop(600 + i);
    for (int i = 0; i < 12; i++) EXPECT_EQ(battle->drops[i], 600 + i);
}

TEST_F(EndTest, PayoutBooksDropsUpTo200)
{
    Member(0, 10);
    // A stock count stops at 200: 199 becomes 200 and 200 stays 200, yet all three drops are still
    // counted in itemsDropped and TallyItems.
    ItemStock::count[701] = 199;
    ItemStock::count[702] = 200;
    battle->drops[0] = 701;
    battle->drops[1] = 702;
    battle->drops[2] = 703;
    PayOut();
    EXPECT_EQ(ItemStock::count[701], 200);
    EXPECT_EQ(ItemStock::count[702], 200);
    EXPECT_EQ(ItemStock::count[703], 1);
    // obtained records that item 703 has been had, set on its first drop.
    EXPECT_EQ(ItemStock::obtained[703], 1);
    EXPECT_EQ(roster->words[Word::itemsDropped], 3);
    EXPECT_EQ(lab->TallyItems, 3);
    EXPECT_EQ(roster->words[Word::battlesWon], 1);
    EXPECT_EQ(lab->TallyBattlesWon, 1);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    EXPECT_EQ(lab->LabyrinthState, 5);
    // Leaving resets the phase to 0 and frees the units, as the escape does.
    EXPECT_EQ(battle->phase, 0);
    EXPECT_EQ(battle->units[0], nullptr);
}

TEST_F(EndTest, TheResultScreenWaitsForDecide)
{
    Member(0, 10);
    battle->phase = 10;
    // The first frame of the result screen already increments the member's battle count.
    Frame();  // timer 1: the counting starts
    EXPECT_EQ(roster->records[10]->battleCount, 2);
    Press({5});
    Frame();
    // Pressing decide while counting jumps the timer to 120 and leaves victoryState at 0; the next
    // frame moves to state 1 and restarts the timer at 0.
    EXPECT_EQ(sys->sceneTimer, 120);
    EXPECT_EQ(battle->victoryState, 0);
    Frame();
    Release();
    EXPECT_EQ(battle->victoryState, 1);
    EXPECT_EQ(sys->sceneTimer, 0);
    // After 59 more frames the screen is still up; the 60th returns to the labyrinth.
    for (int f = 0; f < 59; f++) Frame();
    EXPECT_EQ(battle->phase, 10);
    Frame();
    EXPECT_EQ(battle->phase, 0);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
}

TEST_F(EndTest, BeatingFieldBoss61StartsEvent619)
{
    Member(0, 10);
    lab->PosX = 40;
    lab->PosY = 41;
    // Only the field boss standing at the party's position is the one beaten; boss 62 elsewhere
    // must survive.
    lab->FieldBosses[3] = new CFieldBoss();
    lab->FieldBosses[3]->id = 61;
    lab->FieldBosses[3]->x = 40;
    lab->FieldBosses[3]->y = 41;
    lab->FieldBosses[4] = new CFieldBoss();
    lab->FieldBosses[4]->id = 62;
    lab->FieldBosses[4]->x = 10;
    battle->battleKind = 2;
    PayOut();
    EXPECT_EQ(sys->sceneState, SCENE_EVENT);
    EXPECT_EQ(sys->triggerSlot, 619);
    // The beaten boss's entry is emptied and its id gets a cooldown of 13, and the win starts
    // event 619 instead of returning to the labyrinth.
    EXPECT_EQ(lab->FieldBosses[3], nullptr);
    EXPECT_EQ(lab->FieldBossCooldown[61], 13);
    ASSERT_NE(lab->FieldBosses[4], nullptr);
    // The surviving boss is deleted here so it does not outlive the test.
    delete lab->FieldBosses[4];
    lab->FieldBosses[4] = nullptr;
}

TEST_F(EndTest, OtherWinsReturnByKind)
{
    for (int kind : {0, 1, 2, 3, 4, 150}) {
        TearDown();
        SetUp();
        Member(0, 10);
        battle->battleKind = kind;
        PayOut();
        // Of the kinds tried, 0 and 2 return to the labyrinth; every other one hands over to an
        // event scene.
        EXPECT_EQ(sys->sceneState, (kind == 0 || kind == 2) ? SCENE_LABYRINTH : SCENE_EVENT) << kind;
    }
}

struct DefeatRun {
    int kind;
    int firstState;
};

TEST_F(EndTest, DefeatBranchesByKind)
{
    for (const DefeatRun& r : {DefeatRun{0, 1}, DefeatRun{2, 1}, DefeatRun{3, 1}, DefeatRun{100, 1},
                               DefeatRun{250, 1}, DefeatRun{1, 2}, DefeatRun{4, 10}}) {
        TearDown();
        SetUp();
        battle->battleKind = r.kind;
        battle->phase = 20;
        // For 240 frames the defeat screen ignores everything; only then does decide move it to
        // its first state.
        for (int f = 0; f < 240; f++) Frame();
        EXPECT_EQ(battle->defeatState, 0);
        Press({5});
        Frame();
        Release();
        // Decide leads to state 2 for kind 1 and 10 for kind 4; every other kind tried goes to 1.
        EXPECT_EQ(battle->defeatState, r.firstState) << r.kind;
    }
}

TEST_F(EndTest, DefeatReturnsToTheTownWithTheEntryFormation)
{
    Member(0, 10);
    CRosterRecord* r = roster->records[12];
    roster->words[Word::recruitedFlags + 12] = 1;
    roster->words[Word::EntryFormation + 3] = 12;
    r->stats[StatMaxHp] = 300;
    r->stats[StatMaxMp] = 40;
    r->stats[StatMaxTp] = 9;
    r->hp = 1;
    r->mp = 0;
    r->tp = 0;
    lab->TallyExp = 5000;
    lab->TallyMoney = 700;
    lab->TallyItems = 4;
    lab->TallyBattlesWon = 9;
    lab->TallyEscapes = 2;
    // The best-expedition records keep the larger value: 6000 exp beats this run's 5000 and stays,
    // while 9 wins replaces the stored 3.
    roster->Set64(Word::bestExpeditionExp, 6000);
    roster->words[Word::bestExpeditionWins] = 3;
    town->squareCursor = 4;
    lab->EndlessMode = 1;  // no automap written from the corridor
    battle->phase = 20;
    // The first defeat frame loads the game-over images, which the return to town must release
    // again.
    Frame();
    EXPECT_NE(battle->gameOverImages[0], 0);
    battle->defeatState = 1;
    // Timer 179 in state 1 makes this Frame the one that goes back to town.
    sys->sceneTimer = 179;
    Frame();
    EXPECT_EQ(sys->sceneState, SCENE_TOWN);
    EXPECT_EQ(roster->words[Word::defeats], 1);
    EXPECT_EQ(roster->Get64(Word::bestExpeditionExp), 6000);
    EXPECT_EQ(roster->Get64(Word::bestExpeditionMoney), 700);
    EXPECT_EQ(roster->words[Word::bestExpeditionDrops], 4);
    EXPECT_EQ(roster->words[Word::bestExpeditionWins], 9);
    EXPECT_EQ(roster->words[Word::bestExpeditionEscapes], 2);
    EXPECT_EQ(lab->TallyExp, 0);
    EXPECT_EQ(lab->TallyBattlesWon, 0);
    EXPECT_EQ(town->squareCursor, 0);
    // The party is rebuilt from the entry formation, so slot 0's member 10 is gone and slot 3
    // holds character 12, refilled to its maxima.
    EXPECT_EQ(roster->words[Word::PartyFormation + 0], 0);
    EXPECT_EQ(roster->words[Word::PartyFormation + 3], 12);
    EXPECT_EQ(r->hp, 300);
    EXPECT_EQ(r->mp, 40);
    EXPECT_EQ(r->tp, 9);
    EXPECT_EQ(battle->gameOverImages[0], 0);
    EXPECT_EQ(battle->units[0], nullptr);
}

TEST_F(EndTest, RetryRebuildsTheSavedBattle)
{
    Member(0, 10);
    battle->battleKind = 1;
    battle->battleBgm = 0;
    // Saved formation slots become party slots and saved enemy index i becomes battle slot 12 + i,
    // so enemy 101 lands in slot 13 and the unknown 999 leaves slot 15 empty.
    battle->savedFormation[0] = 10;
    battle->savedFormation[2] = 11;
    roster->words[Word::recruitedFlags + 11] = 1;
    battle->savedEnemies[1] = 101;
    battle->savedEnemies[3] = 999;  // no class: the slot stays empty
    battle->battleExp = 55;
    battle->drops[0] = 5;
    battle->phase = 20;
    Frame();
    battle->defeatState = 2;
    sys->sceneTimer = 60;
    Press({5});
    Frame();
    Release();
    // In state 2 decide moves to state 3, and 60 frames later the battle is rebuilt.
    EXPECT_EQ(battle->defeatState, 3);
    for (int f = 0; f < 60; f++) Frame();
    EXPECT_EQ(battle->phase, 0);
    EXPECT_EQ(roster->words[Word::defeats], 1);
    // The retry clears experience and drops earned before the defeat, and still counts the defeat.
    EXPECT_EQ(battle->battleExp, 0);
    EXPECT_EQ(battle->drops[0], 0);
    ASSERT_NE(battle->units[0], nullptr);
    ASSERT_NE(battle->units[2], nullptr);
    EXPECT_EQ(battle->units[2]->unitId, 11);
    ASSERT_NE(battle->units[13], nullptr);
    EXPECT_EQ(battle->units[13]->unitId, 101);
    EXPECT_EQ(battle->units[15], nullptr);
    EXPECT_EQ(battle->gameOverImages[0], 0);
}

TEST_F(EndTest, AnEventBattleLostOfKind4GoesBackToTheEvent)
{
    Member(0, 10);
    battle->battleKind = 4;
    battle->defeatState = 10;
    battle->phase = 20;
    // Kind 4 enters state 10 after a defeat; timer 59 makes this Frame return to the event.
    sys->sceneTimer = 59;
    Frame();
    EXPECT_EQ(sys->sceneState, SCENE_EVENT);
    EXPECT_EQ(lab->LabyrinthState, 5);
    // The return still charges TP as a won battle does: full HP costs 1, so 20 becomes 19.
    EXPECT_EQ(roster->records[10]->tp, 19);
}

// ---- encounter table

using EncounterTest = BattleLoopFixture;

std::vector<std::pair<int, int>> PoolRuns(const CBattleManager& b)
{
    // (enemy, copies) in pool order; tiers are checked separately.
    std::vector<std::pair<int, int>> runs;
    for (const EncounterEntry& e : b.encounterPool) {
        if (e.enemyNumber == 0) break;
        if (!runs.empty() && runs.back().first == e.enemyNumber) {
            runs.back().second++;
        } else {
            runs.push_back({e.enemyNumber, 1});
        }
    }
    return runs;
}

TEST_F(EncounterTest, CorridorPoolByDepth)
{
    lab->EndlessMode = 1;
    struct Case {
        int depth;
        int rests;
        int size;
    };
    // Depth and rest count together set the pool size; the third case spells out its size as the
    // sum of its runs.
    for (const Case& c : {Case{0, 0, 5506}, Case{100, 10, 3450}, Case{600, 60, 12 * 40 + 12 * 40 + 11 * 40 + 10 * 40 +
                                                                               10 * 40 + 10 * 60 + 10 * 80 + 8 * 70 + 7 * 52}}) {
        lab->Floor = c.depth;
        lab->CorridorRestCount = c.rests;
        battle->SetUpRandomEncounter(5, 60, 60);  // a corridor level numbered 5 is no floor 5
        EXPECT_EQ(PoolSize(*battle), c.size) << c.depth;
        EXPECT_EQ(battle->encounterPool[0].enemyNumber, 3001);
        EXPECT_EQ(battle->encounterPool[0].tier, 1);
    }
}

// At floor 1 (52, 90) the pool holds five runs in order, one of only 15 copies.
TEST_F(EncounterTest, FloorOneCellEntriesInOrder)
{
    battle->SetUpRandomEncounter(1, 52, 90);
    EXPECT_EQ(PoolRuns(*battle),
              (std::vector<std::pair<int, int>>{{102, 100}, {103, 100}, {104, 15}, {105, 100}, {106, 100}}));
}

TEST_F(EncounterTest, TierBoundaries)
{
    // On floor 3 column 40 is the last one whose pool ends with 25 copies of 104 at tier 2; column
    // 41 drops that run.
    battle->SetUpRandomEncounter(3, 40, 20);
    auto runs = PoolRuns(*battle);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back(), (std::pair<int, int>{104, 25}));
    EXPECT_EQ(battle->encounterPool[PoolSize(*battle) - 1].tier, 2);
    battle->SetUpRandomEncounter(3, 41, 20);
    EXPECT_NE(PoolRuns(*battle).back().first, 104);

    // At (75, 79) on floor 8 the pool opens with 60 copies of 175, and entry 60, just after them,
    // is tier 2; a step right or down gives a pool of 800 headed by 170 at tier 10.
    battle->SetUpRandomEncounter(8, 75, 79);
    EXPECT_EQ(PoolRuns(*battle).front(), (std::pair<int, int>{175, 60}));
    EXPECT_EQ(battle->encounterPool[60].tier, 2);
    for (auto [x, y] : {std::pair<int, int>{76, 79}, std::pair<int, int>{75, 80}}) {
        battle->SetUpRandomEncounter(8, x, y);
        EXPECT_EQ(PoolSize(*battle), 800) << x << "," << y;
        EXPECT_EQ(battle->encounterPool[0].enemyNumber, 170);
        EXPECT_EQ(battle->encounterPool[0].tier, 10);
    }
}

TEST_F(EncounterTest, Floor20CountsOneBelowRow81)
{
    battle->SetUpRandomEncounter(20, 30, 81);
    EXPECT_EQ(PoolRuns(*battle), (std::vector<std::pair<int, int>>{{300, 100}, {301, 100}, {302, 100}, {303, 100},
                                                                  {304, 100}, {305, 100}, {306, 100}}));
    int placedPasses = 0;
    for (int s = 12; s < 17; s++) placedPasses += battle->units[s] ? 1 : 0;
    // The seven runs make 700 entries, so the index draw's range is 699; only one slot and index
    // draw is logged, so at most one enemy is placed.
    EXPECT_LE(placedPasses, 1);
    // The count draws nothing here: the first draws are the placement's.
    KitTest_SetRecording(true);
    KitTest_ClearLog();
    battle->SetUpRandomEncounter(20, 30, 81);
    KitTest_SetRecording(false);
    std::vector<int> ranges;
    for (const std::string& line : KitTest_TakeLog()) {
        int n = 0;
        if (std::sscanf(line.c_str(), "GetRand(%d)", &n) == 1) ranges.push_back(n);
    }
    EXPECT_EQ(ranges, (std::vector<int>{4, 699}));
}

TEST_F(EncounterTest, FloorsWithoutRowsPlaceNobody)
{
    // These floor numbers set up no pool at all, and with an empty pool no enemy is placed.
    for (int floor : {27, 35, 43, 0, 51}) {
        battle->SetUpRandomEncounter(floor, 60, 60);
        EXPECT_EQ(PoolSize(*battle), 0) << floor;
        for (int s = 12; s < 17; s++) EXPECT_EQ(battle->units[s], nullptr);
    }
}

TEST_F(EncounterTest, PlacementDrawsASlotThenAnIndex)
{
    // Pool indexes: 0 and 1 are enemy 101, 2 is enemy 102 and 3 is the class-less 999.
    battle->AddToEncounterPool(101, 2, 1);
    battle->AddToEncounterPool(102, 1, 2);
    battle->AddToEncounterPool(999, 1, 1);  // no class
    KitTest_QueueRand({0, 2,    // slot 12, enemy 102
                       0, 0,    // slot 12 again: filled, draw again
                       4, 3,    // slot 16, no class: uses up one of the count
                       2, 0,    // slot 14, enemy 101
                       1, 1});  // not reached
    KitTest_SetRecording(true);
    KitTest_ClearLog();
    battle->PlaceEncounterEnemies(3);
    KitTest_SetRecording(false);
    std::vector<int> ranges;
    for (const std::string& line : KitTest_TakeLog()) {
        int n = 0;
        if (std::sscanf(line.c_str(), "GetRand(%d)", &n) == 1) ranges.push_back(n);
    }
    // Every attempt draws a slot over 12 to 16 (range 4) then an index over 4 entries (range 3),
    // even when the slot is taken; the retry does not use up the count, the class-less enemy does,
    // so three places take four attempts.
    EXPECT_EQ(ranges, (std::vector<int>{4, 3, 4, 3, 4, 3, 4, 3}));
    KitTest_ClearRandQueue();
    ASSERT_NE(battle->units[12], nullptr);
    EXPECT_EQ(battle->units[12]->unitId, 102);
    EXPECT_EQ(battle->units[16], nullptr);
    ASSERT_NE(battle->units[14], nullptr);
    EXPECT_EQ(battle->units[14]->unitId, 101);
    EXPECT_EQ(battle->units[13], nullptr);
    EXPECT_EQ(battle->units[15], nullptr);
}

TEST_F(EncounterTest, AnEmptyPoolPlacesNothing)
{
    KitTest_SetRecording(true);
    KitTest_ClearLog();
    battle->PlaceEncounterEnemies(2);
    KitTest_SetRecording(false);
    std::vector<int> ranges;
    for (const std::string& line : KitTest_TakeLog()) {
        int n = 0;
        if (std::sscanf(line.c_str(), "GetRand(%d)", &n) == 1) ranges.push_back(n);
    }
    // With an empty pool the index range is -1, yet each of the two attempts still draws and
    // places nothing.
    EXPECT_EQ(ranges, (std::vector<int>{4, -1, 4, -1}));
    for (int s = 12; s < 17; s++) EXPECT_EQ(battle->units[s], nullptr);
}

TEST_F(EncounterTest, PlacementStopsWhenEverySlotIsFull)
{
    battle->AddToEncounterPool(101, 5, 1);
    // A count of 9 exceeds the five enemy slots; placement must end once they are full instead of
    // retrying forever.
    battle->PlaceEncounterEnemies(9);
    for (int s = 12; s < 17; s++) EXPECT_NE(battle->units[s], nullptr);
}

TEST_F(EncounterTest, FloorOneCount)
{
    struct Case {
        int x;
        int draw;
        int count;
    };
    // Base 2 inside x 56..71, y 51..75, else 3; scaled by (draw + 50) / 100, kept to 1..5.
    for (const Case& c : {Case{60, 0, 1}, Case{60, 150, 4}, Case{50, 150, 5}, Case{50, 10, 1}}) {
        KitTest_QueueRand({c.draw});
        battle->SetUpRandomEncounter(1, c.x, 60);
        KitTest_ClearRandQueue();
        int placed = 0;
        for (int s = 12; s < 17; s++) placed += battle->units[s] ? 1 : 0;
        EXPECT_EQ(placed, c.count) << c.x << " " << c.draw;
    }
}

}  // namespace

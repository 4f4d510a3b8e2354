// Start of turn, derived states and reactions.
#include <functional>
#include <string>
#include <vector>

#include "tests/battle/BattleFixture.h"

namespace {

using TurnTest = BattleFixture;

// The n of every GetRand drawn while recording, in order.
std::vector<int> DrawnRanges()
{
    // Log lines that do not begin with a GetRand call followed by an integer fail the sscanf match
    // and are skipped.
    std::vector<int> ranges;
    for (const std::string& line : KitTest_TakeLog()) {
        int n = 0;
        if (std::sscanf(line.c_str(), "GetRand(%d)", &n) == 1) ranges.push_back(n);
    }
    return ranges;
}

TEST(FadeRule, StepsOfTheFade)
{
    struct Case {
        int32_t value;
        int f;
        int32_t expected;
    };
    // With f 0 a change loses a fifth of its size, rounded toward zero: 5 becomes 4, 4 becomes 3,
    // 1 becomes 0, 100 becomes 80. A positive 50 becomes 43 with f 1, 44 with f 2, and 45 with f 3
    // or above. Negative values fade as with f 0 whatever f is.
    const Case cases[] = {
        {5, 0, 4},   {4, 0, 3},     {-5, 0, -4},  {-4, 0, -3}, {1, 0, 0},   {-1, 0, 0},  {100, 0, 80},
        {-50, 0, -40}, {50, 1, 43}, {50, 2, 44}, {-50, 2, -40}, {50, 3, 45}, {50, 7, 45}, {0, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CBattleManager::FadeStatChange(c.value, c.f), c.expected) << c.value << " f " << c.f;
    }
}

TEST_F(TurnTest, FadeReadsTheAbilitiesOfSelfAndTheFrontRow)
{
    CUnit* u = Put(0, 10);
    GiveAbility(10, 445, 1);  // f = 2
    u->status[10].value = 50;
    u->status[16].value = -50;
    u->status[40].value = 50;
    u->status[85].value = 5;
    // The fade runs at turn start. Positive entries use f 2 (50 to 44), the negative one fades as
    // with f 0 (-50 to -40), and 5 becomes 4.
    battle->BeginTurn(0);
    EXPECT_EQ(u->status[10].value, 44);
    EXPECT_EQ(u->status[16].value, -40);
    EXPECT_EQ(u->status[40].value, 44);
    EXPECT_EQ(u->status[85].value, 4);
}

TEST_F(TurnTest, FearDrainsMpAndStopsAtZero)
{
    struct Case {
        int32_t fear;
        int64_t mp;
        int64_t expected;
    };
    // Fear at 9999 costs 1 MP and at 10000 costs 2. MP never drops below 0, and zero fear costs
    // nothing.
    for (const Case& c : {Case{9999, 100, 99}, Case{10000, 100, 98}, Case{10000, 1, 0}, Case{0, 100, 100}}) {
        CUnit* u = Put(0, 10);
        u->status[4].value = c.fear;
        u->mp = c.mp;
        battle->BeginTurn(0);
        EXPECT_EQ(u->mp, c.expected) << "fear " << c.fear;
    }
}

struct StepCase {
    const char* name;
    int ability;
    int level;
    // Runs after the fixture reset and after ability placement, before BeginTurn(0).
    std::function<void(BattleFixture&)> setup;
    std::function<void(BattleFixture&)> check;
};

TEST_F(TurnTest, StepsThatBranchOrBound)
{
    // Reads the unit now in a slot, so the lambdas see the fresh fixture of each iteration.
    auto U = [](BattleFixture& f, int s) { return f.battle->units[s]; };
    const StepCase cases[] = {
        {"398 lifts HP past the maximum", 398, 10, [](BattleFixture&) {},
         [&](BattleFixture& f) { EXPECT_EQ(U(f, 0)->hp, 1100); }},
        {"398 stops at one and a half times", 398, 10, [&](BattleFixture& f) { U(f, 0)->hp = 1450; },
         [&](BattleFixture& f) { EXPECT_EQ(U(f, 0)->hp, 1500); }},
        {"48 with two feared units, random battle", 391, 1,
         [&](BattleFixture& f) {
             // The same setup is repeated below with battleKind 1, so the two HP results differ
             // only by battle kind: +100 here and +420 there.
             f.Put(1, 11)->hp = 500;
             U(f, 0)->hp = 500;
             f.Put(12, 101)->status[4].value = 1;
             U(f, 1)->status[4].value = 3;
         },
         [&](BattleFixture& f) {
             EXPECT_EQ(U(f, 0)->hp, 600);
             EXPECT_EQ(U(f, 1)->hp, 600);
         }},
        {"48 with two feared units, event battle", 391, 1,
         [&](BattleFixture& f) {
             f.battle->battleKind = 1;
             f.Put(1, 11)->hp = 500;
             U(f, 0)->hp = 500;
             f.Put(12, 101)->status[4].value = 1;
             U(f, 1)->status[4].value = 3;
         },
         [&](BattleFixture& f) {
             EXPECT_EQ(U(f, 0)->hp, 920);
             EXPECT_EQ(U(f, 1)->hp, 920);
         }},
        {"58 gives nothing above 10", 354, 1,
         [&](BattleFixture& f) {
             U(f, 0)->mp = 50;
             U(f, 0)->status[42].value = 11;
         },
         [&](BattleFixture& f) { EXPECT_EQ(U(f, 0)->mp, 50); }},
        {"58 gives 2 for 7..10", 354, 1,
         [&](BattleFixture& f) {
             U(f, 0)->mp = 50;
             U(f, 0)->status[42].value = 10;
         },
         [&](BattleFixture& f) { EXPECT_EQ(U(f, 0)->mp, 52); }},
        {"74 takes nothing from an ally at 1 HP", 1201, 1,
         [&](BattleFixture& f) {
             U(f, 0)->hp = 500;
             // An ally already at 1 HP gives nothing, and the taker gains nothing.
             f.Put(2, 11)->hp = 1;
         },
         [&](BattleFixture& f) {
             EXPECT_EQ(U(f, 0)->hp, 500);
             EXPECT_EQ(U(f, 2)->hp, 1);
         }},
        {"74 leaves a weak ally 1 HP", 1201, 1,
         [&](BattleFixture& f) {
             U(f, 0)->hp = 500;
             f.Put(2, 11)->hp = 50;
             f.Put(3, 12)->hp = 800;  // gives maximum / 20 = 50
         },
         [&](BattleFixture& f) {
             // The weak ally gives 49 and stops at 1, and slot 3 gives 50. The taker's total gain
             // is 99.
             EXPECT_EQ(U(f, 0)->hp, 599);
             EXPECT_EQ(U(f, 2)->hp, 1);
             EXPECT_EQ(U(f, 3)->hp, 750);
         }},
        {"12 cannot kill", 416, 1,
         [&](BattleFixture& f) {
             U(f, 0)->hp = 100;
             f.Put(12, 101)->hp = 10;
             f.Put(13, 102)->hp = 80;
         },
         [&](BattleFixture& f) {
             // Both enemies lose 50, but 10 stops at 1 instead of dropping to 0.
             EXPECT_EQ(U(f, 12)->hp, 1);
             EXPECT_EQ(U(f, 13)->hp, 30);
         }},
        {"5 heals more as MP is low and feeds MP as HP is low", 327, 1,
         [&](BattleFixture& f) {
             U(f, 0)->hp = 500;
             U(f, 0)->mp = 50;
         },
         [&](BattleFixture& f) {
             // At half HP and MP this step heals 140 and adds 3 MP.
             EXPECT_EQ(U(f, 0)->hp, 640);
             EXPECT_EQ(U(f, 0)->mp, 53);
         }},
        {"5 with MP far above its maximum takes HP", 327, 1,
         [&](BattleFixture& f) {
             U(f, 0)->hp = 500;
             U(f, 0)->mp = 150;  // m = 150: (100 - 150) / 5 + 4 = -6
         },
         [&](BattleFixture& f) { EXPECT_EQ(U(f, 0)->hp, 440); }},
        {"36 caps MP wherever self stands", 271, 1, [&](BattleFixture& f) { U(f, 0)->mp = 150; },
         [&](BattleFixture& f) { EXPECT_EQ(U(f, 0)->mp, 100); }},
        {"30 heals per poisoned front unit", 221, 1,
         [&](BattleFixture& f) {
             // The step heals 120 for each poisoned front unit, self and slot 1 here, giving 100 +
             // 240.
             U(f, 0)->hp = 100;
             U(f, 0)->status[0].value = 5;
             f.Put(1, 11)->status[0].value = 5;
             f.Put(12, 101)->status[0].value = 5;  // enemies do not count
         },
         [&](BattleFixture& f) { EXPECT_EQ(U(f, 0)->hp, 340); }},
        {"62 marks a healthy front row", 357, 1, [&](BattleFixture& f) { f.Put(1, 11); f.Put(2, 12); },
         [&](BattleFixture& f) {
             // Entry 43 marks a front row at full HP, and entry 44 is set instead once any front
             // unit is hurt.
             EXPECT_EQ(U(f, 0)->status[43].value, 1);
             EXPECT_EQ(U(f, 0)->status[44].value, 0);
         }},
        {"62 marks a hurt front row", 357, 1,
         [&](BattleFixture& f) {
             U(f, 0)->hp = 990;
             f.Put(1, 11)->hp = 990;
         },
         [&](BattleFixture& f) {
             EXPECT_EQ(U(f, 0)->status[43].value, 0);
             EXPECT_EQ(U(f, 0)->status[44].value, 1);
         }},
        {"45 by the number of enemies", 321, 1,
         [&](BattleFixture& f) {
             f.Put(12, 101);
             f.Put(14, 101);
         },
         [&](BattleFixture& f) {
             // With two enemies, entry 14 becomes 3 and entry 10 becomes 9.
             EXPECT_EQ(U(f, 0)->status[14].value, 3);
             EXPECT_EQ(U(f, 0)->status[10].value, 9);
         }},
        {"11 counts to 20", 436, 1, [&](BattleFixture& f) { U(f, 0)->status[75].value = 20; },
         [&](BattleFixture& f) { EXPECT_EQ(U(f, 0)->status[75].value, 20); }},
        {"24 adds 197 and caps once", 298, 2,
         [&](BattleFixture& f) {
             f.GiveAbility(10, 197, 3);
             U(f, 0)->status[11].value = 120;  // 96 after the fade
         },
         [&](BattleFixture& f) {
             // Entry 11 fades to 96 before the step adds to it, and the result is held at 100.
             EXPECT_EQ(U(f, 0)->status[10].value, 9);
             EXPECT_EQ(U(f, 0)->status[11].value, 100);
         }},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding the fixture keeps units and abilities from an earlier case out of the next
        // one.
        TearDown();
        SetUp();
        Put(0, 10);
        GiveAbility(10, c.ability, c.level);
        c.setup(*this);
        battle->BeginTurn(0);
        c.check(*this);
    }
}

TEST_F(TurnTest, OnAnEnemysTurnOnlyTheGeneralStepsAct)
{
    CUnit* ally = Put(0, 10);
    GiveAbility(10, 1101, 1);  // f = 1 for the enemy too
    GiveAbility(10, 401, 1);
    ally->status[72].value = 3;
    CUnit* e = Put(12, 101);
    e->hp = 500;
    e->mp = 50;
    e->status[10].value = 100;
    e->status[40].value = 40;
    e->status[128].value = 2;
    e->status[25].value = 7;
    e->status[25].aux = 9;
    e->status[43].value = 1;
    e->status[45].value = 1;
    e->status[75].value = 4;
    e->status[97].value = 2;
    // Four draws are queued only to prove that none is taken.
    KitTest_QueueRand({0, 0, 0, 0});
    battle->BeginTurn(12);
    EXPECT_EQ(KitTest_PendingRand(), 4);  // no ability step draws
    // Ability 1101 on the ally makes the enemy's positives fade with f 1: 100 becomes 86 and 40
    // becomes 34.
    EXPECT_EQ(e->status[10].value, 86);
    EXPECT_EQ(e->status[40].value, 34);
    EXPECT_EQ(e->mp, 50 + 1 + 2);         // steps 16 and 53
    EXPECT_EQ(e->hp, 500 + 1000 * 6 * 2 / 100);
    // Entry 25 loses its value but keeps its aux. Entries 43 and 45 are cleared, while 75 and 97
    // stay as they were.
    EXPECT_EQ(e->status[25].value, 0);
    EXPECT_EQ(e->status[25].aux, 9);
    EXPECT_EQ(e->status[43].value, 0);
    EXPECT_EQ(e->status[45].value, 0);
    EXPECT_EQ(e->status[75].value, 4);
    EXPECT_EQ(e->status[97].value, 2);
    EXPECT_EQ(ally->status[72].value, 0);  // step 72
    EXPECT_EQ(ally->status[10].value, 0);
}

TEST_F(TurnTest, WeakeningAndParalysingDrawForEveryEnemy)
{
    Put(0, 10);
    GiveAbility(10, 135, 1);
    GiveAbility(10, 319, 1);
    CUnit* a = Put(12, 101);
    CUnit* b = Put(13, 102);
    a->stats[26] = 80;   // chance 80 - 80 = 0
    a->stats[20] = 100;  // chance 60 - 100, kept at 0
    b->raceFlags[9] = 1;
    // 55: a (chance 0), b (hit, strength 95); 56: a (chance 0), b (hit, strength 110).
    KitTest_QueueRand({50, 10, 5, 0, 99, 20});
    KitTest_SetRecording(true);
    battle->BeginTurn(0);
    KitTest_SetRecording(false);
    // Each of the two steps draws GetRand(99) for both enemies, even at chance 0. Only a hit adds
    // a GetRand(20) strength draw, giving 90 plus the draw: 5 gives 95, 20 gives 110.
    EXPECT_EQ(DrawnRanges(), (std::vector<int>{99, 99, 20, 99, 99, 20}));
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(a->status[10].value, 0);
    EXPECT_EQ(b->status[10].value, -4 * 95 / 100);
    // Chance 0 never lands, even with the lowest draw.
    EXPECT_EQ(a->status[1].value, 0);
    EXPECT_EQ(b->status[1].value, 800 * 110 / 100);
}

TEST_F(TurnTest, WeakeningMissesDrawNoStrength)
{
    Put(0, 10);
    GiveAbility(10, 136, 2);
    GiveAbility(10, 193, 1);  // a = -8 - 6 = -14
    CUnit* e = Put(12, 101);
    e->status[11].value = -45;
    KitTest_QueueRand({80, 0, 20});
    KitTest_SetRecording(true);
    battle->BeginTurn(0);  // first draw 80 fails (chance 80)
    KitTest_SetRecording(false);
    // A failed chance draw is followed by no strength draw, so one GetRand(99) is the whole
    // record.
    EXPECT_EQ(DrawnRanges(), (std::vector<int>{99}));
    EXPECT_EQ(e->status[11].value, -45);
    // Drops the two unused draws before the second turn.
    KitTest_ClearRandQueue();
    e->status[11].value = -45;
    KitTest_QueueRand({0, 20});
    battle->BeginTurn(0);
    // Strength draw 20 gives 110 %, so -14 becomes -15.
    EXPECT_EQ(e->status[11].value, -50);  // -45 - 15, kept at -50
}

// ---- derived states

using DerivedTest = BattleFixture;

void RefreshAll(CBattleManager& b)
{
    // Refreshes each slot in ascending order, enemies included.
    for (int k = 0; k < kBattleSlots; k++) b.RefreshDerivedStates(k);
}

TEST_F(DerivedTest, BondSumsInTheNormalAndWideForms)
{
    CUnit* self = Put(0, 10);
    Put(1, 9);
    Put(2, 15);
    GiveAbility(10, 224, 1);
    battle->RefreshDerivedStates(0);
    // With two front partners, entry 106 reads 2 and its aux reads 100.
    EXPECT_EQ(self->status[106].value, 2);
    EXPECT_EQ(self->status[106].aux, 100);

    // Wide form: 396 and level 2; a reserve partner counts 1.
    DeleteUnit(battle->units[2]);
    // The pointer is cleared along with the deletion so the refresh sees an empty slot 2.
    battle->units[2] = nullptr;
    Put(5, 8);
    roster->records[10]->skills[0].level = 2;
    GiveAbility(10, 396, 1);
    battle->RefreshDerivedStates(0);
    // Character 9 is still in front, and character 8 now waits in reserve slot 5.
    EXPECT_EQ(self->status[106].value, 3);
}

TEST_F(DerivedTest, Bond275CountsFrontAndPartySeparately)
{
    CUnit* self = Put(0, 10);
    Put(1, 23);
    GiveAbility(10, 275, 2);
    battle->RefreshDerivedStates(0);
    // One front partner with ability 275 at level 2 gives 2.
    EXPECT_EQ(self->status[118].value, 2);  // normal form without 396
    GiveAbility(10, 396, 1);
    battle->RefreshDerivedStates(0);
    EXPECT_EQ(self->status[118].value, 3);
    Put(6, 24);
    battle->RefreshDerivedStates(0);
    // Adding character 24 in reserve slot 6 raises the count by one.
    EXPECT_EQ(self->status[118].value, 4);
}

TEST_F(DerivedTest, Step27CountsSilencedUnits)
{
    struct Case {
        int silenced;
        int with175;
        int expected;
    };
    // The count includes enemies and self. With 175, any silenced unit lifts the result to at
    // least 6, while 7 silenced still gives 7. Without 175 the plain count is used.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 6}, Case{1, 0, 1}, Case{5, 1, 6}, Case{7, 1, 7}}) {
        TearDown();
        SetUp();
        CUnit* self = Put(0, 10);
        GiveAbility(10, 285, 1);
        if (c.with175) GiveAbility(10, 175, 1);
        const int slots[] = {0, 1, 2, 3, 12, 13, 14, 15};
        for (int k = 0; k < c.silenced; k++) {
            // Self in slot 0 is reused. Allies 20 + k go into slots 1 to 3 and character 101 into
            // enemy slots 12 to 15.
            CUnit* u = battle->units[slots[k]] ? battle->units[slots[k]] : Put(slots[k], slots[k] < 12 ? 20 + k : 101);
            u->status[5].value = 1;
        }
        battle->RefreshDerivedStates(0);
        EXPECT_EQ(self->status[120].value, c.expected) << c.silenced << " silenced";
    }
}

TEST_F(DerivedTest, Step40ByHp)
{
    CUnit* self = Put(0, 10);
    GiveAbility(10, 389, 1);
    struct Case {
        int64_t hp;
        int expected;
    };
    // Entry 147 equals 110 minus HP as a percentage of maximum: 1000 gives 10, 500 gives 60, 1500
    // gives -40, 0 gives 110.
    for (const Case& c : {Case{1000, 10}, Case{500, 60}, Case{1500, -40}, Case{0, 110}}) {
        self->hp = c.hp;
        battle->RefreshDerivedStates(0);
        EXPECT_EQ(self->status[147].value, c.expected) << c.hp;
    }
    self->stats[StatMaxHp] = 0;  // no division by a zero maximum
    battle->RefreshDerivedStates(0);
    EXPECT_EQ(self->status[147].value, 110);
}

TEST_F(DerivedTest, Entry145FromAReserveGiverReachesTheWholeFrontRow)
{
    for (int s = 0; s < 4; s++) Put(s, s == 2 ? 47 : 10 + s);
    CUnit* giver = Put(5, 30);
    GiveAbility(30, 452, 1);
    // A positive change on the reserve giver is what the others receive from.
    giver->status[12].value = 5;
    RefreshAll(*battle);
    EXPECT_EQ(battle->units[0]->status[145].value, 1);
    EXPECT_EQ(battle->units[1]->status[145].value, 1);
    // Character 47 in slot 2 receives 2 where the rest receive 1, and the giver receives nothing
    // itself.
    EXPECT_EQ(battle->units[2]->status[145].value, 2);
    EXPECT_EQ(battle->units[3]->status[145].value, 1);
    EXPECT_EQ(giver->status[145].value, 0);
}

TEST_F(DerivedTest, Entry145FromAFrontGiverReachesOnlyLowerSlots)
{
    for (int s = 0; s < 4; s++) Put(s, s == 0 ? 47 : 10 + s);
    GiveAbility(12, 452, 1);
    battle->units[2]->status[10].value = 1;
    RefreshAll(*battle);
    // The giver in slot 2 reaches only slots 0 and 1, and character 47 in slot 0 again receives
    // double, 4 against 2.
    EXPECT_EQ(battle->units[0]->status[145].value, 4);
    EXPECT_EQ(battle->units[1]->status[145].value, 2);
    EXPECT_EQ(battle->units[2]->status[145].value, 0);
    EXPECT_EQ(battle->units[3]->status[145].value, 0);
    // Without a positive change nothing is given.
    battle->units[2]->status[10].value = 0;
    RefreshAll(*battle);
    EXPECT_EQ(battle->units[0]->status[145].value, 0);
}

TEST_F(DerivedTest, TheRefreshClearsOldValuesAndSkipsEnemies)
{
    CUnit* self = Put(0, 10);
    self->status[160] = {7, 7};
    CUnit* e = Put(12, 101);
    e->status[160] = {7, 7};
    RefreshAll(*battle);
    EXPECT_EQ(self->status[160].value, 0);
    EXPECT_EQ(self->status[160].aux, 0);
    // The refresh zeroes a player unit's entry 160 value and aux but never writes the enemy's
    // entry.
    EXPECT_EQ(e->status[160].value, 7);
}

// ---- reactions

using ReactionTest = BattleFixture;

struct CounterCase {
    const char* name;
    int ability;
    int level;
    std::vector<int> draws;
    std::function<void(BattleFixture&, CSpell&)> setup;
    // The queue is read up to the first entry whose skill id is -1.
    std::vector<int> queued;  // skill ids queued, in order
    // How many queued draws must remain unused afterwards.
    int drawsLeft;
    std::function<void(BattleFixture&)> check;
};

TEST_F(ReactionTest, CounterAttackCases)
{
    auto none = [](BattleFixture&) {};
    const CounterCase cases[] = {
        {"282 on a physical hit", 282, 1, {33}, [](BattleFixture&, CSpell& s) { s.attackCoef = 100; }, {10010}, 0, none},
        {"282 misses its draw", 282, 1, {34}, [](BattleFixture&, CSpell& s) { s.attackCoef = 100; }, {}, 0, none},
        {"282 needs an attack coefficient", 282, 1, {0}, [](BattleFixture&, CSpell& s) { s.magicCoef = 100; }, {}, 1,
         none},
        {"251 against instant death queues without a draw", 251, 1, {0},
         [](BattleFixture&, CSpell& s) { s.effects[6].amount = 1; }, {10021}, 1, none},
        {"251 after a front member fell", 251, 1, {0},
         [](BattleFixture& f, CSpell& s) {
             s.attackCoef = 100;
             // Marks front slot 2 as fallen, which lets 251 queue 10021 without a draw even though
             // the attack carries no instant death.
             f.battle->downFlags[2] = 1;
         },
         {10021}, 1, none},
        {"251 otherwise draws", 251, 1, {24}, [](BattleFixture&, CSpell& s) { s.magicCoef = 50; }, {10020}, 0, none},
        {"419 with two partners", 419, 2, {31},
         [](BattleFixture& f, CSpell& s) {
             s.attackCoef = 100;
             // Two partners in the front row let 419 at level 2 succeed below 32: 31 queues 10013
             // and 32 queues nothing.
             f.Put(1, 36);
             f.Put(3, 41);
         },
         {10013}, 0, none},
        {"419 with two partners misses at 32", 419, 2, {32},
         [](BattleFixture& f, CSpell& s) {
             s.attackCoef = 100;
             f.Put(1, 36);
             f.Put(3, 41);
         },
         {}, 0, none},
        {"238 at level 1", 238, 1, {65}, [](BattleFixture& f, CSpell&) { f.battle->units[0]->mp = 10; }, {}, 0,
         [](BattleFixture& f) { EXPECT_EQ(f.battle->units[0]->mp, 11); }},
        {"238 at level 2 draws twice", 238, 2, {99, 99}, [](BattleFixture& f, CSpell&) { f.battle->units[0]->mp = 10; },
         {}, 0, [](BattleFixture& f) { EXPECT_EQ(f.battle->units[0]->mp, 12); }},
        {"238 caps at the maximum", 238, 2, {0, 0}, [](BattleFixture& f, CSpell&) { f.battle->units[0]->mp = 99; }, {},
         0, [](BattleFixture& f) { EXPECT_EQ(f.battle->units[0]->mp, 100); }},
        {"1171 marks the first element only", 1171, 1, {},
         [](BattleFixture& f, CSpell& s) {
             s.elements[kElementCold] = 1;
             s.elements[kElementDark] = 1;
             // Entry 86 is set beforehand to show that each reaction rewrites the whole range 86
             // to 93.
             f.battle->units[0]->status[86].value = 1;
         },
         {}, 0,
         [](BattleFixture& f) {
             // Only the first marked element sets its entry; cold lands on 87 and dark is ignored.
             for (int j = 86; j <= 93; j++) EXPECT_EQ(f.battle->units[0]->status[j].value, j == 87 ? 1 : 0) << j;
         }},
        {"1171 without an element clears all", 1171, 1, {},
         [](BattleFixture& f, CSpell& s) {
             s.elements[kElementNone] = 1;
             f.battle->units[0]->status[93].value = 1;
         },
         {}, 0,
         [](BattleFixture& f) {
             for (int j = 86; j <= 93; j++) EXPECT_EQ(f.battle->units[0]->status[j].value, 0) << j;
         }},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Put(0, 10);
        Put(13, 101);
        battle->actorSlot = 13;
        GiveAbility(10, c.ability, c.level);
        CSpell* s = UseSkill();
        c.setup(*this, *s);
        KitTest_QueueRand(c.draws);
        battle->QueueCounterAttacks(0);
        std::vector<int> queued;
        for (const ActionQueueEntry& e : battle->queue) {
            if (e.skillId == -1) break;
            queued.push_back(e.skillId);
            // Every counter is queued from slot 0, at the attacker in slot 13 (the actor), at
            // level 1.
            EXPECT_EQ(e.casterSlot, 0);
            EXPECT_EQ(e.targetSlot, 13);
            EXPECT_EQ(e.level, 1);
        }
        EXPECT_EQ(queued, c.queued);
        EXPECT_EQ(KitTest_PendingRand(), c.drawsLeft);
        c.check(*this);
    }
}

TEST_F(ReactionTest, ADamagedEnemyCountsEntry98Down)
{
    CUnit* e = Put(14, 101);
    e->status[98].value = 2;
    UseSkill();
    battle->QueueCounterAttacks(14);
    // Each call on the damaged enemy counts entry 98 down by one, and it stays at 0 once there.
    EXPECT_EQ(e->status[98].value, 1);
    e->status[98].value = 0;
    battle->QueueCounterAttacks(14);
    EXPECT_EQ(e->status[98].value, 0);
}

TEST_F(ReactionTest, LeavingTheFrontRow)
{
    CUnit* u = Put(1, 10);
    GiveAbility(10, 302, 1);
    GiveAbility(10, 183, 1);
    u->tp = 2;
    u->hp = 600;
    u->status[20].value = 3;
    u->status[80].value = 3;
    u->status[21].value = 4;
    u->status[41].value = 5;
    battle->OnLeaveFrontRow(1);
    // Leaving the front row with 2 TP spends 1 and restores HP to 1000. It also lowers entry 20 by
    // 1 and entry 41 by 3, and clears entries 80 and 21.
    EXPECT_EQ(u->hp, 1000);
    EXPECT_EQ(u->tp, 1);
    EXPECT_EQ(u->status[20].value, 2);
    EXPECT_EQ(u->status[80].value, 0);
    EXPECT_EQ(u->status[21].value, 0);
    EXPECT_EQ(u->status[41].value, 2);
    u->hp = 700;
    battle->OnLeaveFrontRow(1);
    // With 1 TP left, the second call changes neither HP nor TP. Leaving the reserve also leaves
    // HP as it is.
    EXPECT_EQ(u->hp, 700);
    EXPECT_EQ(u->tp, 1);
    battle->OnLeaveReserve(1);
    EXPECT_EQ(u->hp, 700);
}

TEST_F(ReactionTest, Ability290With428RaisesTheReserveByTheLevelOf290)
{
    CUnit* down = Put(0, 10);
    CUnit* other = Put(2, 11);
    CUnit* reserve = Put(7, 12);
    GiveAbility(10, 290, 3);
    GiveAbility(10, 428, 1);
    down->hp = 0;
    battle->downFlags[0] = 1;
    battle->ResolveKnockouts();
    // The remaining front member gets 99 on entries 10 and 14. The reserve gets 48 on entry 12, 16
    // for each of 290's three levels.
    EXPECT_EQ(other->status[10].value, 99);
    EXPECT_EQ(other->status[14].value, 99);
    EXPECT_EQ(reserve->status[12].value, 48);
    EXPECT_EQ(down->status[10].value, 0);
    // The fallen unit gains nothing and stays marked as down.
    EXPECT_EQ(battle->downFlags[0], 1);
}

TEST_F(ReactionTest, SeveralRevivalsEachPayTheirTp)
{
    CUnit* u = Put(1, 10);
    GiveAbility(10, 229, 1);
    GiveAbility(10, 482, 1);
    GiveAbility(10, 266, 1);
    GiveAbility(10, 354, 1);
    u->hp = 0;
    u->tp = 30;
    u->status[96] = {1, 4};
    u->status[42].value = 5;
    battle->gauges[1] = 8000;
    battle->downFlags[1] = 1;
    // 229 succeeds, 482 succeeds, 266 succeeds; 354 would need 16 TP and draws nothing.
    KitTest_QueueRand({24, 32, 29, 0});
    battle->ResolveKnockouts();
    // One draw stays queued, the one 354 would have used had 16 TP remained.
    EXPECT_EQ(KitTest_PendingRand(), 1);
    // The three successful revivals together spend 26 TP.
    EXPECT_EQ(u->tp, 4);
    EXPECT_EQ(u->hp, 333);
    EXPECT_EQ(battle->gauges[1], 0);
    EXPECT_EQ(u->status[96].value, 0);
    EXPECT_EQ(u->status[96].aux, 0);
    EXPECT_EQ(u->status[42].value, 5);
    // The revived unit ends at 333 HP with an empty gauge, entry 96 cleared and the down flag
    // reset.
    EXPECT_EQ(battle->downFlags[1], 0);
}

TEST_F(ReactionTest, FallenMembersStirTheOthers)
{
    CUnit* a = Put(0, 10);
    CUnit* b = Put(1, 11);
    CUnit* watcher = Put(2, 12);
    CUnit* reserve = Put(8, 13);
    GiveAbility(12, 1083, 2);
    GiveAbility(13, 200, 1);
    watcher->mp = 0;
    a->hp = 0;
    b->hp = 0;
    battle->downFlags[0] = 1;
    battle->downFlags[1] = 1;
    battle->ResolveKnockouts();
    // With two members down, the watcher's 1083 at level 2 gives 40 MP, and the reserve unit's 200
    // sets entry 10 to 12.
    EXPECT_EQ(watcher->mp, 40);
    EXPECT_EQ(reserve->status[10].value, 12);
}

}  // namespace

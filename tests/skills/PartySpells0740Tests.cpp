// The party spells of characters 49 to 51 (740..753): their records by level and caster, the
// entries that the caster's counters and element changes shape, the hooks on the caster's HP, its
// counters and the pending damage, the reward raise of 741 and the counter rise of 755..757
// through the battle, and every animation run to its end.
#include <string>
#include <vector>

#include "skills/0700/PartySpells0700.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using Spells0740Test = CharacterSpellFixture;

// Each spell is checked at levels 1 and 2 and, for some, on the foe in slot 13. Level 2 power sits
// five percent over level 1, rounded down: 150 becomes 157, 128 becomes 134 and 156 becomes 163.
// From 745 on, the slot 13 rows differ from the party's in cost, coefficients, power and action.
TEST_F(Spells0740Test, RecordsOfCharactersFortyNineToFiftyOne)
{
    // The party caster carries an overheat of 3, the foe none. 740..743 have no enemy-use values,
    // so a foe pays the cost and its power grows by level like the party's.
    const SpellRecord cases[] = {
        {740, 1, 0, 6, 0, kElementPhysical, 150, 0, 50, 0, 150, 10000, 4000},
        {740, 2, 0, 6, 0, kElementPhysical, 150, 0, 50, 0, 157, 10000, 4000},
        {740, 2, 13, 3, 0, kElementPhysical, 150, 0, 50, 0, 157, 10000, 4000},
        {741, 1, 0, 8, 3, kElementSpirit, 100, 0, 50, 0, 140, 4, 4400},
        {741, 2, 0, 8, 3, kElementSpirit, 100, 0, 50, 0, 147, 4, 4400},
        {742, 1, 0, 10, 3, kElementSpirit, 128, 48, 0, 25, 128, 20, 3600},
        {742, 2, 0, 10, 3, kElementSpirit, 128, 48, 0, 25, 134, 20, 3600},
        {743, 1, 0, 10, 13, kElementSpirit, 0, 0, 0, 0, 0, 10000, 3300},
        {743, 2, 0, 10, 13, kElementSpirit, 0, 0, 0, 0, 0, 10000, 3300},
        {743, 2, 13, 7, 13, kElementSpirit, 0, 0, 0, 0, 0, 10000, 3300},
        {745, 1, 0, 5, 0, kElementCold, 0, 120, 0, 50, 140, 30, 7500},
        {745, 2, 0, 5, 0, kElementCold, 0, 120, 0, 50, 147, 30, 7500},
        {745, 2, 13, 0, 0, kElementCold, 0, 75, 0, 50, 100, 30, 8500},
        {746, 1, 0, 11, 0, kElementDark, 0, 164, 0, 50, 164, -30, 3000},
        {746, 2, 0, 11, 0, kElementDark, 0, 164, 0, 50, 172, -30, 3000},
        {746, 2, 13, 0, 0, kElementDark, 0, 105, 0, 50, 120, -30, 3800},
        {747, 1, 0, 9, 3, kElementWind, 0, 136, 0, 50, 150, 0, 4000},
        {747, 2, 0, 9, 3, kElementWind, 0, 136, 0, 50, 157, 0, 4000},
        {747, 2, 13, 0, 3, kElementWind, 0, 70, 0, 50, 150, 0, 3000},
        {748, 1, 0, 11, 3, kElementSpirit, 0, 160, 0, 50, 160, 30, 2800},
        {748, 2, 0, 11, 3, kElementSpirit, 0, 160, 0, 50, 168, 30, 2800},
        {748, 2, 13, 0, 3, kElementSpirit, 0, 70, 0, 50, 150, 30, 3000},
        {750, 1, 0, 6, 0, kElementPhysical, 140, 0, 50, 0, 140, 8, 5800},
        {750, 2, 0, 6, 0, kElementPhysical, 140, 0, 50, 0, 147, 8, 5800},
        {750, 2, 13, 0, 0, kElementPhysical, 80, 0, 50, 0, 135, 8, 6400},
        {751, 1, 0, 7, 0, kElementDark, 156, 0, 50, 0, 156, 8, 4500},
        {751, 2, 0, 7, 0, kElementDark, 156, 0, 50, 0, 163, 8, 4500},
        {751, 2, 13, 0, 0, kElementDark, 66, 0, 50, 0, 300, 8, 3500},
        {752, 1, 0, 9, 3, kElementWind, 124, 0, 50, 0, 124, 24, 4400},
        {752, 2, 0, 9, 3, kElementWind, 124, 0, 50, 0, 130, 24, 4400},
        {752, 2, 13, 0, 3, kElementWind, 80, 0, 50, 0, 100, 24, 4000},
        {753, 1, 0, 10, 3, kElementFire, 120, 0, 50, 0, 200, 0, 3600},
        {753, 2, 0, 10, 3, kElementFire, 120, 0, 50, 0, 210, 0, 3600},
        {753, 2, 13, 0, 3, kElementFire, 60, 0, 50, 0, 150, 0, 2000},
    };
    // State 21 holds the overheat and is set only on the fixture's actor in slot 0, so slot 13
    // sees none. That is why 740 costs 6 for the party and 3 for the foe, and 743 costs 10 against
    // 7.
    actor->status[21].value = 3;
    ExpectRecords(cases);
}

TEST_F(Spells0740Test, EffectEntriesByLevelCasterAndCounter)
{
    // `counter` is written to the caster's state 41 for 743 and to its state 42 for 751 and 753.
    struct Case {
        // Set on the caster before each build, so the entry is shaped by it.
        int counter;
        EffectEntry entry;
    };
    // Each entry gives spell, level, caster slot, effect index, amount and chance, then a last
    // field left at 0. Chances climb by level: 742 entry 1 goes from 54 at level 1 to 70 at level
    // 5, and 745 from 66 to 75 at level 4, while a slot 13 caster keeps 745 at 150 at any level.
    // For 751 the ailments open in the order 0, 4, 2, 5, 1, 3, 6: counter 1 fills entry 0 at 4000
    // but not entry 4, counter 6 stops short of entry 6, and counter 7 lifts entry 0 to 6400.
    const Case cases[] = {
        {0, {742, 1, 0, 1, 4000, 54, 0}},   {0, {742, 1, 0, 2, 12000, 74, 0}},  {0, {742, 5, 0, 1, 4000, 70, 0}},
        {0, {742, 5, 0, 2, 12000, 90, 0}},  {0, {740, 1, 0, 1, 0, 0, 0}},       {0, {741, 1, 0, 3, 0, 0, 0}},
        {0, {743, 1, 0, 10, 12, 10000, 0}}, {0, {743, 1, 0, 14, 12, 10000, 0}}, {4, {743, 3, 0, 11, 30, 10000, 0}},
        {4, {743, 3, 13, 13, 30, 10000, 0}}, {4, {743, 3, 0, 15, 0, 0, 0}},
        {0, {745, 1, 0, 3, 4000, 66, 0}},   {0, {745, 4, 0, 3, 4000, 75, 0}},   {0, {745, 1, 13, 3, 4000, 150, 0}},
        {0, {745, 5, 13, 3, 4000, 150, 0}},
        {0, {746, 1, 0, 3, 4000, 88, 0}},   {0, {746, 1, 0, 5, 12000, 100, 0}}, {0, {746, 1, 0, 10, -12, 75, 0}},
        {0, {746, 3, 0, 5, 15000, 100, 0}}, {0, {746, 3, 0, 14, -14, 75, 0}},   {0, {746, 3, 0, 15, 0, 0, 0}},
        {0, {746, 3, 13, 3, 4000, 100, 0}}, {0, {746, 3, 13, 5, 15000, 100, 0}}, {0, {746, 3, 13, 12, -66, 100, 0}},
        // 751: one more ailment for each step of the counter, the first five graded by it.
        {0, {751, 1, 0, 0, 0, 0, 0}},       {1, {751, 1, 0, 0, 4000, 66, 0}},   {1, {751, 1, 0, 4, 0, 0, 0}},
        {7, {751, 1, 0, 0, 6400, 66, 0}},   {7, {751, 1, 0, 4, 7500, 66, 0}},   {7, {751, 1, 0, 2, 5600, 66, 0}},
        {7, {751, 1, 0, 5, 6500, 66, 0}},   {7, {751, 1, 0, 1, 4200, 50, 0}},   {7, {751, 1, 0, 3, 100, 44, 0}},
        {7, {751, 1, 0, 6, 100, 40, 0}},    {6, {751, 1, 0, 6, 0, 0, 0}},       {2, {751, 3, 0, 0, 4840, 66, 0}},
        {2, {751, 3, 0, 4, 5500, 66, 0}},   {7, {751, 1, 13, 3, 100, 44, 0}},   {7, {751, 1, 13, 0, 6400, 66, 0}},
        {0, {753, 1, 0, 0, 5000, 55, 0}},   {4, {753, 1, 0, 0, 7000, 59, 0}},   {4, {753, 3, 13, 0, 12000, 80, 0}},
    };
    for (const Case& c : cases) {
        CUnit* caster = battle->GetUnit(c.entry.slot);
        // Only the counter the spell reads is set; the other is zeroed so the previous case's
        // value cannot reach 743, 751 or 753.
        caster->status[41].value = c.entry.id == 743 ? c.counter : 0;
        caster->status[42].value = c.entry.id == 743 ? 0 : c.counter;
        ExpectEffectEntry(c.entry, " S" + std::to_string(c.counter));
    }
}

TEST_F(Spells0740Test, StrikeOf750SweepsTheFoesOnceTheCounterIsHighEnough)
{
    struct Case {
        int level, slot, counter, target;
    };
    // The strike turns from target kind 0 to 3 once state 42 reaches 11 minus the level: 10 at
    // level 1, 5 at level 6, 0 at level 11. A caster in slot 13 stays at 0 even with the counter
    // at 40.
    const Case cases[] = {
        {1, 0, 9, 0}, {1, 0, 10, 3}, {6, 0, 4, 0}, {6, 0, 5, 3}, {11, 0, 0, 3}, {1, 13, 10, 0}, {11, 13, 40, 0},
    };
    for (const Case& c : cases) {
        battle->GetUnit(c.slot)->status[42].value = c.counter;
        EXPECT_EQ(BuildAs(c.slot, 750, c.level)->targetKind, c.target)
            << "L" << c.level << " slot " << c.slot << " S" << c.counter;
    }
}

TEST_F(Spells0740Test, ElementChangeOf747TakesTheFirstStateHeld)
{
    // A party caster with the overheat 0: cost 6, MAG 136, power 150, action 4000 untouched.
    struct Case {
        int slot;
        std::vector<int> states;
        int cost, magic, power, actionValue;
        int entry, amount, chance;
        int entry2, amount2, chance2;
    };
    // Only the first of states 50..57 held counts: with 50 and 53, MAG rises by 50 to 186 and
    // entry 1 stays empty, though 53 alone fills entries 0 and 1. Each state changes its own part:
    // 51 fills entries 2 and 5, 52 entry 14, 54 cuts the cost to 4, 55 raises the action to 6600,
    // 56 fills entries 10 and 12, and 57 alone lifts power to 216. The slot 13 caster ignores the
    // states, with MAG 70 and entries 2 and 5 empty.
    const std::vector<Case> cases = {
        {0, {}, 6, 136, 150, 4000, 0, 0, 0, 14, 0, 0},
        {0, {50, 53}, 6, 186, 150, 4000, 0, 0, 0, 1, 0, 0},
        {0, {51}, 6, 136, 150, 4000, 2, 16000, 100, 5, 16000, 100},
        {0, {52}, 6, 136, 150, 4000, 14, -24, 100, 0, 0, 0},
        {0, {53}, 6, 136, 150, 4000, 0, 24000, 100, 1, 4000, 100},
        {0, {54}, 4, 136, 150, 4000, 0, 0, 0, 1, 0, 0},
        {0, {55}, 6, 136, 150, 6600, 0, 0, 0, 1, 0, 0},
        {0, {56, 57}, 6, 136, 150, 4000, 10, -20, 100, 12, -20, 100},
        {0, {57}, 6, 136, 216, 4000, 10, 0, 0, 12, 0, 0},
        {13, {50, 51}, 0, 70, 150, 3000, 2, 0, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        CUnit* caster = battle->GetUnit(c.slot);
        // All eight states are cleared first so a state left from the previous case cannot be the
        // first one held.
        for (int e = 50; e <= 57; e++) caster->status[e] = {0, 0};
        for (int e : c.states) caster->status[e].value = 1;
        CSpell* s = BuildAs(c.slot, 747, 1);
        const std::string what = "slot " + std::to_string(c.slot) + " first state " +
                                 std::to_string(c.states.empty() ? 0 : c.states[0]);
        EXPECT_EQ(s->cost, c.cost) << what;
        EXPECT_EQ(s->magicCoef, c.magic) << what;
        EXPECT_EQ(s->power, c.power) << what;
        EXPECT_EQ(s->actionValue, c.actionValue) << what;
        EXPECT_EQ(s->effects[c.entry].amount, c.amount) << what;
        EXPECT_EQ(s->effects[c.entry].chance, c.chance) << what;
        EXPECT_EQ(s->effects[c.entry2].amount, c.amount2) << what;
        EXPECT_EQ(s->effects[c.entry2].chance, c.chance2) << what;
    }
}

TEST_F(Spells0740Test, HookOf740MendsItsCasterUpToTheMax)
{
    struct Case {
        int slot, level;
        int64_t hp, hpAfter;
    };
    // The heal is 50 at level 1 and 100 at level 6, capped at 1000, so 999 only reaches 1000. HP
    // at or over 1000 is left as it is, 1200 is not lowered, and a caster in slot 13 heals the
    // same 50.
    const Case cases[] = {
        {0, 1, 500, 550}, {0, 1, 999, 1000}, {0, 6, 500, 600}, {0, 1, 1000, 1000}, {0, 1, 1200, 1200},
        {13, 1, 500, 550},
    };
    for (const Case& c : cases) {
        CUnit* caster = battle->GetUnit(c.slot);
        caster->hp = c.hp;
        CSpell* s = BuildAs(c.slot, 740, c.level);
        // The pending damage on the target is set only to show that the hook leaves it at 300.
        battle->pendingHp[battle->targetSlot] = 300;
        s->OnImpact();
        EXPECT_EQ(caster->hp, c.hpAfter) << c.slot << " L" << c.level << " " << c.hp;
        EXPECT_EQ(battle->pendingHp[battle->targetSlot], 300);
    }
}

TEST_F(Spells0740Test, HookOf743SpendsAPartyCastersCounter)
{
    struct Case {
        int slot;
        bool spent;
    };
    // A party caster spends state 41 whether it stands in slot 0 or in the reserve slot 5; the
    // slot 13 caster keeps it.
    for (const Case& c : {Case{0, true}, Case{5, true}, Case{13, false}}) {
        CUnit* caster = c.slot == 5 ? Put(5, 7) : battle->GetUnit(c.slot);
        caster->status[41] = {4, 3};
        CSpell* s = BuildAs(c.slot, 743, 3);
        // Entry 10 takes its amount from the counter of 4 at build, so it reads 30 even though the
        // impact then zeroes the counter.
        EXPECT_EQ(s->effects[10].amount, 30) << c.slot;
        s->OnImpact();
        // Spending clears both the value and the aux.
        EXPECT_EQ(caster->status[41].value, c.spent ? 0 : 4) << c.slot;
        EXPECT_EQ(caster->status[41].aux, c.spent ? 0 : 3) << c.slot;
    }
}

TEST_F(Spells0740Test, HookOf748AddsAShareForEachBonusAllyInFront)
{
    struct Case {
        int casterSlot;
        std::vector<std::pair<int, int>> allies;  // slot, character
        int64_t damageAfter;
    };
    // Each bonus ally in the front row adds 18 percent of the damage: characters 16 and 31 give
    // 1000 + 2 x 180 = 1360, and with 30 and 39 as well the slot 4 caster gets 1720. Character 2
    // is no bonus ally.
    const std::vector<Case> cases = {
        {0, {{1, 16}, {2, 31}}, 1360},
        {4, {{0, 30}, {1, 16}, {2, 31}, {3, 39}}, 1720},
        {0, {{1, 39}}, 1180},
        {0, {{5, 16}, {6, 31}, {7, 30}}, 1000},  // the reserve counts for nothing
        {0, {{1, 2}}, 1000},
        {13, {{1, 16}, {2, 31}}, 1000},          // an enemy caster gains nothing
    };
    for (const Case& c : cases) {
        // All party slots are emptied so that only the case's own units stand in the row.
        for (int slot = 0; slot < kFirstEnemySlot; slot++) {
            DeleteUnit(battle->units[slot]);
            battle->units[slot] = nullptr;
        }
        // Slot 0 always gets character 50 first; in the second case the ally list then puts
        // character 30 there.
        actor = Put(0, 50);
        if (c.casterSlot == 4) Put(4, 50);
        for (const auto& [slot, character] : c.allies) Put(slot, character);
        CSpell* s = BuildAs(c.casterSlot, 748, 1);
        // Only the positive pending values on 12 and 14 may grow; the heal of -400 on slot 2 and
        // the empty slot 13 must stay as set.
        for (int64_t& pending : battle->pendingHp) pending = 0;
        battle->pendingHp[12] = 1000;
        battle->pendingHp[14] = 1000;
        battle->pendingHp[2] = -400;
        s->OnImpact();
        EXPECT_EQ(battle->pendingHp[12], c.damageAfter) << c.casterSlot << " " << c.allies.size();
        EXPECT_EQ(battle->pendingHp[14], c.damageAfter);
        EXPECT_EQ(battle->pendingHp[2], -400);
        EXPECT_EQ(battle->pendingHp[13], 0);
    }
}

TEST_F(Spells0740Test, CounterOf750To752RisesUpToAbility352)
{
    // Five casts by a party member with ability 352 at level 3, taking turns among the three.
    GiveAbility(1, 352, 3);
    // Aux 6 is set to show that the hook moves only the value.
    actor->status[42] = {0, 6};
    const int ids[] = {750, 751, 752, 750, 751};
    // One per cast from any of 750..752, held at 3, the level of ability 352.
    const int32_t after[] = {1, 2, 3, 3, 3};
    for (int k = 0; k < 5; k++) {
        BuildAs(0, ids[k], 1)->OnImpact();
        EXPECT_EQ(actor->status[42].value, after[k]) << k;
    }
    EXPECT_EQ(actor->status[42].aux, 6);
    // Above the level it is left as it stands; without the ability nothing moves, nor does 753.
    actor->status[42].value = 5;
    BuildAs(0, 752, 1)->OnImpact();
    EXPECT_EQ(actor->status[42].value, 5);
    ForgetAbilities(1);
    actor->status[42].value = 1;
    for (int id : {750, 751, 752}) BuildAs(0, id, 1)->OnImpact();
    EXPECT_EQ(actor->status[42].value, 1);
    // A party caster without the ability leaves state 98 at 0 as well.
    EXPECT_EQ(actor->status[98].value, 0);
    GiveAbility(1, 352, 3);
    BuildAs(0, 753, 1)->OnImpact();
    EXPECT_EQ(actor->status[42].value, 1);

    // An enemy winds its own state 98 up by two while it is below 10.
    struct Case {
        int id;
        int32_t before, after;
    };
    // The limit is checked before adding, so 9 goes to 11 while 10 stays; 753 moves nothing.
    const Case cases[] = {{750, 9, 11}, {751, 10, 10}, {752, 8, 10}, {750, 0, 2}, {753, 9, 9}};
    for (const Case& c : cases) {
        foe->status[98] = {c.before, 4};
        foe->status[42] = {0, 0};
        BuildAs(13, c.id, 1)->OnImpact();
        EXPECT_EQ(foe->status[98].value, c.after) << c.id << " " << c.before;
        EXPECT_EQ(foe->status[98].aux, 4);
        // The enemy's own state 42 stays at 0.
        EXPECT_EQ(foe->status[42].value, 0);
    }
}

TEST_F(Spells0740Test, RewardsOfTheFoes741FellsRiseThroughTheBattle)
{
    struct Case {
        int ability186;
        int32_t exp, money, dropChance;
    };
    // Each reward of a foe that falls is scaled by 125 percent, or 140 percent with ability 186 at
    // level 1, rounded down: 7 exp becomes 8 or 9, 10 money becomes 12 or 14, and a drop chance of
    // 100 becomes 125 or 140.
    for (const Case& c : {Case{0, 8, 12, 125}, Case{1, 9, 14, 140}}) {
        ForgetAbilities(1);
        if (c.ability186 > 0) GiveAbility(1, 186, c.ability186);
        CUnit* felled = Put(12, 101);
        CUnit* standing = Put(14, 102);
        for (CUnit* u : {felled, standing}) {
            u->exp = 7;
            u->money = 10;
            u->drops[0] = {5, 100};
        }
        // With 100 HP, the pending 500 fells unit 12; unit 14 takes only 50 and must keep its
        // rewards unchanged.
        felled->hp = 100;
        CSpell* s = BuildAs(0, 741, 1);
        for (int64_t& pending : battle->pendingHp) pending = 0;
        battle->pendingHp[12] = 500;
        battle->pendingHp[14] = 50;
        battle->battleExp = 0;
        battle->battleMoney = 0;
        RunImpact(s);
        EXPECT_EQ(felled->exp, c.exp);
        EXPECT_EQ(felled->money, c.money);
        EXPECT_EQ(felled->drops[0].chance, c.dropChance);
        EXPECT_EQ(standing->exp, 7);
        EXPECT_EQ(standing->money, 10);
        EXPECT_EQ(standing->drops[0].chance, 100);
        // Forty fixed rolls of 9999 make the aftermath's draws repeatable, and the queue is
        // cleared afterwards so they cannot reach the next case.
        KitTest_QueueRand(std::vector<int>(40, 9999));
        battle->UpdateAftermath();
        KitTest_ClearRandQueue();
        // The battle's totals take the raised rewards, and the fallen unit is gone from slot 12.
        EXPECT_EQ(battle->battleExp, c.exp);
        EXPECT_EQ(battle->battleMoney, c.money);
        EXPECT_EQ(battle->units[12], nullptr);
    }
}

// The battle's own rise of state 42 after 755..757: one, one more with ability 351 while
// character 52 stands in front, never past the level of ability 352.
TEST_F(Spells0740Test, BattleRaisesState42AfterTheSilentStrikes)
{
    struct Case {
        int id, ability352, ability351, ally;
        int32_t before, after;
    };
    // 756 with ability 351 and character 52 in slot 1 goes from 0 to 2, but with character 2 there
    // only by one. Unlike the hook of 750, this rise lowers a value over the level: 4 becomes 1
    // under ability 352 at level 1. 750 gains only its hook's one, with no bonus for 351, and
    // without 352 nothing rises.
    const Case cases[] = {
        {755, 2, 0, 2, 0, 1}, {756, 2, 1, 52, 0, 2}, {757, 3, 1, 52, 2, 3}, {755, 2, 1, 2, 0, 1},
        {756, 0, 1, 52, 0, 0}, {757, 1, 0, 2, 4, 1}, {750, 2, 1, 52, 0, 1},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.ability352 > 0) GiveAbility(1, 352, c.ability352);
        if (c.ability351 > 0) GiveAbility(1, 351, c.ability351);
        Put(1, c.ally);
        actor->status[42].value = c.before;
        CSpell* s = BuildAs(0, c.id, 1);
        // 757 targets the ally in slot 1, the others the foe in slot 13.
        battle->targetSlot = c.id == 757 ? 1 : 13;
        RunImpact(s);
        EXPECT_EQ(actor->status[42].value, c.after) << c.id << " " << c.ability352 << " " << c.ability351;
    }
}

TEST_F(Spells0740Test, EveryAnimationRunsToItsEnd)
{
    // Each row gives the spell, its impact frame and its last frame, then two further fields; 748
    // strikes at frame 60 of 100, the frame the screenshot test keeps.
    const BlockAnimation cases[] = {
        {740, 24, 80, true, 13},  {741, 32, 90, true, 14},  {742, 40, 80, true, 12},
        {743, 40, 90, false, 1},  {745, 30, 70, true, 13},  {746, 20, 70, true, 15},
        {747, 24, 60, true, 14},  {748, 60, 100, true, 12}, {750, 35, 70, true, 13},
        {751, 40, 70, true, 16},  {752, 40, 100, true, 14}, {753, 12, 70, true, 13},
    };
    BlockContent content("skills-party.txt");
    // An empty listing stops the test here rather than letting it play nothing.
    ASSERT_GT(content.listed, 0);
    // A fixed seed keeps the random parts of every animation the same from run to run.
    KitTest_SeedRand(740);
    PlayBlockToItsEnd(cases);
}

TEST_F(Spells0740Test, BurstOf750KeepsWhatItsPoolHolds)
{
    CSpell* s = Build(750, 1);
    // Frames 0 to 35 run the burst to its end.
    for (int f = 0; f <= 35; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({1000, 1099}), 100);
    // Records are ten words each, so word 11000 begins record 1100, the first one past the pool of
    // 1000..1099.
    EXPECT_EQ(s->scratch[11000], 0);  // the record past the pool is untouched
    EXPECT_EQ(s->CountLive({0, 99}), 8);
}

TEST_F(Spells0740Test, CoreOf742SwellsFastThenSlowly)
{
    CSpell* s = Build(742, 1);
    // The core grows by 180, 162, 144, then 128 over the first frames; after frame 20 it grows by
    // a flat 10 per frame.
    const int32_t expected[] = {200, 380, 542, 686, 814};
    for (int f = 0; f <= 4; f++) {
        s->Animate(f);
        EXPECT_EQ(s->scratch[99999], expected[f]) << f;
    }
    for (int f = 5; f <= 20; f++) s->Animate(f);
    const int32_t atTwenty = s->scratch[99999];
    s->Animate(21);
    EXPECT_EQ(s->scratch[99999], atTwenty + 10);
}

TEST_F(Spells0740Test, RingsOf751OpenFromTheirOwnSizes)
{
    CSpell* s = Build(751, 1);
    s->Animate(0);
    const int32_t sizes[] = {33, 30, 28, 28, 28};  // r1 .. r5 after frame 0
    for (int k = 0; k < 5; k++) EXPECT_EQ(s->scratch[99999 - k], sizes[k]) << k;
    // Word 99990 starts at 100 and has dropped to 92 by frame 51.
    EXPECT_EQ(s->scratch[99990], 100);
    for (int f = 1; f <= 51; f++) s->Animate(f);
    EXPECT_EQ(s->scratch[99990], 92);
    EXPECT_EQ(s->CountLive({0, 99}), 8);
}

TEST_F(Spells0740Test, LeafRingsOf748HoldTwelveLeavesEach)
{
    CSpell* s = Build(748, 1);
    for (int f = 0; f <= 12; f++) s->Animate(f);
    // The middle ring's first leaf, record 12, turns backward from -300 x 12 - 900.
    EXPECT_EQ(s->scratch[12 * 10 + 4], -4500);
    EXPECT_EQ(s->scratch[12 * 10 + 8], 2);
    for (int f = 13; f <= 59; f++) s->Animate(f);
    // After 60 frames the three rings hold records 0..35, twelve each, and nothing from 36 on.
    EXPECT_EQ(s->CountLive({0, 11}), 12);
    EXPECT_EQ(s->CountLive({12, 23}), 12);
    EXPECT_EQ(s->CountLive({24, 35}), 12);
    EXPECT_EQ(s->CountLive({36, 99}), 0);
}

TEST_F(Spells0740Test, RunnersOf743DropThreeBurstsEach)
{
    CSpell* s = Build(743, 1);
    for (int f = 0; f <= 40; f++) s->Animate(f);
    // Records 100..109 are all gone by frame 40, leaving six bursts of each kind.
    EXPECT_EQ(s->CountLive({100, 109}), 0);
    EXPECT_EQ(s->CountLive({1000, 1099}), 6);  // rings
    EXPECT_EQ(s->CountLive({2000, 2099}), 6);  // pillars
    EXPECT_EQ(s->CountLive({110, 499}), 6);    // streaks
}

}  // namespace

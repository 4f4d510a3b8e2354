/*
 * Checks the battle manager's stat curve, effective-stat modifiers, target marking, hit rolls and
 * status-effect landing, each through the shared BattleFixture. Every test places units with Put,
 * grants abilities or items to roster records with GiveAbility and Equip, writes stats and status
 * entries directly, then calls one manager method and compares the numbers. Random draws are
 * queued in advance with KitTest_QueueRand, and KitTest_PendingRand shows how many the call
 * consumed, so the count and order of draws is part of the behaviour being pinned. In the marking
 * cases, slots 0 to 3 form the front row and 12 to 16 the enemies; the reserve lies between them.
 */
#include "tests/battle/BattleFixture.h"

namespace {

using StatsTest = BattleFixture;

// Values up to 200 pass unchanged, negatives included. Above 200 the gain halves and rounds down,
// so 201 gives 200, 202 gives 201 and 300 gives 250. Later segments flatten further, each adding
// 100 over a wider span: 400→300, 700→400, 1100→500, 1600→600.
TEST(StatCurve, WorkedValues)
{
    const int64_t cases[][2] = {{-20, -20}, {50, 50},   {100, 100}, {101, 101},   {150, 150},  {200, 200},
                                {201, 200}, {202, 201}, {300, 250}, {400, 300},   {550, 350},  {700, 400},
                                {1000, 475}, {1100, 500}, {1600, 600}, {2200, 700}, {2900, 800}, {5000, 1040},
                                {10000, 1457}};
    // Streaming the input into the failure message names which row broke.
    for (const auto& c : cases) EXPECT_EQ(CBattleManager::ApplyStatCurve(c[0]), c[1]) << c[0];
}

// The gauge gains the curved agility: 400 through the curve is 300, so 5000 becomes 5300. A
// positive paralysis value freezes the gauge, and zero agility adds nothing. Because the curve
// keeps negatives, -30 agility moves the gauge back to 4970.
TEST_F(StatsTest, GaugesAdvanceByCurvedAgility)
{
    CUnit* fast = Put(0, 1);
    CUnit* paralysed = Put(1, 2);
    CUnit* stopped = Put(2, 3);
    CUnit* backwards = Put(12, 101);
    CUnit* weak = Put(13, 102);
    fast->stats[StatAgility] = 400;
    paralysed->stats[StatAgility] = 400;
    paralysed->status[1].value = 1;
    stopped->stats[StatAgility] = 0;
    backwards->stats[StatAgility] = -30;
    weak->stats[StatAgility] = 400;
    weak->status[1].value = -5;  // a paralysis of 0 or below does not stop the gauge
    // Every slot starts at the same value, so the unoccupied slot 5 can be checked as left alone.
    for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 5000;
    battle->AdvanceGauges();
    EXPECT_EQ(battle->gauges[0], 5300);
    EXPECT_EQ(battle->gauges[1], 5000);
    EXPECT_EQ(battle->gauges[2], 5000);
    EXPECT_EQ(battle->gauges[12], 4970);
    EXPECT_EQ(battle->gauges[13], 5300);
    EXPECT_EQ(battle->gauges[5], 5000);  // empty slot
}

TEST_F(StatsTest, StatsOutsideTheBattleStatsAreZero)
{
    CUnit* u = Put(0, 1);
    u->stats[StatMaxHp] = 500;
    // Only the stat id decides this. Even with max HP set, every listed id, including -1 and 33,
    // reads 0.
    for (int stat : {0, 1, 2, 10, -1, 33}) EXPECT_EQ(battle->GetEffectiveStat(0, stat, 1, 1), 0) << stat;
}

// Entry 4 at value 1 takes 8 % off each stat from attack through accuracy, 1000 becoming 920, even
// with the change and field arguments both 0.
TEST_F(StatsTest, FearCutsEveryStat)
{
    CUnit* u = Put(0, 1);
    for (int stat = StatAttack; stat <= StatAccuracy; stat++) u->stats[stat] = 1000;
    u->status[4].value = 1;
    for (int stat = StatAttack; stat <= StatAccuracy; stat++)
        EXPECT_EQ(battle->GetEffectiveStat(0, stat, 0, 0), 920) << stat;
}

TEST_F(StatsTest, EnemyAilmentCuts)
{
    // Only slot 12's entries are set. The shown cuts come from these two ailments together: magic
    // 800, mind and defence 500, agility 880, and attack is untouched.
    CUnit* e = Put(12, 101);
    for (int stat = StatAttack; stat <= StatAgility; stat++) e->stats[stat] = 1000;
    e->status[5].value = 1;  // silence
    e->status[2].value = 1;  // heaviness
    struct Case {
        int stat;
        int64_t plain, strong;
    };
    const Case cases[] = {{StatMagic, 800, 740},
                          {StatMind, 500, 400},
                          {StatDefence, 500, 400},
                          {StatAgility, 880, 820},
                          {StatAttack, 1000, 1000}};
    for (const Case& c : cases) EXPECT_EQ(battle->GetEffectiveStat(12, c.stat, 0, 0), c.plain) << c.stat;
    // A member in slot 0 whose record holds ability 374 and whose own entry 59 is set deepens
    // every cut: magic 800 to 740, mind and defence 500 to 400, agility 880 to 820.
    CUnit* m = Put(0, 1);
    GiveAbility(1, 374, 1);
    m->status[59].value = 1;
    for (const Case& c : cases) EXPECT_EQ(battle->GetEffectiveStat(12, c.stat, 0, 0), c.strong) << c.stat;
}

TEST_F(StatsTest, StatChangeFactorWithReversalAndAbility363)
{
    CUnit* u = Put(0, 1);
    u->stats[StatAttack] = 1000;
    u->status[10].value = -30;
    // The third argument switches stat changes on: entry 10 at -30 gives 700 with it and the raw
    // 1000 without it.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 1, 0), 700);
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 0, 0), 1000);
    // With entry 117 set, the -30 change turns into +30, giving 1300. Ability 363 then leaves that
    // reversed result alone.
    u->status[117].value = 1;
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 1, 0), 1300);
    GiveAbility(1, 363, 1);
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 1, 0), 1300);
    u->status[117].value = 0;
    u->status[10].value = 30;
    // With the fourth argument 1, ability 363 raises the +30 change by a fifth to 36 %, so 1000
    // becomes 1360.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 1, 1), 1360);
}

TEST_F(StatsTest, TheFrontRowTrimsEnemyBuffsWithTheCutAbility)
{
    CUnit* e = Put(12, 101);
    e->stats[StatDefence] = 1000;
    // Entry 11 at +40 raises defence to 1400.
    e->status[11].value = 40;
    EXPECT_EQ(battle->GetEffectiveStat(12, StatDefence, 1, 1), 1400);
    Put(0, 1);
    GiveAbility(1, 1193, 1);
    // A front member with ability 1193 trims the enemy's +40 to +30, but only when the fourth
    // argument is 1.
    EXPECT_EQ(battle->GetEffectiveStat(12, StatDefence, 1, 1), 1300);
    EXPECT_EQ(battle->GetEffectiveStat(12, StatDefence, 1, 0), 1400);
}

TEST_F(StatsTest, MagicMultipliersApplyWithoutChanges)
{
    CUnit* u = Put(0, 1);
    u->stats[StatMagic] = 1000;
    u->stats[StatAttack] = 1000;
    u->status[32].value = 10;
    u->status[35].value = 20;
    // Entries 32 and 35 scale magic multiplicatively, 1000 × 1.1 × 1.2 = 1320, whether or not
    // changes are on. Attack takes only the 10 %, and only when the third argument is 1.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatMagic, 0, 0), 1320);
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 0, 0), 1000);
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 1, 0), 1100);
}

TEST_F(StatsTest, EvasionAndAccuracyChangeFactors)
{
    CUnit* u = Put(0, 1);
    u->stats[StatEvasion] = 100;
    u->stats[StatAccuracy] = 100;
    u->status[16].value = -20;
    u->status[15].value = 25;
    // Entry 16 carries the evasion change and entry 15 the accuracy change.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatEvasion, 1, 0), 80);
    u->status[117].value = 1;
    // Under entry 117 the -20 evasion change yields 140, not 120. The +25 accuracy change stays at
    // 125.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatEvasion, 1, 0), 140);
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAccuracy, 1, 0), 125);
    GiveAbility(1, 363, 1);
    // Ability 363 with the fourth argument 1 lifts the +25 accuracy change by a fifth, to 30.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAccuracy, 1, 1), 130);
}

TEST_F(StatsTest, Ability460DependsOnState59)
{
    CUnit* u = Put(0, 1);
    for (int stat = StatAttack; stat <= StatMind; stat++) u->stats[stat] = 1000;
    GiveAbility(1, 460, 1);
    struct Case {
        int state59;
        int64_t attack, defence, magic, mind;
    };
    // Entry 59 at 0 gives +25 % to all four stats. At 1 only defence and mind keep the bonus, and
    // at -1 none of them do.
    const Case cases[] = {{0, 1250, 1250, 1250, 1250}, {1, 1000, 1250, 1000, 1250}, {-1, 1000, 1000, 1000, 1000}};
    for (const Case& c : cases) {
        u->status[59].value = c.state59;
        EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 0, 1), c.attack) << c.state59;
        EXPECT_EQ(battle->GetEffectiveStat(0, StatDefence, 0, 1), c.defence) << c.state59;
        EXPECT_EQ(battle->GetEffectiveStat(0, StatMagic, 0, 1), c.magic) << c.state59;
        EXPECT_EQ(battle->GetEffectiveStat(0, StatMind, 0, 1), c.mind) << c.state59;
    }
}

TEST_F(StatsTest, FieldState63Alone)
{
    CUnit* u = Put(0, 1);
    for (int stat = StatAttack; stat <= StatAccuracy; stat++) u->stats[stat] = 1000;
    u->status[63].value = 1;
    // Indexed from StatAttack: the first and third stats of the range lose 10 % and the fifth,
    // agility, gains 10 %. This holds only when the fourth argument is 1.
    const int64_t expected[] = {900, 1000, 900, 1000, 1100, 1000, 1000};
    for (int stat = StatAttack; stat <= StatAccuracy; stat++) {
        EXPECT_EQ(battle->GetEffectiveStat(0, stat, 0, 1), expected[stat - StatAttack]) << stat;
        EXPECT_EQ(battle->GetEffectiveStat(0, stat, 0, 0), 1000) << stat;
    }
    GiveAbility(1, 367, 1);  // the unit's own ability widens the field to 25 %
    // With 367 the shift is 25 %: 1000 becomes 750 for attack and 1250 for agility.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 0, 1), 750);
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAgility, 0, 1), 1250);
}

TEST_F(StatsTest, FieldCutsSoftenedForTheFrontRow)
{
    CUnit* u = Put(0, 1);
    u->stats[StatAttack] = 1000;
    u->status[62].value = 1;
    // Entry 62 cuts attack by 10 % when the fourth argument is 1.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 0, 1), 900);
    u->status[134].value = 1;
    // Entry 134 halves the cut to 5 %, and ability 459 on the unit's record removes it.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 0, 1), 950);
    GiveAbility(1, 459, 1);
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAttack, 0, 1), 1000);
    CUnit* e = Put(12, 101);
    e->stats[StatAttack] = 1000;
    // The enemy holds no entry 62 of its own, yet still reads 900. Neither the member's entry 134
    // nor its ability 459 softens that.
    EXPECT_EQ(battle->GetEffectiveStat(12, StatAttack, 0, 1), 900);
}

TEST_F(StatsTest, Ability263SpeedsUpReserveMembersOnly)
{
    CUnit* reserve = Put(5, 1);
    reserve->stats[StatAgility] = 300;
    GiveAbility(1, 263, 1);
    // In reserve slot 5, ability 263 lifts agility 300 to 500. After the swap to front slot 2 the
    // raw 300 returns, so the bonus follows the slot, not the unit.
    EXPECT_EQ(battle->GetEffectiveStat(5, StatAgility, 0, 1), 500);
    battle->SwapSlots(5, 2);
    EXPECT_EQ(battle->GetEffectiveStat(2, StatAgility, 0, 1), 300);
}

TEST_F(StatsTest, Character1PacesTheFrontRowWithAbility380)
{
    CUnit* leader = Put(1, 1);
    CUnit* other = Put(0, 2);
    other->stats[StatAgility] = 1000;
    leader->stats[StatAgility] = 1000;
    leader->status[70].value = 2;
    GiveAbility(3, 380, 1);
    Put(7, 3);
    // Character 1's entry 70 at 2 gives the other front member 6 % here. The ability that enables
    // this sits on character 3, who is placed in reserve slot 7.
    EXPECT_EQ(battle->GetEffectiveStat(0, StatAgility, 0, 1), 1060);
    // Character 1 itself gets +5 % per value in the common tail instead.
    EXPECT_EQ(battle->GetEffectiveStat(1, StatAgility, 0, 1), 1100);
}

// ---- target marking

TEST_F(StatsTest, MarkTargetsByKindAndCaster)
{
    struct Case {
        int kind, chosen, caster;
        std::vector<int> covered;
    };
    // From the rows: kind 0 covers the chosen slot, or nothing for a caster in slot 6. Kinds 1 and
    // 2 cover the enemy group holding the chosen slot (12–14 or 15–16), or the whole front row
    // when an enemy casts. Kind 3 covers the other side, or nothing from slot 9. Kinds 10 to 13
    // follow the chosen slot's side whatever the caster. Kind 20 covers the caster alone, even in
    // slot 7. Kind 30 covers every front and enemy slot. Kind 5 covers nothing.
    const Case cases[] = {
        {0, 13, 2, {13}},
        {0, 2, 14, {2}},
        {0, 13, 6, {}},
        {1, 14, 0, {12, 13, 14}},
        {1, 15, 0, {15, 16}},
        {2, 16, 3, {15, 16}},
        {1, 14, 12, {0, 1, 2, 3}},
        {2, 1, 16, {0, 1, 2, 3}},
        {3, 12, 1, {12, 13, 14, 15, 16}},
        {3, 0, 13, {0, 1, 2, 3}},
        {10, 2, 0, {2}},
        {10, 15, 12, {15}},
        {11, 3, 0, {0, 1, 2, 3}},
        {12, 15, 13, {15, 16}},
        {13, 0, 2, {0, 1, 2, 3}},
        {13, 12, 14, {12, 13, 14, 15, 16}},
        {20, 12, 3, {3}},
        {20, 0, 7, {7}},
        {30, 0, 1, {0, 1, 2, 3, 12, 13, 14, 15, 16}},
        {30, 0, 9, {0, 1, 2, 3, 12, 13, 14, 15, 16}},
        {3, 12, 9, {}},
        {5, 12, 0, {}},
    };
    for (const Case& c : cases) {
        // Pre-filling every flag with 7 proves that MarkTargets rewrites all slots: covered ones
        // must read 1 and all others exactly 0.
        for (int32_t& f : battle->hitFlags) f = 7;
        battle->MarkTargets(c.kind, c.chosen, c.caster);
        std::vector<int> covered;
        for (int s = 0; s < kBattleSlots; s++) {
            if (battle->hitFlags[s] == 1) covered.push_back(s);
            else EXPECT_EQ(battle->hitFlags[s], 0);
        }
        EXPECT_EQ(covered, c.covered) << "kind " << c.kind << " chosen " << c.chosen << " caster " << c.caster;
    }
}

// ---- hit roll

TEST_F(StatsTest, HitChanceAgainstEvasion)
{
    struct Case {
        int64_t accuracy;
        int bonus;
        int64_t evasion;
        int draw;
        int flag;
    };
    // A draw below the chance hits (flag 1) and a draw equal to it misses (flag -1). The rows show
    // the chance held between 5 and 100, and a combined accuracy of 10000 skips evasion
    // altogether.
    const Case cases[] = {
        {150, 0, 50, 99, 1},       // chance 100
        {150, 0, 200, 49, 1},      // chance 50
        {150, 0, 200, 50, -1},
        {99, 0, 100, 48, 1},       // chance 49
        {99, 0, 100, 49, -1},
        {9899, 100, 100, 99, 1},   // 9999: chance 4999
        {100, 9900, 1000000, 99, 1},  // 10000 ignores evasion
        {50, 0, 900, 4, 1},        // chance 5
        {50, 0, 900, 5, -1},
    };
    for (const Case& c : cases) {
        CUnit* a = Put(0, 1);
        CUnit* t = Put(13, 101);
        a->stats[StatAccuracy] = c.accuracy;
        t->stats[StatEvasion] = c.evasion;
        CSpell* s = UseSkill();
        s->accuracyBonus = c.bonus;
        battle->actorSlot = 0;
        battle->targetSlot = 13;
        KitTest_QueueRand({c.draw});
        battle->RollHits();
        EXPECT_EQ(battle->hitFlags[13], c.flag) << c.accuracy << " vs " << c.evasion << " draw " << c.draw;
        // Exactly one draw is consumed for the single covered target.
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }
}

TEST_F(StatsTest, EmptyCoveredSlotsGetNoRoll)
{
    Put(0, 1)->stats[StatAccuracy] = 100;
    Put(13, 101)->stats[StatEvasion] = 0;
    CSpell* s = UseSkill();
    s->targetKind = 3;
    battle->actorSlot = 0;
    battle->targetSlot = 13;
    // Kind 3 covers slots 12 to 16, but a single queued draw suffices because empty covered slots
    // are skipped and keep flag 0.
    KitTest_QueueRand({0});
    battle->RollHits();
    for (int slot : {12, 14, 15, 16}) EXPECT_EQ(battle->hitFlags[slot], 0);
    EXPECT_EQ(battle->hitFlags[13], 1);
}

TEST_F(StatsTest, EvasionAbilitiesOfTheTarget)
{
    CUnit* enemy = Put(12, 101);
    CUnit* target = Put(2, 1);
    enemy->stats[StatAccuracy] = 100;
    target->stats[StatEvasion] = 0;
    GiveAbility(1, 361, 1);
    GiveAbility(1, 407, 1);
    UseSkill()->attackCoef = 100;
    battle->actorSlot = 12;
    battle->targetSlot = 2;
    battle->gauges[2] = 1000;
    for (int n = 0; n < 7; n++) {
        KitTest_QueueRand({99});  // chance 100: even the highest draw hits
        battle->RollHits();
    }
    // While the enemy hits, the target's gauge and entry 74 stay untouched.
    EXPECT_EQ(battle->gauges[2], 1000);
    EXPECT_EQ(target->status[74].value, 0);
    enemy->stats[StatAccuracy] = 50;  // chance 50
    for (int n = 0; n < 7; n++) {
        KitTest_QueueRand({60});
        battle->RollHits();
        EXPECT_EQ(battle->hitFlags[2], -1);
    }
    // Each of the seven evasions adds 3000 to the gauge. Entry 74, however, stops at 5 rather than
    // reaching 7.
    EXPECT_EQ(battle->gauges[2], 1000 + 7 * 3000);
    EXPECT_EQ(target->status[74].value, 5);
    GiveAbility(1, 458, 1);
    KitTest_QueueRand({60});
    battle->RollHits();
    // Once ability 458 is added, a single evasion adds 10000 instead.
    EXPECT_EQ(battle->gauges[2], 1000 + 7 * 3000 + 10000);
}

TEST_F(StatsTest, Item59OnAnEvadingMemberShiftsTheStatChanges)
{
    CUnit* enemy = Put(12, 101);
    CUnit* other = Put(14, 102);
    CUnit* target = Put(0, 1);
    CUnit* friendly = Put(1, 2);
    enemy->stats[StatAccuracy] = 50;
    target->stats[StatEvasion] = 0;
    Equip(1, 59);
    enemy->status[10].value = -48;
    other->status[11].value = 20;
    friendly->status[12].value = 98;
    UseSkill();
    battle->actorSlot = 12;
    battle->targetSlot = 0;
    KitTest_QueueRand({70});
    battle->RollHits();
    // With chance 50, draw 70 misses, and the evading target equips item 59.
    EXPECT_EQ(battle->hitFlags[0], -1);
    // Each checked enemy entry drops by 5 and each checked player entry rises by 5. Results stay
    // within -50..100, so -48 stops at -50 and 98 stops at 100.
    EXPECT_EQ(enemy->status[10].value, -50);
    EXPECT_EQ(enemy->status[14].value, -5);
    EXPECT_EQ(other->status[11].value, 15);
    EXPECT_EQ(friendly->status[12].value, 100);
    EXPECT_EQ(target->status[13].value, 5);
}

// ---- status effects

struct StatusCase {
    // Label streamed into every failure message.
    const char* what;
    // Effect-table index, amount, aux value and chance, passed straight to SetEffect.
    int entry, amount, aux, chance;
    // Written into the target's resistance stat for this entry before the effect is applied.
    int64_t resistance;
    int before;
    // Random values queued for the call. All of them must be consumed.
    std::vector<int> draws;
    // Expected landedStatus value for slot 13; 0 means the effect did not land.
    int landed;
    int after;
    int afterAux;
};

TEST_F(StatsTest, StatusEffectsAgainstResistances)
{
    // A spread draw of 0 scales the amount by 90 %, so 85 becomes 76. Ailments keep a larger
    // existing value, while changes add to it and clamp to -50..100. Full or negative resistance
    // still consumes the chance draw but lands nothing. Buffs, cures and entry 70 draw nothing. A
    // cure zeroes the entry and reports -1 only when the unit was afflicted. Entry 70 overwrites
    // both value and aux.
    const StatusCase cases[] = {
        // chance 80 - 30 = 50, amount 100 - 15 = 85; the draw 49 lands, spread draw 10 gives 100 %
        {"ailment, partial resistance", 0, 100, 0, 80, 30, 0, {49, 10}, 85, 85, 0},
        {"ailment, partial resistance, missed", 0, 100, 0, 80, 30, 0, {50}, 0, 0, 0},
        {"ailment, spread low end", 0, 100, 0, 80, 30, 0, {0, 0}, 76, 76, 0},
        {"ailment, full resistance", 0, 100, 0, 80, 100, 0, {0}, 0, 0, 0},
        {"weaker poison leaves the value", 0, 100, 0, 100, 0, 500, {0, 10}, 100, 500, 0},
        // chance 100 - 20 = 80, amount -30 - 3 = -33
        {"debuff, resistance 20", 10, -30, 0, 100, 20, 0, {79, 10}, -33, -33, 0},
        {"debuff, resistance 20, clamped", 10, -30, 0, 100, 20, -40, {0, 10}, -33, -50, 0},
        {"debuff, resistance 100", 11, -30, 0, 100, 100, 0, {0}, 0, 0, 0},
        {"debuff, negative resistance", 12, -30, 0, 100, -250, 0, {0}, 0, 0, 0},
        {"buff on a positive value", 13, 40, 0, 0, 0, 80, {}, 40, 100, 0},
        {"buff on a negative value", 14, 40, 0, 0, 0, -50, {}, 40, -10, 0},
        {"cure of an affliction", 0, -1, 0, 0, 0, 300, {}, -1, 0, 0},
        {"cure of an unafflicted unit", 0, -1, 0, 0, 0, 0, {}, 0, 0, 0},
        {"special state", 70, 3, 5, 0, 0, 9, {}, 3, 3, 5},
    };
    for (const StatusCase& c : cases) {
        Put(0, 1);
        CUnit* t = Put(13, 101);
        // Entries 0 to 6 read their resistance from StatAilmentResist + entry, and entries 7 to 16
        // from stat 16 + entry.
        if (c.entry <= 6) t->stats[StatAilmentResist + c.entry] = c.resistance;
        else if (c.entry <= 16) t->stats[16 + c.entry] = c.resistance;
        t->status[c.entry] = {c.before, 0};
        CSpell* s = UseSkill();
        s->SetEffect(c.entry, c.amount, c.aux, c.chance);
        battle->actorSlot = 0;
        // Only slot 13 is marked as hit, so the caster in slot 0 receives nothing.
        for (int32_t& f : battle->hitFlags) f = 0;
        battle->hitFlags[13] = 1;
        KitTest_QueueRand(c.draws);
        battle->ApplyStatusEffects();
        EXPECT_EQ(KitTest_PendingRand(), 0) << c.what;
        EXPECT_EQ(battle->landedStatus[13][c.entry], c.landed) << c.what;
        EXPECT_EQ(t->status[c.entry].value, c.after) << c.what;
        EXPECT_EQ(t->status[c.entry].aux, c.afterAux) << c.what;
    }
}

TEST_F(StatsTest, ShockWithAbility348StrengthensTheInstantDeathEntry)
{
    CUnit* member = Put(0, 1);
    GiveAbility(1, 348, 1);
    member->hp = 500;
    member->mp = 10;
    CUnit* first = Put(12, 101);
    CUnit* second = Put(13, 102);
    for (CUnit* e : {first, second}) {
        e->stats[StatAilmentResist + 3] = 0;
        e->stats[StatAilmentResist + 6] = 0;
    }
    // Starting first at -45 makes the shock's push on entry 10 show the -50 floor.
    first->status[10].value = -45;
    CSpell* s = UseSkill();
    s->SetEffect(3, 100, 0, 99);
    s->SetEffect(6, 1, 0, 0);
    battle->actorSlot = 0;
    battle->hitFlags[12] = 1;
    battle->hitFlags[13] = 1;
    // Slot 12: shock lands (draw, spread), then instant death with chance 66 lands (draw, spread).
    // Slot 13: shock misses; instant death keeps the raised amount 101 and chance 66.
    KitTest_QueueRand({0, 10, 65, 10, 99, 0, 10});
    battle->ApplyStatusEffects();
    EXPECT_EQ(KitTest_PendingRand(), 0);
    // Landing shock also moves slot 12's entry 10 down to the floor and sets entry 11 to -10.
    EXPECT_EQ(first->status[10].value, -50);
    EXPECT_EQ(first->status[11].value, -10);
    EXPECT_EQ(battle->landedStatus[12][6], 101);
    EXPECT_EQ(battle->landedStatus[13][3], 0);
    EXPECT_EQ(battle->landedStatus[13][6], 101);
    // The raised amount and chance are written back into the spell's own effect table, which is
    // why slot 13 still sees 101 after shock missed it.
    EXPECT_EQ(s->effects[6].amount, 101);
    EXPECT_EQ(s->effects[6].chance, 66);
    // The caster's HP and MP rise by 60 and 1 during this call.
    EXPECT_EQ(member->hp, 560);
    EXPECT_EQ(member->mp, 11);
}

}  // namespace

namespace {

TEST_F(StatsTest, AfterTheRollAbilitiesOfTheActor)
{
    CUnit* actor = Put(0, 1);
    CUnit* scared = Put(12, 101);
    CUnit* buffed = Put(13, 102);
    actor->stats[StatAccuracy] = 10000;
    actor->mp = 95;
    actor->status[10].value = 95;
    scared->status[4].value = 1;
    buffed->status[10].value = 30;
    buffed->status[16].value = 10;
    buffed->status[11].value = -5;
    GiveAbility(1, 239, 2);
    GiveAbility(1, 242, 1);
    CSpell* s = UseSkill();
    s->targetKind = 3;
    s->attackCoef = 100;
    battle->actorSlot = 0;
    battle->targetSlot = 12;
    // Two hit rolls, then ability 242 draws once per positive change of each hit unit:
    // slot 13 entry 10 (19: cleared) and entry 16 (20: kept).
    KitTest_QueueRand({0, 0, 19, 20});
    battle->RollHits();
    EXPECT_EQ(KitTest_PendingRand(), 0);
    // The actor gains 2 MP. Its entry 10 rises from 95 but stops at 100, and entry 14 rises from 0
    // to 20.
    EXPECT_EQ(actor->mp, 97);
    EXPECT_EQ(actor->status[10].value, 100);
    EXPECT_EQ(actor->status[14].value, 20);
    EXPECT_EQ(buffed->status[10].value, 0);
    EXPECT_EQ(buffed->status[16].value, 10);
    EXPECT_EQ(buffed->status[11].value, -5);
}

TEST_F(StatsTest, FrontRowAbility409PunishesAMissingEnemy)
{
    CUnit* enemy = Put(14, 101);
    CUnit* member = Put(1, 1);
    GiveAbility(1, 409, 1);
    enemy->stats[StatAccuracy] = 50;
    member->stats[StatEvasion] = 0;
    enemy->status[12].value = -45;
    UseSkill();
    battle->actorSlot = 14;
    battle->targetSlot = 1;
    // With chance 50, draw 50 misses the member in front slot 1.
    KitTest_QueueRand({50});
    battle->RollHits();
    EXPECT_EQ(battle->hitFlags[1], -1);
    // Ability 409 takes 8 from each checked change of the missing enemy: 0 becomes -8, and -45 - 8
    // is held at -50.
    EXPECT_EQ(enemy->status[10].value, -8);
    EXPECT_EQ(enemy->status[12].value, -50);
}

TEST_F(StatsTest, Ability1192DrainsEnemyBuffsOncePerCoveredTarget)
{
    CUnit* actor = Put(0, 1);
    CUnit* a = Put(12, 101);
    CUnit* b = Put(13, 102);
    actor->stats[StatAccuracy] = 10000;
    GiveAbility(1, 1192, 1);
    a->status[10].value = 50;
    b->status[11].value = 25;
    CSpell* s = UseSkill();
    s->targetKind = 3;
    s->attackCoef = 100;
    battle->actorSlot = 0;
    battle->targetSlot = 12;
    KitTest_QueueRand({0, 0});
    battle->RollHits();
    // Two covered targets: the transfer runs twice over both enemies.
    EXPECT_EQ(a->status[10].value, 32);
    EXPECT_EQ(actor->status[10].value, 18);
    EXPECT_EQ(b->status[11].value, 16);
    EXPECT_EQ(actor->status[11].value, 9);
}

TEST_F(StatsTest, ActorRaisesTheSkillsAmountsBeforeTheyLand)
{
    struct Case {
        const char* what;
        int ability, item;
        int ailment, debuff, buff;
    };
    // Buffs stay at 20 in every row. 1061 scales debuffs by 1.3 (-20 to -26), 1071 scales ailments
    // by 1.3, item 48 scales both by 1.15, and item 57 scales ailments by 1.12.
    const Case cases[] = {
        {"1061 deepens debuffs", 1061, 0, 100, -26, 20},
        {"1071 strengthens ailments", 1071, 0, 130, -20, 20},
        {"item 48", 0, 48, 115, -23, 20},
        {"item 57", 0, 57, 112, -20, 20},
    };
    for (const Case& c : cases) {
        Put(0, 1);
        roster->records[1]->skills[0] = {c.ability, 3};
        roster->records[1]->equipment[0] = c.item;
        CSpell* s = UseSkill();
        s->SetEffect(0, 100, 0, 0);
        s->SetEffect(10, -20, 0, 0);
        s->SetEffect(11, 20, 0, 0);
        battle->actorSlot = 0;
        for (int32_t& f : battle->hitFlags) f = 0;
        // With no draws and no hit flags, no target is visited. The amounts checked are the ones
        // the call wrote back into the spell.
        KitTest_QueueRand({});
        battle->ApplyStatusEffects();
        EXPECT_EQ(s->effects[0].amount, c.ailment) << c.what;
        EXPECT_EQ(s->effects[10].amount, c.debuff) << c.what;
        EXPECT_EQ(s->effects[11].amount, c.buff) << c.what;
    }
}

TEST_F(StatsTest, Ability395PushesAgilityDownOnAMiss)
{
    CUnit* actor = Put(2, 1);
    CUnit* t = Put(12, 101);
    actor->tp = 1;
    GiveAbility(1, 395, 1);
    // Entry 14's resistance lives at stat 16 + 14, the same mapping the status table uses.
    t->stats[16 + 14] = 0;
    t->status[14].value = -45;
    CSpell* s = UseSkill();
    s->SetEffect(14, -30, 0, 0);  // chance 0: never lands
    battle->actorSlot = 2;
    battle->hitFlags[12] = 1;
    // The chance draw is still consumed even though chance 0 cannot land.
    KitTest_QueueRand({0});
    battle->ApplyStatusEffects();
    // Despite the miss, ability 395 pushes entry 14 from -45 down to its -50 floor.
    EXPECT_EQ(t->status[14].value, -50);
    EXPECT_EQ(battle->landedStatus[12][14], 0);
}

}  // namespace

/*
 * Tests of the common actions built through SkillFixture. Each test sets state on the fixture's
 * actor, foe, battle or roster, builds an action with Build, and then checks either the built
 * record or what OnImpact and Animate leave behind. The record and cost tests read the spell as
 * built. The hook tests depend on how status values, skill slots and pending HP stand when
 * OnImpact runs, so each case resets them first. Rand is seeded or queued wherever a hook or
 * effect draws from it, so every expected value is fixed.
 */
#include "tests/skills/SkillFixture.h"

#include "Kit.h"
#include "skills/10000/CommonActions.h"

namespace {

using CommonActionTest = SkillFixture;

// ---- records

struct RecordCaseCommon {
    // One expected record per id and level. The defence and mind coefficients and the 90..110
    // spread are the same for every case, so they are checked as constants in the loop rather than
    // listed here.
    int id;
    int level;
    int targetKind;
    int element;
    int attack, magic, defenceWeight, mindWeight;
    int power;
    int accuracy;
    int actionValue;
};

TEST_F(CommonActionTest, RecordsOfEveryAction)
{
    // Ids 10000 at levels 1 and 4 expect the same power, which shows the level changes nothing for
    // that action. Each level shown is passed to Build as given.
    const RecordCaseCommon cases[] = {
        {10000, 1, 0, kElementPhysical, 100, 0, 50, 0, 100, 0, 7000},
        {10000, 4, 0, kElementPhysical, 100, 0, 50, 0, 100, 0, 7000},  // no level rule
        {10001, 1, 0, kElementMystic, 0, 100, 0, 50, 100, 0, 7000},
        {10010, 3, 0, kElementPhysical, 100, 0, 50, 0, 110, 0, -1},
        {10011, 3, 0, kElementMystic, 0, 100, 0, 50, 100, 0, 7000},
        {10012, 2, 0, kElementNature, 100, 0, 50, 0, 105, 0, -1},
        {10013, 3, 0, kElementPhysical, 200, 0, 50, 0, 164, 0, -1},
        {10020, 1, 3, kElementSpirit, 120, 0, 50, 0, 120, 0, -1},
        {10021, 2, 3, kElementSpirit, 200, 0, 50, 0, 210, 0, -1},
        {10050, 1, 0, kElementPhysical, -10, -10, 0, 0, 100, 10000, 5000},
        {10060, 1, 0, kElementPhysical, 0, 0, 0, 0, 0, 1000000, 5000},
        {10070, 1, 0, kElementPhysical, 0, 0, 0, 0, 0, 10000, 5000},
        {10071, 1, 20, kElementPhysical, 0, 0, 0, 0, 0, 10000, -1},
    };
    for (const RecordCaseCommon& c : cases) {
        CSpell* s = Build(c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->targetKind, c.targetKind) << c.id;
        for (int e = 0; e < kElementCount; e++) EXPECT_EQ(s->elements[e], e == c.element ? 1 : 0) << c.id << " " << e;
        EXPECT_EQ(s->attackCoef, c.attack) << c.id;
        EXPECT_EQ(s->magicCoef, c.magic) << c.id;
        // OR-ing the two coefficients passes only when both are zero, since any set bit in either
        // makes the result nonzero.
        EXPECT_EQ(s->defenceCoef | s->mindCoef, 0) << c.id;
        EXPECT_EQ(s->defenceWeight, c.defenceWeight) << c.id;
        EXPECT_EQ(s->mindWeight, c.mindWeight) << c.id;
        EXPECT_EQ(s->power, c.power) << c.id << " level " << c.level;
        EXPECT_EQ(s->accuracyBonus, c.accuracy) << c.id;
        EXPECT_EQ(s->actionValue, c.actionValue) << c.id;
        EXPECT_EQ(s->spreadHigh, 110) << c.id;
        EXPECT_EQ(s->spreadLow, 90) << c.id;
        // Only a non-empty name is required here. The exact catalogue name is checked for one pair
        // just below.
        EXPECT_STRNE(s->name, "") << c.id;
    }
    // 10070, built at its default level, carries the same name as 10071.
    EXPECT_STREQ(Build(10070)->name, CommonActionName(10071));
}

TEST_F(CommonActionTest, CostsOfTheFollowUpsFollowTheSurcharge)
{
    struct Case {
        int id, surcharge, cost;
    };
    const Case cases[] = {
        {10020, 0, 0}, {10020, 3, 3}, {10021, 5, 5}, {10000, 3, 0}, {10010, 3, 0}, {10013, 3, 0},
    };
    for (const Case& c : cases) {
        // The surcharge must be set before Build because the cost is read when the spell is built.
        // Only 10020 and 10021 take it as their cost: with 3 set, 10000, 10010 and 10013 still
        // cost 0.
        actor->status[21].value = c.surcharge;
        EXPECT_EQ(Build(c.id)->cost, c.cost) << c.id << " surcharge " << c.surcharge;
    }
}

TEST_F(CommonActionTest, MagicCounterWithAbility180InTheFrontRow)
{
    // The action is first built with character 2 placed in slot 2 but not yet holding ability 180.
    // At levels 1 and 3 the coefficient and power both stay at 100.
    Put(2, 2);
    for (int level : {1, 3}) {
        CSpell* plain = Build(10011, level);
        EXPECT_EQ(plain->magicCoef, 100);
        EXPECT_EQ(plain->power, 100);
    }
    GiveAbility(2, 180, 1);  // an ally's ability, not the caster's
    CSpell* s = Build(10011, 3);
    EXPECT_EQ(s->attackCoef, 0);
    EXPECT_EQ(s->magicCoef, 140);
    EXPECT_EQ(s->mindWeight, 50);
    EXPECT_EQ(s->power, 140);
    EXPECT_EQ(s->actionValue, 7000);
}

TEST_F(CommonActionTest, FollowUpEffectEntriesComeOnTopOfTheAbilities)
{
    struct Entry {
        // Expected amount, aux and chance of one effect entry, which is addressed by its index.
        int index, amount, aux, chance;
    };
    struct Case {
        int id;
        int ability;  // 0 none
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {10012, 0, {{0, 10000, 0, 90}, {1, 4000, 0, 90}}},
        // The poison boost adds to the amount, but the chance is set over its raise.
        {10012, 140, {{0, 15000, 100, 90}, {1, 4000, 0, 90}}},
        {10013, 0, {{0, 0, 0, 0}, {1, 3300, 0, 10000}}},
        {10013, 141, {{1, 8300, 100, 10000}}},
    };
    for (const Case& c : cases) {
        // The same skill slot of the caster's roster record is overwritten on each case, so an
        // earlier ability never carries over. Ability 0 is written with level 0.
        roster->records[1]->skills[0] = {c.ability, c.ability ? 1 : 0};
        CSpell* s = Build(c.id);
        for (const Entry& e : c.entries) {
            EXPECT_EQ(s->effects[e.index].amount, e.amount) << c.id << " ability " << c.ability << " entry " << e.index;
            EXPECT_EQ(s->effects[e.index].aux, e.aux) << c.id << " ability " << c.ability << " entry " << e.index;
            EXPECT_EQ(s->effects[e.index].chance, e.chance) << c.id << " ability " << c.ability << " entry " << e.index;
        }
    }
}

// ---- impact hooks of the attacks

TEST_F(CommonActionTest, AttackHooksOfThePlainAndTheMagicAttack)
{
    GiveAbility(1, 347, 1);
    GiveAbility(1, 454, 1);
    GiveAbility(1, 385, 2);
    KitTest_SeedRand(7);
    for (int id : {10000, 10001}) {
        // Statuses 50..58, 80 and 10 are set again for each id because the previous id's two
        // impacts changed them. After two impacts exactly one of 50..57 remains at 1, 58 is
        // cleared and 80 has risen from 4 to 5. With seed 7, which one of 50..57 remains is fixed.
        for (int e = 50; e <= 58; e++) actor->status[e].value = 1;
        actor->status[80].value = 4;
        actor->status[10].value = 96;
        CSpell* s = Build(id);
        s->OnImpact();
        s->OnImpact();
        int set = 0;
        for (int e = 50; e <= 57; e++) set += actor->status[e].value;
        EXPECT_EQ(set, 1) << id;
        EXPECT_EQ(actor->status[58].value, 0) << id;
        EXPECT_EQ(actor->status[80].value, 5) << id;
        // Only the plain attack raises the attack change.
        EXPECT_EQ(actor->status[10].value, id == 10000 ? 100 : 96) << id;
    }
}

TEST_F(CommonActionTest, AnEnemysAttackHookChangesNothing)
{
    // An enemy in slot 13 acts on slot 0. Afterwards every status of the foe must still have value
    // and aux at zero.
    battle->actorSlot = 13;
    battle->targetSlot = 0;
    CSpell* s = Build(10000);
    s->OnImpact();
    for (const UnitStatus& st : foe->status) ASSERT_EQ(st.value | st.aux, 0);
}

// ---- concentrate

struct ConcentrateCase {
    const char* what;
    std::vector<std::pair<int, int>> abilities;  // (ability, level)
    int64_t hp;
    int64_t tp;
    int cost;         // after the hook
    int actionValue;  // after the hook
    // Expected pendingHp[0] after the hook; a negative value such as -660 is what the 220 case
    // writes there.
    int64_t pendingHp;
    int64_t tpAfter;
};

TEST_F(CommonActionTest, ConcentrateGainAndGaugeByAbility)
{
    // The baseline is cost -10 and action value 5000. Ability 220 acts only at HP 660 or lower
    // with at least 3 TP, and it spends all of that TP: at 661 HP, or with 2 TP, nothing changes.
    // Ability 259 turns -10 into -20 only at full HP, which is 1000.
    const ConcentrateCase cases[] = {
        {"none", {}, 1000, 0, -10, 5000, 0, 0},
        {"233 and 369", {{233, 2}, {369, 1}}, 1000, 0, -4, 8500, 0, 0},
        {"369 and 1004", {{369, 1}, {1004, 2}}, 1000, 0, -5, 8500, 0, 0},
        {"1004 alone", {{1004, 2}}, 1000, 0, -10, 7000, 0, 0},
        {"259 at full HP", {{259, 1}}, 1000, 0, -20, 5000, 0, 0},
        {"259 below full HP", {{259, 1}}, 999, 0, -10, 5000, 0, 0},
        {"259 then 284", {{259, 2}, {284, 3}}, 1000, 0, -33, 5000, 0, 0},
        {"214 at a third of MP", {{214, 1}}, 1000, 5, -60, 5000, 0, 0},
        {"220 at its threshold", {{220, 1}}, 660, 3, -10, 5000, -660, 0},
        {"220 just above it", {{220, 1}}, 661, 3, -10, 5000, 0, 3},
        {"220 short of TP", {{220, 1}}, 660, 2, -10, 5000, 0, 2},
        {"236", {{236, 2}}, 1000, 0, -10, 5000, -80, 0},
    };
    for (const ConcentrateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every skill slot of character 1 is cleared so that one case's abilities do not stack
        // onto the next case.
        for (SkillSlot& s : roster->records[1]->skills) s = {0, 0};
        for (auto [ability, level] : c.abilities) GiveAbility(1, ability, level);
        actor->mpRegen = 5;
        actor->hpRegenRate = 4;
        actor->hp = c.hp;
        actor->mp = 33;
        actor->tp = c.tp;
        battle->pendingHp[0] = 0;
        CSpell* s = Build(10060);
        // Before the hook every case costs -10, so the abilities act only in OnImpact.
        EXPECT_EQ(s->cost, -10);
        s->OnImpact();
        EXPECT_EQ(s->cost, c.cost);
        EXPECT_EQ(s->actionValue, c.actionValue);
        EXPECT_EQ(battle->pendingHp[0], c.pendingHp);
        EXPECT_EQ(actor->tp, c.tpAfter);
    }
}

TEST_F(CommonActionTest, ConcentrateOfAnEnemyIsAShortTurnWithoutAbilityRules)
{
    foe->mpRegen = 5;
    foe->status[97].value = 0;
    battle->actorSlot = 13;
    battle->targetSlot = 13;
    CSpell* s = Build(10060);
    // An enemy's concentrate is built with action value 1000. Its hook leaves that value, all of
    // the foe's statuses and pendingHp[13] unchanged, even though mpRegen is 5.
    EXPECT_EQ(s->actionValue, 1000);
    s->OnImpact();
    EXPECT_EQ(s->actionValue, 1000);
    for (const UnitStatus& st : foe->status) ASSERT_EQ(st.value | st.aux, 0);
    EXPECT_EQ(battle->pendingHp[13], 0);
}

TEST_F(CommonActionTest, ConcentrateRotatesTheStances)
{
    struct Case {
        int before[4];
        int after[4];
    };
    // With ability 365 a set stance moves one index along 60..63, and 63 wraps round to 60. When
    // none is set, 60 becomes set. A value of 2 in 60 is left alone, so only the value 1 counts as
    // set.
    const Case cases[] = {
        {{0, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {0, 1, 0, 0}}, {{0, 1, 0, 0}, {0, 0, 1, 0}},
        {{0, 0, 1, 0}, {0, 0, 0, 1}}, {{0, 0, 0, 1}, {1, 0, 0, 0}}, {{2, 0, 0, 0}, {2, 0, 0, 0}},
    };
    GiveAbility(1, 365, 1);
    for (const Case& c : cases) {
        for (int k = 0; k < 4; k++) actor->status[60 + k].value = c.before[k];
        Build(10060)->OnImpact();
        for (int k = 0; k < 4; k++) EXPECT_EQ(actor->status[60 + k].value, c.after[k]) << c.before[0] << c.before[1] << c.before[2] << c.before[3] << " state " << 60 + k;
    }
}

TEST_F(CommonActionTest, ConcentrateStatesAndAllies)
{
    CUnit* ally = Put(2, 12);  // roster character 12, the partner of ability 304
    GiveAbility(1, 268, 2);
    GiveAbility(1, 273, 1);
    GiveAbility(1, 286, 1);
    GiveAbility(1, 304, 1);
    GiveAbility(1, 353, 1);
    GiveAbility(1, 385, 2);
    GiveAbility(1, 444, 1);
    GiveAbility(1, 475, 1);
    GiveAbility(1, 191, 1);
    ally->status[10].value = -40;
    ally->status[11].value = 50;
    ally->mp = 100;
    actor->status[42].value = 2;
    actor->status[11].value = 95;
    actor->status[97].value = 3;
    actor->hp = 500;
    Build(10060)->OnImpact();
    EXPECT_EQ(actor->status[22].value, 140);
    EXPECT_EQ(actor->status[22].aux, 1);
    // 273: the actor takes -12 of the ally's -40; then 353 adds 12 and 304 does not touch it.
    EXPECT_EQ(actor->status[10].value, 0);
    // The ally ends at -40 + 12 = -28 after giving 12 to the actor, and a further 66 is then added
    // on top.
    EXPECT_EQ(ally->status[10].value, -28 + 66);
    EXPECT_EQ(ally->status[11].value, 100);
    EXPECT_EQ(ally->mp, 100);  // already full
    // 353 heals 12 % and clears its counter; 97 then heals 30 %.
    EXPECT_EQ(actor->status[42].value, 0);
    EXPECT_EQ(actor->hp, 500 + 120 + 300);
    EXPECT_EQ(actor->status[97].value, 0);
    EXPECT_EQ(actor->status[11].value, 100);
    // Status 13 receives 12 and then 6 from separate abilities, ending at 18.
    EXPECT_EQ(actor->status[13].value, 12 + 6);
    EXPECT_EQ(actor->status[78].value, 1);
    EXPECT_EQ(actor->status[96].value, 1);
    EXPECT_EQ(actor->status[38].value, 1);
    // A second concentrate clears the status 38 that the first one set.
    Build(10060)->OnImpact();
    EXPECT_EQ(actor->status[38].value, 0);
}

TEST_F(CommonActionTest, ARepeatedConcentrateDoesNotOrderAnotherRepeat)
{
    GiveAbility(1, 444, 1);
    // The repeat case runs first, while status 78 is still 0. Ability 444 then sets it only when
    // the current action is not itself a repeat.
    battle->currentIsRepeat = 1;
    Build(10060)->OnImpact();
    EXPECT_EQ(actor->status[78].value, 0);
    battle->currentIsRepeat = 0;
    Build(10060)->OnImpact();
    EXPECT_EQ(actor->status[78].value, 1);
}

TEST_F(CommonActionTest, StateNinetySevenWaitsForMissingHp)
{
    actor->status[97].value = 3;
    // The actor starts at full HP (1000), so status 97 has nothing to heal and keeps its count of
    // 3.
    Build(10060)->OnImpact();
    EXPECT_EQ(actor->status[97].value, 3);
    EXPECT_EQ(actor->hp, 1000);
}

// ---- escape and flight

TEST_F(CommonActionTest, EscapeEndsThePhaseAtItsImpactFrame)
{
    CSpell* s = Build(10070);
    // The timer is set to 59 so that the reset to 0 at frame 60 can be seen.
    game->sceneTimer = 59;
    for (int f = 0; f < 60; f++) {
        // Frames 0..59 each draw a veil at alpha 0 and then a full-screen fade at alpha 5 * f, for
        // example 50 at frame 10. Through all of these frames the phase stays at 3.
        std::vector<std::string> log = Record([&] { EXPECT_EQ(s->Animate(f), 0) << f; });
        const std::vector<std::string> fade = {"SetDrawBlendMode(1, " + std::to_string(5 * f) + ")",
                                               "DrawBox(0, 0, 800, 600, 0, 1)", "SetDrawBlendMode(0, 0)"};
        const std::vector<std::string> alpha = Starting(log, "SetDrawBlendMode(1, ");
        ASSERT_EQ(alpha.size(), 2u) << f;
        EXPECT_EQ(alpha[0], "SetDrawBlendMode(1, 0)") << f;  // the veil of hold 0
        EXPECT_EQ(alpha[1], fade[0]) << f;
        EXPECT_EQ(battle->phase, 3) << f;
    }
    // Frame 60 is the impact frame. Animate returns 1, the phase becomes 30 and the scene timer is
    // reset.
    EXPECT_EQ(s->Animate(60), 1);
    EXPECT_EQ(battle->phase, 30);
    EXPECT_EQ(game->sceneTimer, 0);
    // A second call of the hook does not restart the escape phase's timer.
    game->sceneTimer = 5;
    s->OnImpact();
    EXPECT_EQ(game->sceneTimer, 5);
    EXPECT_EQ(s->impactFrame, 60);
    EXPECT_EQ(s->totalFrames, 70);
}

TEST_F(CommonActionTest, FleeingEnemyLeavesNoReward)
{
    foe->exp = 500;
    foe->money = 300;
    foe->AddDropItem(77, 5000);
    foe->AddDropItem(78, 100);
    battle->actorSlot = 13;
    // The enemy in slot 13 flees. Only its own down flag is set, its experience and money are
    // zeroed, and every drop slot is rewritten to item 1 with chance 1.
    CSpell* s = Build(10071);
    s->OnImpact();
    EXPECT_EQ(battle->downFlags[13], 1);
    EXPECT_EQ(foe->exp, 0);
    EXPECT_EQ(foe->money, 0);
    for (const DropSlot& d : foe->drops) {
        EXPECT_EQ(d.itemId, 1);
        EXPECT_EQ(d.chance, 1);
    }
    EXPECT_EQ(battle->downFlags[0], 0);
}

// ---- the strike

TEST_F(CommonActionTest, StrikeSparksStartAroundTheTargetAndAreNeverRemoved)
{
    CSpell* s = Build(10000);
    // Frames 0..19 create no sparks.
    for (int f = 0; f <= 19; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 99}), 0);
    // Draws in the order x, y, direction, speed, scale, rotation, amount: every spark starts
    // 20 pixels left of and below the target and heads straight down at 640.
    std::vector<int> draws;
    // Each spark consumes seven draws, so thirty sparks use all 210. A pending count of 0
    // afterwards shows that no more than those are drawn.
    for (int k = 0; k < 30; k++) draws.insert(draws.end(), {40, 0, 90, 0, 25, 0, 200});
    KitTest_QueueRand(draws);
    s->Animate(20);
    EXPECT_EQ(KitTest_PendingRand(), 0);
    const int x = s->GetTargetScreenX();
    const int y = s->GetTargetScreenY();
    EXPECT_EQ(s->CountLive({0, 99}), 30);
    for (int r = 0; r < 30; r++) {
        // Each spark occupies 10 ints of scratch.
        const int32_t* p = s->scratch + 10 * r;
        EXPECT_EQ(p[0], 2);
        EXPECT_EQ(p[1], (x - 20) * 100);
        EXPECT_EQ(p[2], (y + 20) * 100 + 639);  // sin of 90 degrees by the game's factor, cut
        // Integer division gives 640 * 100 / 116 = 551.
        EXPECT_EQ(p[4], 640 * 100 / 116);
        EXPECT_EQ(p[5], 30);
        EXPECT_EQ(p[7], 500 - 15);
    }
    // Frames 21..59 keep all thirty sparks live, and the strike never shakes the screen.
    for (int f = 21; f <= 59; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 99}), 30);
    EXPECT_EQ(game->shakeAmplitude, 0);
}

}  // namespace

/*
 * Checks a skill record alone and inside a battle: constructor defaults, catalogue names, the
 * screen position of each slot, asset release, power growth by level, the actor's cost surcharge
 * and passives, and how ApplyActorAbilities rewrites cost, targeting, coefficients and effect
 * entries from the actor's learned skills and equipment. Battle tests place units with Put, give
 * abilities to a character record with GiveAbility, and point actorSlot at the acting unit before
 * UseSkill builds the skill. The last test shows an enemy actor leaving the record as built.
 */
#include "tests/battle/BattleFixture.h"

#include "Kit.h"

namespace {

using SpellTest = BattleFixture;

TEST(SpellRecord, ConstructorDefaults)
{
    auto s = std::make_unique<CSpell>();
    // Level starts at 1, the spreads at 110 and 90, both frame counts at 10000, and the base
    // Animate returns 0 on frame 0.
    EXPECT_EQ(s->level, 1);
    EXPECT_EQ(s->cost, 0);
    EXPECT_EQ(s->targetKind, 0);
    EXPECT_EQ(s->power, 0);
    EXPECT_EQ(s->accuracyBonus, 0);
    EXPECT_EQ(s->spreadHigh, 110);
    EXPECT_EQ(s->spreadLow, 90);
    EXPECT_EQ(s->actionValue, 5000);
    EXPECT_EQ(s->totalFrames, 10000);
    EXPECT_EQ(s->impactFrame, 10000);
    for (int e : s->elements) EXPECT_EQ(e, 0);
    for (const SkillEffectEntry& e : s->effects) EXPECT_EQ(e.amount | e.aux | e.chance, 0);
    EXPECT_EQ(s->scratch[kSkillScratchWords - 1], 0);
    EXPECT_EQ(s->images[127], 0);
    EXPECT_EQ(s->sounds[127], 0);
    EXPECT_EQ(s->Animate(0), 0);
}

TEST(SpellRecord, CatalogueNamesOfPartySkillsOnly)
{
    // Party skill ids such as 547 and 1300 have names; 10000 and -1 fall outside the catalogue and
    // return an empty string.
    EXPECT_STRNE(CSpell::CatalogueName(547), "");
    EXPECT_STRNE(CSpell::CatalogueName(1300), "");
    EXPECT_STREQ(CSpell::CatalogueName(10000), "");
    EXPECT_STREQ(CSpell::CatalogueName(-1), "");
    auto s = std::make_unique<CSpell>();
    // BindToBattle accepts a null battle here and stores the id, level and name.
    s->BindToBattle(nullptr, 547, 2, CSpell::CatalogueName(547));
    EXPECT_STREQ(s->name, CSpell::CatalogueName(547));
    EXPECT_EQ(s->id, 547);
    EXPECT_EQ(s->level, 2);
}

TEST(SpellRecord, SlotScreenPositions)
{
    auto spell = std::make_unique<CSpell>();
    CSpell& s = *spell;
    // Party slots 0 to 3 share one row at y 510, 180 apart from x 80; slots 12 to 14 sit at y 380,
    // 250 apart from x 150; slots 15 and 16 sit at y 260, between them.
    const int slots[] = {0, 1, 2, 3, 12, 13, 14, 15, 16};
    const int xs[] = {80, 260, 440, 620, 150, 400, 650, 275, 525};
    const int ys[] = {510, 510, 510, 510, 380, 380, 380, 260, 260};
    for (int k = 0; k < 9; k++) {
        EXPECT_EQ(s.GetSlotScreenX(slots[k]), xs[k]) << slots[k];
        EXPECT_EQ(s.GetSlotScreenY(slots[k]), ys[k]) << slots[k];
    }
}

TEST(SpellRecord, ReleaseAssetsFreesEveryHandleOnce)
{
    auto spell = std::make_unique<CSpell>();
    CSpell& s = *spell;
    s.images[0] = KitTest_MakePicture(4, 4, 0xFF000000u);
    // -1 counts as a handle: each nonzero slot is deleted once and set to 0, so the second call
    // logs nothing.
    s.images[127] = -1;
    s.sounds[5] = -1;
    const int picture = s.images[0];
    KitTest_SetRecording(true);
    s.ReleaseAssets();
    std::vector<std::string> first = KitTest_TakeLog();
    s.ReleaseAssets();
    std::vector<std::string> second = KitTest_TakeLog();
    KitTest_SetRecording(false);
    std::vector<std::string> pictures;
    for (const std::string& line : first) {
        if (line.rfind("DeleteGraph(", 0) == 0) pictures.push_back(line);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"DeleteGraph(" + std::to_string(picture) + ", 0)",
                                                  "DeleteGraph(-1, 0)"}));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(s.images[0], 0);
    EXPECT_EQ(s.images[127], 0);
    EXPECT_EQ(s.sounds[5], 0);
}

TEST(SpellRecord, PowerRisesFivePercentOfItsBasePerLevel)
{
    struct Case {
        int base, level, power;
    };
    // Power gains 5% of its base, cut to an integer, once per level above 1: 130 gains 6 per
    // level, so level 3 is 142 rather than 143; 19 gains 0; level 0 leaves it as it is.
    const Case cases[] = {{100, 1, 100}, {100, 2, 105}, {100, 3, 110}, {100, 4, 115},
                          {130, 3, 142}, {19, 5, 19},   {100, 0, 100}};
    for (const Case& c : cases) {
        auto spell = std::make_unique<CSpell>();
        CSpell& s = *spell;
        s.level = c.level;
        s.power = c.base;
        s.RaisePowerByLevel();
        EXPECT_EQ(s.power, c.power) << c.base << " " << c.level;
    }
}

TEST_F(SpellTest, CostSurchargeComesFromTheActor)
{
    CUnit* actor = Put(2, 5);
    // The actor's status 21 is the surcharge: 3 on top of a cost of 4 makes 7.
    actor->status[21].value = 3;
    battle->actorSlot = 2;
    CSpell* s = UseSkill(547);
    EXPECT_EQ(s->ActorCostSurcharge() + 4, 7);
    EXPECT_FALSE(s->IsCastByEnemy());
    battle->actorSlot = 1;  // empty slot: no surcharge
    EXPECT_EQ(s->ActorCostSurcharge(), 0);
    // Slot 12 is on the enemy side.
    battle->actorSlot = 12;
    EXPECT_TRUE(s->IsCastByEnemy());
}

TEST_F(SpellTest, Passive385RaisesTheAttackChangeUpTo100)
{
    CUnit* actor = Put(0, 1);
    GiveAbility(1, 385, 4);
    battle->actorSlot = 0;
    CSpell* s = UseSkill(520);
    struct Case {
        int before, after;
    };
    // The passive adds 12 to status 10, up to 100, and keeps its aux: 95 becomes 100, -30 becomes
    // -18.
    for (Case c : {Case{0, 12}, Case{95, 100}, Case{-30, -18}}) {
        actor->status[10] = {c.before, 9};
        s->RaiseActorAttackChangeByPassive385();
        EXPECT_EQ(actor->status[10].value, c.after) << c.before;
        EXPECT_EQ(actor->status[10].aux, 9);
    }
}

TEST_F(SpellTest, AttackPassivesDoNothingWithoutTheirAbilities)
{
    CUnit* actor = Put(0, 1);
    CUnit* enemy = Put(12, 101);
    // Without the abilities, neither a party actor nor an enemy is changed, and no kit call or
    // random draw is logged.
    for (CUnit* u : {actor, enemy}) {
        battle->actorSlot = u->slot;
        u->status[10].value = 7;
        u->status[52].value = 3;
        u->status[80].value = 2;
        CSpell* s = UseSkill(10000);
        KitTest_SetRecording(true);
        s->PickActorElementChangeByPassive347();
        s->StackActorEntry80ByPassive454();
        s->RaiseActorAttackChangeByPassive385();
        EXPECT_TRUE(KitTest_TakeLog().empty());
        KitTest_SetRecording(false);
        EXPECT_EQ(u->status[10].value, 7);
        EXPECT_EQ(u->status[52].value, 3);
        EXPECT_EQ(u->status[80].value, 2);
    }
}

TEST_F(SpellTest, Passive347LeavesExactlyOneElementChange)
{
    CUnit* actor = Put(1, 2);
    GiveAbility(2, 347, 1);
    battle->actorSlot = 1;
    CSpell* s = UseSkill(10000);
    // Draw d leaves status 50+d at 1 and clears the other entries from 50 to 58.
    for (int draw = 0; draw <= 7; draw++) {
        for (int e = 50; e <= 58; e++) actor->status[e].value = 4;
        KitTest_QueueRand({draw});
        s->PickActorElementChangeByPassive347();
        for (int e = 50; e <= 58; e++) EXPECT_EQ(actor->status[e].value, e == 50 + draw ? 1 : 0) << draw << " " << e;
    }
}

TEST_F(SpellTest, Passive454StacksEntry80UpToFive)
{
    CUnit* actor = Put(3, 4);
    GiveAbility(4, 454, 1);
    battle->actorSlot = 3;
    CSpell* s = UseSkill(10000);
    // Each call adds one to status 80 until it reaches 5.
    for (int expected : {1, 2, 3, 4, 5, 5}) {
        s->StackActorEntry80ByPassive454();
        EXPECT_EQ(actor->status[80].value, expected);
    }
}

// ---- actor ability adjustments

struct AbilityFixture : SpellTest {
    // The actor is character 1 in slot 0, so GiveAbility(1, ...) and Equip(1, ...) reach the
    // acting unit.
    CUnit* actor = nullptr;
    void SetUp() override
    {
        SpellTest::SetUp();
        actor = Put(0, 1);
        battle->actorSlot = 0;
    }
    // Sets the cost and attack coefficient that ApplyActorAbilities then reads.
    CSpell* Build(int id, int cost, int attackCoef = 100)
    {
        CSpell* s = UseSkill(id);
        s->cost = cost;
        s->attackCoef = attackCoef;
        return s;
    }
};

TEST_F(AbilityFixture, Ability1014NeedsMpToWidenTheAttack)
{
    GiveAbility(1, 1014, 1);
    // Ability 1014 needs at least 1 mp: at 0 nothing changes, at 1 the cost becomes 1 and the
    // target kind 3.
    actor->mp = 0;
    CSpell* s = Build(10000, 0);
    s->ApplyActorAbilities();
    EXPECT_EQ(s->cost, 0);
    EXPECT_EQ(s->targetKind, 0);
    actor->mp = 1;
    s = Build(10000, 0);
    s->ApplyActorAbilities();
    EXPECT_EQ(s->cost, 1);
    EXPECT_EQ(s->targetKind, 3);
}

TEST_F(AbilityFixture, Abilities1014And1023And350ChainOnTheCost)
{
    GiveAbility(1, 1014, 1);
    GiveAbility(1, 1023, 1);
    GiveAbility(1, 350, 1);
    struct Case {
        int mp, cost, actionValue;
    };
    // With 2 mp the cost stops at 2 and the action value stays at 5000; 3 mp lets the cost reach 3
    // and the action value 8600. The attack coefficient and power reach 130 in both cases.
    for (Case c : {Case{2, 2, 5000}, Case{3, 3, 8600}}) {
        actor->mp = c.mp;
        CSpell* s = Build(10000, 0);
        s->power = 100;
        s->ApplyActorAbilities();
        EXPECT_EQ(s->cost, c.cost) << c.mp;
        EXPECT_EQ(s->actionValue, c.actionValue) << c.mp;
        EXPECT_EQ(s->attackCoef, 130);
        EXPECT_EQ(s->power, 130);
    }
}

TEST_F(AbilityFixture, CostDoublingAndHalving)
{
    struct Case {
        bool with1111, with423;
        int cost, after;
    };
    // 1111 doubles the cost and 423 halves it, while a cost of 1 stays 1; with both, 3 and 5 come
    // back unchanged; 4 doubles to 8 and 7 halves to 3.
    const Case cases[] = {{true, true, 3, 3}, {true, true, 5, 5}, {false, true, 1, 1},
                          {false, true, 7, 3}, {true, false, 4, 8}};
    for (const Case& c : cases) {
        // Skill slots 0 and 1 of character 1 are rewritten for each case.
        roster->records[1]->skills[0] = {c.with1111 ? 1111 : 0, 1};
        roster->records[1]->skills[1] = {c.with423 ? 423 : 0, 1};
        CSpell* s = Build(600, c.cost);
        s->ApplyActorAbilities();
        EXPECT_EQ(s->cost, c.after) << c.cost;
    }
}

TEST_F(AbilityFixture, AilmentBoostsOnlyOnOffensiveSkills)
{
    GiveAbility(1, 140, 1);
    struct Case {
        int attackCoef, magicCoef;
        int amount, aux, chance;
    };
    // On an offensive skill, ability 140 turns entry 0 from {10, 3, 30} into {5010, 100, 55}; a
    // negative attack or magic coefficient leaves it as set.
    const Case cases[] = {{100, 0, 5010, 100, 55}, {-120, 0, 10, 3, 30}, {100, -100, 10, 3, 30}};
    for (const Case& c : cases) {
        CSpell* s = Build(600, 0, c.attackCoef);
        s->magicCoef = c.magicCoef;
        s->SetEffect(0, 10, 3, 30);
        s->ApplyActorAbilities();
        EXPECT_EQ(s->effects[0].amount, c.amount) << c.attackCoef << " " << c.magicCoef;
        EXPECT_EQ(s->effects[0].aux, c.aux);
        EXPECT_EQ(s->effects[0].chance, c.chance);
    }
}

TEST_F(AbilityFixture, Ability403StrengthensAilmentsAndDebuffs)
{
    GiveAbility(1, 403, 1);
    CSpell* s = Build(600, 0);
    s->SetEffect(0, 5000, 0, 50);
    s->SetEffect(10, -12, 0, 50);
    s->SetEffect(11, -13, 0, 50);
    s->SetEffect(12, 20, 0, 50);
    s->ApplyActorAbilities();
    // Entry 0 and the negative entries 10 and 11 grow by half, cut toward zero (-13 gives -19);
    // the positive 20 in entry 12 and the unset entry 1 stay the same.
    EXPECT_EQ(s->effects[0].amount, 7500);
    EXPECT_EQ(s->effects[1].amount, 0);
    EXPECT_EQ(s->effects[10].amount, -18);
    EXPECT_EQ(s->effects[11].amount, -19);
    EXPECT_EQ(s->effects[12].amount, 20);
}

TEST_F(AbilityFixture, StanceState63OnASupportingSkill)
{
    // With 368 and status 63, a supporting skill (attack coefficient -100) gets entry 14 at 20
    // with chance 0 and entry 12 with chance 10000. With status 60 instead, entries 10 and 11 get
    // 16 at 10000, and an offensive skill gets -12 at 40 in entries 12 and 13.
    GiveAbility(1, 368, 1);
    actor->status[63].value = 1;
    CSpell* s = Build(600, 0, -100);
    s->ApplyActorAbilities();
    EXPECT_EQ(s->effects[14].amount, 20);
    EXPECT_EQ(s->effects[14].chance, 0);
    EXPECT_EQ(s->effects[12].amount, 0);
    EXPECT_EQ(s->effects[12].chance, 10000);
    actor->status[63].value = 0;
    actor->status[60].value = 1;
    s = Build(600, 0, -100);
    s->ApplyActorAbilities();
    for (int e : {10, 11}) {
        EXPECT_EQ(s->effects[e].amount, 16);
        EXPECT_EQ(s->effects[e].chance, 10000);
    }
    s = Build(600, 0, 100);
    s->ApplyActorAbilities();
    for (int e : {13, 12}) {
        EXPECT_EQ(s->effects[e].amount, -12);
        EXPECT_EQ(s->effects[e].chance, 40);
    }
}

TEST_F(AbilityFixture, AilmentItemsOnOffensiveSkills)
{
    // Items 19 and 22 together set entry 1 to 3000 with aux 100 and chance 8, and entry 4 to 5000
    // with chance 20; entry 0 is left as it was.
    Equip(1, 19);
    Equip(1, 22);
    CSpell* s = Build(600, 0);
    s->ApplyActorAbilities();
    EXPECT_EQ(s->effects[1].amount, 3000);
    EXPECT_EQ(s->effects[1].chance, 8);
    EXPECT_EQ(s->effects[1].aux, 100);
    EXPECT_EQ(s->effects[4].amount, 5000);
    EXPECT_EQ(s->effects[4].chance, 20);
    EXPECT_EQ(s->effects[0].amount, 0);
}

TEST_F(AbilityFixture, AnEnemyActorKeepsTheRecordAsBuilt)
{
    CUnit* enemy = Put(12, 1);  // same number as a character with every ability
    (void)enemy;
    // Every listed ability goes to character 1, yet with actorSlot at 12 the skill keeps its cost,
    // target kind, spread and effect entry.
    for (int a : {1014, 1023, 350, 206, 1111, 140, 383, 403, 423}) GiveAbility(1, a, 3);
    battle->actorSlot = 12;
    enemy->mp = 100;
    CSpell* s = Build(10000, 5);
    s->SetEffect(0, 100, 0, 50);
    s->ApplyActorAbilities();
    EXPECT_EQ(s->cost, 5);
    EXPECT_EQ(s->targetKind, 0);
    EXPECT_EQ(s->spreadHigh, 110);
    EXPECT_EQ(s->effects[0].amount, 100);
}

}  // namespace

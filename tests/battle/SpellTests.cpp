#include "tests/battle/BattleFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "Kit.h"

namespace {

using SpellTest = BattleFixture;

TEST(SpellRecord, ConstructorDefaults)
{
    auto s = std::make_unique<CSpell>();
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
    EXPECT_STRNE(CSpell::CatalogueName(547), "");
    EXPECT_STRNE(CSpell::CatalogueName(1300), "");
    EXPECT_STREQ(CSpell::CatalogueName(10000), "");
    EXPECT_STREQ(CSpell::CatalogueName(-1), "");
    auto s = std::make_unique<CSpell>();
    s->BindToBattle(nullptr, 547, 2, CSpell::CatalogueName(547));
    EXPECT_STREQ(s->name, CSpell::CatalogueName(547));
    EXPECT_EQ(s->id, 547);
    EXPECT_EQ(s->level, 2);
}

TEST(SpellRecord, SlotScreenPositions)
{
    auto spell = std::make_unique<CSpell>();
    CSpell& s = *spell;
    const int slots[] = {0, 1, 2, 3, 4, 7, 11, 12, 13, 14, 15, 16};
    const int xs[] = {80, 260, 440, 620, 800, 1340, 2060, 150, 400, 650, 275, 525};
    const int ys[] = {510, 510, 510, 510, 510, 510, 510, 380, 380, 380, 260, 260};
    for (int k = 0; k < 12; k++) {
        EXPECT_EQ(s.GetSlotScreenX(slots[k]), xs[k]) << slots[k];
        EXPECT_EQ(s.GetSlotScreenY(slots[k]), ys[k]) << slots[k];
    }
}

TEST(SpellRecord, ReleaseAssetsFreesEveryHandleOnce)
{
    auto spell = std::make_unique<CSpell>();
    CSpell& s = *spell;
    s.images[0] = KitTest_MakePicture(4, 4, 0xFF000000u);
    s.images[127] = -1;
    s.sounds[5] = -1;
    s.sounds[127] = -1;
    const int picture = s.images[0];
    KitTest_SetRecording(true);
    s.ReleaseAssets();
    std::vector<std::string> first = KitTest_TakeLog();
    s.ReleaseAssets();
    std::vector<std::string> second = KitTest_TakeLog();
    KitTest_SetRecording(false);
    std::vector<std::string> deletes;
    for (const std::string& line : first) {
        if (line.rfind("Delete", 0) == 0) deletes.push_back(line);
    }
    EXPECT_EQ(deletes, (std::vector<std::string>{"DeleteGraph(" + std::to_string(picture) + ", 0)",
                                                 "DeleteGraph(-1, 0)", "DeleteSoundMem(-1, 0)",
                                                 "DeleteSoundMem(-1, 0)"}));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(s.images[0], 0);
    EXPECT_EQ(s.images[127], 0);
    EXPECT_EQ(s.sounds[5], 0);
    EXPECT_EQ(s.sounds[127], 0);
}

TEST(SpellRecord, PowerRisesFivePercentOfItsBasePerLevel)
{
    struct Case {
        int base, level, power;
    };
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
    actor->status[21].value = 3;
    battle->actorSlot = 2;
    CSpell* s = UseSkill(547);
    EXPECT_EQ(s->ActorCostSurcharge() + 4, 7);
    EXPECT_FALSE(s->IsCastByEnemy());
    battle->actorSlot = 1;  // empty slot: no surcharge
    EXPECT_EQ(s->ActorCostSurcharge(), 0);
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
    for (int expected : {1, 2, 3, 4, 5, 5}) {
        s->StackActorEntry80ByPassive454();
        EXPECT_EQ(actor->status[80].value, expected);
    }
}

// ---- actor ability adjustments

struct AbilityFixture : SpellTest {
    CUnit* actor = nullptr;
    void SetUp() override
    {
        SpellTest::SetUp();
        actor = Put(0, 1);
        battle->actorSlot = 0;
    }
    CSpell* Build(int id, int cost, int attackCoef = 100)
    {
        CSpell* s = UseSkill(id);
        s->cost = cost;
        s->attackCoef = attackCoef;
        return s;
    }
};

TEST_F(AbilityFixture, AilmentBoostsOnlyOnOffensiveSkills)
{
    GiveAbility(1, 140, 1);
    struct Case {
        int attackCoef, magicCoef;
        int amount, aux, chance;
    };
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

TEST_F(AbilityFixture, EffectEntriesByAbility)
{
    struct Grant {
        int ability, level;
    };
    struct Case {
        Grant grants[2];
        int skill;
        int attackCoef;
        int entry, amount, aux, chance;
    };
    const Case cases[] = {
        {{{140, 1}, {179, 1}}, 600, 100, 0, 10000, 100, 70},   // poison boost and its mastery
        {{{145, 1}, {192, 1}}, 600, 100, 5, 10000, 100, 60},   // silence boost and its mastery
        {{{179, 1}}, 600, 100, 0, 0, 0, 0},                    // the mastery rides on the boost
        {{{147, 1}}, 600, 100, 10, -12, 100, 66},
        {{{151, 1}}, 600, 100, 14, -12, 100, 66},
        {{{151, 1}}, 600, -100, 14, 0, 0, 0},
        {{{381, 1}}, 600, -100, 1, 3000, 30, 0},               // paralysis, whatever the skill
        {{{383, 3}}, 600, 100, 12, -3, 0, 54},
        {{{383, 3}}, 600, -100, 12, 4, 0, 10000},
        {{{383, 3}}, 600, 0, 12, 0, 0, 0},
        {{{394, 1}}, 535, 100, 3, 5000, 0, 66},
        {{{394, 1}}, 535, 100, 12, 0, 0, 0},
        {{{394, 1}}, 536, 100, 12, -14, 0, 66},
        {{{394, 1}}, 536, 100, 3, 0, 0, 0},
        {{{394, 1}}, 600, 100, 3, 0, 0, 0},
        {{{394, 1}, {403, 1}}, 535, 100, 6, 7500, 0, 66},      // the half raise comes after
    };
    for (const Case& c : cases) {
        for (SkillSlot& slot : roster->records[1]->skills) slot = {0, 0};
        for (const Grant& g : c.grants) {
            if (g.ability != 0) GiveAbility(1, g.ability, g.level);
        }
        CSpell* s = Build(c.skill, 0, c.attackCoef);
        s->ApplyActorAbilities();
        const SkillEffectEntry& e = s->effects[c.entry];
        const std::string label = std::to_string(c.grants[0].ability) + "+" + std::to_string(c.grants[1].ability) +
                                  " skill " + std::to_string(c.skill) + " coef " + std::to_string(c.attackCoef);
        EXPECT_EQ(e.amount, c.amount) << label;
        EXPECT_EQ(e.aux, c.aux) << label;
        EXPECT_EQ(e.chance, c.chance) << label;
    }
}

TEST_F(AbilityFixture, CostAndSpreadByAbility)
{
    struct Case {
        int ability, level, skill, surcharge, costBefore;
        int cost, spreadHigh, spreadLow;
    };
    const Case cases[] = {
        {206, 2, 600, 0, 4, 4, 130, 80},
        {415, 1, 600, 3, 5, 2, 110, 90},
        {415, 1, 600, 0, 5, 5, 110, 90},
        {305, 1, 673, 0, 4, 8, 110, 90},
        {305, 1, 674, 0, 4, 8, 110, 90},
        {305, 1, 600, 0, 4, 4, 110, 90},
    };
    for (const Case& c : cases) {
        for (SkillSlot& slot : roster->records[1]->skills) slot = {0, 0};
        GiveAbility(1, c.ability, c.level);
        actor->status[21].value = c.surcharge;
        CSpell* s = Build(c.skill, c.costBefore);
        s->ApplyActorAbilities();
        EXPECT_EQ(s->cost, c.cost) << c.ability << " " << c.skill;
        EXPECT_EQ(s->spreadHigh, c.spreadHigh) << c.ability;
        EXPECT_EQ(s->spreadLow, c.spreadLow) << c.ability;
    }
}

TEST_F(AbilityFixture, StanceState63OnASupportingSkill)
{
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

// The plain attack's record as its constructor fills it, before the abilities.
void FillAttackRecord(CSpell& s, int cost)
{
    s.cost = cost;
    s.targetKind = 0;
    s.attackCoef = 100;
    s.defenceWeight = 50;
    s.power = 100;
    s.actionValue = 7000;
}

TEST_F(AbilityFixture, AttackRecordByAbilitiesAndMp)
{
    struct Case {
        int abilities[3];
        int64_t mp;
        int costBefore;
        int cost, targetKind, actionValue, attackCoef, power;
    };
    const Case cases[] = {
        {{1014}, 0, 0, 0, 0, 7000, 100, 100},
        {{1014}, 1, 0, 1, 3, 7000, 100, 100},
        {{1014, 1023, 350}, 2, 0, 2, 3, 7000, 130, 130},  // the third raise needs MP 3
        {{1014, 1023, 350}, 3, 0, 3, 3, 8600, 130, 130},
        {{1023}, 0, 0, 0, 0, 7000, 100, 100},
        {{350}, 1, 0, 1, 0, 8600, 100, 100},
        {{1111, 423}, 0, 3, 3, 0, 7000, 100, 100},  // doubled to 6, halved back
        {{1111, 423}, 0, 5, 5, 0, 7000, 100, 100},
        {{1111}, 0, 4, 8, 0, 7000, 100, 100},
        {{423}, 0, 1, 1, 0, 7000, 100, 100},
        {{423}, 0, 7, 3, 0, 7000, 100, 100},
        {{423}, 0, 2, 1, 0, 7000, 100, 100},
    };
    for (const Case& c : cases) {
        for (SkillSlot& slot : roster->records[1]->skills) slot = {0, 0};
        for (int a : c.abilities) {
            if (a != 0) GiveAbility(1, a, 1);
        }
        actor->mp = c.mp;
        CSpell* s = UseSkill(10000);
        FillAttackRecord(*s, c.costBefore);
        s->ApplyActorAbilities();
        const std::string label = std::to_string(c.abilities[0]) + "+" + std::to_string(c.abilities[1]) + " mp " +
                                  std::to_string(c.mp) + " cost " + std::to_string(c.costBefore);
        EXPECT_EQ(s->cost, c.cost) << label;
        EXPECT_EQ(s->targetKind, c.targetKind) << label;
        EXPECT_EQ(s->actionValue, c.actionValue) << label;
        EXPECT_EQ(s->attackCoef, c.attackCoef) << label;
        EXPECT_EQ(s->power, c.power) << label;
    }
}

TEST_F(AbilityFixture, Ability403RaisesAilmentsAndDebuffsByHalf)
{
    GiveAbility(1, 403, 1);
    struct Case {
        int entry, before, after;
    };
    const Case cases[] = {
        {0, 5000, 7500}, {1, 0, 0},     {6, 1, 1},      {2, -100, -100},  // a cure stays a cure
        {10, -12, -18},  {11, -13, -19}, {12, 20, 20},  {14, -1, -1},
        {15, -12, -12},  // accuracy and evasion changes are left alone
    };
    CSpell* s = UseSkill(10000);
    FillAttackRecord(*s, 0);
    for (const Case& c : cases) s->SetEffect(c.entry, c.before, 0, 50);
    s->ApplyActorAbilities();
    for (const Case& c : cases) {
        EXPECT_EQ(s->effects[c.entry].amount, c.after) << c.entry;
        EXPECT_EQ(s->effects[c.entry].chance, 50) << c.entry;
    }
}

TEST_F(AbilityFixture, AnEnemyActorLeavesTheRecordByteForByte)
{
    CUnit* enemy = Put(12, 1);  // same number as a character with every ability
    for (int a : {1014, 1023, 350, 415, 206, 1111, 140, 147, 368, 381, 383, 403, 423}) GiveAbility(1, a, 3);
    Equip(1, 18);
    Equip(1, 19);
    battle->actorSlot = 12;
    enemy->mp = 100;
    for (int state : {21, 60, 61, 62, 63}) enemy->status[state].value = 2;
    CSpell* s = UseSkill(10000);
    FillAttackRecord(*s, 5);
    s->SetEffect(0, 100, 0, 50);
    s->SetEffect(10, -12, 0, 50);
    std::vector<unsigned char> before(sizeof(CSpell));
    std::memcpy(before.data(), static_cast<const void*>(s), sizeof(CSpell));
    s->ApplyActorAbilities();
    EXPECT_EQ(std::memcmp(before.data(), static_cast<const void*>(s), sizeof(CSpell)), 0);
}

}  // namespace

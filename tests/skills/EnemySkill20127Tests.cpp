// The summons, the boss-rush chains, the party shuffle and the enemy skills 20127..20153: their
// records by level, their hooks on the battle's slots and units, and every animation run to its
// end on the listed content.
#include <string>
#include <vector>

#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "battle/Factories.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/EnemySkillRecord.h"
#include "tests/skills/SkillFixture.h"

namespace {

// Enemies 9000..9419 stand in as plain units that carry their tier as their level, so a hook's
// choice of enemy and tier shows; enemy 9351 starts with its own slot's summon counted, at a
// maximum of 1001. The numbers from 9420 on are never built.
CUnit* MakeStandIn(CBattleManager* battle, int number, int slot, int tier)
{
    // Numbers outside 9000..9419 give a null unit, and that is what a hook receives when it asks
    // the maker for one of them.
    if (number < 9000 || number >= 9420) return nullptr;
    CUnit* u = new TestUnit(battle, number, slot);
    // The tier is stored in level, so a test reads a summon's tier back from units[slot]->level.
    u->level = tier;
    // For kHalvingCopyEnemy the counter at kSummonCounterWord + 1, which the splitting test ties
    // to slot 13, starts at 1. The maximum of 1001 is odd, so halving it shows the rounding.
    if (number == kHalvingCopyEnemy) {
        u->stats[StatMaxHp] = 1001;
        u->hp = 1001;
        u->aiScratch[kSummonCounterWord + 1] = 1;
    }
    return u;
}

class EnemySkill20127Test : public SkillFixture {
public:
    void TearDown() override
    {
        SetTestEnemyMaker(nullptr);
        SkillFixture::TearDown();
    }

    // Runs the battle's impact update for a skill an enemy has just animated; the hit flags
    // and pending changes are the test's.
    void Impact(int id, int caster, int target, int level = 1)
    {
        // As in the other fixture, the slots are set before Build so the skill is built for the
        // units standing in them.
        game->battleAnimation = 1;
        battle->actorSlot = caster;
        battle->targetSlot = target;
        Build(id, level);
        battle->impactState = 0;
        battle->animateResult = 1;
        battle->UpdateExecution();
    }

    void ClearHits()
    {
        for (int32_t& h : battle->hitFlags) h = 0;
        for (int64_t& p : battle->pendingHp) p = 0;
    }

    // Deletes every unit from kFirstEnemySlot up to kBattleSlots and nulls the slots. foe is
    // nulled too, since it pointed to one of those units; a test that needs a caster then Puts
    // one.
    void EmptyEnemySlots()
    {
        for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
            DeleteUnit(battle->units[slot]);
            battle->units[slot] = nullptr;
        }
        foe = nullptr;
    }

    void SetGauges(int32_t value)
    {
        // Every gauge, the party side included, so a test can tell a gauge a hook wrote from one
        // left at the value set here.
        for (int32_t& g : battle->gauges) g = value;
    }

    // An empty slot reads as 0, which the expectations use for "nobody".
    int NumberIn(int slot) const
    {
        const CUnit* u = battle->units[slot];
        return u ? u->unitId : 0;
    }
};

struct RecordCase20127 {
    int id;
    int targetKind, element;
    int attack, magic, defenceWeight, mindWeight;
    int power[2];  // at levels 1 and 2
    int accuracy, actionValue;
};

// Besides 20127..20153, the table covers the summons, the chains and the shuffles. Three rows,
// 20172, 20173 and 20187, are all zero apart from their element.
const RecordCase20127 kRecords20127[] = {
    {20120, 20, kSpirit, 0, 0, 0, 0, {0, 0}, 1000000, 1000},
    {20127, 0, kSpirit, 100, 0, 50, 0, {132, 138}, 0, 2400},
    {20137, 3, kMagic, 0, 0, 0, 0, {0, 0}, 10000, 6000},
    {20139, 3, kCold, 0, 0, 0, 0, {0, 0}, 100000, 5000},
    {20141, 0, kPhys, 100, 0, 0, 0, {100, 105}, 0, 5000},
    {20143, 13, kSpirit, 0, 0, 0, 0, {0, 0}, 100000, 4000},
    {20146, 13, kSpirit, 0, 0, 0, 0, {0, 0}, 100000, 6000},
    {20148, 1, kNether, 70, 0, 50, 0, {100, 105}, 20, 3800},
    {20149, 0, kNether, 108, 0, 50, 0, {108, 113}, 20, 5400},
    {20150, 3, kNether, 0, 40, 0, 50, {150, 157}, 10000, 5000},
    {20151, 0, kNether, 0, 100, 0, 50, {100, 105}, 10000, 5000},
    {20152, 3, kNether, 0, 0, 0, 0, {0, 0}, 10000, 0},
    {20153, 3, kNether, 0, 0, 0, 0, {0, 0}, 10000, 0},
    {20126, 20, kSpirit, 0, 0, 0, 0, {0, 0}, 1000000, 4000},
    {20128, 20, kNature, 0, 0, 0, 0, {0, 0}, 1000000, 6500},
    {20129, 20, kSpirit, 0, 0, 0, 0, {0, 0}, 1000000, 2500},
    {20130, 3, kSpirit, 0, 0, 0, 0, {0, 0}, 100000, -1},
    {20135, 20, kNature, 0, 0, 0, 0, {0, 0}, 1000000, 6500},
    {20138, 10, kMagic, 0, 0, 0, 0, {0, 0}, 100000, 6000},
    {20140, 10, kCold, 0, 0, 0, 0, {0, 0}, 100000, 5000},
    {20142, 20, kSpirit, 0, 0, 0, 0, {0, 0}, 1000000, 1000},
    {20144, 10, kSpirit, 0, 0, 0, 0, {100, 105}, 10000, 5000},
    {20147, 10, kFire, 0, 0, 0, 0, {0, 0}, 100000, 3300},
    {20154, 20, kNether, 0, 0, 0, 0, {0, 0}, 1000000, 2500},
    {20157, 3, kNone, 0, 0, 0, 0, {0, 0}, 10000, 3000},
    {20159, 20, kSpirit, 0, 0, 0, 0, {0, 0}, 1000000, 2500},
    {20167, 3, kNone, 0, 0, 0, 0, {0, 0}, 10000, 20000},
    {20172, 0, kPhys, 0, 0, 0, 0, {0, 0}, 0, 0},
    {20173, 0, kPhys, 0, 0, 0, 0, {0, 0}, 0, 0},
    {20187, 0, kPhys, 0, 0, 0, 0, {0, 0}, 0, 0},
    {20208, 10, kNether, 0, 0, 0, 0, {0, 0}, 100000, 5000},
};

struct EntryCase20127 {
    int id, entry;
    int amount[2];  // at levels 1 and 2
    int chance[2];
};

// There is one row per skill and entry index, so the lookup never has two rows to choose between.
const EntryCase20127 kEntries20127[] = {
    {20130, 10, {-1, -2}, {80, 80}},        {20130, 11, {-1, -2}, {80, 80}},
    {20130, 12, {-1, -2}, {80, 80}},        {20130, 13, {-1, -2}, {80, 80}},
    {20130, 14, {-1, -2}, {80, 80}},        {20138, 12, {1, 2}, {10000, 10000}},
    {20139, 10, {-10, -20}, {100, 100}},    {20139, 11, {-10, -20}, {100, 100}},
    {20139, 12, {-10, -20}, {100, 100}},    {20139, 13, {-10, -20}, {100, 100}},
    {20139, 14, {-10, -20}, {100, 100}},    {20140, 10, {10, 20}, {10000, 10000}},
    {20140, 11, {10, 20}, {10000, 10000}},  {20140, 12, {10, 20}, {10000, 10000}},
    {20140, 13, {10, 20}, {10000, 10000}},  {20140, 14, {10, 20}, {10000, 10000}},
    {20143, 11, {50, 54}, {10000, 10000}},  {20143, 13, {50, 54}, {10000, 10000}},
    {20146, 10, {50, 60}, {10000, 10000}},  {20146, 11, {50, 60}, {10000, 10000}},
    {20146, 12, {50, 60}, {10000, 10000}},  {20146, 13, {50, 60}, {10000, 10000}},
    {20146, 14, {50, 60}, {10000, 10000}},  {20147, 10, {25, 27}, {10000, 10000}},
    {20147, 11, {25, 27}, {10000, 10000}},  {20147, 12, {25, 27}, {10000, 10000}},
    {20147, 13, {25, 27}, {10000, 10000}},  {20147, 14, {25, 27}, {10000, 10000}},
    {20150, 4, {50000, 50000}, {112, 112}}, {20151, 0, {24000, 24000}, {75, 75}},
    {20151, 1, {24000, 24000}, {150, 150}}, {20151, 2, {48000, 48000}, {150, 150}},
    {20151, 3, {24000, 24000}, {150, 150}}, {20151, 4, {48000, 48000}, {150, 150}},
    {20151, 5, {32000, 32000}, {150, 150}}, {20151, 6, {24000, 24000}, {50, 50}},
};

TEST_F(EnemySkill20127Test, RecordsAndEntriesByLevel)
{
    battle->units[13]->status[21].value = 1;
    for (const RecordCase20127& c : kRecords20127) {
        for (int level = 1; level <= 2; level++) {
            CSpell* s = BuildByFoe(c.id, level);
            ASSERT_NE(s, nullptr) << c.id;
            const std::string what = std::to_string(c.id) + " level " + std::to_string(level);
            ExpectEnemySkillRecord(*s, c.id,
                                   {c.id == 20143 ? 8 : 1, c.targetKind, c.element, c.attack, c.magic, 0, 0,
                                    c.defenceWeight, c.mindWeight, c.power[level - 1], c.accuracy, c.actionValue},
                                   what);
            for (int e = 0; e < kSkillEffectEntries; e++) {
                SkillEffectEntry expected = {0, 0, 0};
                for (const EntryCase20127& k : kEntries20127) {
                    if (k.id == c.id && k.entry == e) expected = {k.amount[level - 1], 0, k.chance[level - 1]};
                }
                EXPECT_EQ(s->effects[e].amount, expected.amount) << what << " entry " << e;
                EXPECT_EQ(s->effects[e].chance, expected.chance) << what << " entry " << e;
            }
        }
    }
    // The scripts pass higher levels to a few of them.
    EXPECT_EQ(BuildByFoe(20138, 7)->effects[12].amount, 7);
    EXPECT_EQ(BuildByFoe(20147, 5)->effects[14].amount, 33);
    EXPECT_EQ(BuildByFoe(20130, 30)->effects[10].amount, -30);
    EXPECT_EQ(BuildByFoe(20144, 33)->power, 260);
    EXPECT_EQ(BuildByFoe(20146, 5)->effects[12].amount, 90);
    EXPECT_EQ(BuildByFoe(20149, 3)->power, 118);
    EXPECT_EQ(BuildByFoe(20139, 3)->effects[13].amount, -30);
    EXPECT_EQ(BuildByFoe(20140, 3)->effects[10].amount, 30);
    // With no unit in the actor slot the surcharge is 0 and 20143 still costs 7.
    battle->actorSlot = 5;
    // The skill is built straight through CreateSkill while the actor slot points at the empty
    // slot 5.
    battle->CreateSkill(20143, 1, battle.get());
    EXPECT_EQ(battle->currentSkill->cost, 7);
}

// ---- the summons

TEST_F(EnemySkill20127Test, GrowthFillsEveryEmptySlotWithEnemy9079AtItsTierAndAnEmptyGauge)
{
    SetTestEnemyMaker(MakeStandIn);
    for (const int level : {1, 2, 5}) {
        EmptyEnemySlots();
        CUnit* caster = Put(13, 9075);
        SetGauges(777);
        ClearHits();
        // Levels 1, 2 and 5 give tiers 1, 2 and 2, so level 5 still gives tier 2, while 20129
        // below passes its level 4 straight through as the tier.
        Impact(20128, 13, 13, level);
        EXPECT_EQ(battle->units[13], caster) << level;
        // The caster's gauge takes 20128's action value 6500, and each summoned unit's gauge is
        // set to 0, replacing the 777.
        EXPECT_EQ(battle->gauges[13], 6500) << level;
        for (int slot : {12, 14, 15, 16}) {
            ASSERT_EQ(NumberIn(slot), 9079) << level << " slot " << slot;
            EXPECT_EQ(battle->units[slot]->level, level == 1 ? 1 : 2) << level << " slot " << slot;
            EXPECT_EQ(battle->gauges[slot], 0) << level << " slot " << slot;
        }
    }
    // 20129 summons at the level's own tier.
    EmptyEnemySlots();
    // The caster 9090 in slot 16 summons 9091 into slots 12 to 15.
    Put(16, 9090);
    SetGauges(777);
    Impact(20129, 16, 16, 4);
    for (int slot : {12, 13, 14, 15}) {
        ASSERT_EQ(NumberIn(slot), 9091) << slot;
        EXPECT_EQ(battle->units[slot]->level, 4) << slot;
        EXPECT_EQ(battle->gauges[slot], 0) << slot;
    }
}

TEST_F(EnemySkill20127Test, SporesTossACoinPerEmptySlot)
{
    SetTestEnemyMaker(MakeStandIn);
    EmptyEnemySlots();
    Put(13, 9076);
    Put(15, 101);
    SetGauges(777);
    ClearHits();
    // One draw is taken per empty slot, in slot order 12, 14, 16. A 1 gives 9077 and a 0 gives
    // 9078; the held slot 15 takes no draw.
    KitTest_QueueRand({1, 0, 1});
    Impact(20135, 13, 13, 3);
    EXPECT_EQ(NumberIn(12), 9077);
    EXPECT_EQ(NumberIn(14), 9078);
    EXPECT_EQ(NumberIn(15), 101);
    EXPECT_EQ(NumberIn(16), 9077);
    for (int slot : {12, 14, 16}) {
        EXPECT_EQ(battle->units[slot]->level, 3) << slot;
        // The summoned units' gauges are set to 2500, unlike 20128's 0, while the held slot 15
        // keeps 777.
        EXPECT_EQ(battle->gauges[slot], 2500) << slot;
    }
    EXPECT_EQ(battle->gauges[15], 777);
}

TEST_F(EnemySkill20127Test, BackRowCallsTakeTheirLevelsPairOrNobody)
{
    SetTestEnemyMaker(MakeStandIn);
    struct Case {
        int level;
        int back[2];  // slots 15 and 16 afterwards
    };
    // Level 1 calls 9181 and 9182, level 2 calls 9311 and 9312, and level 3 calls nobody.
    for (const Case c : {Case{1, {9181, 9182}}, Case{2, {9311, 9312}}, Case{3, {0, 0}}}) {
        EmptyEnemySlots();
        Put(13, 9180);
        SetGauges(777);
        Impact(20142, 13, 13, c.level);
        EXPECT_EQ(NumberIn(15), c.back[0]) << c.level;
        EXPECT_EQ(NumberIn(16), c.back[1]) << c.level;
        // The unit placed in slot 15 takes no gauge write and keeps 777; the front slots 12 and 14
        // stay empty.
        EXPECT_EQ(battle->gauges[15], 777) << c.level;
        EXPECT_EQ(NumberIn(12), 0) << c.level;
        EXPECT_EQ(NumberIn(14), 0) << c.level;
    }
    // A back slot that is held keeps its unit.
    EmptyEnemySlots();
    Put(13, 9180);
    CUnit* held = Put(16, 101);
    // The held slot 16 keeps its unit, while the empty slot 15 is still filled.
    Impact(20142, 13, 13, 1);
    EXPECT_EQ(NumberIn(15), 9181);
    EXPECT_EQ(battle->units[16], held);
}

TEST_F(EnemySkill20127Test, RenewalReplacesSlotThirteenAndCallsOnlyIntoEmptyBackSlots)
{
    SetTestEnemyMaker(MakeStandIn);
    EmptyEnemySlots();
    Put(12, 9359);
    CUnit* old = Put(13, 9360);
    old->hp = 3;
    CUnit* left = Put(15, 101);
    CUnit* right = Put(16, 102);
    SetGauges(777);
    // The caster 9359 is in slot 12. Slot 13 ends as 9360 at full HP instead of 3, the held back
    // slots keep their units, and slot 13's gauge stays 777.
    Impact(20126, 12, 12);
    ASSERT_EQ(NumberIn(13), 9360);
    EXPECT_EQ(battle->units[13]->hp, battle->units[13]->stats[StatMaxHp]);
    EXPECT_EQ(battle->units[15], left);
    EXPECT_EQ(battle->units[16], right);
    EXPECT_EQ(battle->gauges[13], 777);
    // Empty back slots take 9361 and 9362; an empty slot 13 takes 9360 as well.
    DeleteUnit(battle->units[13]);
    battle->units[13] = nullptr;
    for (int slot : {15, 16}) {
        DeleteUnit(battle->units[slot]);
        battle->units[slot] = nullptr;
    }
    // With slots 13, 15 and 16 empty, they take 9360, 9361 and 9362; slot 14 is not filled.
    Impact(20126, 12, 12);
    EXPECT_EQ(NumberIn(13), 9360);
    EXPECT_EQ(NumberIn(15), 9361);
    EXPECT_EQ(NumberIn(16), 9362);
    EXPECT_EQ(NumberIn(14), 0);
}

TEST_F(EnemySkill20127Test, CallsFillOnlyTheirEmptySlotsAndKeepTheGauges)
{
    SetTestEnemyMaker(MakeStandIn);
    // 20120: slot 13 only while it is empty.
    EmptyEnemySlots();
    Put(15, 9361);
    SetGauges(777);
    // 20120 called from slot 15 puts 9360 into the empty slot 13 without touching its gauge. The
    // second call finds 13 held and leaves that unit in place.
    Impact(20120, 15, 15);
    EXPECT_EQ(NumberIn(13), 9360);
    EXPECT_EQ(battle->gauges[13], 777);
    CUnit* standing = battle->units[13];
    Impact(20120, 15, 15);
    EXPECT_EQ(battle->units[13], standing);
    // 20159: 12, 15, 16 and 14, each where empty.
    EmptyEnemySlots();
    Put(13, 9354);
    CUnit* held = Put(16, 101);
    // The caster 9354 in slot 13 fills slots 12, 15 and 14 with 9355, 9356 and 9358; the held slot
    // 16 keeps its unit.
    Impact(20159, 13, 13);
    EXPECT_EQ(NumberIn(12), 9355);
    EXPECT_EQ(NumberIn(15), 9356);
    EXPECT_EQ(battle->units[16], held);
    EXPECT_EQ(NumberIn(14), 9358);
    EXPECT_EQ(battle->gauges[12], 777);
    // 20208: two enemies 9413 where empty, and the caster shields itself at half its magic.
    EmptyEnemySlots();
    CUnit* caster = Put(13, 9412);
    held = Put(14, 101);
    caster->status[12].value = 40;
    // At level 14 the summoned 9413 still has tier 1 and the held slot 14 is kept. The caster's
    // status 49 becomes 1 and its status 12 goes from 40 to -50.
    Impact(20208, 13, 13, 14);
    EXPECT_EQ(NumberIn(12), 9413);
    EXPECT_EQ(battle->units[12]->level, 1);
    EXPECT_EQ(battle->units[14], held);
    EXPECT_EQ(caster->status[49].value, 1);
    EXPECT_EQ(caster->status[12].value, -50);
}

TEST_F(EnemySkill20127Test, SplittingCountsEachSlotAndHalvesTheCopiesByTheirCount)
{
    SetTestEnemyMaker(MakeStandIn);
    EmptyEnemySlots();
    Put(12, 101);
    CUnit* caster = Put(14, kHalvingCopyEnemy);
    Put(16, 101);
    // The counters are kSummonCounters words starting at kSummonCounterWord in the caster's
    // aiScratch; before the call, indices 0 and 1 hold 1.
    int32_t* counters = &caster->aiScratch[kSummonCounterWord];
    counters[0] = 1;
    counters[1] = 1;
    SetGauges(777);
    Impact(20154, 14, 14);
    // Summoning into the empty slots 13 and 15 raises counter 1 from 1 to 2 and counter 3 from 0
    // to 1, so counter i belongs to slot 12 + i.
    const std::vector<int32_t> expected = {1, 2, 0, 1, 0};
    EXPECT_EQ(std::vector<int32_t>(counters, counters + kSummonCounters), expected);
    // Slot 13 had seen a copy: half of 1001, cut down; slot 15 its first, in full.
    ASSERT_EQ(NumberIn(13), kHalvingCopyEnemy);
    ASSERT_EQ(NumberIn(15), kHalvingCopyEnemy);
    // A slot's count before the summon halves the copy once per count. Slot 13 had 1, so its copy
    // gets 1001 / 2 = 500 for both maximum and HP; slot 15 had 0 and keeps 1001.
    EXPECT_EQ(battle->units[13]->stats[StatMaxHp], 500);
    EXPECT_EQ(battle->units[13]->hp, 500);
    EXPECT_EQ(battle->units[15]->stats[StatMaxHp], 1001);
    EXPECT_EQ(battle->units[15]->hp, 1001);
    // Each copy carries the caster's updated counters rather than the maker's own starting values,
    // and starts with gauge 0.
    for (int slot : {13, 15}) {
        const int32_t* carried = &battle->units[slot]->aiScratch[kSummonCounterWord];
        EXPECT_EQ(std::vector<int32_t>(carried, carried + kSummonCounters), expected) << slot;
        EXPECT_EQ(battle->gauges[slot], 0) << slot;
    }
    // A copy summoning into slot 13 again after it fell: a quarter; a long line halves to nothing.
    CUnit* copy = battle->units[15];
    DeleteUnit(battle->units[13]);
    battle->units[13] = nullptr;
    // The copy in slot 15 carries counter 1 at 2, so its next copy into slot 13 is halved twice:
    // 1001 / 4 = 250.
    Impact(20154, 15, 15);
    EXPECT_EQ(battle->units[13]->stats[StatMaxHp], 250);
    DeleteUnit(battle->units[13]);
    battle->units[13] = nullptr;
    copy->aiScratch[kSummonCounterWord + 1] = 90;
    // After 90 counts the expected maximum is 0, and the counter still moves on to 91.
    Impact(20154, 15, 15);
    EXPECT_EQ(battle->units[13]->stats[StatMaxHp], 0);
    EXPECT_EQ(copy->aiScratch[kSummonCounterWord + 1], 91);
}

// ---- the party shuffle

TEST_F(EnemySkill20127Test, ShuffleRedrawsUntilAnotherMemberAndNeedsThree)
{
    CUnit* a = actor;
    CUnit* b = Put(1, 2);
    CUnit* c = Put(6, 3);
    battle->gauges[0] = 10;
    battle->gauges[1] = 11;
    battle->gauges[6] = 16;
    ClearHits();
    // Slot 0 draws itself and an empty slot before 6; slot 1 draws itself, then 0.
    KitTest_QueueRand({0, 5, 6, 1, 0});
    Impact(20157, 13, 0);
    EXPECT_EQ(battle->units[0], b);
    EXPECT_EQ(battle->units[1], c);
    EXPECT_EQ(battle->units[6], a);
    // The gauges follow their units: a's 10 ends in slot 6, b's 11 in slot 0 and c's 16 in slot 1.
    EXPECT_EQ(battle->gauges[0], 11);
    EXPECT_EQ(battle->gauges[1], 16);
    EXPECT_EQ(battle->gauges[6], 10);
    // All five queued draws are used and none is left over.
    EXPECT_EQ(KitTest_PendingRand(), 0);

    // With two members nothing moves.
    DeleteUnit(battle->units[6]);
    battle->units[6] = nullptr;
    // 20167, run with only two members, moves neither of them; the caster's gauge takes its action
    // value 20000.
    Impact(20167, 13, 0);
    EXPECT_EQ(battle->units[0], b);
    EXPECT_EQ(battle->units[1], c);
    EXPECT_EQ(battle->gauges[13], 20000);
}

TEST_F(EnemySkill20127Test, ShuffleOfThreeAlwaysKeepsEveryMemberInTheParty)
{
    Put(2, 2);
    Put(9, 3);
    KitTest_SeedRand(157);
    // Fifty seeded rounds; after each one, the party slots still hold three units, so no shuffle
    // loses a member.
    for (int round = 0; round < 50; round++) {
        Impact(20157, 13, 0);
        int members = 0;
        for (int slot = 0; slot < kPartySlots; slot++) members += battle->units[slot] ? 1 : 0;
        ASSERT_EQ(members, 3) << round;
    }
}

// ---- the boss-rush chains

TEST_F(EnemySkill20127Test, ChainClearsTheSideAndStandsTheNextLineUpInItsSlots)
{
    SetTestEnemyMaker(MakeStandIn);
    EmptyEnemySlots();
    // Kind 108 is a counter that 20172 knows; it advances to 109.
    battle->battleKind = 108;
    Put(12, 9079);  // an ally the last foe had summoned
    Put(14, 9160);
    SetGauges(777);
    ClearHits();
    // Both the caster in slot 14 and the summoned ally in slot 12 are removed. The next line-up,
    // 9180, 9181 and 9182, stands in slots 13, 15 and 16 at tier 1.
    Impact(20172, 14, 14);
    EXPECT_EQ(NumberIn(12), 0);
    EXPECT_EQ(NumberIn(14), 0);
    EXPECT_EQ(NumberIn(13), 9180);
    EXPECT_EQ(NumberIn(15), 9181);
    EXPECT_EQ(NumberIn(16), 9182);
    for (int slot : {13, 15, 16}) EXPECT_EQ(battle->units[slot]->level, 1) << slot;
    EXPECT_EQ(battle->battleKind, 109);
    // actorSlot moves to 13, the new leader's slot. The leader's gauge is set to 0, while slot
    // 15's keeps 777.
    EXPECT_EQ(battle->actorSlot, 13);
    EXPECT_EQ(battle->gauges[13], 0);
    EXPECT_EQ(battle->gauges[15], 777);

    struct Case {
        int id, kind;
        int leader;  // in slot 13 afterwards
        int kindAfter;
    };
    // An unlisted counter, or the third chain with its enemy not built, leaves the side empty.
    for (const Case c : {Case{20172, 101, 9040, 102}, Case{20173, 207, 9309, 208}, Case{20172, 150, 0, 150},
                         Case{20173, 111, 0, 111}, Case{20187, 300, 0, 300}}) {
        EmptyEnemySlots();
        Put(15, 9150);
        battle->battleKind = c.kind;
        Impact(c.id, 15, 15);
        EXPECT_EQ(NumberIn(13), c.leader) << c.id << " at " << c.kind;
        EXPECT_EQ(battle->battleKind, c.kindAfter) << c.id << " at " << c.kind;
        EXPECT_EQ(battle->actorSlot, 13) << c.id << " at " << c.kind;
        for (int slot : {12, 14, 15, 16}) EXPECT_EQ(NumberIn(slot), 0) << c.id << " slot " << slot;
    }
    // The music number the battle holds after the last run.
    EXPECT_EQ(game->currentBgm, 252);
}

// ---- the hooks of 20127..20153

TEST_F(EnemySkill20127Test, WoundingStrikeHealsEveryEnemyTenfoldAndAMissHealsNone)
{
    EmptyEnemySlots();
    CUnit* caster = Put(12, 9360);
    CUnit* other = Put(16, 101);
    caster->stats[StatMaxHp] = 100000;
    caster->hp = 50000;
    other->stats[StatMaxHp] = 100000;
    other->hp = 10;
    ClearHits();
    // 1234 is the damage pending on the hit target in slot 0.
    battle->pendingHp[0] = 1234;
    battle->hitFlags[0] = 1;
    game->battleAnimation = 1;
    battle->actorSlot = 12;
    battle->targetSlot = 0;
    Build(20127);
    battle->impactState = 0;
    battle->animateResult = 1;
    // The pending changes as the hook leaves them, before the battle applies them.
    battle->currentSkill->OnImpact();
    for (int slot : {12, 16}) {
        // Each enemy present, in slots 12 and 16, gets -12340, ten times the 1234 as a heal, and
        // hit flag 100; the empty slots 13 to 15 get nothing.
        EXPECT_EQ(battle->pendingHp[slot], -12340) << slot;
        EXPECT_EQ(battle->hitFlags[slot], 100) << slot;
    }
    for (int slot : {13, 14, 15}) {
        EXPECT_EQ(battle->pendingHp[slot], 0) << slot;
        EXPECT_EQ(battle->hitFlags[slot], 0) << slot;
    }
    // Run again by the battle, the hook sets the same heals before they are applied.
    battle->UpdateExecution();
    EXPECT_EQ(caster->hp, 62340);
    EXPECT_EQ(other->hp, 12350);

    // A miss: nothing pending on the target, nobody healed, no flag moves.
    ClearHits();
    battle->hitFlags[0] = -1;
    Impact(20127, 12, 0);
    // After the miss, the caster stays at 62340 and slot 16's flag stays 0.
    EXPECT_EQ(caster->hp, 62340);
    EXPECT_EQ(battle->hitFlags[16], 0);
}

TEST_F(EnemySkill20127Test, ParalysisFallsOnTheFrontRowOrOnEveryEnemyWithAbility437)
{
    CUnit* second = Put(2, 2);
    CUnit* reserve = Put(6, 3);
    CUnit* other = Put(15, 101);
    // Slot 0 starts at 9000 and ends at 8000, so the value is set rather than added. Only the
    // front members in slots 0 and 2 get it; reserve slot 6 and both enemies do not.
    actor->status[1].value = 9000;
    ClearHits();
    Impact(20137, 13, 0);
    EXPECT_EQ(actor->status[1].value, 8000);
    EXPECT_EQ(second->status[1].value, 8000);
    EXPECT_EQ(reserve->status[1].value, 0);
    EXPECT_EQ(foe->status[1].value, 0);
    EXPECT_EQ(other->status[1].value, 0);

    actor->status[1].value = 0;
    second->status[1].value = 0;
    GiveAbility(2, 437, 1);
    // After GiveAbility(2, 437, 1), every enemy present gets 8000 and no party member is touched.
    Impact(20137, 13, 0);
    EXPECT_EQ(foe->status[1].value, 8000);
    EXPECT_EQ(other->status[1].value, 8000);
    EXPECT_EQ(actor->status[1].value, 0);
    EXPECT_EQ(second->status[1].value, 0);
}

TEST_F(EnemySkill20127Test, MaximumHpFallsByTheDamageTakenDownToOne)
{
    struct Case {
        int64_t maxHp, pending;
        int64_t maxAfter;
    };
    for (const int id : {20148, 20149}) {
        // 1000 − 300 gives 700, and 200 − 500 stops at 1. Pending 0 or −50, both flagged as misses
        // here, leave 1000. Both skills follow the same rule.
        for (const Case c : {Case{1000, 300, 700}, Case{200, 500, 1}, Case{1000, 0, 1000}, Case{1000, -50, 1000}}) {
            actor->stats[StatMaxHp] = c.maxHp;
            actor->hp = c.maxHp;
            ClearHits();
            battle->pendingHp[0] = c.pending;
            battle->hitFlags[0] = c.pending > 0 ? 1 : -1;
            Impact(id, 13, 0);
            EXPECT_EQ(actor->stats[StatMaxHp], c.maxAfter) << id << " " << c.maxHp << " " << c.pending;
        }
    }
}

TEST_F(EnemySkill20127Test, FrontMaximumMpFallsByTwoHitOrNotAndStopsAtZero)
{
    CUnit* second = Put(1, 2);
    CUnit* reserve = Put(5, 3);
    actor->stats[StatMaxMp] = 50;
    actor->mp = 50;
    second->stats[StatMaxMp] = 1;
    second->mp = 1;
    reserve->stats[StatMaxMp] = 50;
    ClearHits();
    battle->hitFlags[0] = -1;
    // Even with the front member missed, maximum MP falls by 2, from 50 to 48 with MP following
    // it. The 1 stops at 0, and the reserve in slot 5 stays at 50.
    Impact(20150, 13, 0);
    EXPECT_EQ(actor->stats[StatMaxMp], 48);
    EXPECT_EQ(actor->mp, 48);
    EXPECT_EQ(second->stats[StatMaxMp], 0);
    EXPECT_EQ(second->mp, 0);
    EXPECT_EQ(reserve->stats[StatMaxMp], 50);
    actor->mp = 20;
    // An MP of 20, already below the new maximum of 46, is left alone, so MP is only pulled down
    // to the maximum.
    Impact(20150, 13, 0);
    EXPECT_EQ(actor->stats[StatMaxMp], 46);
    EXPECT_EQ(actor->mp, 20);
}

TEST_F(EnemySkill20127Test, SpiralEmptiesTheFrontRowsMpOrDropsItToOneHp)
{
    CUnit* second = Put(3, 2);
    CUnit* reserve = Put(8, 3);
    actor->mp = 40;
    second->mp = 7;
    reserve->mp = 9;
    ClearHits();
    // The member in slot 3 is missed yet still emptied. The reserve in slot 8 keeps 9, and the
    // caster's gauge is set to the action value 0.
    battle->hitFlags[3] = -1;
    Impact(20152, 13, 0);
    EXPECT_EQ(actor->mp, 0);
    EXPECT_EQ(second->mp, 0);
    EXPECT_EQ(reserve->mp, 9);
    EXPECT_EQ(battle->gauges[13], 0);
    reserve->hp = 300;
    // 20153 cuts the front members' HP to 1 and spares the reserve's 300.
    Impact(20153, 13, 0);
    EXPECT_EQ(actor->hp, 1);
    EXPECT_EQ(second->hp, 1);
    EXPECT_EQ(reserve->hp, 300);
}

// ---- the front-row cuts and the heal

TEST_F(EnemySkill20127Test, HealTakesTheLevelInPercentOfTheTargetsMaximum)
{
    foe->stats[StatMaxHp] = 1000;
    foe->hp = 500;
    ClearHits();
    // Level 33 heals 33% of 1000, which is 330, so 500 becomes 830. Level 10 then adds 100,
    // reaching 930.
    Impact(20144, 13, 13, 33);
    EXPECT_EQ(foe->hp, 830);
    ClearHits();
    Impact(20144, 13, 13, 10);
    EXPECT_EQ(foe->hp, 930);
    // Aimed at an empty slot, it heals nobody.
    ClearHits();
    // Slot 15 is empty, so nothing is pending there.
    Impact(20144, 13, 15, 33);
    EXPECT_EQ(battle->pendingHp[15], 0);
}

TEST_F(EnemySkill20127Test, SparkRainRaisesTheCastersFiveStatsByTheLevelToTheCap)
{
    foe->status[10].value = 80;
    foe->status[11].value = -40;
    foe->status[15].value = 5;
    battle->gauges[13] = 4321;
    ClearHits();
    // At level 30 the caster's statuses 10 to 14 each gain 30, capped at 100: 80 becomes 100, −40
    // becomes −10, and 0 becomes 30. Status 15 is outside the five and stays at 5.
    Impact(20130, 13, 0, 30);
    EXPECT_EQ(foe->status[10].value, 100);
    EXPECT_EQ(foe->status[11].value, -10);
    EXPECT_EQ(foe->status[12].value, 30);
    EXPECT_EQ(foe->status[14].value, 30);
    EXPECT_EQ(foe->status[15].value, 5);
    EXPECT_EQ(battle->gauges[13], 4321);  // the caster keeps its gauge
}

// ---- every animation to its end

TEST_F(EnemySkill20127Test, EveryAnimationRunsToItsEndWithItsListedContent)
{
    // Each row gives the skill, the frame that returns 2 and the first frame that returns 1, as
    // 20187's {60, 30} matches the silent-veil test below.
    const AnimationRun cases[] = {
        {20120, 80, 55, false}, {20126, 80, 55, false}, {20128, 80, 55, false}, {20129, 80, 55, false},
        {20130, 66, 25, false}, {20135, 80, 55, false}, {20138, 50, 20, false}, {20140, 70, 30, false},
        {20142, 80, 55, false}, {20144, 70, 30, false}, {20147, 50, 20, false}, {20154, 80, 55, false},
        {20157, 80, 55, false}, {20159, 80, 55, false}, {20167, 80, 55, false}, {20172, 60, 30, false},
        {20173, 60, 30, false}, {20208, 50, 20, false}, {20127, 60, 20, true},  {20137, 60, 30, false},
        {20139, 50, 20, false}, {20141, 60, 24, true},  {20143, 120, 90, false}, {20146, 80, 40, false},
        {20148, 70, 30, true},  {20149, 70, 30, true},  {20150, 80, 50, true},  {20151, 90, 40, true},
        {20152, 80, 48, true},  {20153, 80, 48, true},
    };
    BlockContent content("skills-enemy.txt");
    // The seed is set once, so the rows draw from one random sequence in table order.
    KitTest_SeedRand(2127);
    for (const AnimationRun& c : cases) PlayToItsEnd(c);
}

// ---- frames the shapes pin

TEST_F(EnemySkill20127Test, BannerStartsOnFrameOneAtTwiceItsWidthAndNarrowsByATenth)
{
    CSpell* s = BuildByFoe(20130);
    s->Animate(0);
    // The last scratch word is 0 after frame 0 and 1818 after frame 1.
    EXPECT_EQ(s->scratch[kSkillScratchWords - 1], 0);
    s->Animate(1);
    EXPECT_EQ(s->scratch[kSkillScratchWords - 1], 1818);
    for (int f = 2; f <= 39; f++) s->Animate(f);
    // By frame 39, 80 records are live in 0..99.
    EXPECT_EQ(s->CountLive({0, 99}), 80);
}

TEST_F(EnemySkill20127Test, BlowsShareFourRecordsAndTheFirstShowsSixAges)
{
    CSpell* s = BuildByFoe(20141);
    for (int f = 0; f <= 5; f++) s->Animate(f);
    // After frames 0 to 5, record 0 of the {0, 19, 3} range reads 7. After frame 59, only records
    // 0 to 3 still have a positive first word.
    EXPECT_EQ(s->ScratchRecord({0, 19, 3}, 0)[0], 7);
    for (int f = 6; f <= 59; f++) s->Animate(f);
    for (int r = 0; r < 20; r++) EXPECT_EQ(s->ScratchRecord({0, 19, 3}, r)[0] > 0, r < 4) << r;
}

TEST_F(EnemySkill20127Test, SpiralRingsAreBornOnOddFramesOnly)
{
    CSpell* s = BuildByFoe(20152);
    // Frame 0 makes no ring, frame 1 makes one and frame 2 adds none. By frame 47, 19 rings are
    // live, fewer than the 24 odd frames up to 47.
    s->Animate(0);
    EXPECT_EQ(s->CountLive({0, 99}), 0);
    s->Animate(1);
    EXPECT_EQ(s->CountLive({0, 99}), 1);
    s->Animate(2);
    EXPECT_EQ(s->CountLive({0, 99}), 1);
    for (int f = 3; f < 48; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 99}), 19);
}

TEST_F(EnemySkill20127Test, SilentVeilLoadsAndSoundsNothing)
{
    CSpell* s = BuildByFoe(20187);
    // Record captures the calls the frames make; the ASSERT inside the lambda stops the run at the
    // first wrong return value.
    const std::vector<std::string> log = Record([&] {
        for (int f = 0; f < 60; f++) ASSERT_EQ(s->Animate(f), f >= 30 ? 1 : 0) << f;
    });
    EXPECT_TRUE(Starting(log, "LoadGraph").empty());
    EXPECT_TRUE(Starting(log, "LoadSoundMem").empty());
    // Sound slot 0 holds nothing: the kit is handed handle 0 and plays nothing.
    for (const std::string& line : Starting(log, "PlaySoundMem")) {
        // rfind with position 0 returns 0 only when the line begins with "PlaySoundMem(0,".
        EXPECT_EQ(line.rfind("PlaySoundMem(0,", 0), 0u) << line;
    }
    // Frame 60, and any later frame such as 100, returns 2.
    EXPECT_EQ(s->Animate(60), 2);
    EXPECT_EQ(s->Animate(100), 2);
}

}  // namespace

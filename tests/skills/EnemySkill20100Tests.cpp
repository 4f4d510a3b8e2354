// The enemy skills 20100..20125 and 20136 with the three large shapes: their records by level,
// their hooks on the battle, the frames the shapes pin and every animation run to its end on
// the listed content.
#include <string>

#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/EnemySkillRecord.h"
#include "tests/skills/SkillFixture.h"

namespace {

// Fixture for the enemy skills 20100..20125 and 20136: it builds each skill through SkillFixture,
// and Impact drives the battle's execution update so a test can read a hook's effect on units,
// gauges, hit flags and down flags.
class EnemySkill20100Test : public SkillFixture {
public:
    // Runs the battle's impact update for a skill an enemy has just animated; the hit flags
    // and pending changes are the test's.
    void Impact(int id, int caster, int target, int level = 1)
    {
        // The actor and target slots are set before Build because the skill is built for whoever
        // stands in them, as the mastery test shows with a party caster in slot 0.
        game->battleAnimation = 1;
        battle->actorSlot = caster;
        battle->targetSlot = target;
        Build(id, level);
        // impactState and animateResult are reset on every call, so each of several Impact calls
        // in one test starts the impact step from the same state; hit flags and pending HP are
        // left as the test set them.
        battle->impactState = 0;
        battle->animateResult = 1;
        battle->UpdateExecution();
    }

    // Zeroes every hit flag and pending HP change. Impact does not, so a test calls this before
    // setting its own flags, and between runs so one hook's leftovers do not feed the next.
    void ClearHits()
    {
        for (int32_t& h : battle->hitFlags) h = 0;
        for (int64_t& p : battle->pendingHp) p = 0;
    }
};

// One expected skill record, compared by ExpectEnemySkillRecord together with fields that are the
// same for every skill here: the first is 1 and the sixth and seventh are 0.
struct RecordCase20100 {
    int id;
    int targetKind, element;
    int attack, magic, defenceWeight, mindWeight;
    int power[2];  // at levels 1 and 2
    int accuracy, actionValue;
};

// Only levels 1 and 2 are listed; higher levels are checked apart at the end of the test. For
// 20111, for example, level 2 expects power 134.
const RecordCase20100 kRecords20100[] = {
    {20100, 0, kNether, 115, 0, 50, 0, {115, 120}, 15, 7000},
    {20101, 3, kNether, 33, 0, 50, 0, {300, 315}, 50, 2000},
    {20102, 0, kNether, 0, 0, 0, 0, {100, 105}, 10000, 6600},
    {20103, 3, kMagic, 0, 0, 0, 0, {100, 105}, 20, 3600},
    {20104, 3, kNature, 0, 0, 0, 0, {0, 0}, 10000, -1},
    {20105, 3, kNether, 0, 33, 0, 50, {150, 157}, 0, 7500},
    {20106, 3, kNether, 0, 0, 0, 0, {0, 0}, 10000, 1000},
    {20107, 3, kNether, 0, 50, 0, 50, {100, 100}, 0, 3000},
    {20108, 0, kMagic, 0, 50, 0, 50, {100, 105}, 10000, 3000},
    {20109, 20, kNether, 0, 0, 0, 0, {0, 0}, 10000, 5000},
    {20110, 0, kSpirit, 0, 0, 0, 0, {0, 0}, 10000, 5000},
    {20111, 3, kSpirit, 128, 0, 50, 0, {128, 134}, 10, 4000},
    {20112, 3, kNether, 0, 0, 0, 0, {0, 0}, 10000, 0},
    {20113, 3, kNether, 0, 0, 0, 0, {0, 0}, 10000, 0},
    {20116, 3, kNether, 0, 33, 0, 50, {100, 105}, 0, 2500},
    {20117, 20, kSpirit, 0, 0, 0, 0, {0, 0}, 10000, 0},
    {20118, 20, kSpirit, 0, 0, 0, 0, {0, 0}, 1000000, 1000},
    {20119, 20, kSpirit, 0, 0, 0, 0, {0, 0}, 1000000, 1000},
    {20121, 0, kPhys, 112, 0, 50, 0, {112, 117}, 10000, 2000},
    {20122, 3, kSpirit, 0, 100, 0, 50, {128, 134}, 20, 1000},
    {20124, 3, kSpirit, 55, 55, 25, 25, {150, 157}, 0, 2500},
    {20125, 0, kSpirit, 140, 0, 50, 0, {100, 105}, 20, 3000},
    {20136, 10, kNether, 0, 0, 0, 0, {0, 0}, 10000, 5000},
};

// An effect entry that is not zero; every entry of a listed skill that has no row here is expected
// to have amount 0 and chance 0.
struct EntryCase20100 {
    int id, entry;
    int amount[2];  // at levels 1 and 2
    int chance[2];
};

// There is at most one row per skill and entry index, so the lookup in the test never has two
// matches to choose between.
const EntryCase20100 kEntries20100[] = {
    {20100, 0, {12000, 12000}, {80, 80}},  {20100, 1, {6000, 6000}, {80, 80}},
    {20100, 4, {16000, 16000}, {80, 80}},  {20100, 5, {12000, 12000}, {80, 80}},
    {20101, 2, {10000, 10000}, {100, 100}}, {20101, 14, {-100, -100}, {100, 100}},
    {20102, 1, {10000, 10000}, {100, 100}}, {20102, 4, {10000, 10000}, {100, 100}},
    {20102, 14, {-100, -100}, {100, 100}}, {20105, 4, {10000, 15000}, {80, 80}},
    {20107, 6, {10000, 10000}, {75, 76}},  {20109, 10, {33, 33}, {100, 100}},
    {20109, 12, {33, 33}, {100, 100}},     {20110, 6, {100, 100}, {1000, 1000}},
    {20116, 10, {-10, -20}, {100, 100}},   {20116, 11, {-10, -20}, {100, 100}},
    {20116, 12, {-10, -20}, {100, 100}},   {20116, 13, {-10, -20}, {100, 100}},
    {20116, 14, {-10, -20}, {100, 100}},   {20117, 11, {100, 100}, {10000, 10000}},
    {20117, 13, {100, 100}, {10000, 10000}}, {20122, 1, {5000, 5000}, {66, 66}},
    {20122, 6, {100, 100}, {66, 66}},      {20136, 10, {40, 42}, {10000, 10000}},
    {20136, 11, {40, 42}, {10000, 10000}}, {20136, 12, {40, 42}, {10000, 10000}},
    {20136, 13, {40, 42}, {10000, 10000}}, {20136, 14, {40, 42}, {10000, 10000}},
};

TEST_F(EnemySkill20100Test, RecordsAndEntriesByLevel)
{
    // Set on slot 13's unit before the loop, so every record below is built with this status in
    // place.
    battle->units[13]->status[21].value = 1;
    for (const RecordCase20100& c : kRecords20100) {
        for (int level = 1; level <= 2; level++) {
            CSpell* s = BuildByFoe(c.id, level);
            ASSERT_NE(s, nullptr) << c.id;
            const std::string what = std::to_string(c.id) + " level " + std::to_string(level);
            ExpectEnemySkillRecord(*s, c.id,
                                   {1, c.targetKind, c.element, c.attack, c.magic, 0, 0, c.defenceWeight,
                                    c.mindWeight, c.power[level - 1], c.accuracy, c.actionValue},
                                   what);
            // Walks every entry index, not only the listed ones, so an unexpected non-zero entry
            // fails too.
            for (int e = 0; e < kSkillEffectEntries; e++) {
                SkillEffectEntry expected = {0, 0, 0};
                for (const EntryCase20100& k : kEntries20100) {
                    // The expected aux is 0, but only amount and chance are compared below.
                    if (k.id == c.id && k.entry == e) expected = {k.amount[level - 1], 0, k.chance[level - 1]};
                }
                EXPECT_EQ(s->effects[e].amount, expected.amount) << what << " entry " << e;
                EXPECT_EQ(s->effects[e].chance, expected.chance) << what << " entry " << e;
            }
        }
    }
    // Scripts pass higher levels to a few of them.
    EXPECT_EQ(BuildByFoe(20107, 26)->effects[6].chance, 100);
    // 20107's chance grows 75, 76, and so on, so level 26 reaches 75 + 25 = 100, while its power
    // stays 100 at any level.
    EXPECT_EQ(BuildByFoe(20107, 26)->power, 100);
    // 20116's entry 14 moves by -10 a level: -10 × 20 = -200. Its power grows by 5 from 100: 100 +
    // 5 × 19 = 195.
    EXPECT_EQ(BuildByFoe(20116, 20)->effects[14].amount, -200);
    EXPECT_EQ(BuildByFoe(20116, 20)->power, 195);
}

TEST_F(EnemySkill20100Test, SetEntriesReplaceWhatTheCastersAbilitiesLeft)
{
    // A party member with the paralysis mastery (5000, aux 100, chance 25) casting the meteors:
    // the amount is set, the chance added.
    GiveAbility(1, 141, 1);
    // The caster is the party unit in slot 0, so the ability set up by GiveAbility reaches the
    // built skill.
    battle->actorSlot = 0;
    battle->targetSlot = 13;
    CSpell* s = Build(20122, 1);
    EXPECT_EQ(s->effects[1].amount, 5000);
    // 20122's own entry 1 is 5000 at chance 66. The ability's chance of 25 is added, giving 91,
    // while the amount 5000 overwrites rather than sums.
    EXPECT_EQ(s->effects[1].chance, 25 + 66);
}

// ---- the hooks

TEST_F(EnemySkill20100Test, HalvingHitsOnlyTheMembersItHit)
{
    // Three front members: slot 0 is hit at 7 HP, slot 1 is hit at 1 HP, and slot 2 is missed at 9
    // HP.
    CUnit* second = Put(1, 2);
    CUnit* third = Put(2, 3);
    actor->hp = 7;
    second->hp = 1;
    third->hp = 9;
    ClearHits();
    battle->hitFlags[0] = 1;
    battle->hitFlags[1] = 1;
    battle->hitFlags[2] = -1;
    Impact(20103, 13, 0);
    // Halving rounds down: 7 becomes 3 and 1 becomes 0. The member with flag -1 keeps its 9.
    EXPECT_EQ(actor->hp, 3);
    EXPECT_EQ(second->hp, 0);
    EXPECT_EQ(battle->downFlags[1], 1);  // it falls at the end of the action
    EXPECT_EQ(third->hp, 9);
}

TEST_F(EnemySkill20100Test, DrainTakesTwoMpDownToNothing)
{
    // 20104 takes two MP from each hit member without going below zero: 1 goes to 0 and 0 stays 0.
    CUnit* second = Put(1, 2);
    actor->mp = 1;
    second->mp = 0;
    ClearHits();
    battle->hitFlags[0] = 1;
    battle->hitFlags[1] = 1;
    battle->gauges[13] = 4321;
    Impact(20104, 13, 0);
    EXPECT_EQ(actor->mp, 0);
    EXPECT_EQ(second->mp, 0);
    // 20104's action value is -1, and the caster's gauge stays at 4321 instead of being set.
    EXPECT_EQ(battle->gauges[13], 4321);
}

TEST_F(EnemySkill20100Test, TerrorDownsEveryFrightenedFrontMember)
{
    CUnit* second = Put(1, 2);
    CUnit* reserve = Put(6, 3);
    // Status 4 decides who is downed: slot 0 has 1 and is downed although missed, slot 1 has 0 and
    // is not, and reserve slot 6 has 5000 and is still spared.
    actor->status[4].value = 1;
    second->status[4].value = 0;
    reserve->status[4].value = 5000;
    ClearHits();
    battle->hitFlags[0] = -1;  // missed, downed all the same
    battle->hitFlags[1] = 1;
    Impact(20106, 13, 0);
    EXPECT_EQ(battle->downFlags[0], 1);
    // Its HP stays above zero, so only the down flag marks the fall.
    EXPECT_GT(actor->hp, 0);
    EXPECT_EQ(battle->downFlags[1], 0);
    EXPECT_EQ(battle->downFlags[6], 0);
}

TEST_F(EnemySkill20100Test, EmptyingAndCuttingReachTheReserve)
{
    // The reserve member in slot 7 is reached by both hooks while every hit flag is left at 0, so
    // neither hook depends on hits.
    CUnit* reserve = Put(7, 2);
    reserve->mp = 30;
    reserve->hp = 200;
    actor->mp = 5;
    actor->hp = 300;
    ClearHits();
    Impact(20112, 13, 0);
    EXPECT_EQ(actor->mp, 0);
    EXPECT_EQ(reserve->mp, 0);
    // 20112's action value is 0, and the caster's gauge is set to it.
    EXPECT_EQ(battle->gauges[13], 0);
    Impact(20113, 13, 0);
    // HP is cut to 1, not 0, for the front member and the reserve alike.
    EXPECT_EQ(actor->hp, 1);
    EXPECT_EQ(reserve->hp, 1);
}

TEST_F(EnemySkill20100Test, CleansingClearsAilmentsAndLoweredStatsOnly)
{
    // Slot 15 holds a second enemy; status 0 carries both a value and an aux, and both must be
    // cleared.
    CUnit* other = Put(15, 101);
    other->status[0] = {5000, 30};
    other->status[11].value = -30;
    other->status[10].value = 20;
    other->status[15].value = -25;
    foe->status[3] = {100, 7};
    ClearHits();
    // 20119 aimed at the caster's own slot still cleans the other enemy in slot 15.
    Impact(20119, 13, 13);
    EXPECT_EQ(other->status[0].value, 0);
    EXPECT_EQ(other->status[0].aux, 0);
    EXPECT_EQ(other->status[11].value, 0);
    EXPECT_EQ(other->status[10].value, 20);
    // Only the negative status 11 is reset. Status 10 at +20 stays, and status 15 at -25 stays as
    // well, so it lies outside what is cleaned.
    EXPECT_EQ(other->status[15].value, -25);
    EXPECT_EQ(foe->status[3].value, 0);
    EXPECT_EQ(foe->status[3].aux, 0);
}

TEST_F(EnemySkill20100Test, HealsGoThroughThePendingChanges)
{
    // 20118 at level 20: a fifth of each enemy's maximum HP.
    CUnit* other = Put(14, 101);
    other->stats[StatMaxHp] = 999;
    other->hp = 500;
    ClearHits();
    Impact(20118, 13, 13, 20);
    // 999 / 5 = 199 in integer division, so 500 becomes 699.
    EXPECT_EQ(other->hp, 699);
    // 20117: half the caster's own maximum, capped by the battle at the maximum.
    foe->stats[StatMaxHp] = 1001;
    foe->hp = 100;
    ClearHits();
    Impact(20117, 13, 13);
    // Half of 1001 is 500, giving 600, which is below the maximum, so the cap does not bite here.
    // The gauge is set to the action value 0.
    EXPECT_EQ(foe->hp, 600);
    EXPECT_EQ(battle->gauges[13], 0);
}

TEST_F(EnemySkill20100Test, MpHalvingHealsTheCasterByWhatTheTargetKept)
{
    struct Case {
        int64_t mp, keptMp;
        int hit;
        int64_t healed;  // of a caster with 1000 maximum HP at 100
    };
    // In the first case an odd 101 MP keeps 50 and the caster gains 500, ten HP for each MP kept.
    // MP 0 keeps 0 and heals nothing. A miss keeps 80 and heals nothing.
    for (const Case c : {Case{101, 50, 1, 500}, Case{0, 0, 1, 0}, Case{80, 80, -1, 0}}) {
        actor->mp = c.mp;
        foe->stats[StatMaxHp] = 1000;
        foe->hp = 100;
        ClearHits();
        battle->hitFlags[0] = c.hit;
        Impact(20121, 13, 0);
        EXPECT_EQ(actor->mp, c.keptMp) << c.mp;
        EXPECT_EQ(foe->hp, 100 + c.healed) << c.mp;
        // The caster's own hit flag is set to 1 in every case, the miss included.
        EXPECT_EQ(battle->hitFlags[13], 1) << c.mp;
    }
    // The plain MP drain of 20108 empties a hit target and spares a missed one.
    actor->mp = 40;
    ClearHits();
    battle->hitFlags[0] = -1;
    Impact(20108, 13, 0);
    // The miss leaves 40; the hit that follows, with no ClearHits between, empties the target.
    EXPECT_EQ(actor->mp, 40);
    battle->hitFlags[0] = 1;
    Impact(20108, 13, 0);
    EXPECT_EQ(actor->mp, 0);
}

TEST_F(EnemySkill20100Test, FeedingHalvesTheAllyAndRaisesTheCasterToTheCap)
{
    CUnit* ally = Put(14, 101);
    ally->hp = 901;
    foe->status[10].value = 70;
    foe->status[11].value = -20;
    foe->status[12].value = 100;
    ClearHits();
    Impact(20136, 13, 14);
    EXPECT_EQ(ally->hp, 450);
    // Entries 10..14 each add 40 at level 1, capped at 100: 70 + 40 = 110 becomes 100, -20 goes to
    // 20, 100 stays, and 0 goes to 40. The ally's 901 HP halves down to 450.
    EXPECT_EQ(foe->status[10].value, 100);
    EXPECT_EQ(foe->status[11].value, 20);
    EXPECT_EQ(foe->status[12].value, 100);
    EXPECT_EQ(foe->status[13].value, 40);
    // The ally gone before the impact: the caster still takes its share.
    DeleteUnit(battle->units[14]);
    battle->units[14] = nullptr;
    foe->status[13].value = -50;
    Impact(20136, 13, 14);
    // -50 + 40 = -10, so the raise does not depend on there being an ally to halve.
    EXPECT_EQ(foe->status[13].value, -10);
}

TEST_F(EnemySkill20100Test, SacrificeReadiesTheOtherEnemiesAndLeavesTheCasterAtOneHp)
{
    CUnit* caster = Put(14, 101);
    Put(12, 101);
    Put(15, 101);
    // Gauges around the caster in slot 14: 3000 and 9999 are raised to 10000, while 12000 is
    // already above that and stays.
    battle->gauges[12] = 3000;
    battle->gauges[13] = 12000;
    battle->gauges[15] = 9999;
    ClearHits();
    Impact(20109, 14, 14);
    EXPECT_EQ(battle->gauges[12], 10000);
    EXPECT_EQ(battle->gauges[13], 12000);
    EXPECT_EQ(battle->gauges[15], 10000);
    EXPECT_EQ(caster->hp, 1);
    // The caster's own gauge takes the action value 5000, its HP drops to 1, and no unit appears
    // in the empty slot 16.
    EXPECT_EQ(battle->gauges[14], 5000);
    EXPECT_EQ(battle->units[16], nullptr);
}

// ---- the shapes' pinned frames

TEST_F(EnemySkill20100Test, MeteorRainClearsTheFirstActAndBearsFifteenMeteors)
{
    CSpell* s = BuildByFoe(20122);
    KitTest_SeedRand(122);
    // Frames are run in order from 0; CountLive and ScratchRecord read the skill's scratch records
    // by index range.
    for (int f = 0; f <= 29; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 999}), 600);  // twenty a frame, never freed
    // On frame 30 only the first meteor, its beam and what it seeded are live.
    s->Animate(30);
    // On frame 30 the ranges hold one record in 0..99, one in 100..199, one in 1000..1999 and
    // eight in 2000..3999, so the 600 earlier particles are gone.
    EXPECT_EQ(s->CountLive({0, 99}), 1);
    EXPECT_EQ(s->CountLive({100, 199}), 1);
    EXPECT_EQ(s->CountLive({1000, 1999}), 1);
    EXPECT_EQ(s->CountLive({2000, 3999}), 8);
    // Record 0 stays live; every other record in 0..99 and every record from 200 to 999 must read
    // zero in its first word.
    for (int r = 1; r < 100; r++) EXPECT_EQ(s->ScratchRecord({0, 99}, r)[0], 0) << r;
    for (int r = 200; r < 1000; r++) EXPECT_EQ(s->ScratchRecord({0, 4999}, r)[0], 0) << r;
    for (int f = 31; f <= 89; f++) s->Animate(f);
    // By frame 89 the meteor range and the beam range each hold 15 records.
    EXPECT_EQ(s->CountLive({100, 199}), 15);
    EXPECT_EQ(s->CountLive({0, 99}), 15);
    // The second act is frozen from frame 90.
    const int32_t age = s->ScratchRecord({100, 199}, 100)[0];
    // Frame 95 is run straight after 89, and record 100's first word must still equal the value it
    // had then.
    s->Animate(95);
    EXPECT_EQ(s->ScratchRecord({100, 199}, 100)[0], age);
}

TEST_F(EnemySkill20100Test, ShrinkingRingPassesZeroAndTheEffectEndsAtItsTotal)
{
    BlockContent content("skills-enemy.txt");
    CSpell* s = BuildByFoe(20124);
    KitTest_SeedRand(124);
    // The ring is the first picture of a frame drawn through the matrices: its scaling is its size.
    auto ringWidth = [&](int f) {
        const std::vector<std::string> log = Record([&] { EXPECT_EQ(s->Animate(f), f >= 90 ? 1 : 0) << f; });
        const std::vector<std::string> scalings = Starting(log, "CreateScalingMatrix");
        return scalings.empty() ? std::string() : scalings.front();
    };
    for (int f = 0; f < 130; f++) {
        // x falls by 0.03 a frame from 1 on frame 1: frame 2 gives 0.97, frame 34 gives 1 − 0.03 ×
        // 33 = 0.01, and frame 35 crosses to −0.02. In each of these frames y is a third of x.
        if (f == 1) EXPECT_EQ(ringWidth(f), "CreateScalingMatrix(1, 0.333333, 1)");
        else if (f == 2) EXPECT_EQ(ringWidth(f), "CreateScalingMatrix(0.97, 0.323333, 1)");
        else if (f == 34) EXPECT_EQ(ringWidth(f), "CreateScalingMatrix(0.01, 0.00333333, 1)");
        else if (f == 35) EXPECT_EQ(ringWidth(f), "CreateScalingMatrix(-0.02, -0.00666667, 1)");
        else EXPECT_EQ(s->Animate(f), f >= 90 ? 1 : 0) << f;
    }
    // Frame 130 returns 2, the end, matching 20124's row {130, 90} in the table below.
    EXPECT_EQ(s->Animate(130), 2);
}

// ---- every animation to its end

TEST_F(EnemySkill20100Test, EveryAnimationRunsToItsEndWithItsListedContent)
{
    // The ring test shows for 20124 that a row's first number is the frame returning 2 and its
    // second the first frame returning 1. PlayToItsEnd plays each row with the content loaded
    // below.
    const AnimationRun cases[] = {
        {20100, 60, 20, true},  {20101, 90, 60, false},  {20102, 90, 50, true},   {20103, 60, 30, false},
        {20104, 80, 40, false}, {20105, 60, 24, true},   {20106, 80, 30, true},   {20107, 90, 45, true},
        {20108, 75, 40, false}, {20109, 70, 30, false},  {20110, 80, 30, false},  {20111, 60, 30, true},
        {20112, 90, 54, true},  {20113, 90, 54, true},   {20116, 90, 45, true},   {20117, 60, 30, false},
        {20118, 120, 90, false}, {20119, 120, 90, false}, {20121, 80, 45, true},  {20122, 100, 60, true},
        {20124, 130, 90, true}, {20125, 75, 40, true},   {20136, 60, 30, false},
    };
    BlockContent content("skills-enemy.txt");
    // The seed is set once before the loop, so all rows draw from one random sequence in table
    // order.
    KitTest_SeedRand(2100);
    for (const AnimationRun& c : cases) PlayToItsEnd(c);
}

}  // namespace

// Sub-spells 1340..1498: records, handed-out entries, impact hooks through the battle's own
// execution step, particular motions, and every animation run to its end.
#include <algorithm>
#include <map>
#include <regex>

#include "skills/1400/SubSpells1400.h"
#include "tests/skills/SkillFixture.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

using SubSpellBlockTest = SkillFixture;

// Forty ids, one per sub-spell of the block; its only use is the size check in the run-to-the-end
// test, which makes that table name exactly as many cases.
constexpr int kBlock[] = {1340, 1341, 1350, 1351, 1360, 1361, 1362, 1370, 1371, 1372, 1373, 1380, 1381, 1390,
                          1391, 1392, 1420, 1421, 1440, 1441, 1442, 1450, 1451, 1452, 1470, 1471, 1472, 1473,
                          1480, 1481, 1485, 1486, 1487, 1488, 1489, 1490, 1495, 1496, 1497, 1498};

// ---- records

TEST_F(SubSpellBlockTest, CostActionValueAndPowerByLevel)
{
    // One build of a skill at a level, with the actor's surcharge and the cost, action value and
    // power the built record must carry.
    struct Case {
        int id, level, surcharge, cost, actionValue, power;
    };
    const Case cases[] = {
        {1380, 1, 0, 10, 3300, 0},  {1380, 5, 0, 6, 3300, 0},    {1391, 1, 0, 9, 3000, 0},
        {1391, 5, 0, 5, 5400, 0},   {1391, 5, 2, 7, 5400, 0},    {1450, 1, 0, 10, 2750, 170},
        {1450, 1, 3, 13, 2750, 170}, {1341, 4, 0, 5, 3600, 0},   {1341, 5, 0, 5, 4800, 0},
        {1470, 1, 0, 3, 6000, 0},   {1470, 5, 0, 3, 8000, 0},    {1473, 3, 0, 3, 7000, 0},
        {1440, 5, 0, 5, 6000, 154}, {1441, 1, 0, 6, 5200, 115},  {1441, 5, 0, 6, 5200, 135},
        {1340, 1, 0, 5, 5000, 100}, {1340, 5, 0, 5, 5000, 120},  {1360, 5, 0, 5, 4400, 168},
        {1480, 5, 0, 5, 5000, 360}, {1496, 5, 0, 13, 1660, 224}, {1498, 2, 0, 12, 2400, 163},
        {1489, 1, 0, 5, 5000, 100},
    };
    for (const Case& c : cases) {
        // Status 21 on the actor is read when the skill is built and added to its cost. For
        // example, 1391 at level 5 costs 5, and with a surcharge of 2 it costs 7. Each case sets
        // it, so no surcharge carries over into the next build.
        actor->status[21].value = c.surcharge;
        CSpell* s = Build(c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->cost, c.cost) << c.id << " level " << c.level;
        EXPECT_EQ(s->actionValue, c.actionValue) << c.id << " level " << c.level;
        EXPECT_EQ(s->power, c.power) << c.id << " level " << c.level;
    }
    // These four sub-spells carry no power at any of the five levels.
    for (int id : {1420, 1421, 1442, 1452}) {
        for (int level = 1; level <= 5; level++) EXPECT_EQ(Build(id, level)->power, 0) << id << " " << level;
    }
}

TEST_F(SubSpellBlockTest, RecordsOfTheBlock)
{
    // The fixed part of a skill's record at level 1: how it targets, which elements it bears, and
    // its coefficients, weights and accuracy bonus.
    struct Case {
        int id, targetKind;
        std::vector<int> elements;
        int attack, magic, defenceWeight, mindWeight, accuracy;
    };
    const Case cases[] = {
        {1340, 10, {kElementSpirit}, -36, -36, 0, 0, 10000},
        {1362, 1, {kElementDark}, 0, 100, 0, 50, 0},
        {1380, 13, {kElementMystic}, 0, 0, 0, 0, 10000},
        {1420, 30, {kElementSpirit}, 0, 0, 0, 0, 10000},
        {1441, 1, {kElementCold}, 155, 0, 50, 0, -6},
        {1442, 20, {kElementSpirit}, 0, 0, 0, 0, 10000},
        {1451, 3, {kElementDark}, 0, 155, 0, 50, 10},
        {1487, 0, {kElementSpirit}, 140, 140, 0, 25, 128},
        {1489, 20, {kElementNature}, -18, -18, 0, 0, 10000},
        {1497, 13, {kElementSpirit}, 0, 0, 0, 0, 100000},
        {1498, 3, {kElementFire, kElementCold, kElementWind, kElementNature}, 150, 150, 18, 18, 50},
    };
    for (const Case& c : cases) {
        CSpell* s = Build(c.id, 1);
        EXPECT_EQ(s->targetKind, c.targetKind) << c.id;
        // Every element index is checked, so an element a case does not list must read 0. 1498
        // sets four elements and every other one stays clear.
        for (int e = 0; e < kElementCount; e++) {
            const bool listed = std::find(c.elements.begin(), c.elements.end(), e) != c.elements.end();
            EXPECT_EQ(s->elements[e], listed ? 1 : 0) << c.id << " element " << e;
        }
        EXPECT_EQ(s->attackCoef, c.attack) << c.id;
        EXPECT_EQ(s->magicCoef, c.magic) << c.id;
        // No skill of the block uses defence or mind coefficients, and every one has a spread
        // ceiling of 110. These are checked rather than listed per case.
        EXPECT_EQ(s->defenceCoef, 0) << c.id;
        EXPECT_EQ(s->mindCoef, 0) << c.id;
        EXPECT_EQ(s->defenceWeight, c.defenceWeight) << c.id;
        EXPECT_EQ(s->mindWeight, c.mindWeight) << c.id;
        EXPECT_EQ(s->accuracyBonus, c.accuracy) << c.id;
        EXPECT_EQ(s->spreadHigh, 110) << c.id;
        EXPECT_STREQ(s->name, CSpell::CatalogueName(c.id)) << c.id;
    }
}

// ---- entries handed to the status rule

TEST_F(SubSpellBlockTest, EffectEntriesByLevel)
{
    // `index` picks one entry of the skill's effect table; `amount`, `aux` and `chance` are what
    // the status rule receives from that entry at that level.
    struct Case {
        int id, level, index, amount, aux, chance;
    };
    const Case cases[] = {
        // Cures: poison and fear, then paralysis, silence and heaviness as the level grows.
        {1341, 1, 0, -1, 0, 10000},  {1341, 1, 4, -1, 0, 10000},  {1341, 1, 1, 0, 0, 0},
        {1341, 1, 5, 0, 0, 0},       {1341, 1, 2, 0, 0, 0},       {1341, 4, 1, -1, 0, 10000},
        {1341, 4, 5, -1, 0, 10000},  {1341, 4, 2, -1, 0, 10000},  {1341, 3, 2, 0, 0, 0},
        {1350, 1, 10, 24, 0, 10000}, {1351, 5, 13, 32, 0, 10000}, {1362, 1, 11, -12, 0, 100},
        {1362, 5, 13, -20, 0, 100},  {1361, 5, 12, -20, 0, 100},  {1370, 1, 0, 8000, 0, 100},
        {1371, 5, 1, 3000, 0, 108},  {1373, 1, 6, 10000, 0, 40},  {1381, 3, 40, 100, 0, 10000},
        {1392, 5, 22, 36, 1, 10000}, {1392, 1, 22, 24, 1, 10000}, {1442, 1, 10, 30, 0, 10000},
        {1442, 1, 11, -30, 0, 10000}, {1442, 5, 13, -22, 0, 10000}, {1452, 5, 12, 38, 0, 10000},
        {1470, 2, 82, 100, 0, 10000}, {1473, 2, 85, 100, 0, 10000}, {1480, 1, 11, -16, 0, 100},
        {1480, 1, 6, 10000, 0, 40},  {1480, 5, 11, -24, 0, 100},  {1480, 5, 6, 10000, 0, 60},
        {1481, 5, 14, 20, 0, 10000},
    };
    for (const Case& c : cases) {
        // A fresh build for each case, so an entry reflects only the level given and not an
        // earlier case.
        const SkillEffectEntry& e = Build(c.id, c.level)->effects[c.index];
        EXPECT_EQ(e.amount, c.amount) << c.id << " level " << c.level << " entry " << c.index;
        EXPECT_EQ(e.aux, c.aux) << c.id << " level " << c.level << " entry " << c.index;
        EXPECT_EQ(e.chance, c.chance) << c.id << " level " << c.level << " entry " << c.index;
    }
    // The whole own side's blessing at level 3: five stats set to 14, each certain.
    CSpell* blessing = Build(1497, 3);
    // Entries 10 to 14 are the five blessed stats. Entry 15 is checked below to prove that the run
    // stops there.
    for (int e = 10; e <= 14; e++) {
        EXPECT_EQ(blessing->effects[e].amount, 14) << e;
        EXPECT_GE(blessing->effects[e].chance, 10000) << e;
    }
    EXPECT_EQ(blessing->effects[15].amount, 0);
}

TEST_F(SubSpellBlockTest, HazeChancesReplaceTheAbilityBonuses)
{
    // Abilities 140 to 146 at level 5 go to the member in roster slot 1, the fixture's actor.
    for (int ability = 140; ability <= 146; ability++) GiveAbility(1, ability, 5);
    // The abilities raise the ailment entries of an ordinary skill ...
    CSpell* plain = Build(1370, 1);
    // Without these abilities 1370 gives entry 0 a chance of 100, as the entries table shows. The
    // last check needs this value to differ from 100, or the comparison proves nothing.
    const int raised = plain->effects[0].chance;
    // ... and the haze's own chances stand in their place.
    CSpell* haze = Build(1488, 1);
    const int chances[] = {60, 33, 50, 50, 80, 50, 80};
    const int amounts[] = {8000, 4800, 1200, 100, 16000, 8000, 100};
    // Chances must match exactly, while amounts are only bounded from below.
    for (int e = 0; e <= 6; e++) {
        EXPECT_EQ(haze->effects[e].chance, chances[e]) << e;
        EXPECT_GE(haze->effects[e].amount, amounts[e]) << e;
    }
    EXPECT_NE(raised, 100) << "the abilities gave no bonus to compare against";
}

// ---- impact hooks

TEST_F(SubSpellBlockTest, StrengthenAndInvertTheTargetsChanges)
{
    CUnit* ally = Put(2, 3);
    battle->targetSlot = 2;
    ally->status[10].value = 40;
    ally->status[11].value = -20;
    ally->status[12].value = 90;
    // Level 1 raises status 10 from 40 to 52 and takes status 12 from 90 to 100. The lowered
    // status 11 stays at -20.
    Build(1390, 1)->OnImpact();
    EXPECT_EQ(ally->status[10].value, 52);
    EXPECT_EQ(ally->status[11].value, -20);
    EXPECT_EQ(ally->status[12].value, 100);
    ally->status[10].value = 40;
    // At level 5 the same raise of 40 becomes 60.
    Build(1390, 5)->OnImpact();
    EXPECT_EQ(ally->status[10].value, 60);

    ally->status[14].value = -30;
    ally->status[13].value = 20;
    // The inversion flips only lowered statuses of the target: 14 goes from -30 to 30 and 11 from
    // -20 to 20, while the raised 13 stays 20. The caster's own status 14 is not touched.
    Build(1391, 1)->OnImpact();
    EXPECT_EQ(ally->status[14].value, 30);
    EXPECT_EQ(ally->status[13].value, 20);
    EXPECT_EQ(ally->status[11].value, 20);
    EXPECT_EQ(actor->status[14].value, 0);
}

TEST_F(SubSpellBlockTest, SharedMagicReachesTheOtherFrontRowMembers)
{
    CUnit* low = Put(1, 2);
    CUnit* nearFull = Put(3, 4);
    CUnit* reserve = Put(5, 5);
    actor->mp = 50;
    low->mp = 10;
    nearFull->mp = 99;
    reserve->mp = 10;
    // Each other front-row member gains 3 MP: 10 becomes 13, and 99 stops at 100. The caster in
    // slot 0 and the member in reserve slot 5 keep theirs. Slot 2 is left empty to show the hook
    // skips it.
    Build(1380, 1)->OnImpact();
    EXPECT_EQ(actor->mp, 50);
    EXPECT_EQ(low->mp, 13);
    EXPECT_EQ(nearFull->mp, 100);
    EXPECT_EQ(reserve->mp, 10);
    EXPECT_EQ(battle->GetUnit(2), nullptr);
}

TEST_F(SubSpellBlockTest, HasteAndSlowMoveTheFieldButNotTheReserve)
{
    Put(1, 2);
    Put(6, 5);
    Put(15, 101);
    // Every slot starts at 2000, so any gauge left untouched reads exactly 2000.
    for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 2000;
    // Haste at level 5 adds 5000 to each filled field slot of either side: 2000 becomes 7000. The
    // reserve slot 6 and the empty slots are not moved.
    RunImpact(Build(1420, 5));
    EXPECT_EQ(battle->gauges[0], 7500);  // the actor takes the action value after the hook
    EXPECT_EQ(battle->gauges[1], 7000);
    EXPECT_EQ(battle->gauges[13], 7000);
    EXPECT_EQ(battle->gauges[15], 7000);
    EXPECT_EQ(battle->gauges[6], 2000);
    EXPECT_EQ(battle->gauges[2], 2000);   // empty
    EXPECT_EQ(battle->gauges[14], 2000);  // empty

    for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 2000;
    battle->gauges[15] = 4500;
    // Slow at level 3 takes 3000 and floors at 0. Slot 15 goes from 4500 to 1500, and a gauge of
    // 2000 ends at 0. The actor still gets its action value afterwards.
    RunImpact(Build(1421, 3));
    EXPECT_EQ(battle->gauges[0], 7500);
    EXPECT_EQ(battle->gauges[1], 0);
    EXPECT_EQ(battle->gauges[13], 0);
    EXPECT_EQ(battle->gauges[15], 1500);
    EXPECT_EQ(battle->gauges[6], 2000);
}

TEST_F(SubSpellBlockTest, CrossCutGivesMpOnlyWhenAFoeBleeds)
{
    CUnit* front[4] = {actor, Put(1, 2), Put(2, 3), Put(3, 4)};
    CUnit* reserve = Put(4, 5);
    for (CUnit* u : front) u->mp = 50;
    front[3]->mp = 100;
    reserve->mp = 50;
    CSpell* s = Build(1440, 1);
    // Only a pending value on a foe slot counts. Here the foe's is 0, and the 40 on the caster's
    // own slot gives no MP.
    battle->pendingHp[13] = 0;
    battle->pendingHp[0] = 40;  // damage to a friend does not count
    s->OnImpact();
    for (CUnit* u : front) EXPECT_EQ(u->mp, u == front[3] ? 100 : 50);
    // A pending 1 on foe slot 14, which holds no unit here, is enough to trigger the gift. Each
    // front member below 100 gets 1 MP; the member at 100 stays there, and the reserve in slot 4
    // gets nothing.
    battle->pendingHp[14] = 1;
    s->OnImpact();
    EXPECT_EQ(front[0]->mp, 51);
    EXPECT_EQ(front[1]->mp, 51);
    EXPECT_EQ(front[2]->mp, 51);
    EXPECT_EQ(front[3]->mp, 100);
    EXPECT_EQ(reserve->mp, 50);
    // Cast by an enemy it gives nothing.
    battle->actorSlot = 13;
    s->OnImpact();
    EXPECT_EQ(front[0]->mp, 51);
}

TEST_F(SubSpellBlockTest, LastStandSpendsSixteenTpBeforeTheHealAndThePayment)
{
    struct Case {
        int tp, tpAfter;
        int64_t hpAfter, mpAfter;
    };
    // HP 600 of 1000 with a pending heal of 30, MP 40 of 100, cost 5.
    const Case cases[] = {{15, 15, 630, 35}, {16, 0, 1000, 95}, {40, 24, 1000, 95}};
    // With 15 TP nothing extra happens: the heal of 30 lands (600 becomes 630) and the cost of 5
    // is paid (40 becomes 35). With 16 or more, 16 TP is spent first, HP and MP are filled, and
    // then the payment is taken, leaving MP at 95.
    for (const Case& c : cases) {
        actor->tp = c.tp;
        actor->hp = 600;
        actor->mp = 40;
        battle->actorSlot = 0;
        battle->targetSlot = 0;
        CSpell* s = Build(1489, 1);
        // A negative pending value is a heal. It is set after the build and read by the execution
        // step.
        battle->pendingHp[0] = -30;
        RunImpact(s);
        EXPECT_EQ(actor->tp, c.tpAfter) << c.tp;
        EXPECT_EQ(actor->hp, c.hpAfter) << c.tp;
        EXPECT_EQ(actor->mp, c.mpAfter) << c.tp;
    }
}

TEST_F(SubSpellBlockTest, DispelClearsOrCutsEachRaiseByOneDraw)
{
    foe->status[10].value = 50;
    foe->status[14].value = 20;
    foe->status[11].value = -10;
    CSpell* s = Build(1490, 1);
    // Only the two raised statuses take a draw each. One of them is cleared and the other, 20, is
    // cut to 14. The lowered status 11 is left alone and takes no draw, so both queued draws are
    // used.
    KitTest_QueueRand({23, 24});
    s->OnImpact();
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(foe->status[10].value, 0);
    EXPECT_EQ(foe->status[14].value, 14);
    EXPECT_EQ(foe->status[11].value, -10);

    // At level 5 a draw of 35 still clears; a target with no raise takes no draw.
    foe->status[14].value = 20;
    // At level 5 a draw of 35 still clears the raise.
    KitTest_QueueRand({35});
    Build(1490, 5)->OnImpact();
    EXPECT_EQ(foe->status[14].value, 0);
    EXPECT_EQ(KitTest_PendingRand(), 0);
    // Nothing is raised now, so the queued draw stays pending. The queue is then cleared so it
    // cannot feed later tests.
    KitTest_QueueRand({0});
    Build(1490, 5)->OnImpact();
    EXPECT_EQ(KitTest_PendingRand(), 1);
    KitTest_ClearRandQueue();
}

// ---- particular motions

TEST_F(SubSpellBlockTest, PoisonCloudHoldsAHundredPuffsAndDropsTheRestWithoutDrawing)
{
    // Seeded so that the puffs spawned in frames 0 to 24 are the same on every run.
    KitTest_SeedRand(7);
    CSpell* s = Build(1370, 1);
    for (int n = 0; n <= 24; n++) s->Animate(n);
    EXPECT_EQ(s->CountLive({0, 99}), 100);
    // Frames 25 to 29 call GetRand no more and keep all 100 puffs of indices 0 to 99 alive.
    for (int n = 25; n <= 29; n++) {
        std::vector<std::string> log = Record([&] { s->Animate(n); });
        EXPECT_TRUE(Starting(log, "GetRand").empty()) << "frame " << n;
        EXPECT_EQ(s->CountLive({0, 99}), 100);
    }
    // Spawned anywhere from x 50 to 800 whatever the target; only the height follows it. The
    // first puff runs left, the second right, 4 pixels each on their first frame.
    for (int target : {12, 15}) {
        battle->targetSlot = target;
        // Fourteen draws cover the first frame's spawns. Any left over are cleared below so they
        // don't leak into the next build.
        KitTest_QueueRand({0, 0, 0, 180, 0, 0, 0, 750, 200, 0, 0, 0, 0, 0});
        CSpell* fresh = Build(1370, 1);
        fresh->Animate(0);
        KitTest_ClearRandQueue();
        // Positions are stored as hundredths of a pixel, ten scratch slots per puff. Slots 1 and 2
        // are the first puff's x and y, and 11 and 12 the second's. Only the y values depend on
        // the target.
        const int y = fresh->GetTargetScreenY();
        EXPECT_EQ(fresh->scratch[1], 4601) << target;
        EXPECT_EQ(fresh->scratch[2], (y + 100) * 100) << target;
        EXPECT_EQ(fresh->scratch[11], 80400) << target;
        EXPECT_EQ(fresh->scratch[12], (y - 100) * 100) << target;
    }
}

TEST_F(SubSpellBlockTest, CutsStandAcrossTheScreenWhateverTheTarget)
{
    for (int target : {12, 15}) {
        battle->targetSlot = target;
        CSpell* s = Build(1441, 1);
        for (int n = 0; n <= 20; n++) s->Animate(n);
        const int y = s->GetTargetScreenY() - 32;
        // Seven cuts are placed 150 px apart from x 0 at the target's y less 32. Slot 70 being 0
        // shows there is no eighth.
        for (int k = 0; k < 7; k++) {
            EXPECT_EQ(s->scratch[10 * k + 1], 150 * k * 100) << target << " cut " << k;
            EXPECT_EQ(s->scratch[10 * k + 2], y * 100) << target << " cut " << k;
        }
        EXPECT_EQ(s->scratch[10 * 7], 0);
    }
}

TEST_F(SubSpellBlockTest, JudgementRingShrinksThroughZeroAndPillarsHoldTheirHeight)
{
    CSpell* s = Build(1496, 1);
    for (int n = 0; n <= 33; n++) s->Animate(n);
    // The ring size is in slot 99990. It goes from 10 to -20 in one frame, a step of 30 that
    // passes through zero.
    EXPECT_EQ(s->scratch[99990], 10);  // the size drawn on frame 34
    s->Animate(34);
    EXPECT_EQ(s->scratch[99990], -20);  // drawn on frame 35
    // The shrink step never leaves 30. A pillar's height about doubles every frame and is held
    // at a y-scale of 2000, which reaches from 900 pixels down to the top of the screen.
    int held = 0;
    for (int n = 35; n < 120; n++) {
        s->Animate(n);
        ASSERT_EQ(s->scratch[99991], 30) << n;
        // Particles 1100 to 1599 are the pillars. Slot 5 holds the height, which must stay between
        // 120 and its cap of 2000000, and `held` counts the times it sits at the cap.
        for (SkillParticle p : s->Live({1100, 1599})) {
            ASSERT_GE(p[5], 120) << n;
            ASSERT_LE(p[5], 2000000) << n;
            if (p[5] == 2000000) held++;
        }
    }
    EXPECT_GT(held, 0);
}

// ---- every animation from frame 0 to its end

TEST_F(SubSpellBlockTest, EveryAnimationRunsToItsEndAndLetsGo)
{
    struct Case {
        int id, total, impact;
        bool shakes;
    };
    // The frame counts when played at level 5. The same ids played through the fixture at level 2
    // state their own totals.
    const Case cases[] = {
        {1340, 70, 30, false}, {1341, 70, 30, false}, {1350, 70, 20, false}, {1351, 70, 20, false},
        {1360, 60, 30, true},  {1361, 60, 30, true},  {1362, 60, 30, true},  {1370, 78, 34, false},
        {1371, 78, 34, false}, {1372, 78, 34, false}, {1373, 78, 34, false}, {1380, 60, 30, false},
        {1381, 60, 30, false}, {1390, 60, 30, false}, {1391, 60, 30, false}, {1392, 60, 30, false},
        {1420, 60, 30, false}, {1421, 60, 30, false}, {1440, 48, 10, true},  {1441, 60, 20, true},
        {1442, 70, 30, false}, {1450, 120, 50, true}, {1451, 120, 60, true}, {1452, 70, 30, false},
        {1470, 70, 30, false}, {1471, 70, 30, false}, {1472, 70, 30, false}, {1473, 70, 30, false},
        {1480, 70, 50, false}, {1481, 70, 30, false}, {1485, 70, 50, false}, {1486, 70, 50, false},
        {1487, 70, 50, false}, {1488, 70, 50, false}, {1489, 70, 50, false}, {1490, 70, 50, false},
        {1495, 60, 20, true},  {1496, 130, 90, true}, {1497, 80, 40, false}, {1498, 70, 50, false},
    };
    // Ties the table to the block, so a sub-spell added to kBlock without a case here fails at
    // once.
    ASSERT_EQ(std::size(cases), std::size(kBlock));
    const std::map<std::string, content_test::Listed> listed = content_test::ReadListedFiles();
    static const std::regex load(R"re(^Load(Graph|SoundMem)\("([^"]+)")re");
    // Seeded once for the whole loop, so each animation's draws depend on those taken by the ones
    // before it. Reordering the cases changes their random inputs.
    KitTest_SeedRand(1340);
    for (const Case& c : cases) {
        // Each case starts from phase 3, the phase the fixture's SetUp leaves.
        battle->phase = 3;
        CSpell* s = Build(c.id, 5);
        ASSERT_NE(s, nullptr) << c.id;
        // Each on the side it is cast at: a foe in the back row, or the first party slot.
        battle->targetSlot = s->targetKind < kTargetOneAlly ? 14 : 0;
        int shakes = 0;
        // The loads and the sound all fall on frames 0 and 1.
        std::vector<std::string> log;
        for (int n = 0; n < c.total; n++) {
            int result = 0;
            // Only frames 0 and 1 are recorded, since the loads and the single sound are expected
            // there.
            if (n <= 1) {
                std::vector<std::string> frame = Record([&] { result = s->Animate(n); });
                log.insert(log.end(), frame.begin(), frame.end());
            } else {
                result = s->Animate(n);
            }
            ASSERT_EQ(result, n >= c.impact ? 1 : 0) << c.id << " frame " << n;
            if (game->shakeAmplitude != 0) shakes++;
        }
        // Once its total is reached the animation reports 2, and every picture and sound handle it
        // loaded has been set back to 0.
        EXPECT_EQ(s->Animate(c.total), 2) << c.id;
        EXPECT_EQ(s->totalFrames, c.total) << c.id;
        EXPECT_EQ(s->impactFrame, c.impact) << c.id;
        EXPECT_EQ(shakes > 0, c.shakes) << c.id;
        EXPECT_EQ(game->shakeAmplitude, 0) << c.id;
        for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
        for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
        // Every picture and sound it loads is in the content manifest.
        int loads = 0;
        for (const std::string& line : log) {
            std::smatch m;
            // The pattern keeps the first quoted argument of each LoadGraph or LoadSoundMem call,
            // which must be a path listed once in the content manifest.
            if (!std::regex_search(line, m, load)) continue;
            loads++;
            EXPECT_EQ(listed.count(m[2].str()), 1u) << c.id << " loads " << m[2].str();
        }
        // At least two loads, a picture and a sound, and exactly one play of a sound across frames
        // 0 and 1.
        EXPECT_GE(loads, 2) << c.id;
        EXPECT_EQ(Starting(log, "PlaySoundMem").size(), 1u) << c.id;
    }
}

}  // namespace

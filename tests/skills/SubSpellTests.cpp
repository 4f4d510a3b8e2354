/*
 * Drives the 1300-block sub-spells and several numbered attacks through the skill fixture. Each
 * case builds a CSpell with Build(id, level) and compares its computed fields, effect entries,
 * impact hooks and frame-by-frame animation against fixed expected values. Status entry 21 and the
 * battle slots are written before Build, because the expected cost and power differ with them at
 * build time. Animation checks step Animate from frame 0 upward and then read positions back out
 * of the spell's scratch array, where each record spans ten int32 values.
 */
#include <cstdlib>

#include "skills/1300/SubSpells1300.h"
#include "tests/skills/SkillFixture.h"

namespace {

using SubSpellTest = SkillFixture;

// ---- power and cost, across the attacks and the sub-spells

TEST_F(SubSpellTest, PowerAndCostByLevelAndSurcharge)
{
    // Each row pairs a build (id, level, value written into actor status entry 21) with the power
    // and cost it must produce. For 1300 and 1331 the cost grows by exactly that value (4 to 7, 3
    // to 6), while 1301 keeps power 0 at every listed level.
    struct Case {
        int id, level, surcharge, power, cost;
    };
    const Case cases[] = {
        {10010, 3, 0, 110, 0}, {10013, 3, 0, 164, 0}, {10020, 1, 0, 120, 0}, {10020, 1, 3, 120, 3},
        {1300, 1, 0, 120, 4},  {1300, 1, 3, 120, 7},  {1300, 5, 0, 144, 4},  {1331, 1, 0, 140, 3},
        {1331, 1, 3, 140, 6},  {1330, 5, 0, 132, 4},  {1321, 5, 0, 182, 4},  {1301, 1, 0, 0, 3},
        {1301, 5, 3, 0, 6},    {1310, 2, 0, 157, 3},  {1311, 5, 0, 144, 4},  {1320, 5, 0, 168, 4},
    };
    for (const Case& c : cases) {
        // The status is rewritten before every Build so one row's value never carries into the
        // next.
        actor->status[21].value = c.surcharge;
        CSpell* s = Build(c.id, c.level);
        EXPECT_EQ(s->power, c.power) << c.id << " level " << c.level;
        EXPECT_EQ(s->cost, c.cost) << c.id << " surcharge " << c.surcharge;
    }
}

TEST_F(SubSpellTest, RecordsOfTheBlock)
{
    // Rows sample the attribute record of each sub-spell. Level changes only some fields: 1300's
    // defence coefficient goes from 0 at level 1 to 40 at level 5, and 1311's defence weight drops
    // from 25 to 13.
    struct Case {
        int id, level, targetKind, element, attack, magic, defence, defenceWeight, mindWeight, accuracy, actionValue;
    };
    const Case cases[] = {
        {1300, 1, 0, kElementPhysical, 120, 0, 0, 50, 0, 0, 5000},
        {1300, 5, 0, kElementPhysical, 120, 0, 40, 50, 0, 0, 5000},
        {1301, 1, 20, kElementPhysical, 0, 0, 0, 0, 0, 10000, 3000},
        {1310, 1, 0, kElementWind, 110, 0, 0, 50, 0, 20, 6600},
        {1311, 1, 0, kElementNature, 120, 0, 0, 25, 0, 0, 5400},
        {1311, 5, 0, kElementNature, 120, 0, 0, 13, 0, 0, 5400},
        {1320, 1, 2, kElementPhysical, 80, 0, 0, 50, 0, 12, 3600},
        {1321, 1, 0, kElementFire, 154, 0, 0, 50, 0, -12, 5000},
        {1330, 1, 1, kElementWind, 0, 120, 0, 0, 50, 0, 4800},
        {1331, 1, 0, kElementMystic, 0, 140, 0, 0, 50, 15, 5400},
    };
    for (const Case& c : cases) {
        CSpell* s = Build(c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->targetKind, c.targetKind) << c.id;
        // Exactly one element flag may be 1, and every other entry below kElementCount must be 0.
        for (int e = 0; e < kElementCount; e++) EXPECT_EQ(s->elements[e], e == c.element ? 1 : 0) << c.id << " " << e;
        EXPECT_EQ(s->attackCoef, c.attack) << c.id;
        EXPECT_EQ(s->magicCoef, c.magic) << c.id;
        EXPECT_EQ(s->defenceCoef, c.defence) << c.id << " level " << c.level;
        // No spell in the block uses the mind coefficient, so it is checked against a fixed 0
        // rather than a row value.
        EXPECT_EQ(s->mindCoef, 0) << c.id;
        EXPECT_EQ(s->defenceWeight, c.defenceWeight) << c.id << " level " << c.level;
        EXPECT_EQ(s->mindWeight, c.mindWeight) << c.id;
        EXPECT_EQ(s->accuracyBonus, c.accuracy) << c.id;
        EXPECT_EQ(s->actionValue, c.actionValue) << c.id;
        // The name must be the catalogue text for the same id.
        EXPECT_STREQ(s->name, CSpell::CatalogueName(c.id)) << c.id;
    }
}

// Compared with the level 1 record of 1330 in RecordsOfTheBlock, only the magic coefficient (120
// to 80) and the cost change. Target kind, mind weight, action value and element stay the same.
TEST_F(SubSpellTest, GaleCastByAnEnemyIsWeakerAndFree)
{
    // Both sides carry status entry 21 at 2, yet the cost must still come out as 0.
    actor->status[21].value = 2;
    foe->status[21].value = 2;
    // This slot pairing is the enemy-cast case the test is named for.
    battle->actorSlot = 13;
    battle->targetSlot = 0;
    CSpell* s = Build(1330, 1);
    EXPECT_EQ(s->cost, 0);
    EXPECT_EQ(s->magicCoef, 80);
    EXPECT_EQ(s->mindWeight, 50);
    EXPECT_EQ(s->power, 125);
    EXPECT_EQ(s->actionValue, 4800);
    EXPECT_EQ(s->targetKind, 1);
    EXPECT_EQ(s->elements[kElementWind], 1);
}

// ---- effect entries and hooks

TEST_F(SubSpellTest, EffectEntriesByLevel)
{
    // Each row names one entry of the effects array. 1300's entry 3 is empty at level 1 and from
    // level 2 carries amount 10000, with a chance of 50 at level 2 and 74 at level 5. 1301 fills
    // entries 11, 13 and 14 at chance 10000; 11 and 13 grow from 30 to 42 while 14 stays at -20.
    struct Case {
        int id, level, index, amount, chance;
    };
    const Case cases[] = {
        {1300, 1, 3, 0, 0},        {1300, 2, 3, 10000, 50},   {1300, 5, 3, 10000, 74},
        {1301, 1, 11, 30, 10000},  {1301, 1, 13, 30, 10000},  {1301, 1, 14, -20, 10000},
        {1301, 5, 11, 42, 10000},  {1301, 5, 13, 42, 10000},  {1301, 5, 14, -20, 10000},
    };
    for (const Case& c : cases) {
        CSpell* s = Build(c.id, c.level);
        EXPECT_EQ(s->effects[c.index].amount, c.amount) << c.id << " level " << c.level << " entry " << c.index;
        EXPECT_EQ(s->effects[c.index].chance, c.chance) << c.id << " level " << c.level << " entry " << c.index;
    }
    // The shock of 1300 comes on top of the actor's shock boost.
    GiveAbility(1, 143, 1);
    // With that ability the level 2 entry moves from 10000/50 to 15000/75, so the boost adds 5000
    // to the amount and 25 to the chance.
    CSpell* boosted = Build(1300, 2);
    EXPECT_EQ(boosted->effects[3].amount, 15000);
    EXPECT_EQ(boosted->effects[3].chance, 75);
}

TEST_F(SubSpellTest, ImpactHooksRaiseTheActorsOwnChanges)
{
    // Rows give a status entry's value before OnImpact and after it. For 1300 on entry 11, level 1
    // leaves it alone, level 2 adds 15 (-50 to -35) and level 3 adds 18, yet 90 only reaches 100,
    // so the result is held at 100. 1310 on entry 14 adds 10 at level 3 and likewise stops 95 at
    // 100.
    struct Case {
        int id, level, entry, before, after;
    };
    const Case cases[] = {
        {1300, 1, 11, 90, 90}, {1300, 2, 11, 90, 100}, {1300, 3, 11, 0, 18}, {1300, 2, 11, -50, -35},
        {1310, 1, 14, 0, 0},   {1310, 3, 14, 0, 10},   {1310, 5, 14, 95, 100},
    };
    for (const Case& c : cases) {
        actor->status[c.entry].value = c.before;
        Build(c.id, c.level)->OnImpact();
        EXPECT_EQ(actor->status[c.entry].value, c.after) << c.id << " level " << c.level;
        // The foe's matching entry must stay 0, because the hooks change only the caster.
        EXPECT_EQ(foe->status[c.entry].value, 0) << c.id;
    }
}

// ---- particular motions

TEST(SubSpellBands, WidenInSixtyFourBitsAndStopAtTheCap)
{
    // Two sampled steps: 1000 becomes 2063 and 120 becomes 247.
    EXPECT_EQ(WidenBand(1000), 2063);
    EXPECT_EQ(WidenBand(120), 247);
    // From three starting widths, forty steps must never shrink the value. By then it must sit at
    // the cap, where one more step leaves it unchanged.
    for (int start : {120, 300, 480}) {
        int32_t x = start;
        int32_t last = x;
        for (int frame = 0; frame < 40; frame++) {
            x = WidenBand(x);
            ASSERT_GE(x, last) << start << " frame " << frame;
            last = x;
        }
        // A band 100 pixels left of the screen still reaches its right edge.
        EXPECT_GE(x / 1000, 1800) << start;
        EXPECT_EQ(WidenBand(x), x) << start;
    }
}

TEST_F(SubSpellTest, SweepCutPointsRunAcrossTheRow)
{
    // Seeding the kit's random source makes the cut positions repeatable.
    KitTest_SeedRand(11);
    battle->targetSlot = 13;
    CSpell* s = Build(1320, 1);
    // Frames 0 through 25 are stepped in order, and the records are read only afterwards.
    for (int n = 0; n <= 25; n++) s->Animate(n);
    const int ty = s->GetTargetScreenY();
    // Glow records 500 to 505 must fall in successive 120-wide columns: record k's x (index 1)
    // lies in 120k+70..120k+170, for example 310..410 for k=2. Its y (index 2) lies within 80
    // above the target's screen y.
    for (int k = 0; k < 6; k++) {
        const int32_t* glow = s->scratch + 10 * (500 + k);
        EXPECT_GE(glow[1], 120 * k + 70) << k;
        EXPECT_LE(glow[1], 120 * k + 170) << k;
        EXPECT_GE(glow[2], ty - 80) << k;
        EXPECT_LE(glow[2], ty) << k;
    }
    // Record 506 must begin with 0, right after the six glow records.
    EXPECT_EQ(s->scratch[10 * 506], 0);
    EXPECT_EQ(s->CountLive({600, 999}), 72);
    // Bands start 100 pixels left of the screen.
    EXPECT_EQ(s->scratch[1], -10000);
}

TEST_F(SubSpellTest, PillarLayersStandThirtyPixelsApart)
{
    // A fixed seed keeps the layer positions repeatable.
    KitTest_SeedRand(5);
    CSpell* s = Build(1331, 1);
    for (int n = 0; n <= 15; n++) s->Animate(n);
    const int tx = s->GetTargetScreenX();
    const int ty = s->GetTargetScreenY();
    // Layer k sits at the target's x and 30k above its y. Its size starts at 240k and grows 40 per
    // drawn frame, so layer 0 reaches 640 after 16 frames and layer 5 reaches 1240 after one.
    for (int k = 0; k < 6; k++) {
        const int32_t* layer = s->scratch + 10 * k;
        EXPECT_EQ(layer[1], tx) << k;
        EXPECT_EQ(layer[2], ty - 30 * k) << k;
        EXPECT_EQ(layer[3], 240 * k + 40 * (16 - 3 * k)) << k;  // grown once for each frame drawn
    }
    // A seventh record starting with 0 shows that only six layers exist after frame 15.
    EXPECT_EQ(s->scratch[10 * 6], 0);
}

TEST_F(SubSpellTest, FlyingBladePassesThePointAboveTheTargetAtFrameTwenty)
{
    // The blade's position is kept in hundredths at scratch 99980 and 99981. After frames 0..19 it
    // must be within one unit of the target's x and of 40 above its y.
    CSpell* s = Build(1321, 1);
    for (int n = 0; n <= 19; n++) s->Animate(n);
    EXPECT_LE(std::abs(s->scratch[99980] / 100 - s->GetTargetScreenX()), 1);
    EXPECT_LE(std::abs(s->scratch[99981] / 100 - (s->GetTargetScreenY() - 40)), 1);
}

// ---- every animation from frame 0 to its end

TEST_F(SubSpellTest, EveryAnimationRunsToItsEndAndLetsGo)
{
    // Each row gives the frame count, the first frame from which Animate returns 1, and whether
    // the screen shakes at any point.
    struct Case {
        int id, total, impact;
        bool shakes;
    };
    const Case cases[] = {
        {10000, 60, 25, true},  {10001, 60, 25, true},  {10010, 60, 25, true}, {10011, 60, 25, true},
        {10012, 60, 40, false}, {10013, 60, 25, true},  {10020, 80, 70, false}, {10021, 80, 70, false},
        {10050, 30, 10, false}, {10060, 60, 30, false}, {10070, 70, 60, false}, {10071, 60, 30, false},
        {1300, 70, 30, true},   {1301, 60, 25, false},  {1310, 70, 30, true},  {1311, 70, 30, true},
        {1320, 64, 24, true},   {1321, 60, 20, true},   {1330, 58, 16, true},  {1331, 90, 30, true},
    };
    // Seeded once before both passes, so the random draws run on across cases and targets.
    KitTest_SeedRand(2024);
    // Every case runs against target slot 15 and then against slot 0, at level 5, with phase reset
    // to 3 before each build.
    for (int target : {15, 0}) {
        for (const Case& c : cases) {
            battle->phase = 3;
            battle->targetSlot = target;
            CSpell* s = Build(c.id, 5);
            int shakes = 0;
            for (int n = 0; n < c.total; n++) {
                const int result = s->Animate(n);
                // Animate returns 0 before the impact frame and 1 from it to the last frame. Being
                // an ASSERT, a mismatch ends the whole test at once.
                ASSERT_EQ(result, n >= c.impact ? 1 : 0) << c.id << " frame " << n;
                if (game->shakeAmplitude != 0) shakes++;
            }
            EXPECT_EQ(s->totalFrames, c.total) << c.id;
            EXPECT_EQ(s->impactFrame, c.impact) << c.id;
            EXPECT_EQ(shakes > 0, c.shakes) << c.id;
            // The shake must be back at 0 once the last frame has run.
            EXPECT_EQ(game->shakeAmplitude, 0) << c.id;
            // Past its end Animate keeps returning 2, and by then every image and sound handle
            // must be 0.
            EXPECT_EQ(s->Animate(c.total), 2) << c.id;
            EXPECT_EQ(s->Animate(c.total + 1), 2) << c.id;
            for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
            for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
        }
    }
}

}  // namespace

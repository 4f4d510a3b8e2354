// The party spells of characters 21 to 25 (600..620): their records by level and caster, the
// penalty hooks of 606 and 607 with the ability-178 bonus, 616's self change, the battle's own
// rules for 600, 601, 602 and 620, and every animation run to its end with the generated
// placeholder content.
#include <string>

#include "skills/0600/PartySpells0600.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using Spells0600Test = CharacterSpellFixture;

// Checks each listed record against what the spell builds for that level and caster slot. Slot 0
// rows are the party caster and slot 12 rows an enemy caster. In the party rows, the value that
// grows with level rises each level by 5 % of its level-1 value, truncated before it is
// multiplied. So 220 steps by 11, giving 231 at level 2 and 220 + 9 × 11 = 319 at level 10. And
// 112 steps by 5 (5.6 truncated), giving 157 at level 10.
TEST_F(Spells0600Test, RecordsOfCharactersTwentyOneToTwentyFive)
{
    const SpellRecord cases[] = {
        {600, 1, 0, 7, 0, kElementPhysical, 0, 200, 0, 50, 112, 0, 5500},
        {600, 2, 0, 7, 0, kElementPhysical, 0, 200, 0, 50, 117, 0, 5500},
        {600, 10, 0, 7, 0, kElementPhysical, 0, 200, 0, 50, 157, 0, 5500},
        {600, 7, 12, 0, 0, kElementPhysical, 0, 200, 0, 50, 60, 0, 5500},
        {601, 1, 0, 7, 0, kElementWind, 0, 140, 0, 50, 140, 0, 6800},
        {601, 2, 0, 7, 0, kElementWind, 0, 140, 0, 50, 147, 0, 6800},
        {601, 10, 0, 7, 0, kElementWind, 0, 140, 0, 50, 203, 0, 6800},
        {601, 7, 12, 0, 0, kElementWind, 0, 105, 0, 50, 105, 0, 6000},
        {602, 1, 0, 7, 0, kElementCold, 0, 110, 0, 50, 220, 0, 5500},
        {602, 2, 0, 7, 0, kElementCold, 0, 110, 0, 50, 231, 0, 5500},
        {602, 10, 0, 7, 0, kElementCold, 0, 110, 0, 50, 319, 0, 5500},
        {602, 7, 12, 0, 0, kElementCold, 0, 50, 0, 50, 250, 0, 5500},
        {605, 1, 0, 7, 30, kElementDark, 0, 0, 0, 0, 0, 10000, 6000},
        {605, 7, 12, 0, 30, kElementDark, 0, 0, 0, 0, 0, 10000, 7000},
        {606, 1, 0, 9, 3, kElementDark, 0, 150, 0, 50, 100, 0, 4000},
        {606, 5, 0, 9, 3, kElementDark, 0, 150, 0, 50, 120, 0, 4000},
        {606, 7, 12, 0, 3, kElementDark, 0, 80, 0, 50, 150, 10, 4000},
        {607, 1, 0, 8, 1, kElementFire, 0, 140, 0, 50, 140, 0, 4500},
        {607, 5, 0, 8, 1, kElementFire, 0, 140, 0, 50, 168, 0, 4500},
        {607, 7, 12, 0, 1, kElementFire, 0, 100, 0, 50, 100, 0, 3000},
        {610, 5, 0, 5, 0, kElementPhysical, 115, 0, 50, 0, 135, 0, 8400},
        {610, 5, 12, 1, 0, kElementPhysical, 115, 0, 50, 0, 135, 0, 8400},
        {611, 2, 0, 8, 0, kElementDark, 100, 100, 50, 0, 117, 0, 6000},
        {612, 5, 0, 8, 1, kElementPhysical, 150, 0, 50, 0, 178, 0, 5200},
        {613, 2, 0, 10, 3, kElementFire, 90, 90, 0, 50, 147, 3800, 0},
        {615, 1, 0, 14, 3, kElementMystic, 0, 156, 0, 5, 156, 0, 1800},
        {615, 2, 0, 14, 3, kElementMystic, 0, 156, 0, 5, 163, 0, 1800},
        {615, 5, 0, 14, 3, kElementMystic, 0, 156, 0, 5, 184, 0, 1800},
        {616, 1, 0, 8, 3, kElementFire, 0, 132, 0, 50, 140, 0, 4800},
        {616, 2, 0, 8, 3, kElementFire, 0, 132, 0, 50, 147, 0, 4800},
        {616, 5, 0, 8, 3, kElementFire, 0, 132, 0, 50, 168, 0, 4800},
        {617, 1, 0, 8, 3, kElementFire, 0, 88, 0, 50, 240, 0, 4000},
        {617, 2, 0, 8, 3, kElementFire, 0, 88, 0, 50, 252, 0, 4000},
        {617, 5, 12, 4, 3, kElementFire, 0, 88, 0, 50, 288, 0, 4000},
        {620, 1, 0, 8, 3, kElementMystic, 0, 128, 0, 50, 128, 100000, 4000},
        {620, 2, 0, 8, 3, kElementMystic, 0, 128, 0, 50, 134, 100000, 4000},
        {620, 5, 0, 8, 3, kElementMystic, 0, 128, 0, 50, 152, 100000, 4000},
    };
    // Puts unit 102 in slot 12 so the rows whose caster slot is 12 have a unit to build from.
    Put(12, 102);
    actor->status[21].value = 4;
    ExpectRecords(cases);
}

// Each row names a spell, a level, a caster slot and an effect index, then the amount and chance
// expected in that entry. Rows ending in 0, 0 pin entries the spell leaves untouched, such as
// 605's entry 15. Chances rise by a fixed step per level: 605 goes 90, 99, 108 at levels 1, 4 and
// 7 (3 a level), and 610 and 620 go from 40 to 56 between levels 1 and 5 (4 a level).
TEST_F(Spells0600Test, EffectEntriesByLevelAndCaster)
{
    const EffectEntry cases[] = {
        {605, 1, 0, 10, -30, 90},   {605, 1, 0, 14, -30, 90},   {605, 4, 0, 12, -30, 99},
        {605, 7, 12, 11, -30, 108}, {605, 7, 12, 13, -30, 108}, {605, 1, 0, 15, 0, 0},
        {610, 1, 0, 3, 10000, 40},  {610, 5, 0, 3, 10000, 56},  {611, 1, 0, 4, 10000, 40},
        {611, 1, 0, 11, -25, 50},   {612, 1, 0, 11, -25, 60},   {612, 3, 12, 11, -25, 68},
        {617, 1, 0, 13, -20, 112},  {617, 5, 0, 13, -28, 120},  {620, 1, 0, 5, 20000, 40},
        {620, 5, 0, 5, 20000, 56},  {600, 3, 12, 10, 0, 0},     {613, 1, 0, 11, 0, 0},
    };
    Put(12, 102);
    ExpectEffectEntries(cases);
}

// 607 draws one random value per stat entry, 10 to 14, in that order. A draw of 0 lowers that
// entry by 25 with the case's chance; any other draw leaves both amount and chance at 0. The
// chance grows by 4 a level: 70 at level 1, 74 at level 2, and 70 + 6 × 4 = 94 for the slot 12
// caster at level 7.
TEST_F(Spells0600Test, EachStatOf607HasItsOwnRollInOrder)
{
    struct Case {
        int level, slot;
        int rolls[5];
        int chance;
    };
    const Case cases[] = {
        {1, 0, {0, 1, 0, 2, 0}, 70},
        {2, 0, {2, 2, 2, 2, 2}, 74},
        {7, 12, {0, 0, 1, 1, 0}, 94},
    };
    Put(12, 102);
    for (const Case& c : cases) {
        // Clearing the queue first keeps draws left from an earlier case out of this build.
        KitTest_ClearRandQueue();
        KitTest_QueueRand({c.rolls[0], c.rolls[1], c.rolls[2], c.rolls[3], c.rolls[4]});
        CSpell* s = BuildAs(c.slot, 607, c.level);
        // No queued draw is left over, so the build takes exactly five, one per entry.
        EXPECT_EQ(KitTest_PendingRand(), 0);
        for (int k = 0; k < 5; k++) {
            const bool lowered = c.rolls[k] == 0;
            EXPECT_EQ(s->effects[10 + k].amount, lowered ? -25 : 0) << c.level << " " << k;
            EXPECT_EQ(s->effects[10 + k].chance, lowered ? c.chance : 0) << c.level << " " << k;
        }
    }
}

// 606's impact hook sums the caster's negative entries 10, 11 and 15 into S and raises the pending
// damage on slot 13 by 1.5 % per point, truncated. S = -35 gives 52.5, cut to 52 %, so 1000
// becomes 1520. The raised entry 12 takes no part, and the pending values on slots 1 and 2 are
// left alone.
TEST_F(Spells0600Test, HookOf606TurnsTheCastersLoweringsIntoDamage)
{
    struct Case {
        int attack, defence, accuracy;
        int64_t damage, after;
    };
    const Case cases[] = {
        {-20, -15, 0, 1000, 1520},  // S = -35, +52 %
        {0, 0, 0, 1000, 1000},      // nothing lowered, nothing changes
        {0, 0, -10, 1000, 1150},    // lowered accuracy counts here
        {-50, -50, -50, 4000000000LL, 13000000000LL},  // S = -150, +225 %, in 64 bits
    };
    for (const Case& c : cases) {
        actor->status[10] = {c.attack, 5};
        actor->status[11] = {c.defence, 2};
        actor->status[12] = {10, 4};
        actor->status[15] = {c.accuracy, 1};
        CSpell* s = BuildAs(0, 606, 1);
        // In the last case 4000000000 × 3.25 is past 32 bits, so the pending damage has to be
        // carried in 64 bits.
        battle->pendingHp[13] = c.damage;
        battle->pendingHp[1] = -300;
        battle->pendingHp[2] = 0;
        s->OnImpact();
        EXPECT_EQ(battle->pendingHp[13], c.after) << c.attack << " " << c.defence << " " << c.accuracy;
        EXPECT_EQ(battle->pendingHp[1], -300);
        EXPECT_EQ(battle->pendingHp[2], 0);
        // A lowered attack or defence entry is reset to 0 together with its aux. When nothing was
        // lowered, the aux values 5 and 2 remain.
        for (int e : {10, 11}) {
            EXPECT_EQ(actor->status[e].value, 0) << e;
            EXPECT_EQ(actor->status[e].aux, c.attack < 0 ? 0 : (e == 10 ? 5 : 2)) << e;
        }
        // The raised entry 12 keeps value 10 and aux 4, while the lowered accuracy at entry 15 is
        // consumed like the others.
        EXPECT_EQ(actor->status[12].value, 10);
        EXPECT_EQ(actor->status[12].aux, 4);
        EXPECT_EQ(actor->status[15].value, 0);
    }
}

// Ability 178 adds 1 % damage per point the target has lowered among entries 10 to 14, capped at
// +100 %. The foe's -60 and -60 give +120 %, cut to +100 % (500 to 1000). The second foe counts
// only its -10 at entry 12, giving 550; its entries 15 and 16 and its raised entry 13 are ignored.
// Without the ability 607 changes nothing, and 606 with it gives the same results.
TEST_F(Spells0600Test, Ability178AddsDamageForTheTargetsLowerings)
{
    // Put returns the unit now in slot 14, the second target whose pending damage is read below.
    CUnit* second = Put(14, 102);
    foe->status[10].value = -60;
    foe->status[11].value = -60;
    foe->status[15].value = -40;
    second->status[15].value = -40;
    second->status[16].value = -40;
    second->status[12].value = -10;
    second->status[13].value = 20;
    struct Case {
        int id;
        bool ability;
        int64_t foeAfter, secondAfter;
    };
    const Case cases[] = {
        {607, false, 500, 500},
        {607, true, 1000, 550},  // capped at +100 %; only attack to agility count
        {606, true, 1000, 550},
    };
    for (const Case& c : cases) {
        // Abilities are forgotten before each case so 178 from one case does not carry into the
        // next.
        ForgetAbilities(1);
        if (c.ability) GiveAbility(1, 178, 1);
        CSpell* s = BuildAs(0, c.id, 1);
        battle->pendingHp[13] = 500;
        battle->pendingHp[14] = 500;
        // The heal pending on slot 1 must read -200 after every case.
        battle->pendingHp[1] = -200;
        s->OnImpact();
        EXPECT_EQ(battle->pendingHp[13], c.foeAfter) << c.id << " " << c.ability;
        EXPECT_EQ(battle->pendingHp[14], c.secondAfter) << c.id << " " << c.ability;
        EXPECT_EQ(battle->pendingHp[1], -200);
    }
    // The foes' own lowerings stay as they were.
    EXPECT_EQ(foe->status[10].value, -60);
    EXPECT_EQ(second->status[15].value, -40);
}

// 616 changes its own caster. Magic (entry 12) rises by 19 + level; defence and mind fall by 13 -
// level and agility by 9 - level, so level 1 gives +20, -12, -12, -8. Magic stops at 100 and the
// falls stop at -50: 90 + 20 ends at 100 and -45 - 12 at -50. At level 14 the falls turn into
// rises of +1, +1 and +5, so agility goes from 98 to 103. Ability 415 drops the falls, an enemy
// caster in slot 13 gets the same numbers, and every aux stays 3.
TEST_F(Spells0600Test, HookOf616RaisesMagicAndLowersTheRest)
{
    struct Case {
        int level, slot;
        bool ability415;
        int before[4];  // magic, defence, mind, agility
        int after[4];
    };
    const Case cases[] = {
        {1, 0, false, {0, 0, 0, 0}, {20, -12, -12, -8}},
        {5, 0, false, {0, 0, 0, 0}, {24, -8, -8, -4}},
        {1, 0, false, {90, -45, -40, -45}, {100, -50, -50, -50}},
        {14, 0, false, {0, 95, 95, 98}, {33, 96, 96, 103}},  // rises from here, uncapped
        {1, 0, true, {0, 0, 0, 0}, {20, 0, 0, 0}},
        {1, 13, false, {0, 0, 0, 0}, {20, -12, -12, -8}},
    };
    // Entry indices in the order of the before and after arrays.
    const int entries[4] = {12, 11, 13, 14};
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.ability415) GiveAbility(1, 415, 1);
        CUnit* caster = battle->GetUnit(c.slot);
        for (int k = 0; k < 4; k++) caster->status[entries[k]] = {c.before[k], 3};
        BuildAs(c.slot, 616, c.level)->OnImpact();
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(caster->status[entries[k]].value, c.after[k]) << c.level << " " << c.slot << " " << entries[k];
            EXPECT_EQ(caster->status[entries[k]].aux, 3);
        }
    }
}

// Felling a foe with 600 raises its money by 66 %, with 602 its exp by 66 %, and with 601 doubles
// the chance of drop 0. So 1000 becomes 1660, 999 becomes 1658 (1658.34 truncated) and 250 becomes
// 500. A foe left standing keeps every reward. A result past INT32_MAX stops there: 2000000000 ×
// 1.66 would be 3320000000.
TEST_F(Spells0600Test, RewardsOfAFoeFelledBy600To602)
{
    struct Case {
        int id;
        bool felled;
        int32_t money, exp, chance;
        int32_t moneyAfter, expAfter, chanceAfter;
    };
    const Case cases[] = {
        {600, true, 1000, 999, 250, 1660, 999, 250},
        {602, true, 1000, 999, 250, 1000, 1658, 250},
        {601, true, 1000, 999, 250, 1000, 999, 500},
        {600, false, 1000, 999, 250, 1000, 999, 250},
        {601, false, 1000, 999, 250, 1000, 999, 250},
        {602, false, 1000, 999, 250, 1000, 999, 250},
        // Past two thirds of the field's range the reward stops at its top.
        {600, true, 2000000000, 0, 0, INT32_MAX, 0, 0},
        {602, true, 0, 1500000000, 0, 0, INT32_MAX, 0},
    };
    for (const Case& c : cases) {
        // A fresh unit 101 is put in slot 13 for each case, so a reward raised in one case does
        // not feed the next.
        CUnit* target = Put(13, 101);
        target->money = c.money;
        target->exp = c.exp;
        target->drops[0] = {7, c.chance};
        CSpell* s = BuildAs(0, c.id, 1);
        // Pending damage of 5000 fells the target and 10 leaves it standing, which chooses the
        // branch under test.
        battle->pendingHp[13] = c.felled ? 5000 : 10;
        RunImpact(s);
        EXPECT_EQ(target->money, c.moneyAfter) << c.id << " " << c.felled;
        EXPECT_EQ(target->exp, c.expAfter) << c.id << " " << c.felled;
        EXPECT_EQ(target->drops[0].chance, c.chanceAfter) << c.id << " " << c.felled;
    }
}

// Character 25 holding ability 278 at level 2 pays 4 MP over the spell's cost for 615, while 620
// costs only its own cost.
TEST_F(Spells0600Test, Character25PaysExtraMpForEverySpellBut620)
{
    CUnit* caster = Put(0, 25);
    GiveAbility(25, 278, 2);
    for (int id : {615, 620}) {
        // MP is reset to 100 before each build so both spells are measured from the same start.
        caster->mp = 100;
        CSpell* s = BuildAs(0, id, 1);
        battle->pendingHp[13] = 0;
        RunImpact(s);
        EXPECT_EQ(caster->mp, 100 - s->cost - (id == 620 ? 0 : 4)) << id;
    }
}

// Animate returns 0 for frames 0 to 59, 1 for 60 to 99 and 2 at frame 100. Meanwhile scratch word
// 99900 falls from 3703 after frame 0 to 85 after frame 48, and holds at 80 from frame 49.
TEST_F(Spells0600Test, BeamOf600NarrowsToItsFloor)
{
    CSpell* s = Build(600, 1);
    // ASSERT stops at the first wrong return, so no width check is read off a run that has already
    // gone astray.
    for (int f = 0; f <= 99; f++) {
        ASSERT_EQ(s->Animate(f), f >= 60 ? 1 : 0) << f;
        // The width the next frame draws, thousandths of the beam's scale.
        if (f == 0) {
            EXPECT_EQ(s->scratch[99900], 3703);
        } else if (f == 48) {
            EXPECT_EQ(s->scratch[99900], 85);
        } else if (f >= 49) {
            EXPECT_EQ(s->scratch[99900], 80) << f;
        }
    }
    EXPECT_EQ(s->Animate(100), 2);
}

// For 600 the two frame numbers, 60 and 100, match the frames at which BeamOf600NarrowsToItsFloor
// sees Animate turn to 1 and to 2.
TEST_F(Spells0600Test, EveryAnimationRunsToItsEnd)
{
    const BlockAnimation cases[] = {
        {600, 60, 100, true, 13},  {601, 60, 100, true, 12},  {602, 60, 100, true, 14},
        {605, 60, 90, false, 13},  {606, 70, 120, true, 12},  {607, 40, 100, true, 15},
        {610, 38, 70, true, 16},   {611, 54, 88, true, 13},   {612, 50, 88, true, 14},
        {613, 50, 88, true, 13},   {615, 50, 120, true, 12},  {616, 50, 108, true, 13},
        {617, 50, 112, true, 14},  {620, 54, 110, true, 15},
    };
    // The listing must name at least one entry, or the run would not exercise the generated
    // content.
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    // A fixed seed makes the random parts of every animation repeat from run to run.
    KitTest_SeedRand(2032);
    PlayBlockToItsEnd(cases, 0);
}

TEST_F(Spells0600Test, SharedPoolsOf610And613)
{
    // 610 on frame 0: the puff takes record 0 and the spark record 1.
    KitTest_SeedRand(610);
    CSpell* s = Build(610, 1);
    s->Animate(0);
    EXPECT_EQ(s->scratch[0], 3);   // spawned, then drawn by both passes
    EXPECT_EQ(s->scratch[10], 2);  // spawned after the first pass
    EXPECT_EQ(s->scratch[7], 6);   // the puff's spark amount word, raised by the second pass
    EXPECT_EQ(s->scratch[17], 7);
    // From frame 1 the first pass lowers the spark's scale word as if it were a puff's amount.
    const int32_t scale = s->scratch[15];
    s->Animate(1);
    // The expected value takes 20 off the old word, multiplies by 100 and divides by word 16 plus
    // 100, in integer arithmetic.
    EXPECT_EQ(s->scratch[15], (scale - 20) * 100 / (s->scratch[16] + 100));
    // 613's wheels fill the flame pool in the forties and the spark pool in the fifties (full
    // while they spawn; a few records fade again each frame); the embers never fill.
    KitTest_SeedRand(613);
    s = Build(613, 1);
    // -1 marks a pool not yet seen full; only the first frame to reach the threshold is kept.
    int flamesFull = -1;
    int sparksFull = -1;
    for (int f = 0; f < 88; f++) {
        s->Animate(f);
        // The flame pool spans records 100 to 499, 400 in all, so 390 live counts as full,
        // allowing for the few that fade each frame. The spark pool, 500 to 999, uses 490 of 500
        // the same way.
        if (flamesFull < 0 && s->CountLive({100, 499}) >= 390) flamesFull = f;
        if (sparksFull < 0 && s->CountLive({500, 999}) >= 490) sparksFull = f;
        // The ember pool, 1000 to 1499, has 500 records and must stay below that on every frame.
        ASSERT_LT(s->CountLive({1000, 1499}), 500) << f;
    }
    EXPECT_GE(flamesFull, 40);
    EXPECT_LE(flamesFull, 50);
    EXPECT_GE(sparksFull, 48);
    EXPECT_LE(sparksFull, 58);
}

}  // namespace

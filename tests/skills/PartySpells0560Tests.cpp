// The party spells of characters 13 to 16 (560..578): their records by level, caster and
// abilities, the tripling, fear, poison, charge and self hooks, 565's two finales, and every
// animation run to its end with the generated placeholder content.
#include <string>

#include "skills/0500/PartySpells0500.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using Spells0560Test = CharacterSpellFixture;

TEST_F(Spells0560Test, RecordsOfCharactersThirteenToSixteen)
{
    const SpellRecord cases[] = {
        {560, 1, 0, 4, 3, kElementCold, 110, 0, 50, 0, 190, 0, 5000},
        {560, 5, 13, 0, 3, kElementCold, 66, 0, 50, 0, 150, 0, 5000},
        {561, 3, 0, 4, 3, kElementNature, 140, 0, 50, 0, 154, 0, 4000},
        {561, 3, 13, 0, 3, kElementNature, 80, 0, 50, 0, 100, 0, 4000},
        {562, 2, 0, 15, 0, kElementPhysical, 250, 0, 50, 0, 262, 0, 0},
        {563, 1, 0, 2, 20, kElementPhysical, 0, 0, 0, 0, 0, 1000000, 8320},
        {565, 3, 0, 5, 0, kElementPhysical, 140, 0, 50, 0, 154, 0, 5500},
        {566, 2, 0, 3, 0, kElementDark, 100, 0, 50, 0, 210, 0, 6500},
        {567, 3, 0, 4, 3, kElementDark, 128, 0, 50, 0, 180, 0, 4800},
        {567, 1, 13, 0, 3, kElementDark, 100, 0, 50, 0, 100, 0, 4800},
        {568, 2, 0, 6, 3, kElementDark, 250, 0, 50, 0, 262, 0, 3200},
        {570, 2, 0, 3, 0, kElementNature, 150, 0, 50, 0, 105, 0, 6000},
        {570, 10, 0, 3, 0, kElementNature, 150, 0, 50, 0, 145, 0, 6000},
        {570, 10, 13, 0, 0, kElementNature, 100, 0, 50, 0, 100, 0, 5000},
        {571, 2, 0, 4, 3, kElementNature, 128, 0, 50, 0, 172, 0, 4800},
        {571, 10, 0, 4, 3, kElementNature, 128, 0, 50, 0, 236, 0, 4800},
        {571, 10, 13, 0, 3, kElementNature, 60, 0, 50, 0, 120, 0, 3800},
        {572, 2, 0, 6, 3, kElementNature, 135, 0, 50, 0, 141, 0, 3600},
        {572, 10, 0, 6, 3, kElementNature, 135, 0, 50, 0, 189, 0, 3600},
        {572, 10, 13, 0, 3, kElementNature, 24, 0, 50, 0, 640, 48, 2400},
        {575, 3, 0, 4, 3, kElementMystic, 0, 120, 0, 50, 162, 0, 4000},
        {575, 3, 13, 0, 3, kElementMystic, 0, 75, 0, 50, 150, 10, 4000},
        {576, 3, 0, 7, 3, kElementSpirit, 0, 110, 0, 50, 164, 0, 3200},
        {576, 3, 13, 0, 3, kElementSpirit, 0, 100, 0, 50, 100, 10, 3200},
        {577, 3, 0, 5, 3, kElementNature, 0, 140, 0, 50, 144, 0, 3700},
        {577, 3, 13, 0, 3, kElementNature, 0, 112, 0, 50, 112, 10, 3700},
        {578, 3, 0, 8, 3, kElementSpirit, 0, 178, 0, 50, 194, 0, 1500},
        {578, 3, 13, 0, 3, kElementSpirit, 0, 160, 0, 50, 160, 10, 0},
    };
    ExpectRecords(cases);
    // The cost rises with the caster's status 21 value.
    actor->status[21].value = 4;
    EXPECT_EQ(BuildAs(0, 562, 1)->cost, 19);
}

TEST_F(Spells0560Test, EffectEntriesByLevelAndCaster)
{
    // Traced: 576's chance runs 80, 85, 90 at levels 1 to 3 and 125 at level 10, which is 75 + 5
    // per level. The amount runs -18, -19, -21 and -31 at level 10. An enemy's 560 gives +32 where
    // the party's gives -24.
    const EffectEntry cases[] = {
        {560, 1, 0, 11, -24, 60},     {560, 5, 0, 11, -24, 76},     {560, 1, 13, 11, 32, 88},
        {563, 1, 0, 10, 16, 100},     {563, 1, 0, 14, 16, 100},     {563, 4, 0, 12, 19, 100},
        {566, 1, 0, 4, 50000, 66},    {566, 1, 0, 5, 40000, 66},    {566, 5, 0, 4, 50000, 78},
        {567, 3, 0, 4, 9000, 110},    {567, 1, 13, 4, 34000, 215},
        {570, 1, 0, 0, 40000, 100},   {570, 5, 0, 0, 40000, 112},   {570, 5, 13, 0, 50000, 128},
        {571, 1, 0, 0, 24000, 88},    {571, 5, 0, 0, 24000, 100},   {571, 5, 13, 0, 15000, 98},
        {572, 1, 0, 0, 0, 0},
        {576, 1, 0, 11, -18, 80},     {576, 1, 0, 13, -18, 80},     {576, 2, 0, 11, -19, 85},
        {576, 3, 0, 13, -21, 90},     {576, 10, 0, 11, -31, 125},   {576, 3, 13, 11, 24, 75},
        {576, 3, 13, 13, 24, 75},
    };
    ExpectEffectEntries(cases);
    // 572 with ability 488 strikes harder; an enemy's writes its own coefficient.
    GiveAbility(1, 488, 1);
    // Ability 488 lifts the party's 572 to attack 165 at level 1. The enemy's 572 gives 24 with
    // the ability still held, so the ability does not reach an enemy caster.
    EXPECT_EQ(BuildAs(0, 572, 1)->attackCoef, 165);
    EXPECT_EQ(BuildAs(13, 572, 1)->attackCoef, 24);
}

TEST_F(Spells0560Test, GatheringSelfShortensTheWaitWithAbility486)
{
    CSpell* s = BuildAs(0, 563, 1);
    // Without ability 486, the value after impact is the record's 8320.
    s->OnImpact();
    EXPECT_EQ(s->actionValue, 8320);
    GiveAbility(1, 486, 1);
    // The spell is rebuilt so the new one is made after ability 486 is given. The ability adds
    // 1000.
    s = BuildAs(0, 563, 1);
    s->OnImpact();
    EXPECT_EQ(s->actionValue, 9320);
}

TEST_F(Spells0560Test, TriplingChanceGrowsWithThePartysPlight)
{
    struct Case {
        int fallen, hpPercent, foes, ailments, targetAilments;
        bool ability402;
        int chance;
    };
    // Traced from the base of 20: a second foe or the ailment row each give 28, ability 402 gives
    // 30, two fallen at 40 % HP gives 52, and one fallen at 43 % with the ability gives 67. HP
    // above the maximum (130 %) lowers the chance to 10.
    const Case cases[] = {
        {0, 100, 1, 0, 0, false, 20}, {2, 40, 1, 0, 0, false, 52},  {0, 100, 2, 0, 0, false, 28},
        {0, 100, 1, 2, 1, false, 28}, {0, 100, 1, 0, 0, true, 30},  {1, 43, 1, 0, 0, true, 67},
        {0, 130, 1, 0, 0, false, 10},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.ability402) GiveAbility(1, 402, 1);
        battle->partyLost = c.fallen;
        // Maximum HP is 1000, so hpPercent times 10 is the HP at that percentage.
        actor->stats[StatMaxHp] = 1000;
        actor->hp = 10 * c.hpPercent;
        // The caster's ailments are written as a positive status 0 and a negative status 12. The
        // target's single ailment is written as status 1.
        actor->status[0].value = c.ailments >= 1 ? 3 : 0;
        actor->status[12].value = c.ailments >= 2 ? -10 : 0;
        foe->status[1].value = c.targetAilments >= 1 ? 5 : 0;
        CUnit* second = c.foes >= 2 ? Put(14, 102) : nullptr;
        CSpell* s = BuildAs(0, 565, 1);
        EXPECT_EQ(TriplingChance(*s), c.chance) << c.fallen << " " << c.hpPercent << " " << c.foes;
        // The extra foe in slot 14 is removed so the next row starts with one foe again.
        if (second) {
            DeleteUnit(battle->units[14]);
            battle->units[14] = nullptr;
        }
    }
    // A caster with no maximum HP counts as unhurt.
    ForgetAbilities(1);
    // All the counters are cleared again, so only the zero maximum differs from the base row. The
    // expected chance is that row's 20.
    battle->partyLost = 0;
    actor->status[0].value = 0;
    actor->status[12].value = 0;
    foe->status[1].value = 0;
    actor->stats[StatMaxHp] = 0;
    EXPECT_EQ(TriplingChance(*BuildAs(0, 565, 1)), 20);
}

TEST_F(Spells0560Test, TripledStrikeTurnsTheFinaleToTheSeal)
{
    for (bool success : {true, false}) {
        KitTest_SeedRand(565);
        CSpell* s = BuildAs(0, 565, 1);
        for (int f = 0; f < 50; f++) s->Animate(f);
        battle->pendingHp[13] = 1000000000;
        // The queue is emptied so the roll queued next is the one OnImpact draws.
        KitTest_ClearRandQueue();
        // The unhurt caster has chance 20, so a roll of 19 succeeds and 20 fails.
        KitTest_QueueRand({success ? 19 : 20});
        s->OnImpact();
        // A success triples 1000000000 to 3000000000, which needs the 64-bit pending HP.
        EXPECT_EQ(battle->pendingHp[13], success ? 3000000000LL : 1000000000LL);
        EXPECT_EQ(s->scratch[99999], success ? 1 : 0);
        for (int f = 50; f <= 51; f++) s->Animate(f);
        if (success) {
            // Two frames after a success, 61 particles are live in 1000..1199 and 80 in
            // 1200..1499. After a failure, the 80 stay in 1000..1099 and nothing is live above.
            EXPECT_EQ(s->CountLive({1000, 1199}), 61);
            EXPECT_EQ(s->CountLive({1200, 1499}), 80);
        } else {
            EXPECT_EQ(s->CountLive({1000, 1099}), 80);
            EXPECT_EQ(s->CountLive({1100, 1499}), 0);
        }
    }
}

TEST_F(Spells0560Test, FearfulAloneFeel568AndAllFearEnds)
{
    CUnit* second = Put(12, 102);
    CUnit* third = Put(14, 103);
    // Only the foe in slot 13 and the actor carry status 4. Units 12 and 14 carry none.
    foe->status[4] = {5000, 7};
    actor->status[4] = {3000, 2};
    battle->pendingHp[12] = 800;
    battle->pendingHp[13] = 900;
    battle->pendingHp[14] = 700;
    battle->pendingHp[1] = -300;
    Put(1, 2);
    BuildAs(0, 568, 1)->OnImpact();
    // Pending HP on 12 and 14, which carry no status 4, is cleared. The feared foe in 13 keeps its
    // 900, and slot 1's negative -300 is untouched.
    EXPECT_EQ(battle->pendingHp[12], 0);
    EXPECT_EQ(battle->pendingHp[13], 900);
    EXPECT_EQ(battle->pendingHp[14], 0);
    EXPECT_EQ(battle->pendingHp[1], -300);
    // After impact, status 4 is cleared in value and aux on all four units, feared or not.
    for (CUnit* u : {actor, foe, second, third}) {
        EXPECT_EQ(u->status[4].value, 0);
        EXPECT_EQ(u->status[4].aux, 0);
    }
}

TEST_F(Spells0560Test, PoisonedTargetsTakeMoreFrom572)
{
    struct Case {
        int level;
        bool ability488;
        int poison;
        int64_t before, after;
    };
    // Traced: level 1 raises 1000 to 1600 (+60 %), ability 488 doubles it to 2000, and level 2
    // gives 1700 (+70 %). Zero or negative pending HP and an unpoisoned target stay as they were.
    // 5000000000 becomes 8000000000, so the 64-bit value is kept.
    const Case cases[] = {
        {1, false, 1, 1000, 1600}, {1, true, 1, 1000, 2000}, {1, false, 0, 1000, 1000}, {1, true, 4, 0, 0},
        {1, true, 4, -500, -500},  {2, false, 9, 1000, 1700}, {1, false, 1, 5000000000LL, 8000000000LL},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.ability488) GiveAbility(1, 488, 1);
        foe->status[0].value = c.poison;
        battle->pendingHp[13] = c.before;
        BuildAs(0, 572, c.level)->OnImpact();
        EXPECT_EQ(battle->pendingHp[13], c.after) << c.level << " " << c.ability488 << " " << c.before;
    }
}

TEST_F(Spells0560Test, ChargesAndSelfChangesOf575To578)
{
    // With ability 490 five casts store five charges; without it none.
    for (bool charged : {true, false}) {
        // The charge counter in status 99 is cleared each round, so the count comes only from
        // these five casts.
        ForgetAbilities(1);
        if (charged) GiveAbility(1, 490, 1);
        actor->status[99].value = 0;
        for (int id : {575, 576, 577, 578, 575}) BuildAs(0, id, 1)->OnImpact();
        EXPECT_EQ(actor->status[99].value, charged ? 5 : 0);
    }
    // 576 raises the caster's five stats, to 100 at most.
    struct Raise {
        int level, before, after;
    };
    // Traced: level 1 adds 14 (-20 to -6), level 3 adds 17 (0 to 17), and 95 stops at the cap of
    // 100.
    for (const Raise& r : {Raise{1, -20, -6}, Raise{1, 95, 100}, Raise{3, 0, 17}}) {
        for (int e = 10; e <= 14; e++) actor->status[e].value = r.before;
        actor->status[15].value = r.before;
        BuildAs(0, 576, r.level)->OnImpact();
        for (int e = 10; e <= 14; e++) EXPECT_EQ(actor->status[e].value, r.after) << r.level << " " << e;
        // Status 15 lies outside the five raised stats and keeps its value.
        EXPECT_EQ(actor->status[15].value, r.before);
    }
    // 577 halves the caster's ailments and lowerings, leaving raises and aux words alone.
    actor->status[0] = {9, 4};
    // 9 halves to 4 and -15 to -7, so halving truncates toward zero. The raise of 20 stays, and -1
    // goes to 0.
    actor->status[11] = {-15, 3};
    actor->status[12].value = 20;
    actor->status[16].value = -1;
    BuildAs(0, 577, 1)->OnImpact();
    EXPECT_EQ(actor->status[0].value, 4);
    EXPECT_EQ(actor->status[0].aux, 4);
    EXPECT_EQ(actor->status[11].value, -7);
    EXPECT_EQ(actor->status[11].aux, 3);
    EXPECT_EQ(actor->status[12].value, 20);
    EXPECT_EQ(actor->status[16].value, 0);
}

TEST_F(Spells0560Test, EveryAnimationRunsToItsEnd)
{
    struct Case {
        int id, impact, total;
        bool shakes;
        int target;
    };
    // The 565 row depends on the seal finale forced inside the loop; without it the particle run
    // differs.
    const Case cases[] = {
        {560, 50, 95, true, 13},   {561, 68, 120, true, 12},  {562, 40, 120, true, 14},  {563, 20, 50, false, 0},
        {565, 50, 100, true, 15},  {566, 40, 100, true, 13},  {567, 50, 90, true, 16},   {568, 60, 110, true, 12},
        {570, 50, 100, false, 13}, {571, 50, 100, true, 14},  {572, 30, 120, false, 15}, {575, 40, 80, true, 13},
        {576, 76, 100, true, 12},  {577, 45, 98, true, 16},   {578, 90, 130, true, 13},
    };
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    // One seed serves the whole table, so each spell's draws follow from those before it.
    KitTest_SeedRand(2029);
    for (const Case& c : cases) {
        battle->actorSlot = 0;
        battle->targetSlot = c.target;
        CSpell* s = Build(c.id, 5);
        ASSERT_NE(s, nullptr) << c.id;
        int shakes = 0;
        for (int f = 0; f < c.total; f++) {
            // This sets the flag that a successful triple set in the tripling test, so the run
            // takes the seal finale.
            if (c.id == 565 && f == 50) s->scratch[99999] = 1;  // the seal's finale
            ASSERT_EQ(s->Animate(f), f >= c.impact ? 1 : 0) << c.id << " frame " << f;
            if (game->shakeAmplitude != 0) shakes++;
            if (f == 1) {
                for (int h : s->images) EXPECT_NE(h, -1) << c.id;
                EXPECT_GT(s->sounds[0], 0) << c.id;
            }
        }
        EXPECT_EQ(shakes > 0, c.shakes) << c.id;
        // Frame total must return 2 and release every image and sound handle.
        EXPECT_EQ(s->Animate(c.total), 2) << c.id;
        for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
        for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
        // The reset keeps a leftover shake from counting toward the next spell.
        game->shakeAmplitude = 0;
    }
}

}  // namespace

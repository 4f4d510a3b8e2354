// The extra party spells 800..802: their records, 800's cure draws made as it is built, its heal
// and field-wide debuff wipe, 801's two states, and the three animations run to their ends.
#include <iterator>
#include <string>
#include <vector>

#include "skills/0800/PartySpells0800.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using Spells0800Test = CharacterSpellFixture;

TEST_F(Spells0800Test, RecordsOfTheExtraSpells)
{
    // The party caster carries an overheat of 3, the enemy none; an enemy gets the party's values.
    const SpellRecord cases[] = {
        {800, 1, 0, 11, 13, kElementPhysical, -5, 0, 0, 0, 100, 10000, 4000},
        {800, 5, 0, 11, 13, kElementPhysical, -5, 0, 0, 0, 100, 10000, 4000},
        {800, 5, 13, 8, 13, kElementPhysical, -5, 0, 0, 0, 100, 10000, 4000},
        {801, 1, 0, 11, 20, kElementSpirit, 0, 0, 0, 0, 0, 10000, 7000},
        {801, 5, 13, 8, 20, kElementSpirit, 0, 0, 0, 0, 0, 10000, 7000},
        {802, 1, 0, 8, 3, kElementDark, 140, 0, 50, 0, 140, 10000, 2800},
        {802, 2, 0, 8, 3, kElementDark, 140, 0, 50, 0, 147, 10000, 2800},
        {802, 3, 0, 8, 3, kElementDark, 140, 0, 50, 0, 154, 10000, 2800},
        {802, 2, 13, 5, 3, kElementDark, 140, 0, 50, 0, 147, 10000, 2800},
    };
    // Rows at slot 13 differ from those at slot 0 only in the fourth field, which is lower by
    // exactly 3 (11 to 8, 8 to 5), the amount set here. For 802 the eleventh field grows by 7 per
    // level past 1 (140, 147, 154).
    actor->status[21].value = 3;
    ExpectRecords(cases);
}

TEST_F(Spells0800Test, CuresOf800AreDrawnOnceAsTheSpellIsBuilt)
{
    struct Case {
        std::vector<int> draws;  // for poison, paralysis, heaviness, fear, silence
    };
    // Each case holds one draw per entry of `curable`, in the same order; a 1 means that ailment
    // is cured.
    const Case cases[] = {{{1, 0, 1, 0, 1}}, {{0, 1, 0, 1, 0}}, {{0, 0, 0, 0, 0}}, {{1, 1, 1, 1, 1}}};
    // Effect slots 3 and 6 are left out and checked separately below.
    const int curable[] = {0, 1, 2, 4, 5};
    for (const Case& c : cases) {
        // Clearing the queue keeps an earlier case's unused draws from shifting this one.
        KitTest_ClearRandQueue();
        KitTest_QueueRand(c.draws);
        CSpell* s = BuildAs(0, 800, 1);
        // Building uses exactly the five queued draws, so nothing is left to draw later on impact.
        EXPECT_EQ(KitTest_PendingRand(), 0);
        for (size_t k = 0; k < std::size(curable); k++) {
            const SkillEffectEntry& e = s->effects[curable[k]];
            // A drawn 1 gives a cure of amount -1 at a certain chance of 10000; a drawn 0 leaves
            // the entry empty.
            EXPECT_EQ(e.amount, c.draws[k] == 1 ? -1 : 0) << curable[k];
            EXPECT_EQ(e.chance, c.draws[k] == 1 ? 10000 : 0) << curable[k];
            EXPECT_EQ(e.aux, 0);
        }
        // Shock and instant death are never cured.
        EXPECT_EQ(s->effects[3].amount, 0);
        EXPECT_EQ(s->effects[6].amount, 0);
    }
}

TEST_F(Spells0800Test, HookOf800ReplacesHealsAndMayWipeEveryDebuff)
{
    struct Case {
        int level, wipe;
        int64_t allyHeal, foeChange;
    };
    const Case cases[] = {
        {1, 0, -120, -240},  // 12 % of the max HP, wherever a change is pending
        {5, 1, -200, -400},  // 20 % at level 5
    };
    for (const Case& c : cases) {
        CUnit* ally = Put(1, 2);
        CUnit* reserve = Put(5, 6);
        // With a max HP of 2000 the foe gets -240 at 12 % and -400 at 20 %. Its pending +55 is
        // replaced by that heal, so a foe with a change pending is healed too.
        foe->stats[StatMaxHp] = 2000;
        for (CUnit* u : {actor, ally, reserve, foe}) {
            // Slot 10 holds a negative value and slot 12 a positive one; only the negative one may
            // be wiped, and the reserve in slot 5 is wiped as well.
            u->status[10] = {-20, 3};
            u->status[12] = {15, 3};
        }
        KitTest_ClearRandQueue();
        // Zero draws leave every cure empty, so only the impact's single draw below decides the
        // wipe.
        KitTest_QueueRand({0, 0, 0, 0, 0});
        CSpell* s = BuildAs(0, 800, c.level);
        // Slot 0 stays at 0 below, so a slot with nothing pending gets no heal.
        battle->pendingHp[0] = 0;
        battle->pendingHp[1] = -37;
        battle->pendingHp[13] = 55;
        battle->pendingHp[16] = -80;  // no unit there
        KitTest_QueueRand({c.wipe});
        s->OnImpact();
        EXPECT_EQ(KitTest_PendingRand(), 0);
        EXPECT_EQ(battle->pendingHp[0], 0);
        EXPECT_EQ(battle->pendingHp[1], c.allyHeal);
        EXPECT_EQ(battle->pendingHp[13], c.foeChange);
        EXPECT_EQ(battle->pendingHp[16], -80);
        for (CUnit* u : {actor, ally, reserve, foe}) {
            EXPECT_EQ(u->status[10].value, c.wipe ? 0 : -20) << c.level;
            EXPECT_EQ(u->status[10].aux, c.wipe ? 0 : 3) << c.level;
            EXPECT_EQ(u->status[12].value, 15);
            EXPECT_EQ(u->status[12].aux, 3);
        }
    }
}

TEST_F(Spells0800Test, HookOf801SetsTheTwoGuardStates)
{
    for (int slot : {0, 13}) {
        CUnit* caster = battle->GetUnit(slot);
        // Slot 64 starts with an aux of 7, which must survive both casts.
        caster->status[64] = {0, 7};
        caster->status[65] = {0, 0};
        // Casting twice still leaves each value at 1, so the states are set, not stacked.
        for (int cast = 0; cast < 2; cast++) BuildAs(slot, 801, 1)->OnImpact();
        EXPECT_EQ(caster->status[64].value, 1) << slot;
        EXPECT_EQ(caster->status[65].value, 1) << slot;
        EXPECT_EQ(caster->status[64].aux, 7) << slot;
    }
}

TEST_F(Spells0800Test, EveryAnimationRunsToItsEnd)
{
    const BlockAnimation cases[] = {{800, 40, 70, false}, {801, 30, 80, false}, {802, 46, 80, true}};
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    // A fixed seed makes the random draws in the animations repeat on every run.
    KitTest_SeedRand(800);
    PlayBlockToItsEnd(cases);
}

TEST_F(Spells0800Test, ShakeOf802PulsesThenEasesOut)
{
    struct Case {
        int frame, amplitude;
    };
    // The amplitude is 0 until frame 10, swings between high and low values, then falls from 24 to
    // 0 by frame 58.
    const Case cases[] = {{9, 0},   {10, 24}, {15, 4},  {16, 32}, {21, 12}, {22, 32}, {40, 32},
                          {45, 12}, {46, 24}, {57, 2},  {58, 0},  {79, 0}};
    CSpell* s = BuildAs(0, 802, 1);
    int next = 0;
    // Every frame is animated in order from 0, and the amplitude is checked only at the listed
    // frames.
    for (int f = 0; f < 80 && next < static_cast<int>(std::size(cases)); f++) {
        s->Animate(f);
        if (f == cases[next].frame) {
            EXPECT_EQ(game->shakeAmplitude, cases[next].amplitude) << f;
            next++;
        }
    }
    // This fails if any listed frame was not reached within 80 frames.
    EXPECT_EQ(next, static_cast<int>(std::size(cases)));
}

}  // namespace

// The party spells of characters 17 to 20 (580..598): their records by level and caster, the
// quickening, gauge and cure-and-heal hooks, the streaks and sparks of 585, and every animation
// run to its end with the generated placeholder content.
#include <string>

#include "skills/0500/PartySpells0500.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using Spells0580Test = CharacterSpellFixture;

TEST_F(Spells0580Test, RecordsOfCharactersSeventeenToTwenty)
{
    const SpellRecord cases[] = {
        {580, 1, 0, 2, 0, kElementFire, 132, 0, 50, 0, 132, 0, 5900},
        {580, 5, 0, 2, 0, kElementFire, 132, 0, 50, 0, 156, 0, 5900},
        {580, 5, 13, 0, 0, kElementFire, 100, 0, 50, 0, 132, 0, 5400},
        {581, 1, 0, 4, 3, kElementWind, 128, 0, 50, 0, 128, 0, 5000},
        {581, 5, 0, 4, 3, kElementWind, 128, 0, 50, 0, 152, 0, 5000},
        {581, 5, 13, 0, 3, kElementWind, 60, 0, 50, 0, 100, 0, 2500},
        {582, 1, 0, 7, 3, kElementFire, 140, 0, 50, 0, 188, 24, 2000},
        {582, 5, 0, 7, 3, kElementFire, 140, 0, 50, 0, 224, 24, 2000},
        {582, 5, 13, 0, 3, kElementFire, 120, 0, 50, 0, 200, 0, 0},
        {585, 3, 0, 2, 1, kElementWind, 110, 0, 50, 0, 120, 12, 5400},
        {585, 3, 13, 0, 1, kElementWind, 100, 0, 50, 0, 128, 0, 5400},
        {586, 3, 0, 4, 0, kElementWind, 150, 0, 50, 0, 164, 0, 6600},
        {586, 3, 13, 0, 0, kElementWind, 66, 0, 50, 0, 200, 0, 5400},
        {587, 1, 0, 3, 10, kElementWind, 0, 0, 0, 0, 0, 100000, 7500},
        {587, 1, 13, 3, 10, kElementWind, 0, 0, 0, 0, 0, 100000, 7500},
        {588, 2, 13, 6, 10, kElementWind, 0, 0, 0, 0, 0, 100000, 4000},
        {590, 2, 0, 2, 0, kElementWind, 120, 0, 50, 0, 168, 20, 6500},
        {590, 5, 13, 0, 0, kElementWind, 128, 0, 50, 0, 160, 20, 7000},
        {591, 1, 13, 6, 3, kElementNature, 140, 0, 50, 0, 140, 0, 4000},
        {592, 2, 0, 5, 3, kElementWind, 125, 0, 50, 0, 262, 0, 600},
        {592, 2, 13, 0, 3, kElementWind, 40, 0, 50, 0, 150, 20, 3000},
        {593, 1, 0, 4, 13, kElementWind, 0, 0, 0, 0, 0, 10000, 5000},
        {595, 1, 0, 5, 0, kElementDark, 165, 0, 50, 0, 165, 40, 5800},
        {595, 5, 0, 5, 0, kElementDark, 165, 0, 50, 0, 197, 40, 5800},
        {595, 5, 13, 0, 0, kElementDark, 125, 0, 50, 0, 125, 40, 4800},
        {596, 1, 0, 5, 3, kElementNature, 132, 0, 50, 0, 148, 24, 4000},
        {596, 5, 0, 5, 3, kElementNature, 132, 0, 50, 0, 176, 24, 4000},
        {596, 5, 13, 0, 3, kElementNature, 66, 0, 50, 0, 120, 24, 4000},
        {597, 1, 0, 4, 0, kElementWind, 110, 0, 50, 0, 200, 0, 6000},
        {597, 5, 0, 4, 0, kElementWind, 110, 0, 50, 0, 240, 0, 6000},
        {597, 5, 13, 0, 0, kElementWind, 60, 0, 50, 0, 240, 0, 4800},
        {598, 1, 0, 4, 20, kElementSpirit, 0, 0, 0, 0, 0, 10000, 7600},
        {598, 5, 13, 4, 20, kElementSpirit, 0, 0, 0, 0, 0, 10000, 7600},
    };
    ExpectRecords(cases);
    // The cost follows the caster's status 21, also for an enemy casting 598.
    actor->status[21].value = 4;
    // Traced: 582's level-1 cost of 7 plus status 4 gives 11. The enemy's 598 cost of 4 plus
    // status 2 gives 6. The enemy's 582 costs 0 in the record and stays 0.
    EXPECT_EQ(BuildAs(0, 582, 1)->cost, 11);
    foe->status[21].value = 2;
    EXPECT_EQ(BuildAs(13, 598, 1)->cost, 6);
    EXPECT_EQ(BuildAs(13, 582, 1)->cost, 0);
}

TEST_F(Spells0580Test, EffectEntriesByLevelAndCaster)
{
    // Traced: 587 rises by 3 per level, from 40 at level 1 to 52 at level 5, from either caster.
    // 598 rises by 2 per level, from 30 to 38. An enemy's 592 chance climbs from 90 at level 1 to
    // 120 at level 4. Rows with 0 amount and 0 chance assert that entry is empty.
    const EffectEntry cases[] = {
        {581, 4, 0, 10, -15, 99},     {581, 4, 0, 12, -15, 99},     {581, 5, 0, 10, -16, 102},
        {581, 2, 13, 10, -63, 193},   {581, 2, 13, 12, -63, 193},   {580, 3, 0, 10, 0, 0},
        {587, 1, 0, 14, 40, 10000},   {587, 5, 0, 14, 52, 10000},   {587, 5, 13, 14, 52, 10000},
        {591, 1, 0, 0, 15000, 64},    {591, 1, 0, 1, 5000, 64},     {591, 3, 13, 1, 5000, 72},
        {592, 1, 0, 5, 32000, 90},    {592, 1, 13, 5, 15000, 90},   {592, 4, 13, 5, 15000, 120},
        {595, 1, 0, 4, 16000, 100},   {595, 1, 0, 10, -18, 100},    {595, 1, 0, 14, -18, 100},
        {595, 1, 13, 4, 16000, 100},  {595, 1, 13, 10, -42, 100},   {595, 1, 13, 14, -42, 100},
        {597, 1, 0, 1, 5500, 100},    {597, 1, 0, 13, -24, 100},    {597, 1, 13, 1, 12500, 120},
        {597, 1, 13, 13, -74, 120},   {598, 1, 0, 10, 30, 10000},   {598, 5, 0, 14, 38, 10000},
        {598, 5, 13, 12, 38, 10000},  {598, 3, 0, 15, 0, 0},
    };
    ExpectEffectEntries(cases);
}

TEST_F(Spells0580Test, QuickeningOf586RaisesTheCastersAgilityHitOrMiss)
{
    struct Case {
        int level, slot, before, after;
        bool missed;
    };
    // Traced: level 1 adds 24 and level 5 adds 32, for example -50 to -26 and 0 to 32. The value
    // stops at 100, and a miss still raises it. The aux word 3 is kept.
    const Case cases[] = {
        {1, 0, 80, 100, false}, {1, 0, -50, -26, true}, {5, 0, 0, 32, false}, {5, 0, 70, 100, true},
        {1, 13, 10, 34, false},
    };
    for (const Case& c : cases) {
        CUnit* caster = battle->GetUnit(c.slot);
        caster->status[14] = {c.before, 3};
        CSpell* s = BuildAs(c.slot, 586, c.level);
        // -1 marks the target as missed and 1 as hit, and the hook reads this before raising.
        battle->hitFlags[battle->targetSlot] = c.missed ? -1 : 1;
        s->OnImpact();
        EXPECT_EQ(caster->status[14].value, c.after) << c.level << " " << c.slot << " " << c.before;
        EXPECT_EQ(caster->status[14].aux, 3);
    }
    // With nobody in the caster's slot the hook does nothing.
    CSpell* s = BuildAs(0, 586, 1);
    // The spell is built before slot 0 is emptied. The foe's 34, left by the last case, must stay
    // unchanged.
    DeleteUnit(battle->units[0]);
    battle->units[0] = nullptr;
    s->OnImpact();
    EXPECT_EQ(foe->status[14].value, 34);
}

TEST_F(Spells0580Test, GaugeOf588GivesTheTargetTheNextTurn)
{
    // A unit in slot 2 is needed for the target-slot cases.
    CUnit* ally = Put(2, 3);
    (void)ally;
    for (int level : {1, 3}) {
        CSpell* s = BuildAs(0, 588, level);
        battle->targetSlot = 2;
        battle->gauges[2] = 1234;
        s->OnImpact();
        // The target's gauge is set to 10000 times the level, whatever value it held before.
        EXPECT_EQ(battle->gauges[2], 10000 * level);
    }
    // Aimed at its caster, the battle's own step sets the caster's gauge after the hook.
    CSpell* s = BuildAs(0, 588, 3);
    // Through RunImpact, the battle's step after the hook sets the caster's own gauge to 4000, not
    // 30000.
    battle->targetSlot = 0;
    battle->gauges[0] = 500;
    RunImpact(s);
    EXPECT_EQ(battle->gauges[0], 4000);
    // An empty target slot keeps its gauge.
    s = BuildAs(0, 588, 2);
    // With no unit in slot 5, the hook leaves that gauge at 77.
    battle->targetSlot = 5;
    battle->gauges[5] = 77;
    s->OnImpact();
    EXPECT_EQ(battle->gauges[5], 77);
}

TEST_F(Spells0580Test, CureRollsOf593AreMadeInTheConstructorParalysisFirst)
{
    struct Case {
        int level;
        int rolls[2];
        bool paralysis, heaviness;
    };
    // Traced: at level 1 a roll of 63 cures and 64 does not. At level 5, 79 cures and 80 does not.
    // The first roll decides paralysis and the second decides heaviness.
    const Case cases[] = {
        {1, {99, 99}, false, false}, {1, {63, 64}, true, false}, {1, {64, 63}, false, true},
        {1, {0, 0}, true, true},     {5, {79, 80}, true, false},
    };
    for (const Case& c : cases) {
        KitTest_ClearRandQueue();
        KitTest_QueueRand({c.rolls[0], c.rolls[1]});
        CSpell* s = BuildAs(0, 593, c.level);
        // Both queued rolls are used up inside the constructor, before any impact.
        EXPECT_EQ(KitTest_PendingRand(), 0);
        EXPECT_EQ(s->effects[5].amount, -1);
        EXPECT_EQ(s->effects[5].chance, 10000);
        EXPECT_EQ(s->effects[1].amount, c.paralysis ? -1 : 0) << c.rolls[0] << " " << c.rolls[1];
        EXPECT_EQ(s->effects[1].chance, c.paralysis ? 10000 : 0);
        EXPECT_EQ(s->effects[2].amount, c.heaviness ? -1 : 0) << c.rolls[0] << " " << c.rolls[1];
        EXPECT_EQ(s->effects[2].chance, c.heaviness ? 10000 : 0);
    }
}

TEST_F(Spells0580Test, SongOf593HealsTheCuredFrontRowOnly)
{
    struct Member {
        int slot;
        int64_t hp;
        int landedEntry;  // -1: no cure landed
        int64_t after;
    };
    // Maximum HP is 1000 at level 1, so a cured member gains 400. Slot 0's 700 + 400 stops at
    // 1000.
    const Member members[] = {
        {0, 700, 5, 1000},   // cured of silence, healed to the full
        {1, 500, 1, 900},    // cured of paralysis: 40 % of 1000
        {2, 500, -1, 500},   // no cure landed
        {3, 1000, 2, 1000},  // at full HP
        {4, 300, 5, 300},    // the reserve is never healed
    };
    for (const Member& m : members) {
        CUnit* u = m.slot == 0 ? actor : Put(m.slot, m.slot + 1);
        u->hp = m.hp;
        if (m.landedEntry >= 0) battle->landedStatus[m.slot][m.landedEntry] = -1;
    }
    // Rolls of 99 make both cures fail in the constructor, so only the landed statuses set above
    // decide who is healed.
    KitTest_QueueRand({99, 99});
    CSpell* s = BuildAs(0, 593, 1);
    s->OnImpact();
    for (const Member& m : members) EXPECT_EQ(battle->GetUnit(m.slot)->hp, m.after) << m.slot;
    // The heal changes HP directly and leaves pending HP at 0.
    EXPECT_EQ(battle->pendingHp[1], 0);

    // At level 5 60 %, in 64 bits and capped at the maximum.
    CUnit* big = battle->GetUnit(1);
    // 60 % of 30000000000 is 18000000000, added to 1000, which overflows 32 bits. Slot 1's landed
    // paralysis cure from above still counts.
    big->stats[StatMaxHp] = 30000000000LL;
    big->hp = 1000;
    KitTest_QueueRand({99, 99});
    BuildAs(0, 593, 5)->OnImpact();
    EXPECT_EQ(big->hp, 18000001000LL);
    // A second cast would pass the maximum, so HP stops at 30000000000.
    BuildAs(0, 593, 5)->OnImpact();
    EXPECT_EQ(big->hp, 30000000000LL);
}

TEST_F(Spells0580Test, SparksOf585FillTheirPoolAtFrame71AndTheStreaksHoldTheirWidth)
{
    for (uint32_t seed : {1u, 585u, 40000u, 123456789u}) {
        KitTest_SeedRand(seed);
        CSpell* s = Build(585, 3);
        const ParticleGroup sparks = {500, 999};
        // Through frame 70 the pool of 500 records in 500..999 is never full.
        for (int f = 0; f <= 70; f++) s->Animate(f);
        EXPECT_LT(s->CountLive(sparks), 500) << seed;
        s->Animate(71);
        EXPECT_EQ(s->CountLive(sparks), 500) << seed;
        for (int f = 72; f < 80; f++) {
            s->Animate(f);
            // From frame 72 to 79, exactly four records are live in 100..199 on every frame.
            EXPECT_EQ(s->CountLive({100, 199}), 4) << seed;
        }
        // Every streak still live is at least as wide as the screen.
        for (SkillParticle p : s->Live({0, 99})) {
            if (p[0] > 12) {
                EXPECT_GE(p[4], 10000) << seed;
            }
        }
        // 80 matches the total in the run-to-end table.
        EXPECT_EQ(s->Animate(80), 2);
    }
}

TEST_F(Spells0580Test, EveryAnimationRunsToItsEnd)
{
    struct Case {
        int id, impact, total, loadFrame;
        bool shakes;
        int target;
    };
    // loadFrame 1 means the handles are still 0 at frame 0 and loaded by frame 1.
    const Case cases[] = {
        {580, 45, 90, 0, true, 13},  {581, 40, 80, 0, true, 12},   {582, 70, 130, 0, true, 14},
        {585, 25, 80, 0, true, 15},  {586, 90, 128, 0, true, 13},  {587, 20, 50, 1, false, 1},
        {588, 24, 70, 0, true, 2},   {590, 24, 60, 0, true, 16},   {591, 78, 120, 0, true, 13},
        {592, 24, 120, 0, true, 12}, {593, 60, 98, 0, false, 0},   {595, 36, 80, 1, true, 13},
        {596, 40, 120, 1, true, 14}, {597, 30, 60, 1, true, 15},   {598, 30, 70, 0, false, 0},
    };
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(2031);
    for (const Case& c : cases) {
        // Each spell runs twice: from slot 0 at level 5 against the row's target, and from slot 13
        // at level 2 against slot 0.
        for (int slot : {0, 13}) {
            battle->actorSlot = slot;
            battle->targetSlot = slot == 0 ? c.target : 0;
            CSpell* s = Build(c.id, slot == 0 ? 5 : 2);
            ASSERT_NE(s, nullptr) << c.id;
            int shakes = 0;
            for (int f = 0; f < c.total; f++) {
                ASSERT_EQ(s->Animate(f), f >= c.impact ? 1 : 0) << c.id << " frame " << f;
                if (game->shakeAmplitude != 0) shakes++;
                if (f == 0 && c.loadFrame == 1) {
                    for (int h : s->images) EXPECT_EQ(h, 0) << c.id;
                    EXPECT_EQ(s->sounds[0], 0) << c.id;
                }
                if (f == 1) {
                    for (int h : s->images) EXPECT_NE(h, -1) << c.id;
                    EXPECT_GT(s->sounds[0], 0) << c.id;
                }
            }
            EXPECT_EQ(shakes > 0, c.shakes) << c.id;
            // The spell must have brought the amplitude back to 0 by its last frame.
            EXPECT_EQ(game->shakeAmplitude, 0) << c.id;
            EXPECT_EQ(s->Animate(c.total), 2) << c.id;
            for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
            for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
            // A call well past the end must still return 2 and write nothing to the captured log.
            const std::vector<std::string> log = Record([&] { EXPECT_EQ(s->Animate(c.total + 40), 2) << c.id; });
            EXPECT_TRUE(log.empty()) << c.id << " " << (log.empty() ? "" : log[0]);
            game->shakeAmplitude = 0;
        }
    }
}

}  // namespace

// The party spells of characters 36 to 40 (675..698): their records by level and caster, the
// hooks of 684, 685 and 697, and every animation run to its end with the generated placeholder
// content.
#include <string>
#include <vector>

#include "skills/0600/PartySpells0600.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

// Adds nothing to CharacterSpellFixture; every test below uses its battle, actor and helpers.
class Spells0675Test : public CharacterSpellFixture {};

TEST_F(Spells0675Test, RecordsOfCharactersThirtySixToForty)
{
    // Each row starts with a spell id, a level and the caster's slot (0 a party member, 13 a foe).
    // The rest are the values ExpectRecords compares. Level-5 rows fit the level-1 value in the
    // eleventh field plus four steps of 5 % of it, rounded down: 150 + 4 × 7 = 178 for 675, and
    // 330 + 4 × 16 = 394 for 681. Foe rows of 680, 685, 690 and 698 keep the party's fourth field;
    // the other foe rows drop it to 0.
    const SpellRecord cases[] = {
        {675, 1, 0, 3, 0, kElementPhysical, 150, 0, 50, 0, 150, 24, 5500},
        {675, 5, 0, 3, 0, kElementPhysical, 150, 0, 50, 0, 178, 24, 5500},
        {675, 5, 13, 0, 0, kElementPhysical, 150, 0, 50, 0, 150, 24, 4400},
        {676, 5, 0, 4, 20, kElementDark, 0, 0, 0, 0, 0, 100000, 5000},
        {676, 5, 13, 0, 20, kElementDark, 0, 0, 0, 0, 0, 100000, 8000},
        {680, 1, 0, 1, 3, kElementPhysical, 66, 0, 50, 0, 150, 25, 5500},
        {680, 5, 13, 1, 3, kElementPhysical, 66, 0, 50, 0, 178, 25, 5500},
        {681, 1, 0, 3, 0, kElementDark, 88, 0, 50, 0, 330, 50, 4800},
        {681, 5, 0, 3, 0, kElementDark, 88, 0, 50, 0, 394, 50, 4800},
        {682, 1, 0, 5, 3, kElementWind, 124, 40, 50, 0, 148, 10000, 3440},
        {682, 5, 0, 5, 3, kElementWind, 124, 40, 50, 0, 176, 10000, 3440},
        {682, 5, 13, 0, 3, kElementWind, 80, 40, 50, 0, 112, 10000, 1600},
        {683, 1, 0, 8, 13, kElementMystic, 0, 0, 0, 0, 0, 10000, 3000},
        {683, 1, 13, 0, 13, kElementMystic, 0, 0, 0, 0, 0, 10000, 8000},
        {684, 3, 0, 16, 3, kElementMystic, 0, 0, 0, 0, 0, 10000, 3000},
        {685, 1, 0, 3, 0, kElementSpirit, 0, 144, 50, 0, 144, 0, 5600},
        {685, 5, 13, 3, 0, kElementSpirit, 0, 144, 50, 0, 172, 0, 5600},
        {686, 1, 0, 5, 3, kElementPhysical, 0, 130, 50, 0, 160, 30, 4000},
        {686, 5, 0, 5, 3, kElementPhysical, 0, 130, 50, 0, 192, 30, 4000},
        {687, 1, 0, 6, 0, kElementCold, 0, 160, 0, 50, 160, 0, 4800},
        {687, 5, 0, 6, 0, kElementCold, 0, 160, 0, 50, 192, 0, 4800},
        {688, 1, 0, 8, 3, kElementWind, 0, 175, 0, 50, 175, 0, 3000},
        {688, 5, 0, 8, 3, kElementWind, 0, 175, 0, 50, 207, 0, 3000},
        {690, 1, 0, 5, 0, kElementPhysical, 128, 0, 50, 0, 128, 20, 5500},
        {690, 5, 13, 5, 0, kElementPhysical, 128, 0, 50, 0, 152, 20, 5500},
        {691, 1, 0, 6, 0, kElementNature, 170, 0, 50, 0, 170, 24, 1600},
        {691, 5, 0, 6, 0, kElementNature, 170, 0, 50, 0, 202, 24, 1600},
        {692, 1, 0, 4, 3, kElementCold, 0, 138, 0, 50, 138, 0, 5000},
        {692, 5, 0, 4, 3, kElementCold, 0, 138, 0, 50, 162, 0, 5000},
        {693, 1, 0, 5, 3, kElementNature, 0, 152, 50, 0, 152, 32, 3500},
        {693, 5, 0, 5, 3, kElementNature, 0, 152, 50, 0, 180, 32, 3500},
        {695, 1, 0, 3, 0, kElementNature, 164, 0, 50, 0, 164, 0, 6000},
        {695, 5, 0, 3, 0, kElementNature, 164, 0, 50, 0, 196, 0, 6000},
        {695, 5, 13, 0, 0, kElementNature, 115, 0, 50, 0, 115, 0, 6000},
        {696, 1, 0, 6, 3, kElementNature, 120, 0, 50, 0, 180, 0, 5000},
        {696, 5, 0, 6, 3, kElementNature, 120, 0, 50, 0, 216, 0, 5000},
        {696, 5, 13, 0, 3, kElementNature, 128, 0, 50, 0, 128, 0, 3000},
        {697, 1, 0, 5, 0, kElementSpirit, 128, 0, 50, 0, 200, 10000, 5400},
        {697, 5, 0, 5, 0, kElementSpirit, 128, 0, 50, 0, 240, 10000, 5400},
        {697, 5, 13, 0, 0, kElementSpirit, 160, 0, 50, 0, 160, 10000, 5000},
        {698, 1, 0, 6, 20, kElementNature, 0, 0, 0, 0, 0, 10000, 4000},
        {698, 5, 13, 6, 20, kElementNature, 0, 0, 0, 0, 0, 10000, 4000},
    };
    ExpectRecords(cases);
}

TEST_F(Spells0675Test, EffectEntriesByLevelAndCaster)
{
    // Each row is id, level, caster slot, effect index and two expected values. Rows ending in 0,
    // 0 require the index to be unset. For 676 that holds for indices 0 to 2 on a foe cast, so the
    // foe keeps the raise without the price. The second value of 676's price falls with level, 128
    // at level 1 against 65 at level 10.
    const EffectEntry cases[] = {
        // 676 and 698: the caster's raises and the price it pays for them.
        {676, 1, 0, 10, 50, 10000},   {676, 1, 0, 13, 50, 10000},  {676, 1, 0, 0, 16000, 128},
        {676, 1, 0, 1, 8000, 128},    {676, 1, 0, 2, 1600, 128},   {676, 10, 0, 11, 95, 10000},
        {676, 10, 0, 2, 1600, 65},    {676, 1, 13, 12, 50, 10000}, {676, 1, 13, 0, 0, 0},
        {676, 1, 13, 1, 0, 0},        {676, 1, 13, 2, 0, 0},       {698, 1, 0, 11, 100, 10000},
        {698, 1, 0, 13, 100, 10000},  {698, 1, 0, 1, 8000, 128},   {698, 1, 0, 2, 16000, 128},
        {698, 5, 0, 11, 140, 10000},  {698, 5, 0, 1, 8000, 96},    {698, 5, 13, 2, 16000, 96},
        {698, 1, 0, 10, 0, 0},
        // 683: the enemy's hurry is larger and lands twice as surely.
        {683, 1, 0, 14, 32, 10000},   {683, 5, 0, 14, 44, 10000},  {683, 1, 13, 14, 66, 20000},
        {683, 5, 13, 14, 78, 20000},
        {685, 1, 0, 2, 10000, 100},   {685, 5, 0, 2, 14000, 100},  {687, 1, 0, 10, -18, 100},
        {687, 5, 0, 12, -18, 100},    {690, 1, 0, 1, 7200, 88},    {690, 5, 0, 1, 7200, 104},
        {692, 1, 0, 13, -36, 100},    {692, 5, 0, 13, -36, 116},   {693, 1, 0, 11, -20, 88},
        {693, 5, 0, 11, -20, 104},
        // 695 and 696 write their entries after the enemy's values: the same for both.
        {695, 1, 0, 10, -12, 92},     {695, 5, 0, 10, -16, 108},   {695, 1, 13, 10, -12, 92},
        {696, 1, 0, 12, -12, 92},     {696, 5, 13, 14, -16, 108},  {696, 1, 0, 10, 0, 0},
        {680, 1, 0, 1, 0, 0},         {684, 1, 0, 1, 0, 0},        {697, 1, 0, 10, 0, 0},
    };
    ExpectEffectEntries(cases);
}

TEST_F(Spells0675Test, HookOf684ParalysesTheEnemySide)
{
    // ability437 is the rank given to the unit in slot 1, 0 for none; paralysis is the value
    // expected in status 1 afterwards.
    struct Case {
        int level, ability437, casterSlot, paralysis;
    };
    // The numbers run 2000 at level 1 and 2400 at level 3, that is 200 a level. Rank 1 of the
    // ability at level 1 gives 3600, and rank 2 at level 3 gives 4200.
    const Case cases[] = {
        {1, 0, 0, 2000}, {3, 0, 0, 2400}, {1, 1, 0, 3600}, {3, 2, 0, 4200},
        // An enemy caster paralyses its own side all the same.
        {1, 0, 13, 2000},
    };
    // The foe in slot 13 and a second foe in slot 15 share one side, the ally in slot 1 is on the
    // other, and slot 14 stays empty throughout.
    CUnit* strong = battle->GetUnit(13);
    CUnit* other = Put(15, 102);
    CUnit* ally = Put(1, 2);
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.ability437) GiveAbility(1, 437, c.ability437);
        // The foe starts above every expected result, so a lower value afterwards shows the hook
        // overwrites status 1 rather than keeping the larger one.
        strong->status[1] = {5000, 3};
        other->status[1] = {0, 0};
        ally->status[1] = {0, 0};
        battle->actorSlot = c.casterSlot;
        // The target is always on the side opposite the caster.
        battle->targetSlot = c.casterSlot == 0 ? 13 : 0;
        // Whether the blow hit plays no part.
        battle->hitFlags[13] = -1;
        Build(684, c.level)->OnImpact();
        EXPECT_EQ(strong->status[1].value, c.paralysis) << c.level << " " << c.ability437;
        EXPECT_EQ(strong->status[1].aux, 3);
        EXPECT_EQ(other->status[1].value, c.paralysis);
        // Even a foe caster leaves the party member untouched: the hook always strikes the foe
        // side, not the side facing the caster.
        EXPECT_EQ(ally->status[1].value, 0);
        // The hook must not create a unit in the empty slot 14.
        EXPECT_EQ(battle->GetUnit(14), nullptr);
    }
}

TEST_F(Spells0675Test, HookOf685CountsUpToTheAbility)
{
    struct Case {
        int ability438, start;
        // The value of status 76 expected after each successive cast from slot 0.
        std::vector<int> afterEachCast;
    };
    const Case cases[] = {
        {3, 0, {1, 2, 3, 3}},
        {0, 0, {0, 0}},
        {0, 2, {2}},
        {2, 5, {2, 2}},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.ability438) GiveAbility(1, 438, c.ability438);
        // Aux 7 is set only so the check after the loop shows the hook never changes it.
        actor->status[76] = {c.start, 7};
        for (size_t n = 0; n < c.afterEachCast.size(); n++) {
            BuildAs(0, 685, 1)->OnImpact();
            EXPECT_EQ(actor->status[76].value, c.afterEachCast[n]) << c.ability438 << " cast " << n;
        }
        EXPECT_EQ(actor->status[76].aux, 7);
    }
}

TEST_F(Spells0675Test, HookOf697CancelsRaisedStatsByChance)
{
    CUnit* target = battle->GetUnit(13);
    // Stats 10 and 11 are raised and stat 12 is lowered; only the raised ones take a draw.
    target->status[10] = {10, 2};
    target->status[11] = {5, 2};
    target->status[12] = {-5, 2};
    CSpell* s = BuildAs(0, 697, 1);
    KitTest_ClearRandQueue();
    // At level 1 the bar is 24. Stat 10 draws 23 and is cancelled; stat 11 draws 24 and survives.
    // Both draws are used, in that order.
    KitTest_QueueRand({23, 24});
    s->OnImpact();
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(target->status[10].value, 0);
    EXPECT_EQ(target->status[10].aux, 2);
    EXPECT_EQ(target->status[11].value, 5);
    EXPECT_EQ(target->status[12].value, -5);
    // At level 5 the bar is 40; with no raised stat left nothing is drawn.
    s = BuildAs(0, 697, 5);
    KitTest_QueueRand({39});
    s->OnImpact();
    EXPECT_EQ(target->status[11].value, 0);
    EXPECT_EQ(KitTest_PendingRand(), 0);
    // Only stat 10 and 11 were ever raised, and both are now 0, so this queued 0 must stay
    // undrawn.
    KitTest_QueueRand({0});
    BuildAs(0, 697, 5)->OnImpact();
    EXPECT_EQ(KitTest_PendingRand(), 1);
    // An empty target slot: nothing to do.
    KitTest_ClearRandQueue();
    // The call is expected to return without touching any unit or draw.
    battle->targetSlot = 14;
    ASSERT_EQ(battle->GetUnit(14), nullptr);
    Build(697, 1)->OnImpact();
}

TEST_F(Spells0675Test, EightStrikesOf693FromEightSides)
{
    battle->targetSlot = 13;
    CSpell* s = Build(693, 1);
    for (int f = 0; f <= 59; f++) {
        s->Animate(f);
        // One new strike every 4 frames from frame 0 up to eight: frame 13 gives 13 / 4 + 1 = 4,
        // and frame 28 reaches 8. scratch[99999] holds the count, and records 0 to 19 hold the
        // live strikes.
        const int strikes = f <= 28 ? f / 4 + 1 : 8;
        EXPECT_EQ(s->scratch[99999], strikes) << f;
        EXPECT_EQ(s->CountLive({0, 19}), strikes) << f;
    }
    // Each of the eight sides has its own flag, set exactly once.
    for (int t = 0; t < 8; t++) EXPECT_EQ(s->scratch[99990 + t], 1) << t;
    EXPECT_EQ(s->CountLive({1000, 1199}), 0);
    // Frame 60 is the first to fill records 1000 to 1499: 60 in the first range and 100 in the
    // second.
    s->Animate(60);
    EXPECT_EQ(s->CountLive({1000, 1199}), 60);
    EXPECT_EQ(s->CountLive({1200, 1499}), 100);
}

TEST_F(Spells0675Test, NumeralRingsOf683FillAndStop)
{
    CSpell* s = Build(683, 1);
    // Frames 0 to 33 are enough to fill all twelve records of ring 1.
    for (int f = 0; f <= 33; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 11}), 12);
    // Ring 1's records stand at 30 degrees apart from straight up, each with its own numeral.
    for (int r = 0; r < 12; r++) {
        // ScratchRecord returns record r of the given range. Field 6 is that record's numeral, and
        // field 3 is the same for the whole ring.
        const int32_t* w = s->ScratchRecord({0, 11}, r);
        EXPECT_EQ(w[6], r);
        EXPECT_EQ(w[3], 12000);
    }
    // Field 4 of ring 1's last record is read here so its growth over frames 34 to 39 can be
    // measured.
    const int32_t before = s->ScratchRecord({0, 11}, 11)[4];
    for (int f = 34; f <= 39; f++) s->Animate(f);
    // The spawns of frames 36 and 39 are dropped, not spilled into ring 2.
    EXPECT_EQ(s->CountLive({0, 11}), 12);
    // Ring 2, records 12 to 23, holds only ten live records while ring 1 stays full.
    EXPECT_EQ(s->CountLive({12, 23}), 10);
    // The last numeral has aged from 2 to 8 and turned by 3 + 4 + ... + 8.
    EXPECT_EQ(s->ScratchRecord({0, 11}, 11)[4] - before, 33);
}

TEST_F(Spells0675Test, EveryAnimationRunsToItsEnd)
{
    // Each row names a spell id followed by values handed unchanged to PlayBlockToItsEnd.
    const BlockAnimation cases[] = {
        {675, 44, 88, true, 13},  {676, 20, 50, false, 0},   {680, 45, 100, true, 12}, {681, 55, 118, true, 14},
        {682, 45, 85, true, 13},  {683, 60, 100, false, 1},  {684, 30, 60, false, 12}, {685, 30, 60, true, 13},
        {686, 30, 70, false, 15}, {687, 60, 100, true, 13},  {688, 60, 90, true, 12},  {690, 18, 64, true, 14},
        {691, 60, 90, true, 13},  {692, 90, 120, true, 12}, {693, 60, 100, true, 13}, {695, 20, 60, false, 15},
        {696, 50, 100, true, 12}, {697, 20, 60, true, 13},   {698, 20, 60, false, 0},
    };
    BlockContent content("skills-party.txt");
    // An empty listing would let every animation run with nothing drawn, so the run is stopped
    // first.
    ASSERT_GT(content.listed, 0);
    // A fixed seed makes the random draws, and so the run, repeat.
    KitTest_SeedRand(2067);
    PlayBlockToItsEnd(cases);
}

TEST_F(Spells0675Test, LateLoadersShowNothingOnFrameZero)
{
    for (int id : {675, 676, 685, 686, 692, 695, 696, 697, 698}) {
        CSpell* s = Build(id, 1);
        // Record captures the calls made inside the lambda as strings, and Starting keeps those
        // that begin with the given prefix. Frame 0 must make no LoadGraph call, and frame 1 must
        // make at least one.
        const std::vector<std::string> first = Record([&] { s->Animate(0); });
        EXPECT_TRUE(Starting(first, "LoadGraph").empty()) << id;
        const std::vector<std::string> second = Record([&] { s->Animate(1); });
        EXPECT_FALSE(Starting(second, "LoadGraph").empty()) << id;
    }
}

}  // namespace

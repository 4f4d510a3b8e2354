// The party spells of characters 31 and 32 (650..658): their records by level and caster,
// 657's hook, and every animation run to its end with the generated placeholder content.
#include <algorithm>
#include <string>
#include <vector>

#include "skills/0600/PartySpells0600.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

class Spells0650Test : public CharacterSpellFixture {};

// The rows are grouped by spell, not in id order. 657's level-scaled value goes from 100 at level
// 1 to 120 at level 5, in steps of 5. Enemy casters in slot 13 mostly take their own values,
// though 653, 655, 656 and 668 follow the party's.
TEST_F(Spells0650Test, RecordsOfCharactersThirtyOneAndThirtyTwo)
{
    const SpellRecord cases[] = {
        {650, 1, 0, 4, 3, kElementMystic, 0, 110, 0, 50, 188, 60, 5000},
        {650, 5, 0, 4, 3, kElementMystic, 0, 110, 0, 50, 224, 60, 5000},
        {650, 5, 13, 0, 3, kElementMystic, 0, 50, 0, 50, 200, 60, 5000},
        {651, 1, 0, 6, 3, kElementMystic, 0, 160, 0, 50, 160, 30, 3600},
        {651, 5, 0, 6, 3, kElementMystic, 0, 160, 0, 50, 192, 30, 3600},
        {651, 5, 13, 0, 3, kElementMystic, 0, 90, 0, 50, 128, 30, 3600},
        {652, 1, 0, 4, 0, kElementDark, 0, 140, 0, 50, 140, 0, 5400},
        {652, 5, 0, 4, 0, kElementDark, 0, 140, 0, 50, 168, 0, 5400},
        {652, 5, 13, 0, 0, kElementDark, 0, 140, 0, 50, 140, 0, 5000},
        {653, 1, 0, 1, 3, kElementNature, 0, 88, 0, 50, 100, 0, 5000},
        {653, 5, 13, 1, 3, kElementNature, 0, 88, 0, 50, 120, 0, 5000},
        {654, 5, 0, 5, 20, kElementNature, 0, 0, 0, 0, 0, 100000, 9800},
        {655, 1, 0, 4, 3, kElementSpirit, 0, 110, 0, 50, 220, 10000, 4800},
        {655, 5, 13, 4, 3, kElementSpirit, 0, 110, 0, 50, 264, 10000, 4800},
        {657, 1, 0, 4, 10, kElementWind, 0, -128, 0, 0, 100, 10000, 4000},
        {660, 1, 0, 4, 0, kElementWind, 0, 160, 0, 50, 160, 0, 5000},
        {660, 5, 0, 4, 0, kElementWind, 0, 160, 0, 50, 192, 0, 5000},
        {660, 3, 13, 0, 0, kElementWind, 0, 116, 0, 50, 116, 10, 6600},
        {661, 5, 0, 5, 3, kElementWind, 0, 140, 0, 50, 168, 40, 4500},
        {661, 5, 13, 0, 3, kElementWind, 0, 100, 0, 50, 150, 10, 4000},
        {662, 5, 0, 4, 10, kElementWind, 0, 0, 0, 0, 0, 100000, 6600},
        {662, 5, 13, 0, 10, kElementWind, 0, 0, 0, 0, 0, 10000, 6600},
        {663, 5, 0, 3, 10, kElementWind, 0, 0, 0, 0, 0, 100000, 6000},
        {663, 5, 13, 0, 10, kElementWind, 0, 0, 0, 0, 0, 10000, 6600},
        {667, 1, 0, 4, 1, kElementWind, 0, 200, 0, 50, 200, 0, 4750},
        {667, 5, 13, 0, 1, kElementWind, 0, 100, 0, 50, 150, 20, 4000},
        {668, 1, 0, 6, 20, kElementDark, 0, 0, 0, 0, 0, 10000, 2000},
        {668, 5, 0, 6, 20, kElementDark, 0, 0, 0, 0, 0, 10000, 4000},
        {668, 5, 13, 6, 20, kElementDark, 0, 0, 0, 0, 0, 10000, 4000},
        {657, 5, 0, 4, 10, kElementWind, 0, -128, 0, 0, 120, 10000, 4000},
        {658, 5, 0, 4, 10, kElementNature, 0, 0, 0, 0, 0, 10000, 5000},
        {656, 1, 0, 3, 1, kElementCold, 0, 164, 0, 50, 120, 20, 5800},
        {656, 5, 0, 3, 1, kElementCold, 0, 164, 0, 50, 144, 20, 5800},
        {656, 5, 13, 3, 1, kElementCold, 0, 164, 0, 50, 144, 20, 5800},
        {670, 1, 0, 6, 3, kElementMystic, 0, 140, 0, 50, 140, 0, 4000},
        {670, 5, 0, 6, 3, kElementMystic, 0, 140, 0, 50, 168, 0, 4000},
        {670, 5, 13, 0, 3, kElementMystic, 0, 140, 0, 50, 70, 0, 4800},
        {671, 1, 0, 4, 3, kElementNature, 0, 110, 0, 50, 180, 0, 4400},
        {671, 5, 0, 4, 3, kElementNature, 0, 110, 0, 50, 216, 0, 4400},
        {671, 5, 13, 0, 3, kElementNature, 0, 75, 0, 50, 150, 32, 4800},
    };
    ExpectRecords(cases);
}

// 650's chances rise by 4 a level, 66 to 102 for entry 4 and 100 to 136 for entry 13 between
// levels 1 and 10. 654 and 658 write positive amounts at chance 10000. For 660 to 663 an enemy
// caster gets larger entries, such as 660's -95 at level 3 against the party's -50 at level 1 and
// -70 at level 5.
TEST_F(Spells0650Test, EffectEntriesByLevelAndCaster)
{
    const EffectEntry cases[] = {
        {650, 1, 0, 4, 12000, 66},   {650, 1, 0, 5, 12000, 66},   {650, 1, 0, 13, -40, 100},
        {650, 10, 0, 4, 12000, 102}, {650, 10, 0, 13, -40, 136},  {650, 1, 13, 5, 12000, 66},
        {651, 1, 0, 3, 100, 56},     {651, 1, 13, 3, 100, 80},    {651, 5, 13, 3, 100, 80},
        {652, 1, 0, 10, -12, 100},   {652, 1, 0, 14, -12, 100},   {652, 5, 0, 12, -16, 100},
        {652, 5, 13, 11, -50, 100},  {652, 1, 13, 13, -50, 100},  {653, 1, 0, 0, 6600, 100},
        {654, 1, 0, 10, 32, 10000},  {654, 10, 0, 14, 50, 10000}, {654, 1, 0, 15, 0, 0},
        {657, 1, 0, 0, -1, 1000},    {657, 1, 0, 2, -1, 1000},    {657, 1, 0, 4, -1, 1000},
        {657, 1, 0, 5, -1, 1000},    {657, 1, 0, 3, 0, 0},        {658, 1, 0, 11, 30, 10000},
        {658, 10, 0, 13, 57, 10000},
        // 660..663: the enemy's branch adds on top of the party's entries.
        {660, 1, 0, 11, -50, 100},   {660, 1, 0, 1, 5000, 72},    {660, 5, 0, 11, -70, 100},
        {660, 5, 0, 1, 5000, 88},    {660, 3, 13, 11, -95, 100},  {660, 3, 13, 1, 9000, 100},
        {661, 1, 0, 11, -36, 100},   {661, 1, 0, 1, 0, 0},        {661, 1, 13, 11, -61, 100},
        {661, 1, 13, 1, 3500, 85},   {662, 1, 0, 10, 52, 10000},  {662, 1, 0, 12, 52, 10000},
        {662, 1, 0, 1, 6000, 120},   {662, 5, 0, 10, 68, 10000},  {662, 5, 0, 1, 4000, 88},
        {662, 1, 13, 10, 112, 10000}, {662, 1, 13, 1, 12000, 100}, {663, 1, 0, 14, 56, 10000},
        {663, 1, 0, 11, -60, 140},   {663, 1, 0, 13, -60, 140},   {663, 5, 0, 14, 72, 10000},
        {663, 5, 0, 13, -92, 100},   {663, 1, 13, 14, 206, 10000}, {663, 1, 13, 11, -80, 140},
    };
    ExpectEffectEntries(cases);
}

// 653 sets entry 0's chance to 100 instead of adding ability 140's +25, while the amount does take
// the ability's 5000 on top of 6600, giving 11600.
TEST_F(Spells0650Test, PoisonChanceOf653IsSetNotAdded)
{
    // Ability 140 raises the poison of every attack by 5000 with chance + 25.
    GiveAbility(1, 140, 1);
    CSpell* s = BuildAs(0, 653, 1);
    EXPECT_EQ(s->effects[0].amount, 11600);
    EXPECT_EQ(s->effects[0].chance, 100);
}

// 657 resets the ally's lowered entry 10 together with its aux. It leaves the raised entry 12 (15,
// aux 2), the HP of 40 and the pending -120 untouched.
TEST_F(Spells0650Test, HookOf657ClearsLoweringsOnly)
{
    CUnit* ally = Put(1, 2);
    ally->status[10] = {-20, 3};
    ally->status[12] = {15, 2};
    ally->hp = 40;
    battle->actorSlot = 0;
    battle->targetSlot = 1;
    CSpell* s = Build(657, 1);
    battle->pendingHp[1] = -120;
    s->OnImpact();
    EXPECT_EQ(ally->status[10].value, 0);
    EXPECT_EQ(ally->status[10].aux, 0);
    EXPECT_EQ(ally->status[12].value, 15);
    EXPECT_EQ(ally->status[12].aux, 2);
    EXPECT_EQ(ally->hp, 40);
    EXPECT_EQ(battle->pendingHp[1], -120);
    // An empty slot: nothing to do.
    battle->targetSlot = 2;
    ASSERT_EQ(battle->GetUnit(2), nullptr);
    // On an empty slot OnImpact only has to return; nothing further is checked.
    Build(657, 1)->OnImpact();
}

// Frame 0 logs no LoadGraph call, yet already has 4 live clouds in records 0 to 99. By frame 29
// all 100 records are live.
TEST_F(Spells0650Test, CloudsOf653ShowFromFrameOne)
{
    CSpell* s = Build(653, 1);
    const std::vector<std::string> first = Record([&] { s->Animate(0); });
    EXPECT_TRUE(Starting(first, "LoadGraph").empty());
    EXPECT_EQ(s->CountLive({0, 99}), 4);
    for (int f = 1; f <= 29; f++) s->Animate(f);
    // The pool is full after frame 24; the later spawns are dropped.
    EXPECT_EQ(s->CountLive({0, 99}), 100);
}

// Frame 1's log holds two DrawRotaGraph calls with picture 3 or 4, one glint each for frames 0 and
// 1. Records 100 to 199 hold exactly two live glints.
TEST_F(Spells0650Test, GlintsOf662AreDrawnByTheKitItself)
{
    game->shakeAmplitude = 0;
    battle->targetSlot = 1;
    CSpell* s = Build(662, 1);
    s->Animate(0);
    const std::vector<std::string> log = Record([&] { s->Animate(1); });
    // Frame 1 loads, then draws the glints of frames 0 and 1 with the kit's own call.
    int steady = 0;
    for (const std::string& line : Starting(log, "DrawRotaGraph(")) {
        int handle = 0;
        // %*d and %*g skip x, y, scale and angle, so only the handle is stored and the count is 1
        // on a match.
        if (std::sscanf(line.c_str(), "DrawRotaGraph(%*d, %*d, %*g, %*g, %d", &handle) == 1 &&
            (handle == s->images[3] || handle == s->images[4])) {
            steady++;
        }
    }
    EXPECT_EQ(steady, 2);
    EXPECT_EQ(s->CountLive({100, 199}), 2);
}

// Power grows in truncated 5 % steps: 150 steps by 7, giving 178 at level 5. Defence weight is 50
// throughout. The party pays 7 for 666 and 3 for the others, and slot 13 pays nothing.
TEST_F(Spells0650Test, PowersOfCharacterThirtyFour)
{
    struct Case {
        int id, level, slot, power, attack, actionValue;
    };
    const Case cases[] = {
        {665, 1, 0, 150, 150, 6200}, {665, 5, 0, 178, 150, 6200}, {665, 5, 13, 120, 120, 4400},
        {666, 5, 0, 226, 190, 2000}, {666, 5, 13, 144, 144, 2000}, {669, 1, 0, 125, 100, 5500},
        {669, 5, 13, 112, 100, 4000},
    };
    for (const Case& c : cases) {
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        EXPECT_EQ(s->power, c.power) << c.id << " " << c.level << " " << c.slot;
        EXPECT_EQ(s->attackCoef, c.attack) << c.id;
        EXPECT_EQ(s->defenceWeight, 50) << c.id;
        EXPECT_EQ(s->actionValue, c.actionValue) << c.id;
        EXPECT_EQ(s->cost, c.slot == 0 ? (c.id == 666 ? 7 : 3) : 0) << c.id;
    }
}

// For both 665 and 666 the stone is drawn at the target's x, 356 above it on frame 1 and 5 below
// it on frame 39.
TEST_F(Spells0650Test, StoneOf665FallsOntoTheTarget)
{
    battle->targetSlot = 13;
    for (int id : {665, 666}) {
        CSpell* s = Build(id, 1);
        const int tx = s->GetTargetScreenX();
        const int ty = s->GetTargetScreenY();
        s->Animate(0);
        // Only frame 1's draws are recorded; frame 0 was played just above.
        std::vector<std::string> log = Record([&] { s->Animate(1); });
        EXPECT_NE(std::find_if(log.begin(), log.end(),
                               [&](const std::string& l) {
                                   return l.rfind("DrawRotaGraph(" + std::to_string(tx) + ", " + std::to_string(ty - 356) + ", ", 0) == 0;
                               }),
                  log.end())
            << id;
        for (int f = 2; f <= 38; f++) s->Animate(f);
        log = Record([&] { s->Animate(39); });
        EXPECT_NE(std::find_if(log.begin(), log.end(),
                               [&](const std::string& l) {
                                   return l.rfind("DrawRotaGraph(" + std::to_string(tx) + ", " + std::to_string(ty + 5) + ", ", 0) == 0;
                               }),
                  log.end())
            << id;
    }
}

// For the party, 672 costs 4, takes target kind 1 and combines attack 100 with magic 125. An enemy
// in slot 13 pays 0, takes kind 2, uses attack 125 alone and keeps power 125 at level 5.
TEST_F(Spells0650Test, RowBlowOf672NarrowsForAnEnemy)
{
    struct Case {
        int level, slot, cost, target, attack, magic, power, actionValue;
    };
    const Case cases[] = {
        {1, 0, 4, 1, 100, 125, 150, 6880},
        {5, 0, 4, 1, 100, 125, 178, 6880},
        {5, 13, 0, 2, 125, 0, 125, 6000},
    };
    for (const Case& c : cases) {
        CSpell* s = BuildAs(c.slot, 672, c.level);
        EXPECT_EQ(s->cost, c.cost) << c.slot;
        EXPECT_EQ(s->targetKind, c.target) << c.slot;
        EXPECT_EQ(s->elements[kElementPhysical], 1);
        EXPECT_EQ(s->attackCoef, c.attack) << c.slot;
        EXPECT_EQ(s->magicCoef, c.magic) << c.slot;
        EXPECT_EQ(s->defenceWeight, 50);
        EXPECT_EQ(s->mindWeight, 0);
        EXPECT_EQ(s->power, c.power) << c.level << " " << c.slot;
        EXPECT_EQ(s->accuracyBonus, 0);
        EXPECT_EQ(s->actionValue, c.actionValue) << c.slot;
    }
}

TEST_F(Spells0650Test, BeamsOf670RiseThenFall)
{
    CSpell* s = Build(670, 1);
    for (int f = 0; f <= 24; f++) s->Animate(f);
    // Here the second argument counts records within the pool from 0, so record 1 is the second
    // beam.
    const int32_t* first = s->ScratchRecord({0, 99}, 0);
    const int32_t* second = s->ScratchRecord({0, 99}, 1);
    // The first beam, from below, heads up and to the right at 55..65 degrees above the level.
    EXPECT_EQ(first[5], 0);
    EXPECT_GE(first[4], -65);
    EXPECT_LE(first[4], -55);
    EXPECT_LT(first[2], 76000);
    // The second starts above the field this very frame and heads down.
    EXPECT_EQ(second[0], 2);
    EXPECT_EQ(second[5], 1);
    EXPECT_GE(second[4], 55);
    EXPECT_LE(second[4], 65);
    // No record of the pool other than the two beams is live.
    EXPECT_EQ(s->CountLive({2, 99}), 0);
}

// After 40 frames the pools 5000 to 5099 and 5100 to 5199 each hold 8 live records. Each strike's
// word 2 lies between 110 above and 50 below the target's screen y, compared at 100 times screen
// units.
TEST_F(Spells0650Test, StrikesOf672CrossTheRowFromEitherSide)
{
    battle->targetSlot = 13;
    CSpell* s = Build(672, 1);
    const int ty = s->GetTargetScreenY();
    for (int f = 0; f < 40; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({5000, 5099}), 8);
    EXPECT_EQ(s->CountLive({5100, 5199}), 8);
    for (int r = 5000; r < 5008; r++) {
        const int32_t* strike = s->ScratchRecord({5000, 5099}, r);
        EXPECT_GE(strike[1], 10000);
        EXPECT_LE(strike[1], 70000);
        EXPECT_GE(strike[2], 100 * (ty - 110));
        EXPECT_LE(strike[2], 100 * (ty + 50));
        const int32_t* blade = s->ScratchRecord({5100, 5199}, r + 100);
        // A heading of 155 or more is taken 180 lower, so a blade pointing the other way across
        // the row is held to the same window of 25 either side of level.
        const int heading = blade[4] >= 155 ? blade[4] - 180 : blade[4];
        EXPECT_GE(heading, -25) << r;
        EXPECT_LE(heading, 25) << r;
    }
    // The shake falls by 2 a frame in each block of six after the first strike's burst.
    const int expected[][2] = {{9, 0}, {10, 12}, {15, 2}, {16, 16}, {21, 6}, {40, 16}, {45, 6}, {46, 12}, {57, 1}, {58, 0}};
    for (const auto& e : expected) {
        // Each checkpoint builds a new 672 and replays from frame 0, so each value is read on
        // exactly its frame. For example 12 at frame 10 falls 2 a frame to 2 at frame 15, and 16
        // at frame 16 falls to 6 at frame 21.
        CSpell* again = Build(672, 1);
        for (int f = 0; f <= e[0]; f++) again->Animate(f);
        EXPECT_EQ(game->shakeAmplitude, e[1]) << e[0];
    }
}

// Without ability 305 the hook of 673 and 674 costs 5 and changes nothing. With it, it costs 10
// and raises the reserve unit's two entries (10 and 12 for 673, 11 and 13 for 674): 95 to 100 and
// 10 to 22. Ability 434 then takes one draw, and a low enough draw doubles the second rise to +24.
// At level 1, 32 does and 33 does not; at level 3, 2 does and 3 does not. The front unit in slot 1
// and the empty slot 6 are untouched.
TEST_F(Spells0650Test, HookOf673And674SharesWithTheReserve)
{
    struct Case {
        int id, ability305, ability434;
        std::vector<int> draws;
        int first, second;  // the reserve unit's two statuses after the hook, from 95 and 10
    };
    const Case cases[] = {
        {673, 0, 0, {}, 95, 10},
        {673, 1, 0, {}, 100, 22},
        {674, 1, 0, {}, 100, 22},
        {674, 1, 1, {32}, 100, 34},
        {674, 1, 1, {33}, 100, 22},
        {673, 1, 3, {2}, 100, 34},
        {673, 1, 3, {3}, 100, 22},
    };
    // The reserve unit is in slot 5 and the front unit in slot 1; only the reserve is meant to
    // change.
    CUnit* reserve = Put(5, 3);
    CUnit* front = Put(1, 2);
    for (const Case& c : cases) {
        const int first = c.id == 673 ? 10 : 11;
        const int second = c.id == 673 ? 12 : 13;
        ForgetAbilities(1);
        if (c.ability305) GiveAbility(1, 305, c.ability305);
        if (c.ability434) GiveAbility(1, 434, c.ability434);
        reserve->status[first] = {95, 4};
        reserve->status[second] = {10, 4};
        front->status[first] = {0, 0};
        CSpell* s = BuildAs(0, c.id, 1);
        EXPECT_EQ(s->cost, c.ability305 ? 10 : 5) << c.id;
        KitTest_ClearRandQueue();
        // An empty list queues nothing, so the cases without ability 434 must take no draw at all.
        KitTest_QueueRand(c.draws);
        s->OnImpact();
        EXPECT_EQ(KitTest_PendingRand(), 0) << c.id;
        EXPECT_EQ(reserve->status[first].value, c.first) << c.id << " " << c.ability434;
        EXPECT_EQ(reserve->status[second].value, c.second) << c.id << " " << c.ability434;
        EXPECT_EQ(reserve->status[first].aux, 4);
        EXPECT_EQ(front->status[first].value, 0);
        EXPECT_EQ(battle->GetUnit(6), nullptr);
    }
}

TEST_F(Spells0650Test, EveryAnimationRunsToItsEnd)
{
    // All 23 listed spells, 656 and 670 to 674 included, run to their end under seed 2066.
    const BlockAnimation cases[] = {
        {650, 20, 60, true, 13}, {651, 20, 60, true, 12},  {652, 15, 60, true, 14},  {653, 34, 78, false, 13},
        {654, 30, 70, false, 0}, {655, 60, 110, true, 15}, {657, 30, 70, false, 1}, {658, 30, 70, false, 2},
        {660, 40, 75, true, 13}, {661, 40, 90, true, 12},  {662, 20, 50, false, 1}, {663, 24, 70, true, 0},
        {665, 45, 90, false, 13}, {666, 45, 90, false, 14}, {667, 30, 60, false, 12}, {668, 20, 50, false, 0},
        {669, 18, 64, true, 15}, {673, 90, 120, false, 0}, {674, 90, 120, false, 1},
        {656, 40, 80, true, 13},  {670, 32, 90, true, 12},  {671, 32, 90, true, 14},  {672, 46, 80, true, 13},
    };
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(2066);
    PlayBlockToItsEnd(cases);
}

}  // namespace

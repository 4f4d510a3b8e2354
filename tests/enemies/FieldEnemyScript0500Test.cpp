// Field enemies 510..541 under scripted GetRand: the ranges of every script, the second draws of
// 513, 515 and 539, the first aim of 538 and the alternating turns of 512 and 521.
#include <gtest/gtest.h>

#include "FieldEnemyFixture.h"
#include "enemies/CFieldEnemy.h"

using enemy_test::CallsOf;
using enemy_test::FieldEnemyClassesIn;
using enemy_test::FieldEnemyFixture;
using enemy_test::Queued;
using enemy_test::kMode0Bound;
using enemy_test::kMode0Draw;
using enemy_test::kMode1Bound;
using enemy_test::kMode1Draw;
using enemy_test::kOnItself;

class FieldEnemyScript0500 : public FieldEnemyFixture {
protected:
    // Runs one turn with the script's draws (r, and s where it makes one) scripted, and checks
    // the one action it queued and the draws it made: the script's first, the lottery's last.
    void ExpectTurn(CUnit* u, std::vector<int> draws, int skill, int mode, int level = 1)
    {
        std::vector<int> bounds(draws.size(), 99);
        int target = u->slot;
        if (mode == 0) {
            draws.push_back(kMode0Draw.draw);
            bounds.push_back(kMode0Bound);
            target = kMode0Draw.slot;
        } else if (mode == 1) {
            draws.push_back(kMode1Draw.draw);
            bounds.push_back(kMode1Bound);
            target = kMode1Draw.slot;
        } else if (mode == 3) {
            target = 0;
        }
        KitTest_QueueRand(draws);
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, bounds);
        EXPECT_EQ(t.queued, std::vector<Queued>({{skill, u->slot, target, level}}));
        EXPECT_EQ(KitTest_PendingRand(), 0);
        KitTest_ClearRandQueue();
    }
};

// Each range of each script with one draw at its edges: the turn, r, the skill and its aim.
TEST_F(FieldEnemyScript0500, RangesOfTheScripts)
{
    struct Case {
        int number;
        int turn;
        int r;
        int skill;
        int mode;  // PickTarget mode, or kOnItself
        int level = 1;
    };
    const Case cases[] = {
        {510, 1, 49, 10000, 0}, {510, 1, 50, 20171, 0, 4}, {510, 2, 99, 20171, 0, 4},
        {511, 1, 49, 20064, 0}, {511, 2, 50, 20066, 0},
        {512, 1, 0, 20074, 1}, {512, 1, 99, 20074, 1}, {512, 2, 0, 20023, 0}, {512, 2, 99, 20023, 0},
        {512, 3, 50, 20074, 1}, {512, 6, 50, 20023, 0},
        {514, 1, 69, 20046, 0}, {514, 1, 70, 20102, 1}, {514, 2, 99, 20102, 1},
        {520, 1, 39, 20078, 0}, {520, 1, 40, 20016, 1}, {520, 1, 54, 20016, 1}, {520, 1, 55, 20017, 0},
        {520, 1, 69, 20017, 0}, {520, 1, 70, 20022, 1}, {520, 1, 84, 20022, 1}, {520, 2, 85, 20023, 0},
        {521, 1, 49, 20071, kOnItself}, {521, 1, 50, 20077, 0}, {521, 3, 0, 20071, kOnItself},
        {521, 3, 99, 20077, 0}, {521, 2, 32, 20048, 0}, {521, 2, 33, 20001, kOnItself},
        {521, 2, 66, 20001, kOnItself}, {521, 2, 67, 20091, 1}, {521, 4, 0, 20048, 0}, {521, 4, 99, 20091, 1},
        {522, 1, 23, 20152, 0}, {522, 1, 24, 20132, 0}, {522, 1, 61, 20132, 0}, {522, 2, 62, 20133, 0},
        {523, 1, 32, 20085, 0}, {523, 1, 33, 20061, 0}, {523, 1, 66, 20061, 0}, {523, 2, 67, 20022, 1, 10},
        {530, 1, 0, 20092, 1}, {530, 2, 99, 20092, 1},
        {531, 1, 39, 20149, 3}, {531, 1, 40, 20148, 0}, {531, 2, 0, 20149, 3},
        {532, 1, 0, 20131, 0}, {532, 2, 99, 20131, 0},
        {535, 1, 19, 20000, 0, 70}, {535, 1, 20, 20047, 0, 20}, {535, 1, 39, 20047, 0, 20},
        {535, 2, 40, 20049, 0, 20},
        {536, 1, 0, 20062, 1}, {536, 2, 99, 20062, 1},
        {537, 1, 0, 20107, 0, 15}, {537, 2, 99, 20107, 0, 15},
        {538, 1, 0, 20174, 3}, {538, 1, 99, 20174, 3}, {538, 2, 65, 1320, 0}, {538, 2, 66, 20174, 0},
        {538, 3, 0, 1320, 0},
        {540, 1, 29, 20022, 1}, {540, 1, 30, 20175, 0, 7}, {540, 1, 69, 20175, 0, 7}, {540, 2, 70, 20065, 0, 7},
        {541, 1, 32, 20171, 1}, {541, 1, 33, 20174, 1}, {541, 1, 49, 20174, 1}, {541, 2, 50, 20083, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " turn " << c.turn << " r " << c.r);
        CUnit* u = Build(c.number, 1, 13);
        for (int earlier = 1; earlier < c.turn; earlier++) RunTurn(u);
        ExpectTurn(u, {c.r}, c.skill, c.mode, c.level);
    }
}

// 538 aims its opening at the first occupied front slot, later actions by the weighted lottery.
TEST_F(FieldEnemyScript0500, FirstAimOf538)
{
    DeleteUnit(battle->units[0]);
    battle->units[0] = nullptr;
    CUnit* u = Build(538, 1);
    KitTest_QueueRand({0});
    const Turn first = RunTurn(u);
    EXPECT_EQ(first.drawBounds, std::vector<int>({99}));
    EXPECT_EQ(first.queued, std::vector<Queued>({{20174, 12, 1, 1}}));
    for (int turn = 2; turn <= 4; turn++) {
        SCOPED_TRACE(turn);
        KitTest_QueueRand({99, 0});
        const Turn t = RunTurn(u);
        // Slots 1..3 left: the lottery's weights 30, 10, 3 give draw 0 to slot 1.
        EXPECT_EQ(t.drawBounds, std::vector<int>({99, 42}));
        EXPECT_EQ(t.queued, std::vector<Queued>({{20174, 12, 1, 1}}));
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }
}

// 513 draws once on its first turn and never uses 20116 then; from turn 2 on it draws twice,
// and its second draw below 50 sends it to 20116 on itself at level 20.
TEST_F(FieldEnemyScript0500, SecondDrawOf513)
{
    for (int r : {0, 49, 50, 99}) {
        SCOPED_TRACE(testing::Message() << "turn 1, r " << r);
        CUnit* u = Build(513, 1);
        ExpectTurn(u, {r}, r <= 49 ? 20064 : 20066, 0);
    }
    struct Case {
        int turn;
        int r;
        int s;
        int skill;
        int mode;
        int level;
    };
    const Case cases[] = {
        {2, 0, 0, 20116, kOnItself, 20},  {2, 99, 49, 20116, kOnItself, 20}, {2, 49, 50, 20064, 0, 1},
        {2, 50, 50, 20066, 0, 1},         {2, 0, 99, 20064, 0, 1},           {5, 99, 99, 20066, 0, 1},
        {5, 50, 10, 20116, kOnItself, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " r " << c.r << " s " << c.s);
        CUnit* u = Build(513, 1);
        for (int earlier = 1; earlier < c.turn; earlier++) RunTurn(u);
        ExpectTurn(u, {c.r, c.s}, c.skill, c.mode, c.level);
    }
}

// 515 flees on a second draw of 0..32, whatever r and the turn are.
TEST_F(FieldEnemyScript0500, FlightOf515)
{
    CUnit* u = Build(515, 1);
    for (int turn = 1; turn <= 6; turn++) {
        SCOPED_TRACE(turn);
        const int r = turn % 2 == 0 ? 0 : 99;
        ExpectTurn(u, {r, 32}, 10071, kOnItself);
        ExpectTurn(u, {r, 0}, 10071, kOnItself);
        ExpectTurn(u, {r, 33}, r <= 49 ? 20017 : 20013, 0);
        ExpectTurn(u, {49, 99}, 20017, 0);
        ExpectTurn(u, {50, 99}, 20013, 0);
    }
}

// 539 flees when its second draw is below 33 times its turn number, else uses 20079 on itself.
TEST_F(FieldEnemyScript0500, FlightOf539GrowsWithItsTurns)
{
    struct Case {
        int turn;
        int s;
        int skill;
    };
    const Case cases[] = {
        {1, 0, 10071},  {1, 32, 10071},  {1, 33, 20079}, {1, 99, 20079}, {2, 65, 10071},
        {2, 66, 20079}, {3, 98, 10071},  {3, 99, 20079}, {4, 99, 10071}, {10, 99, 10071},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " s " << c.s);
        CUnit* u = Build(539, 1);
        u->aiScratch[99] = c.turn - 1;
        ExpectTurn(u, {50, c.s}, c.skill, kOnItself);
        EXPECT_EQ(u->aiScratch[99], c.turn);
    }
    // Turns 4 and up flee on any draw.
    CUnit* u = Build(539, 1);
    u->aiScratch[99] = 3;
    for (int turn = 4; turn <= 8; turn++) ExpectTurn(u, {0, 99}, 10071, kOnItself);
}

// The tier-2 rows of 514 and 532, and the "48+_" picture of 535.
TEST_F(FieldEnemyScript0500, TierTwoRowsAndPictures)
{
    struct Case {
        int number;
        int64_t attack, defence, magic, mind, agility, accuracy;
    };
    const Case cases[] = {
        {514, 180000, 99400, 180000, 99400, 1222, 150},
        {532, 200000, 6400, 1000, 6400, 339, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CUnit* u = Build(c.number, 2);
        EXPECT_EQ(u->stats[StatAttack], c.attack);
        EXPECT_EQ(u->stats[StatDefence], c.defence);
        EXPECT_EQ(u->stats[StatMagic], c.magic);
        EXPECT_EQ(u->stats[StatMind], c.mind);
        EXPECT_EQ(u->stats[StatAgility], c.agility);
        EXPECT_EQ(u->stats[StatAccuracy], c.accuracy);
        EXPECT_EQ(u->stats[StatEvasion], 0);
        EXPECT_EQ(u->shadowScale, 80);
    }

    CUnit* u = nullptr;
    const std::vector<std::string> log = BuildRecorded(535, 1, &u);
    const std::vector<std::string> loads = CallsOf(log, "LoadGraph");
    ASSERT_EQ(loads.size(), 1u);
    const std::string path = std::string("img3/Enemy/48+_") + EnemyName(535) + ".png";
    EXPECT_NE(loads[0].find("\"" + path + "\""), std::string::npos) << loads[0];

    // 539: every element 100, ailments 33 but instant death 77, debuffs 33, one drop.
    CUnit* odd = Build(539, 1);
    for (int e = 0; e < kElementCount; e++) EXPECT_EQ(odd->stats[StatElementResist + e], 100) << e;
    for (int a = 0; a < 7; a++) EXPECT_EQ(odd->stats[StatAilmentResist + a], a == 6 ? 77 : 33) << a;
    for (int d = 0; d < 7; d++) EXPECT_EQ(odd->stats[StatDebuffResist + d], 33) << d;
    for (int k = 0; k < kRaceCount; k++) EXPECT_EQ(odd->raceFlags[k], k == 12 ? 1 : 0) << k;
}

// Ten turns of every class of the block, first with a full action queue (the action is
// dropped, but the turn is counted and the draws made) and then with room for it. The script's
// draws come before any target lottery: two from 513's second turn on and on every turn of 515
// and 539, one otherwise.
TEST_F(FieldEnemyScript0500, EveryClassRunsTenTurnsWithAndWithoutAFullQueue)
{
    const std::vector<int> numbers = FieldEnemyClassesIn(500, 599);
    ASSERT_EQ(numbers.size(), 20u);
    RunTenTurnsEach(numbers, [](int number, const Turn& t) {
        // These draw a second number on every turn with room.
        const bool twice = number == 513 || number == 515 || number == 539;
        int draws99 = 0;
        for (int b : t.drawBounds) draws99 += b == 99;
        EXPECT_EQ(draws99, twice ? 2 : 1);
    });
}

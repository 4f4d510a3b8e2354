// A battle against 9042 run headless through the battle's own frames on a seeded generator: the
// party strikes it down, it gets up once through the battle's aftermath, spends its second life
// on its two actions, and pays its rewards only at its second fall. The tick screen after the
// revival is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/battle/ScriptedBattleSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using partytest::GeneratedContent;
using partytest::ScreenshotDir;
using partytest::World;
using scriptedbattle::FirstFloorWithThree;

namespace {

constexpr int kBoss = 13;

struct Action {
    int skillId;
    int caster;
    int target;
    int level;
};

bool operator==(const Action& a, const Action& b)
{
    return a.skillId == b.skillId && a.caster == b.caster && a.target == b.target && a.level == b.level;
}

class Boss9042Run : public ::testing::Test {
protected:
    std::string content;
    std::unique_ptr<content_test::InFolder> inContent;
    std::unique_ptr<World> w;
    std::unique_ptr<CBattleManager> battle;

    void SetUp() override
    {
        content = GeneratedContent();
        ASSERT_FALSE(content.empty()) << "the content generator did not run";
        inContent = std::make_unique<content_test::InFolder>(content);
        w = std::make_unique<World>(false);
        battle = MakeBattleIn(*w);
        FirstFloorWithThree(*w);
        battle->BuildPartyUnits();
        // Its fire on the whole front row would otherwise end the battle before its second fall.
        for (int s = 0; s < kFrontSlots; s++) {
            if (!battle->units[s]) continue;
            battle->units[s]->stats[StatMaxHp] = 1000000;
            battle->units[s]->hp = 1000000;
        }
        battle->battleKind = 1;
        battle->CreateEnemy(kBoss, 9042, 1);
        for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 0;
        SetDrawScreen(DX_SCREEN_BACK);
        KitTest_SeedRand(2026);
        battle->phase = 1;
    }

    void TearDown() override
    {
        battle.reset();
        w.reset();
        inContent.reset();
    }

    CUnit* Boss() const { return battle->units[kBoss]; }
    int32_t Defeats() const { return w->roster->words[Word::DefeatCounts + 9042]; }

    // One frame of the battle, drawn; the party keeps its HP and never gets a turn of its own,
    // so the boss's turns can be watched without a command menu waiting for input.
    void Frame()
    {
        for (int s = 0; s < kFrontSlots; s++) {
            if (!battle->units[s]) continue;
            battle->gauges[s] = 0;
            battle->units[s]->hp = battle->units[s]->stats[StatMaxHp];
        }
        ClsDrawScreen();
        w->system->sceneTimer++;
        battle->RunFrame();
    }

    // The level-30 member strikes the boss, left at 1 HP, with the common attack; frames run
    // until the battle has dealt with the blow.
    void StrikeDown()
    {
        Boss()->hp = 1;
        // A sure, heavy blow: whatever the boss's second life did to the party, it lands and fells.
        battle->units[2]->stats[StatAccuracy] = 100000;
        battle->units[2]->stats[StatAttack] = 1000000;
        battle->QueueAction(10000, 2, kBoss, 1);
        for (int frame = 0; frame < 400; frame++) {
            Frame();
            if (battle->phase != 3 && battle->phase != 4 && battle->queue[0].skillId != 10000) return;
        }
        FAIL() << "the blow never ended";
    }
};

}  // namespace

TEST_F(Boss9042Run, GetsUpOnceThenFallsWithItsRewards)
{
    ASSERT_NE(Boss(), nullptr);
    ASSERT_GT(Boss()->sprite, 0);
    const int64_t maxHp = Boss()->stats[StatMaxHp];
    EXPECT_EQ(maxHp, 18344);

    // The first fall: it stays in its slot, up again at 1 HP with a gauge of 20000 and 20056 at
    // level 10 on itself at the head of the queue, and pays nothing.
    StrikeDown();
    ASSERT_NE(Boss(), nullptr) << "9042 was removed at its first fall";
    EXPECT_EQ(Boss()->hp, 1);
    EXPECT_EQ(Boss()->stats[StatMaxHp], maxHp);
    EXPECT_EQ(Boss()->aiScratch[20], 1);
    EXPECT_EQ(battle->gauges[kBoss], 20000);
    EXPECT_EQ(battle->downFlags[kBoss], 0);
    const ActionQueueEntry head = battle->queue[0];
    EXPECT_EQ((Action{head.skillId, head.casterSlot, head.targetSlot, head.level}), (Action{20056, kBoss, kBoss, 10}));
    EXPECT_EQ(battle->phase, 1);
    EXPECT_EQ(battle->battleExp, 0);
    EXPECT_EQ(battle->battleMoney, 0);
    EXPECT_EQ(Defeats(), 0);

    // Its second life: odd turns 20045 at level 6 on itself, even turns 582 on a front member.
    std::vector<Action> chosen;
    bool shot = false;
    for (int frame = 0; frame < 3000 && chosen.size() < 4; frame++) {
        const int turnsBefore = Boss()->aiScratch[99];
        Frame();
        ASSERT_NE(Boss(), nullptr);
        if (!shot && battle->phase == 1 && battle->queue[0].skillId == -1) {
            // The tick screen once the revival's own action is served.
            ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (ScreenshotDir() + "/boss_9042_revived_tick.png").c_str()), 0);
            shot = true;
        }
        if (Boss()->aiScratch[99] != turnsBefore) {
            const ActionQueueEntry& q = battle->queue[0];
            chosen.push_back({q.skillId, q.casterSlot, q.targetSlot, q.level});
        }
    }
    EXPECT_TRUE(shot);
    ASSERT_EQ(chosen.size(), 4u);
    for (size_t k = 0; k < chosen.size(); k++) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(chosen[k].caster, kBoss);
        if (k % 2 == 0) {
            EXPECT_EQ(chosen[k], (Action{20045, kBoss, kBoss, 6}));
        } else {
            EXPECT_EQ(chosen[k].skillId, 582);
            EXPECT_EQ(chosen[k].level, 1);
            EXPECT_TRUE(chosen[k].target >= 0 && chosen[k].target < kFrontSlots) << chosen[k].target;
        }
    }
    EXPECT_EQ(Boss()->aiScratch[20], 1);

    // The second fall ends the battle and pays in full.
    while (battle->queue[0].skillId != -1) Frame();
    StrikeDown();
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_EQ(battle->battleExp, 880);
    EXPECT_EQ(battle->battleMoney, 400);
    EXPECT_EQ(Defeats(), 1);
    EXPECT_EQ(battle->phase, 10);
}

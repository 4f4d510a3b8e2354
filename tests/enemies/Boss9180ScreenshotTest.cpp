// The battle of floor 18 run headless on a seeded generator: 9180 with its two companions in
// slots 15 and 16, as the event sets them up, each taking its first turn through the battle's
// own tick phase; the tick screen is then drawn and saved.
#include <gtest/gtest.h>

#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/battle/ScriptedBattleSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using namespace partytest;
using namespace scriptedbattle;

namespace {

uint32_t Pixel(int x, int y)
{
    return KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu;
}

TEST(Boss9180Screenshot, TickScreenWithBothCompanions)
{
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    FirstFloorWithThree(w);
    battle->BuildPartyUnits();
    battle->battleKind = 1;

    const int slots[3] = {13, 15, 16};
    const int numbers[3] = {9180, 9181, 9182};
    for (int k = 0; k < 3; k++) battle->CreateEnemy(slots[k], numbers[k], 1);
    for (int k = 0; k < 3; k++) {
        ASSERT_NE(battle->units[slots[k]], nullptr);
        ASSERT_GT(battle->units[slots[k]]->sprite, 0) << numbers[k];
    }
    for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 0;
    battle->gauges[13] = 9990;
    battle->gauges[15] = 9980;
    battle->gauges[16] = 9970;

    // Level-82 foes against a first-floor party: the party is made to outlast any blow.
    for (int s = 0; s < kFrontSlots; s++) {
        if (battle->units[s]) battle->units[s]->stats[StatMaxHp] = 1000000000;
    }
    battle->phase = 1;
    KitTest_SeedRand(1810);
    ActionQueueEntry first[3] = {};
    bool chose[3] = {false, false, false};
    for (int frame = 0; frame < 4000 && !(chose[0] && chose[1] && chose[2]); frame++) {
        // The party never gets a turn and keeps its HP, so the three can be watched without a menu
        // waiting or the battle ending.
        for (int s = 0; s < kFrontSlots; s++) {
            if (!battle->units[s]) continue;
            battle->gauges[s] = 0;
            battle->units[s]->hp = battle->units[s]->stats[StatMaxHp];
        }
        int before[3];
        for (int k = 0; k < 3; k++) before[k] = battle->units[slots[k]] ? battle->units[slots[k]]->aiScratch[99] : 0;
        w.system->sceneTimer++;
        battle->RunFrame();
        for (int k = 0; k < 3; k++) {
            const CUnit* u = battle->units[slots[k]];
            if (!chose[k] && u && u->aiScratch[99] != before[k]) {
                chose[k] = true;
                for (const ActionQueueEntry& e : battle->queue) {
                    if (e.casterSlot == slots[k]) first[k] = e;
                }
            }
        }
    }
    ASSERT_TRUE(chose[0] && chose[1] && chose[2]) << chose[0] << chose[1] << chose[2] << " phase " << battle->phase;
    // With both companions standing 9180 keeps to its table; 9182 opens by guarding.
    EXPECT_NE(first[0].skillId, 20142);
    EXPECT_EQ(first[2].skillId, 20143);
    EXPECT_EQ(first[2].targetSlot, 16);
    EXPECT_EQ(first[1].casterSlot, 15);

    while (battle->phase != 1 || battle->queue[0].skillId != -1) {
        for (int s = 0; s < kFrontSlots; s++) {
            if (!battle->units[s]) continue;
            battle->gauges[s] = 0;
            battle->units[s]->hp = battle->units[s]->stats[StatMaxHp];
        }
        w.system->sceneTimer++;
        battle->RunFrame();
        if (w.system->sceneTimer > 5000) FAIL() << "the queued actions never ended";
    }
    SetDrawScreen(DX_SCREEN_BACK);
    ClsDrawScreen();
    DrawBattleTick(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (ScreenshotDir() + "/boss_9180_companions_tick.png").c_str()), 0);
    // The three placeholder pictures stand over their slots: 13 at (400, 380), 15 at (275, 260),
    // 16 at (525, 260); slot 12's place stays bare.
    EXPECT_NE(Pixel(400, 380), Pixel(5, 380));
    EXPECT_NE(Pixel(275, 260), Pixel(5, 260));
    EXPECT_NE(Pixel(525, 260), Pixel(5, 260));
}

}  // namespace

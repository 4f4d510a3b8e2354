// The three shadows of the deep floor's line-up run headless on a seeded generator: 2021, 2045 and
// 2049 in slots 12..14 as their event sets them up, each taking its first turn through the
// battle's own tick phase; the tick screen is then drawn and saved.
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

// Keeps the party out of the way: no turn of its own, and HP that outlasts any blow of foes
// two hundred levels above it, so the three can be watched without a menu or an end.
void HoldTheParty(CBattleManager& battle)
{
    for (int s = 0; s < kFrontSlots; s++) {
        if (!battle.units[s]) continue;
        battle.gauges[s] = 0;
        battle.units[s]->hp = battle.units[s]->stats[StatMaxHp];
    }
}

TEST(ShadowFormScreenshot, TheThreeShadowsOfTheDeepLineUp)
{
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    FirstFloorWithThree(w);
    battle->BuildPartyUnits();
    battle->battleKind = 1;

    const int slots[3] = {12, 13, 14};
    const int numbers[3] = {2021, 2045, 2049};
    for (int k = 0; k < 3; k++) battle->CreateEnemy(slots[k], numbers[k], 1);
    for (int k = 0; k < 3; k++) {
        ASSERT_NE(battle->units[slots[k]], nullptr);
        ASSERT_GT(battle->units[slots[k]]->sprite, 0) << numbers[k];
    }
    for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 0;
    battle->gauges[12] = 9990;
    battle->gauges[13] = 9980;
    battle->gauges[14] = 9970;
    for (int s = 0; s < kFrontSlots; s++) {
        if (battle->units[s]) battle->units[s]->stats[StatMaxHp] = 1000000000;
    }
    battle->phase = 1;
    KitTest_SeedRand(4719);
    ActionQueueEntry first[3] = {};
    bool chose[3] = {false, false, false};
    for (int frame = 0; frame < 4000 && !(chose[0] && chose[1] && chose[2]); frame++) {
        HoldTheParty(*battle);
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
    // 2021 opens with one of its own three spells at a front member; 2045's first (odd) turn is
    // its spell on itself; 2049, with both partners standing, keeps to its table.
    EXPECT_GE(first[0].skillId, 600);
    EXPECT_LE(first[0].skillId, 602);
    EXPECT_LT(first[0].targetSlot, kFrontSlots);
    EXPECT_EQ(first[1].skillId, 20198);
    EXPECT_EQ(first[1].targetSlot, 13);
    EXPECT_EQ(first[1].level, 16);
    EXPECT_EQ(first[2].casterSlot, 14);
    EXPECT_NE(first[2].skillId, 20199);
    EXPECT_NE(first[2].skillId, 20200);

    while (battle->phase != 1 || battle->queue[0].skillId != -1) {
        HoldTheParty(*battle);
        w.system->sceneTimer++;
        battle->RunFrame();
        if (w.system->sceneTimer > 5000) FAIL() << "the queued actions never ended";
    }
    SetDrawScreen(DX_SCREEN_BACK);
    ClsDrawScreen();
    DrawBattleTick(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (ScreenshotDir() + "/shadow_forms_4719_tick.png").c_str()), 0);
    // The three placeholder pictures stand over the front enemy row: 12 at (150, 380), 13 at
    // (400, 380), 14 at (650, 380).
    EXPECT_NE(Pixel(150, 380), Pixel(5, 380));
    EXPECT_NE(Pixel(400, 380), Pixel(5, 380));
    EXPECT_NE(Pixel(650, 380), Pixel(5, 380));
}

}  // namespace

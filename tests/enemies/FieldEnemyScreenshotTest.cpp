// A battle against two field enemies built by the battle's own factory, run headless through
// its tick phase on a seeded generator until both have chosen an action, then drawn and saved.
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

using partytest::GeneratedContent;
using partytest::ScreenPixel;
using partytest::ScreenshotDir;
using partytest::World;
using scriptedbattle::FirstFloorWithThree;

namespace {

TEST(FieldEnemyScreenshot, TickScreenAgainst201And291)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    FirstFloorWithThree(w);
    battle->BuildPartyUnits();

    battle->CreateEnemy(12, 201, 1);
    battle->CreateEnemy(13, 291, 1);
    CUnit* guard = battle->units[12];
    CUnit* loner = battle->units[13];
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(loner, nullptr);
    ASSERT_GT(guard->sprite, 0);
    ASSERT_GT(loner->sprite, 0);
    // Both enemies are due before anyone in the party.
    for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 0;
    battle->gauges[12] = 9990;
    battle->gauges[13] = 9980;

    battle->phase = 1;
    KitTest_SeedRand(2026);
    for (int frame = 0; frame < 200 && (guard->aiScratch[99] == 0 || loner->aiScratch[99] == 0); frame++) {
        w.system->sceneTimer++;
        battle->RunFrame();
    }
    EXPECT_EQ(guard->aiScratch[99], 1);
    EXPECT_EQ(loner->aiScratch[99], 1);
    // 201 raised its guard as it chose; 291, not alone, kept to itself.
    EXPECT_EQ(guard->stats[StatEvasion], 128);

    battle->phase = 1;
    SetDrawScreen(DX_SCREEN_BACK);
    ClsDrawScreen();
    DrawBattleTick(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/field_enemies_201_291_tick.png").c_str()), 0);
    // The two placeholder pictures stand over their slots (x 150 and 400, y 380).
    EXPECT_NE(ScreenPixel(150, 380), ScreenPixel(5, 380));
    EXPECT_NE(ScreenPixel(400, 380), ScreenPixel(5, 380));
}

}  // namespace

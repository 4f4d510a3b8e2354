// A battle against 302 driven below half its HP, run headless through the tick and execution
// phases on a seeded generator: it gathers itself, and the screen is saved while that runs.
#include <gtest/gtest.h>

#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using partytest::GeneratedContent;
using partytest::ScreenPixel;
using partytest::ScreenshotDir;
using partytest::World;

namespace {

TEST(FieldEnemyScreenshot, ExecutionScreenOf302GatheringItself)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    w.labyrinth->pictures.BG = LoadGraph("img1/Dungeon/F1/BG.png", 0);
    w.labyrinth->FloorTint[0] = 255;
    w.labyrinth->FloorTint[1] = 255;
    w.labyrinth->FloorTint[2] = 255;
    for (int c = 1; c <= 3; ++c) {
        w.Recruit(c, 10 * c);
        w.Formation(c - 1) = c;
    }
    battle->BuildPartyUnits();

    battle->CreateEnemy(13, 302, 1);
    CUnit* beast = battle->units[13];
    ASSERT_NE(beast, nullptr);
    ASSERT_GT(beast->sprite, 0);
    // Worn down to one HP below half: its next turn starts the phase.
    beast->hp = beast->stats[StatMaxHp] / 2 - 1;
    for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 0;
    battle->gauges[13] = 9990;

    SetDrawScreen(DX_SCREEN_BACK);
    battle->phase = 1;
    KitTest_SeedRand(2026);
    for (int frame = 0; frame < 200 && beast->aiScratch[99] == 0; frame++) {
        w.system->sceneTimer++;
        battle->RunFrame();
    }
    ASSERT_EQ(beast->aiScratch[99], 1);
    EXPECT_EQ(beast->aiScratch[10], 1);
    EXPECT_EQ(beast->aiScratch[20], 1);

    // On to the execution of its concentration, a few frames in.
    int executing = 0;
    for (int frame = 0; frame < 400 && executing < 12; frame++) {
        w.system->sceneTimer++;
        battle->RunFrame();
        if (battle->phase == 3 && battle->currentSkill && battle->currentSkill->id == 10060) executing++;
    }
    ASSERT_EQ(executing, 12) << "the concentration was not carried out";
    EXPECT_EQ(battle->actorSlot, 13);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/field_enemy_302_phase.png").c_str()), 0);
    // Its placeholder picture stands over slot 13 (x 400, y 380).
    EXPECT_NE(ScreenPixel(400, 380), ScreenPixel(5, 380));
}

}  // namespace

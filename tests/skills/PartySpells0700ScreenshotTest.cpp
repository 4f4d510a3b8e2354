// Roster characters 41 to 48 cast their spells at three foes through the battle's own frame loop,
// drawn with the generated placeholder pictures; a frame of each cast is kept as a screenshot.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/battle/ScriptedBattleSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using partytest::GeneratedContent;
using partytest::ScreenshotDir;
using partytest::World;
using scriptedbattle::LitPixels;
using scriptedbattle::RunOneAction;
using scriptedbattle::StandingFoe;

namespace {

// The first floor's backdrop, the given characters in the front row at level 20 with MP to
// spare, and three standing foes; the battle draws to the back screen.
std::unique_ptr<CBattleManager> FrontRowAgainstThree(World& w, std::initializer_list<int> characters)
{
    w.labyrinth->pictures.BG = LoadGraph("img1/Dungeon/F1/BG.png", 0);
    for (int k = 0; k < 3; k++) w.labyrinth->FloorTint[k] = 255;
    int slot = 0;
    for (int c : characters) {
        w.Recruit(c, 20);
        w.Formation(slot++) = c;
    }
    auto battle = MakeBattleIn(w);
    battle->BuildPartyUnits();
    for (int k = 0; k < slot; k++) {
        battle->units[k]->mp = battle->units[k]->stats[StatMaxMp] = 200;
        battle->units[k]->stats[StatAccuracy] = 100;
    }
    const char* pictures[3] = {"img1/Enemy/01_敵101.png", "img1/Enemy/01_敵102.png", "img1/Enemy/01_敵103.png"};
    for (int k = 0; k < 3; ++k) battle->units[12 + k] = new StandingFoe(battle.get(), 12 + k, pictures[k]);
    SetDrawScreen(DX_SCREEN_BACK);
    return battle;
}

TEST(PartySpells0700Screenshot, ShardsOf701ThenTheFrontRowReadiedBy718)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = FrontRowAgainstThree(w, {41, 44, 1});
    KitTest_SeedRand(701);
    battle->gauges[1] = 3000;
    battle->gauges[2] = 500;
    const int64_t mpOf44 = battle->units[1]->mp;
    bool saved = false;
    int shardColumn = 0;
    int sides = 0;
    RunOneAction(w, *battle, 701, 0, 13, 1, [&](int frame) {
        ASSERT_EQ(battle->currentSkill->id, 701);
        if (frame != 40) return;
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/party_spell_701_shards.png").c_str()), 0);
        saved = true;
        // The shards pour from the two gates along the middle of the screen; the far sides stay dim.
        shardColumn = LitPixels(300, 500, 100, 500);
        sides = LitPixels(0, 80, 100, 500) + LitPixels(720, 800, 100, 500);
    });
    ASSERT_TRUE(saved);
    EXPECT_GT(shardColumn, 4 * sides + 20);
    // The whole front row paid: 1000 of gauge and 1 MP each, the caster then set to its action value.
    EXPECT_EQ(battle->gauges[0], 4800);
    EXPECT_EQ(battle->gauges[1], 2000);
    EXPECT_EQ(battle->gauges[2], 0);
    EXPECT_EQ(battle->units[1]->mp, mpOf44 - 1);

    battle->gauges[1] = 10000;
    battle->gauges[0] = 4000;
    battle->gauges[2] = 6000;
    battle->units[1]->mp = 134;
    int targetAtFrame1 = -1;
    RunOneAction(w, *battle, 718, 1, 13, 1, [&](int frame) {
        ASSERT_EQ(battle->currentSkill->id, 718);
        if (frame == 1) targetAtFrame1 = battle->targetSlot;
        if (frame == 60) {
            ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/party_spell_718_ready.png").c_str()), 0);
        }
    });
    EXPECT_EQ(targetAtFrame1, 0);
    EXPECT_EQ(battle->gauges[0], 10000);
    EXPECT_EQ(battle->gauges[2], 10000);
    EXPECT_EQ(battle->gauges[1], (134 - battle->currentSkill->cost) * 400);
    EXPECT_EQ(battle->units[1]->mp, 0);
}

TEST(PartySpells0700Screenshot, RingOf724OverAnAllyThenThePriceOf737)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = FrontRowAgainstThree(w, {45, 1, 48});
    KitTest_SeedRand(724);
    battle->units[0]->status[14] = {30, 3};
    battle->units[0]->status[10] = {-20, 3};
    battle->units[1]->status[14] = {95, 2};
    bool saved = false;
    int ring = 0;
    RunOneAction(w, *battle, 724, 0, 1, 1, [&](int frame) {
        ASSERT_EQ(battle->currentSkill->id, 724);
        if (frame != 20) return;
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/party_spell_724_ring.png").c_str()), 0);
        saved = true;
        // The ring of lights stands round the ally in slot 1 (x 260), not round the foes.
        ring = LitPixels(160, 360, 380, 600);
    });
    ASSERT_TRUE(saved);
    EXPECT_GT(ring, 10);
    // 40 % of the caster's +30 agility; the lowered attack is not handed on.
    EXPECT_EQ(battle->units[1]->status[14].value, 100);
    EXPECT_EQ(battle->units[1]->status[10].value, 0);

    const int64_t hp = battle->units[2]->hp;
    RunOneAction(w, *battle, 737, 2, 2, 1, [&](int frame) {
        ASSERT_EQ(battle->currentSkill->id, 737);
        if (frame == 30) {
            ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/party_spell_737_rings.png").c_str()), 0);
        }
    });
    EXPECT_EQ(battle->units[2]->hp, hp - hp * 70 / 100);
    EXPECT_EQ(battle->units[2]->status[14].value, 60);
}

}  // namespace

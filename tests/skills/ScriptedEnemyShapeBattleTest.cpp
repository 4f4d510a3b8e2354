// Enemies 170 and 172 cast their spores and their rising motes through the battle's own loop
// on the generated placeholder content; a frame of the poison spores is kept as a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

using partytest::ScreenshotDir;
using partytest::World;
using scriptedbattle::PlainFieldWithThree;
using scriptedbattle::RunOneAction;
using scriptedbattle::WriteGlow;

namespace {

namespace fs = std::filesystem;

// Pixels of the spores' yellow on the back screen.
int YellowPixels()
{
    int count = 0;
    for (int y = 0; y < 600; y += 2) {
        for (int x = 0; x < 800; x += 2) {
            const uint32_t c = KitTest_GetPixel(DX_SCREEN_BACK, x, y);
            const int r = (c >> 16) & 0xFF;
            const int g = (c >> 8) & 0xFF;
            const int b = c & 0xFF;
            if (r > 120 && g > 120 && b < r / 2) count++;
        }
    }
    return count;
}

TEST(ScriptedEnemyShapeBattle, SporesOf170AndMotesOf172)
{
    const std::string shots = ScreenshotDir();
    content_test::TempDir game;
    // Every picture the block lists as a soft green glow, the spores' own picture as a larger
    // yellow one, so a frame shows where they are.
    std::ifstream manifest(content_test::SourceDir() / "tools" / "content" / "skills-enemy.txt");
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path[0] == '#' || path.find(".png") == std::string::npos) continue;
        fs::create_directories((game.path() / path).parent_path());
        const bool spore = path == "img1/Spell/075.png";
        WriteGlow(game.path() / path, spore ? 96 : 24, spore ? 0xF0E030u : 0x40C040u);
    }
    content_test::InFolder inGame(game.path());
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    battle->BuildPartyUnits();
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(battle->units[slot], nullptr) << slot;
        battle->units[slot]->stats[StatMaxHp] = 100000;
        battle->units[slot]->hp = 100000;
        for (int a = 0; a < 7; a++) battle->units[slot]->stats[StatAilmentResist + a] = 0;
    }
    battle->CreateEnemy(12, 170, 1);
    battle->CreateEnemy(13, 172, 1);
    for (int slot : {12, 13}) {
        ASSERT_NE(battle->units[slot], nullptr) << slot;
        CUnit* u = battle->units[slot];
        u->stats[StatMagic] = 3000;
        u->stats[StatAccuracy] = 3000;
        DeleteGraph(u->sprite, 0);
        u->sprite = KitTest_MakePicture(96, 96, 0xFF7060A0u);
    }
    KitTest_SeedRand(170);

    int before = 0;
    int during = 0;
    RunOneAction(w, *battle, 20072, 12, 0, 3, [&](int f) {
        if (f == 1) before = YellowPixels();
        if (f != 12) return;
        during = YellowPixels();
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/enemyskill_20072_spores.png").c_str()), 0);
    });
    EXPECT_EQ(battle->currentSkill->id, 20072);
    EXPECT_GT(during, before + 200);
    for (int k = 0; k < 3; ++k) {
        EXPECT_LT(battle->units[k]->hp, 100000) << k;
        EXPECT_GT(battle->units[k]->status[0].value, 0) << k;  // the level-3 poison
    }
    EXPECT_EQ(battle->gauges[12], 4000);

    RunOneAction(w, *battle, 20073, 12, 0, 1, [](int) {});
    for (int k = 0; k < 3; ++k) EXPECT_GT(battle->units[k]->status[1].value, 0) << k;
    EXPECT_EQ(battle->gauges[12], 3800);

    // 172 heals its whole side with motes rising over the screen.
    CUnit* hurt = battle->units[12];
    hurt->hp = hurt->stats[StatMaxHp] / 2;
    RunOneAction(w, *battle, 20079, 13, 13, 1, [](int) {});
    EXPECT_GT(hurt->hp, hurt->stats[StatMaxHp] / 2);
    EXPECT_EQ(battle->gauges[13], 6600);
}

}  // namespace

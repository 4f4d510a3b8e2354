// Enemy 107 casts its nature bolt and then its nature storm at the party through the battle's
// own loop, beside an enemy 103, on the generated placeholder content; the storm's impact frame
// is kept as a picture of the build.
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

using namespace partytest;
using namespace scriptedbattle;

namespace {

namespace fs = std::filesystem;

TEST(ScriptedEnemySkillBattle, BoltThenStormOfEnemy107)
{
    const std::string shots = ScreenshotDir();
    content_test::TempDir game;
    // Every picture the block lists, as a small green glow: the storm grows its swirls to many
    // times their size, and at the full placeholder size the casts would take a minute to draw.
    std::ifstream manifest(content_test::SourceDir() / "tools" / "content" / "skills-enemy.txt");
    std::string line;
    uint32_t tint = 0;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path[0] == '#' || path.find(".png") == std::string::npos) continue;
        fs::create_directories((game.path() / path).parent_path());
        // Each step keeps every channel within its byte, so no tint carries into red.
        WriteGlow(game.path() / path, 16, 0x40C040u + (tint++ % 4) * 0x101008u);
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
    }
    battle->CreateEnemy(12, 103, 1);
    battle->CreateEnemy(13, 107, 1);
    // A sure and heavy caster, so each cast shows on the party's HP.
    battle->units[13]->stats[StatMagic] = 3000;
    battle->units[13]->stats[StatAccuracy] = 3000;
    for (int slot : {12, 13}) {
        ASSERT_NE(battle->units[slot], nullptr) << slot;
        DeleteGraph(battle->units[slot]->sprite, 0);
        battle->units[slot]->sprite = KitTest_MakePicture(96, 96, 0xFF70A060u);
    }

    // Runs one action of enemy 107; `atFrame` sees each drawn execution frame.
    auto act = [&](int skill, int target, auto atFrame) { RunOneAction(w, *battle, skill, 13, target, 1, atFrame); };

    KitTest_SeedRand(107);
    act(20004, 1, [](int) {});
    EXPECT_EQ(battle->currentSkill->id, 20004);
    EXPECT_LT(battle->units[1]->hp, 100000);
    EXPECT_EQ(battle->units[0]->hp, 100000);
    EXPECT_EQ(battle->units[2]->hp, 100000);
    EXPECT_EQ(battle->gauges[13], 6000);

    int64_t before[3];
    for (int k = 0; k < 3; ++k) before[k] = battle->units[k]->hp;
    int centre = 0;
    int corner = 0;
    act(20005, 0, [&](int f) {
        if (f != 30) return;
        EXPECT_EQ(battle->animateResult, 1);
        centre = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 400, 300) & 0xFFFFFFu);
        corner = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 790, 30) & 0xFFFFFFu);
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/enemyskill_20005_impact.png").c_str()), 0);
    });
    // The swirl lights the middle of the field above the darkened rest, and the storm reaches
    // the whole party.
    EXPECT_GT(centre, corner);
    for (int k = 0; k < 3; ++k) EXPECT_LT(battle->units[k]->hp, before[k]) << k;
    EXPECT_EQ(battle->gauges[13], 4800);
}

}  // namespace

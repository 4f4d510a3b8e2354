// Enemy 103 in slot 13 splits the screen along a four-member front row through the battle's own
// loop: every member it hits keeps half its HP. Frame 20, the halves apart, is kept as a picture,
// and so is the striking frame of the meteor rain that follows.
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
using scriptedbattle::Brightness;
using scriptedbattle::PlainFieldWithThree;
using scriptedbattle::RunOneAction;
using scriptedbattle::WriteGlow;

namespace {

namespace fs = std::filesystem;

TEST(ScriptedSplitBattle, ASplitAlongTheFrontRowHalvesEveryMemberItHits)
{
    const std::string shots = ScreenshotDir();
    content_test::TempDir game;
    std::ifstream manifest(content_test::SourceDir() / "tools" / "content" / "skills-enemy.txt");
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path[0] == '#' || path.find(".png") == std::string::npos) continue;
        fs::create_directories((game.path() / path).parent_path());
        WriteGlow(game.path() / path, 64, 0xE0E0F0u);
    }
    content_test::InFolder inGame(game.path());
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    w.Recruit(4, 20);
    w.Formation(3) = 4;
    battle->BuildPartyUnits();
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_NE(battle->units[slot], nullptr) << slot;
        battle->units[slot]->stats[StatMaxHp] = 100000;
        battle->units[slot]->hp = 1001 + slot;
    }
    battle->CreateEnemy(13, 103, 1);
    CUnit* caster = battle->units[13];
    ASSERT_NE(caster, nullptr);
    caster->stats[StatAccuracy] = 10000;
    DeleteGraph(caster->sprite, 0);
    caster->sprite = KitTest_MakePicture(96, 96, 0xFFB06040u);
    KitTest_SeedRand(103);

    int rowGap = 0;
    int rowCopy = 0;
    int upperGap = 0;
    int upperCopy = 0;
    RunOneAction(w, *battle, 20103, 13, 0, 1, [&](int f) {
        if (f != 20) return;
        // The party's row has slid 68 px to the right and the field above 68 px to the left:
        // the gaps they leave are darker than the copies beside them.
        auto at = [](int x, int y) { return Brightness(KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu); };
        rowGap = at(30, 590);
        rowCopy = at(100, 590);
        upperGap = at(770, 100);
        upperCopy = at(700, 100);
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/enemyskill_20103_split.png").c_str()), 0);
    });
    EXPECT_EQ(battle->currentSkill->id, 20103);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(battle->hitFlags[slot], 1) << slot;
        EXPECT_EQ(battle->units[slot]->hp, (1001 + slot) / 2) << slot;
    }
    EXPECT_EQ(battle->gauges[13], 3600);
    EXPECT_LT(rowGap, rowCopy);
    EXPECT_LT(upperGap, upperCopy);

    // The meteors strike at frame 60: the rain lights the screen, and the party takes damage.
    caster->stats[StatMagic] = 3000;
    int64_t before[4];
    for (int slot = 0; slot < 4; ++slot) before[slot] = battle->units[slot]->hp = 100000;
    int lit = 0;
    RunOneAction(w, *battle, 20122, 13, 0, 1, [&](int f) {
        if (f != 60) return;
        EXPECT_EQ(battle->animateResult, 1);
        for (int y = 0; y < 600; y += 10) {
            for (int x = 0; x < 800; x += 10) lit += Brightness(KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu) > 600;
        }
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/enemyskill_20122_strike.png").c_str()), 0);
    });
    EXPECT_GT(lit, 50);
    for (int slot = 0; slot < 4; ++slot) EXPECT_LT(battle->units[slot]->hp, before[slot]) << slot;
    EXPECT_EQ(battle->gauges[13], 1000);
}

}  // namespace

// Enemy 107 casts its nature bolt and then its nature storm at the party through the battle's
// own loop, beside an enemy 103, on the generated placeholder content; the storm's impact frame
// is kept as a picture of the build. Enemies 112 and 175 choose their own skills the same way,
// and a falling enemy 9042 comes back and heals through the loop.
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
using scriptedbattle::RunQueued;
using scriptedbattle::WriteGlow;

namespace {

namespace fs = std::filesystem;

// Every picture the block lists, as a small glow of one of four greens: the storms grow their
// swirls to many times their size, and at the full placeholder size a cast would take a minute
// to draw.
void WriteBlockGlows(const fs::path& game, int size)
{
    std::ifstream manifest(content_test::SourceDir() / "tools" / "content" / "skills-enemy.txt");
    std::string line;
    uint32_t tint = 0;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path[0] == '#' || path.find(".png") == std::string::npos) continue;
        fs::create_directories((game / path).parent_path());
        // Each step keeps every channel within its byte, so no tint carries into red.
        WriteGlow(game / path, size, 0x40C040u + (tint++ % 4) * 0x101008u);
    }
}

TEST(ScriptedEnemySkillBattle, BoltThenStormOfEnemy107)
{
    const std::string shots = ScreenshotDir();
    content_test::TempDir game;
    WriteBlockGlows(game.path(), 16);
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

TEST(ScriptedEnemySkillBattle, SelfSacrificeOf112AndRowGaleOf175)
{
    const std::string shots = ScreenshotDir();
    content_test::TempDir game;
    WriteBlockGlows(game.path(), 48);
    content_test::InFolder inGame(game.path());
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    battle->BuildPartyUnits();
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(battle->units[slot], nullptr) << slot;
        battle->units[slot]->stats[StatMaxHp] = 100000;
        battle->units[slot]->hp = 100000;
        battle->units[slot]->stats[StatEvasion] = 0;
    }
    battle->CreateEnemy(12, 112, 1);
    battle->CreateEnemy(14, 175, 1);
    for (int slot : {12, 14}) {
        ASSERT_NE(battle->units[slot], nullptr) << slot;
        battle->units[slot]->stats[StatAccuracy] = 3000;
        DeleteGraph(battle->units[slot]->sprite, 0);
        battle->units[slot]->sprite = KitTest_MakePicture(96, 96, 0xFF70A060u);
    }
    CUnit& sacrifice = *battle->units[12];
    sacrifice.hp = 777;
    battle->phase = 1;

    // 112 draws 0 of 0..99: its self-sacrifice at the party.
    KitTest_SeedRand(112);
    KitTest_QueueRand({0});
    sacrifice.ChooseAction();
    ASSERT_EQ(battle->queue[0].skillId, 20034);
    int centre = 0;
    int corner = 0;
    RunQueued(w, *battle, [&](int f) {
        if (f != 38) return;
        // The blast stands over the member it aims at, three frames in, under the white flash.
        const CSpell& s = *battle->currentSkill;
        centre = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, s.GetTargetScreenX(), s.GetTargetScreenY() - 40) & 0xFFFFFFu);
        corner = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 790, 590) & 0xFFFFFFu);
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/enemyskill_20034_blast.png").c_str()), 0);
    });
    EXPECT_GT(centre, corner);
    EXPECT_EQ(battle->currentSkill->id, 20034);
    EXPECT_EQ(sacrifice.hp, 1);
    EXPECT_EQ(battle->gauges[12], 0);
    int hit = 0;
    for (int slot = 0; slot < 3; ++slot) {
        const int64_t hp = battle->units[slot]->hp;
        EXPECT_TRUE(hp == 100000 || hp == 100000 - 777) << slot << " " << hp;
        hit += hp == 100000 - 777;
    }
    EXPECT_GE(hit, 1);

    // 175 draws 0: the shocking gale along a row; its other skill is not in the game yet.
    KitTest_QueueRand({0});
    battle->units[14]->ChooseAction();
    ASSERT_EQ(battle->queue[0].skillId, 20049);
    int64_t before[3];
    for (int k = 0; k < 3; ++k) before[k] = battle->units[k]->hp;
    RunQueued(w, *battle, [](int) {});
    EXPECT_EQ(battle->currentSkill->id, 20049);
    EXPECT_EQ(battle->gauges[14], 3600);
    int struck = 0;
    for (int k = 0; k < 3; ++k) struck += battle->units[k]->hp < before[k];
    EXPECT_GE(struck, 1);
}

TEST(ScriptedEnemySkillBattle, FallenEnemy9042ComesBackAndHealsATenth)
{
    content_test::TempDir game;
    WriteBlockGlows(game.path(), 16);
    content_test::InFolder inGame(game.path());
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    battle->BuildPartyUnits();
    battle->CreateEnemy(13, 103, 1);
    // Only the number matters to the battle's revival rule.
    CUnit& e = *battle->units[13];
    e.unitId = 9042;
    e.stats[StatMaxHp] = 12345;
    e.hp = 0;
    battle->downFlags[13] = 1;
    battle->phase = 4;
    RunQueued(w, *battle, [](int) {});
    ASSERT_EQ(battle->units[13], &e);
    EXPECT_EQ(battle->currentSkill->id, 20056);
    EXPECT_EQ(battle->currentSkill->level, 10);
    EXPECT_EQ(e.hp, 1 + 1234);
    EXPECT_EQ(battle->gauges[13], 20000);  // the heal keeps the gauge the revival gave
}

// Enemy 201's own picture, from the field enemies' manifest, as a bright square, and the blank
// it vanishes into as a picture with nothing on it.
void WriteVanishingPictures(const fs::path& game)
{
    std::ifstream manifest(content_test::SourceDir() / "tools" / "content" / "enemies.txt");
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path.find("10_") == std::string::npos || path.find("201.png") == std::string::npos) {
            continue;
        }
        fs::create_directories((game / path).parent_path());
        const int own = KitTest_MakePicture(96, 96, 0xFFE0C060u);
        ASSERT_EQ(KitTest_SavePng(own, (game / path).string().c_str()), 0);
        DeleteGraph(own, 0);
    }
    std::ifstream skills(content_test::SourceDir() / "tools" / "content" / "skills-enemy.txt");
    while (std::getline(skills, line)) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path.find("Enemy/99_") == std::string::npos) continue;
        const int blank = KitTest_MakePicture(96, 96, 0x00000000u);
        ASSERT_EQ(KitTest_SavePng(blank, (game / path).string().c_str()), 0);
        DeleteGraph(blank, 0);
    }
}

TEST(ScriptedEnemySkillBattle, Enemy201VanishesAndDropsBackIntoSight)
{
    const std::string shots = ScreenshotDir();
    content_test::TempDir game;
    WriteBlockGlows(game.path(), 16);
    WriteVanishingPictures(game.path());
    content_test::InFolder inGame(game.path());
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    battle->BuildPartyUnits();
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(battle->units[slot], nullptr) << slot;
        battle->units[slot]->stats[StatMaxHp] = 1000000;
        battle->units[slot]->hp = 1000000;
    }
    battle->CreateEnemy(12, 201, 1);
    CUnit& e = *battle->units[12];
    ASSERT_GT(e.sprite, 0);
    battle->phase = 1;
    // The middle of the enemy's square, where its picture stands.
    auto enemyLight = [] { return Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 150, 360) & 0xFFFFFFu); };

    // Turn 1 is the vanish on itself, turn 2 the drop on the party.
    e.ChooseAction();
    ASSERT_EQ(battle->queue[0].skillId, 20087);
    EXPECT_EQ(e.stats[StatEvasion], 128);
    RunQueued(w, *battle, [](int) {});
    const int blank = e.sprite;
    EXPECT_GT(blank, 0);
    EXPECT_STREQ(e.picturePath, "img1/Enemy/10_敵201.png");

    e.ChooseAction();
    ASSERT_EQ(battle->queue[0].skillId, 20088);
    int blankLight = 0;
    int ownLight = 0;
    RunQueued(w, *battle, [&](int f) {
        if (f == 29) blankLight = enemyLight();
        if (f == 30) {
            // The caster is still blank as it lands, under the landing's full white flash; its
            // picture is back from the next frame.
            EXPECT_EQ(e.sprite, blank);
            ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/enemyskill_20088_landing.png").c_str()), 0);
        }
        if (f == 31) {
            EXPECT_NE(e.sprite, blank);
            EXPECT_GT(e.sprite, 0);
        }
        if (f == 50) {
            ownLight = enemyLight();
            ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/enemyskill_20088_after.png").c_str()), 0);
        }
    });
    // Frames 29 and 50 draw no flash: the square shows again where only the veil was.
    EXPECT_GT(ownLight, blankLight);
    EXPECT_EQ(battle->currentSkill->id, 20088);
    EXPECT_EQ(battle->gauges[12], 1000);
}

}  // namespace

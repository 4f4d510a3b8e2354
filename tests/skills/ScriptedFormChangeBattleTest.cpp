// A stand-in for enemy 9412 is felled twice through the battle's own loop: each time the
// aftermath keeps it at 1 HP and queues its next form, whose sigil plays and whose hook refills
// its HP and swaps its picture. The sigil of the second form is kept as a picture of the build.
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

// Every picture of the enemy skills' manifest as a glow; the forms' own pictures as squares of
// their own colours, so the swap shows on screen.
void WriteSkillPictures(const fs::path& game)
{
    std::ifstream manifest(content_test::SourceDir() / "tools" / "content" / "skills-enemy.txt");
    std::string line;
    uint32_t tint = 0;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path[0] == '#' || path.find(".png") == std::string::npos) continue;
        fs::create_directories((game / path).parent_path());
        if (path.find("Enemy/22_Pc52") != std::string::npos) {
            const int square = KitTest_MakePicture(96, 96, 0xFF000000u | (0x305070u + 0x402000u * (tint++ % 4)));
            ASSERT_EQ(KitTest_SavePng(square, (game / path).string().c_str()), 0);
            DeleteGraph(square, 0);
        } else {
            // The sigil at a size where its turn shows; the rest stay small to keep the cast quick.
            const int size = path.find("Spell/316.png") != std::string::npos ? 128 : 16;
            WriteGlow(game / path, size, 0x40C040u + (tint++ % 4) * 0x101008u);
        }
    }
}

TEST(ScriptedFormChangeBattle, StandInFor9412FallsTwiceAndTakesItsForms)
{
    const std::string shots = ScreenshotDir();
    content_test::TempDir game;
    WriteSkillPictures(game.path());
    content_test::InFolder inGame(game.path());
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    battle->BuildPartyUnits();
    CUnit& hero = *battle->units[0];
    // Strong enough to get through the guard the aftermath gives each new form.
    hero.stats[StatAttack] = 5000000;
    hero.stats[StatAccuracy] = 50000;
    // Only the number and the form counter matter to the battle's revival rule.
    battle->CreateEnemy(13, 103, 1);
    CUnit& boss = *battle->units[13];
    boss.unitId = 9412;
    boss.aiScratch[10] = 1;
    boss.stats[StatMaxHp] = 40000;
    boss.stats[StatEvasion] = 0;
    boss.status[10].value = 30;
    DeleteGraph(boss.sprite, 0);
    boss.sprite = KitTest_MakePicture(96, 96, 0xFF70A060u);

    struct Form {
        int skill;
        int counter;
        int marker47, marker48;
    };
    const Form forms[] = {{20206, 2, 0, 1}, {20213, 3, 0, 0}};
    for (const Form& form : forms) {
        // The party's plain attack fells it from 1 HP; the aftermath keeps it and queues the form.
        boss.hp = 1;
        KitTest_SeedRand(9412 + form.counter);
        RunOneAction(w, *battle, 10000, 0, 13, 1, [](int) {});
        ASSERT_EQ(battle->units[13], &boss);
        EXPECT_EQ(boss.hp, 0);
        const int before = boss.sprite;
        int sigil = 0;
        int corner = 0;
        int during = 0;
        RunQueued(w, *battle, [&](int f) {
            if (f != 21) return;
            EXPECT_EQ(battle->currentSkill->id, form.skill);
            during = boss.sprite;
            // The sigil spins 90 px above the caster, lit over the darkened field.
            sigil = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 400, 290) & 0xFFFFFFu);
            corner = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 790, 590) & 0xFFFFFFu);
            if (form.skill == 20206) {
                ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/enemyskill_20206_sigil.png").c_str()), 0);
            }
        });
        EXPECT_EQ(battle->currentSkill->id, form.skill);
        EXPECT_GT(sigil, corner) << form.skill;
        EXPECT_EQ(during, before) << form.skill;
        EXPECT_EQ(boss.aiScratch[10], form.counter);
        EXPECT_EQ(boss.status[47].value, form.marker47);
        EXPECT_EQ(boss.status[48].value, form.marker48);
        EXPECT_EQ(boss.status[10].value, 0);
        EXPECT_EQ(boss.hp, 40000);
        EXPECT_GT(boss.sprite, 0);
        EXPECT_NE(boss.sprite, before);
        EXPECT_EQ(battle->gauges[13], 6000);
    }
}

}  // namespace

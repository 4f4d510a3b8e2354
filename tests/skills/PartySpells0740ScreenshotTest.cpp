// Character 50 casts its moon over three foes through the battle's own frame loop, drawn with the
// generated placeholder pictures, once with two of its bonus allies beside it in the front row
// and once with two others; the frame of the impact is kept as a screenshot.
#include <gtest/gtest.h>

#include <array>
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

namespace {

struct Cast {
    std::array<int64_t, 3> lost{};
    int moon = 0;     // lit samples round the middle of the field at the impact
    int corners = 0;  // lit samples in the two top corners
};

// Character 50 in slot 0 beside the two allies, three foes of the first floor that cannot fall;
// the impact frame is saved when `shot` is given.
Cast CastTheMoon(std::initializer_list<int> allies, const std::string& shot)
{
    Cast out;
    World w(false);
    w.labyrinth->pictures.BG = LoadGraph("img1/Dungeon/F1/BG.png", 0);
    for (int k = 0; k < 3; k++) w.labyrinth->FloorTint[k] = 255;
    w.Recruit(50, 20);
    w.Formation(0) = 50;
    int slot = 1;
    for (int c : allies) {
        w.Recruit(c, 20);
        w.Formation(slot++) = c;
    }
    auto battle = MakeBattleIn(w);
    battle->BuildPartyUnits();
    CUnit* caster = battle->units[0];
    caster->mp = caster->stats[StatMaxMp] = 200;
    caster->stats[StatAccuracy] = 1000;
    for (int k = 0; k < 3; k++) {
        battle->CreateEnemy(12 + k, 101 + k, 1);
        CUnit* foe = battle->units[12 + k];
        foe->stats[StatMaxHp] = foe->hp = 1000000;
        foe->stats[StatEvasion] = 0;
    }
    SetDrawScreen(DX_SCREEN_BACK);
    KitTest_SeedRand(748);
    RunOneAction(w, *battle, 748, 0, 13, 1, [&](int frame) {
        EXPECT_EQ(battle->currentSkill->id, 748);
        if (frame != 60) return;
        if (!shot.empty()) {
            EXPECT_EQ(KitTest_SavePng(DX_SCREEN_BACK, shot.c_str()), 0);
        }
        out.moon = LitPixels(300, 500, 140, 340);
        out.corners = LitPixels(0, 120, 0, 100) + LitPixels(680, 800, 0, 100);
    });
    for (int k = 0; k < 3; k++) out.lost[k] = 1000000 - (battle->units[12 + k] ? battle->units[12 + k]->hp : 0);
    return out;
}

TEST(PartySpells0740Screenshot, MoonOf748BitesHarderBesideItsAllies)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    const Cast plain = CastTheMoon({2, 3}, "");
    const Cast allied = CastTheMoon({16, 31}, shots + "/party_spell_748_moon.png");
    // The moon and its rings of leaves fill the middle of the field; the top corners stay dark.
    EXPECT_GT(allied.moon, 4 * allied.corners + 20);
    for (int k = 0; k < 3; k++) {
        ASSERT_GT(plain.lost[k], 0) << k;
        EXPECT_EQ(allied.lost[k], plain.lost[k] + plain.lost[k] * 2 * 18 / 100) << k;
    }
}

}  // namespace

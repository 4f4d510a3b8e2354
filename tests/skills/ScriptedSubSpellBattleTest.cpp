// A member of subclass 115 casts its frost orbs and then its nether blades at three foes through
// the battle's own loop, on the generated placeholder content; the orbs' impact frame is kept as
// a picture of the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// The spells' own pictures, small and round: both animations grow theirs to many times their
// size, and at the full placeholder size the two casts would take minutes to rasterise.
struct SpellPicture {
    const char* path;
    int size;
    uint32_t rgb;
};
constexpr SpellPicture kSpellPictures[] = {
    {"img3/Spell/400.png", 32, 0xA0D8FF}, {"img3/Spell/401.png", 48, 0xFFFFFF}, {"img3/Spell/402.png", 8, 0x80C0FF},
    {"img3/Spell/403.png", 12, 0x40E0FF}, {"img3/Spell/404.png", 10, 0xFFFFFF}, {"img3/Spell/405.png", 10, 0x6080FF},
    {"img3/Spell/406.png", 16, 0x3060FF}, {"img3/Spell/407.png", 6, 0xC040FF},  {"img3/Spell/408.png", 6, 0x8020C0},
    {"img3/Spell/409.png", 8, 0x602080},
};

TEST(ScriptedSubSpellBattle, FrostOrbsThenNetherBlades)
{
    const std::string shots = ScreenshotDir();
    // Only the spells' pictures are on disk; the floor and the foes are plain pictures made here.
    content_test::TempDir game;
    fs::create_directories(game.path() / "img3/Spell");
    for (const SpellPicture& p : kSpellPictures) WriteGlow(game.path() / p.path, p.size, p.rgb);
    content_test::InFolder inGame(game.path());
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    CRosterRecord& caster = w.Record(1);
    caster.subclass = 115;
    caster.SetClassSkills(115);
    for (SkillSlot& s : caster.skills) {
        if (s.id == 1450 || s.id == 1451) s.level = 3;
    }
    battle->BuildPartyUnits();
    ASSERT_NE(battle->units[0], nullptr);
    CUnit* member = battle->units[0];
    member->stats[StatMaxMp] = 100;
    member->mp = 100;
    battle->actorSlot = 0;
    battle->BuildSpellList(1);
    const int32_t* list = battle->spellIds;
    const int32_t* listEnd = list + battle->spellLast + 1;
    ASSERT_NE(std::find(list, listEnd, 1450), listEnd);
    ASSERT_NE(std::find(list, listEnd, 1451), listEnd);

    for (int slot = 12; slot <= 14; ++slot) {
        battle->CreateEnemy(slot, 101 + (slot - 12), 1);
        ASSERT_NE(battle->units[slot], nullptr) << slot;
        DeleteGraph(battle->units[slot]->sprite, 0);
        battle->units[slot]->sprite = KitTest_MakePicture(96, 96, 0xFF70A060u);
        battle->units[slot]->stats[StatMaxHp] = 1000000;
        battle->units[slot]->hp = 1000000;
    }

    // Runs one action of the member through the loop; `atFrame` sees each drawn execution frame.
    auto act = [&](int skill, auto atFrame) { RunOneAction(w, *battle, skill, 0, 12, 3, atFrame); };

    KitTest_SeedRand(1450);
    int centre = 0;
    int corner = 0;
    act(1450, [&](int f) {
        if (f != 50) return;
        EXPECT_EQ(battle->animateResult, 1);
        centre = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 400, 320) & 0xFFFFFFu);
        corner = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 790, 30) & 0xFFFFFFu);
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/subspell_1450_impact.png").c_str()), 0);
    });
    // The rings and bursts light the middle of the field above the darkened rest.
    EXPECT_GT(centre, corner);
    for (int slot = 12; slot <= 14; ++slot) EXPECT_LT(battle->units[slot]->hp, 1000000) << slot;
    EXPECT_EQ(member->mp, 100 - 10);
    EXPECT_EQ(battle->gauges[0], 2750);

    for (int guard = 0; guard < 10 && battle->phase != 1; ++guard) {
        w.system->sceneTimer++;
        battle->RunFrame();
    }
    int64_t before[3];
    for (int k = 0; k < 3; ++k) before[k] = battle->units[12 + k]->hp;
    int frames = 0;
    act(1451, [&](int f) { frames = f; });
    EXPECT_GE(frames, 120);
    for (int k = 0; k < 3; ++k) EXPECT_LT(battle->units[12 + k]->hp, before[k]) << k;
    EXPECT_EQ(member->mp, 100 - 10 - 11);
    EXPECT_EQ(battle->gauges[0], 1000);
    EXPECT_EQ(w.system->shakeAmplitude, 0);
}

}  // namespace

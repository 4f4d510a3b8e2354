// A battle against two test enemies drawn with the generated placeholder pictures: the tick
// screen, an action with its popups and caption, and the result screen, saved as screenshots
// and checked at a few pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/battle/ScriptedBattleSupport.h"
#include "battle/CSpell.h"
#include "battle/CommandMenuDraw.h"
#include "party/CUnit.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using partytest::GeneratedContent;
using partytest::ScreenPixel;
using partytest::ScreenshotDir;
using partytest::World;
using scriptedbattle::Brightness;

namespace {

class ShotEnemy : public CUnit {
public:
    ShotEnemy(CBattleManager* owner, int slot_, const char* picture)
    {
        battle = owner;
        side = 1;
        unitId = 101;
        slot = slot_;
        level = 12;
        stats[StatMaxHp] = 800;
        hp = 600;
        shadowScale = 80;
        sprite = LoadGraph(picture, 0);
        SetName("Test foe");
    }
};

// A test-only action: the plain veil of a minimal body, impact on frame 20.
class ShotSkill : public CSpell {
public:
    explicit ShotSkill(CBattleManager* owner)
    {
        BindToBattle(owner, 99999, 1, "Test strike");
        power = 100;
        elements[0] = 1;
        elements[7] = 1;
    }
    int Animate(int frame) override { return AnimateMinimal(frame, 60, 20, 160); }
};

TEST(BattleScreenshot, TickExecutionAndResult)
{
    std::string shots = ScreenshotDir();
    std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    w.labyrinth->pictures.BG = LoadGraph("img1/Dungeon/F1/BG.png", 0);
    w.labyrinth->FloorTint[0] = 200;
    w.labyrinth->FloorTint[1] = 220;
    w.labyrinth->FloorTint[2] = 255;
    ASSERT_GT(w.town->UpperAccessory, 0);

    for (int c = 1; c <= 3; ++c) {
        w.Recruit(c, 10 * c);
        w.Formation(c - 1) = c;
    }
    battle->BuildPartyUnits();
    ASSERT_NE(battle->units[0], nullptr);
    battle->units[1]->status[0].value = 20;   // poisoned
    battle->units[1]->status[10].value = 30;  // attack raised
    battle->gauges[0] = 10000;
    battle->gauges[1] = 6200;
    battle->units[12] = new ShotEnemy(battle.get(), 12, "img1/Enemy/01_敵101.png");
    battle->units[13] = new ShotEnemy(battle.get(), 13, "img1/Enemy/01_敵102.png");
    battle->units[13]->status[11].value = -20;  // defence lowered
    battle->gauges[12] = 3000;
    battle->gauges[13] = 9000;
    w.system->playTime = 12;
    w.system->playFrame = 20;

    // The tick screen.
    battle->phase = 1;
    SetDrawScreen(DX_SCREEN_BACK);
    ClsDrawScreen();
    DrawBattleTick(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/battle_tick.png").c_str()), 0);
    // The front-row strip is lit where a member stands and the top frame covers the top edge.
    EXPECT_GT(Brightness(ScreenPixel(100, 560)), 0);
    EXPECT_GT(Brightness(ScreenPixel(400, 10)), 0);

    // The spell list of slot 0 and then the choice of an enemy target.
    battle->phase = 2;
    battle->actorSlot = 0;
    battle->menuState = 20;
    battle->menuCursor = 1;
    battle->spellLast = 2;
    const int spells[3] = {500, 501, 502};
    for (int i = 0; i < 3; ++i) {
        battle->spellIds[i] = spells[i];
        battle->spellCosts[i] = 5 + 10 * i;
    }
    battle->units[0]->mp = 15;
    battle->subCursor = 1;
    w.system->sceneTimer = 30;
    ClsDrawScreen();
    DrawCommandMenu(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/battle_spell_list.png").c_str()), 0);
    EXPECT_GT(Brightness(ScreenPixel(380, 355)), 0);  // the second entry's bar
    battle->menuState = 22;
    battle->targetCursor = 13;
    battle->hitFlags[12] = 1;
    battle->hitFlags[13] = 1;
    ClsDrawScreen();
    DrawCommandMenu(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/battle_spell_target.png").c_str()), 0);
    battle->hitFlags[12] = 0;
    battle->hitFlags[13] = 0;

    // The command list of slot 1, with its status column over the lower right.
    battle->menuState = 0;
    battle->actorSlot = 1;
    battle->menuCursor = 0;
    w.system->sceneTimer = 30;
    ClsDrawScreen();
    DrawCommandMenu(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/battle_command_list.png").c_str()), 0);
    // The attack plate stands at the bottom of the column (y 432), the poison plate above it.
    EXPECT_GT(Brightness(ScreenPixel(630, 442)), 0);
    EXPECT_GT(Brightness(ScreenPixel(630, 420)), 0);
    battle->actorSlot = 0;

    // An action of slot 0 on slot 13, 12 frames after its impact.
    battle->phase = 3;
    battle->currentSkill = new ShotSkill(battle.get());
    battle->actorSlot = 0;
    battle->targetSlot = 13;
    battle->hitFlags[13] = 1;
    battle->pendingHp[13] = 1234;
    battle->elementMarks[13] = 1;
    battle->landedStatus[13][0] = 30;
    battle->landedStatus[13][11] = -20;
    battle->hitFlags[12] = -1;
    battle->impactState = 1;
    battle->framesSinceImpact = 12;
    w.system->sceneTimer = 32;
    ClsDrawScreen();
    DrawBattleExecution(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/battle_execution.png").c_str()), 0);
    EXPECT_EQ(battle->animateResult, 1);
    EXPECT_EQ(battle->impactState, 1);
    // The weak hit's number is drawn in red over slot 13 (x 400.., y 376..).
    bool red = false;
    for (int x = 400; x < 460 && !red; ++x) {
        for (int y = 380; y < 400 && !red; ++y) {
            uint32_t c = ScreenPixel(x, y);
            red = ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 120;
        }
    }
    EXPECT_TRUE(red);
    battle->elementMarks[13] = 0;

    // The result screen, complete.
    battle->phase = 10;
    battle->battleExp = 4520;
    battle->battleMoney = 310;
    battle->expBonusPercent = 20;
    battle->drops[0] = 1;
    battle->drops[3] = 5;
    w.roster->Set64(Word::money, 12000);
    w.labyrinth->TallyBattlesWon = 3;
    w.system->sceneTimer = 120;
    ClsDrawScreen();
    DrawBattleVictory(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/battle_result.png").c_str()), 0);
    // The white wash over the scene lifts the tinted frame; the drop box below stays dark.
    EXPECT_GT(Brightness(ScreenPixel(3, 300)), 600);
    EXPECT_LT(Brightness(ScreenPixel(250, 580)), Brightness(ScreenPixel(3, 300)));
}

}  // namespace

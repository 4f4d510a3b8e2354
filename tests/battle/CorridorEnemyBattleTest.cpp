// The corridor's enemies in the battle: placed by the corridor's encounter at their rolled levels,
// scored by the aftermath as they fall, and seen on the tick screen of a corridor battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tests/battle/BattleLoopFixture.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/battle/ScriptedBattleSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

using CorridorBattle = BattleLoopFixture;

std::vector<int> DrawBounds(const std::vector<std::string>& log)
{
    std::vector<int> bounds;
    for (const std::string& line : log) {
        int bound = 0;
        if (std::sscanf(line.c_str(), "GetRand(%d)", &bound) == 1) bounds.push_back(bound);
    }
    return bounds;
}

// At depth 1 straight from the gate (c = 0) the pool holds 5470 entries: index 0 is 3001 and the
// last, 5469, is 3807. Each placed enemy rolls its level right after its slot and entry are drawn.
TEST_F(CorridorBattle, TheEncounterPlacesRealUnitsAtTheirRolledLevels)
{
    lab->EndlessMode = 1;
    lab->Floor = 1;
    lab->CorridorRestCount = 0;
    lab->EnemyLv = 203;
    sys->sceneState = SCENE_BATTLE;
    // n = 2; slot 12, entry 0, r 15; slot 14, entry 5469, r 30.
    KitTest_QueueRand({1, 0, 0, 15, 2, 5469, 30});
    KitTest_SetRecording(true);
    KitTest_ClearLog();
    battle->SetUpRandomEncounter(1, 60, 60);
    const std::vector<int> bounds = DrawBounds(KitTest_TakeLog());
    KitTest_SetRecording(false);
    EXPECT_EQ(bounds, std::vector<int>({4, 4, 5469, 30, 4, 5469, 30}));
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(PoolSize(*battle), 5470);

    const CUnit* first = battle->units[12];
    const CUnit* last = battle->units[14];
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->unitId, 3001);
    EXPECT_EQ(first->level, 203);
    EXPECT_EQ(last->unitId, 3807);
    EXPECT_EQ(last->level, 233);
    EXPECT_EQ(last->bossFlag, 0);
    EXPECT_GT(last->hp, first->hp);
    EXPECT_EQ(battle->units[13], nullptr);
    EXPECT_EQ(battle->units[15], nullptr);
    EXPECT_EQ(battle->units[16], nullptr);
}

// Each fallen corridor enemy adds its block's score to the 10 a corridor battle starts with; the
// victory adds the score, at most 30, to the floor's progress counter.
TEST_F(CorridorBattle, FallenEnemiesScoreByTheirBlock)
{
    Put(0, 10);
    lab->EndlessMode = 1;
    lab->EnemyLv = 160;
    sys->sceneState = SCENE_BATTLE;
    struct Case {
        std::vector<int> enemies;
        int score;
        int progress;
    };
    const Case cases[] = {{{3001, 3105, 3406}, 21, 21}, {{3801, 3801, 3801, 3801}, 50, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        battle->phase = 0;
        sys->sceneTimer = 0;
        Frame();
        ASSERT_EQ(battle->endlessScore, 10);
        for (size_t k = 0; k < c.enemies.size(); k++) {
            battle->CreateEnemy(kFirstEnemySlot + int(k), c.enemies[k], 1);
            ASSERT_NE(battle->units[kFirstEnemySlot + k], nullptr);
            battle->downFlags[kFirstEnemySlot + k] = 1;
        }
        battle->UpdateAftermath();
        EXPECT_EQ(battle->endlessScore, c.score);
        EXPECT_EQ(battle->phase, 10);
        const int before = lab->CorridorBonusSteps;
        sys->sceneTimer = 1;
        battle->victoryState = 0;
        battle->UpdateVictory();
        EXPECT_EQ(lab->CorridorBonusSteps - before, c.progress);
    }
}

// A corridor battle at depth 10 with enemy level 250: three enemies of blocks 31, 34 and 38 placed
// by scripted draws, run until each has chosen its first action, then the tick screen is saved.
TEST(CorridorBattleScreenshot, TickScreenAtDepthTen)
{
    using namespace partytest;
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    // The corridor's backdrop untinted and three members at level 250. The corridor at this depth
    // is meant for a party in far better gear; their HP is raised so the battle is still on when
    // every enemy has chosen.
    w.labyrinth->pictures.BG = LoadGraph("img3/Dungeon/F99/BG.png", 0);
    for (int k = 0; k < 3; k++) w.labyrinth->FloorTint[k] = 255;
    for (int c = 1; c <= 3; ++c) {
        w.Recruit(c, 250);
        w.Formation(c - 1) = c;
    }
    w.Formation(3) = 0;
    battle->BuildPartyUnits();
    for (int s = 0; s < 3; s++) {
        ASSERT_NE(battle->units[s], nullptr);
        battle->units[s]->stats[StatMaxHp] = 9999999;
        battle->units[s]->hp = 9999999;
    }

    w.labyrinth->EndlessMode = 1;
    w.labyrinth->Floor = 10;
    w.labyrinth->CorridorRestCount = 0;
    w.labyrinth->EnemyLv = 250;
    w.system->sceneState = SCENE_BATTLE;
    // Depth 10: 100, 110, 96, 79, 40, 21, 8, 4 and 2 copies a class, 5102 entries; 3105 stands
    // at entry 1640, 3406 at 4566 and 3801 at 5088.
    KitTest_QueueRand({2, 0, 1640, 10, 1, 4566, 20, 2, 5088, 30});
    battle->SetUpRandomEncounter(10, 60, 60);
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(PoolSize(*battle), 5102);
    struct Placed {
        int slot;
        int number;
        int level;
    };
    const Placed placed[] = {{12, 3105, 238}, {13, 3406, 263}, {14, 3801, 288}};
    for (const Placed& p : placed) {
        const CUnit* u = battle->units[p.slot];
        ASSERT_NE(u, nullptr) << p.slot;
        EXPECT_EQ(u->unitId, p.number);
        EXPECT_EQ(u->level, p.level);
        EXPECT_GT(u->sprite, 0) << p.number;
    }

    // The enemies are due before anyone in the party.
    for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 0;
    battle->gauges[12] = 9990;
    battle->gauges[13] = 9985;
    battle->gauges[14] = 9980;
    battle->phase = 1;
    KitTest_SeedRand(2026);
    auto allChose = [&] {
        for (const Placed& p : placed) {
            if (battle->units[p.slot] && battle->units[p.slot]->aiScratch[99] == 0) return false;
        }
        return true;
    };
    for (int frame = 0; frame < 300 && !allChose(); frame++) {
        w.system->sceneTimer++;
        battle->RunFrame();
    }
    EXPECT_TRUE(allChose());
    EXPECT_EQ(battle->phase, 1);

    battle->phase = 1;
    SetDrawScreen(DX_SCREEN_BACK);
    ClsDrawScreen();
    DrawBattleTick(*battle);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/corridor_enemies_depth10_tick.png").c_str()), 0);
    // The placeholder pictures stand over their slots (x 150, 400 and 650, y 380).
    const auto pixel = [](int x, int y) { return KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu; };
    for (int x : {150, 400, 650}) EXPECT_NE(pixel(x, 380), pixel(5, 380)) << x;
}

}  // namespace

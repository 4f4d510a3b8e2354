// The first boss rush through the battle's own loop: enemy 9001 falls, the aftermath keeps it
// to cast the chain skill, and enemy 9032 stands in its place as the next line-up; the frame
// after the chain is kept as a picture of the build. A rush past its last listed line-up ends
// the battle won.
#include <gtest/gtest.h>

#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/battle/ScriptedBattleSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/skills/BlockContent.h"

using partytest::ScreenshotDir;
using partytest::World;
using scriptedbattle::Brightness;
using scriptedbattle::PlainFieldWithThree;
using scriptedbattle::RunOneAction;

namespace {

// Gives the unit in a slot a plain square to stand as, in place of its picture.
void StandAsSquare(CBattleManager& battle, int slot, uint32_t argb)
{
    CUnit* u = battle.units[slot];
    ASSERT_NE(u, nullptr) << slot;
    if (u->sprite > 0) DeleteGraph(u->sprite, 0);
    u->sprite = KitTest_MakePicture(96, 96, argb);
}

// Runs the battle's loop, drawing every frame, from the aftermath of a fall until the phase is
// `until`; `atFrame` sees each drawn execution frame by the scene timer.
template <typename AtFrame>
void RunUntilPhase(World& w, CBattleManager& battle, int until, AtFrame atFrame)
{
    for (int guard = 0; guard < 400; ++guard) {
        ClsDrawScreen();
        w.system->sceneTimer++;
        battle.RunFrame();
        if (battle.phase == 3) atFrame(w.system->sceneTimer);
        if (battle.phase == until) return;
    }
    FAIL() << "the battle never reached phase " << until;
}

// Knocks the enemy in a slot out as the last hit of an action would have.
void Fell(CBattleManager& battle, int slot)
{
    battle.units[slot]->hp = 0;
    battle.downFlags[slot] = 1;
    battle.phase = 4;
}

TEST(ScriptedBossRushBattle, FallOf9001BringsOn9032AndARushPastItsListEndsWon)
{
    const std::string shots = ScreenshotDir();
    BlockContent content("skills-enemy.txt");
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    battle->BuildPartyUnits();
    battle->battleKind = 100;
    battle->CreateEnemy(13, 9001, 1);
    StandAsSquare(*battle, 13, 0xFFC06040u);
    battle->gauges[13] = 3000;

    KitTest_SeedRand(2020);
    Fell(*battle, 13);
    bool sawNext = false;
    RunUntilPhase(w, *battle, 1, [](int) {});
    // The fallen leader stays at 1 HP, gone from sight, to cast the chain.
    ASSERT_NE(battle->units[13], nullptr);
    EXPECT_EQ(battle->units[13]->hp, 1);
    EXPECT_EQ(battle->units[13]->sprite, 0);
    EXPECT_EQ(battle->queue[0].skillId, 20172);

    RunUntilPhase(w, *battle, 4, [&](int f) {
        if (f == 40 && !sawNext) {
            // The hook ran at frame 31: the next line-up stands under the fading veil.
            sawNext = true;
            ASSERT_NE(battle->units[13], nullptr);
            EXPECT_EQ(battle->units[13]->unitId, 9032);
            StandAsSquare(*battle, 13, 0xFF40A0E0u);
        }
    });
    EXPECT_TRUE(sawNext);
    EXPECT_EQ(battle->currentSkill->id, 20172);
    EXPECT_EQ(battle->battleKind, 101);
    EXPECT_EQ(battle->actorSlot, 13);
    EXPECT_EQ(battle->gauges[13], 0);
    for (int slot : {12, 14, 15, 16}) EXPECT_EQ(battle->units[slot], nullptr) << slot;

    // The next frame draws the new line-up with no veil left over it.
    ClsDrawScreen();
    w.system->sceneTimer++;
    battle->RunFrame();
    const int enemy = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 400, 350) & 0xFFFFFFu);
    const int floor = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 780, 200) & 0xFFFFFFu);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/bossrush_next_lineup.png").c_str()), 0);
    EXPECT_GT(enemy, floor);

    // A counter the chain does not list: the leader goes, nobody comes, and the battle is won.
    battle->phase = 4;
    battle->battleKind = 150;
    for (auto& q : battle->queue) q = {-1, 0, 0, 0};
    Fell(*battle, 13);
    RunUntilPhase(w, *battle, 10, [](int) {});
    EXPECT_EQ(battle->currentSkill->id, 20172);
    EXPECT_EQ(battle->battleKind, 150);
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) EXPECT_EQ(battle->units[slot], nullptr) << slot;
}

// Three of the bosses' effects at a frame where each stands full, kept as pictures: the crest
// over the enemies, the eye on a member and the spiral over the party.
TEST(ScriptedBossRushBattle, CrestEyeAndSpiralDrawOverTheField)
{
    const std::string shots = ScreenshotDir();
    BlockContent content("skills-enemy.txt");
    World w(false);
    auto battle = MakeBattleIn(w);
    PlainFieldWithThree(w);
    battle->BuildPartyUnits();
    for (int slot = 0; slot < 3; ++slot) {
        battle->units[slot]->stats[StatMaxHp] = 1000000;
        battle->units[slot]->hp = 1000000;
    }
    battle->CreateEnemy(13, 9001, 1);
    StandAsSquare(*battle, 13, 0xFFC06040u);
    KitTest_SeedRand(2143);
    struct Shot {
        int skill, target, frame;
        const char* name;
    };
    for (const Shot shot : {Shot{20143, 13, 70, "crest"}, Shot{20151, 1, 45, "eye"}, Shot{20152, 0, 30, "spiral"}}) {
        int centre = -1;
        RunOneAction(w, *battle, shot.skill, 13, shot.target, 1, [&](int f) {
            if (f != shot.frame) return;
            centre = Brightness(KitTest_GetPixel(DX_SCREEN_BACK, 400, 280) & 0xFFFFFFu);
            const std::string file = shots + "/enemyskill_" + std::to_string(shot.skill) + "_" + shot.name + ".png";
            ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, file.c_str()), 0);
        });
        EXPECT_EQ(battle->currentSkill->id, shot.skill);
        EXPECT_GE(centre, 0) << shot.skill;
    }
}

}  // namespace

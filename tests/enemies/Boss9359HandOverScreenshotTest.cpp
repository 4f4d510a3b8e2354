// The battle of floor 20's optional boss run headless on a seeded generator: 9359 takes its one
// turn through the battle's own tick phase, its skill replaces it with the body 9360 and brings
// the two arms; the tick screen after the hand-over is drawn and saved.
#include <gtest/gtest.h>

#include <string>

#include "tests/enemies/EnemyTurnScreenshot.h"

using enemyshot::Pixel;

namespace {

TEST(Boss9359Screenshot, TheShellHandsOverToTheBodyAndItsArms)
{
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    enemyshot::EnemyTurnBattle b(content);
    CBattleManager* battle = b.battle.get();

    battle->CreateEnemy(13, 9359, 1);
    ASSERT_NE(battle->units[13], nullptr);
    const std::string shellPicture = battle->units[13]->picturePath;
    EXPECT_EQ(battle->units[13]->hp, 1000000000);
    b.SetGauges({{13, 9990}});
    battle->phase = 1;
    KitTest_SeedRand(2013);

    // Until the shell has taken its turn and its skill has run to its end.
    bool handedOver = false;
    for (int frame = 0; frame < 6000 && !handedOver; frame++) {
        b.Frame();
        const CUnit* body = battle->units[13];
        handedOver = body && body->unitId == 9360 && battle->phase == 1 && battle->queue[0].skillId == -1;
    }
    ASSERT_TRUE(handedOver) << "phase " << battle->phase;
    const CUnit* body = battle->units[13];
    EXPECT_EQ(body->hp, 4500000);
    EXPECT_EQ(body->stats[StatMaxHp], 4500000);
    EXPECT_EQ(body->picturePath, shellPicture);
    ASSERT_NE(battle->units[15], nullptr);
    ASSERT_NE(battle->units[16], nullptr);
    EXPECT_EQ(battle->units[15]->unitId, 9361);
    EXPECT_EQ(battle->units[16]->unitId, 9362);
    EXPECT_EQ(battle->units[12], nullptr);
    EXPECT_EQ(battle->units[14], nullptr);
    for (int s : {13, 15, 16}) EXPECT_GT(battle->units[s]->sprite, 0) << s;

    ASSERT_EQ(b.SaveTick("boss_9359_hand_over_tick.png"), 0);
    // The body over slot 13 at (400, 380), the arms over 15 at (275, 260) and 16 at (525, 260);
    // slot 12's and 14's places stay bare.
    EXPECT_NE(Pixel(400, 380), Pixel(5, 380));
    EXPECT_NE(Pixel(275, 260), Pixel(5, 260));
    EXPECT_NE(Pixel(525, 260), Pixel(5, 260));
}

}  // namespace

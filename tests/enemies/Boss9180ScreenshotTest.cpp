// The battle of floor 18 run headless on a seeded generator: 9180 with its two companions in
// slots 15 and 16, as the event sets them up, each taking its first turn through the battle's
// own tick phase; the tick screen is then drawn and saved.
#include <gtest/gtest.h>

#include <string>

#include "tests/enemies/EnemyTurnScreenshot.h"

using enemyshot::Pixel;

namespace {

TEST(Boss9180Screenshot, TickScreenWithBothCompanions)
{
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    enemyshot::EnemyTurnBattle b(content);
    CBattleManager* battle = b.battle.get();

    const int slots[3] = {13, 15, 16};
    const int numbers[3] = {9180, 9181, 9182};
    for (int k = 0; k < 3; k++) battle->CreateEnemy(slots[k], numbers[k], 1);
    for (int k = 0; k < 3; k++) {
        ASSERT_NE(battle->units[slots[k]], nullptr);
        ASSERT_GT(battle->units[slots[k]]->sprite, 0) << numbers[k];
    }
    b.SetGauges({{13, 9990}, {15, 9980}, {16, 9970}});
    battle->phase = 1;
    KitTest_SeedRand(1810);
    ActionQueueEntry first[3] = {};
    ASSERT_TRUE(b.RunUntilEachChooses(slots, first)) << "phase " << battle->phase;
    // With both companions standing 9180 keeps to its table; 9182 opens by guarding.
    EXPECT_NE(first[0].skillId, 20142);
    EXPECT_EQ(first[2].skillId, 20143);
    EXPECT_EQ(first[2].targetSlot, 16);
    EXPECT_EQ(first[1].casterSlot, 15);

    ASSERT_TRUE(b.RunUntilTheQueueEnds()) << "the queued actions never ended";
    ASSERT_EQ(b.SaveTick("boss_9180_companions_tick.png"), 0);
    // The three placeholder pictures stand over their slots: 13 at (400, 380), 15 at (275, 260),
    // 16 at (525, 260); slot 12's place stays bare.
    EXPECT_NE(Pixel(400, 380), Pixel(5, 380));
    EXPECT_NE(Pixel(275, 260), Pixel(5, 260));
    EXPECT_NE(Pixel(525, 260), Pixel(5, 260));
}

}  // namespace

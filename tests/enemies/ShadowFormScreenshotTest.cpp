// The three shadows of the deep floor's line-up run headless on a seeded generator: 2021, 2045 and
// 2049 in slots 12..14 as their event sets them up, each taking its first turn through the
// battle's own tick phase; the tick screen is then drawn and saved.
#include <gtest/gtest.h>

#include <string>

#include "tests/enemies/EnemyTurnScreenshot.h"

using enemyshot::Pixel;

namespace {

TEST(ShadowFormScreenshot, TheThreeShadowsOfTheDeepLineUp)
{
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    enemyshot::EnemyTurnBattle b(content);
    CBattleManager* battle = b.battle.get();

    const int slots[3] = {12, 13, 14};
    const int numbers[3] = {2021, 2045, 2049};
    for (int k = 0; k < 3; k++) battle->CreateEnemy(slots[k], numbers[k], 1);
    for (int k = 0; k < 3; k++) {
        ASSERT_NE(battle->units[slots[k]], nullptr);
        ASSERT_GT(battle->units[slots[k]]->sprite, 0) << numbers[k];
    }
    b.SetGauges({{12, 9990}, {13, 9980}, {14, 9970}});
    battle->phase = 1;
    KitTest_SeedRand(4719);
    ActionQueueEntry first[3] = {};
    ASSERT_TRUE(b.RunUntilEachChooses(slots, first)) << "phase " << battle->phase;
    // 2021 opens with one of its own three spells at a front member; 2045's first (odd) turn is
    // its spell on itself; 2049, with both partners standing, keeps to its table.
    EXPECT_GE(first[0].skillId, 600);
    EXPECT_LE(first[0].skillId, 602);
    EXPECT_LT(first[0].targetSlot, kFrontSlots);
    EXPECT_EQ(first[1].skillId, 20198);
    EXPECT_EQ(first[1].targetSlot, 13);
    EXPECT_EQ(first[1].level, 16);
    EXPECT_EQ(first[2].casterSlot, 14);
    EXPECT_NE(first[2].skillId, 20199);
    EXPECT_NE(first[2].skillId, 20200);

    ASSERT_TRUE(b.RunUntilTheQueueEnds()) << "the queued actions never ended";
    ASSERT_EQ(b.SaveTick("shadow_forms_4719_tick.png"), 0);
    // The three placeholder pictures stand over the front enemy row: 12 at (150, 380), 13 at
    // (400, 380), 14 at (650, 380).
    EXPECT_NE(Pixel(150, 380), Pixel(5, 380));
    EXPECT_NE(Pixel(400, 380), Pixel(5, 380));
    EXPECT_NE(Pixel(650, 380), Pixel(5, 380));
}

}  // namespace

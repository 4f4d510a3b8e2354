// Building field enemies: which stat row a tier takes, what every tier shares, the picture rule
// and the drops.
#include <gtest/gtest.h>

#include <cstring>

#include "FieldEnemyFixture.h"
#include "enemies/CFieldEnemy.h"

using enemy_test::CallsOf;
using enemy_test::FieldEnemyFixture;

namespace {

// One stat row as a built unit should show it. The field order matches the initializers below, so
// k101Tier1 reads as level 1, HP 88, attack 78, defence 36, magic 0, mind 72, agility 80, evasion
// 4, accuracy 100, exp 4 and money 4.
struct RowValues {
    int level;
    int64_t hp, attack, defence, magic, mind, agility, evasion, accuracy;
    int exp, money;
};

// The row's HP is compared with both max HP and current HP, so a freshly built enemy must start at
// full health.
void ExpectRow(const CUnit* u, const RowValues& v)
{
    EXPECT_EQ(u->level, v.level);
    EXPECT_EQ(u->stats[StatMaxHp], v.hp);
    EXPECT_EQ(u->hp, v.hp);
    EXPECT_EQ(u->stats[StatAttack], v.attack);
    EXPECT_EQ(u->stats[StatDefence], v.defence);
    EXPECT_EQ(u->stats[StatMagic], v.magic);
    EXPECT_EQ(u->stats[StatMind], v.mind);
    EXPECT_EQ(u->stats[StatAgility], v.agility);
    EXPECT_EQ(u->stats[StatEvasion], v.evasion);
    EXPECT_EQ(u->stats[StatAccuracy], v.accuracy);
    EXPECT_EQ(u->exp, v.exp);
    EXPECT_EQ(u->money, v.money);
}

// TierRuleOf101 shows that tiers -1, 0 and 1 all take this row and tier 2 takes k101Tier2.
constexpr RowValues k101Tier1 = {1, 88, 78, 36, 0, 72, 80, 4, 100, 4, 4};
constexpr RowValues k101Tier2 = {6, 256, 132, 80, 0, 128, 94, 4, 100, 7, 6};

}  // namespace

using FieldEnemyBuild = FieldEnemyFixture;

// Every tier up to 1 takes 101's first row, negative and zero tiers included, and tier 2 takes the
// second. Each case also checks what any build sets: side 1, the number as unitId, slot 12
// (Build's default), a pointer back to the fixture's battle, and zeroed boss flag, regeneration,
// MP, TP, scratch words and statuses.
TEST_F(FieldEnemyBuild, TierRuleOf101)
{
    struct Case {
        int tier;
        RowValues row;
    };
    const Case cases[] = {{-1, k101Tier1}, {0, k101Tier1}, {1, k101Tier1}, {2, k101Tier2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        // Build deletes whatever stands in slot 12 before building, so each case can reuse the
        // slot.
        CUnit* u = Build(101, c.tier);
        ASSERT_NE(u, nullptr);
        ExpectRow(u, c.row);
        EXPECT_EQ(u->side, 1);
        EXPECT_EQ(u->unitId, 101);
        EXPECT_EQ(u->slot, 12);
        EXPECT_EQ(u->battle, battle.get());
        EXPECT_EQ(u->bossFlag, 0);
        EXPECT_EQ(u->hpRegenRate, 0);
        EXPECT_EQ(u->mpRegen, 0);
        EXPECT_EQ(u->mp, 0);
        EXPECT_EQ(u->tp, 0);
        EXPECT_EQ(u->shadowScale, 50);
        EXPECT_STREQ(u->name, EnemyName(101));
        for (int w = 0; w < kAiScratchWords; w++) EXPECT_EQ(u->aiScratch[w], 0) << w;
        for (const UnitStatus& s : u->status) EXPECT_TRUE(s.value == 0 && s.aux == 0);
    }
}

// A tier that no row claims still gives a named unit with its traits, but no level, HP or rewards.
TEST_F(FieldEnemyBuild, TierWithoutRowKeepsTraitsAndZeroesTheRow)
{
    // Numbers paired with tiers that no row of theirs claims, along with the shadow scale and
    // first drop item that still come through.
    struct Case {
        int number;
        int tier;
        int shadowScale;
        int firstDropItem;
    };
    const Case cases[] = {
        {101, 3, 50, 201}, {101, 10, 50, 201}, {103, 3, 60, 222}, {113, 2, 10, 222},
        {172, 2, 30, 219}, {105, 10, 40, 205}, {174, 11, 40, 261},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " at tier " << c.tier);
        CUnit* u = nullptr;
        // Exactly one LoadGraph in the recorded calls shows the picture is still loaded at a tier
        // without a row.
        const std::vector<std::string> log = BuildRecorded(c.number, c.tier, &u);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->hp, 0);
        EXPECT_EQ(u->exp, 0);
        EXPECT_EQ(u->money, 0);
        EXPECT_EQ(u->level, 0);
        EXPECT_EQ(u->stats[StatMaxHp], 0);
        EXPECT_STREQ(u->name, EnemyName(c.number));
        EXPECT_NE(u->name[0], '\0');
        EXPECT_EQ(u->shadowScale, c.shadowScale);
        EXPECT_EQ(u->drops[0].itemId, c.firstDropItem);
        EXPECT_EQ(CallsOf(log, "LoadGraph").size(), 1u);
    }
    // The traits of 101 in full at a tier it does not define.
    CUnit* u = Build(101, 3);
    // 101 carries races 5 and 12 only.
    for (int k = 0; k < kRaceCount; k++) EXPECT_EQ(u->raceFlags[k], (k == 5 || k == 12) ? 1 : 0) << k;
    // Nine element resistances, with 66 at indices 0 and 6 and 100 elsewhere.
    const int64_t elements[kElementCount] = {66, 100, 100, 100, 100, 100, 66, 100, 100};
    for (int e = 0; e < kElementCount; e++) EXPECT_EQ(u->stats[StatElementResist + e], elements[e]) << e;
    // Every stat from the ailment resistances to the end of the stat array is 10 for 101.
    for (int k = StatAilmentResist; k < kUnitStatCount; k++) EXPECT_EQ(u->stats[k], 10) << k;
}

// 150 and 161 give their second row to every tier from 2 up.
TEST_F(FieldEnemyBuild, SecondRowOf150And161TakesEveryHigherTier)
{
    // 150 and 161 at tier 2, which cases with tiers up to 50 must also match; 150 at tier 1 keeps
    // its own first row.
    constexpr RowValues k150Tier2 = {200, 154400, 44800, 50000, 14800, 15000, 1280, 48, 90, 15844, 3444};
    constexpr RowValues k161Tier2 = {199, 281677, 28800, 18800, 51200, 90000, 1280, 16, 112, 13929, 5799};
    constexpr RowValues k150Tier1 = {19, 399, 372, 288, 10, 172, 112, 12, 90, 56, 24};
    struct Case {
        int number;
        int tier;
        RowValues row;
    };
    const Case cases[] = {
        {150, 1, k150Tier1}, {150, 2, k150Tier2}, {150, 3, k150Tier2}, {150, 10, k150Tier2},
        {150, 11, k150Tier2}, {150, 50, k150Tier2}, {161, 2, k161Tier2}, {161, 7, k161Tier2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " at tier " << c.tier);
        ExpectRow(Build(c.number, c.tier), c.row);
    }
}

// 103 at tier 10 has a real row (level 106, HP 80000) but 0 exp, 0 money and every drop slot
// cleared.
TEST_F(FieldEnemyBuild, TierTenOf103HasNoDropsAndNoRewards)
{
    CUnit* u = Build(103, 10);
    ExpectRow(u, {106, 80000, 12000, 16000, 0, 32000, 288, 20, 112, 0, 0});
    for (int d = 0; d < kDropSlots; d++) {
        EXPECT_EQ(u->drops[d].itemId, 0) << d;
        EXPECT_EQ(u->drops[d].chance, 0) << d;
    }
    // Every other tier keeps the two drops, the undefined ones included.
    for (int tier : {-1, 0, 1, 2, 3, 11}) {
        SCOPED_TRACE(tier);
        u = Build(103, tier);
        EXPECT_EQ(u->drops[0].itemId, 222);
        EXPECT_EQ(u->drops[0].chance, 100);
        EXPECT_EQ(u->drops[1].itemId, 563);
        EXPECT_EQ(u->drops[1].chance, 300);
        EXPECT_EQ(u->drops[2].itemId, 0);
    }
}

// Tier 0 builds a unit with no kit call at all and sprite 0. Tiers 1 and -1 load exactly one
// picture, whose path combines an img1 or img2 folder, a numbered prefix and the picture name; for
// example, 191 loads 105's file.
TEST_F(FieldEnemyBuild, TierZeroLoadsNoPictureAndOtherTiersLoadOne)
{
    struct Case {
        int number;
        const char* path;
    };
    const Case cases[] = {
        {101, "img1/Enemy/01_敵101.png"}, {107, "img1/Enemy/01_敵107.png"}, {108, "img1/Enemy/02_敵108.png"},
        {112, "img1/Enemy/03_敵112.png"}, {140, "img1/Enemy/04_敵140.png"}, {153, "img1/Enemy/05_敵153.png"},
        {160, "img1/Enemy/06_敵160.png"}, {175, "img1/Enemy/07_敵175.png"}, {176, "img1/Enemy/07_敵176.png"},
        {184, "img2/Enemy/07_敵184.png"}, {191, "img1/Enemy/07_敵105.png"}, {201, "img1/Enemy/10_敵201.png"},
        {237, "img2/Enemy/13_敵237.png"}, {240, "img1/Enemy/16_敵240.png"}, {241, "img1/Enemy/13_敵241.png"},
        {264, "img1/Enemy/16_敵264図.png"}, {268, "img2/Enemy/16_敵268図.png"}, {269, "img2/Enemy/16_敵269図.png"},
        {274, "img2/Enemy/16_敵274.png"}, {291, "img1/Enemy/19_敵291.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CUnit* u = nullptr;
        std::vector<std::string> log = BuildRecorded(c.number, 0, &u);
        // gtest streams the message only on failure, so log.front() is read only when the log is
        // not empty.
        EXPECT_TRUE(log.empty()) << log.front();
        EXPECT_EQ(u->sprite, 0);
        // Deleting a compendium unit touches no handle either.
        KitTest_SetRecording(true);
        KitTest_ClearLog();
        DeleteUnit(u);
        // DeleteUnit leaves the slot pointer alone, so it is nulled here to keep the next
        // BuildRecorded from deleting the unit a second time.
        battle->units[12] = nullptr;
        log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        EXPECT_TRUE(log.empty()) << log.front();

        for (int tier : {1, -1}) {
            log = BuildRecorded(c.number, tier, &u);
            const std::vector<std::string> loads = CallsOf(log, "LoadGraph");
            ASSERT_EQ(loads.size(), 1u) << "tier " << tier;
            // rfind(prefix, 0) == 0 is a starts-with test, so the line must begin with
            // LoadGraph("path", 0); any text after that, such as a logged result, is allowed.
            EXPECT_EQ(loads[0].rfind(std::string("LoadGraph(\"") + c.path + "\", 0)", 0), 0u) << loads[0];
            // A log of size 1 means LoadGraph was the only kit call the constructor made.
            EXPECT_EQ(log.size(), 1u) << "tier " << tier;
            EXPECT_NE(u->sprite, 0);
        }
    }
}

// A picture name of its own changes the file, never the unit's name.
TEST_F(FieldEnemyBuild, PictureNamesApartFromTheUnitName)
{
    struct Case {
        int number;
        const char* picture;
    };
    // 191 and the three with a trailing 図 have picture names apart from their unit names, while
    // 190 uses a name of its own form.
    const Case cases[] = {{191, "敵105"}, {264, "敵264図"}, {268, "敵268図"}, {269, "敵269図"}, {190, "敵190"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_STREQ(EnemyPictureName(c.number), c.picture);
        CUnit* u = Build(c.number, 1);
        EXPECT_STREQ(u->name, EnemyName(c.number));
    }
    // 191 borrows 105's picture but keeps a different unit name, and 264's unit name lacks the 図
    // of its picture.
    EXPECT_STRNE(EnemyName(191), EnemyName(105));
    EXPECT_STREQ(EnemyName(264), "敵264");
    EXPECT_STREQ(EnemyPictureName(105), EnemyName(105));
    // A number without a class gives an empty picture name.
    EXPECT_STREQ(EnemyPictureName(999), "");
}

TEST_F(FieldEnemyBuild, ResistancesAndDropsOf104)
{
    CUnit* u = Build(104, 1);
    // fire 50, cold 90, wind, nature 500, magic, spirit, nether 200, physical 70, none
    const int64_t elements[kElementCount] = {50, 90, 100, 500, 100, 100, 200, 70, 100};
    // poison, paralysis, heaviness, shock, fear 10, silence, instant death 25
    const int64_t ailments[7] = {50, 50, 50, 50, 10, 50, 25};
    for (int e = 0; e < kElementCount; e++) EXPECT_EQ(u->stats[StatElementResist + e], elements[e]) << e;
    for (int a = 0; a < 7; a++) EXPECT_EQ(u->stats[StatAilmentResist + a], ailments[a]) << a;
    for (int d = 0; d < 7; d++) EXPECT_EQ(u->stats[StatDebuffResist + d], 50) << d;
    // Each pair is {item, chance}.
    const DropSlot drops[kDropSlots] = {{231, 200}, {561, 300}, {513, 500}};
    for (int d = 0; d < kDropSlots; d++) {
        EXPECT_EQ(u->drops[d].itemId, drops[d].itemId) << d;
        EXPECT_EQ(u->drops[d].chance, drops[d].chance) << d;
    }
    for (int k = 0; k < kRaceCount; k++) EXPECT_EQ(u->raceFlags[k], k == 3 ? 1 : 0) << k;
    EXPECT_EQ(u->shadowScale, 40);
    // The traits are the same at the second tier.
    CUnit* second = Build(104, 2, 13);
    // From StatElementResist to the last stat covers every element, ailment and debuff resistance.
    for (int k = StatElementResist; k < kUnitStatCount; k++) EXPECT_EQ(second->stats[k], u->stats[k]) << k;
}

// Rows are tried in order and the first that matches wins. For tier 2, row 0 (up to 1) fails, row
// 1 (only 3) fails, and row 2 (up to 10) matches, giving level 10. For tier 3, row 1 matches
// before row 2 gets a chance. For tier 11, only row 3 (from 2) is left.
TEST_F(FieldEnemyBuild, PickFieldEnemyRowFollowsTheChainInOrder)
{
    constexpr FieldEnemyRow rows[] = {
        {kTierUpTo, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {kTierOnly, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {kTierUpTo, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {kTierFrom, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    struct Case {
        int tier;
        int level;  // of the row taken, 0 for none
    };
    const Case cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 10}, {3, 3}, {4, 10}, {10, 10}, {11, 2}, {99, 2}};
    for (const Case& c : cases) {
        const FieldEnemyRow* row = PickFieldEnemyRow(rows, 4, c.tier);
        ASSERT_NE(row, nullptr) << c.tier;
        EXPECT_EQ(row->level, c.level) << c.tier;
    }
    // With a count of 2, only the first two rows are searched, so tiers 2 and 4 match none.
    EXPECT_EQ(PickFieldEnemyRow(rows, 2, 2), nullptr);
    EXPECT_EQ(PickFieldEnemyRow(rows, 2, 4), nullptr);
}

TEST_F(FieldEnemyBuild, RegistryAnswersOnlyItsNumbers)
{
    // Numbers in the registry's gaps, plus 0 and -1, must all give nullptr.
    for (int number : {0, 100, 116, 139, 146, 154, 165, 169, 177, 179, 186, 189, 196, 199, 209, 215, 219, 224, 229,
                       238, 239, 246, 249, 255, 259, 275, 279, 283, 289, -1}) {
        CUnit* u = NewFieldEnemyClass(battle.get(), number, 12, 1);
        EXPECT_EQ(u, nullptr) << number;
        DeleteUnit(u);
    }
}

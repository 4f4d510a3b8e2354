// Building the shadow forms and the corridor's bosses: the fourteen shadow bosses at both tiers
// against their rows as the tables write them, the three corridor bosses at the labyrinth's enemy
// level by tier with the level curve's exact figures, and the 37 empty shadow forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "EndlessEnemyFixture.h"
#include "EnemyTableColumns.h"
#include "enemies/2000/ShadowForms2000.h"

using enemy_test::CallsOf;
using enemy_test::EndlessEnemyFixture;
using enemy_test::ExpectTraitColumns;
using enemy_test::FieldEnemyClassesIn;

namespace {

// One row of the three tables of a shadow form, in their columns and notation.
struct ShadowRow {
    int number;
    int level;
    int64_t hp, attack, defence, magic, mind, agility, evasion, accuracy;
    int exp, money;
    const char* races;
    const char* elements;
    const char* ailments;
    const char* debuffs;
    const char* picture;
    int scale;
};

constexpr ShadowRow kShadowRows[] = {
    {2004, 200, 4421960, 60000, 10000, 42900, 40000, 800, 8, 112, 210000, 66500, "yokai, ghost, animal",
     "144/144/144/144/100/200/66/100/100", "0/70/0/100/120/70/500", "100/100/100/100/100/100/100", "img3/Enemy/0C04_", 40},
    {2006, 199, 1995580, 41224, 144800, 1440, 92000, 940, 20, 120, 160000, 8800, "human, ghost",
     "100/200/100/100/60/400/75/150/100", "20/80/0/80/50/500/500", "40/50/200/0/40/200/200", "img3/Enemy/0C06_", 40},
    {2007, 180, 5954400, 32600, 65440, 25600, 35440, 1280, 8, 160, 197788, 44600, "yokai, ghost",
     "75/200/100/100/125/50/200/75/100", "40/100/20/128/0/40/500", "128/128/128/128/128/128/128", "img3/Enemy/0C07_", 70},
    {2014, 178, 3525000, 37500, 32000, 25000, 640000, 912, 0, 200, 160000, 38800, "yokai, ghost, aquatic",
     "100/100/100/100/100/100/100/100/100", "100/100/100/100/100/100/500", "100/100/100/100/100/100/100", "img3/Enemy/0C14_", 40},
    {2017, 196, 3448000, 48999, 40000, 35000, 12000, 900, 4, 99, 155800, 48000, "human, ghost",
     "1000/60/80/100/100/80/200/100/100", "20/75/40/75/0/0/500", "50/50/50/50/50/50/50", "img3/Enemy/0C17_", 40},
    {2020, 160, 2280000, 28800, 61200, 18800, 54400, 800, 12, 112, 108800, 25600, "ghost, oni",
     "144/144/144/144/88/70/70/100/100", "60/100/60/100/60/60/500", "25/25/25/25/25/25/25", "img3/Enemy/0C20_", 40},
    {2021, 180, 3144000, 18000, 48870, 24000, 60120, 2000, 30, 200, 98800, 24000, "yokai, ghost, animal",
     "100/76/124/148/124/200/76/100/100", "80/50/20/200/90/20/200", "33/33/33/33/100/100/100", "img3/Enemy/0C21_", 40},
    {2022, 178, 2666556, 12000, 31344, 27200, 72000, 700, 10, 120, 144000, 38744, "yokai, ghost, animal",
     "90/90/90/120/180/60/180/90/100", "32/64/0/64/64/64/500", "500/500/500/500/500/500/500", "img3/Enemy/0C22_", 60},
    {2026, 172, 3312000, 56000, 88000, 7660, 8800, 298, 2, 130, 126600, 18800, "ghost, oni",
     "144/72/144/72/144/72/72/144/100", "50/200/0/0/80/10/500", "75/75/75/75/50/70/70", "img3/Enemy/0C26_", 40},
    {2028, 195, 4841120, 16720, 20000, 41800, 67200, 740, 48, 128, 234400, 50000, "human, ghost",
     "200/80/70/100/200/100/100/100/100", "32/80/0/150/32/0/500", "20/20/20/20/80/50/50", "img3/Enemy/0C28_", 60},
    {2034, 166, 1966000, 30120, 18000, 12400, 54880, 960, 30, 112, 96600, 34400, "ghost, oni",
     "72/144/72/144/72/144/144/72/100", "0/24/80/90/80/80/500", "80/80/80/80/80/80/80", "img3/Enemy/0C34_", 40},
    {2042, 218, 7996600, 60000, 8760, 39999, 40000, 688, 1, 100, 247700, 100000, "ghost",
     "60/100/60/100/150/300/300/100/100", "50/90/72/150/500/0/1000", "200/200/200/200/200/200/200", "img3/Enemy/0C42_", 40},
    {2045, 218, 5000000, 36000, 64000, 36000, 64000, 822, 16, 120, 200000, 48000, "human, ghost",
     "80/80/80/80/150/150/150/150/100", "88/88/88/88/88/88/500", "88/88/88/88/88/88/88", "img3/Enemy/0c45_", 40},
    {2049, 214, 3228840, 24000, 128000, 19220, 92000, 700, 8, 88, 144880, 72000, "ghost, animal, divine spirit",
     "150/75/75/75/75/175/175/125/100", "0/100/50/80/25/80/500", "100/50/100/50/33/100/100", "img3/Enemy/0c49_", 40},
};

// The three corridor bosses: their traits, which stay the same at every tier and level.
struct CorridorBossTraits {
    int number;
    const char* races;
    const char* elements;
    const char* ailments;
    const char* debuffs;
    const char* picture;
    int scale;
};

constexpr CorridorBossTraits kCorridorBossTraits[] = {
    {2101, "human, ghost", "110/110/110/110/66/500/250/110/100", "25/105/50/90/50/75/500", "90/90/90/90/90/0/0",
     "img3/Enemy/0C01_", 88},
    {2102, "human, ghost", "88/80/88/88/400/150/150/100/100", "10/75/90/75/10/50/500", "88/88/60/88/88/0/0",
     "img3/Enemy/0C02_", 40},
    {4110, "human, inorganic", "180/180/180/60/60/240/240/360/100", "30/75/30/150/150/30/500", "90/30/30/30/30/0/0",
     "img3/Enemy/99_11_", 88},
};

void ExpectPictureByTier(const std::vector<std::string>& log, const CUnit* u, int tier, const char* picture)
{
    const std::vector<std::string> loads = CallsOf(log, "LoadGraph");
    EXPECT_EQ(log.size(), loads.size()) << "the constructor drew or called more than the picture";
    if (tier == 0) {
        EXPECT_TRUE(loads.empty());
        EXPECT_EQ(u->sprite, 0);
        return;
    }
    ASSERT_EQ(loads.size(), 1u);
    const std::string expected = std::string("LoadGraph(\"") + picture + EnemyPictureName(u->unitId) + ".png\", 0)";
    EXPECT_EQ(loads[0].rfind(expected, 0), 0u) << loads[0];
    EXPECT_NE(u->sprite, 0);
}

void ExpectPlainEnemyFields(const CUnit* u)
{
    EXPECT_EQ(u->side, 1);
    EXPECT_EQ(u->bossFlag, 1);
    EXPECT_EQ(u->mp, 0);
    EXPECT_EQ(u->tp, 0);
    EXPECT_EQ(u->stats[StatMaxHp + 1], 0);
    EXPECT_EQ(u->stats[StatMaxHp + 2], 0);
    EXPECT_EQ(u->hpRegenRate, 0);
    EXPECT_EQ(u->mpRegen, 0);
    EXPECT_STREQ(u->name, EnemyName(u->unitId));
    EXPECT_STRNE(u->name, "");
    for (int w = 0; w < kAiScratchWords; w++) EXPECT_EQ(u->aiScratch[w], 0) << w;
    for (const UnitStatus& s : u->status) EXPECT_TRUE(s.value == 0 && s.aux == 0);
    for (const DropSlot& d : u->drops) EXPECT_TRUE(d.itemId == 0 && d.chance == 0);
}

using ShadowBuild = EndlessEnemyFixture;

}  // namespace

// Every filled shadow form at tier 0 (the compendium's list: no picture) and tier 1, and no
// other number of the block builds.
TEST_F(ShadowBuild, EveryFilledShadowFormAtBothTiersMatchesItsRows)
{
    std::vector<int> numbers;
    for (const ShadowRow& row : kShadowRows) {
        numbers.push_back(row.number);
        for (int tier : {0, 1}) {
            SCOPED_TRACE(testing::Message() << row.number << " at tier " << tier);
            CUnit* u = nullptr;
            const std::vector<std::string> log = BuildRecorded(row.number, tier, &u);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->unitId, row.number);
            EXPECT_EQ(u->slot, 12);
            EXPECT_EQ(u->battle, battle.get());
            EXPECT_EQ(u->level, row.level);
            EXPECT_EQ(u->stats[StatMaxHp], row.hp);
            EXPECT_EQ(u->hp, row.hp);
            const int64_t battleStats[7] = {row.attack,  row.defence, row.magic,   row.mind,
                                            row.agility, row.evasion, row.accuracy};
            for (int k = 0; k < 7; k++) EXPECT_EQ(u->stats[StatAttack + k], battleStats[k]) << "stat " << 3 + k;
            EXPECT_EQ(u->exp, row.exp);
            EXPECT_EQ(u->money, row.money);
            EXPECT_EQ(u->shadowScale, row.scale);
            ExpectPlainEnemyFields(u);
            ExpectTraitColumns(u, row.races, row.elements, row.ailments, row.debuffs, "");
            ExpectPictureByTier(log, u, tier, row.picture);
        }
    }
    EXPECT_EQ(FieldEnemyClassesIn(2000, 2099, NewShadowOrEndlessEnemy), numbers);
}

// 2014's picture goes by a shorter form of its name; every other shadow form's by its name.
TEST_F(ShadowBuild, OnlyTwoThousandFourteenHasAPictureNameOfItsOwn)
{
    for (const ShadowRow& row : kShadowRows) {
        const std::string name = EnemyName(row.number);
        const std::string picture = EnemyPictureName(row.number);
        SCOPED_TRACE(row.number);
        if (row.number == 2014) {
            EXPECT_LT(picture.size(), name.size());
            EXPECT_EQ(name.rfind(picture, 0), 0u);
        } else {
            EXPECT_EQ(picture, name);
        }
    }
}

// The corridor's bosses at the labyrinth's enemy level E: tier 1 a fifth above it, tier 2 at E
// with two thirds of the HP percentage, tier 0 at E (2101 and 2102 with no percentages, so
// everything scales to 0; 4110 with its whole row), tiers above 2 at E with the whole row. The
// figures are the level curve's at that level, evasion and accuracy as written.
TEST_F(ShadowBuild, CorridorBossesFollowTheEnemyLevelByTier)
{
    struct Case {
        int number;
        int tier;
        int enemyLevel;
        int level;
        int64_t hpPercent;
        int64_t hp, attack, defence, magic, mind, agility, evasion, accuracy;
        int exp, money;
    };
    const Case cases[] = {
        {2101, 0, 250, 250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2101, 1, 250, 300, 1980, 10818423, 94313, 115311, 94313, 230623, 1520, 8, 132, 442512, 7375},
        {2101, 2, 250, 250, 1320, 5020250, 59846, 80287, 59846, 160575, 1094, 8, 132, 307980, 5131},
        {2101, 3, 250, 250, 1980, 7530375, 59846, 80287, 59846, 160575, 1094, 8, 132, 307980, 5131},
        {2101, 1, 160, 192, 1980, 4465870, 31680, 47544, 31680, 95089, 698, 8, 132, 180540, 3007},
        {2102, 0, 233, 233, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2102, 1, 233, 279, 1600, 7570800, 34570, 54435, 117853, 204134, 1718, 40, 120, 258249, 74088},
        {2102, 2, 233, 233, 1066, 3524835, 22198, 38073, 75675, 142776, 1249, 40, 120, 181121, 51940},
        {4110, 0, 233, 233, 758, 2506402, 52972, 475920, 50450, 356940, 741, 1, 145, 107633, 162312},
        {4110, 1, 233, 279, 758, 3586666, 82497, 680448, 78569, 510336, 1020, 1, 145, 153468, 231525},
        {4110, 2, 160, 160, 505, 793466, 21632, 226200, 20602, 169650, 400, 1, 145, 51199, 77175},
        {4110, 1, 250, 300, 758, 4141598, 99029, 786216, 94313, 589662, 1164, 1, 145, 178234, 268887},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " at tier " << c.tier << ", enemy level " << c.enemyLevel);
        lab->EnemyLv = c.enemyLevel;
        CUnit* u = nullptr;
        const std::vector<std::string> log = BuildRecorded(c.number, c.tier, &u);
        ASSERT_NE(u, nullptr);
        // No level is rolled: the boss stands at the level itself.
        EXPECT_TRUE(CallsOf(log, "GetRand").empty());
        EXPECT_EQ(u->unitId, c.number);
        EXPECT_EQ(u->level, c.level);
        EXPECT_EQ(u->stats[StatMaxHp], c.hp);
        EXPECT_EQ(u->hp, c.hp);
        EXPECT_EQ(u->stats[StatAttack], c.attack);
        EXPECT_EQ(u->stats[StatDefence], c.defence);
        EXPECT_EQ(u->stats[StatMagic], c.magic);
        EXPECT_EQ(u->stats[StatMind], c.mind);
        EXPECT_EQ(u->stats[StatAgility], c.agility);
        EXPECT_EQ(u->stats[StatEvasion], c.evasion);
        EXPECT_EQ(u->stats[StatAccuracy], c.accuracy);
        EXPECT_EQ(u->exp, c.exp);
        EXPECT_EQ(u->money, c.money);

        // The same figures from the curve itself, given the percentage the tier writes.
        CUnit plain;
        plain.level = c.level;
        plain.hp = c.hpPercent;
        ASSERT_EQ(c.hpPercent == 0, c.attack == 0);
        plain.ScaleStatsByLevel();
        EXPECT_EQ(plain.hp, c.hp);

        ExpectPlainEnemyFields(u);
        for (const CorridorBossTraits& t : kCorridorBossTraits) {
            if (t.number != c.number) continue;
            EXPECT_EQ(u->shadowScale, t.scale);
            ExpectTraitColumns(u, t.races, t.elements, t.ailments, t.debuffs, "");
            ExpectPictureByTier(log, u, c.tier, t.picture);
        }
    }
}

// The same class built through the battle's factory picks up the enemy level the labyrinth
// holds at that moment, so the compendium's page follows the last corridor visit.
TEST_F(ShadowBuild, TheCorridorBossesReadTheLevelAtEachBuild)
{
    for (int number : {2101, 2102, 4110}) {
        SCOPED_TRACE(number);
        lab->EnemyLv = 200;
        battle->CreateEnemy(13, number, 1);
        ASSERT_NE(battle->units[13], nullptr);
        EXPECT_EQ(battle->units[13]->level, 240);
        const int64_t lower = battle->units[13]->stats[StatMaxHp];
        lab->EnemyLv = 201;
        battle->CreateEnemy(13, number, 1);
        EXPECT_EQ(battle->units[13]->level, 241);
        EXPECT_GT(battle->units[13]->stats[StatMaxHp], lower);
    }
    // A fresh labyrinth's enemy level.
    CLabyrinth fresh;
    battle->labyrinth = &fresh;
    battle->CreateEnemy(13, 2101, 2);
    EXPECT_EQ(battle->units[13]->level, 160);
    battle->labyrinth = lab.get();
}

// One of the 37 shadow forms without a script: a bare unit that queues nothing.
template <class Empty>
void ExpectBareAndSilent(CBattleManager* battle)
{
    Empty unit(battle, 13, 1);
    EXPECT_EQ(unit.unitId, 0);
    EXPECT_EQ(unit.level, 0);
    EXPECT_EQ(unit.hp, 0);
    EXPECT_EQ(unit.stats[StatMaxHp], 0);
    EXPECT_EQ(unit.sprite, 0);
    unit.ChooseAction();
    EXPECT_EQ(unit.aiScratch[99], 0);
    for (const ActionQueueEntry& e : battle->queue) EXPECT_EQ(e.skillId, -1);
}

template <class... Empty>
void ExpectAllBareAndSilent(CBattleManager* battle)
{
    (ExpectBareAndSilent<Empty>(battle), ...);
}

// The 37 are bare, and numbers the factory builds nothing for, removing whatever stood in the slot.
TEST_F(ShadowBuild, TheEmptyShadowFormsAreBareAndNeverBuilt)
{
    ExpectAllBareAndSilent<CEnemy_2001, CEnemy_2002, CEnemy_2003, CEnemy_2005, CEnemy_2008, CEnemy_2009, CEnemy_2010,
                        CEnemy_2011, CEnemy_2012, CEnemy_2013, CEnemy_2015, CEnemy_2016, CEnemy_2018, CEnemy_2019,
                        CEnemy_2023, CEnemy_2024, CEnemy_2025, CEnemy_2027, CEnemy_2029, CEnemy_2030, CEnemy_2031,
                        CEnemy_2032, CEnemy_2033, CEnemy_2035, CEnemy_2036, CEnemy_2037, CEnemy_2038, CEnemy_2039,
                        CEnemy_2040, CEnemy_2041, CEnemy_2043, CEnemy_2044, CEnemy_2046, CEnemy_2047, CEnemy_2048,
                        CEnemy_2050, CEnemy_2051>(battle.get());

    const std::vector<int> filled = FieldEnemyClassesIn(2001, 2051, NewShadowOrEndlessEnemy);
    int empty = 0;
    for (int n = 2001; n <= 2051; n++) {
        if (std::find(filled.begin(), filled.end(), n) != filled.end()) continue;
        empty++;
        battle->CreateEnemy(13, 2004, 1);
        ASSERT_NE(battle->units[13], nullptr);
        battle->CreateEnemy(13, n, 1);
        EXPECT_EQ(battle->units[13], nullptr) << n;
    }
    EXPECT_EQ(empty, 37);
}

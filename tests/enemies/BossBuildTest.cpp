// Building the bosses: every class at every tier it has against its rows as the tables write
// them, the tier rule, the pictures and the names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "FieldEnemyFixture.h"
#include "battle/Factories.h"
#include "enemies/CBossEnemy.h"

using namespace enemy_test;

namespace {

// One row of the three tables of a boss, in their columns and notation.
struct BossRow {
    int number;
    const char* tiers;  // "0, 1" or "2"
    int level;
    int64_t hp, attack, defence, magic, mind, agility, evasion, accuracy;
    int exp, money;
    const char* races;     // by RaceOrder word
    const char* elements;  // fire/cold/wind/nature/magic/spirit/nether/physical/none
    const char* ailments;
    const char* debuffs;
    const char* drops;  // item:chance, in slot order
    const char* picture;
    int scale;
};

constexpr BossRow kBossRows[] = {
    {8001, "0, 1", 9, 6240, 224, 200, 0, 80, 132, 8, 112, 396, 440, "animal",
     "200/200/100/100/75/50/75/132/100", "0/30/0/50/60/0/100", "24/0/0/0/0/0/0", "6:640, 513:5000, 563:7500, 517:10000",
     "img1/Enemy/02_", 160},
    {8002, "0, 1", 14, 3800, 700, 1380, 0, 1380, 90, 1, 100, 500, 400, "inorganic",
     "200/200/60/100/100/100/75/140/100", "0/100/0/40/100/0/128", "16/0/16/0/0/16/16", "260:640, 527:5000, 571:10000, 572:800, 511:2000",
     "img1/Enemy/03_", 160},
    {8040, "0, 1", 24, 24452, 800, 1440, 440, 800, 188, 1, 120, 500, 400, "animal, aquatic, dragon",
     "200/200/100/50/140/50/100/100/100", "32/70/0/70/32/0/128", "32/32/32/32/32/32/32", "262:640, 513:8000, 514:2000, 502:4000, 254:2400, 820:10000",
     "img1/Enemy/04_", 100},
    {8060, "0, 1", 30, 41140, 728, 720, 728, 2400, 152, 16, 100, 880, 400, "human, ghost, divine spirit, other",
     "66/250/100/100/250/200/66/100/100", "0/50/50/50/0/200/100", "0/0/0/0/0/0/0", "273:640",
     "img1/Enemy/06_", 100},
    {8061, "0, 1", 32, 59660, 1440, 2000, 10, 1000, 212, 20, 98, 1440, 640, "human, oni",
     "160/100/80/100/80/60/160/200/100", "0/100/50/50/200/0/200", "100/100/0/0/0/0/0", "508:5000, 573:10000, 574:5000, 503:5000, 270:2500",
     "img1/Enemy/06_", 60},
    {8070, "0, 1", 34, 76000, 1380, 1500, 1000, 1500, 140, 1, 100, 1560, 560, "ghost, plant",
     "66/100/100/500/100/66/100/80/100", "100/70/20/40/40/0/100", "40/40/40/40/100/40/40", "266:720, 562:1440, 546:1000",
     "img1/Enemy/07_", 100},
    {8090, "0, 1", 40, 56000, 1200, 400, 1200, 400, 160, 1, 120, 2000, 688, "ghost, plant",
     "50/300/66/300/100/100/300/100/100", "100/66/100/100/100/100/100", "50/50/50/50/50/50/50", "271:600, 231:1500, 524:1500, 519:1500",
     "img1/Enemy/07_", 100},
    {8100, "0, 1", 40, 36000, 1000, 3200, 2340, 3200, 100, 1, 120, 2400, 796, "inorganic",
     "500/50/100/300/500/100/300/100/100", "100/0/100/100/100/100/100", "0/0/0/0/100/50/50", "272:640, 540:960, 572:640",
     "img1/Enemy/10_", 100},
    {8100, "2", 40, 44000, 1000, 5400, 3200, 5400, 160, 1, 120, 3780, 944, "inorganic",
     "500/50/100/300/500/100/300/100/100", "100/33/100/100/100/100/100", "0/0/0/0/100/50/50", "272:640, 540:960, 572:640",
     "img1/Enemy/10_", 100},
    {8101, "0, 1", 40, 36000, 1000, 3200, 2120, 3200, 124, 1, 120, 2400, 796, "inorganic",
     "50/500/100/300/500/100/300/100/100", "100/100/100/0/100/100/100", "0/0/0/0/100/50/50", "272:640, 528:1280, 542:960, 521:2400",
     "img1/Enemy/10_", 100},
    {8150, "0, 1", 64, 178000, 5000, 4500, 4340, 4500, 192, 1, 120, 7000, 1888, "aquatic, dragon",
     "1000/33/100/100/60/100/100/100/100", "10/77/0/66/88/99/100", "50/50/50/50/50/50/50", "279:500, 575:3300, 540:5000, 570:5000",
     "img1/Enemy/13_", 100},
    {8160, "0, 1", 124, 1440000, 8650, 3200, 8250, 3200, 354, 1, 160, 32200, 6600, "ghost, oni",
     "66/150/100/100/150/50/1000/100/100", "77/77/44/77/200/200/200", "66/66/66/66/66/66/66", "284:10000",
     "img1/Enemy/16_", 100},
    {8170, "0, 1", 71, 322880, 1980, 3200, 8200, 24000, 280, 1, 160, 10800, 2666, "animal, oni",
     "100/100/50/50/100/250/1000/100/100", "100/100/100/48/100/24/200", "50/50/0/50/50/50/50", "287:800, 510:2500, 519:5000",
     "img1/Enemy/16_", 100},
    {9001, "0, 1", 4, 1680, 144, 80, 0, 120, 110, 10, 128, 80, 120, "yokai, animal, oni",
     "60/100/100/200/100/100/100/60/100", "10/33/60/33/0/40/50", "10/10/10/10/10/10/10", "513:2500, 563:10000, 506:10000, 253:2500",
     "img1/Enemy/01_", 50},
    {9002, "0, 1", 6, 3580, 132, 128, 50, 128, 140, 6, 112, 200, 188, "human, ghost",
     "100/150/100/100/75/400/66/128/100", "20/80/0/40/20/0/500", "0/0/0/0/0/0/0", "513:10000, 555:10000, 506:10000, 541:5000, 255:2500",
     "img1/Enemy/01_", 50},
    {9003, "0, 1", 9, 6120, 64, 128, 180, 256, 124, 2, 110, 360, 556, "human",
     "160/160/160/160/160/80/80/80/100", "12/64/0/120/24/30/1000", "0/0/24/0/24/48/0", "511:10000, 555:10000, 577:5000, 256:3300",
     "img2/Enemy/02_", 50},
    {9004, "0, 1", 10, 2880, 220, 100, 170, 100, 256, 20, 100, 188, 188, "human, inorganic",
     "100/100/100/100/100/100/100/100/100", "50/50/50/50/50/50/50", "50/50/50/50/50/50/50", "571:10000, 523:3300, 218:3300",
     "img1/Enemy/02_", 30},
    {9030, "0, 1", 32, 40240, 1320, 600, 1320, 600, 172, 8, 124, 480, 240, "plant, divine spirit",
     "66/66/200/500/100/100/100/80/100", "72/100/0/100/24/100/1000", "100/25/100/50/100/25/25", "552:10000, 215:5000",
     "img1/Enemy/03_", 80},
    {9031, "0, 1", 15, 22000, 360, 64, 240, 64, 132, 2, 116, 600, 455, "human, ghost, divine spirit",
     "80/260/80/60/100/180/180/124/100", "0/64/0/16/80/48/1000", "0/24/24/24/50/24/24", "233:3300, 257:3300, 247:3300",
     "img1/Enemy/03_", 60},
    {9032, "0, 1", 12, 7000, 300, 480, 200, 480, 180, 20, 150, 366, 244, "human, flying, insect",
     "100/100/160/160/160/80/80/80/100", "200/60/20/20/100/60/100", "0/0/24/0/48/48/0", "522:10000, 241:3300, 229:3300",
     "img1/Enemy/03_", 50},
    {9037, "0, 1", 14, 12800, 240, 320, 240, 400, 120, 8, 124, 480, 240, "plant, divine spirit",
     "66/66/200/500/100/100/100/80/100", "72/100/0/100/24/100/1000", "100/25/100/50/100/25/25", "552:10000, 215:5000",
     "img1/Enemy/03_", 80},
    {9040, "0, 1", 18, 12800, 440, 640, 300, 640, 164, 20, 150, 496, 300, "human, flying, insect",
     "66/200/200/200/140/100/100/66/100", "0/200/20/40/0/0/80", "0/0/0/0/0/0/0", "522:10000, 552:5000, 242:3300, 258:3300",
     "img1/Enemy/04_", 50},
    {9041, "0, 1", 16, 8880, 450, 200, 40, 200, 280, 20, 100, 288, 288, "human, inorganic",
     "100/100/100/100/100/100/100/100/100", "50/50/50/50/50/50/50", "50/50/50/50/50/50/50", "571:10000, 572:2000, 523:5000, 211:2500",
     "img1/Enemy/04_", 30},
    {9042, "0, 1", 20, 18344, 480, 800, 400, 800, 124, 2, 108, 880, 400, "human",
     "1000/60/80/100/100/80/200/100/100", "20/60/40/60/0/0/200", "20/20/20/20/40/20/20", "539:10000, 540:3300, 14:5000, 805:5000",
     "img1/Enemy/04_", 50},
};

const char* const kRaceWords[kRaceCount] = {"human",  "yokai", "ghost",     "plant", "animal", "flying",        "insect",
                                            "aquatic", "inorganic", "oni", "dragon", "divine spirit", "other"};

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, by)) {
        const size_t first = part.find_first_not_of(' ');
        parts.push_back(first == std::string::npos ? "" : part.substr(first));
    }
    return parts;
}

std::vector<int64_t> Numbers(const char* slashed)
{
    std::vector<int64_t> values;
    for (const std::string& v : Split(slashed, '/')) values.push_back(std::atoll(v.c_str()));
    return values;
}

void ExpectRow(const CUnit* u, const BossRow& row)
{
    EXPECT_EQ(u->unitId, row.number);
    EXPECT_EQ(u->side, 1);
    EXPECT_EQ(u->bossFlag, 1);
    EXPECT_EQ(u->level, row.level);
    EXPECT_EQ(u->stats[StatMaxHp], row.hp);
    EXPECT_EQ(u->hp, row.hp);
    const int64_t battleStats[7] = {row.attack, row.defence, row.magic, row.mind,
                                    row.agility, row.evasion, row.accuracy};
    for (int k = 0; k < 7; k++) EXPECT_EQ(u->stats[StatAttack + k], battleStats[k]) << "stat " << 3 + k;
    EXPECT_EQ(u->exp, row.exp);
    EXPECT_EQ(u->money, row.money);
    EXPECT_EQ(u->mp, 0);
    EXPECT_EQ(u->tp, 0);
    EXPECT_EQ(u->stats[StatMaxHp + 1], 0);
    EXPECT_EQ(u->stats[StatMaxHp + 2], 0);
    EXPECT_EQ(u->hpRegenRate, 0);
    EXPECT_EQ(u->mpRegen, 0);
    EXPECT_EQ(u->shadowScale, row.scale);
    EXPECT_STREQ(u->name, EnemyName(row.number));

    const std::vector<std::string> races = Split(row.races, ',');
    for (int k = 0; k < kRaceCount; k++) {
        bool listed = false;
        for (const std::string& r : races) listed = listed || r == kRaceWords[k];
        EXPECT_EQ(u->raceFlags[k], listed ? 1 : 0) << kRaceWords[k];
    }
    const std::vector<int64_t> elements = Numbers(row.elements);
    const std::vector<int64_t> ailments = Numbers(row.ailments);
    const std::vector<int64_t> debuffs = Numbers(row.debuffs);
    ASSERT_EQ(elements.size(), size_t(kElementCount));
    ASSERT_EQ(ailments.size(), 7u);
    ASSERT_EQ(debuffs.size(), 7u);
    for (int e = 0; e < kElementCount; e++) EXPECT_EQ(u->stats[StatElementResist + e], elements[e]) << "element " << e;
    for (int a = 0; a < 7; a++) EXPECT_EQ(u->stats[StatAilmentResist + a], ailments[a]) << "ailment " << a;
    for (int d = 0; d < 7; d++) EXPECT_EQ(u->stats[StatDebuffResist + d], debuffs[d]) << "debuff " << d;

    const std::vector<std::string> drops = Split(row.drops, ',');
    ASSERT_LE(drops.size(), size_t(kDropSlots));
    for (int d = 0; d < kDropSlots; d++) {
        int item = 0;
        int chance = 0;
        if (d < int(drops.size())) {
            ASSERT_EQ(std::sscanf(drops[d].c_str(), "%d:%d", &item, &chance), 2);
        }
        EXPECT_EQ(u->drops[d].itemId, item) << "drop slot " << d;
        EXPECT_EQ(u->drops[d].chance, chance) << "drop slot " << d;
    }
    for (int w = 0; w < kAiScratchWords; w++) EXPECT_EQ(u->aiScratch[w], 0) << w;
    for (const UnitStatus& s : u->status) EXPECT_TRUE(s.value == 0 && s.aux == 0);
}

class BossBuild : public FieldEnemyFixture {
protected:
    void SetUp() override
    {
        FieldEnemyFixture::SetUp();
        maker = NewBossEnemy;
    }
};

}  // namespace

// Every row at every tier it names: the numbers, and one picture of the row's folder and prefix
// except at tier 0, the compendium's list line, which loads nothing.
TEST_F(BossBuild, EveryClassAtEveryTierMatchesItsRows)
{
    std::vector<int> built;
    for (const BossRow& row : kBossRows) {
        for (const std::string& t : Split(row.tiers, ',')) {
            const int tier = std::atoi(t.c_str());
            SCOPED_TRACE(testing::Message() << row.number << " at tier " << tier);
            CUnit* u = nullptr;
            const std::vector<std::string> log = BuildRecorded(row.number, tier, &u);
            ASSERT_NE(u, nullptr);
            ExpectRow(u, row);
            EXPECT_EQ(u->slot, 12);
            EXPECT_EQ(u->battle, battle.get());
            const std::vector<std::string> loads = CallsOf(log, "LoadGraph");
            EXPECT_EQ(log.size(), loads.size()) << log.front();
            if (tier == 0) {
                EXPECT_TRUE(loads.empty());
                EXPECT_EQ(u->sprite, 0);
            } else {
                ASSERT_EQ(loads.size(), 1u);
                EXPECT_EQ(loads[0].rfind(std::string("LoadGraph(\"") + row.picture, 0), 0u) << loads[0];
                EXPECT_NE(loads[0].find(EnemyPictureName(row.number)), std::string::npos) << loads[0];
                EXPECT_NE(u->sprite, 0);
            }
        }
        if (built.empty() || built.back() != row.number) built.push_back(row.number);
    }
    // Every class of the family has its rows here, and no other number builds.
    EXPECT_EQ(FieldEnemyClassesIn(8000, 9049, NewBossEnemy), built);
}

// Through the battle's factory, as the field-boss marker builds it.
TEST_F(BossBuild, CreateEnemyInSlotThirteen)
{
    KitTest_SetRecording(true);
    KitTest_ClearLog();
    battle->CreateEnemy(13, 8040, 1);
    const std::vector<std::string> loads = CallsOf(KitTest_TakeLog(), "LoadGraph");
    KitTest_SetRecording(false);
    const CUnit* u = battle->units[13];
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->slot, 13);
    EXPECT_EQ(u->level, 24);
    EXPECT_EQ(u->hp, 24452);
    EXPECT_EQ(u->stats[StatMaxHp], 24452);
    EXPECT_EQ(u->stats[StatDefence], 1440);
    EXPECT_EQ(u->exp, 500);
    EXPECT_EQ(u->money, 400);
    EXPECT_EQ(u->drops[5].itemId, 820);
    EXPECT_EQ(u->drops[6].itemId, 0);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].rfind("LoadGraph(\"img1/Enemy/04_", 0), 0u);

    battle->CreateEnemy(13, 8100, 2);
    u = battle->units[13];
    EXPECT_EQ(u->hp, 44000);
    EXPECT_EQ(u->stats[StatMagic], 3200);
    EXPECT_EQ(u->stats[StatAgility], 160);
    EXPECT_EQ(u->exp, 3780);
    EXPECT_EQ(u->money, 944);
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 33);
    battle->CreateEnemy(13, 8100, 1);
    EXPECT_EQ(battle->units[13]->hp, 36000);
    EXPECT_EQ(battle->units[13]->stats[StatAilmentResist + 1], 0);
}

// A tier no row claims keeps a named unit with its traits but no level, stats or rewards; 8100
// drops its ailment resistances there as well, with its stats.
TEST_F(BossBuild, TierWithoutARowKeepsNoStats)
{
    struct Case {
        int number;
        int tier;
        int64_t paralysis;
    };
    const Case cases[] = {{8001, 2, 30}, {9042, 2, 60}, {9037, 5, 100}, {8100, 3, 0}, {8100, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " at tier " << c.tier);
        CUnit* u = Build(c.number, c.tier);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->level, 0);
        EXPECT_EQ(u->hp, 0);
        EXPECT_EQ(u->stats[StatMaxHp], 0);
        EXPECT_EQ(u->stats[StatDefence], 0);
        EXPECT_EQ(u->exp, 0);
        EXPECT_EQ(u->money, 0);
        EXPECT_EQ(u->bossFlag, 1);
        EXPECT_STREQ(u->name, EnemyName(c.number));
        EXPECT_EQ(u->stats[StatAilmentResist + 1], c.paralysis);
        EXPECT_NE(u->drops[0].itemId, 0);
    }
    // The ailments of 8100 follow its stat rows; its elements stay the same at every tier.
    for (int tier : {0, 1, 2, 3}) {
        CUnit* u = Build(8100, tier);
        EXPECT_EQ(u->stats[StatAilmentResist], tier <= 2 ? 100 : 0) << tier;
        EXPECT_EQ(u->stats[StatElementResist], 500) << tier;
    }
}

// 9030 and 9037 are one boss at two strengths: one name and one picture, their own numbers.
TEST_F(BossBuild, NineThousandThirtyAndThirtySevenShareNameAndPicture)
{
    CUnit* strong = nullptr;
    CUnit* weak = nullptr;
    const std::vector<std::string> strongLog = BuildRecorded(9030, 1, &strong);
    const std::string strongName = strong->name;
    const int strongLevel = strong->level;
    const std::vector<std::string> weakLog = BuildRecorded(9037, 1, &weak);
    EXPECT_EQ(strongName, weak->name);
    EXPECT_EQ(CallsOf(strongLog, "LoadGraph"), CallsOf(weakLog, "LoadGraph"));
    EXPECT_EQ(strongLevel, 32);
    EXPECT_EQ(weak->level, 14);
    EXPECT_EQ(weak->unitId, 9037);
}

// The picture names of 8101 and 8170 are not their display names; every other boss is pictured
// under its name.
TEST_F(BossBuild, PictureNamesApartFromTheDisplayName)
{
    for (int number : FieldEnemyClassesIn(8000, 9049, NewBossEnemy)) {
        SCOPED_TRACE(number);
        const bool apart = number == 8101 || number == 8170;
        EXPECT_EQ(std::strcmp(EnemyPictureName(number), EnemyName(number)) != 0, apart);
        EXPECT_NE(EnemyName(number)[0], '\0');
    }
}

// A picture name goes into a path: no Shift-JIS character of any enemy's name or picture name
// may carry 0x5C ('\') as its second byte, and no name holds a path character.
TEST(EnemyNames, PictureNamesAreSafeInAPath)
{
    int named = 0;
    for (int number = 0; number < 10000; number++) {
        for (const char* text : {EnemyName(number), EnemyPictureName(number)}) {
            if (text[0] == '\0') continue;
            named++;
            const auto* bytes = reinterpret_cast<const unsigned char*>(text);
            for (size_t i = 0; bytes[i] != 0; i++) {
                const unsigned char b = bytes[i];
                const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
                if (lead) {
                    ASSERT_NE(bytes[i + 1], 0) << number << ": a lead byte ends the name";
                    EXPECT_NE(bytes[i + 1], 0x5C) << number;
                    i++;
                    continue;
                }
                EXPECT_TRUE(b != '/' && b != '\\' && b != ':' && b != '.') << number;
            }
        }
    }
    EXPECT_GT(named, 2 * 23);
}

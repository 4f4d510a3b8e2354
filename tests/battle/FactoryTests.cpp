/*
 * Checks the battle's factories for enemies and skills against fixed lists of numbers that have a
 * class. The lists are kept as inclusive runs, and Expand turns them into sets so a test can sweep
 * a whole number range and ask, number by number, whether a unit or spell should appear. An
 * unlisted number must give nullptr and leave the rest of the battle untouched; a listed one may
 * still give nullptr where its class is not yet in, except for the shadow forms and corridor
 * bosses. A last check compares each spell's cost with the opening of its catalogue help line.
 */
#include "tests/battle/BattleFixture.h"

#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CSkillCatalogue.h"

#include <cstdio>
#include <cstring>
#include <set>

namespace {

struct NumberRun {
    int from;
    int to;
};

// The 358 enemy numbers that have a class.
const NumberRun kEnemyRuns[] = {
    // field enemies
    {101, 115}, {140, 145}, {150, 153}, {160, 164}, {170, 176}, {180, 185}, {190, 195}, {200, 208},
    {210, 214}, {220, 223}, {230, 237}, {240, 245}, {250, 254}, {260, 274}, {280, 282}, {290, 306},
    {310, 316}, {510, 515}, {520, 523}, {530, 532}, {535, 541},
    // bosses
    {8001, 8002}, {8040, 8040}, {8060, 8061}, {8070, 8070}, {8090, 8090}, {8100, 8101}, {8150, 8150},
    {8160, 8160}, {8170, 8170}, {9001, 9004}, {9030, 9032}, {9037, 9037}, {9040, 9042}, {9050, 9051},
    {9060, 9061}, {9070, 9081}, {9090, 9091}, {9094, 9094}, {9100, 9101}, {9120, 9124}, {9130, 9130},
    {9140, 9141}, {9150, 9151}, {9160, 9160}, {9180, 9182}, {9200, 9202}, {9301, 9314}, {9341, 9343},
    {9351, 9362}, {9400, 9403}, {9410, 9413},
    // shadow forms and the endless corridor
    {2004, 2004}, {2006, 2007}, {2014, 2014}, {2017, 2017}, {2020, 2022}, {2026, 2026}, {2028, 2028},
    {2034, 2034}, {2042, 2042}, {2045, 2045}, {2049, 2049}, {2101, 2102}, {3001, 3012}, {3101, 3112},
    {3201, 3211}, {3301, 3310}, {3401, 3410}, {3501, 3510}, {3601, 3610}, {3701, 3708}, {3801, 3807},
    {3901, 3905}, {4110, 4110},
};

// The 492 skill ids that have a class.
const NumberRun kSkillRuns[] = {
    // common actions and sub-spells
    {1300, 1301}, {1310, 1311}, {1320, 1321}, {1330, 1331}, {1340, 1341}, {1350, 1351}, {1360, 1362},
    {1370, 1373}, {1380, 1381}, {1390, 1392}, {1420, 1421}, {1440, 1442}, {1450, 1452}, {1470, 1473},
    {1480, 1481}, {1485, 1490}, {1495, 1498}, {10000, 10001}, {10010, 10013}, {10020, 10021},
    {10050, 10050}, {10060, 10060}, {10070, 10071},
    // party spells I
    {500, 503}, {505, 508}, {510, 511}, {515, 518}, {520, 521}, {525, 528}, {530, 532}, {535, 537},
    {540, 543}, {545, 548}, {550, 553}, {555, 557}, {560, 563}, {565, 568}, {570, 572}, {575, 578},
    {580, 582}, {585, 588}, {590, 593}, {595, 598}, {20219, 20219},
    // party spells II
    {600, 602}, {605, 607}, {610, 613}, {615, 617}, {620, 620}, {625, 627}, {630, 633}, {635, 638},
    {640, 648}, {650, 658}, {660, 663}, {665, 676}, {680, 688}, {690, 693}, {695, 698},
    // party spells III
    {700, 702}, {705, 708}, {710, 713}, {715, 727}, {730, 731}, {735, 738}, {740, 743}, {745, 748},
    {750, 753}, {755, 757}, {760, 762}, {765, 768}, {770, 773}, {800, 802},
    // enemy skills
    {20000, 20099}, {20115, 20115}, {20123, 20123}, {20131, 20134}, {20145, 20145},
    {20100, 20113}, {20116, 20122}, {20124, 20130}, {20135, 20144}, {20146, 20218}, {20220, 20226},
};

// Runs are inclusive at both ends, and the set drops duplicates, so overlapping runs would shrink
// the count the tables test checks.
template <size_t N>
std::set<int> Expand(const NumberRun (&runs)[N])
{
    std::set<int> out;
    for (const NumberRun& r : runs) {
        for (int n = r.from; n <= r.to; n++) out.insert(n);
    }
    return out;
}

// The corridor's enemies roll their level from the labyrinth in the battle scene.
class FactoryTest : public BattleFixture {
public:
    std::unique_ptr<CGameSystem> sys;
    std::unique_ptr<CLabyrinth> lab;

    void SetUp() override
    {
        BattleFixture::SetUp();
        sys = std::make_unique<CGameSystem>();
        lab = std::make_unique<CLabyrinth>();
        sys->sceneState = SCENE_BATTLE;
        battle->system = sys.get();
        battle->labyrinth = lab.get();
    }

    void TearDown() override
    {
        // The battle fixture goes first so the system and labyrinth it points at outlive it.
        BattleFixture::TearDown();
        lab.reset();
        sys.reset();
    }
};

TEST(FactoryLists, TheTablesHoldTheStatedCounts)
{
    EXPECT_EQ(Expand(kEnemyRuns).size(), 358u);
    EXPECT_EQ(Expand(kSkillRuns).size(), 492u);
}

TEST_F(FactoryTest, CreateEnemyBuildsOnlyListedNumbers)
{
    const std::set<int> listed = Expand(kEnemyRuns);
    // Put refills slot 14 before each call, so a nullptr afterwards shows CreateEnemy emptied the
    // slot rather than leaving it empty from before.
    for (int n = -2; n <= 10001; n++) {
        Put(14, 7777);  // the old unit goes whatever the number
        battle->CreateEnemy(14, n, 1);
        CUnit* u = battle->units[14];
        if (!listed.count(n)) {
            ASSERT_EQ(u, nullptr) << n;
            continue;
        }
        if (!u) {
            // The shadow forms and the corridor's bosses of the list are all in.
            EXPECT_FALSE((n >= 2000 && n <= 2199) || n == 4110) << n;
            continue;  // a class still to come
        }
        EXPECT_EQ(u->unitId, n);
        EXPECT_EQ(u->side, 1);
        EXPECT_EQ(u->slot, 14);
        EXPECT_EQ(u->battle, battle.get());
        // A new enemy starts with every status value and aux at zero.
        for (const UnitStatus& s : u->status) ASSERT_EQ(s.value | s.aux, 0) << n;
    }
}

TEST_F(FactoryTest, CreateEnemyOfAnUnknownNumberEmptiesTheSlotAndTouchesNothingElse)
{
    Put(13, 101);
    Put(12, 102);
    battle->gauges[13] = 4321;
    battle->QueueAction(10000, 12, 0, 1);
    // Each unknown number empties only slot 13; the other unit, the gauge of slot 13 and the
    // queued action must stay as they were.
    for (int n : {0, 2001, 2051, 9435, 320, 550}) {
        Put(13, 101);
        battle->CreateEnemy(13, n, 1);
        EXPECT_EQ(battle->units[13], nullptr) << n;
    }
    EXPECT_NE(battle->units[12], nullptr);
    EXPECT_EQ(battle->gauges[13], 4321);
    EXPECT_EQ(battle->queue[0].skillId, 10000);
}

TEST_F(FactoryTest, CreateSkillBuildsOnlyListedIds)
{
    const std::set<int> listed = Expand(kSkillRuns);
    battle->actorSlot = 0;
    Put(0, 1);
    // Each call replaces currentSkill, so the check after it sees only this id's result.
    for (int id = -2; id <= 20300; id++) {
        battle->CreateSkill(id, 3, battle.get());
        CSpell* s = battle->currentSkill;
        if (!listed.count(id)) {
            ASSERT_EQ(s, nullptr) << id;
            continue;
        }
        if (!s) continue;  // a class still to come
        EXPECT_EQ(s->id, id);
        EXPECT_EQ(s->level, 3);
        EXPECT_EQ(s->battle, battle.get());
    }
}

// The help line of a spell or sub-spell opens with its base MP cost: what it costs at level 1
// cast by a member without a surcharge or an ability that lowers it. A catalogue entry without a
// class has no cost to show.
TEST_F(FactoryTest, EverySpellsHelpLineOpensWithItsBaseCost)
{
    const CSkillCatalogue catalogue;
    battle->actorSlot = 0;
    Put(0, 1);
    int checked = 0;
    for (int id = 500; id < kSkillIds; id++) {
        // Ids without a catalogue entry and those from 1000 to 1299 are skipped; the rest must
        // number 209 + 48.
        if (!catalogue.HasEntry(id) || (id >= 1000 && id < 1300)) continue;
        battle->CreateSkill(id, 1, battle.get());
        char opening[32];
        // A listed id with no class yet gives nullptr, and then the help line must show the
        // placeholder instead of a number.
        if (battle->currentSkill != nullptr)
            snprintf(opening, sizeof opening, "消費MP %d　", battle->currentSkill->cost);
        else
            snprintf(opening, sizeof opening, "消費MP --　");
        const char* header = catalogue.GetLine(0, id);
        // Only the opening is compared, so the rest of the help line may say anything.
        EXPECT_EQ(strncmp(header, opening, strlen(opening)), 0) << id << " opens with " << opening;
        checked += 1;
    }
    EXPECT_EQ(checked, 209 + 48);
}

TEST_F(FactoryTest, CreateSkillOfAnUnknownIdLeavesNoCurrentSkillAndKeepsTheSlots)
{
    battle->actorSlot = 2;
    battle->targetSlot = 14;
    for (int id : {0, 504, 20114, 1302, 10002}) {
        // A fresh spell is set before each call, so the nullptr afterwards shows the unknown id
        // cleared currentSkill rather than keeping the old one.
        battle->currentSkill = new CSpell();
        battle->CreateSkill(id, 1, battle.get());
        EXPECT_EQ(battle->currentSkill, nullptr) << id;
    }
    EXPECT_EQ(battle->actorSlot, 2);
    EXPECT_EQ(battle->targetSlot, 14);
}

}  // namespace

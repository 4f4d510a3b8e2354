// The enemy skills 20000..20062 and 20131..20134: their records by level, the entries they add on top of the
// caster's abilities, their shared bodies and every animation run to its end on the listed
// content.
#include <string>
#include <vector>

#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "skills/20000/EnemySkills20000.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/EnemySkillRecord.h"
#include "tests/skills/SkillFixture.h"

namespace {

using EnemySkillTest = SkillFixture;

// Unlike the shape table, attack is a single value here; only power changes with the level. The
// test supplies the cost.
struct RecordCase {
    int id;
    int targetKind, element;
    int attack, magic, defence, mind, defenceWeight, mindWeight;
    int power[3];  // at levels 1, 2, 3
    int accuracy, actionValue;
};

// Besides 20000 to 20062 and 20131 to 20134, the table also holds 20086 to 20099, 20123 and 20145,
// each checked at levels 1 to 3.
const RecordCase kRecords[] = {
    {20000, 0, kNature, 110, 0, 0, 0, 50, 0, {100, 100, 100}, 10, 6000},
    {20001, 20, kNature, -100, -100, 0, 0, 0, 0, {200, 210, 220}, 100000, 7000},
    {20002, 0, kNature, 100, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 5500},
    {20003, 20, kNature, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 100000, 8000},
    {20004, 0, kNature, 0, 100, 0, 0, 0, 50, {120, 126, 132}, 20, 6000},
    {20005, 3, kNature, 0, 84, 0, 0, 0, 50, {100, 105, 110}, 20, 4800},
    {20006, 20, kSpirit, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 1000000, 5000},
    {20007, 20, kSpirit, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 1000000, -1},
    {20008, 3, kCold, 0, 80, 0, 0, 0, 50, {100, 105, 110}, 0, 3600},
    {20009, 0, kWind, 100, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 6000},
    {20010, 0, kFire, 0, 100, 0, 0, 0, 50, {110, 115, 120}, 20, 6000},
    {20011, 3, kFire, 0, 84, 0, 0, 0, 50, {100, 105, 110}, 0, 4800},
    {20012, 0, kCold, 0, 100, 0, 0, 0, 50, {100, 105, 110}, 20, 6000},
    {20013, 3, kCold, 0, 84, 0, 0, 0, 50, {100, 105, 110}, 0, 4800},
    {20014, 0, kWind, 0, 100, 0, 0, 0, 50, {100, 105, 110}, 20, 6000},
    {20015, 3, kWind, 0, 84, 0, 0, 0, 50, {100, 105, 110}, 0, 4800},
    {20016, 0, kNature, 0, 100, 0, 0, 0, 50, {110, 115, 120}, 20, 6000},
    {20017, 3, kNature, 0, 84, 0, 0, 0, 50, {100, 105, 110}, 0, 4800},
    {20018, 0, kMagic, 0, 100, 0, 0, 0, 50, {100, 105, 110}, 20, 6000},
    {20019, 3, kMagic, 0, 84, 0, 0, 0, 50, {100, 105, 110}, 0, 4800},
    {20020, 0, kSpirit, 0, 100, 0, 0, 0, 50, {100, 105, 110}, 20, 6000},
    {20021, 3, kSpirit, 0, 84, 0, 0, 0, 50, {100, 105, 110}, 0, 4800},
    {20022, 0, kNether, 0, 100, 0, 0, 0, 50, {100, 105, 110}, 20, 6000},
    {20023, 3, kNether, 0, 80, 0, 0, 0, 50, {100, 105, 110}, 0, 4800},
    {20024, 0, kPhys, 0, 100, 0, 0, 0, 50, {100, 105, 110}, 20, 6000},
    {20025, 3, kPhys, 0, 84, 0, 0, 0, 50, {100, 105, 110}, 0, 4800},
    {20026, 3, kWind, 60, 0, 0, 0, 0, 50, {100, 105, 110}, 0, 3200},
    {20027, 3, kPhys, 100, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 3300},
    {20028, 2, kPhys, 100, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 5400},
    {20029, 10, kNature, 0, 0, -50, -50, 0, 0, {100, 200, 300}, 1000000, 6000},
    {20030, 0, kNature, 100, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 6000},
    {20031, 3, kNature, 0, 60, 0, 0, 0, 50, {100, 100, 100}, 0, 3800},
    {20032, 3, kMagic, 0, 120, 0, 0, 0, 0, {148, 155, 162}, 0, 2400},
    {20033, 3, kNether, 50, 0, 0, 0, 50, 0, {100, 100, 100}, 0, 4000},
    {20034, 3, kFire, 10, 0, 0, 0, 100, 0, {100, 105, 110}, 0, 0},
    {20035, 0, kNature, 100, 0, 0, 0, 25, 0, {100, 105, 110}, 0, 5000},
    {20036, 3, kWind, 0, 60, 0, 0, 0, 50, {100, 100, 100}, 0, 3800},
    {20037, 20, kPhys, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, 9000},
    {20038, 20, kPhys, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 10000000, 2000},
    {20039, 1, kWind, 100, 0, 0, 0, 50, 0, {150, 157, 164}, 20, 3000},
    {20040, 0, kNature, 100, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 6000},
    {20041, 3, kSpirit, 0, 40, 0, 0, 0, 50, {100, 100, 100}, 0, 3000},
    {20042, 0, kFire, 100, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 6000},
    {20043, 3, kNature, 33, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 3000},
    {20044, 0, kNature, 100, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 5000},
    {20045, 20, kFire, 0, 0, 0, 0, 0, 0, {100, 105, 110}, 10000, -1},
    {20046, 0, kCold, 110, 0, 0, 0, 50, 0, {124, 124, 124}, 0, 4800},
    {20047, 0, kNether, 70, 0, 0, 0, 0, 0, {100, 100, 100}, 0, 4000},
    {20048, 3, kNature, 0, 70, 0, 0, 0, 50, {150, 157, 164}, 0, 3600},
    {20049, 2, kNature, 66, 0, 0, 0, 50, 0, {166, 166, 166}, 0, 3600},
    {20050, 0, kCold, 80, 0, 0, 0, 50, 0, {100, 105, 110}, 0, -1},
    {20051, 20, kSpirit, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, -1},
    {20052, 20, kNether, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, -1},
    {20053, 20, kPhys, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, -1},
    {20054, 0, kCold, 80, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 1000},
    {20055, 1, kSpirit, 0, 120, 0, 0, 0, 50, {120, 126, 132}, 0, 2500},
    {20056, 20, kSpirit, 0, 0, 0, 0, 0, 0, {100, 105, 110}, 10000, -1},
    {20057, 0, kSpirit, 70, 0, 0, 0, 50, 0, {200, 210, 220}, 20, 5500},
    {20058, 3, kFire, 0, 80, 0, 0, 25, 25, {132, 138, 144}, 0, 4000},
    {20059, 3, kCold, 0, 60, 0, 0, 25, 25, {200, 210, 220}, 0, 4000},
    {20060, 3, kWind, 0, 66, 0, 0, 12, 12, {120, 126, 132}, 0, 4000},
    {20061, 3, kNature, 0, 120, 0, 0, 25, 25, {80, 84, 88}, 0, 4000},
    {20062, 3, kMagic, 0, 40, 0, 0, 0, 50, {400, 420, 440}, 0, 4000},
    {20086, 0, kWind, 75, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 8500},
    {20087, 20, kWind, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, 5000},
    {20088, 3, kPhys, 200, 0, 0, 0, 50, 0, {200, 210, 220}, 0, 1000},
    {20089, 0, kFire, 0, 120, 0, 0, 0, 50, {120, 126, 132}, 0, 3500},
    {20090, 0, kPhys, 124, 0, 0, 0, 50, 0, {124, 130, 136}, 10, 6000},
    {20091, 0, kMagic, 0, 25, 0, 0, 0, 50, {200, 210, 220}, 0, 5500},
    {20092, 0, kMagic, 0, 66, 0, 0, 0, 50, {200, 210, 220}, 0, 5500},
    {20093, 2, kMagic, 0, 120, 0, 0, 0, 25, {80, 84, 88}, 0, 3600},
    {20094, 20, kSpirit, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, 8000},
    {20095, 2, kFire, 66, 0, 0, 0, 50, 0, {200, 210, 220}, 20, 2500},
    {20096, 0, kFire, 0, 140, 0, 0, 0, 50, {100, 105, 110}, 0, 3000},
    {20097, 0, kFire, 100, 0, 0, 0, 50, 0, {140, 147, 154}, 0, 4000},
    {20098, 2, kMagic, 80, 0, 0, 0, 50, 0, {200, 210, 220}, 0, 2400},
    {20099, 0, kMagic, 100, 0, 0, 0, 25, 0, {100, 105, 110}, 0, 5000},
    {20123, 20, kSpirit, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 0, 7500},
    {20131, 3, kNature, 60, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 3000},
    {20132, 3, kFire, 0, 100, 0, 0, 0, 50, {128, 134, 140}, 0, 2500},
    {20133, 3, kCold, 0, 100, 0, 0, 0, 50, {128, 134, 140}, 0, 2500},
    {20134, 3, kSpirit, 0, 100, 0, 0, 0, 50, {200, 210, 220}, 30, 1000},
    {20145, 20, kSpirit, 0, 0, 0, 0, 0, 0, {0, 0, 0}, 0, 7500},
};

// Each row pins amount, aux and chance exactly at one level. Levels may go past 3: 20033 is
// checked at level 4 and 20036 at level 5.
struct EntryCase {
    int id, level, entry;
    SkillEffectEntry expected;
};

// Example: 20031 entry 0 gains 400 in amount and 1 in chance per level, going from 8000/100 to
// 8800/102. 20000 entry 3 is the only row with a non-zero aux.
const EntryCase kEntries[] = {
    {20000, 1, 3, {100, 100, 100}},  {20000, 2, 3, {100, 100, 101}}, {20000, 3, 3, {100, 100, 102}},
    {20002, 1, 0, {18000, 0, 100}},  {20002, 3, 0, {18000, 0, 100}}, {20003, 2, 11, {100, 0, 10000}},
    {20009, 1, 1, {5000, 0, 80}},    {20009, 3, 1, {5000, 0, 80}},   {20026, 2, 4, {20000, 0, 70}},
    {20031, 1, 0, {8000, 0, 100}},   {20031, 2, 0, {8400, 0, 101}},  {20031, 3, 0, {8800, 0, 102}},
    {20033, 1, 1, {2500, 0, 67}},    {20033, 4, 1, {2500, 0, 70}},   {20030, 1, 0, {50000, 0, 100}},
    {20030, 3, 0, {70000, 0, 100}},
    {20035, 2, 2, {5000, 0, 100}},   {20035, 2, 11, {-50, 0, 100}},  {20035, 2, 13, {-50, 0, 100}},
    {20036, 1, 1, {4000, 0, 100}},   {20036, 5, 1, {5200, 0, 108}},  {20037, 3, 10, {12, 0, 10000}},
    {20038, 1, 11, {100, 0, 100}},   {20038, 1, 13, {100, 0, 100}},  {20040, 1, 0, {10000, 0, 100}},
    {20040, 2, 0, {11000, 0, 100}},  {20041, 1, 5, {4000, 0, 101}},  {20041, 3, 5, {4800, 0, 103}},
    {20042, 2, 3, {10000, 0, 100}},  {20043, 2, 14, {-33, 0, 100}},  {20043, 2, 2, {6600, 0, 100}},
    {20044, 1, 1, {25000, 0, 100}},  {20044, 3, 1, {35000, 0, 100}}, {20047, 1, 6, {1000, 0, 88}},
    {20047, 3, 6, {1000, 0, 90}},    {20048, 3, 11, {-40, 0, 100}},  {20049, 1, 3, {10000, 0, 80}},
    {20049, 3, 3, {10000, 0, 82}},   {20051, 1, 2, {-1, 0, 10000}},  {20051, 1, 4, {-1, 0, 10000}},
    {20051, 1, 5, {-1, 0, 10000}},   {20051, 2, 10, {33, 0, 10000}}, {20051, 2, 11, {33, 0, 10000}},
    {20051, 2, 12, {33, 0, 10000}},  {20051, 2, 13, {33, 0, 10000}}, {20051, 2, 14, {33, 0, 10000}},
    {20134, 3, 3, {100, 0, 100}},
    {20094, 1, 11, {100, 0, 100}},   {20094, 3, 13, {100, 0, 100}},  {20098, 2, 4, {16000, 0, 100}},
    {20098, 2, 6, {100, 0, 50}},
};

TEST_F(EnemySkillTest, RecordsByLevelCostingTheCastersCountAlone)
{
    CUnit* caster = battle->units[13];
    // Every record in this test is expected to cost 3, the value written here into status 21 of
    // unit 13.
    caster->status[21].value = 3;
    for (const RecordCase& c : kRecords) {
        for (int level = 1; level <= 3; level++) {
            CSpell* s = BuildByFoe(c.id, level);
            ASSERT_NE(s, nullptr) << c.id;
            const std::string what = std::to_string(c.id) + " level " + std::to_string(level);
            EXPECT_EQ(s->id, c.id) << what;
            EXPECT_EQ(s->level, level) << what;
            ExpectEnemySkillRecord(*s, c.id,
                                   {3, c.targetKind, c.element, c.attack, c.magic, c.defence, c.mind, c.defenceWeight,
                                    c.mindWeight, c.power[level - 1], c.accuracy, c.actionValue},
                                   what);
            // Checked as well as the match against EnemySkillName, so a skill with an empty
            // catalogue name cannot pass.
            EXPECT_STRNE(s->name, "") << what;
            // Only the listed entries are written; 20055 draws its own (below).
            for (int e = 0; e < kSkillEffectEntries; e++) {
                // On 20055, entries 10 to 14 depend on random draws;
                // StatDrawsOfTheRowMagicAreOneInThreeEach checks them.
                if (c.id == 20055 && e >= 10 && e <= 14) continue;
                bool listed = false;
                // An entry is exempt at every level once any row names this id and entry, whatever
                // that row's level. 20033 entry 1, for example, is listed for levels 1 and 4 only,
                // yet goes unchecked at levels 2 and 3 as well.
                for (const EntryCase& k : kEntries) listed = listed || (k.id == c.id && k.entry == e);
                if (listed) continue;
                EXPECT_EQ(s->effects[e].amount, 0) << what << " entry " << e;
                EXPECT_EQ(s->effects[e].chance, 0) << what << " entry " << e;
            }
        }
    }
}

TEST_F(EnemySkillTest, EffectEntriesByLevel)
{
    for (const EntryCase& c : kEntries) {
        // Built at the row's own level, which may be above 3.
        CSpell* s = BuildByFoe(c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        const SkillEffectEntry& e = s->effects[c.entry];
        EXPECT_EQ(e.amount, c.expected.amount) << c.id << " level " << c.level;
        EXPECT_EQ(e.aux, c.expected.aux) << c.id << " level " << c.level;
        EXPECT_EQ(e.chance, c.expected.chance) << c.id << " level " << c.level;
    }
}

TEST_F(EnemySkillTest, AddedEntriesKeepWhatTheCastersAbilitiesLeft)
{
    // A party member with the poison and paralysis masteries (5000, aux 100, chance 25 each).
    GiveAbility(1, 140, 1);
    GiveAbility(1, 141, 1);
    battle->actorSlot = 0;
    battle->targetSlot = 13;
    CSpell* mist = Build(20031, 1);
    // The skill adds to the ability: 5000 + 8000 = 13000 in amount and 25 + 100 = 125 in chance,
    // while aux keeps the ability's 100.
    EXPECT_EQ(mist->effects[0].amount, 5000 + 8000);
    EXPECT_EQ(mist->effects[0].aux, 100);
    EXPECT_EQ(mist->effects[0].chance, 25 + 100);
    CSpell* sting = Build(20030, 3);
    // At level 3, 20030 gives 70000, so the sum is 75000. The chance reaches 125, because nothing
    // caps the sum at 100.
    EXPECT_EQ(sting->effects[0].amount, 5000 + 70000);
    EXPECT_EQ(sting->effects[0].aux, 100);
    EXPECT_EQ(sting->effects[0].chance, 25 + 100);
    CSpell* pillars = Build(20033, 4);
    EXPECT_EQ(pillars->effects[1].amount, 5000 + 2500);
    EXPECT_EQ(pillars->effects[1].aux, 100);
    // 70 is the level-4 chance from kEntries; at level 1 it is 67.
    EXPECT_EQ(pillars->effects[1].chance, 25 + 70);
    // 20003 sets its amount and chance outright and leaves the aux word alone.
    CSpell* harden = Build(20003, 1);
    EXPECT_EQ(harden->effects[11].amount, 100);
    EXPECT_EQ(harden->effects[11].chance, 10000);
}

TEST_F(EnemySkillTest, PowerFarUpTheLevels)
{
    struct Case {
        int id, level, power;
    };
    for (const Case c : {Case{20090, 10, 178}, Case{20093, 6, 100}, Case{20088, 3, 220}, Case{20097, 2, 147},
                         Case{20098, 2, 210}, Case{20087, 9, 0}, Case{20123, 5, 0}}) {
        // The cases fit the level-3 rows continued: 20090 rises by 6 per level, so level 10 gives
        // 124 + 6 × 9 = 178. 20093 rises by 4, so level 6 gives 80 + 4 × 5 = 100. 20087 and 20123
        // stay at 0.
        EXPECT_EQ(BuildByFoe(c.id, c.level)->power, c.power) << c.id << " level " << c.level;
    }
}

TEST_F(EnemySkillTest, HealGrowsByAHundredPerLevelFromLevelTwo)
{
    // The cases match 100 × level: level 15 gives 1500.
    for (const auto& [level, power] : {std::pair{1, 100}, {2, 200}, {15, 1500}}) {
        EXPECT_EQ(BuildByFoe(20029, level)->power, power) << level;
    }
}

TEST(EnemySkillNames, PlaceholdersForTheWholeBlockOnly)
{
    // Every id from 20000 through 20226 has a non-empty name; ids just outside that range give an
    // empty one.
    for (int id = 20000; id <= 20226; id++) EXPECT_STRNE(EnemySkillName(id), "") << id;
    EXPECT_STREQ(EnemySkillName(20219), "スペル20219");
    EXPECT_STREQ(EnemySkillName(19999), "");
    EXPECT_STREQ(EnemySkillName(20227), "");
    // The general catalogue gives 20000 an empty name.
    EXPECT_STREQ(CSpell::CatalogueName(20000), "");
}

// ---- shared bodies

TEST_F(EnemySkillTest, MistPoolIsFullAfterFrameTwentyFourAndLaterSpawnsDrawNothing)
{
    CSpell* s = BuildByFoe(20031, 1);
    KitTest_SeedRand(31);
    // Frames 0 to 24 fill all 100 records in 0 to 99.
    for (int f = 0; f <= 24; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 99}), 100);
    for (int f = 25; f <= 29; f++) {
        const std::vector<std::string> log = Record([&] { s->Animate(f); });
        // With every record live, frames 25 to 29 make no GetRand call at all, and the count stays
        // at 100.
        EXPECT_TRUE(Starting(log, "GetRand").empty()) << "frame " << f;
    }
    EXPECT_EQ(s->CountLive({0, 99}), 100);
}

TEST_F(EnemySkillTest, BoltCrossesTheTargetAtFrameThirty)
{
    CSpell* s = BuildByFoe(20012, 1);
    KitTest_SeedRand(12);
    for (int f = 0; f <= 29; f++) s->Animate(f);
    // After ten steps of -6000 the bolt's distance from the target is 0.
    int32_t* bolt = s->ScratchRecord({0, 99}, 0);
    // Field 0 reads 11 on frame 29. Field 3, the distance, reaches 0, which means it started at
    // 60000 (60000 − 10 × 6000). Field 1 holds x in hundredths, matching the target's screen x.
    EXPECT_EQ(bolt[0], 11);
    EXPECT_EQ(bolt[3], 0);
    EXPECT_EQ(bolt[1], s->GetTargetScreenX() * 100);
}

TEST_F(EnemySkillTest, VortexBurstSpeedsUpAndItsShakeRisesThenSettles)
{
    CSpell* s = BuildByFoe(20133, 1);
    KitTest_SeedRand(133);
    const ParticleGroup burst = {1000, 1999};
    for (int f = 0; f <= 70; f++) {
        // The height is read before the frame runs, and only for frames 1 to 69; on other frames
        // before is 0 and unused.
        const int before = f >= 1 && f <= 69 ? s->ScratchRecord(burst, 1000)[4] : 0;
        s->Animate(f);
        if (f >= 1 && f <= 69) {
            // Each frame multiplies the field by 100/94 with integer truncation.
            EXPECT_EQ(s->ScratchRecord(burst, 1000)[4], before * 100 / 94) << f;
        }
        // Expected shake: f on frames 0 to 19, then 20 − (f − 20) / 3 on frames 20 to 64, for
        // example 19 on frame 23 and 6 on frame 64, then 0.
        const int shake = f <= 19 ? f : f <= 64 ? 20 - (f - 20) / 3 : 0;
        if (f < 70) {
            EXPECT_EQ(game->shakeAmplitude, shake) << f;
        }
        if (f == 34) {
            // Twenty records a frame over frames 0 to 34 gives 35 × 20 = 700.
            EXPECT_EQ(s->CountLive(burst), 700);  // twenty a frame, none freed
        }
        if (f == 38) {
            EXPECT_EQ(s->CountLive({2000, 2099}), 20);
        }
    }
    EXPECT_EQ(game->shakeAmplitude, 0);
}

TEST_F(EnemySkillTest, StrikeWithItsOwnSoundCuesBothOnFrameOne)
{
    BlockContent content("skills-enemy.txt");
    CSpell* s = BuildByFoe(20009, 1);
    s->Animate(0);
    const std::vector<std::string> log = Record([&] { s->Animate(1); });
    EXPECT_NE(s->sounds[0], 0);
    EXPECT_NE(s->sounds[1], 0);
    EXPECT_NE(s->sounds[0], s->sounds[1]);
    const std::vector<std::string> plays = Starting(log, "PlaySoundMem");
    ASSERT_EQ(plays.size(), 2u);
    // Each PlaySoundMem line must contain its own handle's number, in the order the sounds are
    // stored.
    EXPECT_NE(plays[0].find(std::to_string(s->sounds[0])), std::string::npos) << plays[0];
    EXPECT_NE(plays[1].find(std::to_string(s->sounds[1])), std::string::npos) << plays[1];
    for (int f = 2; f < 60; f++) s->Animate(f);
    EXPECT_EQ(s->Animate(60), 2);
}

TEST_F(EnemySkillTest, PillarsRaiseTheShakeAndTheFlashWithoutSettingThem)
{
    CSpell* s = BuildByFoe(20033, 1);
    KitTest_SeedRand(33);
    // Starting at 5 instead of 0 shows that the skill lowers the value it finds rather than
    // writing its own; 5 has reached 0 by frame 17.
    game->shakeAmplitude = 5;
    for (int f = 0; f <= 17; f++) s->Animate(f);
    // What it found sinks by 1 a frame and is never overwritten.
    EXPECT_EQ(game->shakeAmplitude, 0);
    s->Animate(18);
    EXPECT_EQ(game->shakeAmplitude, 9);  // raised by 10 as the first pillar lands, then -1
    EXPECT_EQ(s->scratch[99990], 90);    // 100 drawn, then -10
}

// ---- the hooks

class EnemySkillHookTest : public EnemySkillTest {
public:
    // Runs the battle's impact update for a skill an enemy has just animated on itself.
    void Impact(int id, int level, int caster = 13)
    {
        // The caster aims at itself; caster defaults to slot 13. impactState and animateResult are
        // set after Build, as in Land.
        game->battleAnimation = 1;
        battle->actorSlot = caster;
        battle->targetSlot = caster;
        Build(id, level);
        battle->impactState = 0;
        battle->animateResult = 1;
        battle->UpdateExecution();
    }
};

// Land lets a test set hit flags and pending HP changes before the hook runs.
class EnemySkillLandingTest : public EnemySkillTest {
public:
    // The battle's impact update for a skill the enemy in `caster` has aimed at `target`; the
    // hit flags and pending changes are set by `rolled` as the hit rules would have left them.
    template <typename Rolled>
    void Land(int id, int level, int caster, int target, Rolled rolled)
    {
        game->battleAnimation = 1;
        battle->actorSlot = caster;
        battle->targetSlot = target;
        Build(id, level);
        // rolled runs after Build, so its flags and pending values are the ones UpdateExecution
        // sees.
        rolled();
        battle->impactState = 0;
        battle->animateResult = 1;
        battle->UpdateExecution();
    }
};

TEST_F(EnemySkillLandingTest, SelfSacrificeDealsTheCastersHpToEveryHitFrontMember)
{
    CUnit* caster = Put(12, 101);
    caster->hp = 500;
    battle->gauges[12] = 7777;
    // Slots 0 to 2 get units 1 to 3, with 1000 HP each.
    for (int slot : {0, 1, 2}) Put(slot, slot + 1)->hp = 1000;
    Land(20034, 3, 12, 0, [&] {
        const int flags[] = {1, 1, -1, 0};
        const int64_t pending[] = {40, 50, 60, 0};
        for (int slot = 0; slot < 4; slot++) {
            battle->hitFlags[slot] = flags[slot];
            battle->pendingHp[slot] = pending[slot];
        }
    });
    // The two members flagged 1 take the caster's 500 HP in place of their rolled 40 and 50. The
    // member flagged -1 keeps 60, and slot 3, flagged 0, keeps 0.
    EXPECT_EQ(battle->pendingHp[0], 500);
    EXPECT_EQ(battle->pendingHp[1], 500);
    EXPECT_EQ(battle->pendingHp[2], 60);
    EXPECT_EQ(battle->pendingHp[3], 0);
    EXPECT_EQ(battle->units[0]->hp, 500);
    EXPECT_EQ(battle->units[1]->hp, 500);
    // The caster is left at 1 HP. Its gauge goes to 0, which is 20034's action value.
    EXPECT_EQ(caster->hp, 1);
    EXPECT_EQ(battle->gauges[12], 0);
}

TEST_F(EnemySkillLandingTest, DrainHealsTheCasterSilentlyByWhatTheBiteTook)
{
    struct Case {
        int level;
        int64_t dealt;
        int64_t drained;  // the caster's pending change after the hook, 0 for none
    };
    // The cases fit dealt × (90 + 10 × level) / 100, truncated: level 3 turns 1000 into 1200, and
    // level 2 turns 15 into 16. A zero or negative result gives no drain at all.
    const Case cases[] = {{1, 1000, -1000}, {3, 1000, -1200}, {2, 15, -16}, {3, 0, 0}, {1, -40, 0}};
    for (const Case& c : cases) {
        // A fresh caster is placed for each case. Its 5000 max HP is above every result, so no cap
        // shows.
        CUnit* caster = Put(13, 101);
        caster->stats[StatMaxHp] = 5000;
        caster->hp = 100;
        Land(20046, c.level, 13, 0, [&] {
            battle->hitFlags[13] = 0;
            battle->pendingHp[13] = 0;
            battle->hitFlags[0] = 1;
            battle->pendingHp[0] = c.dealt;
        });
        EXPECT_EQ(battle->pendingHp[13], c.drained) << c.level << " " << c.dealt;
        // Flag 100, not 1: the popups show a number only over a flag of exactly 1.
        EXPECT_EQ(battle->hitFlags[13], c.drained == 0 ? 0 : 100) << c.level << " " << c.dealt;
        // HP rises by the drain: 100 − (−1200) = 1300.
        EXPECT_EQ(caster->hp, 100 - c.drained) << c.level << " " << c.dealt;
    }
}

TEST_F(EnemySkillLandingTest, HealsTakeTheLevelAsAPercentOfMaxHp)
{
    struct Case {
        int id, level;
        int64_t maxHp, lowered;
    };
    // Each case fits maxHp × level / 100, truncated: 12345 at level 10 gives 1234, at level 1
    // gives 123, and 999 at level 100 gives 999.
    for (const Case& c : {Case{20045, 10, 12345, 1234}, Case{20056, 10, 12345, 1234}, Case{20056, 1, 12345, 123},
                          Case{20045, 100, 999, 999}}) {
        CUnit* caster = Put(14, 101);
        caster->stats[StatMaxHp] = c.maxHp;
        caster->hp = 1;
        Land(c.id, c.level, 14, 14, [&] { battle->pendingHp[14] = 5; });
        // The heal lowers the pending value rather than replacing it: 5 − 1234 = −1229.
        EXPECT_EQ(battle->pendingHp[14], 5 - c.lowered) << c.id << " " << c.level;
    }
}

TEST_F(EnemySkillLandingTest, ReversalTurnsEachStatLossIntoARaiseTwiceAsLarge)
{
    CUnit* caster = Put(12, 101);
    const int before[] = {-50, -1, 0, 30, -7, 100, -100};
    for (int k = 0; k < 7; k++) caster->status[10 + k] = {before[k], 3};
    caster->status[9] = {-50, 0};
    caster->status[17] = {-50, 0};
    Land(20052, 1, 12, 12, [] {});
    // Negative values become −2 × value (−50 to 100, −7 to 14, −100 to 200); 0, 30 and 100 stay as
    // they are. Aux 3 is kept.
    const int after[] = {100, 2, 0, 30, 14, 100, 200};
    for (int k = 0; k < 7; k++) {
        EXPECT_EQ(caster->status[10 + k].value, after[k]) << 10 + k;
        EXPECT_EQ(caster->status[10 + k].aux, 3) << 10 + k;
    }
    // Statuses 9 and 17 lie outside 10 to 16, so their −50 is left alone.
    EXPECT_EQ(caster->status[9].value, -50);
    EXPECT_EQ(caster->status[17].value, -50);
}

TEST_F(EnemySkillLandingTest, MawHookStaysInertAndBuffsLeaveHpAlone)
{
    CUnit* caster = Put(12, 101);
    caster->hp = 10;
    Land(20047, 1, 12, 0, [&] {
        battle->hitFlags[0] = 1;
        battle->pendingHp[0] = 5000;
    });
    // A hit of 5000 neither heals the caster nor queues any change for it.
    EXPECT_EQ(caster->hp, 10);
    EXPECT_EQ(battle->pendingHp[12], 0);
}

TEST_F(EnemySkillLandingTest, MpHalvingStrikeHalvesOnAHitOnly)
{
    struct Case {
        int flag;
        int64_t mp, after;
    };
    // A hit halves MP rounding down: 7 becomes 3 and 1 becomes 0. Flags −1 and 0 leave it
    // unchanged.
    for (const Case c : {Case{1, 7, 3}, Case{1, 1, 0}, Case{1, 100, 50}, Case{-1, 7, 7}, Case{0, 7, 7}}) {
        CUnit* target = Put(0, 1);
        target->mp = c.mp;
        Land(20091, 1, 13, 0, [&] { battle->hitFlags[0] = c.flag; });
        EXPECT_EQ(target->mp, c.after) << c.flag << " " << c.mp;
    }
}

TEST_F(EnemySkillLandingTest, DrainStrikeHealsTheCasterByTheDamageOnly)
{
    for (const int64_t dealt : {int64_t(1234), int64_t(0), int64_t(-50)}) {
        CUnit* caster = Put(13, 101);
        caster->stats[StatMaxHp] = 5000;
        caster->hp = 100;
        Land(20099, 3, 13, 0, [&] {
            battle->hitFlags[13] = 0;
            battle->pendingHp[13] = 0;
            battle->hitFlags[0] = 1;
            battle->pendingHp[0] = dealt;
        });
        // The level adds nothing here, unlike the cold bite.
        EXPECT_EQ(battle->pendingHp[13], dealt > 0 ? -dealt : 0) << dealt;
        EXPECT_EQ(battle->hitFlags[13], dealt > 0 ? 100 : 0) << dealt;
        EXPECT_EQ(caster->hp, dealt > 0 ? 100 + dealt : 100) << dealt;
    }
}

TEST_F(EnemySkillLandingTest, SecondStageHealsHalfTheMaxHp)
{
    CUnit* caster = Put(12, 101);
    caster->stats[StatMaxHp] = 999;
    caster->hp = 100;
    Land(20123, 1, 12, 12, [&] { battle->pendingHp[12] = 0; });
    // 999 / 2 truncates to 499, so HP goes from 100 to 599.
    EXPECT_EQ(battle->pendingHp[12], -499);
    EXPECT_EQ(caster->hp, 599);
}

TEST_F(EnemySkillLandingTest, ThirdStageSwapsThePictureAndCallsEnemy305IntoEmptySlots)
{
    BlockContent content("skills-enemy.txt", "enemies.txt");
    struct Case {
        bool taken12, taken14;
    };
    // The three cases: both 12 and 14 taken, only 12 taken, and neither taken.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
        // Every enemy slot is cleared, so each case starts with only the units it puts.
        for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
            DeleteUnit(battle->units[slot]);
            battle->units[slot] = nullptr;
        }
        CUnit* caster = Put(13, 9202);
        caster->LoadPicture("img1/Enemy/20_ボス92021.png");  // the first of the series
        const int first = caster->sprite;
        CUnit* a = c.taken12 ? Put(12, 101) : nullptr;
        CUnit* b = c.taken14 ? Put(14, 101) : nullptr;
        Land(20145, 1, 13, 13, [] {});
        EXPECT_GT(caster->sprite, 0) << "the third picture of the series is listed";
        EXPECT_NE(caster->sprite, first);
        if (a) {
            EXPECT_EQ(battle->units[12], a);
        }
        if (b) {
            EXPECT_EQ(battle->units[14], b);
        }
        for (int slot : {12, 14}) {
            if ((slot == 12 && a) || (slot == 14 && b)) continue;
            ASSERT_NE(battle->units[slot], nullptr) << slot;
            EXPECT_EQ(battle->units[slot]->unitId, 305) << slot;
        }
        // Only slots 12 and 14 are filled; 15 and 16 stay empty.
        EXPECT_EQ(battle->units[15], nullptr);
        EXPECT_EQ(battle->units[16], nullptr);
    }
}

TEST_F(EnemySkillTest, SecondStageTakesTheSecondPictureOfTheSeriesAtFrameSixty)
{
    BlockContent content("skills-enemy.txt", "enemies.txt");
    CUnit* caster = Put(13, 9202);
    caster->LoadPicture("img1/Enemy/20_ボス92021.png");
    battle->actorSlot = 13;
    battle->targetSlot = 13;
    CSpell* s = Build(20123, 1);
    const int first = caster->sprite;
    // The sprite stays as it was through frames 0 to 59.
    for (int f = 0; f < 60; f++) s->Animate(f);
    EXPECT_EQ(caster->sprite, first);
    const std::vector<std::string> log = Record([&] { EXPECT_EQ(s->Animate(60), 1); });
    ASSERT_EQ(Starting(log, "LoadGraph(").size(), 1u);
    // The single picture loaded on frame 60 is the series file ending in 92022.png, and the frame
    // returns 1, not 2.
    EXPECT_NE(Starting(log, "LoadGraph(")[0].find("92022.png"), std::string::npos) << Starting(log, "LoadGraph(")[0];
    EXPECT_GT(caster->sprite, 0);
    // Its own name stays the first of the series.
    EXPECT_STREQ(caster->picturePath, "img1/Enemy/20_ボス92021.png");
    // Enemy 9202 itself keeps the first picture of its series as its own.
    battle->CreateEnemy(14, 9202, 1);
    ASSERT_NE(battle->units[14], nullptr);
    EXPECT_GT(battle->units[14]->sprite, 0);
    const std::string own = battle->units[14]->picturePath;
    // The last five characters of the path, so a freshly made 9202 takes the picture whose name
    // ends in 1.
    EXPECT_EQ(own.substr(own.size() - 5), "1.png");
}

TEST_F(EnemySkillLandingTest, VanishThenDropGivesEnemy201ItsOwnPictureBack)
{
    BlockContent content("skills-enemy.txt", "enemies.txt");
    battle->CreateEnemy(13, 201, 1);
    CUnit* caster = battle->units[13];
    ASSERT_NE(caster, nullptr);
    EXPECT_STREQ(caster->picturePath, "img1/Enemy/10_敵201.png");
    const int own = caster->sprite;
    ASSERT_GT(own, 0);
    // Counts the log lines that begin with what.
    auto count = [](const std::vector<std::string>& log, const std::string& what) {
        int n = 0;
        for (const std::string& line : log) n += line.rfind(what, 0) == 0;
        return n;
    };
    // The vanish: the own picture let go once, the blank loaded in its place.
    std::vector<std::string> log = Record([&] { Land(20087, 1, 13, 13, [] {}); });
    const int blank = caster->sprite;
    EXPECT_GT(blank, 0);
    // 20087 deletes the unit's own picture once and loads a single picture whose path contains
    // "99_".
    EXPECT_EQ(count(log, "DeleteGraph(" + std::to_string(own) + ", 0)"), 1);
    ASSERT_EQ(Starting(log, "LoadGraph(").size(), 1u);
    EXPECT_NE(Starting(log, "LoadGraph(")[0].find("99_"), std::string::npos) << Starting(log, "LoadGraph(")[0];
    // The drop: the blank let go, the own picture loaded again from its path.
    log = Record([&] { Land(20088, 1, 13, 0, [] {}); });
    EXPECT_EQ(count(log, "DeleteGraph(" + std::to_string(blank) + ", 0)"), 1);
    ASSERT_EQ(Starting(log, "LoadGraph(").size(), 1u);
    EXPECT_NE(Starting(log, "LoadGraph(")[0].find("10_"), std::string::npos) << Starting(log, "LoadGraph(")[0];
    const int back = caster->sprite;
    EXPECT_GT(back, 0);
    // The drop deletes only the blank; the own handle is not deleted again in this log.
    EXPECT_EQ(count(log, "DeleteGraph(" + std::to_string(own) + ", 0)"), 0);
    // Deleting the unit lets go of the picture it holds now, and of nothing else.
    log = Record([&] {
        DeleteUnit(battle->units[13]);
        battle->units[13] = nullptr;
    });
    ASSERT_EQ(Starting(log, "DeleteGraph(").size(), 1u);
    // Deleting the unit frees only the handle it holds at that moment.
    EXPECT_EQ(Starting(log, "DeleteGraph(")[0], "DeleteGraph(" + std::to_string(back) + ", 0)");
}

TEST_F(EnemySkillLandingTest, APictureThatFailsToLoadIsHeldAsMinusOne)
{
    CUnit* u = Put(12, 101);
    u->LoadPicture("img1/Enemy/no such picture.png");
    // A failed load leaves −1 in sprite rather than 0.
    EXPECT_EQ(u->sprite, -1);
    // A name outside the series rule gives no file to look for.
    u->SwapToSeriesPicture(2);
    EXPECT_EQ(u->sprite, -1);
    const std::vector<std::string> log = Record([&] { u->SwapPicture(""); });
    // With sprite at −1, the swap deletes nothing and the sprite stays −1.
    EXPECT_TRUE(Starting(log, "DeleteGraph(").empty());
    EXPECT_EQ(u->sprite, -1);
}

TEST_F(EnemySkillHookTest, ReadyingMakesEveryOtherPresentEnemyActAtOnce)
{
    Put(12, 101);
    Put(15, 101);
    for (int32_t& g : battle->gauges) g = 1234;
    Impact(20006, 1);
    // The enemies in 12 and 15 go to 10000. The caster's 5000 is 20006's action value, applied
    // after the hook.
    EXPECT_EQ(battle->gauges[12], 10000);
    EXPECT_EQ(battle->gauges[13], 5000);  // the caster waits: its action value comes after the hook
    EXPECT_EQ(battle->gauges[15], 10000);
    EXPECT_EQ(battle->units[14], nullptr);
    EXPECT_EQ(battle->units[16], nullptr);
    EXPECT_EQ(battle->gauges[14], 1234);
    EXPECT_EQ(battle->gauges[16], 1234);
    EXPECT_EQ(battle->gauges[0], 1234);  // the party is left alone
}

TEST_F(EnemySkillHookTest, SummonFillsTheEmptyEnemySlotsByLevel)
{
    struct Case {
        int level;
        int newLevel;  // the unit level of the new enemy 103, 0 for none
    };
    // Tier 1 is a level-2 enemy, tier 10 a level-106 one.
    for (const Case c : {Case{1, 2}, Case{2, 106}, Case{3, 0}, Case{0, 0}}) {
        for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
            DeleteUnit(battle->units[slot]);
            battle->units[slot] = nullptr;
            // Each slot's gauge starts at its own value, for example 1500 in slot 15, so any
            // change shows.
            battle->gauges[slot] = 100 * slot;
        }
        CUnit* first = Put(12, 101);
        Put(14, 101);
        Impact(20007, c.level, 12);
        // The occupied slots 12 and 14 keep their units. Only 13, 15 and 16 can take newcomers.
        EXPECT_EQ(battle->units[12], first) << c.level;
        EXPECT_EQ(battle->units[14]->unitId, 101) << c.level;
        for (int slot : {13, 15, 16}) {
            CUnit* u = battle->units[slot];
            if (c.newLevel == 0) {
                EXPECT_EQ(u, nullptr) << c.level << " slot " << slot;
                continue;
            }
            ASSERT_NE(u, nullptr) << c.level << " slot " << slot;
            EXPECT_EQ(u->unitId, 103) << slot;
            EXPECT_EQ(u->level, c.newLevel) << slot;
            // The new unit's slot field matches the index it was placed at.
            EXPECT_EQ(u->slot, slot);
        }
        // Action value -1: no gauge moves, the newcomers' slots keep theirs.
        for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
            EXPECT_EQ(battle->gauges[slot], 100 * slot) << c.level << " slot " << slot;
        }
    }
}

TEST_F(EnemySkillTest, StatDrawsOfTheRowMagicAreOneInThreeEach)
{
    struct Case {
        int level;
        std::vector<int> draws;  // entries 10..14 in order; 0 brings the reduction
        int chance;
    };
    // A chance of 75 + 5 × level fits all three cases: 80 at level 1, 90 at level 3 and 100 at
    // level 5.
    const Case cases[] = {
        {1, {0, 1, 2, 0, 1}, 80}, {5, {0, 0, 0, 0, 0}, 100}, {3, {2, 2, 1, 1, 2}, 90},
    };
    for (const Case& c : cases) {
        KitTest_QueueRand(c.draws);
        CSpell* s = BuildByFoe(20055, c.level);
        // The build must use up all five queued draws: one per entry, with none left over and none
        // missing.
        EXPECT_EQ(KitTest_PendingRand(), 0) << c.level;
        for (int k = 0; k < 5; k++) {
            const bool drawn = c.draws[k] == 0;
            EXPECT_EQ(s->effects[10 + k].amount, drawn ? -25 : 0) << c.level << " entry " << 10 + k;
            EXPECT_EQ(s->effects[10 + k].chance, drawn ? c.chance : 0) << c.level << " entry " << 10 + k;
        }
        // Entry 15 lies outside the drawn range and stays 0.
        EXPECT_EQ(s->effects[15].amount, 0);
    }
}

TEST_F(EnemySkillTest, StingsSetEveryDropletRecordAtFrameTwentyFreeOrNot)
{
    for (int id : {20030, 20044}) {
        CSpell* s = BuildByFoe(id, 1);
        KitTest_SeedRand(id);
        for (int f = 0; f < 20; f++) s->Animate(f);
        // Records that stand live or hold leftovers are taken all the same.
        s->ScratchRecord({0, 99}, 3)[0] = 7;
        s->ScratchRecord({0, 99}, 60)[0] = 40;
        s->ScratchRecord({0, 99}, 60)[6] = -999;
        s->Animate(20);
        EXPECT_EQ(s->CountLive({0, 99}), 100) << id;
        for (int r = 0; r < 100; r++) {
            const int32_t* w = s->ScratchRecord({0, 99}, r);
            EXPECT_EQ(w[0], 2) << id << " record " << r;  // spawned at 1, drawn once
            // Field 1 minus field 3 gives the target's x in hundredths: the record has taken one
            // step outward.
            EXPECT_EQ(w[1] - w[3], s->GetTargetScreenX() * 100) << id << " record " << r;  // one step out
        }
    }
}

TEST_F(EnemySkillTest, SilenceMistIsFullAfterFrameNineteen)
{
    CSpell* s = BuildByFoe(20041, 1);
    KitTest_SeedRand(41);
    for (int f = 0; f <= 18; f++) s->Animate(f);
    // Five records a frame over frames 0 to 18 gives 95; frame 19 brings the total to 100.
    EXPECT_EQ(s->CountLive({0, 99}), 95);
    s->Animate(19);
    EXPECT_EQ(s->CountLive({0, 99}), 100);
    for (int f = 20; f <= 29; f++) {
        const std::vector<std::string> log = Record([&] { s->Animate(f); });
        // With the pool full, frames 20 to 29 make no GetRand call.
        EXPECT_TRUE(Starting(log, "GetRand").empty()) << "frame " << f;
    }
}

TEST_F(EnemySkillTest, RisingBeamsGrowTallInWideWordsAndHoldThere)
{
    CSpell* s = BuildByFoe(20131, 1);
    KitTest_SeedRand(131);
    s->Animate(0);
    // Record 1200 lies in group 1200 to 1499, and field 5 holds its height.
    const int32_t* beam = s->ScratchRecord({1200, 1499}, 1200);
    ASSERT_EQ(beam[0], 2);
    // 10000 -> 10000 + 10000 x 100 / 94 in the first frame.
    EXPECT_EQ(beam[5], 20638);
    int32_t last = beam[5];
    // The loop stops early once field 0 drops to 0, which frees the record; the last height seen
    // before that must be 2000000.
    for (int f = 1; f <= 30 && beam[0] > 0; f++) {
        s->Animate(f);
        if (beam[0] == 0) break;
        EXPECT_GE(beam[5], last) << f;  // never wraps to a negative height
        last = beam[5];
    }
    EXPECT_EQ(last, 2000000);
}

TEST_F(EnemySkillTest, MeteorsTakeRecordsZeroToTwoTwiceForSixteenDrawsEach)
{
    CSpell* s = BuildByFoe(20096, 1);
    KitTest_SeedRand(96);
    const ParticleGroup meteors = {0, 99};
    for (int f = 0; f < 88; f++) {
        // Six meteors, k = 0 to 5, use records 0 to 2 twice each; records 3 to 99 must read 0
        // throughout.
        s->Animate(f);
        // Meteor k is born on frame 6k into record k mod 3 and is drawn on frames 6k..6k + 15.
        for (int r = 0; r < 100; r++) {
            int age = 0;
            for (int k = 0; k < 6; k++) {
                // The age is 2 on the birth frame and 16 on frame 6k + 14. Meteor 4, for example,
                // lives in record 1 on frames 24 to 38.
                if (k % 3 == r && f >= 6 * k && f < 6 * k + 15) age = f - 6 * k + 2;
            }
            ASSERT_EQ(s->ScratchRecord(meteors, r)[0], age) << "frame " << f << " record " << r;
        }
    }
}

// ---- every animation to its end

TEST_F(EnemySkillTest, EveryAnimationRunsToItsEndWithItsListedContent)
{
    // total is the frame on which Animate returns 2; impact is the first frame on which it returns
    // 1.
    struct Case {
        int id, total, impact;
        bool shakes;
    };
    // The other members of the bolt and the storm run the same body as 20004, 20022 and 20005:
    // they load and release their own content, and skip the frames the first members drew.
    auto sharesABody = [](int id) { return id >= 20010 && id <= 20025 && id != 20022; };
    const Case cases[] = {
        {20000, 80, 36, true},  {20001, 66, 25, false}, {20002, 64, 26, true},  {20003, 50, 20, false},
        {20004, 70, 26, true},  {20005, 70, 30, true},  {20006, 80, 50, false}, {20007, 80, 55, false},
        {20008, 78, 34, false}, {20009, 60, 25, true},
        {20010, 70, 26, true},  {20011, 70, 30, true},  {20012, 70, 26, true},  {20013, 70, 30, true},
        {20014, 70, 26, true},  {20015, 70, 30, true},  {20016, 70, 26, true},  {20017, 70, 30, true},
        {20018, 70, 26, true},  {20019, 70, 30, true},  {20020, 70, 26, true},  {20021, 70, 30, true},
        {20022, 70, 26, true},  {20023, 70, 30, true},  {20024, 70, 26, true},  {20025, 70, 30, true},
        {20026, 60, 30, true},  {20027, 60, 20, true},  {20028, 66, 32, true},  {20029, 70, 30, false},
        {20030, 64, 26, true},  {20031, 78, 34, false}, {20032, 120, 60, false}, {20033, 80, 50, true},
        {20132, 70, 30, true},  {20133, 70, 30, true},
        {20034, 85, 40, true},  {20035, 90, 50, false}, {20036, 78, 34, false}, {20037, 60, 30, false},
        {20038, 60, 30, false}, {20039, 64, 24, true},  {20040, 60, 25, true},  {20041, 78, 34, false},
        {20042, 60, 25, true},  {20043, 66, 36, true},  {20044, 64, 26, true},  {20045, 70, 30, false},
        {20046, 60, 24, true},  {20047, 60, 30, false}, {20048, 60, 30, false}, {20049, 58, 16, true},
        {20050, 65, 25, true},  {20051, 64, 18, false}, {20052, 75, 30, false}, {20053, 120, 60, false},
        {20054, 65, 25, true},  {20055, 120, 70, false}, {20056, 70, 30, false}, {20057, 60, 20, true},
        {20058, 60, 30, false}, {20059, 60, 30, true},  {20060, 50, 25, false}, {20061, 60, 30, false},
        {20062, 80, 50, true},  {20131, 66, 36, true},  {20134, 90, 30, true},
        {20086, 60, 24, true},  {20087, 90, 60, false}, {20088, 70, 30, true},  {20089, 60, 30, true},
        {20090, 60, 20, true},  {20091, 60, 30, false}, {20092, 60, 30, true},  {20093, 58, 16, true},
        {20094, 50, 20, false}, {20095, 60, 30, false}, {20096, 88, 50, true},  {20097, 60, 24, true},
        {20098, 60, 30, true},  {20099, 90, 50, false}, {20123, 90, 60, false}, {20145, 90, 60, false},
    };
    BlockContent content("skills-enemy.txt");
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(2000);
    for (const Case& c : cases) {
        // Every case is built at level 2.
        CSpell* s = BuildByFoe(c.id, 2);
        ASSERT_NE(s, nullptr) << c.id;
        int shakes = 0;
        const int last = sharesABody(c.id) ? 2 : c.total;
        for (int f = 0; f < last; f++) {
            // Animate returns 0 before the impact frame and 1 from the impact frame on, until
            // total.
            ASSERT_EQ(s->Animate(f), f >= c.impact ? 1 : 0) << c.id << " frame " << f;
            if (game->shakeAmplitude != 0) shakes++;
            if (f == 1) {
                // By frame 1, no picture handle is −1, and the first sound has loaded.
                for (int h : s->images) EXPECT_NE(h, -1) << c.id;
                EXPECT_GT(s->sounds[0], 0) << c.id;
            }
        }
        EXPECT_EQ(s->totalFrames, c.total) << c.id;
        EXPECT_EQ(s->impactFrame, c.impact) << c.id;
        if (!sharesABody(c.id)) {
            EXPECT_EQ(shakes > 0, c.shakes) << c.id;
        }
        EXPECT_EQ(s->Animate(c.total), 2) << c.id;
        // Once the animation has ended, every picture and sound handle is back to 0.
        for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
        for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
        // Past the end nothing touches the kit.
        const std::vector<std::string> log = Record([&] { EXPECT_EQ(s->Animate(c.total + 40), 2) << c.id; });
        EXPECT_TRUE(log.empty()) << c.id << " " << (log.empty() ? "" : log[0]);
        // The shake is reset so that what one case leaves behind is not counted as the next case's
        // shake.
        game->shakeAmplitude = 0;
    }
}

}  // namespace

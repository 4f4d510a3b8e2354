// The enemy skills 20155..20226: their records by level, the hooks that strip, pass on, halve
// and heal, the form changes of 9412 on a stand-in, the frames the new shapes pin and every
// animation run to its end on the listed content.
#include <string>

#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/EnemySkillRecord.h"
#include "tests/skills/SkillFixture.h"

namespace {

// Checks the enemy skills 20155..20226 through a fixture that builds a skill for a foe or party
// caster, runs its impact hook, its execution or its animation, and reads back records, status
// entries, pending HP changes, sprites and logged library calls. Two tables drive a sweep over
// levels 1 and 2 in which any effect entry a skill doesn't list must read zero, and a third table
// pins the higher levels the scripts pass. Hook() clears pendingHp and points both slots at the
// caster before building, so each hook check sees only that call's changes. Tests that touch
// pictures or sounds open the skill content first, and Record captures the calls made inside its
// lambda.
class EnemySkill20155Test : public SkillFixture {
public:
    // Builds a skill cast by `caster` and runs its hook alone, with no pending change left over.
    CSpell* Hook(int id, int caster, int level = 1)
    {
        // Zeroing every pending change first means a later check on pendingHp reads only what this
        // hook queued, not what an earlier Hook call in the same test left behind.
        for (int64_t& p : battle->pendingHp) p = 0;
        // Actor and target both name the caster, so a hook that reads either slot acts from the
        // caster's unit.
        battle->actorSlot = caster;
        battle->targetSlot = caster;
        CSpell* s = Build(id, level);
        // The hook runs straight from OnImpact, so its effects are on the units or in pendingHp as
        // soon as this returns; the spell is returned so callers can also read its fields.
        s->OnImpact();
        return s;
    }
};

// One expected record per skill id, built by the foe; each two-element array holds the level 1 and
// level 2 values and is read with index level - 1.
struct RecordCase20155 {
    int id;
    int cost;  // with a surcharge of 1 on the caster
    int targetKind, element;
    int attack[2], magic[2];  // at levels 1 and 2
    int defenceWeight, mindWeight;
    // Where power grows, level 2 reads as level 1 times 1.05 truncated: 150 gives 157, 132 gives
    // 138 and 164 gives 172. Rows such as 128 or 120 keep the same power at both levels.
    int power[2];
    int accuracy, actionValue;
};

// The cost column already includes the foe's surcharge of 1 set in the sweep. 20216 and 20217 list
// 0 even so, which matches the bare-skill test below.
const RecordCase20155 kRecords20155[] = {
    {20155, 1, 3, kNether, {0, 0}, {60, 60}, 0, 50, {100, 105}, 20, 4000},
    {20156, 1, 3, kNone, {66, 66}, {0, 0}, 25, 0, {100, 105}, 50, 3500},
    {20158, 1, 0, kNether, {1000, 1000}, {0, 0}, 0, 0, {1000, 1050}, 10000, 1000},
    {20160, 1, 3, kNether, {0, 0}, {150, 150}, 0, 50, {150, 157}, 20, 100},
    {20161, 1, 3, kCold, {0, 0}, {0, 0}, 0, 0, {100, 105}, 10000, 2000},
    {20162, 1, 0, kFire, {150, 150}, {0, 0}, 50, 0, {150, 157}, 0, 3000},
    {20163, 1, 0, kCold, {0, 0}, {72, 72}, 0, 50, {164, 172}, 0, 3800},
    {20164, 1, 3, kNature, {0, 0}, {50, 50}, 0, 50, {144, 151}, 0, 2500},
    {20165, 1, 0, kWind, {0, 0}, {100, 100}, 0, 50, {132, 138}, 0, 4000},
    {20166, 1, 3, kNature, {0, 0}, {80, 80}, 0, 50, {100, 105}, 0, 3300},
    {20168, 1, 10, kNone, {0, 0}, {0, 0}, 0, 0, {0, 0}, 10000, 5000},
    {20169, 1, 13, kNone, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 5000},
    {20171, 1, 0, kNether, {100, 100}, {0, 0}, 50, 0, {100, 105}, 0, 6000},
    {20174, 1, 0, kPhys, {66, 66}, {0, 0}, 50, 0, {200, 210}, 20, 4800},
    {20175, 1, 2, kNether, {0, 0}, {64, 65}, 0, 50, {128, 128}, 50, 3200},
    {20176, 1, 3, kNature, {60, 61}, {0, 0}, 50, 0, {100, 100}, 0, 3200},
    {20177, 1, 0, kCold, {100, 100}, {0, 0}, 50, 0, {100, 105}, 0, 6000},
    {20179, 1, 3, kNature, {0, 0}, {144, 144}, 0, 50, {144, 151}, 32, 1000},
    {20180, 1, 10, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 10000, 7500},
    {20181, 1, 2, kWind, {88, 88}, {0, 0}, 0, 0, {120, 120}, 0, 4000},
    {20182, 1, 13, kNature, {-200, -200}, {-200, -200}, 0, 0, {200, 210}, 10000, 5000},
    {20183, 1, 2, kNether, {0, 0}, {80, 80}, 0, 50, {144, 144}, 30, 4000},
    {20184, 1, 3, kMagic, {0, 0}, {0, 0}, 0, 0, {100, 105}, 10000, 6500},
    {20185, 1, 20, kFire, {0, 0}, {0, 0}, 0, 0, {100, 105}, 10000, -1},
    {20186, 1, 3, kNature, {0, 0}, {0, 0}, 0, 0, {100, 105}, 10000, 7500},
    {20188, 1, 0, kMagic, {100, 100}, {0, 0}, 50, 0, {100, 105}, 0, 6000},
    {20189, 1, 3, kWind, {30, 30}, {0, 0}, 50, 0, {100, 100}, 0, 7500},
    {20190, 1, 3, kPhys, {0, 0}, {10, 10}, 0, 50, {100, 100}, 50, 6000},
    {20191, 1, 3, kNether, {0, 0}, {100, 100}, 0, 50, {150, 157}, 99999, 3000},
    {20192, 1, 20, kPhys, {0, 0}, {0, 0}, 0, 0, {0, 0}, 10000, 10000},
    {20193, 1, 20, kPhys, {0, 0}, {0, 0}, 0, 0, {0, 0}, 10000000, 10000},
    {20194, 1, 3, kPhys, {100, 100}, {0, 0}, 50, 0, {150, 157}, 24, 3000},
    {20195, 4, 10, kFire, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20196, 4, 10, kFire, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20197, 1, 10, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 4000},
    {20198, 1, 10, kNether, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20199, 1, 10, kNether, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20200, 1, 10, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20202, 1, 10, kPhys, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 4000},
    {20203, 1, 10, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20204, 1, 10, kNether, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20205, 1, 10, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 6000},
    {20206, 1, 10, kNether, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 6000},
    {20207, 1, 10, kWind, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20209, 4, 20, kNether, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, -1},
    {20211, 1, 13, kPhys, {10, 10}, {0, 0}, 50, 0, {100, 105}, 0, 5000},
    {20212, 7, 10, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 5000},
    {20213, 1, 10, kNether, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 6000},
    {20214, 1, 10, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 6000},
    {20215, 1, 10, kWind, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 5000},
    {20216, 0, 0, kPhys, {0, 0}, {0, 0}, 0, 0, {0, 0}, 1000000, 2000},
    {20217, 0, 0, kPhys, {0, 0}, {0, 0}, 0, 0, {0, 0}, 1000000, 6000},
    {20218, 1, 20, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 0, -1},
    {20220, 1, 20, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 0, 7000},
    {20221, 1, 3, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 0, -1},
    {20222, 1, 20, kPhys, {-500, -500}, {-500, -500}, 0, 0, {1500, 1575}, 100000, 8000},
    {20223, 1, 20, kPhys, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 8000},
    {20224, 1, 20, kMagic, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 8000},
    {20225, 5, 20, kFire, {0, 0}, {0, 0}, 0, 0, {0, 0}, 1000000, -1},
    {20226, 1, 0, kPhys, {100, 100}, {0, 0}, 50, 0, {2000, 2100}, 12, 6400},    {20170, 1, 20, kMagic, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 20000},
    {20178, 1, 13, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 100000, 5000},
    {20201, 1, 10, kSpirit, {0, 0}, {0, 0}, 0, 0, {0, 0}, 10000, 5000},
    {20210, 1, 13, kFire, {-8, -8}, {-8, -8}, 0, 0, {100, 105}, 10000, 5000},
};

// Names the effect entries a skill sets. One row may list several entry indices that share an
// amount and chance, and one id may take several rows, as 20226 does with four.
struct EntryCase20155 {
    int id;
    std::initializer_list<int> entries;
    int amount[2];  // at levels 1 and 2
    // Chance beside amount, per level; for example, 20171 entry 6 has chance 60 at level 1 and 66
    // at level 2.
    int chance[2];
};

// Any entry of a swept skill that isn't named here must read zero in amount, aux and chance.
const EntryCase20155 kEntries20155[] = {
    {20158, {6}, {100, 100}, {500, 500}},
    {20165, {1}, {8000, 8000}, {100, 100}},
    {20165, {3}, {100, 100}, {100, 100}},
    {20168, {14}, {1, 2}, {10000, 10000}},
    {20169, {10, 12}, {33, 33}, {10000, 10000}},
    {20169, {11, 13}, {50, 50}, {10000, 10000}},
    {20171, {6}, {100, 100}, {60, 66}},
    {20177, {3}, {10000, 10000}, {100, 100}},
    {20180, {11, 13}, {1, 2}, {100, 100}},
    {20181, {11}, {-10, -11}, {100, 100}},
    {20183, {4}, {7200, 7200}, {100, 100}},
    {20188, {4}, {25000, 25000}, {108, 108}},
    {20189, {3}, {30000, 30000}, {70, 71}},
    {20189, {4}, {60000, 60000}, {70, 71}},
    {20190, {11, 13}, {-50, -50}, {80, 81}},
    {20192, {10}, {1, 2}, {10000, 10000}},
    {20193, {11, 13}, {200, 200}, {200, 200}},
    {20195, {10}, {12, 13}, {10000, 10000}},
    {20196, {10, 11, 12, 13, 14}, {10, 13}, {10000, 10000}},
    {20197, {10, 11, 12, 13, 14}, {1, 2}, {10000, 10000}},
    {20198, {10, 11, 12, 13, 14}, {1, 2}, {10000, 10000}},
    {20199, {14}, {1, 2}, {10000, 10000}},
    {20203, {12, 13}, {1, 2}, {10000, 10000}},
    {20204, {10, 11}, {1, 2}, {10000, 10000}},
    {20207, {10, 11, 12, 13, 14}, {1, 2}, {10000, 10000}},
    {20209, {10, 11, 12, 13, 14}, {20, 40}, {10000, 10000}},
    {20215, {10, 11, 12, 13, 14}, {1, 2}, {10000, 10000}},
    {20221, {10, 11, 12, 13, 14}, {-1, -2}, {200, 200}},
    {20225, {10}, {1, 2}, {10000, 10000}},
    {20226, {0, 2, 4, 5}, {20000, 20000}, {100, 100}},
    {20226, {1}, {10000, 10000}, {100, 100}},
    {20226, {3, 6}, {100, 100}, {100, 100}},
    {20226, {10, 11, 12, 13, 14}, {-100, -100}, {100, 100}},    {20170, {10, 11, 12, 13, 14}, {18, 18}, {10000, 10000}},
    {20178, {10, 11, 12, 13, 14}, {1, 2}, {10000, 10000}},
    {20201, {10, 11, 12, 13, 14}, {10, 20}, {10000, 10000}},
};

TEST_F(EnemySkill20155Test, RecordsAndEntriesByLevel)
{
    // Gives the foe the surcharge of 1 that the cost column of kRecords20155 expects.
    foe->status[21].value = 1;
    for (const RecordCase20155& c : kRecords20155) {
        for (int level = 1; level <= 2; level++) {
            CSpell* s = BuildByFoe(c.id, level);
            ASSERT_NE(s, nullptr) << c.id;
            const std::string what = std::to_string(c.id) + " level " + std::to_string(level);
            // The two zeros fill record fields the table has no column for, and they must read 0
            // at both levels.
            ExpectEnemySkillRecord(*s, c.id,
                                   {c.cost, c.targetKind, c.element, c.attack[level - 1], c.magic[level - 1], 0, 0,
                                    c.defenceWeight, c.mindWeight, c.power[level - 1], c.accuracy, c.actionValue},
                                   what);
            EXPECT_GT(std::string(s->name).size(), 0u) << what;
            // Every entry index is matched against the whole entry table; a later matching row
            // would overwrite an earlier one, so no id may name the same index in two rows.
            for (int e = 0; e < kSkillEffectEntries; e++) {
                SkillEffectEntry expected = {0, 0, 0};
                for (const EntryCase20155& k : kEntries20155) {
                    for (int listed : k.entries) {
                        if (k.id == c.id && listed == e) expected = {k.amount[level - 1], 0, k.chance[level - 1]};
                    }
                }
                EXPECT_EQ(s->effects[e].amount, expected.amount) << what << " entry " << e;
                // aux is never tabled, so every entry's aux must be zero.
                EXPECT_EQ(s->effects[e].aux, 0) << what << " entry " << e;
                EXPECT_EQ(s->effects[e].chance, expected.chance) << what << " entry " << e;
            }
        }
    }
}

TEST(EnemySkill20155Names, PairsShareTheirCaption)
{
    // 20204 shares 20203's name and 20215 shares 20207's, while the two pairs stay apart.
    EXPECT_STREQ(EnemySkillName(20204), EnemySkillName(20203));
    EXPECT_STREQ(EnemySkillName(20215), EnemySkillName(20207));
    EXPECT_STRNE(EnemySkillName(20203), EnemySkillName(20207));
}

TEST_F(EnemySkill20155Test, LevelsTheScriptsPass)
{
    struct Case {
        int id, level;
        int power, attack, magic;
        int entry, amount, chance;
    };
    // Higher levels carry the level 1 to 2 step on per level. 20171 chance goes 60, 66, then 78 at
    // 4 and 84 at 5, with power 100, 105 reaching 115 and 120. 20182 power 200, 210 reaches 800 at
    // 61, and 20181's -10, -11 reaches -14 at 5.
    const Case cases[] = {
        {20158, 1, 1000, 1000, 0, 6, 100, 500},
        {20163, 3, 180, 0, 72, 0, 0, 0},
        {20171, 4, 115, 100, 0, 6, 100, 78},
        {20171, 5, 120, 100, 0, 6, 100, 84},
        {20175, 7, 128, 0, 70, 0, 0, 0},
        {20176, 1, 100, 60, 0, 0, 0, 0},
        {20181, 5, 120, 88, 0, 11, -14, 100},
        {20182, 61, 800, -200, -200, 0, 0, 0},
        {20189, 1, 100, 30, 0, 3, 30000, 70},
        {20189, 30, 100, 30, 0, 4, 60000, 99},
        {20190, 30, 100, 0, 10, 13, -50, 109},
        {20195, 1, 0, 0, 0, 10, 12, 10000},
        {20168, 100, 0, 0, 0, 14, 100, 10000},
        {20180, 40, 0, 0, 0, 13, 40, 100},
        {20201, 11, 0, 0, 0, 12, 110, 10000},
        {20178, 50, 0, 0, 0, 14, 50, 10000},
        {20222, 2, 1575, -500, -500, 0, 0, 0},
        {20226, 1, 2000, 100, 0, 6, 100, 100},
        {20226, 2, 2100, 100, 0, 6, 100, 100},
    };
    // Each row checks power, both coefficients and one named entry; unlike the sweep, it leaves
    // other entries and fields unchecked.
    for (const Case& c : cases) {
        CSpell* s = BuildByFoe(c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->power, c.power) << c.id << " level " << c.level;
        EXPECT_EQ(s->attackCoef, c.attack) << c.id << " level " << c.level;
        EXPECT_EQ(s->magicCoef, c.magic) << c.id << " level " << c.level;
        EXPECT_EQ(s->effects[c.entry].amount, c.amount) << c.id << " level " << c.level;
        EXPECT_EQ(s->effects[c.entry].chance, c.chance) << c.id << " level " << c.level;
    }
}

TEST_F(EnemySkill20155Test, BareSkillsIgnoreAPartyCastersAbilitiesAndSurcharge)
{
    // A party member with the paralysis mastery, a wider spread and a surcharge in the actor slot.
    GiveAbility(1, 141, 1);
    GiveAbility(1, 206, 1);
    actor->status[21].value = 5;
    // The party member in slot 0 casts at slot 13, the slot the hook tests give the foe.
    battle->actorSlot = 0;
    battle->targetSlot = 13;
    for (int id : {20216, 20217}) {
        // Levels 1 and 9 must read alike, so these two skills ignore level as well as the caster.
        for (int level : {1, 9}) {
            CSpell* s = Build(id, level);
            EXPECT_EQ(s->cost, 0) << id;
            EXPECT_EQ(s->power, 0) << id;
            EXPECT_EQ(s->accuracyBonus, 1000000) << id;
            EXPECT_EQ(s->actionValue, id == 20216 ? 2000 : 6000) << id;
            // The bare skills keep 110 and 90 even though the caster's ability widens the spread;
            // the ordinary skill below reads 120.
            EXPECT_EQ(s->spreadHigh, 110) << id;
            EXPECT_EQ(s->spreadLow, 90) << id;
            for (int e = 0; e < kSkillEffectEntries; e++) {
                EXPECT_EQ(s->effects[e].amount, 0) << id << " " << e;
                EXPECT_EQ(s->effects[e].chance, 0) << id << " " << e;
            }
        }
    }
    // The same member casting an ordinary member of the block lends it both.
    CSpell* plain = Build(20211, 1);
    // 20211 lists no entry 1 in kEntries20155, so this 5000 can only come from the caster's
    // ability.
    EXPECT_EQ(plain->effects[1].amount, 5000);
    EXPECT_EQ(plain->spreadHigh, 120);
    // The surcharge of 5 shows in this cost, where the bare skills kept 0.
    EXPECT_EQ(plain->cost, 5);
}

// ---- the hooks

TEST_F(EnemySkill20155Test, HalvingReachesTheWholePartyAndSparesTheEnemies)
{
    CUnit* second = Put(1, 2);
    CUnit* reserve = Put(6, 3);
    CUnit* fallen = Put(2, 4);
    // Odd and small values show the rounding: 101 halves to 50 and 77 to 38, so halving truncates,
    // and 1 drops to 0, which also sets that slot's down flag.
    actor->hp = 101;
    second->hp = 1;
    reserve->hp = 77;
    fallen->hp = 0;
    const int64_t actorMax = actor->stats[StatMaxHp];
    foe->hp = 999;
    for (int64_t& p : battle->pendingHp) p = 0;
    for (int32_t& h : battle->hitFlags) h = 0;
    // With these flags and impactState 0, a single UpdateExecution takes the built skill through
    // the execution path instead of through Hook.
    game->battleAnimation = 1;
    // The foe in slot 13 casts at slot 0. The halving still reaches the member put in party slot
    // 6, and it leaves the foe's 999 alone.
    battle->actorSlot = 13;
    battle->targetSlot = 0;
    Build(20184);
    battle->impactState = 0;
    battle->animateResult = 1;
    battle->UpdateExecution();
    EXPECT_EQ(actor->hp, 50);
    EXPECT_EQ(second->hp, 0);
    EXPECT_EQ(battle->downFlags[1], 1);
    EXPECT_EQ(reserve->hp, 38);
    EXPECT_EQ(fallen->hp, 0);
    // Only current HP halves; the maximum stays as it was.
    EXPECT_EQ(actor->stats[StatMaxHp], actorMax);
    EXPECT_EQ(foe->hp, 999);
}

TEST_F(EnemySkill20155Test, HealsWaitInThePendingChanges)
{
    // 20185 at level 7: every enemy, the caster too, by 7 % of its own maximum.
    CUnit* other = Put(14, 101);
    // Maximums of 1000 and 333 give 7 % as 70 and 23.31, truncated to 23. Heals wait in pendingHp
    // as negative changes, hence -70 and -23.
    foe->stats[StatMaxHp] = 1000;
    other->stats[StatMaxHp] = 333;
    Hook(20185, 13, 7);
    EXPECT_EQ(battle->pendingHp[13], -70);
    EXPECT_EQ(battle->pendingHp[14], -23);
    // Party slots and the enemy slots without a unit stay at zero.
    for (int slot : {0, 12, 15, 16}) EXPECT_EQ(battle->pendingHp[slot], 0) << slot;
    // 20201 at level 11: 44 % of the caster's maximum, and its charge starts again.
    foe->status[98].value = 10;
    // 44 % at level 11 and 4 % at level 1 make 4 % per level, so a maximum of 1000 gives 440 and
    // then 40.
    Hook(20201, 13, 11);
    EXPECT_EQ(battle->pendingHp[13], -440);
    // Slot 14 gets nothing from 20201, so its heal reaches the caster alone.
    EXPECT_EQ(battle->pendingHp[14], 0);
    EXPECT_EQ(foe->status[98].value, 0);
    Hook(20201, 13, 1);
    EXPECT_EQ(battle->pendingHp[13], -40);
}

TEST_F(EnemySkill20155Test, CastersOwnEntries)
{
    struct Case {
        int id, level, entry;
        UnitStatus before, after;
    };
    // Values are as observed. 20218 turns 95 into 105 but leaves 100 at 100 and turns -5 into 5.
    // 20220 at level 50 sets entry 22 to 50 with aux 1, and at level 100 it lifts 50 to 100. 20223
    // at level 4 adds 4, and 20202 raises 3 to 10 while keeping aux 4.
    const Case cases[] = {
        {20218, 1, 32, {95, 3}, {105, 3}},  {20218, 1, 32, {100, 0}, {100, 0}}, {20218, 1, 32, {-5, 0}, {5, 0}},
        {20220, 50, 22, {7, 9}, {50, 1}},   {20220, 100, 22, {50, 1}, {100, 1}}, {20223, 4, 33, {10, 2}, {14, 2}},
        {20224, 6, 35, {-1, 0}, {5, 0}},    {20200, 1, 41, {2, 0}, {3, 0}},    {20202, 1, 98, {3, 4}, {10, 4}},
    };
    for (const Case& c : cases) {
        // Each case writes its own starting entry, so no case depends on what an earlier case
        // left.
        foe->status[c.entry] = c.before;
        Hook(c.id, 13, c.level);
        EXPECT_EQ(foe->status[c.entry].value, c.after.value) << c.id << " from " << c.before.value;
        EXPECT_EQ(foe->status[c.entry].aux, c.after.aux) << c.id << " from " << c.before.value;
    }
}

TEST_F(EnemySkill20155Test, StripClearsRaisedEntriesOfTheFrontOnly)
{
    for (int id : {20161, 20186}) {
        // The reserve and every status are set anew on each pass, so both skill ids start from the
        // same state.
        CUnit* reserve = Put(6, 3);
        actor->status[10] = {30, 5};
        actor->status[11] = {-20, 4};
        actor->status[25] = {3, 2};
        actor->status[49] = {1, 1};
        actor->status[50] = {7, 7};
        actor->status[4] = {100, 9};
        reserve->status[10] = {30, 5};
        foe->status[10] = {30, 5};
        // Cast from the foe, the strip reaches only front members: raised entries 10, 25 and 49
        // clear value and aux, while lowered 11 keeps both. Entries 50 and 4 are untouched, and
        // the reserve and the foe keep their 30.
        Hook(id, 13);
        EXPECT_EQ(actor->status[10].value, 0) << id;
        EXPECT_EQ(actor->status[10].aux, 0) << id;
        EXPECT_EQ(actor->status[11].value, -20) << id;
        EXPECT_EQ(actor->status[11].aux, 4) << id;
        EXPECT_EQ(actor->status[25].value, 0) << id;
        EXPECT_EQ(actor->status[49].value, 0) << id;
        EXPECT_EQ(actor->status[50].value, 7) << id;
        EXPECT_EQ(actor->status[4].value, 100) << id;
        EXPECT_EQ(reserve->status[10].value, 30) << id;
        EXPECT_EQ(foe->status[10].value, 30) << id;
    }
}

TEST_F(EnemySkill20155Test, CasterDropsItsOwnStatChangesButAccuracyAndEvasion)
{
    foe->status[10] = {30, 4};
    foe->status[11] = {-20, 0};
    foe->status[14] = {100, 0};
    foe->status[15] = {12, 1};
    foe->status[16] = {-5, 0};
    actor->status[10] = {30, 0};
    // 20160 zeroes the foe's own 10, 11 and 14, raised or lowered, yet keeps aux on 10. Entries 15
    // and 16 survive, and the party's entry 10 is left alone.
    Hook(20160, 13);
    EXPECT_EQ(foe->status[10].value, 0);
    EXPECT_EQ(foe->status[10].aux, 4);
    EXPECT_EQ(foe->status[11].value, 0);
    EXPECT_EQ(foe->status[14].value, 0);
    EXPECT_EQ(foe->status[15].value, 12);
    EXPECT_EQ(foe->status[16].value, -5);
    EXPECT_EQ(actor->status[10].value, 30);
}

TEST_F(EnemySkill20155Test, CasterPassesDoubledAilmentsAndCutsOn)
{
    CUnit* second = Put(1, 2);
    CUnit* reserve = Put(6, 3);
    // A clean caster adds nothing, yet no front member stays below -50.
    actor->status[12].value = -70;
    actor->status[13].value = -50;
    second->status[0].value = 40;
    reserve->status[12].value = -90;
    Hook(20191, 13);
    EXPECT_EQ(actor->status[12].value, -50);
    EXPECT_EQ(actor->status[13].value, -50);
    EXPECT_EQ(second->status[0].value, 40);
    EXPECT_EQ(reserve->status[12].value, -90);
    // A poisoned caster with lowered defence and a raised attack.
    foe->status[0] = {300, 2};
    foe->status[11].value = -20;
    foe->status[10].value = 20;
    actor->status[11].value = -5;
    actor->status[10].value = 30;
    Hook(20191, 13);
    EXPECT_EQ(actor->status[0].value, 600);
    EXPECT_EQ(second->status[0].value, 640);
    EXPECT_EQ(actor->status[11].value, -45);
    EXPECT_EQ(second->status[11].value, -40);
    EXPECT_EQ(actor->status[10].value, 30);
    // The caster keeps its own entries after passing them.
    EXPECT_EQ(foe->status[0].value, 300);
    EXPECT_EQ(foe->status[11].value, -20);
}

TEST_F(EnemySkill20155Test, FormsChainOnOneUnit)
{
    BlockContent content("skills-enemy.txt");
    struct Case {
        int id;
        int marker47, marker48;
        const char* picture;
    };
    const Case cases[] = {
        {20205, 1, 0, "img3/Enemy/22_Pc521.png"},
        {20206, 0, 1, "img3/Enemy/22_Pc522.png"},
        {20213, 0, 0, "img3/Enemy/22_Pc523.png"},
        {20214, 0, 0, "img3/Enemy/22_Pc524.png"},
    };
    // A maximum beyond 32 bits checks that each form restores hp to the full 64-bit maximum from
    // 1.
    foe->stats[StatMaxHp] = 123456789012LL;
    // The run starts on the last form's picture, so every case must swap to a different handle as
    // the forms follow in table order on one unit.
    foe->sprite = LoadGraph("img3/Enemy/22_Pc524.png", 0);
    ASSERT_GT(foe->sprite, 0);
    for (const Case& c : cases) {
        foe->hp = 1;
        const int old = foe->sprite;
        // Inside the recorded call each form must load exactly one picture, its own, and release
        // the old handle once.
        const std::vector<std::string> log = Record([&] { Hook(c.id, 13); });
        EXPECT_EQ(foe->status[47].value, c.marker47) << c.id;
        EXPECT_EQ(foe->status[48].value, c.marker48) << c.id;
        EXPECT_EQ(foe->hp, 123456789012LL) << c.id;
        EXPECT_GT(foe->sprite, 0) << c.id;
        EXPECT_NE(foe->sprite, old) << c.id;
        const std::vector<std::string> loads = Starting(log, "LoadGraph(");
        ASSERT_EQ(loads.size(), 1u) << c.id;
        EXPECT_NE(loads[0].find(c.picture), std::string::npos) << loads[0];
        EXPECT_EQ(Starting(log, "DeleteGraph(" + std::to_string(old) + ",").size(), 1u) << c.id;
    }
}

TEST_F(EnemySkill20155Test, FailedFormPictureLeavesTheFailureHandle)
{
    // No content: the form's picture cannot load; the old one is still released, once.
    foe->sprite = KitTest_MakePicture(8, 8, 0xFFFFFFFFu);
    const int old = foe->sprite;
    const std::vector<std::string> log = Record([&] { Hook(20206, 13); });
    // With no content the form's load fails, and the sprite is left as -1.
    EXPECT_EQ(foe->sprite, -1);
    EXPECT_EQ(Starting(log, "DeleteGraph(" + std::to_string(old) + ",").size(), 1u);
    // The next form finds nothing to release.
    const std::vector<std::string> again = Record([&] { Hook(20213, 13); });
    // A -1 sprite is not released again.
    EXPECT_TRUE(Starting(again, "DeleteGraph(").empty());
    EXPECT_EQ(foe->sprite, -1);
}

// ---- the shapes' pinned frames

TEST_F(EnemySkill20155Test, SilentMembersLoadAndSoundNothing)
{
    BlockContent content("skills-enemy.txt");
    for (int id : {20162, 20163, 20164, 20165, 20166, 20217}) {
        CSpell* s = BuildByFoe(id);
        const std::vector<std::string> log = Record([&] {
            // Animate returns 0 before frame 30 and 1 from 30 to 59, and 2 at 60 below. An ASSERT
            // inside the lambda only returns from the lambda, not from the test.
            for (int f = 0; f < 60; f++) ASSERT_EQ(s->Animate(f), f >= 30 ? 1 : 0) << id << " " << f;
        });
        EXPECT_TRUE(Starting(log, "LoadSoundMem(").empty()) << id;
        EXPECT_TRUE(Starting(log, "LoadGraph(").empty()) << id;
        // Any sound these play must use handle 0, since none loads a sound; 20217 plays nothing at
        // all.
        for (const std::string& line : Starting(log, "PlaySoundMem(")) EXPECT_EQ(line.rfind("PlaySoundMem(0,", 0), 0u) << id;
        if (id == 20217) {
            EXPECT_TRUE(Starting(log, "PlaySoundMem(").empty());
        }
        EXPECT_EQ(s->Animate(60), 2) << id;
    }
}

TEST_F(EnemySkill20155Test, PillarsOfTheMoteShapeLiveByTheirWidth)
{
    // Shape 20161's first pillar is born on frame 0 with the pillar rolls: x, width, alpha, drift.
    CSpell* s = BuildByFoe(20161);
    // The queued rolls are taken in order on frame 0. Record 1200 keeps x 400 as 40000 and drift
    // 160 as 56, and pillar[0] counts draws: 2 after frame 0, one more per frame up to 16 after
    // frame 14, then 0 on frame 15.
    KitTest_QueueRand({400, 0, 0, 160});
    s->Animate(0);
    int32_t* pillar = s->ScratchRecord({1200, 1499}, 1200);
    ASSERT_EQ(pillar[0], 2);
    EXPECT_EQ(pillar[1], 40000);
    EXPECT_EQ(pillar[4], 56);
    for (int f = 1; f <= 14; f++) s->Animate(f);
    EXPECT_EQ(pillar[0], 16);  // drawn for the 16th time on the next frame, and then gone
    s->Animate(15);
    EXPECT_EQ(pillar[0], 0);
}

TEST_F(EnemySkill20155Test, LayersThatCountTheirRecords)
{
    // 20174: one trail for each live slash on each frame it lives, 19 frames each, never freed.
    CSpell* s = BuildByFoe(20174);
    // 38 live trails is 2 × 19; they stay counted because nothing frees them.
    for (int f = 0; f < 50; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({100, 499}), 38);
    // Records 0..9 are empty after the run.
    EXPECT_EQ(s->CountLive({0, 9}), 0);
    // 20156: petals on even frames only, two each up to frame 14.
    s = BuildByFoe(20156);
    s->Animate(0);
    EXPECT_EQ(s->CountLive({0, 199}), 2);
    // Odd frame 1 adds no petals, so the count stays 2.
    s->Animate(1);
    EXPECT_EQ(s->CountLive({0, 199}), 2);
}

// ---- every animation to its end

TEST_F(EnemySkill20155Test, EveryAnimationRunsToItsEndWithItsListedContent)
{
    // Each row gives an id, two frame counts and a flag, all passed to PlayToItsEnd.
    const AnimationRun cases[] = {
        {20155, 80, 40, false},  {20156, 100, 70, true}, {20158, 90, 50, true},   {20160, 84, 50, true},
        {20161, 66, 36, false},  {20168, 50, 20, false}, {20169, 60, 30, false},  {20171, 60, 25, true},
        {20174, 50, 24, true},   {20175, 80, 30, true},  {20176, 64, 24, true},   {20177, 60, 25, true},
        {20179, 100, 40, true},  {20180, 50, 20, false}, {20181, 64, 24, true},   {20182, 70, 30, false},
        {20183, 80, 24, true},   {20184, 120, 60, true}, {20185, 70, 30, false},  {20186, 66, 36, false},
        {20188, 60, 25, true},   {20189, 60, 30, true},  {20190, 66, 36, false},  {20191, 100, 60, true},
        {20192, 60, 30, false},  {20193, 60, 30, false}, {20194, 60, 30, true},   {20195, 50, 20, false},
        {20196, 50, 20, false},  {20197, 50, 20, false}, {20198, 50, 20, false},  {20199, 50, 20, false},
        {20200, 50, 20, false},  {20202, 50, 20, false}, {20203, 50, 20, false},  {20204, 50, 20, false},
        {20205, 90, 60, false},  {20206, 90, 60, false}, {20207, 50, 20, false},  {20209, 50, 20, false},
        {20211, 60, 25, true},   {20212, 70, 24, true},  {20213, 90, 60, false},  {20214, 90, 60, false},
        {20215, 50, 20, false},  {20216, 60, 30, false}, {20218, 50, 20, false},  {20220, 50, 20, false},
        {20221, 80, 40, false},  {20222, 50, 20, false}, {20223, 50, 20, false},  {20224, 50, 20, false},
        {20225, 50, 20, true},   {20226, 80, 45, true},
        {20170, 66, 25, false},  {20178, 70, 30, false}, {20201, 70, 30, false},  {20210, 70, 30, false},
    };
    BlockContent content("skills-enemy.txt");
    // One seed serves the whole table, so the runs share one random sequence in row order, and
    // adding or moving a row shifts the rolls of every later run.
    KitTest_SeedRand(2155);
    for (const AnimationRun& c : cases) PlayToItsEnd(c);
}

}  // namespace

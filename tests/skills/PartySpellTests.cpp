// The party spells 500..518 and the enemy-use 20219: their records by level and caster, their
// impact hooks, and every animation run to its end with the generated placeholder content.
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include <fstream>
#include <sstream>

#include "skills/0500/PartySpells0500.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/SkillFixture.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

// Adds to the skill fixture a way to build a spell from a chosen side. Most tests below build
// through BuildAs; the rest set the battle slots themselves before calling Build.
class PartySpellTest : public SkillFixture {
public:
    // Builds the spell as the unit in `slot` casts it at a unit of the other side.
    CSpell* BuildAs(int slot, int id, int level)
    {
        // Both slots are written before Build, because the spell is built for whoever stands in
        // them at that moment.
        battle->actorSlot = slot;
        // Slots from kFirstEnemySlot upward are the enemy side. A caster there aims at slot 0, and
        // any other caster aims at 13: slot 13 gives target 0, and slot 0 gives target 13.
        battle->targetSlot = slot >= kFirstEnemySlot ? 0 : 13;
        return Build(id, level);
    }
};

// ---- records

TEST_F(PartySpellTest, RecordsByLevelAndCaster)
{
    // One expected record per row: spell id, level and caster slot, then the built spell's fields
    // in the same order as the assertions below.
    struct Case {
        int id, level, slot;
        int cost, power, attack, magic, defenceWeight, mindWeight, accuracy, actionValue;
    };
    // The same id and level can differ by side. 500 at level 5 costs 2 with power 168 from slot 0,
    // but 0 with power 225 from slot 13, while 507 and 508 keep identical rows. Party power rises
    // by a fixed step per level in these rows: 500 goes from 140 to 168 over four levels (7 each),
    // and 515 goes 128, 134, 182 (6 each).
    const Case cases[] = {
        {500, 1, 0, 2, 140, 88, 88, 50, 0, 0, 6000},      {500, 5, 0, 2, 168, 88, 88, 50, 0, 0, 6000},
        {500, 5, 13, 0, 225, 60, 60, 50, 0, 0, 6000},     {501, 1, 0, 5, 150, 120, 120, 0, 50, 0, 5000},
        {501, 10, 0, 5, 213, 120, 120, 0, 50, 0, 5000},   {501, 10, 13, 0, 156, 44, 44, 0, 50, 0, 4000},
        {502, 3, 0, 8, 110, 0, -66, 0, 0, 100000, 3200},  {502, 3, 13, 0, 100, 0, -3000, 0, 0, 100000, 4000},
        {503, 3, 0, 7, 0, 0, 0, 0, 0, 100000, 4800},      {503, 3, 13, 0, 0, 0, 0, 0, 0, 100000, 4800},
        {505, 2, 0, 2, 126, 0, 160, 0, 50, 0, 5800},      {505, 2, 13, 0, 164, 0, 90, 0, 50, 0, 6600},
        {506, 3, 0, 6, 191, 0, 110, 0, 50, 0, 4000},      {506, 3, 13, 0, 150, 0, 75, 0, 50, 0, 3000},
        {507, 2, 0, 27, 252, 0, 200, 0, 50, 0, 0},        {507, 2, 13, 27, 252, 0, 200, 0, 50, 0, 0},
        {508, 5, 0, 3, 150, 0, 0, 0, 0, 100000, 8800},    {508, 5, 13, 3, 150, 0, 0, 0, 0, 100000, 8800},
        {510, 3, 0, 1, 110, -20, -20, 0, 0, 100000, 7000}, {511, 10, 0, 2, 0, 0, 0, 0, 0, 100000, 6600},
        {515, 1, 0, 5, 128, 0, 128, 50, 0, 0, 5120},      {515, 2, 0, 5, 134, 0, 128, 50, 0, 0, 5120},
        {515, 10, 0, 5, 182, 0, 128, 50, 0, 0, 5120},     {515, 10, 13, 0, 132, 0, 80, 50, 0, 0, 4400},
        {516, 1, 0, 5, 128, 0, 128, 0, 50, 0, 5120},      {516, 2, 0, 5, 134, 0, 128, 0, 50, 0, 5120},
        {516, 10, 0, 5, 182, 0, 128, 0, 50, 0, 5120},     {516, 10, 13, 0, 132, 0, 80, 0, 50, 0, 4400},
        {517, 5, 0, 5, 0, 0, 0, 0, 0, 100000, 6000},      {518, 5, 13, 5, 0, 0, 0, 0, 0, 100000, 6000},
        {20219, 1, 13, 2, 164, 0, 90, 0, 50, 0, 6000},    {20219, 3, 13, 2, 180, 0, 90, 0, 50, 0, 6000},
    };
    for (const Case& c : cases) {
        // ASSERT_NE ends the test at the first id that fails to build, since every field check
        // below would read through the pointer.
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        // The label carries id, level and slot, so a failing row can be told apart from the other
        // rows of the same id.
        const std::string what = std::to_string(c.id) + " level " + std::to_string(c.level) + " slot " +
                                 std::to_string(c.slot);
        EXPECT_EQ(s->cost, c.cost) << what;
        EXPECT_EQ(s->power, c.power) << what;
        EXPECT_EQ(s->attackCoef, c.attack) << what;
        EXPECT_EQ(s->magicCoef, c.magic) << what;
        EXPECT_EQ(s->defenceWeight, c.defenceWeight) << what;
        EXPECT_EQ(s->mindWeight, c.mindWeight) << what;
        EXPECT_EQ(s->accuracyBonus, c.accuracy) << what;
        EXPECT_EQ(s->actionValue, c.actionValue) << what;
        // Ids below 2000 must carry their catalogue name; 20219 is only required to have a
        // non-empty one.
        if (c.id < 2000) {
            EXPECT_STREQ(s->name, CSpell::CatalogueName(c.id)) << what;
        } else {
            EXPECT_STRNE(s->name, "") << what;
        }
    }
}

// Target kind and element must not depend on the caster's side, so each id is built at level 1
// from both slot 0 and slot 13 and checked against one row.
TEST_F(PartySpellTest, TargetsAndElements)
{
    struct Case {
        int id, targetKind, element;
    };
    const Case cases[] = {
        {500, 0, kElementSpirit},    {501, 3, kElementSpirit},    {502, 13, kElementSpirit},
        {503, 13, kElementSpirit},   {505, 0, kElementMystic},    {506, 3, kElementMystic},
        {507, 3, kElementMystic},    {508, 20, kElementMystic},   {510, 10, kElementPhysical},
        {511, 10, kElementPhysical}, {515, 3, kElementDark},      {516, 3, kElementSpirit},
        {517, 13, kElementPhysical}, {518, 13, kElementPhysical}, {20219, 0, kElementMystic},
    };
    for (const Case& c : cases) {
        for (int slot : {0, 13}) {
            CSpell* s = BuildAs(slot, c.id, 1);
            ASSERT_NE(s, nullptr) << c.id;
            EXPECT_EQ(s->targetKind, c.targetKind) << c.id;
            // Exactly one element flag may be 1 and all others 0, so a spell that gains a second
            // element fails here.
            for (int e = 0; e < kElementCount; e++) EXPECT_EQ(s->elements[e], e == c.element ? 1 : 0) << c.id << " " << e;
            // Spread bounds of 90 and 110 are required of every id on both sides.
            EXPECT_EQ(s->spreadHigh, 110) << c.id;
            EXPECT_EQ(s->spreadLow, 90) << c.id;
        }
    }
}

// Single effect entries are checked by index; a row with amount and chance both 0 asserts that the
// entry stays empty at that level or side.
TEST_F(PartySpellTest, EffectEntriesByLevelAndCaster)
{
    struct Case {
        int id, level, slot, entry, amount, chance;
    };
    // 500 shows a level threshold: from slot 0, entry 1 is empty at level 1, holds 4000 with
    // chance 70 at level 2 and reaches 85 at level 5, while the enemy's 10000 with 105 to 125
    // replace it. 510 moves its -1 entries with level: 0 and 4 at level 1, 2 at level 2, 5 at
    // level 3. 511 grows by 2 per level: 10, 18, 28.
    const Case cases[] = {
        {500, 1, 0, 1, 0, 0},          {500, 2, 0, 1, 4000, 70},      {500, 5, 0, 1, 4000, 85},
        {500, 1, 13, 1, 10000, 105},   {500, 5, 13, 1, 10000, 125},
        {503, 1, 0, 11, 42, 10000},    {503, 3, 0, 11, 50, 10000},    {503, 3, 0, 13, 50, 10000},
        {503, 3, 13, 11, 3, 20000},    {503, 3, 13, 13, 3, 20000},
        {508, 1, 0, 12, 24, 10000},    {508, 5, 0, 12, 36, 10000},    {508, 5, 13, 12, 36, 10000},
        {510, 1, 0, 0, -1, 10000},     {510, 1, 0, 4, -1, 10000},     {510, 1, 0, 2, 0, 0},
        {510, 1, 0, 5, 0, 0},          {510, 2, 0, 2, -1, 10000},     {510, 2, 0, 5, 0, 0},
        {510, 3, 0, 5, -1, 10000},     {510, 3, 0, 1, 0, 0},
        {511, 1, 0, 10, 10, 10000},    {511, 5, 0, 14, 18, 10000},    {511, 10, 0, 10, 28, 10000},
        {511, 10, 0, 11, 28, 10000},   {511, 10, 0, 12, 28, 10000},   {511, 10, 0, 13, 28, 10000},
        {511, 10, 0, 14, 28, 10000},   {511, 10, 0, 15, 0, 0},
        {517, 1, 0, 10, 24, 10000},    {517, 1, 0, 12, 24, 10000},    {517, 5, 0, 10, 36, 10000},
        {517, 5, 0, 11, 0, 0},         {518, 5, 0, 11, 36, 10000},    {518, 5, 0, 13, 36, 10000},
        {518, 5, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->effects[c.entry].amount, c.amount) << c.id << " level " << c.level << " slot " << c.slot
                                                        << " entry " << c.entry;
        EXPECT_EQ(s->effects[c.entry].chance, c.chance) << c.id << " level " << c.level << " slot " << c.slot
                                                        << " entry " << c.entry;
    }
}

// A party caster pays its base cost plus status 21's value: 500 costs 2 with value 0 and 5 with
// value 3.
TEST_F(PartySpellTest, CostCarriesTheActorsCountAndTheEnemyPaysNothing)
{
    struct Case {
        int id, count, cost;
    };
    // Each row is the cost at status-21 value `count`. 508 at count 4 still costs 3, its base, so
    // the count does not reach it.
    const Case cases[] = {
        {500, 0, 2}, {500, 3, 5}, {501, 3, 8}, {502, 3, 11}, {503, 3, 10}, {505, 3, 5}, {506, 3, 9},
        {507, 3, 30}, {508, 4, 3}, {510, 3, 4}, {511, 3, 5}, {515, 3, 8}, {516, 3, 8}, {517, 3, 8},
        {518, 3, 8}, {20219, 3, 5},
    };
    for (const Case& c : cases) {
        actor->status[21].value = c.count;
        EXPECT_EQ(BuildAs(0, c.id, 1)->cost, c.cost) << c.id << " count " << c.count;
        // The same count goes on the foe, so an enemy id that is not exempt must show the
        // identical added cost.
        foe->status[21].value = c.count;
        // Ids that FindPartySpellFoeRow finds must cost nothing from slot 13; the others cost what
        // a party cast does.
        EXPECT_EQ(BuildAs(13, c.id, 1)->cost, FindPartySpellFoeRow(c.id) ? 0 : c.cost) << c.id;
    }
    // Halving abilities and the cost doubling pass 508 by: its cost is its base alone.
    actor->status[21].value = 4;
    // With the count at 4 and ability 1111 at level 1, 507's 62 is its base 27 plus 4, doubled,
    // while 508 stays at 3.
    GiveAbility(1, 1111, 1);
    EXPECT_EQ(BuildAs(0, 508, 1)->cost, 3);
    EXPECT_EQ(BuildAs(0, 507, 1)->cost, 62);
}

// Entry 1 of 500 at level 2 is 4000 with chance 70 without abilities. With ability 141 the party
// build must read 9000 and 95, so the ability adds 5000 and 25.
TEST_F(PartySpellTest, AbilitiesActBeforeTheEnemyBranchAndNeverOnIt)
{
    // Paralysis mastery adds to 500's entry on party use; an enemy's values replace it.
    GiveAbility(1, 141, 1);
    CSpell* party = BuildAs(0, 500, 2);
    EXPECT_EQ(party->effects[1].amount, 9000);
    EXPECT_EQ(party->effects[1].chance, 95);
    // The enemy build at level 2 gives 10000 and 110, between level 1's 105 and level 5's 125,
    // untouched by ability 141.
    CSpell* enemy = BuildAs(13, 500, 2);
    EXPECT_EQ(enemy->effects[1].amount, 10000);
    EXPECT_EQ(enemy->effects[1].chance, 110);
}

// ---- impact hooks

TEST_F(PartySpellTest, BonusDamageOfAbility182UnlessAbility382)
{
    struct Case {
        int id;
        bool with382;
        int64_t before, after;
    };
    // With ability 182 the pending damage grows by 15 percent and the fraction is dropped. 1000
    // becomes 1150, and 999 becomes 1148 (999 × 1.15 = 1148.85). A negative value stays as it is,
    // and adding 382 leaves 999 unchanged.
    const Case cases[] = {
        {505, false, 999, 1148}, {505, false, 1000, 1150}, {505, false, -500, -500},
        {506, false, 999, 1148}, {505, true, 999, 999},
    };
    GiveAbility(1, 182, 1);
    for (const Case& c : cases) {
        // Ability 382 is given only in the last row, so no earlier row can see it, whatever
        // GiveAbility does on a repeat.
        if (c.with382) GiveAbility(1, 382, 1);
        CSpell* s = BuildAs(0, c.id, 1);
        // Slot 13 is the target that BuildAs sets for a party caster; slot 14 is zeroed and
        // checked to prove the hook writes only the target slot.
        battle->pendingHp[13] = c.before;
        battle->pendingHp[14] = 0;
        s->OnImpact();
        EXPECT_EQ(battle->pendingHp[13], c.after) << c.id << " " << c.before;
        EXPECT_EQ(battle->pendingHp[14], 0) << c.id;
    }
}

TEST_F(PartySpellTest, MpBurstSpendsWhatIsLeft)
{
    struct Case {
        int64_t mp, before, after;
    };
    // With 127 MP the pending damage triples, both 1000 to 3000 and -400 to -1200. With 27 MP and
    // with 0 MP it is left alone, and 20 MP lowers it to 860.
    const Case cases[] = {{127, 1000, 3000}, {27, 1000, 1000}, {20, 1000, 860}, {0, 1000, 1000}, {127, -400, -1200}};
    for (const Case& c : cases) {
        CSpell* s = BuildAs(0, 507, 1);
        actor->mp = c.mp;
        battle->pendingHp[12] = c.before;
        battle->pendingHp[13] = 0;
        s->OnImpact();
        EXPECT_EQ(battle->pendingHp[12], c.after) << c.mp;
        EXPECT_EQ(battle->pendingHp[13], 0) << c.mp;
        // Every row ends with the caster's MP at 0, including the row that starts at 0.
        EXPECT_EQ(actor->mp, 0) << c.mp;
    }
    // The bonus of ability 182 comes after the burst.
    GiveAbility(1, 182, 1);
    CSpell* s = BuildAs(0, 507, 1);
    actor->mp = 127;
    battle->pendingHp[12] = 1000;
    s->OnImpact();
    // 3450 is the burst's 3000 raised by the 15 percent of ability 182.
    EXPECT_EQ(battle->pendingHp[12], 3450);
    // Without a caster nothing changes.
    battle->pendingHp[12] = 1000;
    // The spell was built while the unit existed; after the unit is deleted and its slot nulled,
    // the hook must still return and leave 1000 as it was.
    DeleteUnit(battle->units[0]);
    battle->units[0] = nullptr;
    s->OnImpact();
    EXPECT_EQ(battle->pendingHp[12], 1000);
}

TEST_F(PartySpellTest, DrainEmptiesTheTargetsMpOnAHitOnly)
{
    for (int hit : {1, -1}) {
        // From slot 13 the spell aims at slot 0, whose unit is read here as actor. A hit flag of 1
        // empties its 80 MP, and -1 leaves it.
        CSpell* s = BuildAs(13, 20219, 1);
        actor->mp = 80;
        battle->hitFlags[0] = hit;
        battle->pendingHp[0] = 0;
        s->OnImpact();
        EXPECT_EQ(actor->mp, hit == 1 ? 0 : 80) << hit;
    }
    // An empty target slot is passed by.
    CSpell* s = BuildAs(13, 20219, 1);
    // Retargeting after the build sends the hook to slot 5, which has a hit flag set but no unit;
    // the call must return with the foe's MP read back as 100.
    battle->targetSlot = 5;
    battle->hitFlags[5] = 1;
    s->OnImpact();
    EXPECT_EQ(foe->mp, 100);
}

TEST_F(PartySpellTest, StanceCountsKeepWithinTheAbilitiesBound)
{
    struct Case {
        int id, lv474, lv481, before94, before95, after94, after95;
    };
    // With 474 at level 1 the count is held at 1. 517 raises 94 from 0 to 1 and clears 95, and it
    // leaves a 94 already at 1. 481 alone (474 at 0) changes neither count. With 474 at 2 and 481
    // at 1, 94 rises to 2 and 95 keeps its 1, where rows without 481 clear the other count. 518
    // mirrors 517 on 95.
    const Case cases[] = {
        {517, 1, 0, 0, 1, 1, 0}, {517, 1, 0, 1, 0, 1, 0}, {517, 0, 3, 0, 0, 0, 0}, {517, 2, 1, 1, 1, 2, 1},
        {518, 1, 0, 1, 0, 0, 1}, {518, 1, 0, 0, 1, 0, 1}, {518, 2, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Skill entries 0 and 1 of record 1 are zeroed before each row, so each row's GiveAbility
        // calls start from the same state.
        roster->records[1]->skills[0] = {0, 0};
        roster->records[1]->skills[1] = {0, 0};
        if (c.lv474) GiveAbility(1, 474, c.lv474);
        if (c.lv481) GiveAbility(1, 481, c.lv481);
        actor->status[94].value = c.before94;
        actor->status[95].value = c.before95;
        BuildAs(0, c.id, 1)->OnImpact();
        EXPECT_EQ(actor->status[94].value, c.after94) << c.id << " " << c.lv474 << "/" << c.lv481;
        EXPECT_EQ(actor->status[95].value, c.after95) << c.id << " " << c.lv474 << "/" << c.lv481;
    }
    // An enemy counts at every cast, without a bound.
    foe->status[94].value = 7;
    // Three enemy casts take 94 from 7 to 10, one step per cast.
    for (int n = 0; n < 3; n++) BuildAs(13, 517, 1)->OnImpact();
    EXPECT_EQ(foe->status[94].value, 10);
    // No caster, no count.
    CSpell* s = BuildAs(13, 518, 1);
    // No expectation follows: the call must simply complete with slot 13 emptied after the build.
    DeleteUnit(battle->units[13]);
    battle->units[13] = nullptr;
    s->OnImpact();
}

// ---- the worked example through the recording kit

TEST_F(PartySpellTest, FiveHundredFrameByFrame)
{
    // The content file must list at least one entry before frames are recorded against it.
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    // A fixed seed makes the random parts of the animation repeat from run to run.
    KitTest_SeedRand(500);
    CSpell* s = Build(500, 1);
    std::set<int> loaded;
    for (int f = 0; f < 70; f++) {
        // Record captures the calls made during one Animate as text lines. The return value is 0
        // before the impact frame 30 and 1 from there on.
        const std::vector<std::string> log = Record([&] { EXPECT_EQ(s->Animate(f), f < 30 ? 0 : 1) << f; });
        ASSERT_FALSE(log.empty()) << f;
        const std::vector<std::string> blends = Starting(log, "SetDrawBlendMode(");
        ASSERT_FALSE(blends.empty()) << f;
        // Only the first blend call of a frame is checked: amount 80 at frames 5 and 65, and 160
        // at the impact frame.
        if (f == 5 || f == 65) {
            EXPECT_EQ(blends[0], "SetDrawBlendMode(1, 80)") << f;
        }
        if (f == 30) {
            EXPECT_EQ(blends[0], "SetDrawBlendMode(1, 160)") << f;
        }
        // On frame 1 the six non-zero image handles and the first sound handle are collected, so
        // the release at the end can be checked handle by handle.
        if (f == 1) {
            for (int h : s->images) {
                if (h != 0) loaded.insert(h);
            }
            EXPECT_EQ(loaded.size(), 6u);
            for (int h : loaded) EXPECT_GT(h, 0);
            EXPECT_GT(s->sounds[0], 0);
            loaded.insert(s->sounds[0]);
        }
        // Emitter B spawns its 80 records on frame 30 and none before or after.
        EXPECT_EQ(s->CountLive({1000, 1099}), f < 30 ? 0 : 80) << f;
        if (f == 30) {
            // Shake is 12 on the impact frame, 2 at frame 49 and 0 at frame 50.
            EXPECT_EQ(game->shakeAmplitude, 12);
        }
        if (f == 49) {
            EXPECT_EQ(game->shakeAmplitude, 2);
        }
        if (f == 50) {
            EXPECT_EQ(game->shakeAmplitude, 0);
        }
    }
    // Frame 70 is the total: Animate returns 2, and no Draw call may appear.
    const std::vector<std::string> last = Record([&] { EXPECT_EQ(s->Animate(70), 2); });
    EXPECT_TRUE(Starting(last, "Draw").empty());
    std::map<int, int> deleted;
    for (const std::string& line : last) {
        int h = 0;
        // A line counts when it parses as DeleteGraph or DeleteSoundMem followed by an integer
        // handle; the map counts deletions per handle.
        if (std::sscanf(line.c_str(), "DeleteGraph(%d", &h) == 1 || std::sscanf(line.c_str(), "DeleteSoundMem(%d", &h) == 1) {
            deleted[h]++;
        }
    }
    // Equal sizes plus a count of 1 for each loaded handle mean each handle was deleted exactly
    // once and nothing else was deleted.
    EXPECT_EQ(deleted.size(), loaded.size());
    for (int h : loaded) EXPECT_EQ(deleted[h], 1) << h;
    // Released handles are 0: a later call deletes nothing again.
    const std::vector<std::string> after = Record([&] { EXPECT_EQ(s->Animate(71), 2); });
    EXPECT_TRUE(Starting(after, "Delete").empty());
    EXPECT_TRUE(Starting(after, "Draw").empty());
}

// ---- particular motions

TEST_F(PartySpellTest, OrbsAndStarsOfFiveHundredOne)
{
    KitTest_SeedRand(7);
    CSpell* s = BuildAs(0, 501, 1);
    // After frames 0 to 40, records 0 to 99 must hold nine live orbs.
    for (int f = 0; f <= 40; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 99}), 9);
    // Orb 8, spawned on frame 24, leaves the ring on frame 41.
    EXPECT_EQ(s->scratch[10 * 8 + 3], 12800);
    s->Animate(41);
    EXPECT_EQ(s->scratch[10 * 8 + 3], 15360);
    for (int f = 42; f <= 72; f++) s->Animate(f);
    // The star of frame 72 takes record 1000 again, freed on frame 68, and is red.
    EXPECT_EQ(s->scratch[10 * 1000], 2);
    EXPECT_EQ(s->scratch[10 * 1000 + 9], 0);
    EXPECT_EQ(s->scratch[10 * 1000 + 3], 90000 - 4500);
    for (int f = 73; f < 120; f++) s->Animate(f);
    // The ring and the released orbs are held, never wrapped.
    EXPECT_EQ(s->scratch[99994], 100000);
    for (int r = 0; r < 9; r++) EXPECT_EQ(s->scratch[10 * r + 3], 1000000) << r;
}

TEST_F(PartySpellTest, EmblemSparksAndEmbersOfFiveHundredSeventeen)
{
    KitTest_SeedRand(17);
    CSpell* s = BuildAs(0, 517, 1);
    // After frames 0 to 79 the three ranges must hold 40, 10 and 490 live records.
    for (int f = 0; f <= 79; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 499}), 40);
    EXPECT_EQ(s->CountLive({500, 999}), 10);
    EXPECT_EQ(s->CountLive({1000, 1999}), 490);
    // The emblem's rise slows to a stop nine pixels short of the row.
    EXPECT_EQ(s->scratch[99999], -8920);
}

TEST_F(PartySpellTest, FleeingMotesOfFiveHundredSixteenStayHeld)
{
    KitTest_SeedRand(16);
    CSpell* s = BuildAs(0, 516, 1);
    for (int f = 0; f < 80; f++) s->Animate(f);
    int held = 0;
    // Every live mote must keep field 3 in (0, 1000000]; held counts those sitting exactly at the
    // cap, and at least one must.
    for (SkillParticle p : s->Live({0, 99})) {
        EXPECT_GT(p[3], 0) << p.record;
        EXPECT_LE(p[3], 1000000) << p.record;
        held += p[3] == 1000000;
    }
    EXPECT_GT(held, 0);
}

// ---- every animation from frame 0 to its end

TEST_F(PartySpellTest, EveryAnimationRunsToItsEndWithItsListedContent)
{
    struct Case {
        // total is the frame at which Animate returns 2, impact is the first frame returning 1,
        // shakes is whether any frame sets a non-zero amplitude, and target is the slot aimed at.
        int id, total, impact;
        bool shakes;
        int target;
    };
    const Case cases[] = {
        {500, 70, 30, true, 13},    {501, 120, 80, true, 12},  {502, 130, 90, false, 1}, {503, 120, 90, false, 2},
        {505, 70, 36, true, 14},    {506, 110, 70, true, 15},  {507, 160, 90, true, 16}, {508, 50, 20, false, 0},
        {510, 80, 20, false, 3},    {511, 50, 20, false, 1},   {515, 80, 50, true, 13},  {516, 80, 50, true, 13},
        {517, 100, 50, false, 0},   {518, 100, 50, false, 0},  {20219, 70, 36, true, 2},
    };
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(2026);
    for (const Case& c : cases) {
        // Only 20219 is cast from enemy slot 13, and every id is built at level 5.
        battle->actorSlot = c.id == 20219 ? 13 : 0;
        battle->targetSlot = c.target;
        CSpell* s = Build(c.id, 5);
        ASSERT_NE(s, nullptr) << c.id;
        int shakes = 0;
        for (int f = 0; f < c.total; f++) {
            // ASSERT stops at the first wrong frame, since every later frame of that spell would
            // repeat the failure.
            ASSERT_EQ(s->Animate(f), f >= c.impact ? 1 : 0) << c.id << " frame " << f;
            if (game->shakeAmplitude != 0) shakes++;
            // Every picture and sound loads from the generated content: all are listed.
            if (f == 1) {
                // -1 is taken as a failed load; handles of 0 pass, as the 500 test shows some
                // image slots stay unused.
                for (int h : s->images) EXPECT_NE(h, -1) << c.id;
                EXPECT_GT(s->sounds[0], 0) << c.id;
            }
        }
        // The spell's own totalFrames and impactFrame fields must agree with the returns observed
        // frame by frame.
        EXPECT_EQ(s->totalFrames, c.total) << c.id;
        EXPECT_EQ(s->impactFrame, c.impact) << c.id;
        EXPECT_EQ(shakes > 0, c.shakes) << c.id;
        // At frame total the call returns 2, and afterwards every image and sound handle must read
        // 0.
        EXPECT_EQ(s->Animate(c.total), 2) << c.id;
        for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
        for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
        // Shake is reset by hand, so one spell's leftover amplitude is not counted for the next.
        game->shakeAmplitude = 0;
    }
}

// ---- the saturating step

TEST(PartySpellGrowth, HeldInSixtyFourBits)
{
    // 60 × 128 / 100 = 76.8, truncated to 76.
    EXPECT_EQ(GrowHeld(60, 128, 100, 100000), 76);
    // -1000 × 120 / 100 = -1200 is held at -500, so the bound applies below zero as well.
    EXPECT_EQ(GrowHeld(-1000, 120, 100, 500), -500);
    // 2000000000 × 1.28 would exceed 32 bits; the result is the cap 100000.
    EXPECT_EQ(GrowHeld(2000000000, 128, 100, 100000), 100000);
    // Even two factors of 2^40 come back as INT32_MAX.
    EXPECT_EQ(HoldGrowth(int64_t(1) << 40, int64_t(1) << 40), INT32_MAX);
    // 501's ring from frame 25: it would pass 32 bits at frame 76 and is held from there on.
    int32_t ring = 60;
    // Each step must not decrease the value, and after frames 25 to 119 the ring must sit exactly
    // at 100000.
    for (int f = 25; f < 120; f++) {
        const int32_t next = GrowHeld(ring, 128, 100, 100000);
        ASSERT_GE(next, ring) << f;
        ring = next;
    }
    EXPECT_EQ(ring, 100000);
}

}  // namespace

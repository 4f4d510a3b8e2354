// The party spells of characters 41 to 44 (700..719): their records by level and caster, the
// backlash on the caster's own side, the gauge cuts, the heals and the readying of the front row,
// and every animation run to its end with the generated placeholder content.
#include <algorithm>
#include <string>

#include "skills/0700/PartySpells0700.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using Spells0700Test = CharacterSpellFixture;

// Stands for records that carry no element, as the foe rows of 700 do.
constexpr int kNoElement = -1;

TEST_F(Spells0700Test, RecordsOfCharactersFortyOneToFortyFour)
{
    // The party caster carries an overheat of 3, which every party cost but the foe's includes.
    const SpellRecord cases[] = {
        {700, 1, 0, 9, 0, kElementDark, 200, 0, 40, 0, 164, -16, 5500},
        {700, 2, 0, 9, 0, kElementDark, 200, 0, 40, 0, 172, -16, 5500},
        {700, 5, 0, 9, 0, kElementDark, 200, 0, 40, 0, 196, -16, 5500},
        {700, 1, 13, 0, 0, kNoElement, 150, 0, 50, 0, 150, -16, 4000},
        {700, 5, 13, 0, 0, kNoElement, 150, 0, 50, 0, 150, -16, 4000},
        {701, 1, 0, 12, 3, kElementMystic, 0, 240, 0, 40, 240, 40, 4800},
        {701, 2, 0, 12, 3, kElementMystic, 0, 240, 0, 40, 252, 40, 4800},
        {701, 5, 0, 12, 3, kElementMystic, 0, 240, 0, 40, 288, 40, 4800},
        {701, 5, 13, 0, 3, kElementMystic, 0, 120, 0, 50, 120, 40, 2400},
        {702, 1, 0, 16, 3, kElementFire, 156, 156, 50, 0, 192, 0, 0},
        {702, 2, 0, 16, 3, kElementFire, 156, 156, 50, 0, 201, 0, 0},
        {702, 5, 0, 16, 3, kElementFire, 156, 156, 50, 0, 228, 0, 0},
        {702, 5, 13, 0, 3, kElementFire, 80, 80, 50, 0, 200, 0, 0},
        {705, 1, 0, 8, 0, kElementSpirit, 0, 150, 0, 50, 150, 0, 5400},
        {705, 2, 0, 8, 0, kElementSpirit, 0, 150, 0, 50, 157, 0, 5400},
        {705, 5, 0, 8, 0, kElementSpirit, 0, 150, 0, 50, 178, 0, 5400},
        {705, 5, 13, 0, 0, kElementSpirit, 0, 110, 0, 50, 100, 0, 6400},
        {706, 1, 0, 7, 1, kElementDark, 0, 148, 0, 25, 160, 0, 5000},
        {706, 2, 0, 7, 1, kElementDark, 0, 148, 0, 25, 168, 0, 5000},
        {706, 5, 0, 7, 1, kElementDark, 0, 148, 0, 25, 192, 0, 5000},
        {706, 5, 13, 0, 2, kElementDark, 0, 90, 0, 50, 158, 0, 4000},
        {707, 1, 0, 10, 3, kElementSpirit, 0, 140, 0, 50, 140, 0, 3000},
        {707, 2, 0, 10, 3, kElementSpirit, 0, 140, 0, 50, 147, 0, 3000},
        {707, 5, 0, 10, 3, kElementSpirit, 0, 140, 0, 50, 168, 0, 3000},
        {707, 5, 13, 0, 3, kElementSpirit, 0, 110, 0, 50, 128, 32, 2400},
        {708, 1, 0, 13, 3, kElementDark, 0, 132, 0, 50, 300, 0, 600},
        {708, 2, 0, 13, 3, kElementDark, 0, 132, 0, 50, 315, 0, 600},
        {708, 5, 0, 13, 3, kElementDark, 0, 132, 0, 50, 360, 0, 600},
        {708, 5, 13, 0, 3, kElementDark, 0, 80, 0, 50, 240, 12, 0},
        {710, 1, 0, 5, 0, kElementNature, 0, 150, 0, 50, 120, 50, 6200},
        {710, 2, 0, 5, 0, kElementNature, 0, 150, 0, 50, 126, 50, 6200},
        {710, 5, 0, 5, 0, kElementNature, 0, 150, 0, 50, 144, 50, 6200},
        {710, 5, 13, 0, 0, kElementNature, 0, 120, 0, 50, 100, 50, 6500},
        {711, 1, 0, 8, 3, kElementNature, 0, 118, 0, 50, 158, 0, 3000},
        {711, 2, 0, 8, 3, kElementNature, 0, 118, 0, 50, 165, 0, 3000},
        {711, 5, 0, 8, 3, kElementNature, 0, 118, 0, 50, 186, 0, 3000},
        {711, 5, 13, 0, 3, kElementNature, 0, 80, 0, 50, 144, 0, 4000},
        {712, 1, 0, 8, 3, kElementWind, 0, 132, 0, 50, 132, 0, 4000},
        {712, 2, 0, 8, 3, kElementWind, 0, 132, 0, 50, 138, 0, 4000},
        {712, 5, 0, 8, 3, kElementWind, 0, 132, 0, 50, 156, 0, 4000},
        {712, 5, 13, 0, 3, kElementWind, 0, 132, 0, 50, 132, 0, 1000},
        {713, 1, 0, 33, 3, kElementMystic, 0, 200, 0, 50, 200, 0, 0},
        {713, 2, 0, 33, 3, kElementMystic, 0, 200, 0, 50, 210, 0, 0},
        {713, 5, 0, 33, 3, kElementMystic, 0, 200, 0, 50, 240, 0, 0},
        {713, 1, 13, 0, 3, kElementMystic, 0, 300, 0, 50, 300, 0, 600},
        {713, 5, 13, 0, 3, kElementMystic, 0, 300, 0, 50, 300, 0, 600},
        {715, 1, 0, 8, 3, kElementSpirit, 0, 120, 0, 50, 120, 0, 5000},
        {715, 2, 0, 8, 3, kElementSpirit, 0, 120, 0, 50, 126, 0, 5000},
        {715, 5, 0, 8, 3, kElementSpirit, 0, 120, 0, 50, 144, 0, 5000},
        {715, 5, 13, 0, 3, kElementSpirit, 0, 88, 0, 50, 132, 0, 3200},
        {716, 1, 0, 8, 1, kElementWind, 0, 120, 0, 25, 200, 0, 5000},
        {716, 2, 0, 8, 1, kElementWind, 0, 120, 0, 25, 210, 0, 5000},
        {716, 5, 0, 8, 1, kElementWind, 0, 120, 0, 25, 240, 0, 5000},
        {716, 5, 13, 0, 2, kElementWind, 0, 144, 0, 50, 100, -10, 3600},
        {717, 1, 0, 8, 0, kElementPhysical, 0, 140, 50, 0, 140, 0, 5500},
        {717, 2, 0, 8, 0, kElementPhysical, 0, 140, 50, 0, 147, 0, 5500},
        {717, 5, 0, 8, 0, kElementPhysical, 0, 140, 50, 0, 168, 0, 5500},
        // No enemy-use values: a foe pays the cost and its power grows like the party's.
        {717, 5, 13, 5, 0, kElementPhysical, 0, 140, 50, 0, 168, 0, 5500},
        {718, 1, 0, 37, 20, kElementMystic, 0, 0, 0, 0, 0, 10000000, 0},
        {718, 2, 0, 36, 20, kElementMystic, 0, 0, 0, 0, 0, 10000000, 0},
        {718, 5, 0, 33, 20, kElementMystic, 0, 0, 0, 0, 0, 10000000, 0},
        {718, 40, 0, -2, 20, kElementMystic, 0, 0, 0, 0, 0, 10000000, 0},
        {718, 5, 13, 0, 20, kElementMystic, 0, 0, 0, 0, 0, 10000000, 8800},
        {719, 1, 0, 10, 13, kElementSpirit, 0, 0, 0, 0, 0, 100000, 4500},
        {719, 5, 0, 10, 13, kElementSpirit, 0, 0, 0, 0, 0, 100000, 4500},
        {719, 5, 13, 0, 13, kElementSpirit, 0, 0, 0, 0, 0, 10000000, 2000},
    };
    // Status 21 is the caster's overheat. The 718 rows show it in the cost: 37 at level 1, one
    // less each level, down to -2 at level 40. The hook test, which sets no overheat, finds 34 at
    // level 1, that is 37 - 3.
    actor->status[21].value = 3;
    for (SpellRecord c : cases) {
        // Only 713 names itself after another spell, 507; every other record expects no borrowed
        // name.
        c.nameOf = c.id == 713 ? 507 : 0;
        ExpectRecord(c);
    }
}

TEST_F(Spells0700Test, NamesComeFromTheCatalogueAnd713Borrows507s)
{
    for (int id : {700, 701, 702, 705, 706, 707, 708, 710, 711, 712, 715, 716, 717, 718, 719}) {
        EXPECT_STREQ(Build(id, 1)->name, CSpell::CatalogueName(id)) << id;
    }
    EXPECT_STREQ(Build(713, 1)->name, CSpell::CatalogueName(507));
    // Without different catalogue names for 507 and 713, the check on 713 above could pass by
    // accident.
    EXPECT_STRNE(CSpell::CatalogueName(507), CSpell::CatalogueName(713));
}

TEST_F(Spells0700Test, EffectEntriesByLevelAndCaster)
{
    // Rows here carry a seventh value, always 0. The third value grows with level: 50 to 66 for
    // 705 (4 a level), 33 to 45 for 706, and 108 to 128 for 708. A foe's 719 doubles the chance on
    // indices 11 and 13. It also adds indices 10, 12 and 14 at 33, but never index 15.
    const EffectEntry cases[] = {
        {705, 1, 0, 6, 24000, 50, 0},   {705, 5, 0, 6, 24000, 66, 0},   {705, 1, 13, 6, 24000, 50, 0},
        {706, 1, 0, 6, 24000, 33, 0},   {706, 5, 13, 6, 24000, 45, 0},  {707, 1, 0, 6, 1000, 74, 0},
        {707, 5, 13, 6, 1000, 90, 0},   {708, 1, 0, 6, 1000, 108, 0},   {708, 5, 0, 6, 1000, 128, 0},
        {708, 1, 13, 6, 1000, 108, 0},  {715, 1, 0, 1, 3800, 54, 0},    {715, 1, 0, 14, -2500, 54, 0},
        {715, 5, 0, 1, 3800, 70, 0},    {715, 5, 0, 14, -2500, 70, 0},  {715, 1, 13, 1, 3800, 54, 0},
        {715, 5, 13, 14, -2500, 70, 0}, {719, 1, 0, 11, 42, 10000, 0},  {719, 1, 0, 13, 42, 10000, 0},
        {719, 1, 0, 10, 0, 0, 0},       {719, 5, 0, 13, 58, 10000, 0},  {719, 1, 13, 11, 75, 20000, 0},
        {719, 1, 13, 13, 75, 20000, 0}, {719, 1, 13, 10, 33, 10000, 0}, {719, 1, 13, 12, 33, 10000, 0},
        {719, 1, 13, 14, 33, 10000, 0}, {719, 1, 13, 15, 0, 0, 0},      {700, 1, 0, 6, 0, 0, 0},
        {713, 1, 0, 6, 0, 0, 0},        {717, 1, 0, 6, 0, 0, 0},        {718, 1, 13, 10, 0, 0, 0},
    };
    ExpectEffectEntries(cases);
}

TEST_F(Spells0700Test, BacklashOf700TakesTheCastersHpDownToOne)
{
    struct Case {
        int slot, level;
        bool ability442;
        // Without ability 442 a value is still queued, so PendingRand can show it was left
        // undrawn.
        int roll;  // the one draw the ability makes, -1 for none
        int64_t hp, maxHp, after;
    };
    // The cost is 40 % of max HP at level 1 and 32 % at level 5, 2 points less each level, and HP
    // never drops below 1. In the large case 9000000000 × 40 % = 3600000000 is taken from
    // 7000000000, so 64-bit HP must not wrap. With ability 442 a draw below 50 spares the caster
    // and 50 does not.
    const Case cases[] = {
        {0, 1, false, -1, 30, 100, 1},        // 40 % of 100 taken from 30
        {0, 1, false, -1, 40, 100, 1},        // exactly its HP: still standing
        {0, 1, false, -1, 1000, 1000, 600},   // 40 %
        {0, 5, false, -1, 1000, 1000, 680},   // 32 %
        {0, 1, false, -1, 7000000000LL, 9000000000LL, 3400000000LL},
        {5, 1, false, -1, 1000, 1000, 1000},  // from the reserve: nothing
        {13, 1, false, -1, 1000, 1000, 1000}, // a foe: nothing
        {0, 1, true, 49, 1000, 1000, 1000},   // spared
        {0, 1, true, 50, 1000, 1000, 600},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.ability442) GiveAbility(1, 442, 1);
        CUnit* caster = c.slot == 0 ? actor : Put(c.slot, c.slot == 13 ? 101 : 2);
        caster->hp = c.hp;
        caster->stats[StatMaxHp] = c.maxHp;
        CSpell* s = BuildAs(c.slot, 700, c.level);
        KitTest_ClearRandQueue();
        KitTest_QueueRand({c.roll < 0 ? 0 : c.roll});
        s->OnImpact();
        EXPECT_EQ(caster->hp, c.after) << c.slot << " " << c.level << " " << c.hp;
        EXPECT_EQ(KitTest_PendingRand(), c.roll < 0 ? 1 : 0) << "the draw is made only with ability 442";
        // The HP is taken directly, never queued as pending damage.
        EXPECT_EQ(battle->pendingHp[c.slot], 0);
    }
}

TEST_F(Spells0700Test, BacklashOf701And702OnTheWholeFrontRow)
{
    struct Case {
        int id, slot;
        int32_t gauges[2], gaugesAfter[2];
        int64_t mp, mpAfter;
        int32_t attack, attackAfter, agility, agilityAfter;
    };
    // 701 takes 1000 of gauge and 1 MP from each front member, with the gauge floored at 0: 999
    // becomes 0. 702 takes 2000 of gauge and 2 MP, sets attack to -50 whether it was -45 or -60,
    // takes 10 from agility and sets status 11 to -10. Casts from a foe or a reserve slot cost
    // nothing.
    const Case cases[] = {
        {701, 0, {500, 1500}, {0, 500}, 1, 0, -45, -45, 20, 20},
        {701, 1, {12000, 999}, {11000, 0}, 5, 4, 0, 0, 0, 0},
        {702, 0, {500, 1500}, {0, 0}, 1, 0, -45, -50, 20, 10},
        {702, 1, {2500, 8000}, {500, 6000}, 3, 1, -60, -50, 100, 90},
        {702, 13, {2500, 8000}, {2500, 8000}, 3, 3, -45, -45, 20, 20},  // a foe's cast costs the party nothing
        {701, 6, {2500, 8000}, {2500, 8000}, 3, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CUnit* front[2] = {Put(0, 1), Put(1, 2)};
        CUnit* reserve = Put(6, 3);
        Put(13, 101);
        // Emptying slot 2 leaves slots 0 and 1 as the whole front row.
        battle->units[2] = nullptr;
        for (int k = 0; k < 2; k++) {
            battle->gauges[k] = c.gauges[k];
            front[k]->mp = c.mp;
            front[k]->status[10] = {c.attack, 4};
            front[k]->status[14] = {c.agility, 4};
        }
        // The reserve and foe gauges start at 3000 so the checks after the cast show they are
        // never cut.
        battle->gauges[6] = 3000;
        battle->gauges[13] = 3000;
        reserve->mp = c.mp;
        BuildAs(c.slot, c.id, 1)->OnImpact();
        for (int k = 0; k < 2; k++) {
            const std::string what = std::to_string(c.id) + " from " + std::to_string(c.slot) + " member " +
                                     std::to_string(k);
            EXPECT_EQ(battle->gauges[k], c.gaugesAfter[k]) << what;
            EXPECT_EQ(front[k]->mp, c.mpAfter) << what;
            EXPECT_EQ(front[k]->status[10].value, c.attackAfter) << what;
            EXPECT_EQ(front[k]->status[14].value, c.agilityAfter) << what;
            EXPECT_EQ(front[k]->status[10].aux, 4) << what;
            EXPECT_EQ(front[k]->status[11].value, c.id == 702 && c.slot < 4 ? -10 : 0) << what;
            EXPECT_EQ(front[k]->status[15].value, 0) << what;
        }
        EXPECT_EQ(battle->gauges[6], 3000);
        EXPECT_EQ(battle->gauges[13], 3000);
        EXPECT_EQ(reserve->mp, c.mp);
    }
}

TEST_F(Spells0700Test, CastersGaugeAfter701IsItsActionValue)
{
    CUnit* other = Put(1, 2);
    battle->gauges[0] = 9000;
    battle->gauges[1] = 9000;
    actor->mp = 50;
    other->mp = 50;
    CSpell* s = BuildAs(0, 701, 1);
    battle->pendingHp[13] = 0;
    RunImpact(s);
    // The caster's gauge is set to 701's action value, 4800, after its own 1000 is taken. The
    // other member only loses 1000. The caster's MP pays the cost, 9 with no overheat, plus the 1
    // of backlash.
    EXPECT_EQ(battle->gauges[0], 4800);
    EXPECT_EQ(battle->gauges[1], 8000);
    EXPECT_EQ(actor->mp, 50 - 1 - 9);
    EXPECT_EQ(other->mp, 49);
}

TEST_F(Spells0700Test, GaugeCutsOf705And707ByBattleKind)
{
    // Slot 13 is the chosen target, missed by 705 and hit by 707; slot 12 is hit and slot 14
    // missed; slot 15 is empty.
    struct Case {
        int id, kind;
        int32_t target, otherHit, otherMissed;
    };
    // On battle kind 0, 705 cuts a third (9000 to 6000) and 707 a quarter (to 6750). On the other
    // kinds tried (2 and 100 for 705, 2 and 4 for 707), 705 cuts 15 % (to 7650) and 707 cuts 8 %
    // (to 8280). 705 cuts only the chosen target, even on a miss. 707 cuts every hit unit and
    // skips the missed one.
    const Case cases[] = {
        {705, 0, 6000, 9000, 9000},
        {705, 2, 7650, 9000, 9000},
        {705, 100, 7650, 9000, 9000},
        {707, 0, 6750, 6750, 9000},
        {707, 2, 8280, 8280, 9000},
        {707, 4, 8280, 8280, 9000},
    };
    for (const Case& c : cases) {
        Put(12, 101);
        Put(14, 101);
        battle->units[15] = nullptr;
        battle->battleKind = c.kind;
        CSpell* s = BuildAs(0, c.id, 1);
        battle->targetSlot = 13;
        // Every gauge starts at 9000 and every hit flag at 0 so that untouched slots show up in
        // the checks.
        for (int slot = 0; slot < kBattleSlots; slot++) {
            battle->gauges[slot] = 9000;
            battle->hitFlags[slot] = 0;
        }
        battle->hitFlags[12] = 1;
        battle->hitFlags[13] = c.id == 705 ? -1 : 1;
        battle->hitFlags[14] = -1;
        s->OnImpact();
        const std::string what = std::to_string(c.id) + " kind " + std::to_string(c.kind);
        EXPECT_EQ(battle->gauges[13], c.target) << what;
        EXPECT_EQ(battle->gauges[12], c.otherHit) << what;
        EXPECT_EQ(battle->gauges[14], c.otherMissed) << what;
        EXPECT_EQ(battle->gauges[15], 9000) << what;
        EXPECT_EQ(battle->gauges[0], 9000) << what;
    }
}

TEST_F(Spells0700Test, HealOf711GoesToTheCastersSide)
{
    struct Case {
        int slot;
        bool partyHealed, foesHealed;
    };
    // A party caster heals the party's front units, and a foe heals the foe side. A reserve caster
    // in slot 5 heals no one.
    const Case cases[] = {{0, true, false}, {3, true, false}, {13, false, true}, {5, false, false}};
    for (const Case& c : cases) {
        // The heal is 10 % of max HP rounded down: 123 for both 1234 and 1239. It is added to
        // pending HP as a negative value, so slot 0's pending 50 becomes -73.
        Put(0, 1)->stats[StatMaxHp] = 1234;
        Put(3, 2)->stats[StatMaxHp] = 1239;
        Put(5, 3)->stats[StatMaxHp] = 1234;
        Put(13, 101)->stats[StatMaxHp] = 1234;
        // Slots 1 and 2 are empty and must stay at 0, with no hit flag set.
        battle->units[1] = nullptr;
        battle->units[2] = nullptr;
        CSpell* s = BuildAs(c.slot, 711, 1);
        for (int slot = 0; slot < kBattleSlots; slot++) {
            battle->pendingHp[slot] = 0;
            battle->hitFlags[slot] = 0;
        }
        battle->pendingHp[0] = 50;
        // A foe-side heal turns slot 13's miss flag of -1 into a hit of 1; a party heal leaves it
        // at -1.
        battle->hitFlags[13] = -1;
        s->OnImpact();
        const std::string what = "from slot " + std::to_string(c.slot);
        EXPECT_EQ(battle->pendingHp[0], c.partyHealed ? -73 : 50) << what;
        EXPECT_EQ(battle->hitFlags[0], c.partyHealed ? 1 : 0) << what;
        EXPECT_EQ(battle->pendingHp[3], c.partyHealed ? -123 : 0) << what;
        EXPECT_EQ(battle->pendingHp[1], 0) << what;
        EXPECT_EQ(battle->hitFlags[1], 0) << what;
        EXPECT_EQ(battle->pendingHp[5], 0) << what;
        EXPECT_EQ(battle->pendingHp[13], c.foesHealed ? -123 : 0) << what;
        EXPECT_EQ(battle->hitFlags[13], c.foesHealed ? 1 : -1) << what;
        EXPECT_EQ(battle->hitFlags[14], 0) << what;
    }
}

TEST_F(Spells0700Test, HookOf712WorsensTheAilmentsOfHitUnits)
{
    CUnit* missed = Put(14, 101);
    const int32_t before[6] = {10, 10, -5, 3, 0, 41};
    // Only ailment values 10, 10 and 41 (indices 0, 1 and 5) grow, by 2, 1 and 10. The -5, 3 and 0
    // stay as they were.
    const int32_t after[6] = {12, 11, -5, 3, 0, 51};
    for (int caster : {0, 13}) {
        for (int e = 0; e < 6; e++) {
            foe->status[e] = {before[e], 7};
            missed->status[e] = {before[e], 7};
            actor->status[e] = {before[e], 7};
        }
        foe->status[6] = {10, 0};
        CSpell* s = BuildAs(caster, 712, 1);
        // Only the unit flagged as hit changes, whichever side cast; the missed foe and the
        // unflagged actor keep their values.
        battle->hitFlags[13] = 1;
        battle->hitFlags[14] = -1;
        battle->hitFlags[0] = 0;
        s->OnImpact();
        for (int e = 0; e < 6; e++) {
            EXPECT_EQ(foe->status[e].value, after[e]) << caster << " " << e;
            EXPECT_EQ(foe->status[e].aux, 7) << e;
            EXPECT_EQ(missed->status[e].value, before[e]) << e;
            EXPECT_EQ(actor->status[e].value, before[e]) << e;
        }
        // Status 6 is outside the worsened range and keeps its 10.
        EXPECT_EQ(foe->status[6].value, 10);
    }
}

TEST_F(Spells0700Test, PartyBonusOf717)
{
    struct Case {
        // Slots where characters 12 and 35 are placed, -1 when that character is absent.
        int front12, reserve35;  // slots, -1 for absent
        bool ability174;
        int magic, power, actionValue;
    };
    // With both present, the one in front adds 100 to its coefficient and the one in reserve only
    // 50, giving 7000 for the action value. Ability 174 makes the reserve member count in full and
    // gives 7500. With neither present the ability changes nothing: 140, 140 and 5500 are the
    // record's own values.
    const Case cases[] = {
        {1, 6, false, 240, 190, 7000},
        {1, 6, true, 240, 240, 7500},
        {-1, -1, false, 140, 140, 5500},
        {-1, -1, true, 140, 140, 5500},
        {7, 2, false, 190, 240, 7000},   // 12 in reserve, 35 in front
        {7, 2, true, 240, 240, 7500},
    };
    for (const Case& c : cases) {
        // Slots 1 up are cleared before each case and deleted after it, so earlier placements
        // cannot leak into later cases.
        for (int slot = 1; slot < kPartySlots; slot++) battle->units[slot] = nullptr;
        if (c.front12 >= 0) Put(c.front12, 12);
        if (c.reserve35 >= 0) Put(c.reserve35, 35);
        ForgetAbilities(1);
        if (c.ability174) GiveAbility(1, 174, 1);
        CSpell* s = BuildAs(0, 717, 1);
        const std::string what = std::to_string(c.front12) + " " + std::to_string(c.reserve35) + " " +
                                 std::to_string(c.ability174);
        EXPECT_EQ(s->magicCoef, c.magic) << what;
        EXPECT_EQ(s->power, c.power) << what;
        EXPECT_EQ(s->actionValue, c.actionValue) << what;
        for (int slot = 1; slot < kPartySlots; slot++) {
            DeleteUnit(battle->units[slot]);
            battle->units[slot] = nullptr;
        }
    }
}

TEST_F(Spells0700Test, HookOf718ReadiesTheFrontRowAndSpendsTheMp)
{
    struct Case {
        int64_t mp;
        int32_t actionValue;
    };
    // The action value is (MP - 34) × 400, floored at 0: (100 - 34) × 400 = 26400, 35 gives 400,
    // and 34 or less gives 0. For 10000034 the product 4000000000 does not fit in 32 bits and
    // wraps.
    const Case cases[] = {
        {100, 26400},
        {35, 400},
        {34, 0},
        {20, 0},
        {0, 0},
        {-5, 0},
        // Only the low 32 bits of the raised value are kept.
        {10000034, static_cast<int32_t>(4000000000LL - 4294967296LL)},
    };
    for (const Case& c : cases) {
        CUnit* ready = Put(1, 2);
        Put(2, 3);
        Put(5, 4);
        // Slot 3 is empty and slot 5 is in reserve; neither gauge may change.
        battle->units[3] = nullptr;
        battle->gauges[0] = 10000;
        battle->gauges[1] = 3000;
        battle->gauges[2] = 12000;
        battle->gauges[3] = 0;
        battle->gauges[5] = 100;
        actor->mp = c.mp;
        ready->mp = 77;
        CSpell* s = BuildAs(0, 718, 1);
        ASSERT_EQ(s->cost, 34);
        s->OnImpact();
        EXPECT_EQ(s->actionValue, c.actionValue) << c.mp;
        // The caster's MP goes to 0 when it is at least 1; 0 and -5 are left as they are.
        EXPECT_EQ(actor->mp, c.mp < 1 ? c.mp : 0) << c.mp;
        EXPECT_EQ(ready->mp, 77);
        EXPECT_EQ(battle->gauges[0], 10000);
        // Only slot 1's low gauge is raised to 10000. Slot 2's 12000 is not brought down, and the
        // caster's own gauge is not set by the hook.
        EXPECT_EQ(battle->gauges[1], 10000);
        EXPECT_EQ(battle->gauges[2], 12000);
        EXPECT_EQ(battle->gauges[3], 0);
        EXPECT_EQ(battle->gauges[5], 100);
    }
}

TEST_F(Spells0700Test, HookOf718FromAFoeClearsItsLowerings)
{
    const int32_t before[7] = {15, -20, -1, 0, -50, -30, -30};
    // Lowerings on statuses 10 to 14 are cleared to 0 and positive values stay. Statuses 15 and 16
    // keep their -30.
    const int32_t after[7] = {15, 0, 0, 0, 0, -30, -30};
    for (int e = 0; e < 7; e++) foe->status[10 + e] = {before[e], 3};
    battle->gauges[1] = 3000;
    Put(1, 2);
    CSpell* s = BuildAs(13, 718, 1);
    s->OnImpact();
    for (int e = 0; e < 7; e++) {
        EXPECT_EQ(foe->status[10 + e].value, after[e]) << e;
        EXPECT_EQ(foe->status[10 + e].aux, 3) << e;
    }
    EXPECT_EQ(battle->gauges[1], 3000);
    // A foe's cast readies no party member and keeps the record's foe action value of 8800.
    EXPECT_EQ(s->actionValue, 8800);
    EXPECT_EQ(foe->mp, 100);
}

TEST_F(Spells0700Test, CastOf718ThroughTheBattleSetsTheGaugeFromTheMp)
{
    actor->mp = 100;
    battle->gauges[0] = 10000;
    CSpell* s = BuildAs(0, 718, 1);
    battle->targetSlot = 13;
    // Frame 0 moves the target from the foe to the caster's own slot 0.
    EXPECT_EQ(s->Animate(0), 0);
    EXPECT_EQ(battle->targetSlot, 0);
    EXPECT_EQ(s->GetTargetScreenY(), 510);
    RunImpact(s);
    // 26400 is (100 - 34) × 400, the value the hook computes from the MP.
    EXPECT_EQ(battle->gauges[0], 26400);
    EXPECT_EQ(actor->mp, 0);
}

TEST_F(Spells0700Test, EveryAnimationRunsToItsEnd)
{
    const BlockAnimation cases[] = {
        {700, 50, 98, true, 13},   {701, 50, 112, true, 12},  {702, 50, 100, true, 14},
        {705, 50, 110, true, 13},  {706, 30, 80, true, 12},   {707, 60, 110, true, 15},
        {708, 70, 120, true, 16},  {710, 36, 78, true, 13},   {711, 90, 120, false, 12},
        {712, 60, 90, true, 14},   {713, 90, 160, true, 13},  {715, 32, 90, true, 12},
        {716, 30, 100, true, 15},  {717, 64, 96, true, 13},   {718, 90, 120, false, 0},
        {719, 80, 132, true, 1},
    };
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    // A fixed seed keeps the random parts of the animations the same on every run.
    KitTest_SeedRand(2044);
    PlayBlockToItsEnd(cases);
}

TEST_F(Spells0700Test, GrowingWordsOf702And713AreHeldOnScreen)
{
    KitTest_SeedRand(702);
    CSpell* s = Build(702, 1);
    int32_t lastSpeed = 0;
    int32_t widest = 0;
    for (int f = 0; f < 100; f++) {
        s->Animate(f);
        // The first bolt (record 0) speeds up by a tenth a frame until it is held.
        ASSERT_GE(s->scratch[3], lastSpeed) << f;
        lastSpeed = s->scratch[3];
        // Records 1500 to 1999 are the streaks; a record counts as live when field 0 is above 0,
        // and field 4 is its width.
        for (int r = 1500; r <= 1999; r++) {
            if (s->scratch[10 * r] > 0) widest = std::max(widest, s->scratch[10 * r + 4]);
        }
    }
    EXPECT_EQ(s->scratch[0], 101);      // spawned at age 1, drawn on every frame
    EXPECT_EQ(lastSpeed, 100000);       // held, far past the right edge
    EXPECT_EQ(s->scratch[8], 6841969);  // its height grows by a tenth a frame, unheld
    EXPECT_EQ(widest, 1000000);         // the widest streak held at its bound

    s = Build(713, 1);
    int32_t last = 0;
    for (int f = 0; f < 160; f++) {
        s->Animate(f);
        // scratch[99999] is 713's glow. It is 0 before frame 1, 100 through frame 30, and first
        // above 100 by frame 34. The check below makes it non-decreasing, up to 100000000 on the
        // last frame.
        const int32_t glow = s->scratch[99999];
        if (f == 0) {
            EXPECT_EQ(glow, 0);
        } else if (f == 1 || f == 30) {
            EXPECT_EQ(glow, 100) << f;
        } else if (f == 34) {
            EXPECT_EQ(glow, 101);
        }
        ASSERT_GE(s->scratch[99999], last) << f;
        last = s->scratch[99999];
    }
    EXPECT_EQ(last, 100000000);
}

}  // namespace

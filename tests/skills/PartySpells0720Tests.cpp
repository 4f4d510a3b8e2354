// The party spells of characters 45 to 48 (720..738): their records by level and caster, the
// other half that 725..727 turn into under special state 38, the hooks on gauges, HP and stat
// changes, the next-attack raise of 738 through the battle, and every animation run to its end.
#include <algorithm>
#include <string>

#include "skills/0700/PartySpells0700.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using Spells0720Test = CharacterSpellFixture;

// Each case is checked against the built spell's record. A slot of -1 only marks the caster at
// slot 0 holding state 38, which is how the table reaches the other half of 725, 726 and 727;
// every other case runs with state 38 cleared.
TEST_F(Spells0720Test, RecordsOfCharactersFortyFiveToFortyEight)
{
    // The party caster carries an overheat of 3; slot 13 is a foe, slot 0 with state 38 is
    // written as slot -1.
    const SpellRecord cases[] = {
        {720, 1, 0, 5, 0, kElementWind, 120, 0, 50, 0, 120, 16, 6000},
        {720, 3, 0, 5, 0, kElementWind, 120, 0, 50, 0, 132, 16, 6000},
        {720, 5, 0, 5, 0, kElementWind, 120, 0, 50, 0, 144, 16, 6000},
        {720, 5, 13, 0, 0, kElementWind, 90, 0, 50, 0, 100, 10000000, 6000},
        {721, 1, 0, 10, 0, kElementPhysical, 170, 0, 50, 0, 170, 0, 6000},
        {721, 3, 0, 10, 0, kElementPhysical, 170, 0, 50, 0, 186, 0, 6000},
        {721, 5, 0, 10, 0, kElementPhysical, 170, 0, 50, 0, 202, 0, 6000},
        {721, 5, 13, 0, 0, kElementPhysical, 90, 0, 50, 0, 150, 0, 4000},
        {722, 1, 0, 9, 3, kElementMystic, 0, 132, 0, 50, 132, 40, 4000},
        {722, 5, 0, 9, 3, kElementMystic, 0, 132, 0, 50, 156, 40, 4000},
        {722, 5, 13, 0, 3, kElementMystic, 0, 75, 0, 50, 100, 0, 4000},
        {723, 1, 0, 8, 0, kElementSpirit, 108, 108, 0, 50, 160, 32, 4800},
        {723, 3, 0, 8, 0, kElementSpirit, 108, 108, 0, 50, 176, 32, 4800},
        {723, 5, 0, 8, 0, kElementSpirit, 108, 108, 0, 50, 192, 32, 4800},
        {723, 5, 13, 0, 0, kElementSpirit, 60, 60, 0, 50, 100, 32, 4800},
        {724, 1, 0, 7, 10, kElementSpirit, 0, 0, 0, 0, 0, 100000, 5000},
        {724, 5, 0, 7, 10, kElementSpirit, 0, 0, 0, 0, 0, 100000, 5000},
        {724, 16, 13, 4, 10, kElementSpirit, 0, 0, 0, 0, 0, 100000, 5000},  // no enemy-use values
        {725, 1, 0, 9, 0, kElementSpirit, 150, 0, 0, 0, 150, 20, 2000},
        {725, 3, 0, 9, 0, kElementSpirit, 150, 0, 0, 0, 164, 20, 2000},
        {725, 5, 0, 9, 0, kElementSpirit, 150, 0, 0, 0, 178, 20, 2000},
        {725, 1, -1, 9, 0, kElementSpirit, 0, 150, 0, 0, 150, 20, 2000},
        {725, 1, 13, 0, 0, kElementSpirit, 1000, 0, 0, 0, 100, 100, 3000},
        {726, 1, 0, 10, 3, kElementDark, 0, 180, 0, 50, 140, 0, 1200},
        {726, 5, 0, 10, 3, kElementDark, 0, 180, 0, 50, 168, 0, 1200},
        {726, 3, -1, 10, 3, kElementDark, 180, 0, 0, 50, 154, 0, 1200},
        {726, 5, 13, 0, 3, kElementDark, 0, 40, 0, 50, 350, 0, 4000},
        {727, 1, 0, 9, 3, kElementDark, 0, 140, 0, 50, 140, 20, 2000},
        {727, 5, 0, 9, 3, kElementDark, 0, 140, 0, 50, 168, 20, 2000},
        {727, 1, -1, 9, 3, kElementDark, 140, 0, 0, 50, 140, 20, 2000},
        {727, 1, 13, 0, 3, kElementDark, 0, 75, 0, 50, 100, 20, 2500},
        {730, 1, 0, 9, 3, kElementSpirit, 0, 144, 0, 20, 144, 50, 3300},
        {730, 3, 0, 9, 3, kElementSpirit, 0, 144, 0, 20, 158, 50, 3300},
        {730, 5, 0, 9, 3, kElementSpirit, 0, 144, 0, 20, 172, 50, 3300},
        {730, 5, 13, 0, 3, kElementSpirit, 0, 85, 0, 25, 100, 50, 2000},
        {731, 1, 0, 12, 13, kElementDark, 0, 0, 0, 0, 0, 10000, 0},
        {731, 5, 0, 12, 13, kElementDark, 0, 0, 0, 0, 0, 10000, 0},
        {731, 5, 13, 0, 13, kElementDark, 0, 66, 0, 50, 1000, 10000, 2500},
        {735, 1, 0, 8, 3, kElementNone, 0, 128, 0, 40, 128, 10000, 4500},
        {735, 3, 0, 8, 3, kElementNone, 0, 128, 0, 40, 140, 10000, 4500},
        {735, 5, 0, 8, 3, kElementNone, 0, 128, 0, 40, 152, 10000, 4500},
        {735, 5, 13, 0, 3, kElementNone, 0, 66, 0, 50, 1000, 10000, 2500},
        {736, 1, 0, 7, 0, kElementDark, 0, 178, 0, 40, 128, 8, 5400},
        {736, 5, 0, 7, 0, kElementDark, 0, 178, 0, 40, 152, 8, 5400},
        {736, 5, 13, 0, 0, kElementDark, 0, 125, 0, 50, 150, 8, 5400},
        {737, 1, 0, 11, 20, kElementDark, 0, 0, 0, 0, 0, 10000, 5000},
        {737, 5, 0, 11, 20, kElementDark, 0, 0, 0, 0, 0, 10000, 5000},
        {737, 3, 13, 0, 0, kElementDark, 0, 0, 0, 0, 0, 10000, 4000},
        {738, 1, 0, 9, 13, kElementDark, 0, 0, 0, 0, 0, 10000, 4000},
        {738, 3, 0, 9, 13, kElementDark, 0, -8, 0, 0, 110, 10000, 4000},
        {738, 5, 0, 9, 13, kElementDark, 0, -16, 0, 0, 120, 10000, 4000},
        {738, 5, 13, 0, 13, kElementDark, 0, 0, 0, 0, 0, 10000, 4000},
    };
    actor->status[21].value = 3;
    for (SpellRecord c : cases) {
        // State 38 is set or cleared on every pass, so a -1 case never leaves the state on for the
        // plain cases after it.
        actor->status[38].value = c.slot < 0 ? 1 : 0;
        foe->status[38].value = 1;  // a foe's values hold whatever its states
        // The note goes into failure messages, so a failing 725 at level 1 shows whether it was
        // the plain half or the state-38 half, since both print slot 0.
        const char* note = c.slot < 0 ? " under state 38" : "";
        // -1 becomes 0 only after state 38 and the note are set, so ExpectRecord builds from the
        // real caster slot.
        c.slot = std::max(c.slot, 0);
        ExpectRecord(c, note);
    }
}

// Effect entries are checked per spell, level and caster slot, with slot 0 for the party caster
// and 13 for the foe, as in the records test.
TEST_F(Spells0720Test, EffectEntriesByLevelAndCaster)
{
    // The 738 entries end in 1 for the party caster and 10 for the foe; the raise test below
    // expects the same 16 and 1 on status 22.
    const EffectEntry cases[] = {
        {721, 1, 0, 3, 100, 50, 0},     {721, 5, 13, 3, 100, 70, 0},    {722, 1, 0, 10, -20, 88, 0},
        {722, 1, 0, 12, -20, 88, 0},    {722, 5, 13, 14, -16, 88, 0},   {722, 1, 0, 11, 0, 0, 0},
        {723, 1, 0, 5, 10000, 60, 0},   {723, 1, 0, 10, -24, 60, 0},    {723, 5, 13, 11, -24, 80, 0},
        {726, 1, 0, 10, -10, 100, 0},   {726, 5, 0, 14, -18, 100, 0},   {726, 5, 13, 13, -18, 100, 0},
        {727, 1, 0, 0, 8000, 50, 0},    {727, 1, 0, 1, 2000, 50, 0},    {727, 1, 0, 2, 8000, 50, 0},
        {727, 1, 0, 3, 100, 50, 0},     {727, 1, 0, 4, 8000, 50, 0},    {727, 1, 0, 5, 8000, 50, 0},
        {727, 1, 0, 6, 100, 50, 0},     {727, 5, 13, 6, 100, 66, 0},    {730, 1, 0, 1, 8000, 80, 0},
        {730, 1, 0, 3, 100, 88, 0},     {730, 1, 0, 5, 12000, 80, 0},   {730, 1, 13, 1, 20000, 88, 0},
        {730, 1, 13, 3, 100, 100, 0},   {730, 1, 13, 5, 12000, 100, 0}, {731, 1, 0, 10, 36, 10000, 0},
        {731, 5, 0, 14, 44, 10000, 0},  {731, 3, 13, 12, 3, 10000, 0},  {736, 1, 0, 3, 100, 100, 0},
        {736, 1, 0, 4, 12000, 100, 0},  {736, 1, 13, 6, 100, 80, 0},    {737, 1, 0, 10, 60, 10000, 0},
        {737, 5, 0, 13, 72, 10000, 0},  {737, 4, 13, 14, 4, 10000, 0},  {738, 1, 0, 22, 16, 10000, 1},
        {738, 3, 0, 22, 20, 10000, 1},  {738, 3, 13, 22, 3, 10000, 10}, {720, 1, 0, 14, 0, 0, 0},
        {724, 1, 0, 14, 0, 0, 0},       {725, 1, 13, 6, 0, 0, 0},       {735, 1, 0, 6, 0, 0, 0},
    };
    ExpectEffectEntries(cases);
}

// Ability 403 raises the ailment and debuff entries present when the abilities run; these
// spells write theirs after, so an ability-made chance is kept or replaced as each spell says.
TEST_F(Spells0720Test, ChancesOf723ReplaceWhatTheAbilitiesLeft)
{
    // The ability is given before BuildAs, so it has run by the time 723 writes its own entries.
    GiveAbility(1, 403, 1);
    CSpell* plain = BuildAs(0, 723, 1);
    // 60 is the chance the table lists for entries 5 and 10 of 723 at level 1 from slot 0, so the
    // spell's own value stands in place of whatever ability 403 raised.
    EXPECT_EQ(plain->effects[5].chance, 60);
    EXPECT_EQ(plain->effects[10].chance, 60);
    // The amount of entry 5 also stays at the table's 10000.
    EXPECT_EQ(plain->effects[5].amount, 10000);
}

TEST_F(Spells0720Test, HookOf720RaisesTheCastersAgility)
{
    struct Case {
        int slot, level, before, after;
    };
    // The cases fit a raise of 11 plus the level: +12 at level 1, +14 at level 3 from the foe, +16
    // at level 5. 95 + 12 = 107 is held at 100, while -30 + 12 gives -18, so a negative value is
    // raised the same way.
    const Case cases[] = {{0, 1, 0, 12}, {0, 5, 0, 16}, {0, 1, 95, 100}, {0, 1, -30, -18}, {13, 3, 50, 64}};
    for (const Case& c : cases) {
        CUnit* caster = battle->GetUnit(c.slot);
        // The aux word starts at 2 and must come through the impact unchanged; only the value
        // moves.
        caster->status[14] = {c.before, 2};
        CSpell* s = BuildAs(c.slot, 720, c.level);
        // The foe slot's hit flag is set to -1 before each impact, and the caster's raise is still
        // expected.
        battle->hitFlags[13] = -1;
        s->OnImpact();
        EXPECT_EQ(caster->status[14].value, c.after) << c.slot << " " << c.level << " " << c.before;
        EXPECT_EQ(caster->status[14].aux, 2);
    }
}

TEST_F(Spells0720Test, HookOf724HandsOnAShareOfTheCastersRaises)
{
    struct Case {
        int level, targetSlot;
        int32_t casterAgility, targetAgility, agilityAfter;
    };
    // The share is 4 × level + 36 percent: 40 % at level 1 gives 30 × 40 / 100 = 12, and level 16
    // gives 100 %. Cast on itself, the caster keeps its 30 and adds its own 12 for 42, and 95 + 12
    // is held at 100.
    const Case cases[] = {
        {1, 1, 30, 0, 12},    // 40 %
        {16, 1, 30, 0, 30},   // the enemy's level: all of it
        {1, 1, 30, 95, 100},
        {1, 0, 30, 30, 42},   // on itself: its own share on top
        {1, 1, 0, 5, 5},
    };
    for (const Case& c : cases) {
        CUnit* ally = Put(1, 2);
        actor->status[14] = {c.casterAgility, 3};
        // The caster's -20 in status 10 is not handed on: the target keeps its own 5, or the
        // caster's own -20 when it is the target.
        actor->status[10] = {-20, 3};
        actor->status[16] = {7, 3};
        CUnit* target = battle->GetUnit(c.targetSlot);
        target->status[14] = {c.targetAgility, 1};
        target->status[10] = {c.targetSlot == 0 ? -20 : 5, 1};
        // The ally's status 16 starts at 0, so afterwards it holds only the share of the caster's
        // 7, e.g. 7 × 40 / 100 = 2 at level 1 after integer division.
        ally->status[16] = {0, 0};
        CSpell* s = BuildAs(0, 724, c.level);
        battle->targetSlot = c.targetSlot;
        s->OnImpact();
        EXPECT_EQ(target->status[14].value, c.agilityAfter) << c.level << " " << c.targetSlot;
        EXPECT_EQ(target->status[10].value, c.targetSlot == 0 ? -20 : 5);
        if (c.targetSlot == 1) {
            EXPECT_EQ(ally->status[16].value, 7 * (4 * c.level + 36) / 100);
        }
        EXPECT_EQ(target->status[14].aux, 1);
    }
    // An empty target slot gets nothing, and nothing else changes.
    battle->units[2] = nullptr;
    actor->status[14] = {30, 3};
    CSpell* s = BuildAs(0, 724, 1);
    // Slot 2 was emptied just above, so the hook finds no unit there and must return without
    // moving anyone's agility, the caster's included.
    battle->targetSlot = 2;
    s->OnImpact();
    EXPECT_EQ(actor->status[14].value, 30);
}

TEST_F(Spells0720Test, HookOf730CutsTheAlliesGauges)
{
    Put(1, 2);
    Put(2, 3);
    Put(3, 4);
    Put(5, 5);
    struct Case {
        int caster;
        bool slot1Empty;
        int32_t after[4];
    };
    // The gauges of slots 0 to 3 drop to 80 %, rounded down: 5000 to 4000, 8000 to 6400, 9999 to
    // 7999. The caster's own slot 2 is spared when a party member casts, but from the foe at 13
    // all four are cut.
    const Case cases[] = {
        {2, false, {4000, 6400, 9999, 7999}},
        {13, false, {4000, 6400, 7999, 7999}},
        {2, true, {4000, 8000, 9999, 7999}},
    };
    for (const Case& c : cases) {
        // The emptied slot stays empty for any later case, so this case is kept last; its gauge of
        // 8000 must be left as it is.
        if (c.slot1Empty) {
            DeleteUnit(battle->units[1]);
            battle->units[1] = nullptr;
        }
        CSpell* s = BuildAs(c.caster, 730, 1);
        // Gauges are reset on every pass, since each impact rewrites them.
        const int32_t before[4] = {5000, 8000, 9999, 9999};
        for (int k = 0; k < 4; k++) battle->gauges[k] = before[k];
        // Slots 5 and 13 hold 5000 and must keep it, so only the first four slots are touched.
        battle->gauges[5] = 5000;
        battle->gauges[13] = 5000;
        s->OnImpact();
        for (int k = 0; k < 4; k++) EXPECT_EQ(battle->gauges[k], c.after[k]) << c.caster << " " << k;
        EXPECT_EQ(battle->gauges[5], 5000);
        EXPECT_EQ(battle->gauges[13], 5000);
    }
}

TEST_F(Spells0720Test, HookOf731TakesAThirdOfTheFrontRowsHp)
{
    struct Case {
        int caster;
        bool changes;
    };
    // Slot 6 holds the reserve unit, so a cast from it still cuts the front row but leaves its own
    // 300, while a cast from the foe at 13 changes nothing.
    for (const Case& c : {Case{0, true}, Case{6, true}, Case{13, false}}) {
        CUnit* front[4] = {actor, Put(1, 2), Put(2, 3), Put(3, 4)};
        CUnit* reserve = Put(6, 5);
        // The HP left is two thirds, rounded down: 300 to 200, 2 to 1, 1 to 0, and a unit already
        // at 0 stays at 0.
        const int64_t hp[4] = {300, 2, 1, 0};
        const int64_t after[4] = {200, 1, 0, 0};
        for (int k = 0; k < 4; k++) front[k]->hp = hp[k];
        reserve->hp = 300;
        foe->hp = 300;
        CSpell* s = BuildAs(c.caster, 731, 1);
        RunImpact(s);
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(front[k]->hp, c.changes ? after[k] : hp[k]) << c.caster << " " << k;
            // The down flag is expected wherever the HP ends at 0, so slot 3, which starts at 0,
            // is flagged even when the foe casts and nothing changes.
            EXPECT_EQ(battle->downFlags[k], (c.changes ? after[k] : hp[k]) == 0 ? 1 : 0) << c.caster << " " << k;
        }
        EXPECT_EQ(reserve->hp, 300);
        // Neither the reserve nor the foe loses HP.
        EXPECT_EQ(foe->hp, 300);
    }
}

TEST_F(Spells0720Test, HookOf735DoublesTheDamageByAbility188)
{
    struct Case {
        int ability, roll;
        bool doubled;
    };
    // The cases fit a doubling chance of 10 % per level of ability 188: level 3 gives 30, so a
    // roll of 29 doubles and 30 does not; levels 10 and 12 double even on 99, and without the
    // ability nothing doubles.
    const Case cases[] = {{0, 0, false}, {10, 99, true}, {3, 29, true}, {3, 30, false}, {12, 99, true}};
    for (const Case& c : cases) {
        // Abilities are cleared on each pass, so a level given in one case does not carry into the
        // next.
        ForgetAbilities(1);
        if (c.ability > 0) GiveAbility(1, 188, c.ability);
        // A second foe goes into slot 14 so that two foe entries can be checked.
        Put(14, 101);
        CSpell* s = BuildAs(0, 735, 1);
        battle->pendingHp[13] = 1500;
        // 3000000000 lies beyond 32 bits, so doubling it to 6000000000 needs 64-bit arithmetic.
        battle->pendingHp[14] = 3000000000LL;
        // The party's own entries, -200 and 0, must stay as they are.
        battle->pendingHp[0] = -200;
        battle->pendingHp[1] = 0;
        KitTest_ClearRandQueue();
        KitTest_QueueRand({c.roll});
        s->OnImpact();
        // Exactly the one queued roll is used up in every case, the ability-free one included, so
        // the hook draws whether or not it can double.
        EXPECT_EQ(KitTest_PendingRand(), 0);
        EXPECT_EQ(battle->pendingHp[13], c.doubled ? 3000 : 1500) << c.ability << " " << c.roll;
        EXPECT_EQ(battle->pendingHp[14], c.doubled ? 6000000000LL : 3000000000LL);
        EXPECT_EQ(battle->pendingHp[0], -200);
        EXPECT_EQ(battle->pendingHp[1], 0);
    }
}

TEST_F(Spells0720Test, HookOf737TakesItsShareOfTheCastersHp)
{
    struct Case {
        int slot, level, ability187;
        int64_t hp, after;
    };
    // The cases fit a share of 75 − 5 × level − 5 × (ability 187 level) percent: 70 at level 1, 75
    // − 25 − 10 = 40 at level 5 with ability level 2, and 0 or less for the level 16 and level 10
    // cases. 70 % of 1 HP rounds to 0, so 1 stays 1.
    const Case cases[] = {
        {0, 1, 0, 1000, 300},   // 70 %
        {0, 1, 0, 1, 1},
        {0, 5, 2, 1000, 600},   // 40 %
        {0, 16, 0, 1000, 1000}, // a share below 0 is held at 0: no heal
        {0, 10, 5, 1000, 1000},
        {13, 1, 0, 1000, 1000},
    };
    for (const Case& c : cases) {
        // Abilities are cleared first so that one case's ability 187 level does not reach the
        // next.
        ForgetAbilities(1);
        if (c.ability187 > 0) GiveAbility(1, 187, c.ability187);
        CUnit* caster = battle->GetUnit(c.slot);
        caster->hp = c.hp;
        BuildAs(c.slot, 737, c.level)->OnImpact();
        EXPECT_EQ(caster->hp, c.after) << c.slot << " L" << c.level << " " << c.ability187;
        // Pending HP stays 0, so the HP is taken straight from the unit rather than queued as
        // damage.
        EXPECT_EQ(battle->pendingHp[c.slot], 0);
    }
}

TEST_F(Spells0720Test, RaiseOf738LastsForTheCastersNextAttackOnly)
{
    foe->hp = foe->stats[StatMaxHp] = 1000000;
    actor->stats[StatAttack] = 300;
    actor->stats[StatAccuracy] = 100;
    // The attack's damage without the raise, from the same draws.
    KitTest_SeedRand(738);
    CSpell* attack = BuildAs(0, 10000, 1);
    battle->RollHits();
    battle->ComputeDamage();
    const int64_t plain = battle->pendingHp[13];
    // A plain damage of 0 would make the later comparisons prove nothing, so the test stops here.
    ASSERT_GT(plain, 0);

    CSpell* raise = BuildAs(0, 738, 1);
    // The raise targets slot 0, the caster itself.
    battle->targetSlot = 0;
    battle->RollHits();
    battle->ComputeDamage();
    battle->ApplyStatusEffects();
    // The 16 and 1 match the 738 effect entry for level 1 from slot 0.
    EXPECT_EQ(actor->status[22].value, 16);
    EXPECT_EQ(actor->status[22].aux, 1);
    RunImpact(raise);
    // The cast itself spends the one action the aux word allows.
    EXPECT_EQ(actor->status[22].value, 16);
    EXPECT_EQ(actor->status[22].aux, 0);

    KitTest_SeedRand(738);
    attack = BuildAs(0, 10000, 1);
    battle->RollHits();
    battle->ComputeDamage();
    const int64_t raised = battle->pendingHp[13];
    // 16 % above plain means plain × 116 / 100, allowed to miss by up to 3.
    EXPECT_NEAR(raised, plain * 116 / 100, 3);
    RunImpact(attack);
    // That attack's impact clears the value, so the raise is gone.
    EXPECT_EQ(actor->status[22].value, 0);

    KitTest_SeedRand(738);
    attack = BuildAs(0, 10000, 1);
    battle->RollHits();
    battle->ComputeDamage();
    // The third attack's damage is back to the plain value.
    EXPECT_EQ(battle->pendingHp[13], plain);
}

TEST_F(Spells0720Test, EveryAnimationRunsToItsEnd)
{
    const BlockAnimation cases[] = {
        {720, 20, 60, true, 13},  {721, 50, 96, true, 12},   {722, 20, 60, false, 14},
        {723, 40, 88, true, 13},  {724, 30, 80, false, 1},   {725, 20, 70, true, 15},
        {726, 60, 120, true, 16}, {727, 45, 90, true, 13},   {730, 50, 100, false, 12},
        {731, 45, 90, false, 0},  {735, 45, 90, false, 14},  {736, 30, 70, true, 13},
        {737, 20, 50, false, 0},  {738, 40, 88, false, 2},
    };
    BlockContent content("skills-party.txt");
    // The content list must not be empty, or the block would play nothing.
    ASSERT_GT(content.listed, 0);
    // A fixed seed makes each run draw the same random values.
    KitTest_SeedRand(2048);
    PlayBlockToItsEnd(cases);
}

TEST_F(Spells0720Test, DialOf730SlowsToAStop)
{
    CSpell* s = Build(730, 1);
    // Animate is called frame by frame in order, since each frame works on what the last one left
    // in scratch; frame 0 leaves the newest entry at 0.
    s->Animate(0);
    EXPECT_EQ(s->scratch[0], 0);
    s->Animate(1);
    // Written -6 k at frame 1, shifted once and the newest turned by (90 - 1) / 10.
    EXPECT_EQ(s->scratch[0], 8);
    EXPECT_EQ(s->scratch[1], 0);
    EXPECT_EQ(s->scratch[19], -108);
    for (int f = 2; f <= 80; f++) s->Animate(f);
    // Whatever entry 0 holds at frame 80 is taken as the stopped value, and frames 81 to 99 must
    // bring all 20 entries to it.
    const int32_t stopped = s->scratch[0];
    for (int f = 81; f <= 99; f++) s->Animate(f);
    for (int k = 0; k < 20; k++) EXPECT_EQ(s->scratch[k], stopped) << k;
}

TEST_F(Spells0720Test, CoreOf722GrowsInWholeSteps)
{
    CSpell* s = Build(722, 1);
    // Each value after the first is the one before times 112 / 100, cut to a whole number: 560 ×
    // 1.12 = 627.2 gives 627, and 880 × 1.12 = 985.6 gives 985.
    const int32_t expected[] = {0, 560, 627, 702, 786, 880, 985, 1103};
    for (int f = 0; f <= 7; f++) {
        s->Animate(f);
        EXPECT_EQ(s->scratch[99999], expected[f]) << f;
    }
}

}  // namespace

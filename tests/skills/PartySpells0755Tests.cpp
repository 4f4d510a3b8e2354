// The silent state spells of characters 52 to 55 (755..773): their records as the caster's
// states 43, 44, 59 and the masks 60..63 shape them, the hooks that read and write those states
// and the targets' HP, and the one quiet animation all fourteen share.
#include <iterator>
#include <string>
#include <vector>

#include "skills/0700/PartySpells0700.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

class Spells0755Test : public CharacterSpellFixture {
public:
    // Resets the states only on the fixture's actor, so a slot 13 caster keeps whatever was set on
    // it.
    void ClearCasterStates()
    {
        for (int entry : {43, 44, 59, 60, 61, 62, 63}) actor->status[entry] = {0, 0};
    }
};

TEST_F(Spells0755Test, RecordsOfCharactersFiftyTwoToFiftyFive)
{
    // The party caster carries an overheat of 3, the enemy caster none; an enemy gets the party's
    // values. `state` is set to 1 on the caster before the build (0 for none),
    // with the extra element of a two-element record in `element2`.
    struct Case {
        // `a` is the level of ability 480 given before the build, 0 for none.
        int state, a;
        SpellRecord record;
    };
    // 755 changes element with the state: mystic by default, spirit under 43, dark under 44. Each
    // mask changes one value of 760: 60 lowers the field before power from 50 to 30, 61 raises MAG
    // from 136 to 156, 62 power to 160, and 63 the action from 4000 to 5500. Under 59 with ability
    // 480 at level 2, 765 rises from 150 to 250, and 766 and 767 take an action of 7700.
    const Case cases[] = {
        {0, 0, {755, 1, 0, 8, 0, kElementMystic, 0, 160, 0, 50, 125, 20, 5400}},
        {0, 0, {755, 3, 0, 8, 0, kElementMystic, 0, 160, 0, 50, 137, 20, 5400}},
        {43, 0, {755, 1, 0, 8, 0, kElementSpirit, 0, 160, 0, 50, 125, 20, 5400}},
        {44, 0, {755, 1, 0, 8, 0, kElementDark, 0, 160, 0, 50, 125, 20, 5400}},
        {0, 0, {755, 2, 13, 5, 0, kElementMystic, 0, 160, 0, 50, 131, 20, 5400}},
        {0, 0, {756, 1, 0, 12, 3, kElementSpirit, 0, 132, 0, 50, 212, 20, 1200}},
        {0, 0, {756, 5, 0, 12, 3, kElementSpirit, 0, 132, 0, 50, 252, 20, 1200}},
        {0, 0, {757, 1, 0, 7, 10, kElementSpirit, 0, -25, 0, 0, 100, 100000, 5000}},
        {0, 0, {757, 4, 0, 7, 10, kElementSpirit, 0, -25, 0, 0, 115, 100000, 5000}},
        {0, 0, {760, 1, 0, 10, 3, kElementWind, 0, 136, 0, 50, 136, 10, 4000}},
        {0, 0, {760, 3, 0, 10, 3, kElementWind, 0, 136, 0, 50, 148, 10, 4000}},
        {60, 0, {760, 1, 0, 10, 3, kElementWind, 0, 136, 0, 30, 136, 10, 4000}},
        {61, 0, {760, 1, 0, 10, 3, kElementWind, 0, 156, 0, 50, 136, 10, 4000}},
        {62, 0, {760, 1, 0, 10, 3, kElementWind, 0, 136, 0, 50, 160, 10, 4000}},
        {63, 0, {760, 1, 0, 10, 3, kElementWind, 0, 136, 0, 50, 136, 10, 5500}},
        {0, 0, {761, 1, 0, 7, 0, kElementPhysical, 172, 0, 50, 0, 140, 48, 5250}},
        {0, 0, {761, 5, 0, 7, 0, kElementPhysical, 172, 0, 50, 0, 168, 48, 5250}},
        {0, 0, {762, 1, 0, 11, 3, kElementWind, 64, 124, 0, 50, 140, 0, 3800, kElementNature}},
        {0, 0, {762, 3, 0, 11, 3, kElementWind, 64, 124, 0, 50, 154, 0, 3800, kElementNature}},
        {0, 0, {765, 1, 0, 8, 0, kElementPhysical, 150, 0, 50, 0, 150, -4, 6600}},
        {59, 2, {765, 1, 0, 8, 0, kElementPhysical, 250, 0, 50, 0, 250, -4, 6600}},
        {59, 2, {765, 3, 0, 8, 0, kElementPhysical, 250, 0, 50, 0, 274, -4, 6600}},
        {0, 0, {766, 1, 0, 7, 3, kElementCold, 0, 120, 0, 50, 120, 24, 4000}},
        {59, 0, {766, 1, 0, 7, 3, kElementCold, 0, 120, 0, 50, 120, 24, 7700}},
        {0, 0, {766, 3, 0, 7, 3, kElementCold, 0, 120, 0, 50, 132, 24, 4000}},
        {0, 0, {767, 1, 0, 7, 3, kElementFire, 0, 120, 0, 50, 120, 24, 4000}},
        {59, 0, {767, 1, 0, 7, 3, kElementFire, 0, 120, 0, 50, 120, 24, 7700}},
        {0, 0, {768, 1, 0, 13, 13, kElementMystic, 0, 0, 0, 0, 0, 10000, 3000}},
        {59, 0, {768, 5, 0, 13, 13, kElementMystic, 0, 0, 0, 0, 0, 10000, 5500}},
        {0, 0, {770, 1, 0, 7, 0, kElementFire, 0, 155, 0, 50, 155, -10, 5800}},
        {0, 0, {770, 3, 0, 7, 0, kElementFire, 0, 155, 0, 50, 169, -10, 5800}},
        {0, 0, {771, 1, 0, 8, 3, kElementNone, 0, 120, 0, 50, 200, 100, 3000}},
        {0, 0, {771, 3, 0, 8, 3, kElementNone, 0, 120, 0, 50, 220, 100, 3000}},
        {0, 0, {772, 1, 0, 9, 3, kElementMystic, 0, 166, 0, 50, 120, 0, 4000}},
        {0, 0, {772, 2, 13, 6, 3, kElementMystic, 0, 166, 0, 50, 126, 0, 4000}},
        {0, 0, {773, 1, 0, 8, 10, kElementNone, 0, 0, 0, 0, 0, 10000, 5600}},
        {0, 0, {773, 5, 0, 8, 10, kElementNone, 0, 0, 0, 0, 0, 10000, 5600}},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.a > 0) GiveAbility(1, 480, c.a);
        CUnit* caster = battle->GetUnit(c.record.slot);
        // The states are cleared on the record's own caster, slot 0 or 13, before the one under
        // test is set.
        for (int entry : {43, 44, 59, 60, 61, 62, 63}) caster->status[entry] = {0, 0};
        if (c.state > 0) caster->status[c.state].value = 1;
        // Only the party caster gets the overheat of 3, so 755 costs 8 there and 5 in slot 13.
        caster->status[21].value = c.record.slot == 0 ? 3 : 0;
        ExpectRecord(c.record, " state " + std::to_string(c.state));
    }
}

TEST_F(Spells0755Test, EffectEntriesFollowTheCastersStates)
{
    struct Case {
        int state;
        EffectEntry entry;
    };
    // Under 43, 755 fills entries 10 and 14 at -12 and entry 13 at -14 by level 3, but not entry
    // 15; under 44 or no state, entry 10 stays empty. Each mask of 760 fills its own entries at
    // chance 80 and leaves the others empty. The charge of 59 lifts 767's entry 5 from 14000 at 60
    // to 23000 at 84.
    const Case cases[] = {
        // 755: debuffs only while the row is hale.
        {43, {755, 1, 0, 10, -12, 100, 0}}, {43, {755, 1, 0, 14, -12, 100, 0}}, {43, {755, 3, 0, 13, -14, 100, 0}},
        {43, {755, 1, 0, 15, 0, 0, 0}},     {44, {755, 1, 0, 10, 0, 0, 0}},     {0, {755, 1, 0, 10, 0, 0, 0}},
        // 760: one edge per mask.
        {60, {760, 1, 0, 11, -16, 80, 0}},  {60, {760, 3, 0, 13, -20, 80, 0}},  {60, {760, 1, 0, 10, 0, 0, 0}},
        {61, {760, 1, 0, 3, 100, 80, 0}},   {62, {760, 1, 0, 5, 100, 80, 0}},   {63, {760, 2, 0, 14, -13, 80, 0}},
        {0, {760, 1, 0, 3, 0, 0, 0}},       {0, {760, 1, 0, 5, 0, 0, 0}},       {0, {760, 1, 0, 14, 0, 0, 0}},
        // 766 and 767: by level and by the charge.
        {0, {766, 1, 0, 3, 100, 50, 0}},    {0, {766, 1, 0, 6, 100, 50, 0}},    {59, {766, 2, 0, 6, 100, 78, 0}},
        {0, {767, 1, 0, 5, 14000, 60, 0}},  {59, {767, 1, 0, 5, 23000, 84, 0}}, {0, {767, 1, 0, 12, -10, 70, 0}},
        {59, {767, 2, 0, 14, -19, 98, 0}},
    };
    for (const Case& c : cases) {
        // Every case starts from no state, so a mask from the previous case cannot fill an entry.
        ClearCasterStates();
        if (c.state > 0) actor->status[c.state].value = 1;
        ExpectEffectEntry(c.entry, " state " + std::to_string(c.state));
    }
}


TEST_F(Spells0755Test, HookOf755StripsBuffsUnderState44Only)
{
    // Rolls are drawn only for the buffs, in ascending order; below 5L + 30 strips.
    struct Case {
        int level, state;
        std::vector<int> rolls;
        int32_t attack, defence, agility;  // after; before: +10, -10, +20 (aux 3 each)
    };
    // At level 1 the bar is 35: in the first case 34 strips the attack buff and 35 spares the
    // agility buff, and the second case swaps them. Level 5 lifts the bar to 55. The defence of
    // -10 is a debuff and draws no roll; under 43 or no state, no roll is drawn at all.
    const std::vector<Case> cases = {
        {1, 44, {34, 35}, 0, -10, 20},
        {1, 44, {35, 34}, 10, -10, 0},
        {5, 44, {54, 55}, 0, -10, 20},
        {1, 43, {}, 10, -10, 20},
        {1, 0, {}, 10, -10, 20},
    };
    for (const Case& c : cases) {
        ClearCasterStates();
        if (c.state > 0) actor->status[c.state].value = 1;
        // Stripping sets the value to 0 and leaves aux 3 in place.
        foe->status[10] = {10, 3};
        foe->status[11] = {-10, 3};
        foe->status[14] = {20, 3};
        CSpell* s = BuildAs(0, 755, c.level);
        // The queue is emptied before the case's rolls go in and must be empty afterwards, so
        // every queued roll is drawn.
        KitTest_ClearRandQueue();
        KitTest_QueueRand(c.rolls);
        s->OnImpact();
        EXPECT_EQ(KitTest_PendingRand(), 0) << c.level << " " << c.state;
        EXPECT_EQ(foe->status[10].value, c.attack) << c.level << " " << c.state;
        EXPECT_EQ(foe->status[11].value, c.defence);
        EXPECT_EQ(foe->status[14].value, c.agility) << c.level << " " << c.state;
        EXPECT_EQ(foe->status[10].aux, 3);
        EXPECT_EQ(foe->status[14].aux, 3);
    }
}

TEST_F(Spells0755Test, HookOf756LiftsAnEnemyCastersShield)
{
    // Only the slot 13 caster loses the value of state 49, keeping its aux of 5; a party caster
    // keeps both.
    for (int slot : {0, 13}) {
        CUnit* caster = battle->GetUnit(slot);
        caster->status[49] = {1, 5};
        BuildAs(slot, 756, 1)->OnImpact();
        EXPECT_EQ(caster->status[49].value, slot == 13 ? 0 : 1) << slot;
        EXPECT_EQ(caster->status[49].aux, 5) << slot;
    }
}

TEST_F(Spells0755Test, HookOf757ScalesTheHealByAilmentsAndBuffs)
{
    CUnit* ally = Put(1, 2);
    struct Case {
        int ailments, buffs, debuffs;
        int64_t pending, mp;
    };
    const Case cases[] = {
        {0, 0, 0, -500, 50},  // nothing counted: the heal stays whole, no MP
        {1, 0, 0, -50, 51},
        {4, 6, 0, -500, 60},
        {7, 7, 0, -700, 64},  // fourteen: 1.4 times
        {0, 0, 5, -500, 50},  // debuffs never count
        {7, 7, 0, -700, 100}, // MP held at its max (starting at 95 in this case)
    };
    // Ailments are states 0 upward set to 1, buffs states 10 upward set to 5, and debuffs the same
    // states set to -5. The heal is scaled by the count over ten, so one counted state leaves -50,
    // ten keep -500 and fourteen give -700, while a count of 0 keeps the heal whole. MP rises by
    // one per counted state.
    for (size_t k = 0; k < std::size(cases); k++) {
        const Case& c = cases[k];
        // States 0..16 are reset so each case counts only its own.
        for (int e = 0; e <= 16; e++) ally->status[e] = {0, 0};
        for (int e = 0; e < c.ailments; e++) ally->status[e].value = 1;
        for (int e = 0; e < c.buffs; e++) ally->status[10 + e].value = 5;
        for (int e = 0; e < c.debuffs; e++) ally->status[10 + e].value = -5;
        // The last case starts at 95, so 95 + 14 is held at the max of 100.
        ally->mp = k == 5 ? 95 : 50;
        CSpell* s = BuildAs(0, 757, 1);
        battle->targetSlot = 1;
        battle->pendingHp[1] = -500;
        s->OnImpact();
        EXPECT_EQ(battle->pendingHp[1], c.pending) << k;
        EXPECT_EQ(ally->mp, c.mp) << k;
    }
}

TEST_F(Spells0755Test, HookOf761WindsEntry20UpToTheLevel)
{
    // Both a party and an enemy caster raise state 20 by one per cast, held at the build level of
    // 3: 1, 2, 3, 3, 3.
    for (int slot : {0, 13}) {
        CUnit* caster = battle->GetUnit(slot);
        caster->status[20] = {0, 0};
        const int32_t expected[] = {1, 2, 3, 3, 3};
        for (int32_t want : expected) {
            BuildAs(slot, 761, 3)->OnImpact();
            EXPECT_EQ(caster->status[20].value, want) << slot;
        }
    }
}

TEST_F(Spells0755Test, ChargeOf59IsSpentBy765AndRolledBy766To768)
{
    // 765: the strike that spends the charge still had its bonus.
    actor->status[59] = {1, 4};
    GiveAbility(1, 480, 2);
    CSpell* strike = BuildAs(0, 765, 1);
    // The power is fixed at build from the charge and ability 480 at level 2, so the impact that
    // then clears state 59 does not lower it.
    EXPECT_EQ(strike->power, 250);
    strike->OnImpact();
    EXPECT_EQ(actor->status[59].value, 0);
    EXPECT_EQ(actor->status[59].aux, 0);

    // 766..768: one roll below 8 x ability 479 + 40, for a party or an enemy caster.
    struct Case {
        int id, slot, ability479, roll;
        bool charged;
    };
    // The bar is 8 x the level of ability 479 + 40: 40 without the ability, 48 at level 1, 56 at
    // level 2. A roll one below the bar charges and a roll at the bar does not; for the slot 13
    // caster a roll of 0 charges too.
    const Case cases[] = {
        {766, 0, 0, 39, true}, {766, 0, 0, 40, false}, {767, 0, 2, 55, true},
        {767, 0, 2, 56, false}, {768, 0, 1, 47, true}, {768, 0, 1, 48, false},
        {766, 13, 0, 0, true},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.ability479 > 0) GiveAbility(1, 479, c.ability479);
        CUnit* caster = battle->GetUnit(c.slot);
        caster->status[59] = {0, 0};
        CSpell* s = BuildAs(c.slot, c.id, 1);
        KitTest_ClearRandQueue();
        KitTest_QueueRand({c.roll});
        s->OnImpact();
        // Exactly one roll is drawn per cast.
        EXPECT_EQ(KitTest_PendingRand(), 0) << c.id;
        EXPECT_EQ(caster->status[59].value, c.charged ? 1 : 0) << c.id << " roll " << c.roll;
    }
}

TEST_F(Spells0755Test, HookOf768HalvesTheRowsTroublesAndHealsByMissingMp)
{
    struct Case {
        int64_t hp, mp, hpAfter;
    };
    const Case cases[] = {
        {100, 50, 1000},   // 100 + 1600 + 120, held at the max
        {100, 200, 320},   // 100 + 100 + 120
        {1000, 0, 1000},   // full: untouched
        {1200, 0, 1200},   // above the max: untouched
    };
    for (const Case& c : cases) {
        // A fresh member in slot 2 with a max MP of 200; the middle part of the heal grows with
        // the MP it lacks, 100 with none missing and 1600 with 150 missing.
        CUnit* member = Put(2, 3);
        member->stats[StatMaxMp] = 200;
        member->hp = c.hp;
        member->mp = c.mp;
        // Ailment 7 halves to 3 and the debuffs -15 and -5 to -7 and -2, rounding toward zero; the
        // buff of 8 and every aux stay.
        member->status[0] = {7, 4};
        member->status[10] = {-15, 4};
        member->status[11] = {-5, 4};
        member->status[12] = {8, 4};
        Put(5, 6)->hp = 100;  // reserve: untouched
        CSpell* s = BuildAs(0, 768, 1);
        KitTest_ClearRandQueue();
        KitTest_QueueRand({99});
        s->OnImpact();
        EXPECT_EQ(member->hp, c.hpAfter) << c.hp << " " << c.mp;
        EXPECT_EQ(member->status[0].value, 3);
        EXPECT_EQ(member->status[0].aux, 4);
        EXPECT_EQ(member->status[10].value, -7);
        EXPECT_EQ(member->status[11].value, -2);
        EXPECT_EQ(member->status[12].value, 8);
        EXPECT_EQ(battle->GetUnit(5)->hp, 100);
        // The heal goes onto HP directly, so the pending value of slot 2 stays at 0.
        EXPECT_EQ(battle->pendingHp[2], 0);
    }
}

TEST_F(Spells0755Test, HookOf772BitesHarderIntoTheFearedAndSilenced)
{
    CUnit* both = foe;
    CUnit* feared = Put(14, 102);
    CUnit* silenced = Put(15, 103);
    both->status[4].value = 1;
    both->status[5].value = 1;
    feared->status[4].value = 2;
    silenced->status[5].value = 1;
    CUnit* ally = Put(1, 2);
    // The ally is feared too, to show that its heal is not raised.
    ally->status[4].value = 1;
    CSpell* s = BuildAs(0, 772, 1);
    battle->pendingHp[13] = 1000;
    battle->pendingHp[14] = 1000;
    // Fear (state 4) and silence (state 5) each multiply positive damage by 1.25, rounded down:
    // both give 1000 x 1.25 x 1.25 = 1562, fear alone 1250, and fear held at 2 counts as well.
    // Silence on 3 gives 3.75, which rounds back down to 3.
    battle->pendingHp[15] = 3;
    battle->pendingHp[16] = 1000;  // no unit there
    battle->pendingHp[1] = -400;   // a heal is left alone
    s->OnImpact();
    EXPECT_EQ(battle->pendingHp[13], 1562);
    EXPECT_EQ(battle->pendingHp[14], 1250);
    EXPECT_EQ(battle->pendingHp[15], 3);
    EXPECT_EQ(battle->pendingHp[16], 1000);
    EXPECT_EQ(battle->pendingHp[1], -400);
}

TEST_F(Spells0755Test, HookOf773CuresAndRestoresAnAllyHoldingABuff)
{
    CUnit* ally = Put(1, 2);
    struct Case {
        int64_t hp;
        int32_t attack;
        int64_t hpAfter;
    };
    // A buff on attack lets 773 restore HP to the max of 1000, even from 1; with attack at 0, HP
    // stays at 500, and 1200 is not lowered. In every case the defence debuff and ailment 2 are
    // cleared with their aux kept, and the attack buff stays.
    const Case cases[] = {{500, 10, 1000}, {1000, 10, 1000}, {1, 1, 1000}, {500, 0, 500}, {1200, 10, 1200}};
    for (const Case& c : cases) {
        ally->hp = c.hp;
        ally->status[10] = {c.attack, 2};
        ally->status[11] = {-20, 2};
        ally->status[2] = {5, 3};
        CSpell* s = BuildAs(0, 773, 1);
        battle->targetSlot = 1;
        s->OnImpact();
        EXPECT_EQ(ally->hp, c.hpAfter) << c.hp << " " << c.attack;
        EXPECT_EQ(ally->status[10].value, c.attack);
        EXPECT_EQ(ally->status[11].value, 0);
        EXPECT_EQ(ally->status[11].aux, 2);
        EXPECT_EQ(ally->status[2].value, 0);
        EXPECT_EQ(ally->status[2].aux, 3);
    }
}

// All fourteen share one quiet animation: the veil up to 160, impact at 40, done at 70, and
// never a picture or a sound loaded, so the cue at frame 1 plays the empty slot.
TEST_F(Spells0755Test, EveryAnimationIsTheSilentMinimalOne)
{
    const int ids[] = {755, 756, 757, 760, 761, 762, 765, 766, 767, 768, 770, 771, 772, 773};
    for (int id : ids) {
        for (int slot : {0, 13}) {
            // Party casters build at level 5 and slot 13 at level 2; neither changes the
            // animation.
            CSpell* s = BuildAs(slot, id, slot == 0 ? 5 : 2);
            ASSERT_NE(s, nullptr) << id;
            const std::vector<std::string> log = Record([&] {
                // Animate returns 0 before frame 40 and 1 from the impact until frame 69.
                for (int f = 0; f < 70; f++) ASSERT_EQ(s->Animate(f), f >= 40 ? 1 : 0) << id << " frame " << f;
            });
            EXPECT_EQ(s->DarkenAmount(30, 160), 160) << id;
            EXPECT_TRUE(Starting(log, "LoadGraph").empty()) << id;
            EXPECT_TRUE(Starting(log, "LoadSoundMem").empty()) << id;
            EXPECT_EQ(s->sounds[0], 0) << id;
            EXPECT_EQ(s->totalFrames, 70) << id;
            EXPECT_EQ(s->impactFrame, 40) << id;
            // From frame 70 on, even at 110, it returns 2.
            EXPECT_EQ(s->Animate(70), 2) << id;
            EXPECT_EQ(s->Animate(110), 2) << id;
        }
    }
}

}  // namespace

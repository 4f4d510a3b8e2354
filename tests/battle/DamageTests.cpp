/*
 * Checks ComputeDamage figure by figure, then how ApplyPendingHp and MarkFallenUnits turn pending
 * amounts into HP and down flags. The DamageTest fixture places an actor and a target, aims the
 * battle at the target alone through hitFlags, hands them a bare skill and sets only the stats
 * each case needs. Run queues the exact random draws, computes, checks that every queued draw was
 * taken, and reads the target's pending HP. A spread draw of 100 leaves a hit as it is, so most
 * cases pass {100} and their figures come from the formula alone. Abilities and items go on roster
 * record 1, matching the actor placed with id 1.
 */
#include "tests/battle/BattleFixture.h"

namespace {

// One actor, one target and a bare skill; the spread draw is scripted.
struct DamageTest : BattleFixture {
    CUnit* actor = nullptr;
    CUnit* target = nullptr;
    CSpell* skill = nullptr;

    // Calling Stand again re-places both units and clears every hit flag, so each case starts with
    // a single target.
    void Stand(int actorSlot, int actorId, int targetSlot, int targetId)
    {
        actor = Put(actorSlot, actorId);
        target = Put(targetSlot, targetId);
        skill = UseSkill();
        battle->actorSlot = actorSlot;
        battle->targetSlot = targetSlot;
        for (int32_t& f : battle->hitFlags) f = 0;
        battle->hitFlags[targetSlot] = 1;
    }

    // Attack a x coefficient 100 against defence d x weight 100, power p.
    void Physical(int64_t a, int64_t d, int power)
    {
        actor->stats[StatAttack] = a;
        target->stats[StatDefence] = d;
        skill->attackCoef = 100;
        skill->defenceWeight = 100;
        skill->power = power;
    }

    // A draw left in the queue fails the test, so each case must list exactly the draws
    // ComputeDamage takes, in order.
    int64_t Run(std::vector<int> draws)
    {
        KitTest_QueueRand(draws);
        battle->ComputeDamage();
        EXPECT_EQ(KitTest_PendingRand(), 0);
        return battle->pendingHp[battle->targetSlot];
    }
};

TEST_F(DamageTest, WorkedExampleWithTheSpreadEnds)
{
    struct Case {
        int draw;
        int64_t hp;
    };
    // (500 - 200) * 120 / 100 = 360; draws 0 and 200 take it to 90 and 110 percent, 324 and 396.
    for (Case c : {Case{0, 324}, Case{100, 360}, Case{200, 396}}) {
        Stand(0, 1, 13, 101);
        Physical(500, 200, 120);
        skill->elements[kElementFire] = 1;
        EXPECT_EQ(Run({c.draw}), c.hp) << c.draw;
        // No mark, matching a figure that the target's fire resistance left unchanged.
        EXPECT_EQ(battle->elementMarks[13], 0);
    }
}

// A defence and a mind that a script has taken below 0 are subtracted like any others: the blow
// grows by them and stays a positive amount of damage.
TEST_F(DamageTest, DefenceAndMindBelowZeroAddToTheBlow)
{
    Stand(0, 1, 13, 101);
    Physical(500, -400, 120);
    skill->mindWeight = 100;
    skill->elements[kElementFire] = 1;
    target->stats[StatMind] = -800;
    target->stats[StatElementResist + kElementFire] = 100;
    // (500 + 400 + 800) * 120 / 100 = 2040, with the neutral resistance of 100 dividing nothing
    // away.
    EXPECT_EQ(Run({100}), (500 + 400 + 800) * 120 / 100);
}

TEST_F(DamageTest, ElementDivisorAndMarks)
{
    struct Case {
        const char* what;
        bool fire;
        int64_t resistance;
        int64_t hp;
        int mark;
    };
    const Case cases[] = {
        {"neutral", true, 100, 200, 0},
        {"weak", true, 50, 400, 1},
        {"weak at the edge", true, 80, 250, 1},
        {"just past the weak edge", true, 81, 246, 0},
        {"just short of the resisted edge", true, 159, 125, 0},
        {"resisted at the edge", true, 160, 125, 10},
        {"resisted", true, 200, 100, 10},
        {"no element", false, 100, 40, 10},
        {"zero resistance", true, 0, 20000, 1},
    };
    // The base is 300 - 100 = 200 and the hit is 200 * 100 / resistance, floored: 200 * 100 / 81 =
    // 246 and 200 * 100 / 159 = 125. Zero resistance gives 20000, as a divisor of 1 would, and no
    // element gives 40, as 500 would. Marks are 1 up to 80, 10 from 160 and with no element, and 0
    // in between.
    for (const Case& c : cases) {
        Stand(0, 1, 13, 101);
        Physical(300, 100, 100);
        skill->elements[kElementFire] = c.fire ? 1 : 0;
        target->stats[StatElementResist + kElementFire] = c.resistance;
        EXPECT_EQ(Run({100}), c.hp) << c.what;
        EXPECT_EQ(battle->elementMarks[13], c.mark) << c.what;
    }
}

TEST_F(DamageTest, EvenDamageIsAtLeastOneBeforeTheSpread)
{
    struct Case {
        int draw;
        int64_t hp;
    };
    // 100 - 100 = 0 is lifted to 1 first; the spread then floors 90 percent of 1 to 0, while 110
    // percent stays 1.
    for (Case c : {Case{0, 0}, Case{100, 1}, Case{200, 1}}) {
        Stand(0, 1, 13, 101);
        Physical(100, 100, 100);
        skill->elements[kElementPhysical] = 1;
        EXPECT_EQ(Run({c.draw}), c.hp) << c.draw;
    }
}

TEST_F(DamageTest, HealsGetNoMark)
{
    Stand(0, 1, 2, 2);
    actor->stats[StatMagic] = 200;
    skill->magicCoef = -120;
    skill->power = 100;
    skill->elements[kElementNature] = 1;
    target->stats[StatElementResist + kElementNature] = 50;
    // 200 * -120 / 100 = -240: the nature resistance of 50, which would double a hit, leaves the
    // heal unchanged, and a heal gets no mark.
    EXPECT_EQ(Run({100}), -240);
    EXPECT_EQ(battle->elementMarks[2], 0);
}

TEST_F(DamageTest, TargetKind2CutsTheOffenceBehindEachOccupiedSlot)
{
    struct Case {
        int slot;
        int64_t hp;
    };
    // Under kTargetRowCut each filled party slot in front of the target takes a quarter off, so
    // slot 2 gets 1000 - 2 * 250 = 500; the same hit as kTargetRow stays 1000 in every slot.
    for (Case c : {Case{0, 1000}, Case{1, 750}, Case{2, 500}, Case{3, 250}}) {
        Stand(12, 101, c.slot, c.slot + 1);
        // All four party slots are filled so that every slot before the target counts.
        for (int s = 0; s < 4; s++) {
            if (!battle->units[s]) Put(s, s + 1);
        }
        Physical(1000, 0, 100);
        skill->targetKind = kTargetRowCut;
        skill->elements[kElementPhysical] = 1;
        EXPECT_EQ(Run({100}), c.hp) << c.slot;
        skill->targetKind = kTargetRow;
        // Run queues its own draw, so the second call needs nothing but the changed target kind.
        EXPECT_EQ(Run({100}), 1000) << c.slot;
    }
}

TEST_F(DamageTest, Ability296HalvesDefenceOr426BreaksIt)
{
    struct Case {
        bool with426;
        std::vector<int> draws;
        int64_t hp;
    };
    // Ability 296 halves defence 200 to 100, giving 1000 - 100 = 900. With 426 an extra draw comes
    // first: 24 sets defence to 1 for 999, while 25 leaves the halved 900.
    const Case cases[] = {
        {false, {100}, 900},        // defence 200 -> 100
        {true, {24, 100}, 999},     // defence 1
        {true, {25, 100}, 900},
    };
    for (const Case& c : cases) {
        Stand(0, 1, 13, 101);
        roster->records[1]->skills[0] = {296, 1};
        roster->records[1]->skills[1] = {c.with426 ? 426 : 0, 1};
        Physical(1000, 200, 100);
        skill->elements[kElementPhysical] = 1;
        EXPECT_EQ(Run(c.draws), c.hp) << c.with426;
    }
}

TEST_F(DamageTest, State49BlocksDamageButNotHealing)
{
    Stand(0, 1, 13, 101);
    Physical(500, 0, 100);
    skill->elements[kElementPhysical] = 1;
    target->status[49].value = 1;
    // State 49 on the target takes a hit all the way to 0.
    EXPECT_EQ(Run({100}), 0);

    Stand(0, 1, 2, 2);
    actor->stats[StatMind] = 100;
    skill->mindCoef = -100;
    skill->power = 100;
    target->status[49].value = 1;
    // A heal of 100 * -100 / 100 goes through the same state.
    EXPECT_EQ(Run({100}), -100);
}

TEST_F(DamageTest, State65SparesSmallHits)
{
    struct Case {
        int64_t attack;
        std::vector<int> draws;
        int64_t hp;
        int after;
    };
    const Case cases[] = {
        {3, {100}, 3, 1},
        {4, {50, 100}, 3, 1},
        {4, {9, 100}, 3, 0},
    };
    // A 3-point hit takes no extra draw and state 65 stays. A 4-point hit takes one draw before
    // the spread and comes out at 3 either way; the state is cleared on a draw of 9 and kept on
    // 50.
    for (const Case& c : cases) {
        Stand(0, 1, 13, 101);
        Physical(c.attack, 0, 100);
        skill->elements[kElementPhysical] = 1;
        target->status[65].value = 1;
        EXPECT_EQ(Run(c.draws), c.hp) << c.attack;
        EXPECT_EQ(target->status[65].value, c.after);
    }
}

TEST_F(DamageTest, OrderOfTheModifierChain)
{
    // Each case sets one state or ability on a 1000-damage hit and pins the exact figure.
    struct Case {
        const char* what;
        // A capture-free lambda converts to this plain function pointer.
        void (*set)(DamageTest&);
        std::vector<int> draws;
        int64_t hp;
    };
    const Case cases[] = {
        {"power-up state 21 adds a fifth per point", [](DamageTest& t) { t.actor->status[21].value = 2; }, {100}, 1400},
        {"state 22 adds its percent", [](DamageTest& t) { t.actor->status[22].value = 35; }, {100}, 1350},
        {"state 147 adds its percent", [](DamageTest& t) { t.actor->status[147].value = 7; }, {100}, 1070},
        {"element stone of the target",
         [](DamageTest& t) { t.target->status[23 + kElementPhysical].value = 2; }, {100}, 300},
        {"charge 42 of the target falls by one",
         [](DamageTest& t) { t.target->status[42].value = 3; }, {100}, 840},
        {"hp share 328 at half hp",
         [](DamageTest& t) {
             t.roster->records[1]->skills[0] = {328, 1};
             t.target->hp = 500;
         },
         {100}, 1200},
        {"item 312 triples", [](DamageTest& t) { t.roster->records[1]->equipment[0] = 312; }, {9, 100}, 3000},
        {"item 312 without luck", [](DamageTest& t) { t.roster->records[1]->equipment[0] = 312; }, {10, 100}, 1000},
        {"enemy mark 79 from the front", [](DamageTest& t) { t.target->status[79].value = 1; }, {100}, 1250},
        {"stack 80 of a front actor", [](DamageTest& t) { t.actor->status[80].value = 3; }, {100}, 1240},
        {"ability 411 doubles on a low draw",
         [](DamageTest& t) { t.roster->records[1]->skills[0] = {411, 5}; }, {4, 100}, 2000},
        {"element memory of the front row",
         [](DamageTest& t) { t.actor->status[86 + kElementPhysical].value = 1; }, {100}, 880},
        {"spread widened by the record", [](DamageTest& t) { t.skill->spreadHigh = 150; }, {600}, 1500},
    };
    // Every case works on the same 1000 base: state 21 at 2 gives 1000 + 2 * 200 = 1400, state 80
    // at 3 gives 1240, and item 312 triples the hit only on a draw of 9, not 10.
    for (const Case& c : cases) {
        Stand(0, 1, 13, 101);
        // Record 1's first ability and first item are cleared each time, since the 328, 312 and
        // 411 cases write them.
        roster->records[1]->skills[0] = {0, 0};
        roster->records[1]->equipment[0] = 0;
        Physical(1000, 0, 100);
        skill->elements[kElementPhysical] = 1;
        c.set(*this);
        EXPECT_EQ(Run(c.draws), c.hp) << c.what;
    }
}

TEST_F(DamageTest, ChargeOfTheTargetIsSpentPerHit)
{
    Stand(0, 1, 13, 101);
    Physical(1000, 0, 100);
    skill->elements[kElementPhysical] = 1;
    target->status[42].value = 3;
    Run({100});
    // Three charges before the hit and two after: one charge is spent per hit.
    EXPECT_EQ(target->status[42].value, 2);
}

TEST_F(DamageTest, MissedSlotsKeepTheirPendingValue)
{
    Stand(0, 1, 13, 101);
    Physical(1000, 0, 100);
    battle->pendingHp[14] = 77;
    battle->elementMarks[14] = 10;
    Run({100});
    // Slot 14 was not hit, so its pending HP stays 77, yet its mark is still reset to 0.
    EXPECT_EQ(battle->pendingHp[14], 77);
    EXPECT_EQ(battle->elementMarks[14], 0);
}

TEST_F(DamageTest, Ability1053RaisesBuffAmountsAfterwards)
{
    Stand(0, 1, 2, 2);
    roster->records[1]->skills[0] = {1053, 5};
    skill->SetEffect(10, 20, 0, 0);
    skill->SetEffect(11, -20, 0, 0);
    Run({100});
    // Only the positive amount is raised, 20 to 28; the -20 stays.
    EXPECT_EQ(skill->effects[10].amount, 28);
    EXPECT_EQ(skill->effects[11].amount, -20);
}

// ---- pending HP

TEST_F(DamageTest, PendingHpAppliesWithItsClamps)
{
    struct Case {
        const char* what;
        int64_t hp, pending;
        bool with297;
        int64_t after;
        int down;
    };
    const Case cases[] = {
        {"overkill", 100, 150, false, 0, 1},
        {"heal to the maximum", 800, -500, false, 1000, 0},
        {"overheal with 297", 800, -500, true, 1300, 0},
        {"no heal above the maximum", 1300, -50, false, 1300, 0},
        {"zero changes nothing", 0, 0, false, 0, 1},
        {"a graze", 100, 99, false, 1, 0},
    };
    // Maximum HP here is 1000, going by the heal clamp. Ability 297 lets the same heal reach 1300,
    // and HP already above the maximum is not pulled down by a small heal.
    for (const Case& c : cases) {
        Stand(0, 1, 2, 2);
        roster->records[1]->skills[0] = {c.with297 ? 297 : 0, 1};
        target->hp = c.hp;
        battle->pendingHp[2] = c.pending;
        battle->downFlags[2] = 0;
        // ApplyPendingHp changes the HP and MarkFallenUnits then sets the down flag, so zero HP
        // with zero pending still counts as fallen.
        battle->ApplyPendingHp();
        battle->MarkFallenUnits();
        EXPECT_EQ(target->hp, c.after) << c.what;
        EXPECT_EQ(battle->downFlags[2], c.down) << c.what;
    }
}

TEST_F(DamageTest, InstantDeathMarksWithoutTouchingHp)
{
    Stand(0, 1, 13, 101);
    target->hp = 700;
    // Status 6 landing on the target marks it down with its HP left at 700.
    battle->landedStatus[13][6] = 120;
    battle->pendingHp[5] = 400;  // empty slot: skipped
    battle->ApplyPendingHp();
    EXPECT_EQ(target->hp, 700);
    EXPECT_EQ(battle->downFlags[13], 1);
    EXPECT_EQ(battle->downFlags[5], 0);
}

}  // namespace

namespace {

TEST_F(DamageTest, Ability225SetsAFloorFromTheOffence)
{
    struct Case {
        int level393;
        int64_t defence;
        int64_t hp;
    };
    // Ability 225 at level 2 raises a weak hit to 400 from an offence of 1000: 1000 - 990 = 10
    // becomes 400, and so does 1000 - 1000 = 0, while 900 is already above the floor. With 393 at
    // level 1 the floor is 600.
    const Case cases[] = {{0, 990, 400}, {1, 990, 600}, {0, 100, 900}, {0, 1000, 400}};
    for (const Case& c : cases) {
        Stand(0, 1, 13, 101);
        roster->records[1]->skills[0] = {225, 2};
        roster->records[1]->skills[1] = {c.level393 ? 393 : 0, c.level393};
        Physical(1000, c.defence, 100);
        skill->elements[kElementPhysical] = 1;
        EXPECT_EQ(Run({100}), c.hp) << c.level393 << " " << c.defence;
    }
}

}  // namespace

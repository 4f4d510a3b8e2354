/*
 * Tests the battle manager on the fixture's battle and roster: the fixed-size action queue, Reset,
 * slot swaps, building party units from the formation, a friend unit's copy of its roster record,
 * and the ability, membership, status and equipment queries. Each test writes battle or roster
 * fields directly, calls one manager method and reads the fields back. CountedUnit and the shared
 * counter gDeleted show how many units a call deleted, so each test that counts zeroes gDeleted
 * before it fills any slots.
 */
#include "tests/battle/BattleFixture.h"

#include "party/CFriend.h"

namespace {

// Counts the deletions of the units it makes, to see what Reset and the builders free.
int gDeleted = 0;
// Sets only unitId and leaves every other CUnit field at its default, which is all Reset and
// BuildPartyUnits need in order to delete it.
class CountedUnit : public CUnit {
public:
    explicit CountedUnit(int id) { unitId = id; }
    ~CountedUnit() override { gDeleted++; }
};

using BattleManagerTest = BattleFixture;

TEST_F(BattleManagerTest, QueueDropsTheHundredAndFirstAction)
{
    // Fills every entry with distinct skill ids from 10000 up and caster 12, so an overflowing
    // call that overwrote any entry, the last one included, would show up below as skill 777 or
    // caster 13.
    for (int n = 0; n < kQueueEntries; n++) battle->QueueAction(10000 + n, 12, 0, 1);
    battle->QueueAction(777, 13, 1, 5);
    for (int n = 0; n < kQueueEntries; n++) {
        EXPECT_EQ(battle->queue[n].skillId, 10000 + n);
        EXPECT_EQ(battle->queue[n].casterSlot, 12);
    }
}

TEST_F(BattleManagerTest, QueueWritesTheFirstFreeEntry)
{
    battle->QueueAction(500, 0, 12, 3);
    battle->QueueAction(20001, 14, 2, 7);
    const ActionQueueEntry& a = battle->queue[0];
    const ActionQueueEntry& b = battle->queue[1];
    EXPECT_EQ(a.skillId, 500);
    EXPECT_EQ(a.casterSlot, 0);
    EXPECT_EQ(a.targetSlot, 12);
    EXPECT_EQ(a.level, 3);
    EXPECT_EQ(b.skillId, 20001);
    EXPECT_EQ(b.casterSlot, 14);
    EXPECT_EQ(b.targetSlot, 2);
    EXPECT_EQ(b.level, 7);
    // An unused entry reads skillId -1, so after two calls the third entry is still free.
    EXPECT_EQ(battle->queue[2].skillId, -1);
}

TEST_F(BattleManagerTest, RemovingEntryZeroShiftsTheRest)
{
    battle->QueueAction(1, 0, 12, 1);
    battle->QueueAction(2, 1, 13, 2);
    battle->QueueAction(3, 2, 14, 3);
    // Removal closes the gap. Entries 1 and 2 move down to 0 and 1 with all their fields, and the
    // vacated entry 2 gets -1 in all four fields.
    battle->RemoveQueuedAction(0);
    EXPECT_EQ(battle->queue[0].skillId, 2);
    EXPECT_EQ(battle->queue[0].targetSlot, 13);
    EXPECT_EQ(battle->queue[1].skillId, 3);
    EXPECT_EQ(battle->queue[1].level, 3);
    const ActionQueueEntry& freed = battle->queue[2];
    EXPECT_EQ(freed.skillId, -1);
    EXPECT_EQ(freed.casterSlot, -1);
    EXPECT_EQ(freed.targetSlot, -1);
    EXPECT_EQ(freed.level, -1);
}

TEST_F(BattleManagerTest, RemovingTheLastEntryOfAFullQueueFreesIt)
{
    for (int n = 0; n < kQueueEntries; n++) battle->QueueAction(n + 1, 0, 12, 1);
    // The full queue holds skill ids 1 upward. Removing index 99, the last entry, leaves nothing
    // to shift, so entry 98 keeps 99 and only entry 99 is cleared.
    battle->RemoveQueuedAction(99);
    EXPECT_EQ(battle->queue[98].skillId, 99);
    EXPECT_EQ(battle->queue[99].skillId, -1);
    battle->RemoveQueuedAction(100);  // outside the queue: nothing moves
    EXPECT_EQ(battle->queue[98].skillId, 99);
}

TEST_F(BattleManagerTest, ResetDeletesEveryUnitAndKeepsWhatSurvivesABattle)
{
    gDeleted = 0;
    // Party slots 0 and 5 and enemy-side slots 12 and 16 are filled, so a count of 4 deletions
    // shows Reset walks the whole units array and not only the party.
    for (int s : {0, 5, 12, 16}) battle->units[s] = new CountedUnit(s + 1);
    battle->phase = 4;
    battle->battleKind = 2;
    battle->escapeLock = 1;
    battle->battleBgm = 200;
    battle->gauges[3] = 12345;
    battle->hitFlags[3] = 1;
    battle->pendingHp[3] = 99;
    battle->elementMarks[3] = 10;
    battle->downFlags[3] = 1;
    battle->landedStatus[3][150] = 7;
    battle->QueueAction(10000, 0, 12, 1);
    battle->actorSlot = 14;
    battle->targetSlot = 2;
    battle->tickCount = 40;
    battle->battleExp = 500;
    battle->battleMoney = 60;
    battle->partyLost = 2;
    battle->drops[11] = 803;
    battle->expBonusPercent = 5;
    battle->encounterPool[9999] = {101, 1};
    battle->savedFormation[4] = 9;
    battle->savedEnemies[2] = 9001;
    battle->menuState = 22;
    battle->spellIds[29] = 500;
    battle->spellCosts[29] = 4;
    battle->spellLast = 29;
    battle->impactState = 2;
    battle->animateResult = 2;
    battle->defeatState = 10;
    battle->victoryState = 1;
    battle->endlessScore = 17;
    battle->retryCursor = 1;
    battle->framesSinceImpact = 33;
    // A live skill as well; after Reset, currentSkill must read null.
    battle->currentSkill = new CSpell();

    battle->Reset();

    EXPECT_EQ(gDeleted, 4);
    for (CUnit* u : battle->units) EXPECT_EQ(u, nullptr);
    EXPECT_EQ(battle->currentSkill, nullptr);
    EXPECT_EQ(battle->phase, 0);
    EXPECT_EQ(battle->battleKind, 0);
    EXPECT_EQ(battle->escapeLock, 0);
    EXPECT_EQ(battle->battleBgm, 0);
    // Gauges go back to kGaugeReset rather than 0, unlike every other per-slot array checked here.
    EXPECT_EQ(battle->gauges[3], kGaugeReset);
    EXPECT_EQ(battle->hitFlags[3], 0);
    EXPECT_EQ(battle->pendingHp[3], 0);
    EXPECT_EQ(battle->elementMarks[3], 0);
    EXPECT_EQ(battle->downFlags[3], 0);
    EXPECT_EQ(battle->landedStatus[3][150], 0);
    EXPECT_EQ(battle->queue[0].skillId, -1);
    EXPECT_EQ(battle->actorSlot, 0);
    EXPECT_EQ(battle->targetSlot, 0);
    EXPECT_EQ(battle->tickCount, 0);
    EXPECT_EQ(battle->battleExp, 0);
    EXPECT_EQ(battle->battleMoney, 0);
    EXPECT_EQ(battle->partyLost, 0);
    EXPECT_EQ(battle->drops[11], 0);
    EXPECT_EQ(battle->expBonusPercent, 0);
    EXPECT_EQ(battle->encounterPool[9999].enemyNumber, 0);
    EXPECT_EQ(battle->savedFormation[4], 0);
    EXPECT_EQ(battle->savedEnemies[2], 0);
    EXPECT_EQ(battle->menuState, 0);
    EXPECT_EQ(battle->spellIds[29], 0);
    EXPECT_EQ(battle->spellCosts[29], 0);
    EXPECT_EQ(battle->spellLast, 0);
    EXPECT_EQ(battle->impactState, 0);
    EXPECT_EQ(battle->animateResult, 0);
    EXPECT_EQ(battle->defeatState, 0);
    EXPECT_EQ(battle->victoryState, 0);
    // Kept across the reset.
    EXPECT_EQ(battle->endlessScore, 17);
    EXPECT_EQ(battle->retryCursor, 1);
    EXPECT_EQ(battle->framesSinceImpact, 33);
}

TEST_F(BattleManagerTest, SwapMovesAUnitIntoAnEmptySlotWithItsGauge)
{
    CUnit* u = Put(7, 5);
    battle->gauges[2] = 1111;
    battle->gauges[7] = 8888;
    // Slot 2 is empty and slot 7 holds the unit. The pointer and both gauges change places, so the
    // gauge travels with its unit (8888 is now at slot 2) and the emptied slot takes 1111.
    battle->SwapSlots(2, 7);
    EXPECT_EQ(battle->units[2], u);
    EXPECT_EQ(battle->units[7], nullptr);
    EXPECT_EQ(battle->gauges[2], 8888);
    EXPECT_EQ(battle->gauges[7], 1111);
    EXPECT_EQ(u->slot, 7);  // the unit's own slot number is left to the caller
}

TEST_F(BattleManagerTest, SwapOfTwoUnitsTradesUnitsAndGauges)
{
    CUnit* a = Put(0, 1);
    CUnit* b = Put(4, 2);
    battle->gauges[0] = 100;
    battle->gauges[4] = 400;
    battle->SwapSlots(0, 4);
    EXPECT_EQ(battle->units[0], b);
    EXPECT_EQ(battle->units[4], a);
    EXPECT_EQ(battle->gauges[0], 400);
    EXPECT_EQ(battle->gauges[4], 100);
}

TEST_F(BattleManagerTest, SwapOfTwoEmptySlotsChangesNothing)
{
    battle->gauges[2] = 1111;
    battle->gauges[7] = 8888;
    // With both slots empty the gauges stay put, unlike the one-unit case where they trade, so
    // SwapSlots cannot move a gauge between two empty slots.
    battle->SwapSlots(2, 7);
    EXPECT_EQ(battle->gauges[2], 1111);
    EXPECT_EQ(battle->gauges[7], 8888);
}

TEST_F(BattleManagerTest, BuildPartyUnitsMakesOneFriendPerFilledFormationSlot)
{
    gDeleted = 0;
    // Every party slot starts with a counted unit, so gDeleted reaching kPartySlots shows
    // BuildPartyUnits deletes each old party unit before building.
    for (int s = 0; s < kPartySlots; s++) battle->units[s] = new CountedUnit(40 + s);
    // The whole formation is zeroed, so only the three entries set below are filled, and 0 reads
    // as an empty formation slot.
    for (int s = 0; s < kFormationSlots; s++) roster->words[Word::PartyFormation + s] = 0;
    const int filled[3][2] = {{0, 3}, {1, 7}, {5, 12}};  // formation slot, character
    for (const auto& f : filled) {
        roster->words[Word::PartyFormation + f[0]] = f[1];
        CRosterRecord* r = roster->records[f[1]];
        r->stats[StatDebuffResist] = 30 + f[1];
        r->hp = 123;
        r->stats[StatAgility] = 250;
    }

    battle->BuildPartyUnits();

    EXPECT_EQ(gDeleted, kPartySlots);
    int made = 0;
    for (int s = 0; s < kBattleSlots; s++) {
        if (battle->units[s]) made++;
    }
    // Exactly three units across all battle slots: one per filled formation slot, none for the
    // zeroed ones, none on the enemy side.
    EXPECT_EQ(made, 3);
    for (const auto& f : filled) {
        // Each unit lands in the battle slot equal to its formation index, so formation slot 5
        // gives battle slot 5.
        CUnit* u = battle->units[f[0]];
        ASSERT_NE(dynamic_cast<CFriend*>(u), nullptr);
        EXPECT_EQ(u->unitId, f[1]);
        EXPECT_EQ(u->slot, f[0]);
        EXPECT_EQ(u->side, 0);
        EXPECT_EQ(u->battle, battle.get());
        EXPECT_EQ(u->hp, 123);
        EXPECT_EQ(u->stats[StatAgility], 250);
        // Every unit stat from StatDebuffResist up to kUnitStatCount repeats the record's
        // StatDebuffResist value, 30 + character, for example 37 for character 7.
        for (int k = StatDebuffResist; k < kUnitStatCount; k++) EXPECT_EQ(u->stats[k], 30 + f[1]) << k;
    }
}

TEST_F(BattleManagerTest, FriendCopiesItsRecordAndStartsClean)
{
    // Each record stat is set to 1000 + its index, so every copied value can be traced back to
    // where it came from.
    CRosterRecord* r = roster->records[2];
    r->level = 17;
    r->hpRegenRate = 6;
    r->mpRegenRate = 3;
    r->hp = 321;
    r->mp = 45;
    r->tp = 67;
    for (int k = 0; k < StatCount; k++) r->stats[k] = 1000 + k;
    CFriend f(r, battle.get(), 4);
    EXPECT_EQ(f.unitId, r->number);
    EXPECT_STREQ(f.name, r->shortName);
    EXPECT_EQ(f.level, 17);
    EXPECT_EQ(f.hpRegenRate, 6);
    EXPECT_EQ(f.mpRegen, 3);
    EXPECT_EQ(f.hp, 321);
    EXPECT_EQ(f.mp, 45);
    EXPECT_EQ(f.tp, 67);
    for (int k = 0; k < StatCount; k++) EXPECT_EQ(f.stats[k], 1000 + k);
    // The unit's stats past the record's StatCount all read 1026, the record's stats[26], so they
    // are filled from that one record stat and not left at 0.
    for (int k = StatCount; k < kUnitStatCount; k++) EXPECT_EQ(f.stats[k], 1026);
    // Status, drops, exp, money and the display fields all start at zero, whatever the record
    // holds.
    for (const UnitStatus& s : f.status) EXPECT_EQ(s.value | s.aux, 0);
    for (const DropSlot& d : f.drops) EXPECT_EQ(d.itemId, 0);
    EXPECT_EQ(f.exp, 0);
    EXPECT_EQ(f.money, 0);
    EXPECT_EQ(f.shadowScale, 0);
    EXPECT_EQ(f.sprite, 0);
    EXPECT_EQ(f.bossFlag, 0);
}

TEST_F(BattleManagerTest, AbilityQueriesAskTheRosterForPartySlotsOnly)
{
    Put(0, 1);
    Put(2, 2);
    Put(6, 3);
    CUnit* enemy = Put(12, 1);  // an enemy whose number matches a character still has no abilities
    (void)enemy;
    GiveAbility(1, 1001, 2);
    GiveAbility(2, 1001, 4);
    GiveAbility(3, 1001, 7);
    // Only an occupied party slot answers with its character's ability level. Enemy slot 12, the
    // empty slot 1 and the out-of-range slots -1 and 17 all give 0.
    EXPECT_EQ(battle->GetAbilityLevel(0, 1001), 2);
    EXPECT_EQ(battle->GetAbilityLevel(1, 1001), 0);  // empty slot
    EXPECT_EQ(battle->GetAbilityLevel(12, 1001), 0);
    EXPECT_EQ(battle->GetAbilityLevel(-1, 1001), 0);
    EXPECT_EQ(battle->GetAbilityLevel(17, 1001), 0);
    // In the front row, slots 0 and 2 give 2 and 4, and the larger value, 4, wins. Slot 6's 7
    // counts only for the whole party, so slot 6 lies outside the front row.
    EXPECT_EQ(battle->GetFrontRowAbilityLevel(1001), 4);
    EXPECT_EQ(battle->GetPartyAbilityLevel(1001), 7);
    EXPECT_EQ(battle->GetFrontRowAbilityLevel(999), 0);
}

TEST_F(BattleManagerTest, MembershipAndStatusQueries)
{
    CUnit* a = Put(1, 9);
    CUnit* b = Put(3, 10);
    CUnit* c = Put(8, 11);
    Put(13, 9001);
    // Character 9 in slot 1 is in the front row. Character 11 in slot 8 is in the party but not
    // the front row, and 9001 in enemy slot 13 is in neither.
    EXPECT_EQ(battle->IsInFrontRow(9), 1);
    EXPECT_EQ(battle->IsInFrontRow(11), 0);
    EXPECT_EQ(battle->IsInParty(11), 1);
    EXPECT_EQ(battle->IsInParty(9001), 0);
    // Returns the unitId of any occupied slot, enemies included, and 0 for the empty slot 14.
    EXPECT_EQ(battle->GetCharacterId(13), 9001);
    EXPECT_EQ(battle->GetCharacterId(14), 0);

    a->status[59].value = -3;
    b->status[59].value = -1;
    // Negative values do not count: with -3 and -1 in the front row the maximum is 0. Slot 8's 6
    // raises only the party maximum, and once slot 3 reads 2 the front-row maximum is 2.
    EXPECT_EQ(battle->GetFrontRowStatusMax(59), 0);
    c->status[59].value = 6;
    EXPECT_EQ(battle->GetFrontRowStatusMax(59), 0);
    EXPECT_EQ(battle->GetPartyStatusMax(59), 6);
    b->status[59].value = 2;
    EXPECT_EQ(battle->GetFrontRowStatusMax(59), 2);
}

TEST_F(BattleManagerTest, HasEquippedLooksAtPartyRecordsOnly)
{
    Put(2, 6);
    Put(12, 6);
    Equip(6, 59);
    // Slot 2 answers from character 6's equipment, while item 60 is not equipped and slot 3 is
    // empty. Every slot from 12 to kBattleSlots gives 0, even though slot 12 carries the same
    // unitId 6.
    EXPECT_EQ(battle->HasEquipped(2, 59), 1);
    EXPECT_EQ(battle->HasEquipped(2, 60), 0);
    EXPECT_EQ(battle->HasEquipped(3, 59), 0);
    for (int s = 12; s < kBattleSlots; s++) EXPECT_EQ(battle->HasEquipped(s, 59), 0);
}

}  // namespace

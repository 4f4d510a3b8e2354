// The battle frame: start, tick, command menu, execution and aftermath.
#include <vector>

#include "Kit.h"
#include "party/CPartyRoster.h"
#include "tests/battle/BattleLoopFixture.h"

namespace {

using TickTest = BattleLoopFixture;

// The start phase lasts 60 frames. Frames 1 to 59 stay in phase 0, yet by then the start effects
// are already in place: statuses 42 and 10, the battle count and the endless score. The 60th frame
// moves to phase 1.
TEST_F(TickTest, TheStartTakesSixtyFramesAndActsOnItsFirst)
{
    CUnit* u = Put(0, 10);
    GiveAbility(10, 184, 3);
    GiveAbility(10, 1022, 2);
    lab->EndlessMode = 1;
    // Read before the first frame, so the check below measures exactly one increment from the
    // battle start.
    const int points = roster->records[10]->battleCount;
    for (int f = 1; f <= 59; f++) {
        Frame();
        // Streaming f names the frame that left phase 0 early.
        ASSERT_EQ(battle->phase, 0) << f;
    }
    EXPECT_EQ(u->status[42].value, 3);
    EXPECT_EQ(u->status[10].value, 16);
    EXPECT_EQ(roster->records[10]->battleCount, points + 1);
    EXPECT_EQ(battle->endlessScore, 10);
    Frame();
    EXPECT_EQ(battle->phase, 1);
    // Frame raised the scene timer 60 times, so ending at 0 shows the battle resets it when phase
    // 1 begins.
    EXPECT_EQ(sys->sceneTimer, 0);
}

// Abilities 1012 and 256 each roll in the order given. The draws 39 and 49 both succeed, the later
// one sets the gauge to 20000, and no draw is left unused.
TEST_F(TickTest, TheStartsGaugeAbilitiesDrawInOrder)
{
    Put(0, 10);
    GiveAbility(10, 1012, 1);
    GiveAbility(10, 256, 1);
    KitTest_QueueRand({39, 49});  // both succeed: 256 wins
    Frame();
    EXPECT_EQ(battle->gauges[0], 20000);
    EXPECT_EQ(KitTest_PendingRand(), 0);
}

// With both gauges at 12000, the party unit in slot 2 takes the turn before enemy slot 13: phase 2
// opens its command menu, and the enemy never chooses an action.
TEST_F(TickTest, TiedGaugesGoToTheLowerSlot)
{
    Put(2, 10);
    TestEnemy* e = PutEnemy(13);
    battle->phase = 1;
    battle->gauges[2] = 12000;
    battle->gauges[13] = 12000;
    Frame();
    EXPECT_EQ(battle->phase, 2);
    EXPECT_EQ(battle->actorSlot, 2);
    EXPECT_EQ(e->turns, 0);
}

// A fuller enemy gauge (15000 against 10000) wins even over a front member. Choosing its action
// keeps phase 1, clears status 79 and fills queue entry 0, which the next frame serves.
TEST_F(TickTest, AFullerEnemyActsBeforeAFrontMember)
{
    Put(0, 10);
    TestEnemy* e = PutEnemy(13);
    e->status[79].value = 1;
    battle->phase = 1;
    battle->gauges[0] = 10000;
    battle->gauges[13] = 15000;
    Frame();
    EXPECT_EQ(battle->phase, 1);
    EXPECT_EQ(battle->actorSlot, 13);
    EXPECT_EQ(TestEnemy::allTurns, 1);
    EXPECT_EQ(e->status[79].value, 0);
    EXPECT_EQ(battle->queue[0].skillId, kTestStrike);
    // Its action starts on the next frame, before the front member's turn.
    Frame();
    EXPECT_EQ(battle->phase, 3);
    EXPECT_EQ(battle->actorSlot, 13);
    EXPECT_EQ(battle->targetSlot, 0);
    // A skillId of -1 marks queue entry 0 as empty once it has been taken.
    EXPECT_EQ(battle->queue[0].skillId, -1);
}

// While the front member in slot 0 takes the turn, the reserve gains 100 HP (rate 10 with max HP
// 1000, 500 to 600) and 7 MP (40 to 47). Its gauge goes from 10000 to 5000, and status 77 stays.
TEST_F(TickTest, AReserveMemberRegeneratesOnAnotherUnitsTurn)
{
    Put(0, 10);
    CUnit* r = Put(5, 11);
    GiveAbility(11, 439, 2);
    r->hp = 500;
    r->mp = 40;
    r->hpRegenRate = 10;
    r->mpRegen = 7;
    r->status[77].value = 2;
    battle->phase = 1;
    battle->gauges[0] = 11000;
    battle->gauges[5] = 10000;
    Frame();
    EXPECT_EQ(r->hp, 600);
    EXPECT_EQ(r->mp, 47);
    EXPECT_EQ(battle->gauges[5], 5000);
    EXPECT_EQ(r->status[77].value, 2);
    EXPECT_EQ(battle->phase, 2);
    EXPECT_EQ(battle->actorSlot, 0);
}

// Each case traces the poison formula with curved agility 475. Party: 475 x 40 / 100 = 190, then
// 105 x 190 / 100 = 199, then 100000 x 199 / 10000 = 1990, so HP ends at 98010. Enemy: 4750 is
// lost, leaving 95250. Boss: 475 x 6 / 100 = 28, so 280 is lost, leaving 99720.
TEST_F(TickTest, PoisonByTheFormula)
{
    struct Case {
        int slot;
        int boss;
        int32_t poison;
        int64_t agility;
        int64_t maxHp;
        int64_t hp;
        int64_t expectedHp;
    };
    // Curved agility of 1000 is 475.
    const Case cases[] = {
        {0, 0, 500, 1000, 100000, 100000, 100000 - 100000 * ((5 + 100) * (475 * 40 / 100) / 100) / 10000},  // party
        {12, 0, 500, 1000, 100000, 100000, 100000 - 100000 * 475 / 10000},                                  // enemy
        {12, 1, 500, 1000, 100000, 100000, 100000 - 100000 * (475 * 6 / 100) / 10000},                      // boss
        {0, 0, 30000, 1000, 100, 3, 1},  // never below 1
        {0, 0, 1, 1, 100, 50, 49},       // a share below 1 still costs 1
    };
    // Poison 30000 on 3 HP stops at 1 HP, and agility 1 on 50 HP still costs 1, so the loss is at
    // least 1 but never takes HP below 1.
    for (const Case& c : cases) {
        // Tearing down and setting up again gives each case a fresh roster, battle and random
        // queue.
        TearDown();
        SetUp();
        // Slots below 12 stand for roster character 10; enemy slots get unit id 101.
        CUnit* u = Put(c.slot, c.slot < 12 ? 10 : 101);
        u->stats[StatMaxHp] = c.maxHp;
        u->hp = c.hp;
        u->stats[StatAgility] = c.agility;
        u->bossFlag = c.boss;
        u->status[0].value = c.poison;
        battle->phase = 1;
        Frame();
        EXPECT_EQ(u->hp, c.expectedHp) << "slot " << c.slot << " boss " << c.boss << " poison " << c.poison;
    }
}

// After one tick, entry 1 (value 5) passes zero and loses its aux. Entry 2 (value 7) lands on
// exactly 0 and keeps aux 4. Entry 5 drops by 17, from 20 to 3, per the d worked out at stats[24].
TEST_F(TickTest, AilmentDecay)
{
    CUnit* u = Put(0, 10);
    u->stats[StatAgility] = 7;  // curved 7
    u->status[1] = {5, 3};
    u->status[2] = {7, 4};
    u->status[5] = {20, 9};
    u->stats[19 + 5] = 100;  // d = 7 + 7 x 150 / 100 = 17
    battle->phase = 1;
    Frame();
    EXPECT_EQ(u->status[1].value, 0);
    EXPECT_EQ(u->status[1].aux, 0);
    EXPECT_EQ(u->status[2].value, 0);
    EXPECT_EQ(u->status[2].aux, 4);  // exactly 0 keeps its aux
    EXPECT_EQ(u->status[5].value, 3);
    // One frame in phase 1 counts as one tick.
    EXPECT_EQ(battle->tickCount, 1);
    // Paralysed units' gauges stand still; the others advance.
    EXPECT_EQ(battle->gauges[0], 5007);
}

// With phase 99 no phase code runs, but the tint keys still act each frame. Held for 100 frames,
// channel 0 stops at 255 coming from 250, and channel 2 stops at 0 coming from 2, instead of
// wrapping.
TEST_F(TickTest, TintKeysClamp)
{
    battle->phase = 99;  // no phase runs; the keys still work
    lab->FloorTint[0] = 250;
    lab->FloorTint[2] = 2;
    KitTest_SetKey(KEY_INPUT_1, true);
    KitTest_SetKey(18, true);  // E lowers blue
    for (int f = 0; f < 100; f++) Frame();
    KitTest_SetKey(KEY_INPUT_1, false);
    KitTest_SetKey(18, false);
    EXPECT_EQ(lab->FloorTint[0], 255);
    EXPECT_EQ(lab->FloorTint[1], 255);
    EXPECT_EQ(lab->FloorTint[2], 0);
}

// Each frame drops one unusable queue entry and resets that caster's gauge from 15000 to 5000.
// First goes the class-less id 4242 of slot 12, then the strike whose caster slot 14 is empty.
// Only the third frame reaches the front member at 10000.
TEST_F(TickTest, AnUnknownSkillIsDroppedAndTheNextUnitGetsItsTurn)
{
    Put(0, 10);
    TestEnemy* e = PutEnemy(12);
    battle->phase = 1;
    battle->QueueAction(4242, 12, 0, 1);  // no class
    battle->QueueAction(kTestStrike, 14, 0, 1);  // caster slot empty
    battle->gauges[12] = 15000;
    battle->gauges[14] = 15000;
    battle->gauges[0] = 10000;
    Frame();
    EXPECT_EQ(battle->phase, 1);
    EXPECT_EQ(battle->gauges[12], 5000);
    EXPECT_EQ(battle->currentSkill, nullptr);
    Frame();
    EXPECT_EQ(battle->phase, 1);
    EXPECT_EQ(battle->gauges[14], 5000);
    EXPECT_EQ(battle->queue[0].skillId, -1);
    Frame();
    EXPECT_EQ(battle->phase, 2);
    EXPECT_EQ(battle->actorSlot, 0);
    // The enemy's queued entry stood in for its turn, so ChooseAction never ran.
    EXPECT_EQ(e->turns, 0);
}

// The maker records actorSlot while the skill is built. It was 13 beforehand but reads 0, the
// caster of the queued entry, so the actor is switched before construction.
TEST_F(TickTest, TheCasterIsTheActorWhileItsSkillIsBuilt)
{
    // Static so that the capture-less lambda can write it.
    static int seenActor = -1;
    SetTestSkillMaker([](int id, int level, CBattleManager* b) -> CSpell* {
        seenActor = b->actorSlot;
        return MakeTestSkill(id, level, b);
    });
    Put(0, 10);
    PutEnemy(13);
    battle->phase = 1;
    battle->actorSlot = 13;
    battle->QueueAction(kTestFinisher, 0, 13, 1);
    Frame();
    EXPECT_EQ(seenActor, 0);
    EXPECT_EQ(battle->phase, 3);
}

// ---- the whole battle

TEST_F(TickTest, EndToEndUnderScriptedRandom)
{
    // Under 2000 zero draws the battle runs start, tick, the enemy's strike (execution,
    // aftermath), tick, the hero's follow-up from ability 251 (execution, aftermath) and victory.
    // The hero never gets a command turn and the enemy acts once. Its 30 exp, its 12 money and the
    // defeat count for unit 150 are booked.
    CUnit* hero = Put(0, 10);
    hero->stats[StatMaxHp] = 100000;
    hero->hp = 100000;
    hero->stats[StatAttack] = 500;
    GiveAbility(10, 251, 1);  // answers a damaging hit with a follow-up
    PutEnemy(12);
    KitTest_QueueRand(std::vector<int>(2000, 0));

    std::vector<int> phases;
    int startFrames = 0;
    int commandFrames = 0;
    // Capped at 2000 frames, so a stalled battle fails the checks instead of hanging.
    for (int f = 0; f < 2000 && battle->phase != 10; f++) {
        if (battle->phase == 0) startFrames++;
        if (battle->phase == 2) commandFrames++;
        Frame();
        // Records each phase once per change, so consecutive frames in one phase collapse into one
        // entry.
        if (phases.empty() || phases.back() != battle->phase) phases.push_back(battle->phase);
    }
    EXPECT_GT(KitTest_PendingRand(), 0);  // every draw came from the script
    EXPECT_EQ(startFrames, 60);
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 3, 4, 1, 3, 4, 10}));
    EXPECT_EQ(commandFrames, 0);  // the enemy's full gauge waited for the follow-up
    EXPECT_EQ(TestEnemy::allTurns, 1);
    EXPECT_EQ(battle->units[12], nullptr);
    EXPECT_EQ(battle->battleExp, 30);
    EXPECT_EQ(battle->battleMoney, 12);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 150], 1);
    EXPECT_LT(hero->hp, 100000);
    EXPECT_EQ(battle->gauges[0], 7000);  // the follow-up's action value
}

// Counts the frames of phase 3 for the test strike (20 frames, impact at 10). The impact shows on
// frame 11 and the phase ends after 72 frames, after which the enemy's gauge holds the strike's
// action value of 12000.
TEST_F(TickTest, TheExecutionPhaseWaitsForTheAnimationAndThePopups)
{
    Put(0, 10)->stats[StatMaxHp] = 100000;
    battle->units[0]->hp = 100000;
    PutEnemy(12);
    battle->phase = 1;
    battle->QueueAction(kTestStrike, 12, 0, 1);
    KitTest_QueueRand(std::vector<int>(50, 0));
    Frame();  // served; the drawing animates frame 0
    ASSERT_EQ(battle->phase, 3);
    int frames = 0;
    int impactFrame = -1;
    while (battle->phase == 3 && frames < 200) {
        Frame();
        frames++;
        // Notes the first loop frame on which the update has applied the impact.
        if (impactFrame < 0 && battle->impactState > 0) impactFrame = frames;
    }
    // Animate reports the impact at frame 10 and the update applies it one frame later; the
    // pop-ups report their end on frame 60 after it and the update ends the phase a frame on.
    EXPECT_EQ(impactFrame, 11);
    EXPECT_EQ(frames, 11 + 60 + 1);
    EXPECT_EQ(battle->phase, 4);
    EXPECT_EQ(battle->gauges[12], 12000);
}

// ---- command menu

using CommandTest = BattleLoopFixture;

// Starts every menu test at phase 2 with slot 0 as the actor and one enemy in slot 13. It records
// the call log so that Sounds can read which menu sounds played.
class CommandMenu : public BattleLoopFixture {
public:
    CUnit* actor = nullptr;
    void SetUp() override
    {
        BattleLoopFixture::SetUp();
        actor = Put(0, 10);
        PutEnemy(13);
        battle->phase = 2;
        battle->actorSlot = 0;
        KitTest_SetRecording(true);
        KitTest_ClearLog();
    }
    void TearDown() override
    {
        KitTest_SetRecording(false);
        BattleLoopFixture::TearDown();
    }
    // Holds the inputs for exactly one frame and then releases them, so each call is a single
    // press.
    void Input(std::initializer_list<int> kinds)
    {
        Press(kinds);
        Frame();
        Release();
    }
};

// Up and decide arrive on the same frame: the cursor wraps from 0 to 4 and only the select sound
// plays. No action is queued and the menu state stays 0.
TEST_F(CommandMenu, UpAndDecideOnOneFrameOnlyMoveTheCursor)
{
    Input({1, 5});
    EXPECT_EQ(battle->menuCursor, 4);
    EXPECT_EQ(battle->menuState, 0);
    EXPECT_EQ(battle->queue[0].skillId, -1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"select"}));
}

// The first decide opens target choice (state 10). The second queues 10000, or 10001 only when
// magic is strictly above attack, so a 500/500 tie gives 10000.
TEST_F(CommandMenu, AttackOrMagicAttackByTheStrongerOffence)
{
    struct Case {
        int64_t attack;
        int64_t magic;
        int expected;
    };
    for (const Case& c : {Case{500, 500, 10000}, Case{500, 501, 10001}, Case{501, 500, 10000}}) {
        TearDown();
        SetUp();
        actor->stats[StatAttack] = c.attack;
        actor->stats[StatMagic] = c.magic;
        Input({5});
        EXPECT_EQ(battle->menuState, 10);
        EXPECT_EQ(battle->subCursor, 1);  // the first enemy stands in slot 13
        Input({5});
        EXPECT_EQ(battle->queue[0].skillId, c.expected);
        EXPECT_EQ(battle->queue[0].casterSlot, 0);
        EXPECT_EQ(battle->queue[0].targetSlot, 13);
        EXPECT_EQ(battle->queue[0].level, 1);
        EXPECT_EQ(battle->phase, 1);
        EXPECT_EQ(battle->menuState, 0);
    }
}

// Moving the target index from 1 to 0 points at the empty slot 12. Deciding there plays error and
// stays in state 10.
TEST_F(CommandMenu, AnAttackOnAnEmptySlotIsRefused)
{
    Input({5});
    Input({3});  // index 1 -> 0, slot 12 is empty
    EXPECT_EQ(battle->subCursor, 0);
    KitTest_ClearLog();
    Input({5});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"error"}));
    EXPECT_EQ(battle->phase, 2);
    EXPECT_EQ(battle->menuState, 10);
}

// Escape (cursor 4) in battle kind 1 plays error. In kind 0 with escapeLock set it does nothing,
// not even a sound. Only when unlocked does it queue 10070 on slot 0 and return to phase 1.
TEST_F(CommandMenu, EscapeOnlyInARandomBattle)
{
    battle->battleKind = 1;
    battle->menuCursor = 4;
    Input({5});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"error"}));
    EXPECT_EQ(battle->phase, 2);
    EXPECT_EQ(battle->menuState, 0);
    EXPECT_EQ(battle->queue[0].skillId, -1);

    battle->battleKind = 0;
    battle->escapeLock = 1;
    Input({5});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{}));
    EXPECT_EQ(battle->queue[0].skillId, -1);

    battle->escapeLock = 0;
    Input({5});
    EXPECT_EQ(battle->queue[0].skillId, 10070);
    EXPECT_EQ(battle->queue[0].targetSlot, 0);
    EXPECT_EQ(battle->phase, 1);
}

// Concentrate (cursor 3) queues 10060 with the actor as both caster and target, and resets the
// menu cursor to 0.
TEST_F(CommandMenu, ConcentrateQueuesOnSelf)
{
    battle->menuCursor = 3;
    Input({5});
    EXPECT_EQ(battle->queue[0].skillId, 10060);
    EXPECT_EQ(battle->queue[0].casterSlot, 0);
    EXPECT_EQ(battle->queue[0].targetSlot, 0);
    EXPECT_EQ(battle->phase, 1);
    EXPECT_EQ(battle->menuCursor, 0);
}

// With no spells the list does not open: the error sound plays, the state stays 0 and there is no
// current skill.
TEST_F(CommandMenu, AMemberWithoutSpellsCannotOpenTheList)
{
    battle->menuCursor = 1;
    Input({5});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"error"}));
    EXPECT_EQ(battle->menuState, 0);
    EXPECT_EQ(battle->currentSkill, nullptr);
}

// Spell 522 enters the list (state 20), but confirming it plays error and the state stays there.
TEST_F(CommandMenu, ASpellOfNoClassCannotBeConfirmed)
{
    GiveAbility(10, 522, 1);  // 522..524 never have a class
    battle->menuCursor = 1;
    Input({5});
    EXPECT_EQ(battle->menuState, 20);
    KitTest_ClearLog();
    Input({5});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"error"}));
    EXPECT_EQ(battle->menuState, 20);
}

// BuildSpellList walks the skill slots in order and keeps learned ids in the spell ranges: 520,
// 1310 and 530 from slots 3, 5 and 40. It leaves out 200, 1000 and the level-0 540. spellLast is
// the last used index, and a 0 follows the list.
TEST_F(CommandMenu, SpellSlotsGiveTheList)
{
    CRosterRecord* r = roster->records[10];
    r->skills[3] = {520, 1};
    r->skills[5] = {1310, 2};
    r->skills[40] = {530, 1};
    r->skills[7] = {200, 3};   // an ability
    r->skills[8] = {540, 0};   // not learned
    r->skills[9] = {1000, 1};  // outside both ranges
    battle->BuildSpellList(10);
    EXPECT_EQ(battle->spellLast, 2);
    EXPECT_EQ(battle->spellIds[0], 520);
    EXPECT_EQ(battle->spellIds[1], 1310);
    EXPECT_EQ(battle->spellIds[2], 530);
    EXPECT_EQ(battle->spellIds[3], 0);
}

// The 25 own spells plus the lent slots 30..39 of character 11 in slot 2 (through ability 278)
// would make 35. The list stops at 30 entries (index 29), so only 630..634 of the lent spells fit.
TEST_F(CommandMenu, LentSpellsAndTheThirtyEntryLimit)
{
    CRosterRecord* r = roster->records[10];
    for (int k = 0; k < 25; k++) r->skills[k] = {500 + k, 1};
    GiveAbility(10, 278, 1);
    Put(2, 11);
    CRosterRecord* lender = roster->records[11];
    for (int k = 30; k < 40; k++) lender->skills[k] = {600 + k, 1};
    lender->skills[5] = {700, 1};  // below slot 30: not lent
    battle->BuildSpellList(10);
    EXPECT_EQ(battle->spellLast, 29);
    EXPECT_EQ(battle->spellIds[24], 524);
    EXPECT_EQ(battle->spellIds[25], 630);
    EXPECT_EQ(battle->spellIds[29], 634);
}

// On decide, state 31 checks the pair of slots. An accepted pair moves to state 32 with the decide
// sound; a refused pair stays in 31 with error.
TEST_F(CommandMenu, SwapRules)
{
    struct Case {
        const char* name;
        std::vector<int> occupied;  // party slots with a member besides slot 0
        int first;
        int second;
        bool accepted;
    };
    const Case cases[] = {
        {"the only front member to an empty reserve slot", {}, 0, 5, false},
        {"an empty front slot and a reserve member", {5}, 1, 5, true},
        {"two front slots", {1}, 0, 1, true},
        {"two reserve slots", {5, 6}, 5, 6, false},
        {"the same slot", {}, 0, 0, false},
        {"two empty slots", {}, 2, 7, false},
        {"a front member to an empty reserve slot beside another", {1}, 1, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Occupants take character 20 + slot, so none clashes with the actor's character 10.
        for (int s : c.occupied) Put(s, 20 + s);
        battle->menuState = 31;
        battle->subCursor = c.first;
        battle->targetCursor = c.second;
        KitTest_ClearLog();
        Input({5});
        EXPECT_EQ(battle->menuState, c.accepted ? 32 : 31);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{c.accepted ? "decide" : "error"}));
    }
}

// A member with status 2 set cannot be picked as the first slot of a swap.
TEST_F(CommandMenu, AHeavyMemberCannotBePicked)
{
    actor->status[2].value = 1;
    battle->menuState = 30;
    battle->subCursor = 0;
    Input({5});
    EXPECT_EQ(battle->menuState, 30);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"error"}));
}

// Deciding sets both gauges at once: 8300 for the member moving out and 10000 for the one coming
// in. The units, their gauges, actorSlot and the formation words swap on the 10th frame after the
// decide, and the 30th frame returns to phase 1.
TEST_F(CommandMenu, ASwapExchangesUnitsFormationAndActor)
{
    roster->words[Word::PartyFormation + 0] = 10;
    roster->words[Word::PartyFormation + 6] = 21;
    CUnit* reserve = Put(6, 21);
    GiveAbility(21, 217, 1);
    GiveAbility(10, 279, 1);
    battle->menuState = 31;
    battle->subCursor = 0;
    battle->targetCursor = 6;
    Input({5});
    EXPECT_EQ(battle->gauges[0], 8300);
    EXPECT_EQ(battle->gauges[6], 10000);
    for (int f = 0; f < 9; f++) Frame();
    EXPECT_EQ(battle->units[0], actor);  // not yet
    Frame();
    EXPECT_EQ(battle->units[0], reserve);
    EXPECT_EQ(battle->units[6], actor);
    EXPECT_EQ(battle->gauges[0], 10000);  // the gauge moved with its unit
    EXPECT_EQ(battle->gauges[6], 8300);
    EXPECT_EQ(battle->actorSlot, 6);
    EXPECT_EQ(roster->words[Word::PartyFormation + 0], 21);
    EXPECT_EQ(roster->words[Word::PartyFormation + 6], 10);
    for (int f = 0; f < 19; f++) Frame();
    EXPECT_EQ(battle->phase, 2);
    Frame();
    EXPECT_EQ(battle->phase, 1);
    EXPECT_EQ(battle->menuState, 0);
}

// With ability 384 and TP 2, the reserve's gauge becomes 9999 for 1 TP. At TP 0 it falls back to
// 7500 + 800 x 1 = 8300 from ability 210.
TEST_F(CommandMenu, Ability384SpendsTpToBringTheReserveNearlyFull)
{
    Put(6, 21);
    GiveAbility(10, 384, 1);
    GiveAbility(10, 210, 1);
    actor->tp = 2;
    battle->menuState = 31;
    battle->subCursor = 0;
    battle->targetCursor = 6;
    Input({5});
    EXPECT_EQ(battle->gauges[6], 9999);
    EXPECT_EQ(actor->tp, 1);
    actor->tp = 0;
    battle->menuState = 31;
    Input({5});
    EXPECT_EQ(battle->gauges[6], 8300);  // 7500 + 800 x level of 210
}

// Each move lists a cursor kind, a start and the expected slot on the state-30 grid.
TEST_F(CommandMenu, SwapCursorGrid)
{
    battle->menuState = 30;
    struct Move {
        int kind;
        int from;
        int to;
    };
    for (const Move& m : {Move{1, 0, 4}, Move{1, 9, 1}, Move{2, 2, 10}, Move{2, 7, 3}, Move{4, 3, 0}, Move{4, 5, 6},
                          Move{3, 8, 11}, Move{3, 6, 5}}) {
        battle->subCursor = m.from;
        Input({m.kind});
        EXPECT_EQ(battle->subCursor, m.to) << m.kind << " from " << m.from;
    }
}

// ---- execution and aftermath

class AftermathTest : public BattleLoopFixture {
public:
    CUnit* hero = nullptr;
    // Starts in phase 3 with slot 0 acting on target 13.
    void SetUp() override
    {
        BattleLoopFixture::SetUp();
        hero = Put(0, 10);
        battle->phase = 3;
        battle->actorSlot = 0;
        battle->targetSlot = 13;
    }
    CSpell* Skill(int id, int actionValue)
    {
        CSpell* s = UseSkill(id);
        s->actionValue = actionValue;
        return s;
    }
    // The impact frame of phase 3, as the update runs it.
    void Impact()
    {
        // Setting animateResult to 1 with impactState 0 makes UpdateExecution run the impact step
        // once.
        battle->animateResult = 1;
        battle->impactState = 0;
        battle->UpdateExecution();
    }
};

// With action value -1 the gauge stays at 4321 and no draw is used. For 642 with ability 497 at
// level 2, draw 23 gives 7000 while 24 keeps 4000. Skill 645 uses its draw but keeps 4000, and the
// last case uses one draw of two.
TEST_F(AftermathTest, GaugeAfterActing)
{
    PutEnemy(13);
    struct Case {
        int id;
        int actionValue;
        int ability497;
        std::vector<int> draws;
        int expected;
        int left;
    };
    const Case cases[] = {
        {99999, -1, 0, {}, 4321, 0},
        {642, 4000, 2, {23}, 7000, 0},
        {642, 4000, 2, {24}, 4000, 0},
        {645, 4000, 2, {0}, 4000, 0},
        {99999, 6000, 0, {99, 7}, 6000, 1},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PutEnemy(13);
        if (c.ability497) GiveAbility(10, 497, c.ability497);
        battle->gauges[0] = 4321;
        Skill(c.id, c.actionValue);
        KitTest_QueueRand(c.draws);
        Impact();
        EXPECT_EQ(battle->gauges[0], c.expected) << c.id << " " << c.actionValue;
        EXPECT_EQ(KitTest_PendingRand(), c.left);
    }
}

// Cost 12 takes MP from 30 to 18; cost -100 adds MP but stops at the maximum of 100.
TEST_F(AftermathTest, MpIsPaidByFrontMembersOnly)
{
    PutEnemy(13);
    hero->mp = 30;
    Skill(99999, 5000)->cost = 12;
    KitTest_QueueRand({0});
    Impact();
    EXPECT_EQ(hero->mp, 18);
    // A negative cost gives MP, up to the maximum.
    battle->currentSkill->cost = -100;
    Impact();
    EXPECT_EQ(hero->mp, 100);
}

// The first fall of unit 9042 revives it at 1 HP, marks aiScratch[20], fills its gauge to 20000
// and queues 20056 on itself at level 10. The second fall removes it and ends the battle in phase
// 10.
TEST_F(AftermathTest, Enemy9042RevivesOnce)
{
    TestEnemy* e = PutEnemy(14);
    e->unitId = 9042;
    battle->downFlags[14] = 1;
    e->hp = 0;
    battle->UpdateAftermath();
    ASSERT_EQ(battle->units[14], e);
    EXPECT_EQ(e->hp, 1);
    EXPECT_EQ(e->aiScratch[20], 1);
    EXPECT_EQ(battle->gauges[14], 20000);
    EXPECT_EQ(battle->queue[0].skillId, 20056);
    EXPECT_EQ(battle->queue[0].casterSlot, 14);
    EXPECT_EQ(battle->queue[0].targetSlot, 14);
    EXPECT_EQ(battle->queue[0].level, 10);
    EXPECT_EQ(battle->phase, 1);
    battle->downFlags[14] = 1;
    battle->UpdateAftermath();
    EXPECT_EQ(battle->units[14], nullptr);
    EXPECT_EQ(battle->phase, 10);
}

// In battle kind 150 the downed enemy in slot 12 is removed. The last one, in slot 15, stays at 1
// HP with gauge 50000 to cast 20172, and no experience is booked yet.
TEST_F(AftermathTest, BossRushKeepsTheLastEnemyForTheClosingSkill)
{
    battle->battleKind = 150;
    TestEnemy* a = PutEnemy(12);
    TestEnemy* b = PutEnemy(15);
    battle->downFlags[12] = 1;
    battle->downFlags[15] = 1;
    battle->UpdateAftermath();
    EXPECT_EQ(battle->units[12], nullptr);
    ASSERT_EQ(battle->units[15], b);
    EXPECT_EQ(b->hp, 1);
    EXPECT_EQ(battle->gauges[15], 50000);
    EXPECT_EQ(battle->queue[0].skillId, 20172);
    EXPECT_EQ(battle->queue[0].casterSlot, 15);
    EXPECT_EQ(battle->battleExp, 0);
    EXPECT_EQ(battle->phase, 1);
    (void)a;
}

// Status 3 halves the gauge with integer division, 9001 to 4500, and is cleared in both value and
// aux.
TEST_F(AftermathTest, ShockHalvesTheGauge)
{
    TestEnemy* e = PutEnemy(13);
    e->status[3] = {40, 2};
    battle->gauges[13] = 9001;
    battle->UpdateAftermath();
    EXPECT_EQ(battle->gauges[13], 4500);
    EXPECT_EQ(e->status[3].value, 0);
    EXPECT_EQ(e->status[3].aux, 0);
}

// When a party member and the last enemy fall together, phase 10 still follows, with partyLost
// set.
TEST_F(AftermathTest, ADoubleFallIsAVictory)
{
    PutEnemy(13);
    battle->downFlags[0] = 1;
    battle->downFlags[13] = 1;
    battle->UpdateAftermath();
    EXPECT_EQ(battle->phase, 10);
    EXPECT_EQ(battle->partyLost, 1);
    EXPECT_EQ(battle->units[0], nullptr);
}

// Once the front row is empty the battle goes to defeat (phase 20), even with a reserve member in
// slot 7.
TEST_F(AftermathTest, AnEmptyFrontRowIsADefeatEvenWithAReserve)
{
    PutEnemy(13);
    Put(7, 11);
    battle->downFlags[0] = 1;
    battle->UpdateAftermath();
    EXPECT_EQ(battle->phase, 20);
}

// Both members carry ability 346, but only slot 1 with pending HP 2 gets status 41. Slot 0 with
// pending HP 1 does not, and slot 1's pending value is reset to 0.
TEST_F(AftermathTest, OnlyHitsOfTwoOrMoreStartReactions)
{
    PutEnemy(13);
    CUnit* other = Put(1, 11);
    GiveAbility(10, 346, 1);
    GiveAbility(11, 346, 1);
    Skill(99999, 5000);
    battle->pendingHp[0] = 1;
    battle->pendingHp[1] = 2;
    battle->UpdateAftermath();
    EXPECT_EQ(hero->status[41].value, 0);
    EXPECT_EQ(other->status[41].value, 1);
    EXPECT_EQ(battle->pendingHp[1], 0);
}

// Status 78 queues the same action on the same target once more, marked in queueRepeat, and is
// then consumed; a negative cost gets no refund.
TEST_F(AftermathTest, ASelfRepeatingActionRunsTwiceNotForever)
{
    PutEnemy(13);
    Skill(10060, 5000)->cost = -10;
    battle->targetSlot = 0;
    hero->mp = 50;
    hero->status[78].value = 1;
    battle->currentIsRepeat = 0;
    battle->UpdateAftermath();
    EXPECT_EQ(battle->queue[0].skillId, 10060);
    EXPECT_EQ(battle->queue[0].targetSlot, 0);
    EXPECT_EQ(battle->queueRepeat[0], 1);
    EXPECT_EQ(hero->mp, 50);  // a negative cost is not refunded
    EXPECT_EQ(hero->status[78].value, 0);

    // The repeat arms entry 78 again in its own hook; it does not repeat once more.
    battle->RemoveQueuedAction(0);
    // With currentIsRepeat set, status 78 is still consumed but nothing is queued.
    battle->currentIsRepeat = 1;
    hero->status[78].value = 1;
    battle->UpdateAftermath();
    EXPECT_EQ(battle->queue[0].skillId, -1);
    EXPECT_EQ(hero->status[78].value, 0);
}

// With target 13 empty, the repeat retargets the first enemy, in slot 15, and the cost of 7 is
// refunded: MP goes from 10 to 17.
TEST_F(AftermathTest, RepeatOnAFallenTargetPicksTheFirstEnemyAndRefunds)
{
    PutEnemy(15);
    Skill(99999, 5000)->cost = 7;
    hero->mp = 10;
    hero->status[78].value = 1;
    battle->targetSlot = 13;  // empty
    battle->UpdateAftermath();
    EXPECT_EQ(battle->queue[0].targetSlot, 15);
    EXPECT_EQ(hero->mp, 17);
}

}  // namespace

// The party spells of characters 5 to 8 (520..537): their records by level and caster, the
// ability-394 entries, the attack, fear and debuff hooks, the slashes of 526, the moving veil
// of 536, and every animation run to its end with the generated placeholder content.
#include <set>
#include <string>

#include "skills/0500/PartySpells0500.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using CharacterSpellTest = CharacterSpellFixture;

// The same record checks as for 500 to 518, with defenceCoef and mindCoef required to be 0 in
// every row.
TEST_F(CharacterSpellTest, RecordsByLevelAndCaster)
{
    struct Case {
        int id, level, slot;
        int cost, power, attack, magic, defenceWeight, mindWeight, accuracy, actionValue;
    };
    // 520 from slot 13 has power 600 and action value 2500, against 164 and 6000 from slot 0. 521
    // is the one id with the same record on both sides. Enemy rows of 525 to 528 set accuracy 10,
    // where the party rows have 0.
    const Case cases[] = {
        {520, 3, 0, 3, 164, 150, 0, 50, 0, 0, 6000},       {520, 3, 13, 0, 600, 100, 0, 50, 0, 0, 2500},
        {521, 3, 0, 4, 198, 112, 0, 50, 0, 0, 5000},       {521, 3, 13, 4, 198, 112, 0, 50, 0, 0, 5000},
        {525, 3, 0, 4, 154, 140, 0, 50, 0, 0, 5670},       {525, 3, 13, 0, 130, 110, 0, 50, 0, 10, 5500},
        {526, 3, 0, 10, 154, 180, 0, 50, 0, 0, 1800},      {526, 3, 13, 0, 150, 150, 0, 50, 0, 10, 3600},
        {527, 3, 0, 11, 198, 128, 0, 50, 0, 0, 5600},      {527, 3, 13, 0, 200, 100, 0, 50, 0, 10, 2500},
        {528, 3, 0, 9, 220, 100, 0, 50, 0, 0, 4000},       {528, 3, 13, 0, 120, 80, 0, 50, 0, 10, 4000},
        {530, 4, 0, 5, 161, 110, 0, 50, 0, 0, 4200},       {530, 4, 13, 0, 100, 40, 0, 0, 0, 0, 4000},
        {531, 2, 0, 4, 168, 160, 0, 50, 0, 0, 5950},       {531, 2, 13, 0, 250, 100, 0, 50, 0, 0, 5000},
        {532, 3, 0, 3, 164, 125, 0, 50, 0, 0, 6620},       {532, 3, 13, 0, 100, 66, 0, 0, 0, 0, 6600},
        {535, 3, 0, 3, 198, 0, 180, 0, 50, 0, 6600},       {535, 3, 13, 0, 150, 0, 150, 0, 50, 0, 5000},
        {536, 3, 0, 3, 110, 0, 100, 0, 0, 0, 6000},        {536, 3, 13, 0, 100, 0, 80, 0, 0, 0, 6000},
        {537, 2, 0, 6, 105, 0, -33, 0, 0, 10000, 4000},    {537, 2, 13, 0, 262, -250, -250, 0, 0, 0, 3000},
    };
    for (const Case& c : cases) {
        // ASSERT_NE ends the test at the first id that fails to build, before any field is read
        // through the pointer.
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        const std::string what = std::to_string(c.id) + " level " + std::to_string(c.level) + " slot " +
                                 std::to_string(c.slot);
        EXPECT_EQ(s->cost, c.cost) << what;
        EXPECT_EQ(s->power, c.power) << what;
        EXPECT_EQ(s->attackCoef, c.attack) << what;
        EXPECT_EQ(s->magicCoef, c.magic) << what;
        EXPECT_EQ(s->defenceCoef, 0) << what;
        EXPECT_EQ(s->mindCoef, 0) << what;
        EXPECT_EQ(s->defenceWeight, c.defenceWeight) << what;
        EXPECT_EQ(s->mindWeight, c.mindWeight) << what;
        EXPECT_EQ(s->accuracyBonus, c.accuracy) << what;
        EXPECT_EQ(s->actionValue, c.actionValue) << what;
        // Every id here is below 2000, so each row must carry its catalogue name.
        EXPECT_STREQ(s->name, CSpell::CatalogueName(c.id)) << what;
    }
    // The status-21 count comes on top of the base cost of a party caster.
    actor->status[21].value = 3;
    // 13 is 10, the cost in 526's rows, plus the value 3.
    EXPECT_EQ(BuildAs(0, 526, 1)->cost, 13);
}

TEST_F(CharacterSpellTest, TargetsAndElements)
{
    struct Case {
        int id, targetKind, element;
    };
    const Case cases[] = {
        {520, 0, kElementPhysical}, {521, 3, kElementWind},   {525, 0, kElementPhysical}, {526, 0, kElementPhysical},
        {527, 3, kElementWind},     {528, 3, kElementNature}, {530, 3, kElementNature},   {531, 0, kElementDark},
        {532, 1, kElementCold},     {535, 0, kElementMystic}, {536, 3, kElementDark},     {537, 13, kElementDark},
    };
    for (const Case& c : cases) {
        // Only the party side at level 1 is checked here.
        CSpell* s = BuildAs(0, c.id, 1);
        EXPECT_EQ(s->targetKind, c.targetKind) << c.id;
        for (int e = 0; e < kElementCount; e++) EXPECT_EQ(s->elements[e], e == c.element ? 1 : 0) << c.id << " " << e;
    }
}

TEST_F(CharacterSpellTest, FearShockAndMindEntries)
{
    // Each row reads as id, level, slot, entry, amount, chance. 530's entry 4 grows from 12000 at
    // level 1 to 14400 at level 4, one fifth more, and 531's entry 13 goes from -30 at level 1 to
    // -33 at level 2.
    const EffectEntry cases[] = {
        {530, 1, 0, 3, 1, 40},      {530, 1, 0, 4, 12000, 40},  {530, 4, 0, 4, 14400, 40},
        {530, 4, 13, 3, 1, 150},    {530, 4, 13, 4, 30000, 120},
        {531, 2, 0, 4, 21200, 55},  {531, 2, 0, 13, -33, 100},  {531, 1, 0, 13, -30, 100},
        {531, 2, 13, 4, 50000, 200}, {531, 2, 13, 13, -100, 200},
        {532, 3, 0, 4, 0, 0},       {537, 2, 0, 11, 0, 0},
    };
    ExpectEffectEntries(cases);
    // What the abilities left is where the chance starts: fear mastery adds to 531's entry.
    GiveAbility(1, 145, 1);
    const int left = BuildAs(0, 520, 1)->effects[4].chance;
    EXPECT_EQ(BuildAs(0, 531, 2)->effects[4].chance, left + 55);
}

TEST_F(CharacterSpellTest, AbilityThreeNinetyFourArmsOnlyItsTwoSpells)
{
    // At level 2 of ability 394, 535 must get 5000 with chance 66 on entries 0 to 6, and 536 must
    // get -14 with 66 on entries 10 to 14 but not on 15.
    GiveAbility(1, 394, 2);
    for (int e = 0; e <= 6; e++) {
        EXPECT_EQ(BuildAs(0, 535, 1)->effects[e].amount, 5000) << e;
        EXPECT_EQ(BuildAs(0, 535, 1)->effects[e].chance, 66) << e;
    }
    for (int e = 10; e <= 14; e++) {
        EXPECT_EQ(BuildAs(0, 536, 1)->effects[e].amount, -14) << e;
        EXPECT_EQ(BuildAs(0, 536, 1)->effects[e].chance, 66) << e;
    }
    EXPECT_EQ(BuildAs(0, 536, 1)->effects[15].amount, 0);
    // Neither an enemy's cast nor any other spell gets them.
    for (int id : {520, 521, 525, 526, 527, 528, 532, 537}) {
        CSpell* s = BuildAs(0, id, 1);
        // The other eight ids are sampled on a spread of entries, all expected empty.
        for (int e : {0, 1, 2, 5, 6, 10, 12, 14}) EXPECT_EQ(s->effects[e].amount, 0) << id << " " << e;
    }
    for (int e : {0, 6, 10, 14}) {
        EXPECT_EQ(BuildAs(13, 535, 1)->effects[e].amount, 0) << e;
        EXPECT_EQ(BuildAs(13, 536, 1)->effects[e].amount, 0) << e;
    }
    // Ability 403 multiplies them by one and a half.
    GiveAbility(1, 403, 1);
    EXPECT_EQ(BuildAs(0, 535, 1)->effects[0].amount, 7500);
    EXPECT_EQ(BuildAs(0, 536, 1)->effects[12].amount, -21);
    // ForgetAbilities removes both 394 and 403, so 535's entry 0 is back to 0.
    ForgetAbilities(1);
    EXPECT_EQ(BuildAs(0, 535, 1)->effects[0].amount, 0);
}

TEST_F(CharacterSpellTest, AttackHookOfAbility385CapsAtHundredOnly)
{
    struct Case {
        int id, level385, before, after;
    };
    // Each level of 385 adds 3 to the caster's status 10. Level 1 takes 10 to 13, level 2 takes
    // -30 to -24, and level 4 would take 95 to 107 but stops at 100. Negative values are raised
    // without a floor.
    const Case cases[] = {{520, 4, 95, 100}, {520, 2, -30, -24}, {521, 2, -30, -24}, {521, 1, 10, 13}, {520, 0, 40, 40}};
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.level385) GiveAbility(1, 385, c.level385);
        actor->status[10].value = c.before;
        BuildAs(0, c.id, 1)->OnImpact();
        EXPECT_EQ(actor->status[10].value, c.after) << c.id << " " << c.level385 << " " << c.before;
    }
}

TEST_F(CharacterSpellTest, FearHookRaisesTheFearedAndMayCalmThem)
{
    struct Case {
        int id, level392, fear;
        int64_t before;
        int roll;  // -1: no roll is drawn
        int64_t after;
        bool calmed;
    };
    // Each level of 392 adds a tenth: level 3 takes 1000 to 1300, and level 1 takes 5000000000 to
    // 5500000000, beyond 32 bits. No roll is queued when the target is not feared or the damage is
    // not positive. Roll 5 calms fear 1, while rolls 6 and 99 calm nothing.
    const Case cases[] = {
        {531, 3, 1, 1000, 5, 1300, true},          {530, 3, 7, 1000, 6, 1300, false},
        {532, 3, 0, 1000, -1, 1000, false},        {531, 3, 1, -500, -1, -500, false},
        {531, 3, 1, 0, -1, 0, false},              {531, 1, 1, 5000000000LL, 99, 5500000000LL, false},
        {531, 0, 1, 1000, -1, 1000, false},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        if (c.level392) GiveAbility(1, 392, c.level392);
        // Fear lives in status 4 as value and aux; a calmed target has both cleared to 0.
        foe->status[4] = {c.fear, 9};
        battle->pendingHp[13] = c.before;
        CSpell* s = BuildAs(0, c.id, 1);
        // The queue holds exactly the roll the row expects, and a pending count of 0 after the
        // call shows that the queued roll was taken.
        KitTest_ClearRandQueue();
        if (c.roll >= 0) KitTest_QueueRand({c.roll});
        s->OnImpact();
        EXPECT_EQ(KitTest_PendingRand(), 0) << c.id << " " << c.before;
        EXPECT_EQ(battle->pendingHp[13], c.after) << c.id << " " << c.before;
        EXPECT_EQ(foe->status[4].value, c.calmed ? 0 : c.fear) << c.id << " " << c.before;
        EXPECT_EQ(foe->status[4].aux, c.calmed ? 0 : 9) << c.id << " " << c.before;
    }
    // Both sides alike: a feared party member hit by its own side's blow is raised too; an
    // enemy caster never triggers the hook.
    ForgetAbilities(1);
    GiveAbility(1, 392, 2);
    actor->status[4].value = 1;
    battle->pendingHp[0] = 100;
    battle->pendingHp[13] = 0;
    CSpell* s = BuildAs(0, 530, 1);
    KitTest_QueueRand({50});
    s->OnImpact();
    // Level 2 raises 100 to 120 on slot 0 when the actor there is feared.
    EXPECT_EQ(battle->pendingHp[0], 120);
    foe->status[4].value = 1;
    battle->pendingHp[0] = 100;
    BuildAs(13, 531, 1)->OnImpact();
    // Built from slot 13, the same setup leaves 100.
    EXPECT_EQ(battle->pendingHp[0], 100);
}

TEST_F(CharacterSpellTest, DebuffHookEasesTheFrontRowsLowerings)
{
    CUnit* caster = Put(2, 2);
    CUnit* reserve = Put(5, 3);
    struct Case {
        int level, before, after;
    };
    // At 537's level 1, -50 becomes -20 and -7 becomes -2, while a positive 30 is left alone.
    // Level 2 gives -17, level 9 brings -50 and -1 to 0, and level 10 turns -50 into 2.
    const Case cases[] = {{1, -50, -20}, {1, -7, -2}, {1, 30, 30}, {2, -50, -17}, {9, -50, 0}, {9, -1, 0}, {10, -50, 2}};
    for (const Case& c : cases) {
        actor->status[10].value = c.before;
        // The same value goes on actor's status 10 and caster's status 16, and both must end
        // equal, while reserve and foe keep -50 and -40.
        caster->status[16].value = c.before;
        reserve->status[10].value = -50;
        foe->status[10].value = -40;
        BuildAs(2, 537, c.level)->OnImpact();
        EXPECT_EQ(actor->status[10].value, c.after) << c.level << " " << c.before;
        EXPECT_EQ(caster->status[16].value, c.after) << c.level << " " << c.before;
        EXPECT_EQ(reserve->status[10].value, -50) << c.level;
        EXPECT_EQ(foe->status[10].value, -40) << c.level;
    }
    // A reserve caster does nothing; an enemy caster clears the lowerings of the enemy side.
    actor->status[10].value = -50;
    BuildAs(5, 537, 1)->OnImpact();
    EXPECT_EQ(actor->status[10].value, -50);
    // An enemy cast clears the value of the foe's status 12 but keeps its aux of 4, and it leaves
    // the positive status 13 and the party's -50.
    foe->status[12] = {-30, 4};
    foe->status[13].value = 20;
    BuildAs(13, 537, 1)->OnImpact();
    EXPECT_EQ(foe->status[12].value, 0);
    EXPECT_EQ(foe->status[12].aux, 4);
    EXPECT_EQ(foe->status[13].value, 20);
    EXPECT_EQ(actor->status[10].value, -50);
}

TEST_F(CharacterSpellTest, EightSlashesFromEightDirections)
{
    KitTest_SeedRand(526);
    CSpell* s = BuildAs(0, 526, 1);
    for (int f = 0; f <= 56; f++) {
        s->Animate(f);
        // One blade appears every four frames until eight: frame 0 has 1, frame 27 has 7, and
        // frame 28 onward has 8. scratch[99999] must track the same count.
        const int expected = f >= 28 ? 8 : f / 4 + 1;
        ASSERT_EQ(s->CountLive({0, 19}), expected) << f;
        ASSERT_EQ(s->scratch[99999], expected) << f;
    }
    std::set<int> directions;
    // Field 5 of the marks in 40 to 49 must give the eight multiples of 45 from 0 to 315, each
    // once.
    for (SkillParticle mark : s->Live({40, 49})) directions.insert(mark[5]);
    EXPECT_EQ(directions, (std::set<int>{0, 45, 90, 135, 180, 225, 270, 315}));
    // The marks are drawn for the last time at frame 90; the blades stay.
    for (int f = 57; f <= 90; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({40, 49}), 0);
    EXPECT_EQ(s->CountLive({0, 19}), 8);
}

TEST_F(CharacterSpellTest, VeilOf536HoldsDeeperUntilTheBurst)
{
    CSpell* s = BuildAs(0, 536, 1);
    const struct {
        int frame, amount;
    } cases[] = {{5, 80}, {10, 170}, {45, 205}, {59, 219}, {60, 180}, {89, 180}, {95, 90}};
    int next = 0;
    // next walks the list in order; unlisted frames are still animated, so the veil's state
    // advances between checks.
    for (int f = 0; f <= 95 && next < 7; f++) {
        const std::vector<std::string> log = Record([&] { s->Animate(f); });
        if (f != cases[next].frame) continue;
        const std::vector<std::string> blends = Starting(log, "SetDrawBlendMode(");
        ASSERT_FALSE(blends.empty()) << f;
        EXPECT_EQ(blends[0], "SetDrawBlendMode(1, " + std::to_string(cases[next].amount) + ")") << f;
        next++;
    }
}

TEST_F(CharacterSpellTest, EveryAnimationRunsToItsEnd)
{
    struct Case {
        int id, impact, total;
        bool shakes;
        int target;
    };
    // Case lists impact before total. Only 537 never shakes.
    const Case cases[] = {
        {520, 24, 60, true, 13},  {521, 56, 88, true, 12},  {525, 20, 60, true, 15},  {526, 70, 120, true, 12},
        {527, 46, 76, true, 14},  {528, 64, 120, true, 16}, {530, 68, 120, true, 13}, {531, 70, 110, true, 16},
        {532, 90, 120, true, 15}, {535, 60, 90, true, 12},  {536, 70, 100, true, 14}, {537, 58, 80, false, 1},
    };
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(2027);
    for (const Case& c : cases) {
        battle->actorSlot = 0;
        battle->targetSlot = c.target;
        // Every id is cast from slot 0 at level 5.
        CSpell* s = Build(c.id, 5);
        ASSERT_NE(s, nullptr) << c.id;
        int shakes = 0;
        for (int f = 0; f < c.total; f++) {
            // ASSERT stops at the first wrong frame of a spell.
            ASSERT_EQ(s->Animate(f), f >= c.impact ? 1 : 0) << c.id << " frame " << f;
            if (game->shakeAmplitude != 0) shakes++;
            if (f == 1) {
                for (int h : s->images) EXPECT_NE(h, -1) << c.id;
                EXPECT_GT(s->sounds[0], 0) << c.id;
            }
        }
        EXPECT_EQ(shakes > 0, c.shakes) << c.id;
        // Frame total must return 2 and leave every image and sound handle at 0.
        EXPECT_EQ(s->Animate(c.total), 2) << c.id;
        for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
        for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
        // Shake is reset by hand, so one spell's amplitude is not counted for the next.
        game->shakeAmplitude = 0;
    }
}

TEST_F(CharacterSpellTest, WidenedWavesAndHaloHoldInsteadOfWrapping)
{
    KitTest_SeedRand(528);
    CSpell* s = BuildAs(0, 528, 1);
    for (int f = 0; f < 120; f++) s->Animate(f);
    // After 120 frames every wave in 200 to 299 must have field 3 at its cap 100000.
    for (SkillParticle wave : s->Live({200, 299})) EXPECT_EQ(wave[3], 100000) << wave.record;
    CSpell* halo = BuildAs(0, 530, 1);
    for (int f = 0; f < 120; f++) halo->Animate(f);
    // 530's halo records 600 to 699 must sit at the cap 1000000 with field 5 still positive.
    for (SkillParticle p : halo->Live({600, 699})) {
        EXPECT_EQ(p[3], 1000000) << p.record;
        EXPECT_GT(p[5], 0) << p.record;
    }
}

}  // namespace

// The party spells of characters 9 to 12 (540..557): their records by level, caster and
// abilities, the shakes of 541 and 555, the icicles of 540, and every animation run to its end
// with the generated placeholder content.
#include <string>

#include "skills/0500/PartySpells0500.h"
#include "skills/1300/SubSpells1300.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

using Spells0540Test = CharacterSpellFixture;

// Each case builds the spell from slot 0, a party caster, or slot 13, the enemy caster, and
// compares every record field against the row. The slot matters: for example, 545 keeps mind 60
// from the party but 0 from an enemy.
TEST_F(Spells0540Test, RecordsOfCharactersNineToTwelve)
{
    // The field order must match the row order, since the table uses aggregate initialisation.
    // defenceCoef has no column because every row expects 0.
    struct Case {
        int id, level, slot;
        int cost, target, element, power, attack, magic, mind, defenceWeight, mindWeight, accuracy, actionValue;
    };
    // Enemy rows can differ from party rows at the same level. 552 from slot 13 has actionValue 0,
    // and 553 from slot 13 adds accuracy 10.
    const Case cases[] = {
        {540, 3, 0, 3, 0, kElementCold, 176, 80, 80, 0, 50, 0, 0, 5300},
        {540, 3, 13, 0, 0, kElementCold, 140, 60, 60, 0, 50, 0, 0, 5300},
        {541, 4, 0, 6, 3, kElementCold, 127, 200, 0, 0, 50, 0, 0, 3800},
        {541, 4, 13, 0, 3, kElementCold, 84, 75, 0, 0, 50, 0, 0, 2400},
        {542, 2, 0, 5, 3, kElementCold, 126, 80, 80, 0, 50, 0, 0, 4600},
        {542, 2, 13, 0, 3, kElementCold, 210, 66, 0, 0, 50, 0, 0, 3600},
        {543, 5, 0, 5, 20, kElementCold, 0, 0, 0, 0, 0, 0, 100000, 7000},
        {543, 5, 13, 5, 20, kElementCold, 0, 0, 0, 0, 0, 0, 100000, 7000},
        {545, 3, 0, 3, 0, kElementNature, 154, 0, 120, 60, 0, 50, 0, 7000},
        {545, 3, 13, 0, 0, kElementNature, 140, 0, 120, 0, 0, 50, 0, 6000},
        {546, 3, 0, 10, 3, kElementNature, 176, 0, 160, 72, 0, 50, 0, 5500},
        {546, 3, 13, 0, 3, kElementNature, 160, 0, 160, 0, 0, 50, 0, 4500},
        {547, 3, 0, 4, 10, kElementNature, 110, 0, -120, -60, 0, 0, 10000000, 5400},
        {547, 3, 13, 4, 10, kElementNature, 110, 0, -120, -60, 0, 0, 10000000, 5400},
        {548, 5, 0, 3, 10, kElementNature, 0, 0, 0, 0, 0, 0, 10000000, 7000},
        {548, 5, 13, 3, 10, kElementNature, 0, 0, 0, 0, 0, 0, 10000000, 7000},
        {550, 5, 0, 3, 0, kElementPhysical, 156, 148, 0, 0, 50, 0, 0, 5800},
        {550, 5, 13, 0, 0, kElementPhysical, 110, 110, 0, 0, 50, 0, 0, 5800},
        {551, 1, 0, 5, 1, kElementCold, 180, 100, 0, 0, 50, 0, 0, 5400},
        {551, 1, 13, 0, 2, kElementCold, 110, 90, 0, 0, 50, 0, 0, 4000},
        {552, 2, 0, 6, 3, kElementSpirit, 210, 0, 200, 0, 0, 50, 0, 4000},
        {552, 2, 13, 0, 3, kElementSpirit, 120, 0, 100, 0, 0, 50, 0, 0},
        {553, 3, 0, 6, 0, kElementSpirit, 164, 170, 0, 0, 50, 0, 0, 4000},
        {553, 3, 13, 0, 0, kElementSpirit, 128, 140, 0, 0, 50, 0, 10, 2000},
        {555, 3, 0, 2, 0, kElementPhysical, 137, 125, 0, 0, 50, 0, 0, 8800},
        {556, 3, 0, 3, 1, kElementFire, 274, 125, 0, 0, 50, 0, 0, 6600},
        {557, 3, 0, 4, 20, kElementSpirit, 0, 0, 0, 0, 0, 0, 1000000, 9500},
        {557, 3, 13, 4, 20, kElementSpirit, 0, 0, 0, 0, 0, 0, 1000000, 9500},
    };
    for (const Case& c : cases) {
        // ASSERT_NE ends the whole test on a null build, so no later row is checked after a failed
        // build.
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        // The label names id, level and slot, so a failing row in this shared loop can be found.
        const std::string what = std::to_string(c.id) + " level " + std::to_string(c.level) + " slot " +
                                 std::to_string(c.slot);
        EXPECT_EQ(s->cost, c.cost) << what;
        EXPECT_EQ(s->targetKind, c.target) << what;
        // Exactly one element flag is expected to be 1 and every other flag 0, so a spell with two
        // elements fails here.
        for (int e = 0; e < kElementCount; e++) EXPECT_EQ(s->elements[e], e == c.element ? 1 : 0) << what << " " << e;
        EXPECT_EQ(s->power, c.power) << what;
        EXPECT_EQ(s->attackCoef, c.attack) << what;
        EXPECT_EQ(s->magicCoef, c.magic) << what;
        EXPECT_EQ(s->defenceCoef, 0) << what;
        EXPECT_EQ(s->mindCoef, c.mind) << what;
        EXPECT_EQ(s->defenceWeight, c.defenceWeight) << what;
        EXPECT_EQ(s->mindWeight, c.mindWeight) << what;
        EXPECT_EQ(s->accuracyBonus, c.accuracy) << what;
        EXPECT_EQ(s->actionValue, c.actionValue) << what;
        // Names are compared by content, not by pointer, against the catalogue entry for the id.
        EXPECT_STREQ(s->name, CSpell::CatalogueName(c.id)) << what;
    }
}

// Each row reads id, level, slot, effect index, amount, chance. The 541 rows bear this out against
// the ability test below: the level-4 party entry 1 is 6600 at chance 100, and ability 141 lifts
// only the amount, to 11600. ExpectEffectEntries checks every row.
TEST_F(Spells0540Test, EffectEntriesByLevelAndCaster)
{
    const EffectEntry cases[] = {
        {540, 1, 0, 14, -44, 88},    {540, 3, 0, 14, -44, 100},   {540, 3, 13, 14, -200, 150},
        {541, 1, 0, 1, 6000, 85},    {541, 4, 0, 1, 6600, 100},   {541, 4, 13, 1, 10000, 100},
        {542, 2, 0, 14, -32, 80},    {542, 2, 13, 14, -40, 112},
        {543, 1, 0, 11, 50, 10000},  {543, 7, 0, 13, 50, 10000},  {543, 1, 0, 10, 0, 0},
        {547, 3, 0, 11, 0, 0},       {548, 1, 0, 11, 45, 10000},  {548, 5, 0, 13, 57, 10000},
        {550, 1, 0, 6, 100, 40},     {550, 5, 0, 6, 100, 56},     {550, 5, 13, 6, 100, 68},
        {551, 1, 0, 6, 100, 36},     {551, 3, 0, 6, 100, 42},     {551, 3, 13, 6, 100, 34},
        {552, 1, 0, 6, 100, 32},     {552, 1, 0, 1, 3333, 40},    {552, 1, 0, 4, 16000, 60},
        {552, 2, 0, 12, -16, 63},    {552, 2, 13, 6, 100, 24},    {552, 2, 13, 1, 8000, 64},
        {552, 2, 13, 4, 16000, 80},
        {553, 3, 0, 6, 0, 0},        {553, 3, 13, 6, 100, 90},
        {557, 1, 0, 10, 80, 10000},  {557, 1, 0, 11, -80, 10000}, {557, 1, 0, 13, -80, 10000},
        {557, 9, 0, 10, 160, 10000}, {557, 9, 0, 11, 0, 10000},   {557, 9, 0, 13, 0, 10000},
        {557, 10, 0, 10, 170, 10000}, {557, 10, 0, 11, 10, 10000}, {557, 10, 0, 13, 10, 10000},
    };
    ExpectEffectEntries(cases);
    // An enemy's 552 raises what the party's lowers.
    CSpell* foe552 = BuildAs(13, 552, 4);
    // At level 4 from slot 13, entries 10 through 14 all carry +32 at chance 64. The party's
    // level-2 entry 12 above is -16, so the sign flips with the caster.
    for (int e = 10; e <= 14; e++) {
        EXPECT_EQ(foe552->effects[e].amount, 32) << e;
        EXPECT_EQ(foe552->effects[e].chance, 64) << e;
    }
}

TEST_F(Spells0540Test, AbilitiesThatReachIntoTheRecords)
{
    // Paralysis mastery adds to 541's amount, but the chance is the spell's own.
    GiveAbility(1, 141, 1);
    // The spell is built after the ability is given, because the record is expected to reflect
    // abilities present at build time.
    CSpell* s541 = BuildAs(0, 541, 4);
    // 6600 from the level-4 party entry plus 5000 gives 11600.
    EXPECT_EQ(s541->effects[1].amount, 11600);
    EXPECT_EQ(s541->effects[1].chance, 100);
    // Clearing here keeps ability 141 out of the 547/548 checks that follow.
    ForgetAbilities(1);
    // 547 and 548 with ability 397: 547 gains the raises, 548 heals with 547's numbers.
    GiveAbility(1, 397, 1);
    // At level 1, 547's entry 11 now reads 45, the same value the table gives 548 at level 1.
    CSpell* s547 = BuildAs(0, 547, 1);
    EXPECT_EQ(s547->effects[11].amount, 45);
    EXPECT_EQ(s547->effects[13].chance, 10000);
    CSpell* s548 = BuildAs(0, 548, 5);
    // -120 and -60 are 547's magic and mind coefficients from the record table. 548's own record
    // has both at 0.
    EXPECT_EQ(s548->magicCoef, -120);
    EXPECT_EQ(s548->mindCoef, -60);
    EXPECT_EQ(s548->attackCoef, 0);
    EXPECT_EQ(s548->power, 100);
    EXPECT_EQ(s548->effects[11].amount, 57);
    ForgetAbilities(1);
    // 174 lends magic to 550, 551 and 553 by the level of 400; 552 takes its attack from 400.
    struct Case {
        // lv174 and lv400 are ability levels; 0 means the ability is not given.
        int lv174, lv400, id, attack, magic;
    };
    // Traced: 174 with 400 at level 2 gives 550 magic 20, and at level 3 gives 553 magic 30, so 10
    // per level of 400. Without 174, 550 stays at 0. 552 gets attack 30 from 400 at level 3 alone,
    // and 174 without 400 leaves it at 0.
    const Case cases[] = {
        {1, 0, 550, 148, 0}, {1, 0, 551, 100, 0}, {1, 0, 553, 170, 0}, {1, 2, 550, 148, 20},
        {1, 3, 553, 170, 30}, {0, 3, 550, 148, 0}, {0, 3, 552, 30, 200}, {1, 0, 552, 0, 200},
    };
    for (const Case& c : cases) {
        // Each case starts from no abilities, so levels from an earlier row cannot leak in.
        ForgetAbilities(1);
        if (c.lv174) GiveAbility(1, 174, c.lv174);
        if (c.lv400) GiveAbility(1, 400, c.lv400);
        CSpell* s = BuildAs(0, c.id, 1);
        EXPECT_EQ(s->attackCoef, c.attack) << c.id << " " << c.lv174 << "/" << c.lv400;
        EXPECT_EQ(s->magicCoef, c.magic) << c.id << " " << c.lv174 << "/" << c.lv400;
    }
}

TEST_F(Spells0540Test, ShakesOf541And555)
{
    struct Case {
        int id, frame, shake;
    };
    const Case cases[] = {
        {555, 10, 12}, {555, 15, 2}, {555, 16, 16}, {555, 21, 6}, {555, 22, 16}, {555, 45, 6}, {555, 46, 12},
        {555, 57, 1},  {555, 58, 0}, {541, 79, 15}, {541, 80, 2}, {541, 87, 9},  {541, 88, 0},
    };
    for (int id : {541, 555}) {
        // The seed is reset per spell, so each spell's frames see the same draws whatever order
        // the loop takes.
        KitTest_SeedRand(id);
        CSpell* s = BuildAs(0, id, 1);
        // Every frame up to 88 is played for both spells. Only frames that have a row for the
        // current id are checked; the others may shake freely.
        for (int f = 0; f <= 88; f++) {
            s->Animate(f);
            for (const Case& c : cases) {
                // 555 settles to 0 at frame 58 and 541 at frame 88, which marks the end of each
                // shake.
                if (c.id != id || c.frame != f) continue;
                EXPECT_EQ(game->shakeAmplitude, c.shake) << id << " frame " << f;
            }
        }
    }
}

TEST_F(Spells0540Test, IcicleOfFrameFortyShattersWithinItsLife)
{
    // Its life is drawn from 24..36: the shortest and the longest draws bound the shatter.
    for (int seed = 1; seed <= 6; seed++) {
        // Six seeds give six different life draws for the same icicle.
        KitTest_SeedRand(seed);
        CSpell* s = BuildAs(0, 540, 1);
        // Playing through frame 40 inclusive ensures the icicle born at that frame exists.
        for (int f = 0; f <= 40; f++) s->Animate(f);
        // Five icicles were born before; the one of frame 40 takes the lowest free record.
        int record = -1;
        // Each live record in 0..99 is scanned, and the last one whose word 0 is 2 is kept.
        for (SkillParticle p : s->Live({0, 99})) {
            if (p[0] == 2) record = p.record;
        }
        ASSERT_GE(record, 0) << seed;
        // Scratch holds ten words per record, and word 9 is the drawn life.
        const int life = s->scratch[10 * record + 9];
        ASSERT_GE(life, 24);
        ASSERT_LE(life, 36);
        int shattered = -1;
        for (int f = 41; f < 110 && shattered < 0; f++) {
            s->Animate(f);
            // Word 0 of the record dropping to 0 marks the frame of the shatter.
            if (s->scratch[10 * record] == 0) shattered = f;
        }
        // Shatter = 40 + life - 2. Life 24 gives 62 and life 36 gives 74, which are the two bounds
        // checked next. The loop limit of 110 leaves room beyond 74.
        EXPECT_EQ(shattered, 40 + life - 2) << seed;
        EXPECT_GE(shattered, 62);
        EXPECT_LE(shattered, 74);
    }
}

TEST_F(Spells0540Test, GrowingStreaksAndSmokeAreHeld)
{
    KitTest_SeedRand(552);
    CSpell* s552 = BuildAs(0, 552, 1);
    for (int f = 0; f < 120; f++) s552->Animate(f);
    int held = 0;
    for (SkillParticle p : s552->Live({1000, 1499})) {
        EXPECT_GT(p[5], 0) << p.record;
        // A streak counts as held when WidenBand returns its word 5 unchanged. At least one must
        // be held by frame 119.
        held += p[5] == WidenBand(p[5]);
    }
    EXPECT_GT(held, 0);
    CSpell* s556 = BuildAs(0, 556, 1);
    for (int f = 0; f < 80; f++) {
        s556->Animate(f);
        // This is an ASSERT, so the first live particle with a non-positive word 4 stops the test
        // at that frame.
        for (SkillParticle p : s556->Live({0, 99})) ASSERT_GT(p[4], 0) << f;
    }
}

TEST_F(Spells0540Test, EveryAnimationRunsToItsEnd)
{
    struct Case {
        int id, impact, total;
        bool shakes;
        int target;
    };
    // impact is the first frame at which Animate returns 1, and total is the frame at which it
    // returns 2. shakes says whether any frame has a nonzero amplitude.
    const Case cases[] = {
        {540, 76, 110, true, 13},  {541, 80, 120, true, 12},  {542, 66, 120, true, 14}, {543, 70, 108, false, 0},
        {545, 74, 120, true, 15},  {546, 90, 120, true, 13},  {547, 40, 90, false, 1},  {548, 50, 100, false, 2},
        {550, 30, 70, true, 16},   {551, 20, 80, true, 12},   {552, 90, 130, true, 13}, {553, 45, 100, true, 14},
        {555, 46, 80, true, 15},   {556, 30, 80, true, 13},   {557, 20, 50, true, 0},
    };
    BlockContent content("skills-party.txt");
    // The generated content must list at least one entry, or the handle checks below have nothing
    // loaded.
    ASSERT_GT(content.listed, 0);
    // One seed serves the whole table, so each spell's draws depend on the spells before it.
    // Reordering rows changes what every later spell sees.
    KitTest_SeedRand(2028);
    for (const Case& c : cases) {
        battle->actorSlot = 0;
        battle->targetSlot = c.target;
        // Build takes actor and target from the battle slots set just above, unlike BuildAs.
        CSpell* s = Build(c.id, 5);
        ASSERT_NE(s, nullptr) << c.id;
        int shakes = 0;
        for (int f = 0; f < c.total; f++) {
            ASSERT_EQ(s->Animate(f), f >= c.impact ? 1 : 0) << c.id << " frame " << f;
            if (game->shakeAmplitude != 0) shakes++;
            // By frame 1 every image handle must be something other than -1, and the first sound
            // handle must be positive.
            if (f == 1) {
                for (int h : s->images) EXPECT_NE(h, -1) << c.id;
                EXPECT_GT(s->sounds[0], 0) << c.id;
            }
        }
        EXPECT_EQ(shakes > 0, c.shakes) << c.id;
        EXPECT_EQ(s->Animate(c.total), 2) << c.id;
        // After the final frame every image and sound handle must be 0.
        for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
        for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
        // The amplitude is reset so a shake left by this spell is not counted as one for the next
        // spell.
        game->shakeAmplitude = 0;
    }
}

}  // namespace

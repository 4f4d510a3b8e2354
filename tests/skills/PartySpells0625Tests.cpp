// The party spells of characters 26 to 30 (625..648): their records by level and caster, the
// cures and hooks, the frames their animations pin, and every animation run to its end with
// the generated placeholder content.
#include <string>
#include <vector>

#include "skills/0600/PartySpells0600.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/CharacterSpellFixture.h"

namespace {

// Adds two searches over the recorded draw calls, so tests can check where a spell drew one of its
// pictures and at what scale.
class Spells0625Test : public CharacterSpellFixture {
public:
    // Whether the frame drew picture `slot` of the spell rotated at (x, y).
    static bool DrewAt(const std::vector<std::string>& log, const CSpell& s, int slot, int x, int y)
    {
        // A match begins with the exact x and y and ends with the picture's handle followed by ",
        // 1, 0)", so any scale and angle in between are accepted.
        const std::string head = "DrawRotaGraph(" + std::to_string(x) + ", " + std::to_string(y) + ", ";
        const std::string tail = ", " + std::to_string(s.images[slot]) + ", 1, 0)";
        for (const std::string& line : log) {
            // rfind(head, 0) == 0 is a prefix test. The size check keeps compare from starting
            // before the beginning of a line shorter than the tail.
            if (line.rfind(head, 0) == 0 && line.size() > tail.size() &&
                line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
                return true;
            }
        }
        return false;
    }
    // The scale of the first rotated draw of picture `slot` at (x, y), or -1.
    static double ScaleAt(const std::vector<std::string>& log, const CSpell& s, int slot, int x, int y)
    {
        for (const std::string& line : log) {
            int lx = 0, ly = 0, handle = 0;
            double scale = 0, angle = 0;
            // Only lines that parse all five leading fields count. The first one with the right
            // position and handle gives the scale, and -1 means there was no such draw.
            if (std::sscanf(line.c_str(), "DrawRotaGraph(%d, %d, %lg, %lg, %d", &lx, &ly, &scale, &angle, &handle) == 5 &&
                lx == x && ly == y && handle == s.images[slot]) {
                return scale;
            }
        }
        return -1;
    }
};

// Slot 0 is the party caster and slot 13 an enemy caster. The level-scaled value steps by 5 %
// truncated: 130 steps by 6 (6.5 truncated), giving 136 at level 2 and 154 at level 5. Enemy rows
// mostly hold fixed values, though 630 in slot 13 matches the party's 261 at level 10.
TEST_F(Spells0625Test, RecordsOfCharactersTwentySixToThirty)
{
    const SpellRecord cases[] = {
        {625, 1, 0, 2, 0, kElementNature, 166, 0, 50, 0, 140, 0, 5800},
        {625, 2, 0, 2, 0, kElementNature, 166, 0, 50, 0, 147, 0, 5800},
        {625, 5, 0, 2, 0, kElementNature, 166, 0, 50, 0, 168, 0, 5800},
        {625, 5, 13, 0, 0, kElementNature, 120, 0, 50, 0, 120, 0, 5800},
        {626, 1, 0, 7, 0, kElementPhysical, 250, 0, 50, 0, 130, -25, 0},
        {626, 2, 0, 7, 0, kElementPhysical, 250, 0, 50, 0, 136, -25, 0},
        {626, 5, 0, 7, 0, kElementPhysical, 250, 0, 50, 0, 154, -25, 0},
        {626, 5, 13, 0, 0, kElementPhysical, 200, 0, 50, 0, 200, -25, 4000},
        {627, 1, 0, 3, 0, kElementSpirit, 100, 0, 50, 0, 125, 25, 5500},
        {627, 2, 0, 3, 0, kElementSpirit, 100, 0, 50, 0, 131, 25, 5500},
        {627, 5, 0, 3, 0, kElementSpirit, 100, 0, 50, 0, 149, 25, 5500},
        {627, 5, 13, 0, 0, kElementSpirit, 100, 0, 50, 0, 100, 0, 5500},
        {630, 1, 0, 2, 0, kElementSpirit, 120, 0, 50, 0, 180, 0, 8000},
        {630, 2, 0, 2, 0, kElementSpirit, 120, 0, 50, 0, 189, 0, 8000},
        {630, 10, 0, 2, 0, kElementSpirit, 120, 0, 50, 0, 261, 0, 8000},
        {630, 10, 13, 2, 0, kElementSpirit, 120, 0, 50, 0, 261, 0, 8000},
        {631, 1, 0, 3, 0, kElementPhysical, 200, 0, 25, 0, 160, 32, 4800},
        {631, 10, 0, 3, 0, kElementPhysical, 200, 0, 25, 0, 232, 32, 4800},
        {632, 1, 0, 4, 20, kElementSpirit, -40, -40, 0, 0, 100, 10000, 3600},
        {632, 10, 0, 4, 20, kElementSpirit, -40, -40, 0, 0, 145, 10000, 3600},
        {633, 1, 0, 1, 10, kElementSpirit, -16, -16, 0, 0, 100, 10000, 6500},
        {633, 10, 0, 1, 10, kElementSpirit, -16, -16, 0, 0, 145, 10000, 6500},
        {635, 1, 0, 4, 0, kElementFire, 0, 150, 50, 0, 150, 0, 5000},
        {635, 10, 0, 4, 0, kElementFire, 0, 150, 50, 0, 213, 0, 5000},
        {635, 10, 13, 0, 0, kElementFire, 0, 140, 50, 0, 140, 10, 5000},
        {636, 10, 0, 6, 3, kElementPhysical, 0, 160, 50, 0, 174, 0, 4000},
        {636, 10, 13, 0, 3, kElementPhysical, 0, 100, 50, 0, 128, 0, 3500},
        {637, 10, 0, 5, 1, kElementMystic, 0, 120, 0, 50, 290, 0, 3600},
        {637, 10, 13, 0, 1, kElementMystic, 0, 70, 0, 50, 175, 10, 3600},
        {638, 1, 0, 5, 3, kElementPhysical, 0, 80, 0, 50, 240, 100, 4000},
        {638, 10, 0, 5, 3, kElementPhysical, 0, 80, 0, 50, 348, 100, 4000},
        {638, 10, 13, 0, 3, kElementPhysical, 0, 100, 0, 50, 100, 100, 4000},
    };
    ExpectRecords(cases);
}

// 627's chances rise by 4 a level (86 at level 1, 102 at level 5). 633 writes -1 with chance 1000
// into entries 0, 1 and 5 only. For 638 an enemy caster gets -60 at entry 14 and 8000 at entry 1,
// where the party gets -20 and 4000. Its entry 14 also falls by 8 a level, against 4 for the
// party.
TEST_F(Spells0625Test, EffectEntriesByLevelAndCaster)
{
    const EffectEntry cases[] = {
        // 627's entries follow the enemy's branch, so they stand for both casters.
        {627, 1, 0, 1, 3000, 86},    {627, 1, 0, 2, 10000, 66},  {627, 1, 0, 5, 10000, 66},
        {627, 5, 0, 1, 3000, 102},   {627, 5, 0, 2, 10000, 82},  {627, 5, 0, 5, 10000, 82},
        {627, 1, 13, 1, 3000, 86},   {627, 1, 13, 5, 10000, 66}, {625, 3, 0, 1, 0, 0},
        {633, 1, 0, 0, -1, 1000},    {633, 1, 0, 1, -1, 1000},   {633, 1, 0, 5, -1, 1000},
        {633, 1, 0, 2, 0, 0},        {633, 1, 0, 4, 0, 0},
        // 638's branch adds on top of the party's entries.
        {638, 1, 0, 14, -20, 100},   {638, 1, 0, 1, 4000, 80},   {638, 1, 0, 2, 16000, 80},
        {638, 5, 0, 14, -36, 100},   {638, 1, 13, 14, -60, 60},  {638, 1, 13, 1, 8000, 60},
        {638, 1, 13, 2, 24000, 60},  {638, 5, 13, 14, -92, 60},  {636, 1, 13, 14, 0, 0},
    };
    ExpectEffectEntries(cases);
}

// With ability 381, 633's cure turns entry 1's 3000 into -1, keeps that entry's aux of 30 and
// leaves a chance of 1000.
TEST_F(Spells0625Test, CureOf633ReplacesAnAbilitysAmountAndKeepsItsChance)
{
    // Ability 381 puts paralysis 3000 (aux 30) on every spell, heals included.
    GiveAbility(1, 381, 1);
    CSpell* s = BuildAs(0, 633, 1);
    EXPECT_EQ(s->effects[1].amount, -1);
    EXPECT_EQ(s->effects[1].aux, 30);
    EXPECT_EQ(s->effects[1].chance, 1000);
    // Whatever chance the abilities left grows by 1000.
    ForgetAbilities(1);
    s = BuildAs(0, 633, 1);
    EXPECT_EQ(s->effects[1].aux, 0);
    EXPECT_EQ(s->effects[0].chance, 1000);
}

TEST_F(Spells0625Test, OrbOf635FallsOntoTheTarget)
{
    // Targets slot 13 so the screen position read below is that unit's.
    battle->targetSlot = 13;
    CSpell* s = Build(635, 1);
    const int tx = s->GetTargetScreenX();
    const int ty = s->GetTargetScreenY();
    for (int f = 0; f <= 39; f++) {
        const std::vector<std::string> log = Record([&] { s->Animate(f); });
        // -1000 marks frames with no pinned height. The orb must be drawn 356 above the target on
        // frames 0 to 2 and 5 below it (ty + 5) on frame 39.
        int height = -1000;
        if (f <= 2) height = 356;
        if (f == 39) height = -5;
        if (height != -1000) {
            EXPECT_TRUE(DrewAt(log, *s, 1, tx, ty - height)) << f;
        }
    }
}

// After frames 0 to 15, six shackle records are live and record 6 is not. Record r sits at ty -
// 120 + 30 r. Its word 3 reads 2400 - 66 × (16 - 3 r), as if it were spawned at frame 3 r and lost
// 66 each frame since: record 0 reads 1344 and record 5 reads 2334.
TEST_F(Spells0625Test, ShacklesOf627StandOverTheTarget)
{
    battle->targetSlot = 14;
    CSpell* s = Build(627, 1);
    for (int f = 0; f <= 15; f++) s->Animate(f);
    const int ty = s->GetTargetScreenY();
    for (int r = 0; r < 6; r++) {
        EXPECT_GT(s->scratch[10 * r], 0) << r;
        EXPECT_EQ(s->scratch[10 * r + 2], ty - 120 + 30 * r) << r;
        EXPECT_EQ(s->scratch[10 * r + 3], 2400 - 66 * (16 - 3 * r)) << r;
    }
    EXPECT_EQ(s->scratch[10 * 6], 0);
}

// Word 3 of the first burst does not fall on frame 39, where word 5 reads 0. It holds on frame 40,
// then falls by 100 on frame 41 and by 200 more on frame 42.
TEST_F(Spells0625Test, BurstsOf626StopAtFrame40AndFallBack)
{
    // Seeded so the burst's random start is the same on each run.
    KitTest_SeedRand(626);
    CSpell* s = Build(626, 1);
    for (int f = 0; f <= 38; f++) s->Animate(f);
    const int32_t before = s->scratch[3];
    s->Animate(39);
    const int32_t out = s->scratch[3];
    EXPECT_GE(out, before);
    EXPECT_EQ(s->scratch[5], 0);
    s->Animate(40);
    EXPECT_EQ(s->scratch[3], out);
    s->Animate(41);
    EXPECT_EQ(s->scratch[3], out - 100);
    s->Animate(42);
    EXPECT_EQ(s->scratch[3], out - 300);
}

TEST_F(Spells0625Test, EveryAnimationRunsToItsEnd)
{
    // All twenty listed spells, 640 to 648 included, run to their end under seed 2065.
    const BlockAnimation cases[] = {
        {625, 38, 85, true, 13},  {626, 65, 120, true, 12}, {627, 18, 64, true, 14},  {630, 30, 70, false, 13},
        {631, 30, 70, true, 15},  {632, 18, 64, false, 0},  {633, 30, 70, false, 1},  {635, 45, 85, true, 16},
        {636, 45, 100, true, 13}, {637, 45, 90, true, 12},  {638, 45, 100, true, 14},  {640, 70, 118, true, 13},
        {641, 55, 104, true, 12}, {642, 70, 118, true, 14}, {643, 60, 118, true, 13},  {644, 55, 104, true, 15},
        {645, 60, 118, true, 13}, {646, 60, 118, true, 16}, {647, 30, 70, false, 2},   {648, 60, 130, true, 12},
    };
    BlockContent content("skills-party.txt");
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(2065);
    PlayBlockToItsEnd(cases);
}

// ---- characters 29 and 30 (640..648)

TEST_F(Spells0625Test, RecordsOfCharactersTwentyNineAndThirty)
{
    // 644 and 648 give an enemy caster in slot 13 the party's values, while 645 and 646 drop to 66
    // and 164 for it. 640's 140 steps by 7 a level to 203 at level 10.
    const SpellRecord cases[] = {
        {640, 1, 0, 6, 3, kElementFire, 0, 156, 0, 50, 140, 60, 3200},
        {640, 10, 0, 6, 3, kElementFire, 0, 156, 0, 50, 203, 60, 3200},
        {641, 1, 0, 5, 3, kElementCold, 0, 170, 0, 50, 110, 10, 4400},
        {641, 10, 0, 5, 3, kElementCold, 0, 170, 0, 50, 155, 10, 4400},
        {642, 10, 0, 5, 3, kElementWind, 0, 112, 0, 50, 261, 20, 4400},
        {643, 10, 0, 5, 3, kElementNature, 0, 136, 0, 50, 190, 20, 4400},
        {644, 1, 0, 6, 0, kElementMystic, 0, 170, 0, 50, 170, 0, 5000},
        {644, 10, 0, 6, 0, kElementMystic, 0, 170, 0, 50, 242, 0, 5000},
        {644, 10, 13, 6, 0, kElementMystic, 0, 170, 0, 50, 242, 0, 5000},
        {645, 1, 0, 5, 3, kElementCold, 0, 128, 0, 50, 140, 0, 4000},
        {645, 5, 0, 5, 3, kElementCold, 0, 128, 0, 50, 168, 0, 4000},
        {645, 5, 13, 0, 3, kElementCold, 0, 66, 0, 50, 164, 0, 4000},
        {646, 1, 0, 5, 3, kElementMystic, 0, 120, 0, 50, 150, 25, 4000},
        {646, 5, 0, 5, 3, kElementMystic, 0, 120, 0, 50, 178, 25, 4000},
        {646, 5, 13, 0, 3, kElementMystic, 0, 66, 0, 50, 164, 25, 4000},
        {647, 1, 0, 5, 10, kElementDark, 0, 0, 0, 0, 100, 10000, 4000},
        {647, 5, 0, 5, 10, kElementDark, 0, 0, 0, 0, 120, 10000, 4000},
        {648, 1, 0, 8, 3, kElementDark, 0, 140, 0, 50, 188, 0, 1800},
        {648, 5, 0, 8, 3, kElementDark, 0, 140, 0, 50, 224, 0, 1800},
        {648, 5, 13, 8, 3, kElementDark, 0, 140, 0, 50, 224, 0, 1800},
    };
    ExpectRecords(cases);
    // 645 and 646 lower entries 10 and 12 by 20 with chance 100 for either caster. 647 writes -1
    // at chance 10000 into entries 0, 1, 2, 4 and 5 and leaves 3 and 6 alone. 648 puts 20000 into
    // entry 2 for both casters.
    const EffectEntry entries[] = {
        {645, 1, 0, 10, -20, 100}, {645, 1, 13, 10, -20, 100}, {646, 1, 0, 12, -20, 100}, {646, 1, 13, 12, -20, 100},
        {647, 1, 0, 0, -1, 10000}, {647, 1, 0, 1, -1, 10000},  {647, 1, 0, 2, -1, 10000}, {647, 1, 0, 4, -1, 10000},
        {647, 1, 0, 5, -1, 10000}, {647, 1, 0, 3, 0, 0},       {647, 1, 0, 6, 0, 0},      {648, 1, 0, 2, 20000, 100},
        {648, 1, 13, 2, 20000, 100},
    };
    ExpectEffectEntries(entries);
}

// With ability 498, the hook raises positive pending damage on the target by 10 % per ability
// level, truncated, when the target has poison, paralysis or silence (entries 0, 1 and 5). Level 2
// turns 1234 into 1480 (1480.8), level 5 turns 1000 into 1500, and level 3 turns 5000000000 into
// 6500000000, in 64 bits. More ailments add nothing more. No ability, no ailment, zero or a heal
// leaves the value as it is.
TEST_F(Spells0625Test, HookOf645And646StrikesAilingTargetsHarder)
{
    struct Case {
        int id, ability;
        int poison, paralysis, silence;
        int64_t pending, after;
    };
    const Case cases[] = {
        {645, 2, 3000, 0, 0, 1234, 1480},
        {646, 2, 0, 0, 5000, 1234, 1480},
        {645, 2, 3000, 3000, 3000, 1234, 1480},  // three ailments give the same bonus
        {646, 5, 0, 2000, 0, 1000, 1500},
        {645, 0, 3000, 0, 0, 1234, 1234},
        {645, 2, 0, 0, 0, 1234, 1234},
        {645, 2, 3000, 0, 0, 0, 0},
        {646, 2, 3000, 0, 0, -300, -300},
        {645, 3, 3000, 0, 0, 5000000000LL, 6500000000LL},
    };
    for (const Case& c : cases) {
        ForgetAbilities(1);
        // An ability level of 0 in a case means the ability is not given at all.
        if (c.ability) GiveAbility(1, 498, c.ability);
        foe->status[0].value = c.poison;
        foe->status[1].value = c.paralysis;
        foe->status[5].value = c.silence;
        CSpell* s = BuildAs(0, c.id, 1);
        battle->pendingHp[13] = c.pending;
        battle->pendingHp[14] = 700;  // an empty slot is passed over
        s->OnImpact();
        EXPECT_EQ(battle->pendingHp[13], c.after) << c.id << " " << c.ability << " " << c.pending;
        EXPECT_EQ(battle->pendingHp[14], 700);
    }
}

// 647 on an ally in slot 1 sets the pending heal to half of max HP, truncated and negative: 999
// gives -499. The lowered entries 10 and 16 are reset along with their aux, and the raised entry
// 11 keeps 30 and aux 2.
TEST_F(Spells0625Test, HookOf647HealsHalfAndClearsLowerings)
{
    CUnit* ally = Put(1, 2);
    ally->stats[StatMaxHp] = 999;
    ally->status[10] = {-20, 3};
    ally->status[11] = {30, 2};
    ally->status[16] = {-5, 1};
    battle->actorSlot = 0;
    battle->targetSlot = 1;
    CSpell* s = Build(647, 1);
    battle->pendingHp[1] = 0;
    s->OnImpact();
    EXPECT_EQ(battle->pendingHp[1], -499);
    EXPECT_EQ(ally->status[10].value, 0);
    EXPECT_EQ(ally->status[10].aux, 0);
    EXPECT_EQ(ally->status[11].value, 30);
    EXPECT_EQ(ally->status[11].aux, 2);
    EXPECT_EQ(ally->status[16].value, 0);
    // Nobody in the slot any more: nothing changes.
    battle->targetSlot = 2;
    // The ASSERT makes sure slot 2 is really empty, so the unchanged pending value below comes
    // from a missing unit.
    ASSERT_EQ(battle->GetUnit(2), nullptr);
    s = Build(647, 1);
    battle->pendingHp[2] = 0;
    s->OnImpact();
    EXPECT_EQ(battle->pendingHp[2], 0);
}

// Spells 640 to 644 share a light drawn as picture 1 at x 400. It climbs from 300 at frame 0,
// through 291 and 238, to 205 at frame 26 and stays there. After frame 29 the height word reads
// 20545 for every one of them.
TEST_F(Spells0625Test, TheCommonLightClimbsAndSettles)
{
    struct Case {
        int frame, height;
    };
    const Case cases[] = {{0, 300}, {1, 291}, {9, 238}, {26, 205}, {27, 205}, {29, 205}};
    for (int id : {640, 641, 642, 643, 644}) {
        CSpell* s = Build(id, 1);
        // next walks the checkpoint table in step with the frames, so each checkpoint is tested on
        // exactly its own frame.
        int next = 0;
        for (int f = 0; f <= 29; f++) {
            const std::vector<std::string> log = Record([&] { s->Animate(f); });
            if (next < 6 && cases[next].frame == f) {
                EXPECT_TRUE(DrewAt(log, *s, 1, 400, cases[next].height)) << id << " frame " << f;
                next++;
            }
        }
        EXPECT_EQ(s->scratch[kLightHeightWord], 20545) << id;
    }
    // 640's glare shows in whole scales only, first at frame 37.
    CSpell* s = Build(640, 1);
    for (int f = 0; f <= 37; f++) {
        const std::vector<std::string> log = Record([&] { s->Animate(f); });
        if (f >= 30) {
            // Picture 7 at (400, 205) is drawn at scale 0 on frames 30 to 36 and at scale 1 on
            // frame 37, never at a fraction in between.
            EXPECT_EQ(ScaleAt(log, *s, 7, 400, 205), f < 37 ? 0.0 : 1.0) << f;
        }
    }
}

// The shake amplitude is 0 through frame 29, jumps to 20 at frame 30, falls to 1 by frame 49 and
// to 0 at 52, then goes negative from frame 53, reaching -23 at frame 119. It returns to 0 at 120
// and stays there through 129.
TEST_F(Spells0625Test, ShakeOf648GoesNegativeAndStops)
{
    CSpell* s = Build(648, 1);
    struct Case {
        int frame, amplitude;
    };
    const Case cases[] = {{29, 0}, {30, 20}, {49, 1}, {52, 0}, {53, -1}, {100, -16}, {119, -23}, {120, 0}, {129, 0}};
    int next = 0;
    for (int f = 0; f < 130; f++) {
        s->Animate(f);
        if (next < 9 && cases[next].frame == f) {
            EXPECT_EQ(game->shakeAmplitude, cases[next].amplitude) << f;
            next++;
        }
    }
    // All nine checkpoints must have been met, so a frame that is never reached cannot pass
    // unnoticed.
    EXPECT_EQ(next, 9);
}

// With ability 497, the gauge after the light's impact depends on one random draw. Draws of 11 or
// below give a raised value: 7200 for 641, 7500 for 644 and 6600 for 640 on a draw of 0. Draws of
// 12 and above leave the action value in the spell's record: 4400, 3200 and 5000.
TEST_F(Spells0625Test, GaugeAfterTheCommonLightWithAbility497)
{
    struct Case {
        int id, draw;
        int gauge;
    };
    const Case cases[] = {
        {641, 11, 7200}, {640, 0, 6600}, {644, 11, 7500}, {641, 12, 4400}, {640, 50, 3200}, {644, 99, 5000},
    };
    GiveAbility(1, 497, 1);
    for (const Case& c : cases) {
        CSpell* s = BuildAs(0, c.id, 1);
        battle->pendingHp[13] = 0;
        // The current skill and the animation and impact fields are set before each call, so every
        // case enters UpdateExecution from the same state.
        game->battleAnimation = 1;
        battle->currentSkill = s;
        battle->animateResult = 1;
        battle->impactState = 0;
        KitTest_ClearRandQueue();
        KitTest_QueueRand({c.draw});
        battle->UpdateExecution();
        EXPECT_EQ(battle->gauges[0], c.gauge) << c.id << " " << c.draw;
        // Exactly the one queued draw is used.
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }
}

}  // namespace

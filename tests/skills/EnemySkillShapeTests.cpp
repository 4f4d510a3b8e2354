// The enemy skills 20063..20085 and 20115 and the shapes they share with later blocks: their
// records by level, the births of their layers, the frames the shapes pin, the two hooks and
// every animation run to its end on the listed content.
#include <string>

#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"
#include "tests/skills/BlockContent.h"
#include "tests/skills/EnemySkillRecord.h"
#include "tests/skills/SkillFixture.h"

namespace {

// Fixture for the shape tests. Impact runs one skill's battle-side hook, with caster and target
// chosen separately. FlashAmount reads, from a recorded call log, the additive blend amount in
// force when a white box covering the whole 800×600 screen is drawn.
class EnemyShapeTest : public SkillFixture {
public:
    // Runs the battle's impact update for a skill an enemy has just animated.
    void Impact(int id, int caster, int target)
    {
        // Slots are set before Build so the skill is built for this caster and aimed at this
        // target. impactState and animateResult are written only after Build, so UpdateExecution
        // reads these values and not any that Build might leave.
        game->battleAnimation = 1;
        battle->actorSlot = caster;
        battle->targetSlot = target;
        Build(id, 1);
        battle->impactState = 0;
        battle->animateResult = 1;
        battle->UpdateExecution();
    }

    // The amount of the additive blend set just before the index-th white full-screen box.
    static int FlashAmount(const std::vector<std::string>& log)
    {
        // Starts at 1 because each box is judged by the line just before it. A box at index 0 has
        // no such line and is passed over. Only the first matching box is used.
        for (size_t k = 1; k < log.size(); k++) {
            if (log[k] != "DrawBox(0, 0, 800, 600, 16777215, 1)") continue;
            const std::string& blend = log[k - 1];
            // -9999 is the answer when the box is not directly preceded by an additive blend call,
            // and also when no white box appears at all. No expected amount equals it, so either
            // case fails the comparison.
            if (blend.rfind("SetDrawBlendMode(2, ", 0) != 0) return -9999;
            // The prefix "SetDrawBlendMode(2, " is 20 characters long, so for "SetDrawBlendMode(2,
            // 238)" the substring is "238)". stoi stops at the ')' and gives 238.
            return std::stoi(blend.substr(20));
        }
        return -9999;
    }
};

// Only attack and power change with the level. Cost is left out because the test supplies it, and
// the element is the single one expected to be set.
struct RecordCaseShape {
    int id;
    int targetKind, element;
    int attack[3];  // at levels 1, 2, 3
    int magic, defence, mind, defenceWeight, mindWeight;
    int power[3];
    int accuracy, actionValue;
};

// Each row is checked at levels 1 to 3. Only 20078 and 20083 give attack coefficients other than
// zero, and 20083 is the only row whose attack changes from level to level: 50, 51, 52.
const RecordCaseShape kRecordsShape[] = {
    {20063, 3, kFire, {0, 0, 0}, 50, 0, 0, 0, 50, {100, 100, 100}, 0, 5500},
    {20064, 3, kCold, {0, 0, 0}, 50, 0, 0, 0, 50, {100, 100, 100}, 0, 5500},
    {20065, 3, kMagic, {0, 0, 0}, 50, 0, 0, 0, 50, {100, 100, 100}, 0, 5500},
    {20066, 3, kNature, {0, 0, 0}, 50, 0, 0, 0, 50, {100, 100, 100}, 0, 5000},
    {20067, 3, kWind, {0, 0, 0}, 50, 0, 0, 0, 50, {100, 100, 100}, 0, 5000},
    {20068, 3, kFire, {0, 0, 0}, 60, 0, 0, 0, 50, {100, 100, 100}, 0, 3800},
    {20069, 3, kCold, {0, 0, 0}, 60, 0, 0, 0, 50, {100, 100, 100}, 0, 3800},
    {20070, 3, kMagic, {0, 0, 0}, 60, 0, 0, 0, 50, {100, 100, 100}, 0, 3800},
    {20071, 13, kNature, {0, 0, 0}, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, -1},
    {20072, 3, kNature, {0, 0, 0}, 60, 0, 0, 0, 50, {100, 105, 110}, 0, 4000},
    {20073, 3, kWind, {0, 0, 0}, 60, 0, 0, 0, 50, {100, 105, 110}, 0, 3800},
    {20074, 0, kNether, {0, 0, 0}, 100, 0, 0, 0, 50, {100, 100, 100}, 0, 4200},
    {20075, 3, kNature, {0, 0, 0}, 50, 0, 0, 0, 50, {100, 105, 110}, 0, 7000},
    {20076, 0, kPhys, {50, 50, 50}, 0, 0, 0, 50, 0, {300, 300, 300}, 0, 5000},
    {20077, 3, kNature, {0, 0, 0}, 0, 0, 0, 0, 0, {0, 0, 0}, 0, -1},
    {20078, 3, kNature, {33, 33, 33}, 0, 0, 0, 50, 0, {100, 105, 110}, 0, 5000},
    {20079, 13, kNature, {-100, -100, -100}, -100, 0, 0, 0, 0, {100, 105, 110}, 10000, 6600},
    {20080, 20, kNature, {0, 0, 0}, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, 7500},
    {20081, 3, kNature, {0, 0, 0}, 0, 0, 0, 0, 0, {0, 0, 0}, 10000, 0},
    {20082, 20, kWind, {-150, -150, -150}, -150, 0, 0, 0, 0, {0, 0, 0}, 10000, 7000},
    {20083, 3, kPhys, {50, 51, 52}, 0, 0, 0, 50, 0, {150, 150, 150}, 20, 3000},
    {20084, 3, kWind, {0, 0, 0}, 70, 0, 0, 0, 50, {150, 157, 164}, 0, 4000},
    {20085, 3, kNether, {0, 0, 0}, 100, 0, 0, 0, 50, {120, 126, 132}, 0, 1000},
    {20115, 3, kMagic, {0, 0, 0}, 150, 0, 0, 0, 50, {150, 157, 164}, 0, 500},
};

// A skill may have several rows, one per entry it writes; 20071, for example, has five, covering
// entries 10 to 14. Any entry with no row must read zero in amount, aux and chance.
struct EntryCaseShape {
    int id, entry;
    int amount[3];  // at levels 1, 2, 3
    int chance[3];
};

// For the first eight ids the chance rises by one per level: 20063 entry 10 gives 100, 101 and 102
// at levels 1, 2 and 3, while its amount stays -40.
const EntryCaseShape kEntriesShape[] = {
    {20063, 10, {-40, -40, -40}, {100, 101, 102}},  {20064, 11, {-40, -40, -40}, {100, 101, 102}},
    {20065, 12, {-40, -40, -40}, {100, 101, 102}},  {20066, 13, {-40, -40, -40}, {100, 101, 102}},
    {20067, 14, {-40, -40, -40}, {100, 101, 102}},  {20068, 3, {100, 100, 100}, {100, 101, 102}},
    {20069, 2, {10000, 10000, 10000}, {100, 101, 102}}, {20070, 3, {30000, 30000, 30000}, {100, 101, 102}},
    {20071, 10, {16, 16, 16}, {100, 100, 100}},     {20071, 11, {16, 16, 16}, {100, 100, 100}},
    {20071, 12, {16, 16, 16}, {100, 100, 100}},     {20071, 13, {16, 16, 16}, {100, 100, 100}},
    {20071, 14, {16, 16, 16}, {100, 100, 100}},     {20072, 0, {8000, 10000, 12000}, {100, 100, 100}},
    {20073, 1, {4000, 5000, 6000}, {100, 100, 100}}, {20074, 6, {100, 100, 100}, {81, 82, 83}},
    {20075, 11, {-50, -50, -50}, {100, 100, 100}},  {20075, 13, {-50, -50, -50}, {100, 100, 100}},
    {20076, 1, {8000, 9000, 10000}, {100, 100, 100}}, {20077, 10, {-16, -16, -16}, {100, 100, 100}},
    {20077, 11, {-16, -16, -16}, {100, 100, 100}},  {20077, 12, {-16, -16, -16}, {100, 100, 100}},
    {20077, 13, {-16, -16, -16}, {100, 100, 100}},  {20077, 14, {-16, -16, -16}, {100, 100, 100}},
    {20078, 14, {-50, -50, -50}, {100, 100, 100}},  {20082, 11, {100, 100, 100}, {100, 100, 100}},
    {20082, 13, {100, 100, 100}, {100, 100, 100}},  {20082, 14, {100, 100, 100}, {100, 100, 100}},
    {20085, 0, {6600, 6600, 6600}, {66, 66, 66}},   {20085, 1, {3300, 3300, 3300}, {66, 66, 66}},
    {20085, 2, {6600, 6600, 6600}, {66, 66, 66}},   {20085, 3, {100, 100, 100}, {66, 66, 66}},
};

TEST_F(EnemyShapeTest, RecordsAndEntriesByLevel)
{
    // Every record below is expected to cost 2, the value written here into status 21 of unit 13.
    battle->units[13]->status[21].value = 2;
    for (const RecordCaseShape& c : kRecordsShape) {
        for (int level = 1; level <= 3; level++) {
            CSpell* s = BuildByFoe(c.id, level);
            ASSERT_NE(s, nullptr) << c.id;
            const std::string what = std::to_string(c.id) + " level " + std::to_string(level);
            ExpectEnemySkillRecord(*s, c.id,
                                   {2, c.targetKind, c.element, c.attack[level - 1], c.magic, c.defence, c.mind,
                                    c.defenceWeight, c.mindWeight, c.power[level - 1], c.accuracy, c.actionValue},
                                   what);
            // Every entry is checked, not just the listed ones. The expected value comes from the
            // last matching row in kEntriesShape; aux is always expected to be 0 here, because no
            // foe-built skill carries ability bonuses.
            for (int e = 0; e < kSkillEffectEntries; e++) {
                SkillEffectEntry expected = {0, 0, 0};
                for (const EntryCaseShape& k : kEntriesShape) {
                    // Example: 20072 entry 0 at level 2 expects amount 10000 and chance 100.
                    if (k.id == c.id && k.entry == e) expected = {k.amount[level - 1], 0, k.chance[level - 1]};
                }
                EXPECT_EQ(s->effects[e].amount, expected.amount) << what << " entry " << e;
                EXPECT_EQ(s->effects[e].aux, 0) << what << " entry " << e;
                EXPECT_EQ(s->effects[e].chance, expected.chance) << what << " entry " << e;
            }
        }
    }
}

TEST_F(EnemyShapeTest, EntriesAddToWhatTheCastersAbilitiesLeft)
{
    // A party member with the poison mastery (5000, aux 100, chance 25) casting the spores.
    GiveAbility(1, 140, 1);
    battle->actorSlot = 0;
    battle->targetSlot = 13;
    CSpell* s = Build(20072, 3);
    // The skill adds to what the ability left rather than replacing it: 5000 + 12000 = 17000 in
    // amount and 25 + 100 = 125 in chance. The table gives aux 0, so the 100 seen here is the
    // ability's own.
    EXPECT_EQ(s->effects[0].amount, 5000 + 12000);
    EXPECT_EQ(s->effects[0].aux, 100);
    EXPECT_EQ(s->effects[0].chance, 25 + 100);
}

// ---- the layers' births

TEST_F(EnemyShapeTest, LayersBearTheirCountsAndPlaces)
{
    // lastFrame is the last frame animated before counting; live is the number of live records
    // expected in group after that frame.
    struct Case {
        int id, lastFrame;
        ParticleGroup group;
        int live;
    };
    const Case cases[] = {
        {20063, 0, {100, 999}, 6},     // two near the centre and four across, on the same frame
        {20063, 0, {1000, 1499}, 1},
        {20068, 0, {0, 99}, 4},
        {20072, 2, {0, 499}, 12},
        {20075, 0, {0, 499}, 6},       // both fronts of dust
        {20075, 0, {500, 999}, 5},
        {20076, 15, {0, 99}, 6},
        {20078, 19, {300, 599}, 80},
        {20083, 45, {0, 299}, 92},
        {20084, 0, {0, 499}, 6},
        {20085, 28, {0, 99}, 8},
        {20115, 54, {1000, 1499}, 55},
    };
    // A single seed serves every case in order, so each count is checked under the draws left over
    // by the cases before it. Reordering or inserting rows changes what later rows see.
    KitTest_SeedRand(63);
    for (const Case& c : cases) {
        CSpell* s = BuildByFoe(c.id);
        // Frames run one by one from 0, because each frame builds on the state the previous one
        // left.
        for (int f = 0; f <= c.lastFrame; f++) s->Animate(f);
        // group.first appears in the message to tell apart the two rows for 20063 and the two for
        // 20075.
        EXPECT_EQ(s->CountLive(c.group), c.live) << c.id << " records " << c.group.first;
    }
    // The k-th ring of 20076 stands 30 px below the first, which is 120 px above the target.
    CSpell* rings = BuildByFoe(20076);
    for (int f = 0; f <= 15; f++) rings->Animate(f);
    // Field 2 holds the ring's y. Ring 0 is at 390 and ring 5 at 540.
    for (int k = 0; k < 6; k++) EXPECT_EQ(rings->ScratchRecord({0, 99}, k)[2], 510 - 120 + 30 * k) << k;
    // The emitters of 20085 ring the target from its top, clockwise.
    CSpell* embers = BuildByFoe(20085);
    for (int f = 0; f <= 28; f++) embers->Animate(f);
    // Record 0 sits at x 80 and y 440; record 2 sits 180 px to its right, at x 260 and y 500.
    EXPECT_EQ(embers->ScratchRecord({0, 99}, 0)[1], 80);
    EXPECT_EQ(embers->ScratchRecord({0, 99}, 0)[2], 510 - 10 - 60);
    EXPECT_EQ(embers->ScratchRecord({0, 99}, 2)[1], 80 + 180);
    EXPECT_EQ(embers->ScratchRecord({0, 99}, 2)[2], 500);
}

TEST_F(EnemyShapeTest, RisingFieldFillsItsTwoHundredRecordsOnFrameThirtyNine)
{
    struct Case {
        int id;
        int liveAt38, liveAt39;
        int yFrom, yTo;
    };
    // yFrom and yTo are in pixels, while record field 2 stores y in thousandths of a pixel. 20079
    // fills all 200 records, but 20081 stops at 120.
    for (const Case c : {Case{20079, 195, 200, 0, 600}, Case{20081, 117, 120, 440, 640}}) {
        CSpell* s = BuildByFoe(c.id);
        // The seed is set after the build, so the counts depend only on the draws the animation
        // itself makes.
        KitTest_SeedRand(79);
        for (int f = 0; f <= 38; f++) s->Animate(f);
        EXPECT_EQ(s->CountLive({0, 199}), c.liveAt38) << c.id;
        s->Animate(39);
        EXPECT_EQ(s->CountLive({0, 199}), c.liveAt39) << c.id;
        // Frame 40 adds nothing: the count stays at the value from frame 39.
        s->Animate(40);
        EXPECT_EQ(s->CountLive({0, 199}), c.liveAt39) << c.id;
        // The last born has been drawn once and moved once, less than 3 px up.
        const int32_t* last = s->ScratchRecord({0, 199}, c.liveAt39 - 1);
        EXPECT_EQ(last[0], 3) << c.id;
        // The lower bound leaves 6 px, looser than the 3 px the comment above gives. For 20081, y
        // must lie between 434000 and 640000.
        EXPECT_GE(last[2], c.yFrom * 1000 - 6000) << c.id;
        EXPECT_LE(last[2], c.yTo * 1000) << c.id;
    }
}

// ---- shape 20082

TEST_F(EnemyShapeTest, RingsAndStreaksLoadOnFrameOneAndRingsFadeInTurn)
{
    // content stays alive until the end of the test, across every Animate call below.
    BlockContent content("skills-enemy.txt");
    CSpell* s = BuildByFoe(20082);
    // Frame 0 loads no picture and draws only one box, so images[0] stays 0 until frames 1 to 4
    // have run.
    const std::vector<std::string> first = Record([&] { s->Animate(0); });
    EXPECT_TRUE(Starting(first, "LoadGraph").empty());
    EXPECT_EQ(Starting(first, "DrawBox").size(), 1u);  // the veil; the rest draws with no picture
    EXPECT_EQ(s->images[0], 0);
    // The last additive blend of a frame is the highest ring's.
    auto lastAdd = [&](int f) {
        const std::vector<std::string> adds = Starting(Record([&] { s->Animate(f); }), "SetDrawBlendMode(2, ");
        return adds.empty() ? std::string() : adds.back();
    };
    for (int f = 1; f <= 4; f++) s->Animate(f);
    EXPECT_NE(s->images[0], 0);
    EXPECT_NE(s->images[1], 0);
    // The blend runs 0 on frame 5, 25 on frame 6 and 255 on frame 30. Frames 7 to 29 run
    // unrecorded in between, so the fade stays in step.
    EXPECT_EQ(lastAdd(5), "SetDrawBlendMode(2, 0)");
    EXPECT_EQ(lastAdd(6), "SetDrawBlendMode(2, 25)");
    for (int f = 7; f <= 29; f++) s->Animate(f);
    EXPECT_EQ(lastAdd(30), "SetDrawBlendMode(2, 255)");
    // The skill returns 1 from frame 31 up to frame 49; frame 50 is the first to return 2.
    for (int f = 31; f <= 49; f++) EXPECT_EQ(s->Animate(f), 1);
    const std::vector<std::string> end = Record([&] { EXPECT_EQ(s->Animate(50), 2); });
    EXPECT_EQ(Starting(end, "DeleteGraph").size(), 2u);
    EXPECT_EQ(Starting(end, "DeleteSoundMem").size(), 1u);
    const std::vector<std::string> after = Record([&] {
        for (int f = 51; f <= 90; f++) EXPECT_EQ(s->Animate(f), 2);
    });
    // The streamed after[0] is evaluated only if the expectation fails, which happens only when
    // after is not empty.
    EXPECT_TRUE(after.empty()) << after[0];
}

// ---- 20115

TEST_F(EnemyShapeTest, LongBurstFlashesAndShakesByItsFrames)
{
    CSpell* s = BuildByFoe(20115);
    KitTest_SeedRand(115);
    struct Flash {
        int frame, amount;
    };
    const Flash flashes[] = {{120, 10}, {139, 238}, {140, 120}, {147, 15}};
    for (int f = 0; f < 148; f++) {
        bool flashes_here = false;
        for (const Flash& fl : flashes) {
            if (fl.frame != f) continue;
            flashes_here = true;
            EXPECT_EQ(FlashAmount(Record([&] { s->Animate(f); })), fl.amount) << f;
        }
        if (!flashes_here) s->Animate(f);
        // Expected shake by frame: -1 on frame 10, and (f - 20) / 5 + 1 on frames 16 to 69.
        // Division truncates toward zero, so frames 16 to 24 give 1, frame 25 gives 2 and frame 69
        // gives 10. From 70 to 139 it is 20, and 0 everywhere else.
        int shake = 0;
        if (f == 10) shake = -1;
        if (f >= 16 && f <= 69) shake = (f - 20) / 5 + 1;
        if (f >= 70 && f <= 139) shake = 20;
        EXPECT_EQ(game->shakeAmplitude, shake) << f;
        if (f == 70) {
            // Everything that flowed in now flies out.
            for (SkillParticle p : s->Live({1000, 1499})) EXPECT_GE(p[5], 2000) << p.record;
        }
    }
    // After frame 147 the shake is back to 0, and frame 148 ends the animation.
    EXPECT_EQ(game->shakeAmplitude, 0);
    EXPECT_EQ(s->Animate(148), 2);
}

// ---- the hooks

TEST_F(EnemyShapeTest, DrainingMotesEmptyTheOccupiedFrontGaugesAndTheCasters)
{
    // Slot 0 is occupied before these puts, because its gauge is expected to be emptied as well.
    Put(1, 2);
    Put(3, 3);
    Put(5, 4);
    for (int32_t& g : battle->gauges) g = 7000;
    // The enemy in slot 13 aims at party slot 0. Every gauge starts at 7000, so a 0 shows exactly
    // which gauges the hook or the action value reached.
    Impact(20081, 13, 0);
    EXPECT_EQ(battle->gauges[0], 0);
    EXPECT_EQ(battle->gauges[1], 0);
    EXPECT_EQ(battle->gauges[2], 7000);  // empty
    EXPECT_EQ(battle->gauges[3], 0);
    EXPECT_EQ(battle->gauges[5], 7000);  // the reserve is left alone
    EXPECT_EQ(battle->gauges[13], 0);    // the action value
}

TEST_F(EnemyShapeTest, RemakingReplacesTheFirstEnemyStanding)
{
    // A remade unit is told from the old one by what it carries, not by its address: the
    // allocator may hand the new unit the old one's memory. The mark is a poison of 5 and 1 HP.
    const auto mark = [](CUnit* u) {
        u->status[0].value = 5;
        u->hp = 1;
    };
    const auto marked = [](const CUnit* u) { return u->status[0].value == 5 && u->hp == 1; };

    // The caster alone, in slot 14: it is remade and the new unit takes the action value.
    DeleteUnit(battle->units[13]);
    battle->units[13] = nullptr;
    mark(Put(14, 101));
    battle->gauges[14] = 1234;
    Impact(20080, 14, 14);
    ASSERT_NE(battle->units[14], nullptr);
    // Whatever the slot held before, the remade unit is unit 172 and starts at full HP.
    EXPECT_EQ(battle->units[14]->unitId, 172);
    EXPECT_FALSE(marked(battle->units[14]));
    EXPECT_EQ(battle->units[14]->hp, battle->units[14]->stats[StatMaxHp]);
    // 7500 is 20080's action value from the record table; it replaces the 1234 set above.
    EXPECT_EQ(battle->gauges[14], 7500);

    // Another enemy below the caster is remade with its gauge; the caster stays, mark and all.
    mark(Put(12, 101));
    mark(battle->units[14]);
    battle->gauges[12] = 4321;
    Impact(20080, 14, 14);
    ASSERT_NE(battle->units[12], nullptr);
    EXPECT_EQ(battle->units[12]->unitId, 172);
    EXPECT_FALSE(marked(battle->units[12]));
    // The remade unit in 12 keeps that slot's 4321. Only the caster's gauge is set to the action
    // value again.
    EXPECT_EQ(battle->gauges[12], 4321);
    ASSERT_NE(battle->units[14], nullptr);
    EXPECT_TRUE(marked(battle->units[14]));
    EXPECT_EQ(battle->gauges[14], 7500);
}

// ---- every animation to its end

TEST_F(EnemyShapeTest, EveryAnimationRunsToItsEndWithItsListedContent)
{
    // Each run goes to PlayToItsEnd in order under a single seed, so the order of the rows decides
    // which random draws each run gets.
    const AnimationRun cases[] = {
        {20063, 60, 30, true},  {20064, 60, 30, true},  {20065, 60, 30, true},   {20066, 60, 30, true},
        {20067, 60, 30, true},  {20068, 78, 34, false}, {20069, 78, 34, false},  {20070, 78, 34, false},
        {20071, 80, 40, false}, {20072, 50, 15, false}, {20073, 50, 15, false},  {20074, 70, 30, false},
        {20075, 70, 15, false}, {20076, 60, 30, false}, {20077, 80, 40, false},  {20078, 60, 20, true},
        {20079, 70, 30, false}, {20080, 70, 30, false}, {20081, 70, 30, false},  {20082, 50, 20, false},
        {20083, 60, 30, true},  {20084, 60, 30, false}, {20085, 100, 40, true},  {20115, 148, 100, true},
    };
    // content stays alive for every run below.
    BlockContent content("skills-enemy.txt");
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(2063);
    for (const AnimationRun& c : cases) PlayToItsEnd(c);
}

}  // namespace

/*
 * Checks the drawing side of a skill: the darkening veil, the per-frame result contract (0 before
 * the impact, 1 from the impact, 2 once the body is over), the release of loaded pictures and
 * sounds, the flash, minimal and strike bodies, screen shake, and the particle records kept in the
 * skill's scratch words. Most checks run the kit in recording mode and compare the logged calls,
 * or queue random draws so that particle words can be predicted. The fixture gives the battle its
 * own game system, so the scene timer and shake amplitude a skill touches can be read back from
 * it. Use replaces the battle's current skill each time.
 */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/CGameSystem.h"
#include "tests/battle/BattleFixture.h"

namespace {

// A skill with a plain body: the veil, the impact report and a count of its hook calls.
class TimedSpell : public CSpell {
public:
    // Frame count handed to BeginFrame; a test may change it before Animate runs.
    int total = 60;
    // Frame from which Animate reports the impact.
    int impact = 25;
    // Counts OnImpact calls and keeps the scene timer of the last one, -1 until the hook runs.
    int impacts = 0;
    int impactTimer = -1;

    // Past total it returns kAnimateDone without drawing; otherwise it draws the veil with hold
    // 160 and returns whether the impact frame has been reached.
    int Animate(int frame) override
    {
        if (!BeginFrame(frame, total, impact)) return kAnimateDone;
        DarkenScreen(frame, 160);
        return ImpactReached(frame);
    }
    void OnImpact() override
    {
        impacts++;
        impactTimer = system->sceneTimer;
    }
};

struct SpellAnimTest : BattleFixture {
    std::unique_ptr<CGameSystem> game;

    // Gives the battle its own game system, so skills read and write sceneTimer and shakeAmplitude
    // on an object the tests can inspect.
    void SetUp() override
    {
        BattleFixture::SetUp();
        game = std::make_unique<CGameSystem>();
        battle->system = game.get();
    }
    void TearDown() override
    {
        // Recording is turned off first so a check that fails inside Record does not leave it on
        // for the next test; the game goes last because battle->system still points at it.
        KitTest_SetRecording(false);
        BattleFixture::TearDown();
        game.reset();
    }
    template <class T>
    T* Use()
    {
        // The previous skill is deleted before the new one is bound, so each Use leaves one skill
        // in currentSkill, with id 99999 at level 1.
        DeleteSpell(battle->currentSkill);
        T* s = new T();
        s->BindToBattle(battle.get(), 99999, 1, "test");
        battle->currentSkill = s;
        return s;
    }
    std::vector<std::string> Record(const std::function<void()>& body)
    {
        // Only the calls that body makes are captured: the log is cleared before it runs and
        // recording is stopped after it.
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        body();
        KitTest_SetRecording(false);
        return KitTest_TakeLog();
    }
};

std::vector<std::string> Starting(const std::vector<std::string>& log, const std::string& prefix)
{
    // Keeps the log lines that begin with prefix; rfind from position 0 is a prefix test.
    std::vector<std::string> out;
    for (const std::string& line : log) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

// ---- the veil

TEST_F(SpellAnimTest, DarkenScreenRisesHoldsAndFalls)
{
    // The cases trace a rise of hold/10 per frame (an integer step, so 128 rises by 12), a hold,
    // and from total-10 a fall by the same step: total 50, hold 128 gives 128 - 12 = 116 at frame
    // 41 and 128 - 108 = 20 at frame 49. With total 15 the fall would start at frame 5, yet frame
    // 9 still rises to 90, and frame 10 is 100 - 5*10 = 50.
    struct Case {
        int total, hold, frame, amount;
    };
    const Case cases[] = {
        {60, 100, 0, 0},   {60, 100, 1, 10},  {60, 100, 9, 90},   {60, 100, 10, 100},
        {60, 100, 49, 100}, {60, 100, 50, 100}, {60, 100, 51, 90}, {60, 100, 59, 10},
        {60, 160, 9, 144},  {60, 160, 10, 160}, {60, 160, 50, 160}, {60, 160, 59, 16},
        {50, 128, 1, 12},   {50, 128, 9, 108},  {50, 128, 10, 128}, {50, 128, 39, 128},
        {50, 128, 40, 128}, {50, 128, 41, 116}, {50, 128, 49, 20},
        {60, 0, 0, 0},      {60, 0, 30, 0},     {60, 0, 59, 0},
        {15, 100, 5, 50},   {15, 100, 9, 90},   {15, 100, 10, 50},  // short bodies: the rise wins
    };
    TimedSpell* s = Use<TimedSpell>();
    for (const Case& c : cases) {
        // Setting totalFrames directly lets DarkenScreen be checked without going through
        // BeginFrame.
        s->totalFrames = c.total;
        std::vector<std::string> log = Record([&] { s->DarkenScreen(c.frame, c.hold); });
        // Each call draws one 800x600 box inside a mode-1 blend and then restores mode 0 at 255.
        EXPECT_EQ(log, (std::vector<std::string>{"SetDrawBlendMode(1, " + std::to_string(c.amount) + ")",
                                                 "DrawBox(0, 0, 800, 600, 0, 1)", "SetDrawBlendMode(0, 255)"}))
            << c.total << " " << c.hold << " " << c.frame;
    }
}

TEST_F(SpellAnimTest, ASixtyFrameBodyDarkensEveryFrameAndStopsAtItsEnd)
{
    TimedSpell* s = Use<TimedSpell>();
    s->total = 60;
    std::vector<std::string> amounts;
    std::vector<std::string> log = Record([&] {
        // Frames 0 to 61 run past the end, so the last two reach BeginFrame's early return.
        for (int f = 0; f <= 61; f++) s->Animate(f);
    });
    // substr(20) drops the 20 characters of "SetDrawBlendMode(1, ", leaving the amount and its
    // closing parenthesis.
    for (const std::string& line : Starting(log, "SetDrawBlendMode(1, ")) amounts.push_back(line.substr(20));
    ASSERT_EQ(amounts.size(), 60u);  // frames 60 and 61 draw nothing
    EXPECT_EQ(amounts[0], "0)");
    // Frame 9 is 9*16 = 144; frames 10 to 50 hold 160; frame 59 is 160 - 9*16 = 16.
    EXPECT_EQ(amounts[9], "144)");
    EXPECT_EQ(amounts[10], "160)");
    EXPECT_EQ(amounts[49], "160)");
    EXPECT_EQ(amounts[50], "160)");
    EXPECT_EQ(amounts[59], "16)");
}

// ---- the frame contract and the execution phase

TEST_F(SpellAnimTest, ResultsAroundImpactAndEnd)
{
    TimedSpell* s = Use<TimedSpell>();
    struct Case {
        int frame, result;
    };
    // 0 before impact frame 25, 1 from 25 through 59, 2 from frame 60 on, even far past the end.
    for (Case c : {Case{0, 0}, Case{24, 0}, Case{25, 1}, Case{59, 1}, Case{60, 2}, Case{500, 2}}) {
        EXPECT_EQ(s->Animate(c.frame), c.result) << c.frame;
        // BeginFrame copies total and impact into the skill's totalFrames and impactFrame on every
        // call.
        EXPECT_EQ(s->totalFrames, 60);
        EXPECT_EQ(s->impactFrame, 25);
    }
}

// The execution phase as the battle runs it: each frame the update reads the result the
// previous frame's draw stored, then the draw animates and runs the hit popups (done 60
// frames after the impact was seen).
struct ExecutionRun {
    int endTimer = -1;
    int updatesAfterEnd = 0;
};

// Returns an endTimer of -1 when nothing ends within 1000 ticks.
ExecutionRun RunExecution(CGameSystem& game, CSpell& skill)
{
    ExecutionRun run;
    int animateResult = 0;
    int popupState = 0;
    int framesSinceImpact = 0;
    for (game.sceneTimer = 0; game.sceneTimer < 1000; game.sceneTimer++) {
        if (popupState >= 1) framesSinceImpact++;
        // The update acts on the result of the previous tick's Animate; the hook runs once, on the
        // first tick that sees a result of 1 or more.
        if (animateResult >= 1 && popupState == 0) {
            popupState = 1;
            skill.OnImpact();
        }
        if (animateResult == 2 && popupState == 2) {
            run.endTimer = game.sceneTimer;
            return run;
        }
        animateResult = skill.Animate(game.sceneTimer);
        // The popups end after the draw of the tick on which 60 frames have passed since they
        // began.
        if (popupState == 1) popupState = framesSinceImpact >= 60 ? 2 : 1;
    }
    return run;
}

TEST_F(SpellAnimTest, ExecutionRunsTheHookOnceAndEndsWhenAnimationAndPopupsAreDone)
{
    struct Case {
        int total, impact, hookTimer, endTimer;
    };
    // For 60/25, Animate(25) returns 1, so the hook runs at timer 26; framesSinceImpact reaches 60
    // at 86, the popups end, Animate(86) has returned 2, and the run ends at 87. For 130/30 the
    // popups are done at 91, but Animate only returns 2 at 130, so the run ends at 131.
    const Case cases[] = {{60, 25, 26, 87}, {130, 30, 31, 131}};
    for (const Case& c : cases) {
        TimedSpell* s = Use<TimedSpell>();
        s->total = c.total;
        s->impact = c.impact;
        ExecutionRun run = RunExecution(*game, *s);
        // The hook runs exactly once, however many ticks report the impact.
        EXPECT_EQ(s->impacts, 1) << c.total;
        EXPECT_EQ(s->impactTimer, c.hookTimer) << c.total;
        EXPECT_EQ(run.endTimer, c.endTimer) << c.total;
    }
}

// ---- assets

TEST_F(SpellAnimTest, ReleasedOnceWhetherTheAnimationEndsOrTheSkillIsDeleted)
{
    TimedSpell* s = Use<TimedSpell>();
    // Slot 3 holds a real picture and sound slot 0 holds -1; release treats any nonzero handle as
    // loaded, and the zero slots log nothing.
    s->images[3] = KitTest_MakePicture(2, 2, 0xFFFFFFFFu);
    s->sounds[0] = -1;
    const int picture = s->images[3];
    // Reaching the end frame frees the assets at once.
    std::vector<std::string> atEnd = Record([&] { s->Animate(60); });
    EXPECT_EQ(Starting(atEnd, "Delete"),
              (std::vector<std::string>{"DeleteGraph(" + std::to_string(picture) + ", 0)", "DeleteSoundMem(-1, 0)"}));
    // The handles were zeroed at the end, so a later frame and DeleteSpell log no second release.
    std::vector<std::string> later = Record([&] {
        s->Animate(61);
        DeleteSpell(s);
        battle->currentSkill = nullptr;
    });
    EXPECT_TRUE(later.empty());

    // An action cut short (an escape, a battle reset) still frees what it loaded.
    TimedSpell* cut = Use<TimedSpell>();
    // A skill deleted before its end still frees its handles through DeleteSpell.
    cut->sounds[127] = -1;
    std::vector<std::string> onDelete = Record([&] {
        DeleteSpell(cut);
        battle->currentSkill = nullptr;
    });
    EXPECT_EQ(onDelete, (std::vector<std::string>{"DeleteSoundMem(-1, 0)"}));
}

TEST_F(SpellAnimTest, LoadsGoToTheirSlotsWithTheKitArguments)
{
    TimedSpell* s = Use<TimedSpell>();
    static constexpr const char* kImages[] = {"img1/Spell/005.png", "img2/Spell/009.png"};
    std::vector<std::string> log = Record([&] {
        // LoadSpellImages fills the slots from 0 in array order; the sound load passes 3 and -1 to
        // the kit, and the log shows it returned -1.
        s->LoadSpellImages(kImages);
        s->LoadSpellSound(0, "bgm1/SE/Spell/10000.wav");
    });
    EXPECT_EQ(Starting(log, "Load"), (std::vector<std::string>{"LoadGraph(\"img1/Spell/005.png\", 0)",
                                                               "LoadGraph(\"img2/Spell/009.png\", 0)",
                                                               "LoadSoundMem(\"bgm1/SE/Spell/10000.wav\", 3, -1)=-1"}));
    EXPECT_NE(s->images[0], 0);
    EXPECT_NE(s->images[1], 0);
    EXPECT_EQ(s->images[2], 0);
    EXPECT_NE(s->sounds[0], 0);
    // Reads out of range, 128 or negative, return 0 instead of a slot.
    EXPECT_EQ(s->Image(128), 0);
    EXPECT_EQ(s->Image(-1), 0);

    // Loading a slot again frees the handle it held, so the end releases only the new one.
    s->images[1] = KitTest_MakePicture(2, 2, 0xFFFFFFFFu);
    const int old = s->images[1];
    std::vector<std::string> again = Record([&] { s->LoadSpellImage(1, "img1/Spell/053.png"); });
    EXPECT_EQ(Starting(again, "DeleteGraph"), std::vector<std::string>{"DeleteGraph(" + std::to_string(old) + ", 0)"});
    // The slot now holds the newly loaded handle.
    EXPECT_NE(s->images[1], old);
}

// ---- flash and shake

TEST_F(SpellAnimTest, FlashOnlyBodyRampsAndReportsImpactAt55)
{
    // The impact comes at 55 and the end at 80: the flash amount rises 4 per frame to 236 at frame
    // 59, drops to 100 at 60, then falls 5 per frame to 100 - 19*5 = 5 at 79; from 80 on nothing
    // is drawn.
    TimedSpell* s = Use<TimedSpell>();
    struct Case {
        int frame;
        const char* flash;  // nullptr: no flash box this frame
        int result;
    };
    const Case cases[] = {{0, "SetDrawBlendMode(2, 0)", 0},    {30, "SetDrawBlendMode(2, 120)", 0},
                          {54, "SetDrawBlendMode(2, 216)", 0}, {55, "SetDrawBlendMode(2, 220)", 1},
                          {59, "SetDrawBlendMode(2, 236)", 1}, {60, "SetDrawBlendMode(2, 100)", 1},
                          {79, "SetDrawBlendMode(2, 5)", 1},   {80, nullptr, 2}};
    for (const Case& c : cases) {
        int result = -1;
        std::vector<std::string> log = Record([&] { result = s->AnimateFlashOnly(c.frame, "bgm1/SE/Spell/20050.wav"); });
        EXPECT_EQ(result, c.result) << c.frame;
        std::vector<std::string> flashes = Starting(log, "SetDrawBlendMode(2, ");
        if (c.flash) {
            EXPECT_EQ(flashes, std::vector<std::string>{c.flash}) << c.frame;
            // The white full-screen box, 0xFFFFFF, is the flash and is drawn last.
            EXPECT_EQ(Starting(log, "DrawBox(").back(), "DrawBox(0, 0, 800, 600, 16777215, 1)");
            EXPECT_EQ(Starting(log, "SetDrawBlendMode(1, ").front(), "SetDrawBlendMode(1, 0)");  // hold 0
        } else {
            EXPECT_TRUE(log.empty() || Starting(log, "Draw").empty()) << c.frame;
        }
        // The sound is loaded on frame 0 only.
        EXPECT_EQ(Starting(log, "LoadSoundMem").size(), c.frame == 0 ? 1u : 0u) << c.frame;
    }
}

TEST_F(SpellAnimTest, MinimalBodyPlaysSoundSlotZeroOnFrameOne)
{
    TimedSpell* s = Use<TimedSpell>();
    struct Case {
        int frame, result;
        size_t loads, plays;
    };
    // With total 30 and impact 10 the result is 1 from frame 10 and 2 at 30; the sound is loaded
    // and slot 0 is played on frame 1 only.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 1}, {2, 0, 0, 0}, {10, 1, 0, 0}, {30, 2, 0, 0}};
    for (const Case& c : cases) {
        int result = -1;
        std::vector<std::string> log =
            Record([&] { result = s->AnimateMinimal(c.frame, 30, 10, 0, "bgm1/SE/Spell/10070.wav"); });
        EXPECT_EQ(result, c.result) << c.frame;
        EXPECT_EQ(Starting(log, "LoadSoundMem").size(), c.loads) << c.frame;
        EXPECT_EQ(Starting(log, "PlaySoundMem").size(), c.plays) << c.frame;
    }
    // Most minimal bodies load nothing: the cue plays the empty slot, which the kit ignores.
    TimedSpell* silent = Use<TimedSpell>();
    // The 128 here sets the veil's step: frame 1 darkens by 12, the integer step 128/10.
    std::vector<std::string> log = Record([&] { silent->AnimateMinimal(1, 80, 70, 128); });
    EXPECT_EQ(Starting(log, "PlaySoundMem"), std::vector<std::string>{"PlaySoundMem(0, 1, 1)"});
    EXPECT_EQ(Starting(log, "SetDrawBlendMode(1, "), std::vector<std::string>{"SetDrawBlendMode(1, 12)"});
}

TEST_F(SpellAnimTest, ShakeIsWrittenInsideItsWindowAndClearedOutside)
{
    TimedSpell* s = Use<TimedSpell>();
    struct Case {
        int frame, amplitude;
    };
    // Window 20 to 39 with amplitude (40 - frame)/2: frame 20 writes 10 and frame 38 writes 1;
    // frames 19 and 40 fall outside and reset the 77 to 0 (frame 19 would have written 10).
    for (Case c : {Case{19, 0}, Case{20, 10}, Case{21, 9}, Case{38, 1}, Case{39, 0}, Case{40, 0}}) {
        game->shakeAmplitude = 77;
        s->ShakeScreen(c.frame, 20, 39, (40 - c.frame) / 2);
        EXPECT_EQ(game->shakeAmplitude, c.amplitude) << c.frame;
    }
}

// ---- particles

TEST_F(SpellAnimTest, SpawnsBeyondAGroupAreDroppedWithoutDrawingRandomNumbers)
{
    TimedSpell* s = Use<TimedSpell>();
    // Group {0, 4} covers records 0 to 4 at 10 words each; each spawned particle takes six draws
    // in order: x, y, the two Rand fields and two for RandSigned, while Fixed(7) takes none.
    const ParticleBurst burst = {{0, 4}, RandDown(20, 40), RandDown(20, 40),
                                 {Rand(0, 359), Rand(640, 2000), Fixed(7), RandSigned(1, 2, 0)}};
    s->scratch[10 * 2] = 9;  // record 2 is live already
    std::vector<int> draws;
    // Draws for particle n: n for x, 40 for y, 100+n, 2000, then n%3 and n%2 for the signed field.
    for (int n = 0; n < 4; n++) draws.insert(draws.end(), {n, 40, 100 + n, 2000, n % 3, n % 2});
    KitTest_QueueRand(draws);
    int spawned = 0;
    // Nine particles are asked for, but only four records are free; the five that do not fit take
    // no draws, as the empty queue and the 24 GetRand lines confirm.
    std::vector<std::string> log = Record([&] { spawned = s->SpawnParticles(burst, 9, 40000, 30000); });
    EXPECT_EQ(spawned, 4);
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(Starting(log, "GetRand(").size(), 24u);
    EXPECT_EQ(s->CountLive({0, 4}), 5);
    EXPECT_EQ(s->scratch[10 * 2], 9);    // a live record is never overwritten
    EXPECT_EQ(s->scratch[10 * 5], 0);    // the next group's first record stays free
    struct Case {
        int record, x, y, w3, w4, w5, w6;
    };
    // Record 2 is skipped, so the four particles land in records 0, 1, 3 and 4. Word 1 falls by
    // 100 per x draw (42000 at draw 0, 41900 at draw 1); 40 for y gives 28000; Rand(640, 2000)
    // with draw 2000 gives 2640; the signed field is 1 plus its first draw, negative when its
    // second draw is 0 (0,0 gives -1; 2,0 gives -3).
    const Case cases[] = {{0, 42000, 28000, 100, 2640, 7, -1}, {1, 41900, 28000, 101, 2640, 7, 2},
                          {3, 41800, 28000, 102, 2640, 7, -3}, {4, 41700, 28000, 103, 2640, 7, 1}};
    for (const Case& c : cases) {
        const int32_t* w = s->ScratchRecord({0, 4}, c.record);
        // Word 0 is 1 in a newly spawned record; a free record has 0 there.
        EXPECT_EQ(w[0], 1) << c.record;
        EXPECT_EQ(w[1], c.x) << c.record;
        EXPECT_EQ(w[2], c.y) << c.record;
        EXPECT_EQ(w[3], c.w3) << c.record;
        EXPECT_EQ(w[4], c.w4) << c.record;
        EXPECT_EQ(w[5], c.w5) << c.record;
        EXPECT_EQ(w[6], c.w6) << c.record;
        EXPECT_EQ(w[7], 0) << c.record;
    }
    // Full: a further burst draws nothing at all.
    std::vector<std::string> full = Record([&] { spawned = s->SpawnParticles(burst, 3, 0, 0); });
    // With no free record there are no draws and no log at all.
    EXPECT_EQ(spawned, 0);
    EXPECT_TRUE(full.empty());
}

TEST_F(SpellAnimTest, WideGroupsAndTheWalkOfLiveRecords)
{
    TimedSpell* s = Use<TimedSpell>();
    // Records 100 to 102 at 20 words each; five spawns fill all three, and record 103 stays
    // untouched.
    const ParticleGroup wide = {100, 102, 20};
    for (int n = 0; n < 5; n++) s->SpawnParticle(wide);
    EXPECT_EQ(s->scratch[20 * 100], 1);
    EXPECT_EQ(s->scratch[20 * 102], 1);
    EXPECT_EQ(s->scratch[20 * 103], 0);
    s->scratch[20 * 101] = 0;  // a body frees its middle record
    std::vector<int> walked;
    // Live skips records whose word 0 is 0, and writes through a SkillParticle reach the scratch,
    // as record 102's word 0 going from 1 to 2 shows.
    for (SkillParticle p : s->Live(wide)) {
        walked.push_back(p.record);
        p[0]++;
    }
    EXPECT_EQ(walked, (std::vector<int>{100, 102}));
    EXPECT_EQ(s->scratch[20 * 102], 2);
    // A group reaching past the scratch is cut at its end.
    const ParticleGroup tooLong = {9998, 20000};
    EXPECT_NE(s->SpawnParticle(tooLong), nullptr);
    EXPECT_NE(s->SpawnParticle(tooLong), nullptr);
    // Only two records of this group lie inside the scratch, so the third spawn returns nullptr
    // and CountLive stops at the same end.
    EXPECT_EQ(s->SpawnParticle(tooLong), nullptr);
    EXPECT_EQ(s->CountLive(tooLong), 2);
}

TEST(SpellMotion, ProductsAreCutTowardZero)
{
    struct Case {
        int degrees, speed, dx, dy;
    };
    // Products are cut toward zero, so 180 degrees at 640 moves -639, not -640: the computed
    // cosine lies just inside -1. 135 at 1000 gives 707, and 225 at 333 gives -235 from about
    // -235.5.
    const Case cases[] = {{0, 640, 640, 0},   {180, 640, -639, 0},   {90, 640, 0, 639},
                          {270, 2000, 0, -1999}, {135, 1000, -707, 707}, {225, 333, -235, -235}};
    for (const Case& c : cases) {
        int32_t x = 1000, y = 1000;
        StepAlong(x, y, Degrees(c.degrees), c.speed);
        EXPECT_EQ(x, 1000 + c.dx) << c.degrees;
        EXPECT_EQ(y, 1000 + c.dy) << c.degrees;
    }
    // The orbit adds in double before cutting: 1000 - 639.99.. is 360, not 1000 - 639.
    EXPECT_EQ(OrbitX(1000, 640, Degrees(180)), 360);
    // 1000 + 639.99.. is cut to 1639.
    EXPECT_EQ(OrbitY(1000, 640, Degrees(90)), 1639);
    // TenthDegrees turns tenths of a degree into radians, so 900 is a right angle.
    EXPECT_DOUBLE_EQ(TenthDegrees(900), 900 * 0.001745329);
}

// ---- the shared strike

class StrikeSpell : public CSpell {
public:
    // Everything comes from AnimateStrike with three pictures.
    int Animate(int frame) override
    {
        static constexpr const char* kPictures[] = {"img1/Spell/005.png", "img1/Spell/009.png", "img1/Spell/053.png"};
        return AnimateStrike(frame, kPictures);
    }
};

TEST_F(SpellAnimTest, StrikeSparksStartAtTheTargetAndAreNeverFreed)
{
    battle->targetSlot = 13;  // (400, 380)
    StrikeSpell* s = Use<StrikeSpell>();
    // Frames 0 to 19 spawn no sparks.
    for (int f = 0; f < 20; f++) s->Animate(f);
    EXPECT_EQ(s->CountLive({0, 99}), 0);
    // Each spark takes seven draws, so 30 sparks log 210 GetRand lines.
    KitTest_QueueRand({0, 40, 359, 2000, 25, 180, 200});  // the first spark; the rest are free draws
    int result = -1;
    std::vector<std::string> log = Record([&] { result = s->Animate(20); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(s->CountLive({0, 99}), 30);
    EXPECT_EQ(Starting(log, "GetRand(").size(), 30u * 7u);
    // Each spark is drawn where it spawned, then moved.
    std::vector<std::string> draws = Starting(log, "DrawRotaGraph(");
    // Two draws come before the sparks. draws[2] is the first spark at (420, 360), 20 to the right
    // of and 20 above the target, and every spark stays within 20 pixels of (400, 380) on both
    // axes.
    ASSERT_EQ(draws.size(), 2u + 30u);
    EXPECT_EQ(draws[2].rfind("DrawRotaGraph(420, 360, ", 0), 0u) << draws[2];
    for (size_t k = 2; k < draws.size(); k++) {
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(draws[k].c_str(), "DrawRotaGraph(%d, %d,", &x, &y), 2);
        EXPECT_GE(x, 380);
        EXPECT_LE(x, 420);
        EXPECT_GE(y, 360);
        EXPECT_LE(y, 400);
    }
    const int32_t* first = s->ScratchRecord({0, 99}, 0);
    const std::vector<int32_t> words(first, first + 10);
    // Word 0 reads 2 after frame 20 and 41 after frame 59, one more per frame; word 3 keeps the
    // draw 359 and word 6 the draw 180.
    EXPECT_EQ(words, (std::vector<int32_t>{2, 44639, 35954, 359, 2275, 30, 180, 485, 0, 0}));
    // The strike shakes on its spawn frame, and the shake is back at 0 by frame 59.
    EXPECT_EQ(game->shakeAmplitude, 10);
    for (int f = 21; f < 60; f++) EXPECT_EQ(s->Animate(f), f >= 25 ? 1 : 0) << f;
    // No spark is freed during the body: all 30 stay live to the end.
    EXPECT_EQ(s->CountLive({0, 99}), 30);
    EXPECT_EQ(s->ScratchRecord({0, 99}, 0)[0], 41);
    EXPECT_EQ(game->shakeAmplitude, 0);
    EXPECT_EQ(s->Animate(60), 2);
}

}  // namespace

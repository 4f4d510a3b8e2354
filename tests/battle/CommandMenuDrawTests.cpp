// The command menu's geometry and texts: spell entries, target rings, the swap animation and
// the help line, and the dimming of spells the member cannot pay for.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "tests/battle/ScreenWorld.h"
#include "battle/CommandMenuDraw.h"
#include "party/CUnit.h"
#include "tests/party/PartyTestSupport.h"

using partytest::ArgsOf;
using partytest::Call;
using partytest::Only;
using partytest::Recorded;
using partytest::World;

namespace {

// With nine or more entries the last one is pinned at y 459 and the list grows upward 21 pixels an
// entry; with fewer the list starts at 312. For last = 8 the first entry sits at 459 - 8 * 21 =
// 291, and for last = 29 at 459 - 29 * 21 = -150.
TEST(CommandMenuGeometry, SpellEntriesGrowUpwardFromNineEntries)
{
    // (entries, first y, last y)
    const struct {
        // Index of the final entry, one less than the entry count, so it serves both as the list
        // size and as the bottom entry's index.
        int last;
        int firstY;
        int lastY;
    } cases[] = {{8, 291, 459}, {7, 312, 459}, {0, 312, 312}, {29, -150, 459}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpellEntryY(0, c.last), c.firstY) << c.last;
        EXPECT_EQ(SpellEntryY(c.last, c.last), c.lastY) << c.last;
    }
    // Entries slide right 4 pixels a frame and stop at 360.
    EXPECT_EQ(SpellEntryX(0, 0), 344);
    EXPECT_EQ(SpellEntryX(0, 4), 360);
    EXPECT_EQ(SpellEntryX(0, 10), 360);
    // Each later entry starts 16 pixels further left: entry 3 starts at 344 - 48 = 296 and by
    // frame 15 has moved 60 to 356, still short of 360.
    EXPECT_EQ(SpellEntryX(3, 0), 296);
    EXPECT_EQ(SpellEntryX(3, 15), 356);
}

TEST(CommandMenuGeometry, EachSpellEntryShowsTwoFramesAfterTheOneBefore)
{
    // Entry i stays hidden through frame 2i + 2, appears at 2i + 3 and is fully opaque five frames
    // later.
    for (int i = 0; i < 10; ++i) {
        int first = 2 * i + 3;
        EXPECT_LE(SpellEntryAlpha(i, first - 1), 0) << "entry " << i;
        EXPECT_GT(SpellEntryAlpha(i, first), 0) << "entry " << i;
        EXPECT_LT(SpellEntryAlpha(i, first + 4), 255) << "entry " << i;
        EXPECT_GE(SpellEntryAlpha(i, first + 5), 255) << "entry " << i;
    }
    // Entry 9's first visible frame is 2 * 9 + 3 = 21, where its alpha is 50.
    EXPECT_EQ(SpellEntryAlpha(9, 21), 50);
}

// Both scales drop 0.6 a frame and then hold: the enemy ring reaches 4.2 - 5 * 0.6 = 1.2 at frame
// 5, the party ring 3.6 - 5 * 0.6 = 0.6.
TEST(CommandMenuGeometry, TargetRingsShrinkOntoTheirSlot)
{
    const struct {
        int t;
        double enemy;
        double party;
    } cases[] = {{0, 4.2, 3.6}, {1, 3.6, 3.0}, {5, 1.2, 0.6}, {6, 1.2, 0.6}, {40, 1.2, 0.6}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EnemyTargetRingScale(c.t), c.enemy) << c.t;
        EXPECT_DOUBLE_EQ(PartyTargetRingScale(c.t), c.party) << c.t;
    }
}

// The panels move out 80 pixels a frame to 800 at frame 10, come back at the same rate to 0 at
// frame 20 and stay there; the second argument only flips the sign.
TEST(CommandMenuGeometry, SwappedPanelsLeaveAndComeBack)
{
    const struct {
        int t;
        int shift;
    } cases[] = {{0, 0}, {5, 400}, {10, 800}, {11, 720}, {15, 400}, {20, 0}, {25, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SwapPanelShift(c.t, 1), c.shift) << c.t;
        EXPECT_EQ(SwapPanelShift(c.t, -1), -c.shift) << c.t;
    }
    EXPECT_EQ(SwapGridX(0), 10);
    EXPECT_EQ(SwapGridX(5), 216);
    EXPECT_EQ(SwapGridY(5), 374);
    EXPECT_EQ(SwapGridX(11), 604);
    EXPECT_EQ(SwapGridY(11), 254);
}

TEST(CommandMenuGeometry, EscapeHelpLineByBattleKind)
{
    const std::string escape = "戦闘から逃走する。通常戦闘時は確実に逃走が成功するが、TPを大きく消費する。";
    const std::string refused = "イベント戦闘からは逃げる事は出来ない！";
    const struct {
        int kind;
        std::string text;
    } cases[] = {{0, escape}, {2, refused}, {4, refused}, {100, refused}};
    // Command 4's line depends on the battle kind: kind 0 gets the first text, and every other
    // kind tried (2, 4 and 100) gets the second.
    for (const auto& c : cases) EXPECT_EQ(CommandHelpLine(4, c.kind), c.text) << c.kind;
    // Command 1's line does not change with the kind.
    EXPECT_EQ(std::string(CommandHelpLine(1, 2)), "ＭＰを消費し、スペルを使用する");
}

// A bare unit filled in by hand, so the draw code has one member with a known name, level, HP and
// MP; slots from kFirstEnemySlot on are put on side 1.
class MenuUnit : public CUnit {
public:
    MenuUnit(CBattleManager* owner, int id, int slot_)
    {
        battle = owner;
        unitId = id;
        slot = slot_;
        side = slot_ >= kFirstEnemySlot ? 1 : 0;
        shadowScale = 100;
        level = 5;
        stats[StatMaxHp] = 100;
        hp = 100;
        stats[StatMaxMp] = 50;
        // These 12 MP are what the dimming test sets its spell costs of 12 and 13 against.
        mp = 12;
        SetName("Aria");
    }
};

TEST(CommandMenuDraw, SpellsTheMemberCannotPayForAreDimmed)
{
    World w(true);
    auto battle = std::make_unique<CBattleManager>();
    battle->system = w.system.get();
    battle->roster = w.roster.get();
    battle->town = w.town.get();
    battle->labyrinth = w.labyrinth.get();
    battle->units[0] = new MenuUnit(battle.get(), 1, 0);
    battle->actorSlot = 0;
    battle->menuState = 20;
    // Two spell entries, indexes 0 and 1.
    battle->spellLast = 1;
    battle->spellIds[0] = 500;
    battle->spellCosts[0] = 12;  // exactly the MP
    battle->spellIds[1] = 501;
    battle->spellCosts[1] = 13;  // one short
    // At frame 30 both entries are past their fade-in (entry 1 is opaque from frame 10), so only
    // the cost decides the brightness.
    w.system->sceneTimer = 30;
    auto log = Recorded([&] { DrawCommandMenu(*battle); });
    std::vector<std::string> lines = Only(log, {"SetDrawBright", "DrawFormatStringToHandle"});
    // The bright set right before each cost text tells its dimming.
    auto brightBefore = [&](const std::string& text) {
        // Takes the first line holding the text and walks back to the nearest SetDrawBright. If
        // none precedes it, the search goes on to later matches, and an empty string comes back
        // when nothing is found.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) == std::string::npos) continue;
            // k-- > 0 counts from i - 1 down to 0 without wrapping the unsigned index.
            for (size_t k = i; k-- > 0;) {
                if (lines[k].rfind("SetDrawBright", 0) == 0) return lines[k];
            }
        }
        return std::string();
    };
    // A cost equal to the MP can be paid, so its text is drawn at full brightness; only the three
    // figures are matched here.
    EXPECT_NE(brightBefore("\"12MP \"").find("(255, 255, 255)"), std::string::npos);
    // One MP short dims the text to 100 in each channel.
    EXPECT_EQ(brightBefore("\"13MP \""), Call("SetDrawBright", {100, 100, 100}));
}

class CommandMenuScreen : public ::testing::Test {
public:
    // Picture handles given to the town's small ring and to record 1's portrait, so that their
    // draws can be found in the log by that argument.
    static constexpr int kRingSmall = 4800;
    static constexpr int kPortrait = 4700;
    std::unique_ptr<World> world;
    std::unique_ptr<CBattleManager> battle;

    void SetUp() override
    {
        world = std::make_unique<World>(true);
        battle = MakeBattleIn(*world);
        world->town->AcsCircleS = kRingSmall;
        world->Recruit(1, 5);
        world->Record(1).portraitL = kPortrait;
        // Unit 0 carries id 1, the recruited record whose portrait is kPortrait; slots 12 and 13
        // hold two enemies for the target tests.
        battle->units[0] = new MenuUnit(battle.get(), 1, 0);
        battle->units[12] = new MenuUnit(battle.get(), 101, 12);
        battle->units[13] = new MenuUnit(battle.get(), 102, 13);
        battle->actorSlot = 0;
        battle->phase = 2;
        world->system->playTime = 3;
        // playFrame 21 is the f from which the ring strengths in the target tests are worked out.
        world->system->playFrame = 21;
    }

    void TearDown() override
    {
        // The battle is released before the world whose system, roster and other parts it was
        // built on.
        battle.reset();
        world.reset();
    }

    // For every draw of the small ring: the blend mode and strength in force.
    std::vector<std::pair<long long, long long>> RingBlends(const std::vector<std::string>& log, const char* call)
    {
        std::vector<std::pair<long long, long long>> out;
        // Before any SetDrawBlendMode the pair reads 0, 0.
        long long mode = 0, strength = 0;
        for (const std::string& line : log) {
            std::vector<long long> a = ArgsOf(line);
            if (line.rfind("SetDrawBlendMode(", 0) == 0) {
                mode = a[0];
                strength = a[1];
            } else if (line.rfind(call, 0) == 0 && line.find(", " + std::to_string(kRingSmall) + ",") != std::string::npos) {
                out.push_back({mode, strength});
            }
        }
        return out;
    }
};

TEST_F(CommandMenuScreen, CoveredEnemyRingIsFaintAndTheSelectedOneFull)
{
    // Slot 12 is covered by the spell, slot 13 under the cursor; f = 21 halves down to 10.
    battle->menuState = 22;
    battle->targetCursor = 13;
    battle->hitFlags[12] = 1;
    world->system->sceneTimer = 8;
    auto log = Recorded([&] { DrawCommandMenu(*battle); });
    using P = std::pair<long long, long long>;
    const std::vector<P> expected = {
        // covered: every pass at 80 - f / 2
        {DX_BLENDMODE_ALPHA, 70}, {DX_BLENDMODE_ALPHA, 70}, {DX_BLENDMODE_MULA, 70}, {DX_BLENDMODE_MULA, 70},
        // selected: dark pass full, tinted pass 255 - 2f, multiplied passes full
        {DX_BLENDMODE_ALPHA, 255}, {DX_BLENDMODE_ALPHA, 213}, {DX_BLENDMODE_MULA, 255}, {DX_BLENDMODE_MULA, 255},
    };
    // The target rings come before the stage, which draws the small ring again on its own.
    std::vector<P> blends = RingBlends(log, "DrawModiGraph(");
    // Checked first so that resize can only cut the list, never pad it with zero pairs.
    ASSERT_GE(blends.size(), expected.size());
    // The stage's later draws of the small ring are cut off, so only the target rings are
    // compared.
    blends.resize(expected.size());
    EXPECT_EQ(blends, expected);
}

TEST_F(CommandMenuScreen, CoveredPartyRingMatchesTheSelectedOneInEveryPass)
{
    battle->menuState = 23;
    battle->targetCursor = 1;
    battle->hitFlags[0] = 1;
    battle->hitFlags[1] = 1;
    world->system->sceneTimer = 8;
    auto log = Recorded([&] { DrawCommandMenu(*battle); });
    using P = std::pair<long long, long long>;
    const std::vector<P> expected = {
        {DX_BLENDMODE_ALPHA, 70},  {DX_BLENDMODE_ALPHA, 70},  {DX_BLENDMODE_MULA, 70},  {DX_BLENDMODE_MULA, 70},
        {DX_BLENDMODE_ALPHA, 70},  {DX_BLENDMODE_ALPHA, 70},  {DX_BLENDMODE_MULA, 70},  {DX_BLENDMODE_MULA, 70},
        {DX_BLENDMODE_ALPHA, 213}, {DX_BLENDMODE_ALPHA, 213}, {DX_BLENDMODE_MULA, 213}, {DX_BLENDMODE_MULA, 213},
    };
    // The whole list is compared, so these are the only DrawRotaGraph calls of the small ring. Two
    // rings sit at 80 - 10 = 70 in every pass and one at 255 - 2 * 21 = 213 in every pass, with no
    // pass at full strength as the selected enemy ring has.
    EXPECT_EQ(RingBlends(log, "DrawRotaGraph("), expected);
}

TEST_F(CommandMenuScreen, PartyRingScaleShrinksOverTheFirstFrames)
{
    // (state, timer, scale)
    const struct {
        int state;
        int t;
        double scale;
    } cases[] = {{23, 0, 3.6}, {23, 3, 1.8}, {23, 5, 0.6}, {23, 6, 0.6}, {100, 0, 0.6}};
    // Only state 23 shrinks the ring, by 0.6 a frame from 3.6 (3.6 - 3 * 0.6 = 1.8 at frame 3)
    // down to 0.6; state 100 draws it at 0.6 from frame 0.
    for (const auto& c : cases) {
        battle->menuState = c.state;
        battle->targetCursor = 2;
        battle->subCursor = 2;
        world->system->sceneTimer = c.t;
        auto log = Recorded([&] { DrawCommandMenu(*battle); });
        bool found = false;
        for (const std::string& line : Only(log, {"DrawRotaGraph"})) {
            int x = 0, y = 0, handle = 0;
            double scale = 0, angle = 0;
            // Lines whose first five arguments do not parse are skipped rather than failed.
            if (std::sscanf(line.c_str(), "DrawRotaGraph(%d, %d, %lf, %lf, %d", &x, &y, &scale, &angle, &handle) != 5)
                continue;
            if (handle != kRingSmall) continue;
            found = true;
            EXPECT_EQ(x, 450) << line;
            EXPECT_EQ(y, 500) << line;
            EXPECT_NEAR(scale, c.scale, 1e-9) << c.state << " t " << c.t;
        }
        // Fails when no small ring was drawn at all, which the checks inside the loop would not
        // catch.
        EXPECT_TRUE(found) << c.state << " t " << c.t;
    }
}

// Where the portrait and its shadow are drawn, each with the blend strength in force
// (-1 for blend off).
struct PortraitDraws {
    // -999 and -2 mark a draw that never came; -2 is kept apart from -1, which means blend off.
    int shadowX = -999, shadowY = -999, shadowAlpha = -2;
    int x = -999, y = -999, alpha = -2;
};

PortraitDraws FindPortrait(const std::vector<std::string>& log, int portrait)
{
    PortraitDraws d;
    // Blending counts as off until a SetDrawBlendMode says otherwise.
    int alpha = -1;
    int seen = 0;
    for (const std::string& line : log) {
        std::vector<long long> a = ArgsOf(line);
        if (line.rfind("SetDrawBlendMode(", 0) == 0) {
            alpha = a[0] == DX_BLENDMODE_NOBLEND ? -1 : int(a[1]);
        } else if (line.rfind("DrawGraph(", 0) == 0 && a[2] == portrait) {
            // The first draw of the portrait is taken as the shadow and the second as the
            // portrait; any later draws are ignored.
            if (seen == 0) {
                d.shadowX = int(a[0]);
                d.shadowY = int(a[1]);
                d.shadowAlpha = alpha;
            } else if (seen == 1) {
                d.x = int(a[0]);
                d.y = int(a[1]);
                d.alpha = alpha;
            }
            seen++;
        }
    }
    return d;
}

TEST_F(CommandMenuScreen, PortraitSlidesInOverSixFrames)
{
    // (timer, shadow x, shadow alpha, portrait x, portrait alpha; -1 = blend off)
    const struct {
        int t;
        int shadowX, shadowAlpha, x, alpha;
    } cases[] = {{0, -14, 0, -30, 0}, {1, -9, 33, -25, 45}, {5, 11, 165, -5, 225}, {6, 16, 200, 0, -1}, {30, 16, 200, 0, -1}};
    // Both slide 5 pixels a frame, the shadow from -14 to 16 and the portrait from -30 to 0. The
    // shadow's strength rises 33 a frame (165 at frame 5) and ends at 200. The portrait's rises 45
    // a frame (225 at frame 5), and blending is switched off once it lands at frame 6.
    for (const auto& c : cases) {
        battle->menuState = 0;
        world->system->sceneTimer = c.t;
        PortraitDraws d = FindPortrait(Recorded([&] { DrawCommandMenu(*battle); }), kPortrait);
        EXPECT_EQ(d.shadowX, c.shadowX) << c.t;
        EXPECT_EQ(d.shadowY, 8) << c.t;
        EXPECT_EQ(d.shadowAlpha, c.shadowAlpha) << c.t;
        EXPECT_EQ(d.x, c.x) << c.t;
        EXPECT_EQ(d.y, 0) << c.t;
        EXPECT_EQ(d.alpha, c.alpha) << c.t;
    }
}

TEST_F(CommandMenuScreen, CancelledSpellListReturnsWithoutTheSlide)
{
    // (state cancelled from, portrait x on the first frame back, its blend; -1 = off)
    const struct {
        int from;
        int x, alpha;
    } cases[] = {{20, 0, -1}, {30, 0, -1}, {10, -30, 0}};
    const int kCancelIndex = 1;  // pressed-flag index of the cancel input
    // Cancelling from 20 or 30 brings the portrait back already in place with blending off, while
    // from 10 it starts the slide again at its frame-0 position, x -30 with strength 0.
    for (const auto& c : cases) {
        battle->menuState = c.from;
        // menuCursor is 1 for state 20 and 2 for the other two states.
        battle->menuCursor = c.from == 20 ? 1 : 2;
        battle->subCursor = 0;
        // An empty spell list.
        battle->spellLast = -1;
        world->system->sceneTimer = 40;
        for (int& p : world->system->pressed) p = 0;
        world->system->pressed[kCancelIndex] = 1;
        // Input 6 has to read pressed index 1, or UpdateCommand would not see the cancel.
        ASSERT_EQ(world->system->IsInputPressed(6), 1);
        battle->UpdateCommand();
        // Cleared again so that no press carries over into the next case.
        for (int& p : world->system->pressed) p = 0;
        ASSERT_EQ(battle->menuState, 0) << c.from;
        PortraitDraws d = FindPortrait(Recorded([&] { DrawCommandMenu(*battle); }), kPortrait);
        EXPECT_EQ(d.x, c.x) << c.from;
        EXPECT_EQ(d.alpha, c.alpha) << c.from;
    }
}

}  // namespace

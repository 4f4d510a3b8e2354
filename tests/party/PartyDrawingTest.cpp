// Gauges, comparison blocks, panels, the recruited lists and the item page, checked through
// the kit's log.
#include <gtest/gtest.h>

#include <algorithm>

#include "Kit.h"
#include "party/PartyDrawing.h"
#include "tests/party/PartyTestSupport.h"

using partytest::ArgsOf;
using partytest::Call;
using partytest::Contains;
using partytest::DrawsOf;
using partytest::IndexOf;
using partytest::Only;
using partytest::PartyHandle;
using partytest::Recorded;
using partytest::Texts;
using partytest::World;
using partytest::kBarL;
using partytest::kBarM;
using partytest::kBarS;
using partytest::kDigitsL;
using partytest::kDigitsS;
using partytest::kDigitsSS;

namespace {

// gtest builds a new fixture, and so a new World, for every test; tests reach the roster, system
// frame counter, town states and item names through its members.
class PartyDrawing : public ::testing::Test {
protected:
    World w;
};

// ---- the log reader the drawing checks stand on

TEST(PartyTestSupport, ArgsOfReadsEveryIntegerAfterTheCallsParenthesis)
{
    // ArgsOf turns a logged call into its integer arguments, which the quad and list checks below
    // index by position.
    struct Case {
        const char* line;
        std::vector<long long> args;
    };
    const Case cases[] = {
        {"DrawGraph(10, -20, 3, 1)", {10, -20, 3, 1}},
        // A fraction is dropped, not read as a number of its own; the name's digits are not args.
        {"DrawRotaGraph2(1.5, -2.75, 300, 4)", {1, -2, 300, 4}},
        // A minus with no digit after it is no sign; 0x1f reads as 0 and 1.
        {"DrawString(5 - 6, \"a-b\", 0x1f)", {5, 6, 0, 1}},
        {"SetDrawBright()", {}},
        {"no call 12", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ArgsOf(c.line), c.args) << c.line;
}

// ---- gauges

TEST_F(PartyDrawing, GaugeDigitsStartAt52AndTheMaximumFollowsTheSlash)
{
    struct Case {
        int64_t value;
        int64_t maximum;
        std::vector<std::pair<int, int>> valueDigits;  // (x, digit)
        int slashX;
    };
    // With the gauge at (100, 200), value digits start at 152 and step 9 pixels on y 192. The
    // slash lands 10 pixels past the last value digit: 170 + 10 = 180 for 123, and 152 + 10 = 162
    // for 0.
    const Case cases[] = {
        {123, 456, {{152, 1}, {161, 2}, {170, 3}}, 180},
        {0, 456, {{152, 0}}, 162},
        // Only the last nine digits, the first still at x + 52.
        {1234567890, 456, {{152, 2}, {161, 3}, {170, 4}, {179, 5}, {188, 6}, {197, 7}, {206, 8}, {215, 9}, {224, 0}},
         234},
        // Ten digits keep the leading zeros of the last nine.
        {1000000005, 456, {{152, 0}, {161, 0}, {170, 0}, {179, 0}, {188, 0}, {197, 0}, {206, 0}, {215, 0}, {224, 5}},
         234},
    };
    for (const Case& c : cases) {
        auto log = Recorded([&] { DrawHpGauge(*w.roster, 100, 200, c.value, c.maximum); });
        std::vector<std::string> expected;
        for (auto [x, d] : c.valueDigits) expected.push_back(Call("DrawGraph", {x, 192, kDigitsS + d, 1}));
        EXPECT_EQ(DrawsOf(log, kDigitsS, kDigitsS + 14), expected) << c.value;
        // u is the slash's x less 10. The maximum 456 therefore follows the glyph kDigitsSS + 11
        // at the slash's x, at steps of 8, 7 and 7 pixels on y 187.
        int u = c.slashX - 10;
        std::vector<std::string> small = {Call("DrawGraph", {u + 10, 187, kDigitsSS + 11, 1}),
                                          Call("DrawGraph", {u + 18, 187, kDigitsSS + 4, 1}),
                                          Call("DrawGraph", {u + 25, 187, kDigitsSS + 5, 1}),
                                          Call("DrawGraph", {u + 32, 187, kDigitsSS + 6, 1})};
        EXPECT_EQ(DrawsOf(log, kDigitsSS, kDigitsSS + 14), small) << c.value;
    }
}

TEST_F(PartyDrawing, MpGaugeDrawsItsDigitsOnePixelLower)
{
    auto log = Recorded([&] { DrawMpGauge(*w.roster, 100, 200, 45, 90); });
    // For 45 of 90 the value sits at 152 and 161 on y 193. The slash is at 161 + 10 = 171 on y
    // 188, then 9 and 0 follow at 179 and 186.
    EXPECT_EQ(DrawsOf(log, kDigitsS, kDigitsS + 14),
              (std::vector<std::string>{Call("DrawGraph", {152, 193, kDigitsS + 4, 1}),
                                        Call("DrawGraph", {161, 193, kDigitsS + 5, 1})}));
    EXPECT_EQ(DrawsOf(log, kDigitsSS, kDigitsSS + 14),
              (std::vector<std::string>{Call("DrawGraph", {171, 188, kDigitsSS + 11, 1}),
                                        Call("DrawGraph", {179, 188, kDigitsSS + 9, 1}),
                                        Call("DrawGraph", {186, 188, kDigitsSS + 0, 1})}));
    // The MP pictures, not the HP ones.
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {100, 200, PartyHandle(PIC_MP_BAR0), 1})));
    // As with the HP gauge, the left end is drawn at the origin and the body is stretched from x +
    // 3, 11 pixels tall.
    EXPECT_TRUE(Contains(log, Call("DrawExtendGraph", {103, 200, 175, 211, PartyHandle(PIC_MP_BAR1), 1})));
}

TEST_F(PartyDrawing, GaugeBodyOnlyAboveEightPercent)
{
    // Two 4 by 11 pictures in different colours replace the HP bar's end words, so each end's
    // handle can be told apart in the log; the body keeps its usual picture.
    int left = KitTest_MakePicture(4, 11, 0xFFFF0000u);
    int right = KitTest_MakePicture(4, 11, 0xFF00FF00u);
    w.roster->words[PIC_HP_BAR0] = left;
    w.roster->words[PIC_HP_BAR2] = right;
    int body = PartyHandle(PIC_HP_BAR1);

    // 81 of 1000: both ends as they are, the body stretched between them.
    auto log = Recorded([&] { DrawHpGauge(*w.roster, 100, 200, 81, 1000); });
    // 81 of 1000 is 8.1 percent. The left end is drawn first at x, the right end at 111, and the
    // body is stretched over 103..114, with no quads at all.
    EXPECT_EQ(Only(log, {"DrawGraph", "DrawExtendGraph", "DrawModiGraph"})[0], Call("DrawGraph", {100, 200, left, 1}));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {111, 200, right, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawExtendGraph", {103, 200, 114, 211, body, 1})));
    EXPECT_TRUE(Only(log, {"DrawModiGraph"}).empty());

    // 80 and 1 of 1000, and a maximum of 0: the two ends squeezed, no body.
    struct Squeezed {
        int64_t value;
        int64_t maximum;
        int maxWidth;       // of each squeezed end
        double rightCentre;  // x of the right end's centre
    };
    // One eightieth of the ends' width rounds to at most a pixel.
    const Squeezed cases[] = {{80, 1000, 4, 106}, {1, 1000, 1, 102}, {5, 0, 0, 102}};
    // Each squeezed end is drawn as one quad instead of a plain picture.
    for (const Squeezed& c : cases) {
        auto squeezed = Recorded([&] { DrawHpGauge(*w.roster, 100, 200, c.value, c.maximum); });
        EXPECT_TRUE(Only(squeezed, {"DrawExtendGraph"}).empty()) << c.value;
        auto quads = Only(squeezed, {"DrawModiGraph"});
        ASSERT_EQ(quads.size(), 2u) << c.value;
        // A DrawModiGraph line holds four corner coordinates in its first eight arguments and the
        // picture in its ninth.
        std::vector<long long> l = ArgsOf(quads[0]);
        std::vector<long long> r = ArgsOf(quads[1]);
        EXPECT_EQ(l[8], left);
        EXPECT_EQ(r[8], right);
        // The 80 case must keep its ends at the full 4 pixels; the 1 of 1000 and empty cases may
        // shrink, but to no more than 1 and 0 pixels.
        EXPECT_LE(l[2] - l[0], c.maxWidth) << c.value;
        EXPECT_GE(l[2] - l[0], c.maxWidth == 4 ? 4 : 0) << c.value;
        // The left end stays centred on 102 however it is squeezed. The right end's centre follows
        // the value: 106 at 80 of 1000, and 102 at 1 of 1000 or with a maximum of 0.
        EXPECT_NEAR((l[0] + l[2]) / 2.0, 102, 1.0) << c.value;
        EXPECT_NEAR((r[0] + r[2]) / 2.0, c.rightCentre, 1.0) << c.value;
        EXPECT_EQ(l[5] - l[1], 11) << c.value;  // never squeezed vertically
    }
}

TEST_F(PartyDrawing, TpGaugeStretchesItsBarAndShowsOnlyTheValue)
{
    auto log = Recorded([&] { DrawTpGauge(*w.roster, 100, 200, 50, 100); });
    // The TP bar starts one pixel right of x and is 3 pixels tall; at 50 of 100 it ends at 166.
    // Only the value 50 is drawn, at 197 and 204 on y 191, with no slash or maximum.
    EXPECT_EQ(Only(log, {"DrawExtendGraph"}),
              (std::vector<std::string>{Call("DrawExtendGraph", {101, 200, 166, 203, PartyHandle(PIC_TP_BAR), 1})}));
    EXPECT_EQ(DrawsOf(log, kDigitsSS, kDigitsSS + 14),
              (std::vector<std::string>{Call("DrawGraph", {197, 191, kDigitsSS + 5, 1}),
                                        Call("DrawGraph", {204, 191, kDigitsSS + 0, 1})}));
    // A maximum of 0 must give a zero-width bar starting and ending at 101.
    auto empty = Recorded([&] { DrawTpGauge(*w.roster, 100, 200, 50, 0); });
    EXPECT_EQ(Only(empty, {"DrawExtendGraph"}),
              (std::vector<std::string>{Call("DrawExtendGraph", {101, 200, 101, 203, PartyHandle(PIC_TP_BAR), 1})}));
}

// ---- comparisons

class StatComparison : public PartyDrawing {
protected:
    // Record 1 is recruited at level 10 and copied into the scratch record. Both then get the same
    // stats 100 + i, so every comparison starts equal and each test changes only the scratch side.
    void SetUp() override
    {
        w.Recruit(1, 10);
        w.roster->CopyRecord(kScratchRecord, 1);
        for (int i = 0; i < StatCount; ++i) {
            w.Record(1).stats[i] = 100 + i;
            w.Record(kScratchRecord).stats[i] = 100 + i;
        }
    }
};

TEST_F(StatComparison, EqualValuesAreWhiteWithoutArrowsOrSecondDraw)
{
    // Scratch is compared against record 1 at (30, 394). With all nine stats equal there are no
    // arrows, no blend-mode redraw and no tint but white.
    auto log = Recorded([&] { DrawStatComparison(*w.roster, kScratchRecord, 1, 30, 394, 0); });
    EXPECT_TRUE(DrawsOf(log, PartyHandle(PIC_MINI_UP), PartyHandle(PIC_MINI_DOWN)).empty());
    EXPECT_FALSE(Contains(log, "SetDrawBlendMode(2, 255)"));
    for (const std::string& line : Only(log, {"SetDrawBright"})) EXPECT_EQ(line, "SetDrawBright(255, 255, 255)");
    // Nine numbers of three digits each.
    EXPECT_EQ(DrawsOf(log, kDigitsS, kDigitsS + 9).size(), 27u);
}

TEST_F(StatComparison, RiseAndFallGetTheirTintsRedrawAndBobbingArrows)
{
    // Attack (bar at x + 8, y + 22) rises, defence (bar at x + 181, y + 22) falls.
    w.Record(kScratchRecord).stats[StatAttack] = 200;
    w.Record(kScratchRecord).stats[StatDefence] = 50;
    struct Case {
        int frame;
        int d;
    };
    // The arrows bob by d pixels, which is 0, 1, 2 and 1 at frames 0, 15, 29 and 45. The up arrow
    // rises from y 420 and the down arrow sinks from y 417.
    for (const Case& c : {Case{0, 0}, Case{15, 1}, Case{29, 2}, Case{45, 1}}) {
        w.system->playFrame = c.frame;
        auto log = Recorded([&] { DrawStatComparison(*w.roster, kScratchRecord, 1, 30, 394, 0); });
        EXPECT_EQ(DrawsOf(log, PartyHandle(PIC_MINI_UP), PartyHandle(PIC_MINI_DOWN)),
                  (std::vector<std::string>{Call("DrawGraph", {193, 420 - c.d, PartyHandle(PIC_MINI_UP), 1}),
                                            Call("DrawGraph", {366, 417 + c.d, PartyHandle(PIC_MINI_DOWN), 1})}))
            << c.frame;

        // The rise: blue-green, drawn once more additively, then blending off and white again.
        int rise = IndexOf(log, "SetDrawBright(0, 200, 255)");
        ASSERT_GE(rise, 0);
        // The risen value 200 is drawn right to left, 0, 0 then 2, from x 188 in 9-pixel steps on
        // y 418.
        std::vector<std::string> riseDigits = {Call("DrawGraph", {188, 418, kDigitsS + 0, 1}),
                                               Call("DrawGraph", {179, 418, kDigitsS + 0, 1}),
                                               Call("DrawGraph", {170, 418, kDigitsS + 2, 1})};
        // The log after the tint is cut to the expected length, so only the lines right after the
        // tint are compared and later drawing does not matter.
        std::vector<std::string> after(log.begin() + rise + 1, log.end());
        std::vector<std::string> expectedRise = riseDigits;
        expectedRise.push_back("SetDrawBlendMode(2, 255)");
        expectedRise.insert(expectedRise.end(), riseDigits.begin(), riseDigits.end());
        expectedRise.push_back("SetDrawBlendMode(0, 0)");
        expectedRise.push_back("SetDrawBright(255, 255, 255)");
        after.resize(expectedRise.size());
        EXPECT_EQ(after, expectedRise);

        // The fall: red, drawn once.
        int fall = IndexOf(log, "SetDrawBright(255, 100, 100)");
        ASSERT_GE(fall, 0);
        // The fallen 50 is drawn as 0 at 361 and then 5 at 352. It is followed at once by the
        // blend and tint reset, with no second pass.
        std::vector<std::string> fallLines(log.begin() + fall + 1, log.begin() + fall + 5);
        EXPECT_EQ(fallLines, (std::vector<std::string>{Call("DrawGraph", {361, 418, kDigitsS + 0, 1}),
                                                       Call("DrawGraph", {352, 418, kDigitsS + 5, 1}),
                                                       "SetDrawBlendMode(0, 0)", "SetDrawBright(255, 255, 255)"}));
    }
}

TEST_F(StatComparison, ResistancesCompareBothColumns)
{
    w.Record(kScratchRecord).stats[StatElementResist + 3] = 300;   // column 1, row 1, right
    w.Record(kScratchRecord).stats[StatAilmentResist + 0] = 0;     // column 2, row 0, left
    w.system->playFrame = 0;
    // The down arrow for ailment 0's fall comes in the log before the up arrow for element 3's
    // rise.
    auto log = Recorded([&] { DrawResistComparison(*w.roster, kScratchRecord, 1, 408, 394, 0); });
    // Element 3: bx = 408 + 8 + 86, by = 394 + 22; ailment 0: bx = 408, by = 394.
    EXPECT_EQ(DrawsOf(log, PartyHandle(PIC_MINI_UP), PartyHandle(PIC_MINI_DOWN)),
              (std::vector<std::string>{Call("DrawGraph", {408 + 250, 395, PartyHandle(PIC_MINI_DOWN), 1}),
                                        Call("DrawGraph", {502 + 70, 420, PartyHandle(PIC_MINI_UP), 1})}));
}

TEST_F(StatComparison, ARecordNotRecruitedIsGreyedWithoutNumbers)
{
    // Clearing the scratch record's recruited mark greys the comparison to 128 on every channel
    // and drops all its digits.
    w.roster->words[Word::recruitedFlags + kScratchRecord] = 0;
    auto log = Recorded([&] { DrawStatComparison(*w.roster, kScratchRecord, 1, 30, 394, 0); });
    EXPECT_TRUE(DrawsOf(log, kDigitsS, kDigitsS + 14).empty());
    EXPECT_EQ(Only(log, {"SetDrawBright"}).front(), "SetDrawBright(128, 128, 128)");
    // The plain stat block greys only the empty slot: a record not recruited keeps its numbers.
    auto block = Recorded([&] { DrawStatBlock(*w.roster, kScratchRecord, 30, 394, 0); });
    EXPECT_EQ(DrawsOf(block, kDigitsS, kDigitsS + 9).size(), 27u);
}

TEST_F(PartyDrawing, StatBlockPlacesTheNineBarsInRowsShiftedRight)
{
    // The last argument, 3, picks the +3 picture in each bar set. Rows lie 22 pixels apart, each
    // shifted 8 right: 58, 66, 74, 82. The first row holds one medium bar and two small ones at
    // 231 and 317; each later row holds two medium bars 173 pixels apart.
    w.Recruit(2, 5);
    auto log = Recorded([&] { DrawStatBlock(*w.roster, 2, 58, 352, 3); });
    std::vector<std::string> bars = DrawsOf(log, kBarS, kBarM + 8);
    EXPECT_EQ(bars, (std::vector<std::string>{
                        Call("DrawGraph", {58, 352, kBarM + 3, 1}), Call("DrawGraph", {231, 352, kBarS + 3, 1}),
                        Call("DrawGraph", {317, 352, kBarS + 3, 1}), Call("DrawGraph", {66, 374, kBarM + 3, 1}),
                        Call("DrawGraph", {239, 374, kBarM + 3, 1}), Call("DrawGraph", {74, 396, kBarM + 3, 1}),
                        Call("DrawGraph", {247, 396, kBarM + 3, 1}), Call("DrawGraph", {82, 418, kBarM + 3, 1}),
                        Call("DrawGraph", {255, 418, kBarM + 3, 1})}));
}

// ---- panels

TEST_F(PartyDrawing, FrontRowBarDrawsFourPanelsAndEmptySlotsHalfTransparent)
{
    // Only formation slot 0 holds a member; slots 1 to 3 are 0 and so are drawn as empty.
    w.Recruit(1, 3);
    w.Formation(0) = 1;
    w.Formation(1) = 0;
    w.Formation(2) = 0;
    w.Formation(3) = 0;
    auto log = Recorded([&] { DrawFrontRowBar(*w.roster, 150, 255, 200); });
    auto empty = DrawsOf(log, PartyHandle(PIC_CHARA_BASE0), PartyHandle(PIC_CHARA_BASE0));
    // Panels lie 182 pixels apart from x 10, which puts the empty bases at 192, 374 and 556, all
    // on y 494.
    EXPECT_EQ(empty, (std::vector<std::string>{Call("DrawGraph", {192, 494, PartyHandle(PIC_CHARA_BASE0), 1}),
                                               Call("DrawGraph", {374, 494, PartyHandle(PIC_CHARA_BASE0), 1}),
                                               Call("DrawGraph", {556, 494, PartyHandle(PIC_CHARA_BASE0), 1})}));
    int first = IndexOf(log, Call("DrawGraph", {192, 494, PartyHandle(PIC_CHARA_BASE0), 1}));
    // The first empty base follows blend mode 1 at 150, the same 150 passed as the first tint
    // value.
    EXPECT_EQ(log[first - 1], "SetDrawBlendMode(1, 150)");
    // The member's frame is tinted, then the tint is reset before the rest of the panel.
    int frame = IndexOf(log, Call("DrawGraph", {10, 494, PartyHandle(PIC_CHARA_BASE1), 1}));
    ASSERT_GE(frame, 1);
    EXPECT_EQ(log[frame - 1], "SetDrawBright(150, 255, 200)");
    EXPECT_EQ(log[frame + 1], "SetDrawBright(255, 255, 255)");
    auto texts = Texts(log);
    // Recruit's second argument, 3, shows up as the panel's level text.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lv3"), texts.end());
}

// ---- recruited lists

TEST_F(PartyDrawing, RecruitedListLeavesGapsAndEndsAfterTheLastRecruited)
{
    // Records 1 to 99 start unmarked so that only the marks set here count.
    for (int c = 1; c < 100; ++c) w.roster->words[Word::recruitedFlags + c] = 0;
    for (int c : {1, 2, 3, 5}) w.roster->words[Word::recruitedFlags + c] = 1;
    w.roster->words[Word::recruitedFlags + 7] = 2;  // only a mark of exactly 1 counts
    BuildRecruitedList(*w.roster);
    std::vector<int> entries;
    for (int e = 0; e < 8; ++e) entries.push_back(GetRecruitedListEntry(*w.roster, e));
    // Entries follow record order from record 1: 1, 2, 3, a 0 for the unmarked record 4, then 5.
    // Record 7's mark of 2 ends the list there, so later entries are -1. Four records are
    // recruited, and the last entry's index is also 4.
    EXPECT_EQ(entries, (std::vector<int>{1, 2, 3, 0, 5, -1, -1, -1}));
    // Both 59 and 60 lie past the end of this list.
    EXPECT_EQ(GetRecruitedListEntry(*w.roster, 59), -1);
    EXPECT_EQ(GetRecruitedListEntry(*w.roster, 60), -1);
    EXPECT_EQ(w.roster->words[Word::recruitedListCount], 4);
    EXPECT_EQ(w.roster->words[Word::recruitedListLast], 4);

    // Drawn from the last entry back: entry 3 is a grey plate at row 1, column 1.
    auto log = Recorded([&] { DrawRecruitedList(*w.roster, 60, 110, 0, 3, 1, LIST_PLAIN, DIM_NEVER); });
    int plate = PartyHandle(PIC_PLATE_FIRST + 1);
    // Entry e lands at x 60 + 340 × (e % 2) and y 110 + 60 × (e / 2). The entries are drawn from
    // entry 4 back to entry 0.
    EXPECT_EQ(DrawsOf(log, plate, plate),
              (std::vector<std::string>{Call("DrawGraph", {60, 230, plate, 1}), Call("DrawGraph", {400, 170, plate, 1}),
                                        Call("DrawGraph", {60, 170, plate, 1}), Call("DrawGraph", {400, 110, plate, 1}),
                                        Call("DrawGraph", {60, 110, plate, 1})}));
    int grey = IndexOf(log, Call("DrawGraph", {400, 170, plate, 1}));
    // The gap entry 3 gets the 180 tint right before its plate.
    EXPECT_EQ(log[grey - 1], "SetDrawBright(180, 180, 180)");
}

TEST_F(PartyDrawing, ListEntryDimRulesAndANegativeBonusStock)
{
    w.Recruit(1, 1);
    CRosterRecord& r = w.Record(1);
    // Entry 1 is one experience point short of level 2, at level 1, with a stock of -3 bonus
    // points. That gives each dim rule except DIM_NEVER a reason to dim it.
    r.exp = CPartyRoster::GetExpForNextLevel(1, r.expRate) - 1;
    r.raisePoints = -3;
    struct Case {
        int rule;
        bool dim;
    };
    for (const Case& c : {Case{DIM_NEVER, false}, Case{DIM_CANNOT_LEVEL_UP, true}, Case{DIM_LEVEL_ONE, true},
                          Case{DIM_NO_BONUS_POINTS, true}}) {
        auto log = Recorded([&] { DrawListEntry(*w.roster, 60, 110, 1, 0, LIST_BONUS_POINTS, c.rule); });
        int plate = IndexOf(log, Call("DrawGraph", {60, 110, PartyHandle(PIC_PLATE_FIRST), 1}));
        ASSERT_GE(plate, 0);
        // A dimmed entry carries the 100 tint on the line right before its plate.
        EXPECT_EQ(plate > 0 && log[plate - 1] == "SetDrawBright(100, 100, 100)", c.dim) << c.rule;
        if (c.rule != DIM_NEVER) continue;
        // "-" at x + 78 and the absolute value eight pixels to its right.
        EXPECT_TRUE(Contains(Texts(log), "-"));
        auto minus = Only(log, {"DrawFormatStringToHandle"});
        bool atPlace = false;
        // The minus text starts at (138, 146), which is 78 right of and 36 below the entry's (60,
        // 110).
        for (const std::string& line : minus) atPlace |= line.rfind("DrawFormatStringToHandle(138, 146,", 0) == 0;
        EXPECT_TRUE(atPlace);
        // Only the absolute value 3 is drawn in digits, at (146, 146).
        EXPECT_EQ(DrawsOf(log, kDigitsS, kDigitsS + 9),
                  (std::vector<std::string>{Call("DrawGraph", {146, 146, kDigitsS + 3, 1})}));
    }
    // Enough experience lights the entry under rule 1, exactly when a level-up is possible.
    r.exp += 1;
    ASSERT_EQ(w.roster->CanLevelUp(1), 1);
    auto lit = Recorded([&] { DrawListEntry(*w.roster, 60, 110, 1, 0, LIST_EXPERIENCE, DIM_CANNOT_LEVEL_UP); });
    EXPECT_FALSE(Contains(lit, "SetDrawBright(100, 100, 100)"));
}

// ---- item page

class ItemPage : public PartyDrawing {
protected:
    std::vector<std::string> HeaderDraws(int page)
    {
        // Only the rotated draws are kept; these carry the header total and the arrows.
        auto log = Recorded([&] { DrawItemPage(*w.roster, page, 56, 164); });
        return Only(log, {"DrawRotaGraph"});
    }
};

TEST_F(ItemPage, NeverObtainedShowsQuestionMarksEvenWithACount)
{
    // Page 0 holds items 1 to 20. Texts 0 to 2 are items 1 to 3, so item 4's name and count are
    // texts 3 and 4, and item 5's are texts 5 and 6.
    ItemStock::count[3] = 5;  // held but never obtained
    ItemStock::obtained[4] = 1;
    ItemStock::count[4] = 0;
    ItemStock::obtained[5] = 1;
    ItemStock::count[5] = 7;
    auto log = Recorded([&] { DrawItemPage(*w.roster, 0, 56, 164); });
    auto texts = Texts(log);
    ASSERT_EQ(texts.size(), 18u + 2 * 2 + 1);  // 18 unknown, two names with counts, the page word
    EXPECT_EQ(texts[2], "？？？？？？？？");
    EXPECT_EQ(texts[3], w.items->GetName(4));
    EXPECT_EQ(texts[4], "×0");
    EXPECT_EQ(texts[5], w.items->GetName(5));
    EXPECT_EQ(texts[6], "×7");
    // Item 4 sits in the right column of row 1, item 5 in the left column of row 2.
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {400, 185, kBarL + 0, 1})));
    // Item 4's bar sits at (400, 185) in row 1, the page's rows starting from y 164.
    auto lines = Only(log, {"DrawFormatStringToHandle", "SetDrawBright"});
    // A zero count gets the 175 tint right before its count text at (408, 187), 8 and 2 pixels in
    // from its bar. The page also uses the 128, 255, 225 tint.
    int zero = IndexOf(lines, "SetDrawBright(175, 175, 175)");
    ASSERT_GE(zero, 0);
    EXPECT_EQ(lines[zero + 1].rfind("DrawFormatStringToHandle(408, 187,", 0), 0u);
    EXPECT_TRUE(Contains(lines, "SetDrawBright(128, 255, 225)"));
}

TEST_F(ItemPage, HeaderTotalsFollowTheStoryFlags)
{
    struct Case {
        int page;
        int flag2014;
        int flag5000;
        int shownDigit;  // of the shown page, NumberL
        std::vector<std::pair<int, int>> total;  // (centre x, digit)
    };
    // The large digit at (626, 100) counts pages within a group starting at 0, 10, 25 or 40; for
    // example, page 12 shows 12 - 10 + 1 = 3. One total digit is centred at 672, two at 667 and
    // 676. On page 12 the total goes from 5 to 6 with flag 2014 at 2, and to 12 once flag 5000 is
    // 2 as well.
    const Case cases[] = {
        {0, 0, 0, 1, {{672, 2}}},
        {2, 0, 2, 3, {{672, 3}}},
        {12, 0, 0, 3, {{672, 5}}},
        {12, 2, 0, 3, {{672, 6}}},
        {12, 2, 2, 3, {{667, 1}, {676, 2}}},
        {26, 0, 0, 2, {{672, 4}}},
        {26, 0, 2, 2, {{672, 5}}},
        {40, 2, 0, 1, {{672, 3}}},
        {47, 0, 3, 8, {{672, 9}}},
    };
    for (const Case& c : cases) {
        w.SetFlag(2014, c.flag2014);
        w.SetFlag(5000, c.flag5000);
        auto log = Recorded([&] { DrawItemPage(*w.roster, c.page, 56, 164); });
        EXPECT_TRUE(Contains(log, Call("DrawGraph", {626, 100, kDigitsL + c.shownDigit, 1}))) << c.page;
        std::vector<std::string> rota = Only(log, {"DrawRotaGraph"});
        std::vector<std::string> expected = {"DrawRotaGraph(661, 132, 1.2, 0, 1111, 1, 0)"};
        for (auto [x, d] : c.total)
            expected.push_back("DrawRotaGraph(" + std::to_string(x) + ", 132, 1.3, 0, " +
                               std::to_string(kDigitsS + d) + ", 1, 0)");
        // Only the leading lines are compared, which are the fixed scale-1.2 draw and the total
        // digits; arrows drawn after them are left to the next test.
        rota.resize(expected.size());
        EXPECT_EQ(rota, expected) << c.page;
    }
}

TEST_F(ItemPage, ArrowsBobAndStopAtTheGroupEnds)
{
    // At frame 35 the right arrow sits at 769 and the left one, turned by pi, at 33, both on y
    // 264.
    w.system->playFrame = 35;
    auto middle = HeaderDraws(11);
    EXPECT_TRUE(Contains(middle, "DrawRotaGraph(769, 264, 1, 0, 1700, 1, 0)"));
    EXPECT_TRUE(Contains(middle, "DrawRotaGraph(33, 264, 1, 3.14159, 1700, 1, 0)"));
    // Each group's first page draws a right arrow but no left one.
    for (int first : {0, 10, 25, 40}) {
        auto log = HeaderDraws(first);
        bool left = false;
        bool right = false;
        for (const std::string& line : log) {
            left |= line.rfind("DrawRotaGraph(33, 264", 0) == 0;
            right |= line.rfind("DrawRotaGraph(769, 264", 0) == 0;
        }
        EXPECT_FALSE(left) << first;
        EXPECT_TRUE(right) << first;
    }
    // Pages 1, 13, 28 and 41 draw no right arrow.
    for (int noRight : {1, 13, 28, 41}) {
        auto log = HeaderDraws(noRight);
        for (const std::string& line : log) EXPECT_NE(line.rfind("DrawRotaGraph(769, 264", 0), 0u) << noRight;
    }
}

TEST_F(ItemPage, PagesBetweenGroupsHaveNoHeaderAndNoArrows)
{
    // These pages fall between groups: no rotated header draws and no large digits, only the
    // twenty row texts.
    for (int page : {24, 39, 49}) {
        auto log = Recorded([&] { DrawItemPage(*w.roster, page, 56, 164); });
        EXPECT_TRUE(Only(log, {"DrawRotaGraph"}).empty()) << page;
        EXPECT_TRUE(DrawsOf(log, kDigitsL, kDigitsL + 14).empty()) << page;
        EXPECT_EQ(Texts(log).size(), 20u) << page;
    }
    // The rows still show their ids: page 24 holds 481..500.
    ItemStock::obtained[481] = 1;
    // Page p holds items 20p + 1 to 20p + 20, so 24 × 20 + 1 = 481 is its first row.
    auto log = Recorded([&] { DrawItemPage(*w.roster, 24, 56, 164); });
    EXPECT_EQ(Texts(log)[0], w.items->GetName(481));
}

TEST_F(ItemPage, TheLevelUpHousesSpecialItemsUseTheSecondBar)
{
    // Its item screens are states 40, 41 and 49; everyone else's pages take the first bar.
    struct Case {
        int state;
        int bar;
    };
    // LevelUpState 40 or 49 puts all twenty row bars on kBarL + 1, while states 31 and 0 keep them
    // on kBarL + 0.
    for (const Case& c : {Case{40, 1}, Case{49, 1}, Case{31, 0}, Case{0, 0}}) {
        w.town->LevelUpState = c.state;
        auto log = Recorded([&] { DrawItemPage(*w.roster, 40, 56, 274); });
        EXPECT_EQ(DrawsOf(log, kBarL, kBarL + 8).size(), 20u) << c.state;
        EXPECT_EQ(DrawsOf(log, kBarL + c.bar, kBarL + c.bar).size(), 20u) << c.state;
    }
    // The shop's own states leave its pages on the first bar.
    w.town->LevelUpState = 0;
    // ShopState 40 on its own does not switch the bar.
    w.town->ShopState = 40;
    auto log = Recorded([&] { DrawItemPage(*w.roster, 0, 56, 164); });
    EXPECT_EQ(DrawsOf(log, kBarL, kBarL).size(), 20u);
}

}  // namespace

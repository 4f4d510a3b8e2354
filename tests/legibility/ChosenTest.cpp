// The chosen entry judged against itself unchosen, on frames drawn for the purpose: a list of
// three rows whose cursor is a light frame, a navy band, a frame a plate covers, a word drawn in
// another colour, or nothing but a help line and a pulse elsewhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "tests/legibility/Judge.h"
#include "tests/legibility/Marks.h"
#include "tests/legibility/WordWatch.h"

namespace {

using legibility::Finding;
using legibility::Frame;

class LegibilityChosen : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        font = CreateFontToHandle("gothic", 16, 7, 3);
        ASSERT_NE(font, -1);
        legibility::StartWatching(nullptr);
        legibility::KeepDrawPixels(true);
    }
    void TearDown() override
    {
        legibility::StopWatching();
        KitTest_Reset();
    }
    Frame Drawn(const std::function<void()>& draw)
    {
        ClsDrawScreen();
        draw();
        Frame frame;
        EXPECT_TRUE(legibility::TakeFrame(frame));
        return frame;
    }
    int font = -1;
};

enum CursorStyle { LIGHT_FRAME, FRAME_AND_HALO, NAVY_BAND, FAINT_BAND, FRAME_COVERED, FRAME_HALF_COVERED, WORD_COLOUR, HELP_ONLY };

// Three rows of a list on a dark ground, the cursor on row `row` drawn in `style`; `pulse` is the
// strength of a light that pulses on its own at the screen's foot.
void DrawList(int font, int row, CursorStyle style, int pulse)
{
    DrawBox(0, 0, 800, 600, 0x101018, 1);
    for (int r = 0; r < 3; ++r) {
        const int y = 100 + 40 * r;
        if (r == row && style == NAVY_BAND) DrawBox(100, y - 4, 400, y + 24, 0x1E2840, 1);
        if (r == row && style == FAINT_BAND) DrawBox(100, y - 4, 400, y + 24, 0x1A2030, 1);
        if (r == row && style == FRAME_AND_HALO) {
            // A faint halo far larger than the frame, moving with it.
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawBox(0, y - 150, 500, y + 150, 0x060606, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        const unsigned ink = r == row && style == WORD_COLOUR ? GetColor(255, 220, 0) : GetColor(255, 255, 255);
        DrawFormatStringToHandle(120, y, ink, font, "%s", r == 0 ? "ROW ONE" : r == 1 ? "ROW TWO" : "ROW THREE");
        if (r == row && (style == LIGHT_FRAME || style == FRAME_AND_HALO || style == FRAME_COVERED || style == FRAME_HALF_COVERED)) {
            DrawBox(100, y - 4, 400, y + 24, 0xE0E0FF, 0);
            DrawBox(101, y - 3, 399, y + 23, 0xE0E0FF, 0);
        }
    }
    // A plate over the whole list (drawn whatever is chosen).
    if (style == FRAME_COVERED) DrawBox(90, 90, 410, 200, 0x303040, 1);
    if (style == FRAME_HALF_COVERED) DrawBox(90, 90, 250, 200, 0x303040, 1);
    DrawFormatStringToHandle(100, 400, GetColor(255, 255, 255), font, "%s", row == 0 ? "HELP FOR ONE" : "HELP FOR TWO");
    SetDrawBlendMode(DX_BLENDMODE_ADD, pulse);
    DrawBox(600, 500, 700, 560, 0x808080, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// A light frame round the chosen row is told at a glance, a faint halo far larger than it moving
// with it or not: one mark that stands out is enough. A navy band on the dark row is not (delta E
// 16.4), nor one fainter than half the threshold as drawn (9.9: it marks nothing), nor a frame a
// plate covers whole (nothing of it shows; half covered, the half that shows tells it), nor a help line that changes
// with the entry beside a light that pulses on its own. A word written in another colour while
// chosen, steady from frame to frame, marks it.
TEST_F(LegibilityChosen, TheChosenEntryDiffersFromItselfUnchosen)
{
    struct Case {
        const char* what;
        CursorStyle style;
        bool told;
        double least, most;  // the median delta E found
        const char* detail;  // a part of the finding's detail
    };
    const Case cases[] = {
        {"a light frame", LIGHT_FRAME, true, 80, 90, ""},
        {"a light frame and a faint halo", FRAME_AND_HALO, true, 80, 90, ""},
        {"a navy band", NAVY_BAND, false, 16.0, 17.0, "median delta E 16.4"},
        {"a band too faint to mark it", FAINT_BAND, false, 0, 0, "nothing drawn marks it"},
        {"a frame under a plate", FRAME_COVERED, false, 0, 0, "its marks are covered whole"},
        {"a frame half under a plate", FRAME_HALF_COVERED, true, 80, 90, ""},
        {"the chosen word in yellow", WORD_COLOUR, true, 20, 100, ""},
        {"a help line and a pulse", HELP_ONLY, false, 0, 0, "nothing drawn marks it"},
    };
    for (const Case& c : cases) {
        const Frame before = Drawn([&] { DrawList(font, 0, c.style, 60); });
        const Frame chosen = Drawn([&] { DrawList(font, 0, c.style, 90); });
        const Frame unchosenBefore = Drawn([&] { DrawList(font, 1, c.style, 100); });
        const Frame unchosen = Drawn([&] { DrawList(font, 1, c.style, 120); });
        std::vector<Finding> found;
        double median = -1;
        EXPECT_EQ(legibility::JudgeChosen(chosen, before, unchosen, unchosenBefore, "test", found, &median), c.told)
            << c.what;
        EXPECT_GE(median, c.least) << c.what;
        EXPECT_LE(median, c.most) << c.what;
        ASSERT_EQ(found.size(), c.told ? 0u : 1u) << c.what;
        if (c.told) continue;
        EXPECT_EQ(found[0].kind, legibility::UNSEEN) << c.what;
        EXPECT_EQ(found[0].word, "the chosen entry") << c.what;
        EXPECT_NE(found[0].detail.find(c.detail), std::string::npos) << c.what << ": " << found[0].detail;
        // The crop shows the entry chosen above itself unchosen.
        EXPECT_EQ(found[0].crop.size(), size_t(found[0].cropW) * found[0].cropH) << c.what;
    }
}

// A row drawn otherwise while chosen marks it only when it is drawn so frame after frame, chosen
// and unchosen: a light that pulses or fades at the chosen row's place is left to the marks'
// judge, not taken for the entry drawn otherwise.
TEST_F(LegibilityChosen, APulseAtItsPlaceIsNotTheEntryDrawnOtherwise)
{
    const auto draw = [this](int row, int strength) {
        return [this, row, strength] {
            DrawList(font, row, HELP_ONLY, 60);
            SetDrawBlendMode(DX_BLENDMODE_ADD, strength);
            DrawBox(100, 96, 400, 124, 0x606060, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        };
    };
    struct Case {
        int chosenBefore, unchosenBefore;  // the light's strength the frame before each (200, 40 in them)
        bool told;
    };
    const Case cases[] = {{200, 40, true}, {100, 40, false}, {200, 50, false}};
    for (const Case& c : cases) {
        const Frame earlier = Drawn(draw(0, c.chosenBefore));
        const Frame chosen = Drawn(draw(0, 200));
        const Frame unchosenEarlier = Drawn(draw(1, c.unchosenBefore));
        const Frame unchosen = Drawn(draw(1, 40));
        std::vector<Finding> found;
        double median = 0;
        // Steady at 200 and at 40, the light is the entry's own: told. Pulsing either way,
        // nothing else marks it.
        EXPECT_EQ(legibility::JudgeChosen(chosen, earlier, unchosen, unchosenEarlier, "test", found, &median), c.told)
            << "the light at " << c.chosenBefore << " and " << c.unchosenBefore << " the frames before; median "
            << median;
    }
}

}  // namespace

// The legibility check's rules on frames drawn for the purpose: a word crossed by a line, faint
// on its ground (dimmed or not), covered in part or hidden whole, cut by the window's edge, and
// frames that settle or do not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "tests/legibility/Judge.h"
#include "tests/legibility/WordWatch.h"

namespace {

using legibility::Finding;
using legibility::Frame;

class LegibilityJudge : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        font = CreateFontToHandle("gothic", 16, 7, 3);
        ASSERT_NE(font, -1);
        legibility::StartWatching(nullptr);
    }
    void TearDown() override
    {
        legibility::StopWatching();
        KitTest_Reset();
    }
    // Draws a frame: the clear, then `draw`; returns the judged findings' kinds and words.
    std::vector<Finding> Judge(const std::function<void()>& draw)
    {
        Frame frame = DrawFrame(draw);
        std::vector<Finding> found;
        std::vector<bool> steady(frame.words.size(), true);
        judged = legibility::JudgeFrame(frame, steady, "test", found);
        return found;
    }
    Frame DrawFrame(const std::function<void()>& draw)
    {
        ClsDrawScreen();
        draw();
        Frame frame;
        EXPECT_TRUE(legibility::TakeFrame(frame));
        return frame;
    }
    void Text(int x, int y, unsigned colour, const char* text = "ABCDEF")
    {
        DrawFormatStringToHandle(x, y, colour, font, "%s", text);
    }
    static std::string Kinds(const std::vector<Finding>& found)
    {
        std::string s;
        for (const Finding& f : found) s += std::string(s.empty() ? "" : " ") + legibility::KindName(f.kind);
        return s;
    }
    int font = -1;
    int judged = 0;
};

// A light line through the word's rows crosses it; the same line clear above it does not, nor
// one too short to run half the word.
TEST_F(LegibilityJudge, ALineThroughTheRowsCrossesTheWord)
{
    struct Case {
        int lineY, x0, x1;
        const char* kinds;
    };
    const Case cases[] = {
        {108, 90, 200, "crossed"},  // through the glyphs (text from y 100, about 18 rows)
        {94, 90, 200, ""},          // above the ink
        {108, 100, 118, ""},        // a stub, less than half the word long
    };
    for (const Case& c : cases) {
        const auto found = Judge([&] {
            DrawLine(c.x0, c.lineY, c.x1, c.lineY, GetColor(200, 200, 200));
            Text(100, 100, GetColor(255, 255, 255));
        });
        EXPECT_EQ(Kinds(found), c.kinds) << "line at " << c.lineY << " from " << c.x0 << " to " << c.x1;
        EXPECT_EQ(judged, 1);
    }
}

// Words on a dark ground: readable from 3:1, or from 2:1 where the screen dims them on purpose
// (greyed, or drawn darker); the dark outline carries no word over a ground as dark as itself.
TEST_F(LegibilityJudge, FaintBelowThreeToOneOrTwoToOneWhenDimmed)
{
    struct Case {
        int r, g, b;  // the text's colour
        int bright;   // the draw's brightness
        const char* kinds;
    };
    // The ground is grey 40 (luminance 0.021). Green 110 reads at 2.3:1, green 140 at 3.4:1; greyed
    // words: grey 90 at 2.1:1, grey 60 at 1.3:1; at half brightness, 200 becomes 100 (2.5:1) and
    // 150 becomes 75 (1.7:1).
    const Case cases[] = {
        {0, 110, 0, 255, "faint"}, {0, 140, 0, 255, ""},     {90, 90, 90, 255, ""},
        {60, 60, 60, 255, "faint"}, {200, 200, 200, 128, ""}, {150, 150, 150, 128, "faint"},
    };
    for (const Case& c : cases) {
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(40, 40, 40), 1);
            SetDrawBright(c.bright, c.bright, c.bright);
            Text(100, 100, GetColor(c.r, c.g, c.b));
            SetDrawBright(255, 255, 255);
        });
        EXPECT_EQ(Kinds(found), c.kinds) << c.r << "," << c.g << "," << c.b << " at brightness " << c.bright;
    }
}

// A box drawn over a third of the word covers it; over all of it, the word is put behind on
// purpose and not read; over a sliver, nothing.
TEST_F(LegibilityJudge, CoveredInPartHiddenWhole)
{
    struct Case {
        int boxRight;  // the box covers the word from its left to here (text from x 100)
        const char* kinds;
        int judged;
    };
    const Case cases[] = {{125, "covered", 1}, {300, "", 0}, {102, "", 1}};
    for (const Case& c : cases) {
        const auto found = Judge([&] {
            Text(100, 100, GetColor(255, 255, 255));
            DrawBox(90, 90, c.boxRight, 130, GetColor(20, 20, 90), 1);
        });
        EXPECT_EQ(Kinds(found), c.kinds) << "box to " << c.boxRight;
        EXPECT_EQ(judged, c.judged) << "box to " << c.boxRight;
    }
}

// A window drawn over two fifths of the screen puts the words it touches behind it.
TEST_F(LegibilityJudge, WordsUnderAWindowAreBehindIt)
{
    const auto found = Judge([&] {
        Text(100, 100, GetColor(255, 255, 255));
        DrawBox(0, 110, 800, 600, GetColor(20, 20, 90), 1);
    });
    EXPECT_EQ(Kinds(found), "");
    EXPECT_EQ(judged, 0);
}

TEST_F(LegibilityJudge, GlyphsPastTheWindowsEdgeAreCut)
{
    EXPECT_EQ(Kinds(Judge([&] { Text(760, 100, GetColor(255, 255, 255)); })), "cut");
    EXPECT_EQ(Kinds(Judge([&] { Text(700, 100, GetColor(255, 255, 255)); })), "");
}

// Two frames with the same words standing still are settled; a word that moved, or words under
// a fade, are not.
TEST_F(LegibilityJudge, SettledWhenTheWordsStandStill)
{
    auto frameWith = [&](int x, int veil) {
        return DrawFrame([&] {
            Text(x, 100, GetColor(255, 255, 255));
            Text(100, 200, GetColor(255, 255, 255), "GHIJ");
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, veil);
            DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        });
    };
    const Frame a = frameWith(100, 0), b = frameWith(100, 0), moved = frameWith(101, 0), fading = frameWith(100, 60);
    std::vector<bool> steady;
    EXPECT_TRUE(legibility::Settled(a, b, steady)) << legibility::Unsettled(a, b);
    EXPECT_FALSE(legibility::Settled(a, moved, steady));
    EXPECT_FALSE(legibility::Settled(a, fading, steady));
}

}  // namespace

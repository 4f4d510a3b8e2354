// The legibility check's rules on frames drawn for the purpose: a word crossed by a line, faint
// on its ground (dimmed or not), covered in part or hidden whole, cut by the window's edge, and
// frames that settle or do not.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/GlowPass.h"
#include "core/SettingRanges.h"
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
    // `after` runs once the frame is taken, as the screen effect does: the player sees it.
    Frame DrawFrame(const std::function<void()>& draw, const std::function<void()>& after = nullptr)
    {
        ClsDrawScreen();
        draw();
        Frame frame;
        EXPECT_TRUE(legibility::TakeFrame(frame));
        if (after) {
            after();
            legibility::SeeFrame(frame);
        }
        return frame;
    }
    std::vector<Finding> JudgeSeen(const std::function<void()>& draw, const std::function<void()>& after)
    {
        Frame frame = DrawFrame(draw, after);
        std::vector<Finding> found;
        std::vector<bool> steady(frame.words.size(), true);
        judged = legibility::JudgeFrame(frame, steady, "test", found);
        return found;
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

// A thin line through the word's rows crosses it, whether the word is written over it or it is
// drawn over the word, and whatever its shape: straight, slanting or bent, as a picture's outline
// runs, and as thick as two fifths of the glyphs' height. The same line clear above the ink does
// not, nor a stub shorter than half the word, nor a band as thick as a plate.
TEST_F(LegibilityJudge, ALineThroughTheWordCrossesIt)
{
    struct Point {
        int x, y;
    };
    struct Case {
        const char* what;
        std::vector<Point> line;  // the line's points, joined in turn
        bool over;                // drawn after the word
        const char* kinds;
        int band = 0;  // instead of the line: a band this many rows thick from row 104
        bool added = false;  // the line is light added over the word
        const char* text = "ABCDEF";
    };
    // The text is written from (100, 100): its body spans columns 101 to 147 and a dozen rows from 102.
    const Case cases[] = {
        {"straight, under", {{90, 108}, {200, 108}}, false, "crossed"},
        {"straight, over", {{90, 108}, {200, 108}}, true, "crossed"},
        {"above the ink, under", {{90, 94}, {200, 94}}, false, ""},
        {"above the ink, over", {{90, 94}, {200, 94}}, true, ""},
        {"a stub, under", {{100, 108}, {118, 108}}, false, ""},
        {"a stub, over", {{100, 108}, {118, 108}}, true, ""},
        {"slanting, under", {{90, 103}, {170, 114}}, false, "crossed"},
        {"bent, under", {{90, 104}, {112, 111}, {130, 113}, {148, 111}, {170, 104}}, false, "crossed"},
        {"bent, over", {{90, 104}, {112, 111}, {130, 113}, {148, 111}, {170, 104}}, true, "crossed"},
        {"an outline down the last glyph, under", {{146, 96}, {142, 106}, {145, 122}}, false, "crossed"},
        // Along the glyphs' feet, laid over their outline (the body's last row is 114, the ink's
        // 115); written over it, the outline parts the strokes from it; a row lower, clear.
        {"along the feet, over", {{90, 115}, {200, 115}}, true, "crossed"},
        {"along the feet, under", {{90, 115}, {200, 115}}, false, ""},
        {"a row below the feet, over", {{90, 116}, {200, 116}}, true, ""},
        // A light added over the outline, brighter there than all around it, is a line as well
        // (a lit row's border under a heading); a row lower it is clear.
        {"along the feet, added", {{90, 115}, {200, 115}}, true, "crossed", 0, true},
        {"a row below the feet, added", {{90, 116}, {200, 116}}, true, "", 0, true},
        // Under narrow stems far apart the light lies over their outline along under half the
        // body's width: it runs along the feet between them as well.
        {"along the feet of stems apart, added", {{90, 115}, {200, 115}}, true, "crossed", 0, true, "I  I  I  I"},
        // Thin is up to two fifths of the body's height: 4 rows here.
        {"a band 4 rows thick, under", {}, false, "crossed", 4},
        {"a band 5 rows thick, under", {}, false, "", 5},
    };
    for (const Case& c : cases) {
        const auto line = [&] {
            if (c.band > 0) DrawBox(90, 104, 200, 104 + c.band, GetColor(90, 90, 90), 1);
            if (c.added) SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            for (size_t i = 1; i < c.line.size(); ++i)
                DrawLine(c.line[i - 1].x, c.line[i - 1].y, c.line[i].x, c.line[i].y, GetColor(200, 200, 200));
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        };
        const auto found = Judge([&] {
            if (!c.over) line();
            Text(100, 100, GetColor(255, 255, 255), c.text);
            if (c.over) line();
        });
        EXPECT_EQ(Kinds(found), c.kinds) << c.what << (found.empty() ? "" : ": " + found[0].detail);
        EXPECT_EQ(judged, 1) << c.what;
    }
}

// A straight edge that enters the word's box on one side and leaves on the other crosses it,
// however much of it the glyphs hide: a rule under a caption on a translucent plate shows only
// in the gaps between its strokes, 12 px apart. Not when it stops inside the word, nor
// when it runs clear above the glyphs.
TEST_F(LegibilityJudge, AnEdgeHiddenByTheGlyphsStillCrossesThem)
{
    // A caption of eight strokes 6 px wide, 6 px apart, 16 rows high, white with a dark outline,
    // on a translucent plate.
    constexpr int kW = 120, kH = 24, kLabelX = 4, kLabelY = 4, kLabelW = 90, kLabelH = 16;
    const int made = KitTest_MakePicture(kW, kH, 0x00000000u);
    ASSERT_NE(made, -1);
    std::string glyphs;
    for (int y = 0; y < kLabelH; ++y) {
        for (int x0 = 0; x0 < kLabelW; x0 += 4) {
            int v = 0;
            for (int x = x0; x < x0 + 4; ++x) v = v * 2 + (x < kLabelW && x % 12 < 6 ? 1 : 0);
            glyphs += "0123456789ABCDEF"[v];
        }
    }
    const auto stroke = [&](int sx, int sy) {
        return sx >= kLabelX && sy >= kLabelY && sx < kLabelX + kLabelW && sy < kLabelY + kLabelH &&
               (sx - kLabelX) % 12 < 6;
    };
    for (int y = kLabelY - 3; y <= kLabelY + kLabelH + 2; ++y) {
        for (int x = kLabelX - 3; x <= kLabelX + kLabelW + 2; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) near = near || stroke(x + dx, y + dy);
            }
            // The glyphs, their outline, and a translucent plate under them and two pixels past
            // them: what lies under the glyphs is not known, and the rim around them is the
            // picture's own.
            KitTest_SetPixel(made, x, y, stroke(x, y) ? 0xFFFFFFFFu : near ? 0xFF000000u : 0x80101010u);
        }
    }
    const char* path = "judge-caption.png";
    ASSERT_EQ(KitTest_SavePng(made, path), 0);
    DeleteGraph(made);
    const int caption = LoadGraph(path);
    ASSERT_NE(caption, -1);
    legibility::WordsIndex index;
    legibility::PictureWords& words = index[path];
    words.w = kW, words.h = kH;
    words.labels.push_back({kLabelX, kLabelY, kLabelW, kLabelH, 0xFFFFFF, true, glyphs, "CAPTION"});
    legibility::StopWatching();
    legibility::StartWatching(&index);

    struct Case {
        const char* what;
        int x0, x1, y;  // the rule, drawn before the caption at (100, 100)
        const char* kinds;
    };
    const Case cases[] = {
        {"through the strokes", 60, 260, 112, "crossed"},
        {"stopping inside the word", 60, 150, 112, ""},
        {"clear above the glyphs", 60, 260, 101, ""},
    };
    for (const Case& c : cases) {
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(20, 20, 40), 1);
            DrawLine(c.x0, c.y, c.x1, c.y, GetColor(200, 200, 200));
            DrawGraph(100, 100, caption, 1);
        });
        EXPECT_EQ(Kinds(found), c.kinds) << c.what << (found.empty() ? "" : ": " + found[0].detail);
        EXPECT_EQ(judged, 1) << c.what;
    }
    std::remove(path);
}

// The same word written again over itself, after a light and a picture were laid over the panel
// under it (a picker lights the chosen panel, draws the portrait again over it and writes the
// name again): its ground is what lay there just before, and its earlier copy's glyphs, under
// what was laid over them, are no edge through it.
TEST_F(LegibilityJudge, AWordWrittenAgainStandsOnWhatLayThereJustBefore)
{
    // Thin strokes without an outline, as a name is written on a panel.
    const int plain = CreateFontToHandle("gothic", 20, 7, 2);
    ASSERT_NE(plain, -1);
    for (const int blend : {DX_BLENDMODE_ADD, DX_BLENDMODE_NOBLEND}) {
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(40, 40, 40), 1);
            DrawFormatStringToHandle(100, 100, GetColor(255, 255, 255), plain, "%s", "ABCDEF");
            SetDrawBlendMode(blend, 255);
            const int grey = blend == DX_BLENDMODE_ADD ? 60 : 120;
            DrawBox(80, 90, 200, 130, GetColor(grey, grey, grey), 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            DrawFormatStringToHandle(100, 100, GetColor(255, 255, 255), plain, "%s", "ABCDEF");
        });
        EXPECT_EQ(Kinds(found), "") << (blend == DX_BLENDMODE_ADD ? "a light" : "a picture")
                                    << (found.empty() ? "" : ": " + found[0].detail);
        EXPECT_EQ(judged, 1);
    }
}

// A word is judged as the player sees it too, on the finished frame: a light laid over it
// after it was written lifts its ground, and the screen effect a new game starts with (its level
// step, soft focus and glow, at their first settings) takes the most from dim and grey words.
TEST_F(LegibilityJudge, JudgedAsThePlayerSeesIt)
{
    // White on grey 60 reads 11:1 as written; a box of (120,120,120) added over it lifts the
    // ground to 180 and leaves it at 2.1:1, a box of (20,20,20) at 7.6:1.
    for (const int light : {120, 20}) {
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(60, 60, 60), 1);
            Text(100, 100, GetColor(255, 255, 255));
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawBox(80, 90, 200, 130, GetColor(light, light, light), 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        });
        EXPECT_EQ(Kinds(found), light == 120 ? "faint" : "") << "a light of " << light;
    }
    // Greyed (80,80,80) on (20,20,20) reads 2.3:1 as drawn; with the effect, under 2:1.
    for (const bool effect : {false, true}) {
        auto system = std::make_unique<CGameSystem>();
        for (const SettingRange& r : kSettingRanges) (*system).*(r.setting) = r.initial;
        const GlowScreens screens = MakeGlowScreens();
        const auto found = JudgeSeen(
            [&] {
                DrawBox(0, 0, 800, 600, GetColor(20, 20, 20), 1);
                Text(100, 100, GetColor(80, 80, 80));
            },
            [&] {
                if (effect) GlowPass(*system, screens);
            });
        EXPECT_EQ(Kinds(found), effect ? "faint" : "") << (effect ? "with the effect" : "without it")
                                                       << (found.empty() ? "" : ": " + found[0].detail);
    }
}

// A word's figure is what lies right round its strokes, as the player sees it: a list's bars
// stacked 21 rows apart, each with a light rim two rows deep along its top and its foot (four
// rows where two bars meet), the words written two rows under a bar's top, so that the rims lie
// three pixels off the strokes, and the screen effect spreads their light. Grey 80 stands lighter
// than the bar round it at 1.33:1 (1.40:1 on bars without rims); grey 110 at 1.91:1, grey 115
// over 2:1. Taken for the ground (the ring the body's box reached, four pixels out), the rims made
// all three read darker than their ground, at 2.22:1 to 2.24:1 against 3:1.
TEST_F(LegibilityJudge, TheGroundIsWhatLiesRightRoundTheStrokes)
{
    auto system = std::make_unique<CGameSystem>();
    for (const SettingRange& r : kSettingRanges) (*system).*(r.setting) = r.initial;
    const GlowScreens screens = MakeGlowScreens();
    struct Case {
        int grey;
        bool rims;
        double contrast;  // 0: not faint
    };
    const Case cases[] = {{80, true, 1.33}, {80, false, 1.40}, {110, true, 1.91}, {115, true, 0}};
    for (const Case& c : cases) {
        const auto found = JudgeSeen(
            [&] {
                DrawBox(0, 0, 800, 600, GetColor(6, 8, 8), 1);
                for (int top = 58; top <= 142; top += 21) {
                    DrawBox(60, top, 400, top + 21, GetColor(12, 17, 20), 1);
                    if (!c.rims) continue;
                    DrawBox(60, top, 400, top + 1, GetColor(163, 206, 217), 1);
                    DrawBox(60, top + 1, 400, top + 2, GetColor(88, 112, 120), 1);
                    DrawBox(60, top + 19, 400, top + 20, GetColor(88, 112, 120), 1);
                    DrawBox(60, top + 20, 400, top + 21, GetColor(163, 206, 217), 1);
                }
                Text(100, 102, GetColor(c.grey, c.grey, c.grey), "アビリティ003 Lv0");
            },
            [&] { GlowPass(*system, screens); });
        char what[48];
        std::snprintf(what, sizeof what, "grey %d%s", c.grey, c.rims ? " between rims" : "");
        ASSERT_EQ(Kinds(found), c.contrast > 0 ? "faint" : "") << what << (found.empty() ? "" : ": " + found[0].detail);
        if (found.empty()) continue;
        EXPECT_NEAR(found[0].measure, c.contrast, 0.005) << what << ": " << found[0].detail;
        EXPECT_NE(found[0].detail.find("on black"), std::string::npos) << what << ": " << found[0].detail;
    }
}

// A dim word lit by a light added over it is judged as the player sees it: the light moved its
// glyphs, but laid nothing over them, so the word is not behind it. A light added over most of
// the screen, a flash or a wash, puts what lies under it out of the way as any veil does.
TEST_F(LegibilityJudge, ADimWordLitByALightIsJudgedAsSeen)
{
    struct Case {
        int light;  // the grey of the box added over the word
        const char* kinds;
        bool wholeScreen = false;
    };
    // Greyed (90,90,90) on (20,20,20): a light of 20 leaves 110 on 40 (2.9:1), one of 60 moves the
    // glyphs by 60 and leaves 150 on 80 (2.7:1), one of 170 leaves 255 on 190 (1.9:1).
    const Case cases[] = {{20, ""}, {60, ""}, {170, "faint"}, {170, "", true}};
    for (const Case& c : cases) {
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(20, 20, 20), 1);
            Text(100, 100, GetColor(90, 90, 90));
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            if (c.wholeScreen) DrawBox(0, 0, 800, 600, GetColor(c.light, c.light, c.light), 1);
            else DrawBox(80, 90, 200, 130, GetColor(c.light, c.light, c.light), 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        });
        EXPECT_EQ(Kinds(found), c.kinds) << "a light of " << c.light << (found.empty() ? "" : ": " + found[0].detail);
        EXPECT_EQ(judged, c.wholeScreen ? 0 : 1) << "a light of " << c.light;
    }
}

// A picture drawn without a blend is still blended by its own transparency: what shows through
// it is judged as seen, not taken as covered or hidden. Only where it is near opaque does it hide.
TEST_F(LegibilityJudge, APictureSeenThroughHidesNothing)
{
    struct Case {
        const char* what;
        uint32_t argb;  // the picture, laid over the whole word
        const char* kinds;
        int judged;
    };
    // White on (20,20,20). A black shade at alpha 40 leaves the ground at 17 and the glyphs at 215
    // (13:1); a grey wash of 200 at alpha 200 lifts the ground to 161 and leaves the glyphs at 212
    // (1.7:1); the same wash near opaque (alpha 240) puts the word out of sight.
    const Case cases[] = {
        {"a faint shade", 0x28000000u, "", 1},
        {"a grey wash", 0xC8C8C8C8u, "faint", 1},
        {"a near opaque plate", 0xF0C8C8C8u, "", 0},
    };
    const char* path = "judge-seen-through.png";
    for (const Case& c : cases) {
        // Loaded as the game loads its pictures.
        const int made = KitTest_MakePicture(120, 40, c.argb);
        ASSERT_NE(made, -1);
        ASSERT_EQ(KitTest_SavePng(made, path), 0);
        DeleteGraph(made);
        const int picture = LoadGraph(path);
        ASSERT_NE(picture, -1);
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(20, 20, 20), 1);
            Text(100, 100, GetColor(255, 255, 255));
            DrawGraph(80, 90, picture, 1);
        });
        EXPECT_EQ(Kinds(found), c.kinds) << c.what << (found.empty() ? "" : ": " + found[0].detail);
        EXPECT_EQ(judged, c.judged) << c.what;
        DeleteGraph(picture);
    }
    std::remove(path);
}

// A word darker than its ground is not dimmed, however it was drawn: grey (60,60,60), greyed text,
// needs 3:1 on a light plate as any word does. On grey 130 it reads 2.9:1, on grey 136 3.1:1; on
// the command bar's green (81,123,65) 2.2:1; drawn white at brightness 60 it is the same word.
// Drawn at partial strength a word is blended with its ground, dark or light, and is dimmed:
// black at strength 100 on grey 130 stands at 79 (2.1:1), at strength 70 at 94 (1.7:1).
// (Without an outline: a black one would carry the dark strokes on any of these plates.)
TEST_F(LegibilityJudge, AWordDarkerThanItsGroundIsNotDimmed)
{
    const int plain = CreateFontToHandle("gothic", 16, 7, 2);
    ASSERT_NE(plain, -1);
    struct Case {
        unsigned plate;
        int ink, bright;  // the text's grey and the draw's brightness
        const char* kinds;
        int alpha = 255;  // the draw's strength
    };
    const Case cases[] = {
        {0x828282, 60, 255, "faint"},
        {0x888888, 60, 255, ""},
        {0x517B41, 60, 255, "faint"},
        {0x517B41, 255, 60, "faint"},
        {0xA0C88C, 60, 255, ""},
        {0x828282, 0, 255, "", 100},
        {0x828282, 0, 255, "faint", 70},
    };
    for (const Case& c : cases) {
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(c.plate >> 16, (c.plate >> 8) & 0xFF, c.plate & 0xFF), 1);
            SetDrawBright(c.bright, c.bright, c.bright);
            if (c.alpha < 255) SetDrawBlendMode(DX_BLENDMODE_ALPHA, c.alpha);
            DrawFormatStringToHandle(100, 100, GetColor(c.ink, c.ink, c.ink), plain, "%s", "ABCDEF");
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            SetDrawBright(255, 255, 255);
        });
        char what[80];
        std::snprintf(what, sizeof what, "grey %d at brightness %d, strength %d on %06X", c.ink, c.bright, c.alpha,
                      c.plate);
        EXPECT_EQ(Kinds(found), c.kinds) << what << (found.empty() ? "" : ": " + found[0].detail);
    }
}

// Words on a dark ground: readable from 3:1, or from 2:1 where the screen dims them on purpose
// (greyed, drawn darker in every channel or at partial strength); a figure tinted in a colour is
// picked out to be read, not dimmed. The dark outline carries no word over a ground as dark as
// itself.
TEST_F(LegibilityJudge, FaintBelowThreeToOneOrTwoToOneWhenDimmed)
{
    struct Case {
        int r, g, b;            // the text's colour
        int brightR, brightG, brightB;  // the draw's brightness
        int alpha;              // the draw's strength
        const char* kinds;
    };
    // The ground is grey 40 (luminance 0.021). Green 110 reads at 2.3:1, green 140 at 3.4:1; greyed
    // words: grey 90 at 2.1:1, grey 60 at 1.3:1; at half brightness, 200 becomes 100 (2.5:1) and
    // 150 becomes 75 (1.7:1); at half strength over the ground, 200 becomes 120 (3.4:1) and 120
    // becomes 80 (1.8:1). White tinted blue, (0, 70, 255), reads at 2.3:1: a tint is not dimming.
    const Case cases[] = {
        {0, 110, 0, 255, 255, 255, 255, "faint"},
        {0, 140, 0, 255, 255, 255, 255, ""},
        {90, 90, 90, 255, 255, 255, 255, ""},
        {60, 60, 60, 255, 255, 255, 255, "faint"},
        {200, 200, 200, 128, 128, 128, 255, ""},
        {150, 150, 150, 128, 128, 128, 255, "faint"},
        {255, 255, 255, 0, 70, 255, 255, "faint"},
        {255, 255, 255, 100, 100, 100, 255, ""},
        {200, 200, 200, 255, 255, 255, 128, ""},
        {120, 120, 120, 255, 255, 255, 128, "faint"},
    };
    for (const Case& c : cases) {
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(40, 40, 40), 1);
            SetDrawBright(c.brightR, c.brightG, c.brightB);
            if (c.alpha < 255) SetDrawBlendMode(DX_BLENDMODE_ALPHA, c.alpha);
            Text(100, 100, GetColor(c.r, c.g, c.b));
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            SetDrawBright(255, 255, 255);
        });
        EXPECT_EQ(Kinds(found), c.kinds) << c.r << "," << c.g << "," << c.b << " at brightness " << c.brightR << ","
                                         << c.brightG << "," << c.brightB << ", strength " << c.alpha;
    }
}

// A box drawn over a third of the word covers it; over all of it, the word is put behind on
// purpose and not read, even where the box is as dark as the glyphs; over a sliver, nothing.
TEST_F(LegibilityJudge, CoveredInPartHiddenWhole)
{
    struct Case {
        int boxRight;  // the box covers the word from its left to here (text from x 100)
        const char* kinds;
        int judged;
        unsigned ink = 0xFFFFFF;  // the glyphs' colour (the box is (20,20,90))
    };
    const Case cases[] = {{125, "covered", 1}, {300, "", 0}, {102, "", 1}, {300, "", 0, 0x1E1E46}};
    for (const Case& c : cases) {
        const auto found = Judge([&] {
            DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
            Text(100, 100, GetColor(c.ink >> 16, (c.ink >> 8) & 0xFF, c.ink & 0xFF));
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

// A light added over most of the screen veils the words under it when it comes and goes (a
// flash); drawn alike the frame before (a large ring turning behind the stage, wherever its
// corners fall), it is the ground the words are read on, and they are judged on it.
TEST_F(LegibilityJudge, ALightThatStaysIsGround)
{
    const int light = KitTest_MakePicture(64, 64, 0xFFC0C0C0);
    const auto draw = [&](double angle) {
        return [&, angle] {
            DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
            Text(100, 100, GetColor(140, 140, 140));
            SetDrawBlendMode(DX_BLENDMODE_ADD, 214);
            DrawRotaGraph(400, 300, 20.0, angle, light, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        };
    };
    struct Case {
        const char* what;
        bool lightBefore;
        int judged;
        const char* kinds;
    };
    const Case cases[] = {{"a flash", false, 0, ""}, {"a light that stays", true, 1, ""}};
    for (const Case& c : cases) {
        const Frame before = DrawFrame(c.lightBefore ? std::function<void()>(draw(0.1)) : [&] { Text(100, 100, 0x8C8C8C); });
        const Frame frame = DrawFrame(draw(0.2));
        std::vector<Finding> found;
        std::vector<bool> steady(frame.words.size(), true);
        judged = legibility::JudgeFrame(frame, steady, "test", found, &before);
        EXPECT_EQ(judged, c.judged) << c.what;
        EXPECT_EQ(Kinds(found), c.kinds) << c.what;
    }
    DeleteGraph(light);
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

// Fonts and text: widths, where glyphs land, tint and blend, Shift-JIS decoding, the log.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "TextSoundTest.h"

namespace {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

std::vector<uint32_t> Screen()
{
    std::vector<uint32_t> px(size_t(kScreenW) * kScreenH);
    for (int y = 0; y < kScreenH; y++)
        for (int x = 0; x < kScreenW; x++) px[size_t(y) * kScreenW + x] = KitTest_GetPixel(DX_SCREEN_BACK, x, y);
    return px;
}

struct InkBounds {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;  // x1, y1 inclusive
    bool empty() const { return x1 < x0; }
};

// Bounding box of the pixels that differ from the colour `background`.
InkBounds InkBox(const std::vector<uint32_t>& px, uint32_t background)
{
    InkBounds b;
    for (int y = 0; y < kScreenH; y++) {
        for (int x = 0; x < kScreenW; x++) {
            if (px[size_t(y) * kScreenW + x] == background) continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x);
            b.y1 = std::max(b.y1, y);
        }
    }
    return b;
}

int Channel(uint32_t px, int shift) { return int((px >> shift) & 0xFF); }

class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        font32 = CreateFontToHandle("メイリオ", 32, 7, 3, -1, -1, 0, -1);
        ASSERT_GT(font16, 0);
        ASSERT_GT(font32, 0);
        ClsDrawScreen();
    }
    void TearDown() override { KitTest_Reset(); }

    int font16 = -1;
    int font32 = -1;
};

// The face is monospaced: half-width characters advance half an em, full-width ones a whole em.
TEST_F(TextTest, WidthsFollowTheDefaultFontSize)
{
    struct Case {
        int size;
        const char* text;
        int width;
    };
    const Case cases[] = {
        {16, "Lv99", 32},
        {32, "Lv99", 64},
        {16, "１２３", 48},
        {16, "漢字", 32},
        {32, "漢字", 64},
        {16, "階層温度　12.5℃", 128},
        {16, "100％", 40},
        {16, "", 0},
        {16, "ab\nabcd", 32},  // the widest line
    };
    for (const Case& c : cases) {
        SetFontSize(c.size);
        EXPECT_EQ(GetDrawFormatStringWidth("%s", c.text), c.width) << c.size << " " << c.text;
        EXPECT_EQ(GetDrawFormatStringWidth("%s", c.text), c.width) << "measured again";
    }
    SetFontSize(16);
    EXPECT_EQ(GetDrawFormatStringWidth("Lv%d", 120), 40);
    EXPECT_EQ(GetDrawFormatStringWidth("%dMP ", 35), 40);
}

// Drawing a line in one call and in pieces placed at the measured widths gives the same pixels:
// the drawing advances exactly by the widths the game measures.
TEST_F(TextTest, DrawingAdvancesByTheMeasuredWidths)
{
    struct Case {
        int size;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{16, "Lv", "99漢字"}, {32, "名前", "Abc"}, {16, "１２", "％"}};
    for (const Case& c : cases) {
        int font = c.size == 16 ? font16 : font32;
        SetFontSize(c.size);
        std::string whole = std::string(c.first) + c.second;
        ClsDrawScreen();
        DrawFormatStringToHandle(100, 200, GetColor(255, 255, 255), font, "%s", whole.c_str());
        std::vector<uint32_t> once = Screen();
        ClsDrawScreen();
        DrawFormatStringToHandle(100, 200, GetColor(255, 255, 255), font, "%s", c.first);
        DrawFormatStringToHandle(100 + GetDrawFormatStringWidth("%s", c.first), 200, GetColor(255, 255, 255), font,
                                 "%s", c.second);
        std::vector<uint32_t> pieces = Screen();
        EXPECT_TRUE(once == pieces) << whole;
        InkBounds ink = InkBox(once, 0);
        ASSERT_FALSE(ink.empty());
        // One pixel of outline around the advances at most.
        EXPECT_GE(ink.x0, 100);
        EXPECT_LT(ink.x1, 100 + GetDrawFormatStringWidth("%s", whole.c_str()) + 2) << whole;
        EXPECT_GT(ink.x1, 100 + GetDrawFormatStringWidth("%s", whole.c_str()) - c.size / 2) << whole;
    }
}

TEST_F(TextTest, GlyphStaysInsideItsLineBoxWithABlackOutline)
{
    const int height = KitTest_FontLineHeight(font16);
    // Rows of dialogue are 20 px apart, descriptions 17: a line box must fit the wider pitch.
    EXPECT_GE(height, 16);
    EXPECT_LE(height, 20);
    EXPECT_GE(KitTest_FontLineHeight(font32), 2 * height - 4);  // the outline does not scale
    EXPECT_LE(KitTest_FontLineHeight(font32), 2 * height - 2);

    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    for (int y = 0; y < kScreenH; y++)
        for (int x = 0; x < kScreenW; x++) KitTest_SetPixel(DX_SCREEN_BACK, x, y, 0xFF808080u);
    DrawFormatStringToHandle(300, 250, GetColor(255, 255, 255), font16, "漢");
    std::vector<uint32_t> px = Screen();
    InkBounds ink = InkBox(px, 0x808080);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.x0, 300);
    EXPECT_GE(ink.y0, 250);
    EXPECT_LT(ink.x1, 300 + 16 + 2);
    EXPECT_LT(ink.y1, 250 + height);
    // White strokes inside, a dark outline around them.
    int white = 0, darker = 0;
    for (uint32_t p : px) {
        white += p == 0xFFFFFF;
        darker += Channel(p, 16) < 0x40 && Channel(p, 8) < 0x40 && Channel(p, 0) < 0x40;
    }
    EXPECT_GT(white, 10);
    EXPECT_GT(darker, 20);
}

// The brightest pixel of a white "漢" under each blend and brightness.
TEST_F(TextTest, TextIsTintedAndBlendedLikeEveryDraw)
{
    struct Case {
        int mode, strength, r, g, b;
        uint32_t brightest;
    };
    const Case cases[] = {
        {DX_BLENDMODE_NOBLEND, 0, 255, 255, 255, 0xFFFFFF},
        {DX_BLENDMODE_ALPHA, 255, 255, 255, 255, 0xFFFFFF},
        {DX_BLENDMODE_ALPHA, 128, 255, 255, 255, 0x808080},
        {DX_BLENDMODE_ALPHA, 0, 255, 255, 255, 0x000000},
        {DX_BLENDMODE_NOBLEND, 0, 128, 128, 128, 0x808080},
        {DX_BLENDMODE_NOBLEND, 0, 255, 0, 0, 0xFF0000},
        {DX_BLENDMODE_ADD, 128, 255, 255, 255, 0x808080},
    };
    for (const Case& c : cases) {
        ClsDrawScreen();
        SetDrawBlendMode(c.mode, c.strength);
        SetDrawBright(c.r, c.g, c.b);
        DrawFormatStringToHandle(40, 40, GetColor(255, 255, 255), font32, "漢");
        uint32_t brightest = 0;
        int best = -1;
        for (uint32_t p : Screen()) {
            int sum = Channel(p, 16) + Channel(p, 8) + Channel(p, 0);
            if (sum > best) best = sum, brightest = p;
        }
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(Channel(brightest, shift), Channel(c.brightest, shift), 1)
                << "mode " << c.mode << " strength " << c.strength << " bright " << c.r << "," << c.g << "," << c.b;
    }
}

// Plain text at full brightness is blended in place; it must agree with the shared blend that a
// tinted draw goes through (compared on the red and green channels the tint leaves alone).
TEST_F(TextTest, PlainTextAgreesWithTheSharedBlend)
{
    std::vector<uint32_t> drawn[2];
    for (int tinted = 0; tinted < 2; tinted++) {
        for (int y = 0; y < 60; y++)
            for (int x = 0; x < 200; x++) KitTest_SetPixel(DX_SCREEN_BACK, x, y, 0xFF3C6EA0u);
        SetDrawBright(255, 255, tinted ? 254 : 255);
        DrawFormatStringToHandle(4, 4, GetColor(250, 200, 30), font32, "階層Ab");
        drawn[tinted] = Screen();
    }
    int partial = 0;
    for (size_t i = 0; i < drawn[0].size(); i++) {
        const uint32_t a = drawn[0][i], b = drawn[1][i];
        ASSERT_NEAR(Channel(a, 16), Channel(b, 16), 1) << i % kScreenW << "," << i / kScreenW;
        ASSERT_NEAR(Channel(a, 8), Channel(b, 8), 1) << i % kScreenW << "," << i / kScreenW;
        partial += a != 0x3C6EA0 && a != 0xFAC81E && a != 0;
    }
    EXPECT_GT(partial, 50);  // the anti-aliased rims were compared too
}

TEST_F(TextTest, GlyphsAreRasterisedOncePerFont)
{
    const int before = KitTest_GlyphsRasterised();
    DrawFormatStringToHandle(0, 0, GetColor(255, 255, 255), font16, "漢字AA");
    EXPECT_EQ(KitTest_GlyphsRasterised() - before, 3);
    for (int frame = 0; frame < 3; frame++) DrawFormatStringToHandle(0, 0, GetColor(255, 255, 255), font16, "字漢A");
    EXPECT_EQ(KitTest_GlyphsRasterised() - before, 3);
    DrawFormatStringToHandle(0, 40, GetColor(255, 255, 255), font32, "漢");
    EXPECT_EQ(KitTest_GlyphsRasterised() - before, 4);
}

// A '%' that reaches the layer through "%s" is drawn as itself.
TEST_F(TextTest, PercentInAnArgumentIsDrawnLiterally)
{
    DrawFormatStringToHandle(10, 10, GetColor(255, 255, 255), font16, "%s", "5%d％");
    std::vector<uint32_t> viaArgument = Screen();
    ClsDrawScreen();
    DrawFormatStringToHandle(10, 10, GetColor(255, 255, 255), font16, "5%%d％");
    EXPECT_TRUE(viaArgument == Screen());
    EXPECT_EQ(GetDrawFormatStringWidth("%s", "5%d％"), 40);  // four glyphs: 5, %, d, ％
    InkBounds ink = InkBox(viaArgument, 0);
    EXPECT_GT(ink.x1, 10 + 32);  // the full-width ％ is drawn after the three half-width glyphs
}

// Bytes that are no Shift-JIS neither crash nor read past the string; a lone lead byte at the
// end is dropped.
TEST_F(TextTest, InvalidShiftJisIsHarmless)
{
    const char* bad[] = {"\x81", "A\x81", "\x81\x20Z", "\xFF\xFE\xFD", "\xA0\x80", "\x82"};
    for (const char* s : bad) {
        ClsDrawScreen();
        DrawFormatStringToHandle(0, 0, GetColor(255, 255, 255), font16, "%s", s);
        int w = GetDrawFormatStringWidth("%s", s);
        EXPECT_GE(w, 0) << s;
        EXPECT_LE(w, 16 * 3) << s;
    }
    EXPECT_EQ(GetDrawFormatStringWidth("%s", "A\x81"), 8);
    // A lead byte followed by no valid trail stands for one replacement glyph; the next byte is
    // read on its own.
    EXPECT_EQ(GetDrawFormatStringWidth("%s", "\x81\x20Z"), 16 + 8 + 8);
}

TEST_F(TextTest, NoFontOrAnOffScreenPositionDrawsNothingOutside)
{
    const int stale = font16;
    KitTest_Reset();
    const int handles[] = {0, -1, stale, 0x01000001, 0x02000001};
    for (int h : handles) {
        DrawFormatStringToHandle(100, 100, GetColor(255, 255, 255), h, "漢字");
        EXPECT_TRUE(InkBox(Screen(), 0).empty()) << h;
    }
    int font = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    ASSERT_GT(font, stale);  // numbers are never given out again
    const int positions[][2] = {{INT_MIN, INT_MIN}, {INT_MAX - 10, 100}, {100, INT_MAX - 5}, {-40, 700}, {900, 10}};
    for (const auto& p : positions) {
        DrawFormatStringToHandle(p[0], p[1], GetColor(255, 255, 255), font, "漢字漢字漢字");
        EXPECT_TRUE(InkBox(Screen(), 0).empty()) << p[0] << "," << p[1];
    }
    // Half on screen at the top-left corner: only the part inside is drawn.
    DrawFormatStringToHandle(-8, -8, GetColor(255, 255, 255), font, "漢字");
    InkBounds ink = InkBox(Screen(), 0);
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(ink.x0, 0);
    EXPECT_EQ(ink.y0, 0);
}

TEST_F(TextTest, EveryTextCallIsLogged)
{
    KitTest_SetRecording(true);
    int font = CreateFontToHandle("Gothic", 16, 7, 3, -1, -1, 0, -1);
    DrawFormatStringToHandle(10, 20, 0xFFFFFF, font, "Lv%d", 5);
    SetFontSize(32);
    int w = GetDrawFormatStringWidth("%s", "ab");
    DrawFormatStringToHandle(1, 2, 0, -1, "x");
    std::vector<std::string> expected = {
        "CreateFontToHandle(\"Gothic\", 16, 7, 3, -1, -1, 0, -1)=" + std::to_string(font),
        "DrawFormatStringToHandle(10, 20, 16777215, " + std::to_string(font) + ", \"Lv5\")",
        "SetFontSize(32)",
        "GetDrawFormatStringWidth(\"ab\")=32",
        "DrawFormatStringToHandle(1, 2, 0, -1, \"x\")",
    };
    EXPECT_EQ(w, 32);
    EXPECT_EQ(KitTest_TakeLog(), expected);
}

}  // namespace

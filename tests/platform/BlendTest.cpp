// Blend modes, strength and brightness clamps, boxes: pinned pixel values.
#include <cctype>

#include "KitFixture.h"

namespace {

// One pinned case: the screen is filled with `screen`, a box of `box` is drawn under `mode` at
// `strength`, and the box's centre must read `expected`.
struct BlendCase {
    const char* name;
    int mode;
    int strength;
    uint32_t screen;  // colour under the box
    uint32_t box;     // the box's colour
    uint32_t expected;
};

// Each expected value follows per channel. For example, alpha 64 gives red 255·191/255 = 0xBF and
// green 255·64/255 = 0x40, and blue stays 0x80. Subtract gives 0x80−0x90 floored to 0, and
// 0x80−0x40 = 0x40. Multiply gives 0x80·0x80/255 = 64 = 0x40.
constexpr BlendCase kBlendCases[] = {
    {"alpha 128 of white over black", DX_BLENDMODE_ALPHA, 128, 0x000000, 0xFFFFFF, 0x808080},
    {"alpha 64 mixes per channel", DX_BLENDMODE_ALPHA, 64, 0xFF0080, 0x00FF80, 0xBF4080},
    {"alpha above 255 acts as 255", DX_BLENDMODE_ALPHA, 300, 0x204060, 0xFFFFFF, 0xFFFFFF},
    {"alpha below 0 draws nothing", DX_BLENDMODE_ALPHA, -5, 0x204060, 0xFFFFFF, 0x204060},
    {"add saturates at 255", DX_BLENDMODE_ADD, 255, 0x801010, 0x902030, 0xFF3040},
    {"add at half strength", DX_BLENDMODE_ADD, 128, 0x101010, 0xFFFFFF, 0x909090},
    {"add above 255 acts as 255", DX_BLENDMODE_ADD, 2550, 0x101010, 0x102030, 0x203040},
    {"add below 0 draws nothing", DX_BLENDMODE_ADD, -6000, 0x101010, 0xFFFFFF, 0x101010},
    {"subtract floors at 0", DX_BLENDMODE_SUB, 255, 0x808080, 0x904010, 0x004070},
    {"subtract at 500 acts as 255", DX_BLENDMODE_SUB, 500, 0x808080, 0x904010, 0x004070},
    {"subtract below 0 draws nothing", DX_BLENDMODE_SUB, -1, 0x808080, 0xFFFFFF, 0x808080},
    {"multiply", DX_BLENDMODE_MUL, 255, 0x80FF40, 0x808080, 0x408020},
    {"multiply at 128 moves halfway", DX_BLENDMODE_MUL, 128, 0xFFFFFF, 0x000000, 0x7F7F7F},
    {"multiply with alpha", DX_BLENDMODE_MULA, 255, 0x80FF40, 0x808080, 0x408020},
    {"multiply with alpha at 128", DX_BLENDMODE_MULA, 128, 0xFFFFFF, 0x000000, 0x7F7F7F},
    {"multiply by white keeps the screen", DX_BLENDMODE_MULA, 255, 0x123456, 0xFFFFFF, 0x123456},
    {"none ignores a strength of 0", DX_BLENDMODE_NOBLEND, 0, 0x808080, 0x123456, 0x123456},
};

// Each entry of kBlendCases becomes its own test, with the fixture's fresh screen and draw state.
class BlendTest : public KitFixture, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, BoxOverScreen)
{
    const BlendCase& c = GetParam();
    FillScreen(c.screen);
    SetDrawBlendMode(c.mode, c.strength);
    DrawBox(10, 10, 20, 20, c.box, 1);
    EXPECT_EQ(Screen(15, 15), c.expected) << c.name;
    // The point at 25 lies beyond the box, which covers 10..19, so any spill would change it.
    EXPECT_EQ(Screen(25, 15), c.screen) << "outside the box";
}

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// of the case name becomes '_'.
std::string CaseName(const ::testing::TestParamInfo<BlendCase>& info)
{
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p) {
        // The cast keeps isalnum defined for chars with the high bit set.
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Modes, BlendTest, ::testing::ValuesIn(kBlendCases), CaseName);

using BlendStateTest = KitFixture;

TEST_F(BlendStateTest, PictureAlphaIsCoverageUnderEveryMode)
{
    // A white picture with alpha 0x80, so each mode's result shows whether the alpha was applied
    // as coverage.
    const int half = KitTest_MakePicture(4, 4, 0x80FFFFFF);
    struct Row {
        int mode, strength, trans;
        uint32_t screen, expected;
    };
    // With ALPHA at 128, coverage and strength multiply, so 255·128/255·128/255 ≈ 0x40. The
    // closing NOBLEND row repeats the first and must still give 0x808080 after the other modes.
    const Row rows[] = {
        {DX_BLENDMODE_NOBLEND, 255, 1, 0x000000, 0x808080},
        {DX_BLENDMODE_NOBLEND, 255, 0, 0x000000, 0xFFFFFF},  // transparency off: alpha ignored
        {DX_BLENDMODE_ALPHA, 128, 1, 0x000000, 0x404040},
        {DX_BLENDMODE_ADD, 255, 1, 0x101010, 0x909090},
        {DX_BLENDMODE_SUB, 255, 1, 0xFFFFFF, 0x7F7F7F},
        {DX_BLENDMODE_NOBLEND, 255, 1, 0x000000, 0x808080},
    };
    for (const Row& r : rows) {
        FillScreen(r.screen);
        SetDrawBlendMode(r.mode, r.strength);
        DrawGraph(100, 100, half, r.trans);
        EXPECT_EQ(Screen(101, 101), r.expected) << "mode " << r.mode << " trans " << r.trans;
    }
}

TEST_F(BlendStateTest, FullyTransparentPixelsLeaveTheScreen)
{
    const int clear = KitTest_MakePicture(2, 2, 0x00FF0000);
    FillScreen(0x123456);
    DrawGraph(0, 0, clear, 1);
    EXPECT_EQ(Screen(1, 1), 0x123456u);
}

TEST_F(BlendStateTest, BrightnessTintsAndClamps)
{
    struct Row {
        int r, g, b;
        uint32_t expected;
    };
    // Brightness scales the white box per channel, so (128, 255, 0) gives 0x80FF00. −45 clamps to
    // 0 and 999 to 255.
    const Row rows[] = {
        {128, 255, 0, 0x80FF00},
        {255 - 5 * 60, 999, 255, 0x00FFFF},  // clamped to 0 and 255
        {0, 0, 0, 0x000000},
        {255, 255, 255, 0xFFFFFF},
    };
    for (const Row& r : rows) {
        FillScreen(0x404040);
        SetDrawBright(r.r, r.g, r.b);
        DrawBox(0, 0, 10, 10, 0xFFFFFF, 1);
        EXPECT_EQ(Screen(5, 5), r.expected) << r.r << "," << r.g << "," << r.b;
    }
    // Brightness multiplies picture pixels too: red 0x80·128/255 = 0x40, green 0x80·255/255 =
    // 0x80, and blue ·0 = 0.
    const int pic = KitTest_MakePicture(2, 2, 0xFF8080FF);
    SetDrawBright(128, 255, 0);
    DrawGraph(20, 20, pic, 1);
    EXPECT_EQ(Screen(20, 20), 0x408000u);
}

TEST_F(BlendStateTest, StateOutlivesClearAndClearIgnoresIt)
{
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    SetDrawBright(10, 10, 10);
    DrawBox(0, 0, 800, 600, 0xFFFFFF, 1);
    // The clear must give black despite the additive, dimmed state that is still set.
    ClsDrawScreen();
    EXPECT_EQ(Screen(400, 300), 0x000000u);
    // Each white box adds 10 per channel after dimming, so two boxes give 0x14.
    DrawBox(0, 0, 10, 10, 0xFFFFFF, 1);  // still additive and dimmed
    DrawBox(0, 0, 10, 10, 0xFFFFFF, 1);
    EXPECT_EQ(Screen(5, 5), 0x141414u);
}

TEST_F(BlendStateTest, BoxExcludesFarEdgeAndOutlineDrawsEachPixelOnce)
{
    // The far corner is excluded, so this fills x 10..12 and y 20..21 only.
    DrawBox(10, 20, 13, 22, 0xFFFFFF, 1);
    EXPECT_EQ(Screen(10, 20), 0xFFFFFFu);
    EXPECT_EQ(Screen(12, 21), 0xFFFFFFu);
    EXPECT_EQ(Screen(13, 21), 0u);
    EXPECT_EQ(Screen(12, 22), 0u);

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    // An outline at alpha 128 reads 0x808080 on every edge pixel. A corner drawn twice would read
    // brighter.
    DrawBox(40, 40, 44, 44, 0xFFFFFF, 0);
    const uint32_t expected[4][4] = {{0x808080, 0x808080, 0x808080, 0x808080},
                                     {0x808080, 0, 0, 0x808080},
                                     {0x808080, 0, 0, 0x808080},
                                     {0x808080, 0x808080, 0x808080, 0x808080}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Screen(40 + x, 40 + y), expected[y][x]) << x << "," << y;
        }
    }
    EXPECT_EQ(Screen(44, 40), 0u);
    // Swapped corners give the same rectangle.
    DrawBox(63, 62, 60, 60, 0xFFFFFF, 1);
    // The corners (63, 62) and (60, 60) fill x 60..62 and y 60..61 under the alpha 128 still set,
    // so (63, 61) stays black.
    EXPECT_EQ(Screen(60, 60), 0x808080u);
    EXPECT_EQ(Screen(63, 61), 0u);
}

TEST_F(BlendStateTest, GetColorPacksRgb)
{
    EXPECT_EQ(GetColor(255, 200, 0), 0xFFC800u);
    EXPECT_EQ(GetColor(150, 50, 255), 0x9632FFu);
    // 16777215 is 0xFFFFFF written in decimal.
    DrawBox(0, 0, 1, 1, 16777215u, 1);
    EXPECT_EQ(Screen(0, 0), 0xFFFFFFu);
}

}  // namespace

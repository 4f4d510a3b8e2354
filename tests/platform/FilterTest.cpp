// GraphFilterBlt on small known inputs.
#include "KitFixture.h"

namespace {

using FilterTest = KitFixture;

// Puts one level into red, green and blue and leaves alpha at zero, so 143 becomes 0x8F8F8F.
uint32_t Grey(int v)
{
    return uint32_t(v) * 0x010101u;
}

// An off-screen of one row holding the given grey levels.
int GreyRow(const std::vector<int>& levels)
{
    const int off = MakeScreen(int(levels.size()), 1, 0);
    // Pixel i of the single row holds levels[i], so the off-screen is as wide as the list and one
    // pixel high.
    for (size_t i = 0; i < levels.size(); ++i) {
        KitTest_SetPixel(off, int(i), 0, Grey(levels[i]));
    }
    return off;
}

TEST_F(FilterTest, LevelsStretchAndBend)
{
    struct Row {
        int inMin, inMax, gamma, outMin, outMax;
        std::vector<int> in, out;
    };
    // Worked values for the first row: 143 maps to (143 - 32) * 255 / 223 = 126.9, which rounds to
    // 127. 254 maps to 253.86, which gives 254. For the second row, 200 gives t = 50 / 105, and
    // t^3.125 * 255 = 25.1, which gives 25. For the third row, 128 gives 100 + 128 * 100 / 255 =
    // 150.2, which gives 150.
    const std::vector<Row> rows = {
        // 32..255 stretched to 0..255: 32 and below go black.
        {32, 255, 100, 0, 255, {0, 31, 32, 143, 254, 255}, {0, 0, 0, 127, 254, 255}},
        // The bright pass: 150 and below black, the rest bent by t^(100/32).
        {150, 255, 32, 0, 255, {150, 200, 230, 255}, {0, 25, 109, 255}},
        // Output range narrowed.
        {0, 255, 100, 100, 200, {0, 128, 255}, {100, 150, 200}},
    };
    for (const Row& r : rows) {
        const int off = GreyRow(r.in);
        ASSERT_EQ(GraphFilterBlt(off, off, DX_GRAPH_FILTER_LEVEL, r.inMin, r.inMax, r.gamma, r.outMin, r.outMax), 0);
        for (size_t i = 0; i < r.in.size(); ++i) {
            EXPECT_EQ(KitTest_GetPixel(off, int(i), 0), Grey(r.out[i]))
                << "levels " << r.inMin << ".." << r.inMax << " gamma " << r.gamma << ", input " << r.in[i];
        }
    }
    // Channels are corrected one by one.
    const int colour = MakeScreen(1, 1, 0);
    // Red 0x20 = 32 sits at the lower bound and goes to 0. Green 255 stays 255. Blue 0x8F = 143
    // goes to 127 = 0x7F, the same as the grey 143 above.
    KitTest_SetPixel(colour, 0, 0, 0x20FF8F);
    GraphFilterBlt(colour, colour, DX_GRAPH_FILTER_LEVEL, 32, 255, 100, 0, 255);
    EXPECT_EQ(KitTest_GetPixel(colour, 0, 0), 0x00FF7Fu);
}

// A picture keeps its alpha through the levels; runs of dark pixels (the bright pass turns them
// all black) and runs with one bright pixel give the same bytes at every lane width.
TEST_F(FilterTest, LevelsKeepAlphaAndGiveTheSameBytesAtEveryLaneWidth)
{
    // Alpha varies per pixel so that any lane that drops alpha shows. Only pixels with x >= 16 and
    // (x + y) % 5 == 0 are bright (200, 100, 255). Every other channel stays below 151, so the
    // bright pass turns it black, and the first 16 pixels of each row form a dark run.
    const auto source = [](int x, int y) {
        const uint32_t alpha = uint32_t(x * 37 + y * 11) % 256 << 24;
        const bool bright = x >= 16 && (x + y) % 5 == 0;
        const uint32_t c = bright ? 0xC8u : uint32_t(x * 9 + y) % 151;
        return alpha | c << 16 | (c / 2) << 8 | (bright ? 0xFFu : c / 3);
    };
    const int w = 43, h = 3;
    struct Pass {
        int inMin, inMax, gamma;
    };
    for (const Pass& pass : {Pass{150, 255, 32}, Pass{32, 255, 100}}) {
        std::vector<uint32_t> reference;
        for (int level : {0, 1, 2}) {
            // Levels the processor cannot reach are skipped. Level 0 runs first and fills the
            // reference that the wider levels are compared against.
            if (KitTest_SetSimdLevel(level) != level) continue;
            const int pic = KitTest_MakePicture(w, h, 0);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) KitTest_SetPixel(pic, x, y, source(x, y));
            }
            ASSERT_EQ(GraphFilterBlt(pic, pic, DX_GRAPH_FILTER_LEVEL, pass.inMin, pass.inMax, pass.gamma, 0, 255), 0);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const uint32_t p = KitTest_GetPixel(pic, x, y);
                    ASSERT_EQ(p >> 24, source(x, y) >> 24) << x << "," << y;
                    // Pixels are pushed row by row, so pixel (x, y) lands at index y * w + x. At
                    // level 0 each pixel is compared with itself.
                    if (level == 0) reference.push_back(p);
                    EXPECT_EQ(p, reference[size_t(y * w + x)]) << pass.inMin << " at " << x << "," << y << ", level " << level;
                }
            }
            if (pass.inMin == 150) {
                // Pixel (3, 0) is dark. Its alpha is 3 * 37 = 111 = 0x6F.
                EXPECT_EQ(KitTest_GetPixel(pic, 3, 0), 0x6F000000u);  // dark: black, alpha kept
                // Pixel (20, 0) is bright because 20 % 5 == 0. Its alpha is 740 % 256 = 228 =
                // 0xE4. Green 100 is below 150, so it goes to 0.
                EXPECT_EQ(KitTest_GetPixel(pic, 20, 0), 0xE41900FFu);  // 200, 100, 255 to 25, 0, 255
            }
        }
    }
}

TEST_F(FilterTest, LevelsIntoAnotherOffScreenLeaveTheSource)
{
    const int src = GreyRow({143});
    const int dst = MakeScreen(1, 1, 0);
    ASSERT_EQ(GraphFilterBlt(src, dst, DX_GRAPH_FILTER_LEVEL, 32, 255, 100, 0, 255), 0);
    EXPECT_EQ(KitTest_GetPixel(dst, 0, 0), Grey(127));
    EXPECT_EQ(KitTest_GetPixel(src, 0, 0), Grey(143));
    // The destination is 2 x 1 while the source is 1 x 1, and the size mismatch is refused with
    // -1.
    EXPECT_EQ(GraphFilterBlt(src, MakeScreen(2, 1, 0), DX_GRAPH_FILTER_LEVEL, 32, 255, 100, 0, 255), -1);
}

TEST_F(FilterTest, BlurKeepsAFlatFieldFlat)
{
    const int off = MakeScreen(40, 30, 0);
    GetDrawScreenGraph(0, 0, 40, 30, off);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            KitTest_SetPixel(off, x, y, 0x506070);
        }
    }
    // Every pixel, the borders included, must come out unchanged. However the blur handles the
    // edges, it may not darken a flat field there.
    ASSERT_EQ(GraphFilterBlt(off, off, DX_GRAPH_FILTER_GAUSS, 8, 400), 0);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(KitTest_GetPixel(off, x, y), 0x506070u) << x << "," << y;
        }
    }
}

TEST_F(FilterTest, BlurSpreadsAPointEvenlyAndKeepsItsWeight)
{
    const int off = MakeScreen(41, 41, 0);
    KitTest_SetPixel(off, 20, 20, 0xFF0000);
    const int dst = MakeScreen(41, 41, 0);
    ASSERT_EQ(GraphFilterBlt(off, dst, DX_GRAPH_FILTER_GAUSS, 8, 400), 0);
    auto red = [dst](int x, int y) { return int(KitTest_GetPixel(dst, x, y) >> 16); };
    EXPECT_LT(red(20, 20), 255);
    EXPECT_GT(red(20, 20), 0);
    // The spread must be symmetric left to right and match between the vertical and horizontal
    // directions, and it must not rise moving outward from the centre.
    for (int d = 1; d <= 6; ++d) {
        EXPECT_EQ(red(20 - d, 20), red(20 + d, 20)) << d;
        EXPECT_EQ(red(20, 20 - d), red(20 + d, 20)) << d;
        EXPECT_LE(red(20 + d, 20), red(20 + d - 1, 20)) << d;
    }
    EXPECT_GT(red(23, 20), 0);  // sigma 4 reaches a few pixels
    EXPECT_EQ(red(0, 0), 0);    // but not the corners
    // Only red was lit, so green and blue must stay zero after the blur.
    EXPECT_EQ(KitTest_GetPixel(dst, 20, 20) & 0xFFFF, 0u);
    // Strength 0 leaves the picture as it was.
    ASSERT_EQ(GraphFilterBlt(off, off, DX_GRAPH_FILTER_GAUSS, 8, 0), 0);
    EXPECT_EQ(KitTest_GetPixel(off, 20, 20), 0xFF0000u);
}

// Tiny and narrow pictures: the rows worked out ahead of the bottom repeat it, and the wide lanes
// must give the bytes of the plain path however few rows and pixels there are.
TEST_F(FilterTest, BlurOfSmallPicturesIsTheSameAtEveryLaneWidth)
{
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {3, 2}, {5, 3}, {2, 7}, {9, 4}, {6, 5}};
    for (const auto& size : sizes) {
        // 63 entries cover the largest listed size, 9 x 4 = 36. Each size is indexed y * w + x.
        uint32_t reference[9 * 7] = {};
        for (int level : {0, 1, 2}) {
            if (KitTest_SetSimdLevel(level) != level) continue;
            const int off = MakeScreen(size.w, size.h, 0);
            for (int y = 0; y < size.h; ++y) {
                for (int x = 0; x < size.w; ++x) {
                    // Red and blue follow different patterns, so a pixel or row mixed up at the
                    // edges changes the bytes.
                    KitTest_SetPixel(off, x, y, uint32_t(x * 97 + y * 31) % 256 << 16 | uint32_t(x * y * 53 % 256));
                }
            }
            ASSERT_EQ(GraphFilterBlt(off, off, DX_GRAPH_FILTER_GAUSS, 8, 400), 0);
            for (int y = 0; y < size.h; ++y) {
                for (int x = 0; x < size.w; ++x) {
                    uint32_t& r = reference[y * size.w + x];
                    if (level == 0) r = KitTest_GetPixel(off, x, y);
                    EXPECT_EQ(KitTest_GetPixel(off, x, y), r) << size.w << "x" << size.h << " at " << x << "," << y
                                                               << ", level " << level;
                }
            }
        }
    }
}

TEST_F(FilterTest, DownScaleAveragesBlocks)
{
    // 4 x 2 source, two 2 x 2 blocks.
    const int src = MakeScreen(4, 2, 0);
    // The left block holds red 0, 10, 20, 30 and blue 4 in one pixel only. The right block holds
    // three 0xFF00FF pixels and one 0xFE00FE.
    const uint32_t px[8] = {0x000000, 0x0A0000, 0xFF00FF, 0xFF00FF, 0x140000, 0x1E0004, 0xFF00FF, 0xFE00FE};
    for (int i = 0; i < 8; ++i) {
        KitTest_SetPixel(src, i % 4, i / 4, px[i]);
    }
    const int half = MakeScreen(2, 1, 0);
    // Each output pixel averages one 2 x 2 block, so the 4 x 2 source fills the 2 x 1 destination
    // exactly.
    ASSERT_EQ(GraphFilterBlt(src, half, DX_GRAPH_FILTER_DOWN_SCALE, 2), 0);
    EXPECT_EQ(KitTest_GetPixel(half, 0, 0), 0x0F0001u);  // red (0+10+20+30)/4 = 15, blue 4/4 = 1
    EXPECT_EQ(KitTest_GetPixel(half, 1, 0), 0xFF00FFu);  // 254.75 rounds up

    // 8x: a 16 x 8 source of two flat halves.
    const int big = MakeScreen(16, 8, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            KitTest_SetPixel(big, x, y, x < 8 ? 0x204080 : 0xFFFFFF);
        }
    }
    const int eighth = MakeScreen(2, 1, 0);
    // Each 8 x 8 block is a single colour, so its average must return that colour unchanged.
    ASSERT_EQ(GraphFilterBlt(big, eighth, DX_GRAPH_FILTER_DOWN_SCALE, 8), 0);
    EXPECT_EQ(KitTest_GetPixel(eighth, 0, 0), 0x204080u);
    EXPECT_EQ(KitTest_GetPixel(eighth, 1, 0), 0xFFFFFFu);
}

TEST_F(FilterTest, UnknownFilterFails)
{
    const int off = MakeScreen(4, 4, 0);
    // 99 is not a known filter kind, and the call fails with -1.
    EXPECT_EQ(GraphFilterBlt(off, off, 99, 1, 2, 3), -1);
}

}  // namespace

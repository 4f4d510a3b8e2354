// The row kernels at every vector width against the plain loop (level 0): bilinear samples along
// a row and the blend of a row onto the screen, at lengths around each width's step (where the
// last few pixels take another path), with nothing written past the row's end.
#include <vector>

#include "KitFixture.h"
#include "KitPrivate.h"

namespace {

using LaneWidthTest = KitFixture;

constexpr int kLevels[] = {1, 2, 3};
constexpr int kLengths[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 23, 31, 32, 33, 47, 64, 70};
constexpr uint32_t kGuard = 0xDEADBEEFu;

// Texels that differ in every channel from their neighbours, alpha included.
std::vector<uint32_t> Texels(int w, int h)
{
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint32_t(i * 2654435761u) ^ uint32_t(i * 40503u << 7);
    return px;
}

TEST_F(LaneWidthTest, EveryWidthSamplesARowAsThePlainLoop)
{
    struct Picture {
        int w, h;
    };
    // The smallest picture sampled bilinearly, odd sides, and narrow tall ones.
    constexpr Picture kPictures[] = {{2, 2}, {37, 23}, {5, 300}, {2, 41}};
    struct Row {
        const char* name;
        int64_t u, v, du, dv;  // 16.16
    };
    constexpr int kBias = kit::kSampleBias;
    const Row rows[] = {
        {"magnified and turned", 0x18000, 0x9000, 0x6000, 0x2800},
        {"mirrored whole texels", (30 << 16) + kBias, (3 << 16) + kBias, -0x10000, 0},
        {"whole texels ending on a texel edge", kBias, kBias, 0x10000, 0},
        {"from left of and above the picture out past its far side", -(3 << 16), -(2 << 16), 0x14000, 0x9000},
        {"straight down past the bottom", 0x8000, 0x10000, 0, 0x18000},
        {"shrunk, up and left", (36 << 16), (22 << 16), -0x23456, -0x7531},
    };
    for (const Picture& pic : kPictures) {
        const std::vector<uint32_t> px = Texels(pic.w, pic.h);
        for (const Row& row : rows) {
            for (const int n : kLengths) {
                std::vector<uint32_t> reference(size_t(n) + 16, kGuard), out(size_t(n) + 16, kGuard);
                ASSERT_EQ(KitTest_SetSimdLevel(0), 0);
                kit::SampleBilinear(px.data(), pic.w, pic.h, row.u, row.v, row.du, row.dv, n, reference.data());
                for (const int level : kLevels) {
                    if (KitTest_SetSimdLevel(level) != level) continue;  // the processor has no wider lanes
                    std::fill(out.begin(), out.end(), kGuard);
                    kit::SampleBilinear(px.data(), pic.w, pic.h, row.u, row.v, row.du, row.dv, n, out.data());
                    EXPECT_EQ(out, reference) << row.name << ", " << pic.w << " x " << pic.h << ", " << n
                                              << " pixels, level " << level;
                }
            }
        }
    }
}

// Where the map magnifies (or shrinks little) the widest lanes take sixteen samples' texels from a
// small window of the picture loaded whole, its shape chosen per row from the steps: across each
// window's limit on the steps (fifteen steps rounded up within two texels of the window's width
// and height) and just past it, both ways, the samples are the plain loop's.
TEST_F(LaneWidthTest, MagnifiedRowsSampleAsThePlainLoop)
{
    if (KitTest_SetSimdLevel(3) != 3) GTEST_SKIP() << "the processor has no AVX-512 lanes";
    // The largest step (16.16) whose fifteen steps stay within k texels: 1, 2, 6, 14 and 30 are
    // the windows' limits across and down.
    const auto limit = [](int k) { return int64_t(k) * 65536 / 15; };
    std::vector<int64_t> steps = {0};
    for (const int k : {1, 2, 6, 14, 30}) {
        for (const int64_t d : {limit(k), limit(k) + 1}) {
            steps.push_back(d);
            steps.push_back(-d);
        }
    }
    struct Picture {
        int w, h;
    };
    // As narrow and low as each window, one texel more, and the smallest picture sampled.
    constexpr Picture kPictures[] = {{16, 2}, {8, 4}, {4, 8}, {32, 3}, {17, 9}, {33, 5}, {2, 2}, {40, 37}};
    constexpr int kLengths[] = {1, 2, 15, 16, 17, 31, 33, 70};
    for (const Picture& pic : kPictures) {
        const std::vector<uint32_t> px = Texels(pic.w, pic.h);
        // Starts inside, before the left and top edges, and near the far corner (rows running
        // out past the edges where the edge texels repeat); none on a texel centre.
        const int64_t W = int64_t(pic.w) << 16, H = int64_t(pic.h) << 16;
        const int64_t starts[][2] = {{W / 3 + 0x1234, H / 2 + 0x4321}, {-0x28000, -0x1C000},
                                     {W - 0x3456, H - 0x6543}};
        for (const int64_t du : steps) {
            for (const int64_t dv : steps) {
                for (const auto& start : starts) {
                    for (const int n : kLengths) {
                        std::vector<uint32_t> reference(size_t(n) + 16, kGuard), out(size_t(n) + 16, kGuard);
                        ASSERT_EQ(KitTest_SetSimdLevel(0), 0);
                        kit::SampleBilinear(px.data(), pic.w, pic.h, start[0], start[1], du, dv, n, reference.data());
                        ASSERT_EQ(KitTest_SetSimdLevel(3), 3);
                        kit::SampleBilinear(px.data(), pic.w, pic.h, start[0], start[1], du, dv, n, out.data());
                        ASSERT_EQ(out, reference) << pic.w << " x " << pic.h << " from (" << start[0] << ", "
                                                  << start[1] << ") by (" << du << ", " << dv << "), " << n
                                                  << " pixels";
                    }
                }
            }
        }
    }
}

TEST_F(LaneWidthTest, EveryWidthBlendsARowAsThePlainLoop)
{
    struct Blend {
        int mode, strength;
        int r, g, b;  // brightness
        bool opaque;
    };
    const Blend blends[] = {
        {DX_BLENDMODE_ALPHA, 200, 255, 255, 255, false}, {DX_BLENDMODE_ALPHA, 255, 255, 255, 255, true},
        {DX_BLENDMODE_ALPHA, 77, 30, 200, 140, true},    {DX_BLENDMODE_ADD, 255, 255, 255, 255, true},
        {DX_BLENDMODE_ADD, 129, 255, 255, 255, false},   {DX_BLENDMODE_ADD, 250, 90, 255, 10, false},
        {DX_BLENDMODE_SUB, 180, 255, 255, 255, false},   {DX_BLENDMODE_SUB, 255, 255, 60, 255, true},
        {DX_BLENDMODE_MUL, 128, 255, 255, 255, false},   {DX_BLENDMODE_MUL, 255, 200, 100, 50, true},
        {DX_BLENDMODE_NOBLEND, 0, 255, 255, 255, false}, {DX_BLENDMODE_NOBLEND, 0, 128, 128, 128, true},
    };
    // Premultiplied sources (no colour above its alpha) and an opaque screen.
    std::vector<uint32_t> src(80), screen(80);
    for (size_t i = 0; i < src.size(); ++i) {
        const uint32_t a = uint32_t(i * 53 + 11) & 0xFF, t = uint32_t(i * 2654435761u);
        const uint32_t r = (t & 0xFF) * a / 255, g = ((t >> 8) & 0xFF) * a / 255, b = ((t >> 16) & 0xFF) * a / 255;
        src[i] = a << 24 | r << 16 | g << 8 | b;
        screen[i] = 0xFF000000u | uint32_t(i * 40503u * 977u) >> 8;
    }
    for (const Blend& bl : blends) {
        SetDrawBlendMode(bl.mode, bl.strength);
        SetDrawBright(bl.r, bl.g, bl.b);
        for (const int n : kLengths) {
            for (const int offset : {0, 3}) {  // rows starting on and off a 16-byte boundary
                std::vector<uint32_t> reference(screen), out(screen);
                reference[size_t(offset + n)] = out[size_t(offset + n)] = kGuard;
                ASSERT_EQ(KitTest_SetSimdLevel(0), 0);
                kit::BlendRow(reference.data() + offset, src.data() + offset, n, bl.opaque);
                for (const int level : kLevels) {
                    if (KitTest_SetSimdLevel(level) != level) continue;
                    std::vector<uint32_t> row(out);
                    kit::BlendRow(row.data() + offset, src.data() + offset, n, bl.opaque);
                    EXPECT_EQ(row, reference) << "mode " << bl.mode << " at " << bl.strength << ", " << n
                                              << " pixels from " << offset << ", level " << level;
                }
            }
        }
    }
}

}  // namespace

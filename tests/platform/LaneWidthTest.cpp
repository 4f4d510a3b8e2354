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

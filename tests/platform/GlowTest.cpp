// The glow post-effect as the game runs it, pinned by checksums of every intermediate picture:
// the filters and blends are tuned for speed, and each of them must keep giving the same bytes,
// drawn on one thread or split over several.
#include "KitFixture.h"

namespace {

using GlowTest = KitFixture;

// FNV-1a over the 0x00RRGGBB (pictures: 0xAARRGGBB) values of every pixel, row by row.
uint64_t Checksum(int handle, int w, int h)
{
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = KitTest_GetPixel(handle, x, y);
            for (int k = 0; k < 4; ++k) {
                hash = (hash ^ ((p >> (8 * k)) & 0xFF)) * 1099511628211ull;
            }
        }
    }
    return hash;
}

// Pseudo-random colours over a gradient, with bright blocks so the bright pass keeps something.
uint32_t ScenePixel(int x, int y)
{
    uint32_t v = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    if ((x / 37 + y / 23) % 5 == 0) {
        return 0xF0E0D0u | (v & 0x0F0F0Fu);
    }
    const uint32_t r = (uint32_t(x) * 255 / 800 + (v & 0x3F)) & 0xFF;
    const uint32_t g = (uint32_t(y) * 255 / 600 + ((v >> 8) & 0x3F)) & 0xFF;
    return r << 16 | g << 8 | ((v >> 16) & 0xFF);
}

void WholePass()
{
    SetDrawMode(1);
    const int scene = MakeScreen(800, 600, 0);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) KitTest_SetPixel(scene, x, y, ScenePixel(x, y));
    }
    DrawGraph(0, 0, scene, 0);
    const int full = MakeScreen(800, 600, 0);
    const int layerScreen[3] = {MakeScreen(100, 75, 0), MakeScreen(200, 150, 0), MakeScreen(400, 300, 0)};
    const int divisors[3] = {8, 4, 2}, strengths[3] = {60, 20, 10};

    GetDrawScreenGraph(0, 0, 800, 600, full);
    GraphFilterBlt(full, full, DX_GRAPH_FILTER_LEVEL, 32, 255, 100, 0, 255);
    EXPECT_EQ(Checksum(full, 800, 600), 15042868992705093810ull) << "straight levels";
    DrawExtendGraph(0, 0, 800, 600, full, 0);
    GraphFilterBlt(full, full, DX_GRAPH_FILTER_GAUSS, 8, 400);
    EXPECT_EQ(Checksum(full, 800, 600), 13438723999064371071ull) << "full-size blur";
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 80);
    DrawExtendGraph(0, 0, 800, 600, full, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    EXPECT_EQ(Checksum(DX_SCREEN_BACK, 800, 600), 4031781509933673012ull) << "blurred screen";

    GetDrawScreenGraph(0, 0, 800, 600, full);
    GraphFilterBlt(full, full, DX_GRAPH_FILTER_LEVEL, 150, 255, 32, 0, 255);
    EXPECT_EQ(Checksum(full, 800, 600), 12667137227072856216ull) << "bright pass";
    // Per layer: the reduction, its blur, the screen after adding it.
    const uint64_t expected[3][3] = {
        {10641920473363737431ull, 8364361437819252293ull, 11258374554553710063ull},
        {18189820988498896328ull, 18425799579120337077ull, 854517722269260241ull},
        {5100923989296681691ull, 18441471488283337365ull, 4549383106252796593ull},
    };
    for (int i = 0; i < 3; ++i) {
        const int w = 800 / divisors[i], h = 600 / divisors[i];
        GraphFilterBlt(full, layerScreen[i], DX_GRAPH_FILTER_DOWN_SCALE, divisors[i]);
        EXPECT_EQ(Checksum(layerScreen[i], w, h), expected[i][0]) << "reduction by " << divisors[i];
        GraphFilterBlt(layerScreen[i], layerScreen[i], DX_GRAPH_FILTER_GAUSS, 8, 400);
        EXPECT_EQ(Checksum(layerScreen[i], w, h), expected[i][1]) << "blur of the reduction by " << divisors[i];
        SetDrawBlendMode(DX_BLENDMODE_ADD, strengths[i]);
        DrawExtendGraph(0, 0, 800, 600, layerScreen[i], 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        EXPECT_EQ(Checksum(DX_SCREEN_BACK, 800, 600), expected[i][2]) << "layer added, reduction by " << divisors[i];
    }
}

// Every lane width on one thread (level 0 is the plain path), then the two widest on five threads,
// the widest on three and eight, and on eight held threads (queued draws wait until something
// waits for them, so a filter that overwrites a picture a queued draw still reads shows).
struct GlowRun {
    int level, threads;
    bool held = false;
};
constexpr GlowRun kGlowRuns[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 5}, {3, 5}, {3, 3}, {3, 8}, {3, 8, true}};

TEST_F(GlowTest, WholePassGivesTheSameBytes)
{
    const int threadsBefore = KitTest_SetDrawThreads(0);
    for (const GlowRun& run : kGlowRuns) {
        if (KitTest_SetSimdLevel(run.level) != run.level) continue;  // the processor has no wider lanes
        SCOPED_TRACE(testing::Message() << "level " << run.level << " on " << run.threads << " drawing threads"
                                        << (run.held ? ", held" : ""));
        KitTest_SetDrawThreads(run.threads);
        KitTest_HoldDrawThreads(run.held);
        WholePass();
        KitTest_HoldDrawThreads(false);
    }
    KitTest_SetDrawThreads(threadsBefore);
}

// A reduced glow layer is black but for a few bright places, and the blur leaves as they are the
// rows whose whole neighbourhood is one flat colour. Flat bands thinner than the blur's reach,
// lit rows close enough that their bands of blurred rows are one, and a flat last row of another
// colour, scaled to the picture's size.
uint32_t FlatBandsPixel(int x, int y)
{
    if (y >= 20 && y < 23) return 0x102030u;
    if (y == 45 && x == 101) return 0xFFE0C0u;
    if ((y == 66 || y == 90) && x == 57) return 0x30C0FFu;
    if (y == 110 && x % 17 == 3) return 0x80FF40u;
    if (y == 156) return 0x405060u;
    return 0;
}

// The sums are those the blur gave before it left any row out.
TEST_F(GlowTest, BlurOfFlatBandsGivesTheSameBytes)
{
    const struct {
        int w, h;
        uint64_t sum;
    } sizes[] = {{203, 157, 18101652751006197165ull}, {800, 600, 7941278383897764085ull}};
    const int threadsBefore = KitTest_SetDrawThreads(0);
    for (const GlowRun& run : kGlowRuns) {
        if (KitTest_SetSimdLevel(run.level) != run.level) continue;
        KitTest_SetDrawThreads(run.threads);
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.w << " x " << size.h << ", level " << run.level << " on "
                                            << run.threads << " drawing threads");
            const int src = MakeScreen(size.w, size.h, 0), dst = MakeScreen(size.w, size.h, 0);
            for (int y = 0; y < size.h; ++y) {
                for (int x = 0; x < size.w; ++x) {
                    KitTest_SetPixel(src, x, y, FlatBandsPixel(x * 203 / size.w, y * 157 / size.h));
                }
            }
            GraphFilterBlt(src, dst, DX_GRAPH_FILTER_GAUSS, 8, 400);
            EXPECT_EQ(Checksum(dst, size.w, size.h), size.sum) << "into another off-screen";
            GraphFilterBlt(src, src, DX_GRAPH_FILTER_GAUSS, 8, 400);
            EXPECT_EQ(Checksum(src, size.w, size.h), size.sum) << "in place";
        }
    }
    KitTest_SetDrawThreads(threadsBefore);
}

// Odd sizes leave partial vectors at every row end and partial blocks at the right and bottom.
TEST_F(GlowTest, OddSizesGiveTheSameBytes)
{
    for (const GlowRun& run : kGlowRuns) {
        if (run.threads != 1 || KitTest_SetSimdLevel(run.level) != run.level) continue;
        SCOPED_TRACE(testing::Message() << "level " << run.level);
        const int w = 203, h = 77;
        const int src = MakeScreen(w, h, 0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) KitTest_SetPixel(src, x, y, ScenePixel(x * 3, y * 5));
        }
        const int work = MakeScreen(w, h, 0);
        GraphFilterBlt(src, work, DX_GRAPH_FILTER_LEVEL, 32, 255, 100, 0, 255);
        EXPECT_EQ(Checksum(work, w, h), 5646282534647738819ull) << "straight levels";
        GraphFilterBlt(src, work, DX_GRAPH_FILTER_LEVEL, 10, 200, 100, 40, 220);
        EXPECT_EQ(Checksum(work, w, h), 9554810039981477656ull) << "narrowed levels";
        GraphFilterBlt(work, work, DX_GRAPH_FILTER_GAUSS, 8, 400);
        EXPECT_EQ(Checksum(work, w, h), 16247985256105074779ull) << "blur";
        const struct {
            int divisor;
            uint64_t sum;
        } reductions[] = {{2, 16557524638491619006ull}, {4, 18059667971901722790ull}, {8, 16992264022821750857ull}};
        for (const auto& r : reductions) {
            const int out = MakeScreen(w / r.divisor + 1, h / r.divisor + 1, 0);
            GraphFilterBlt(src, out, DX_GRAPH_FILTER_DOWN_SCALE, r.divisor);
            EXPECT_EQ(Checksum(out, w / r.divisor + 1, h / r.divisor + 1), r.sum) << "reduction by " << r.divisor;
        }
        SetDrawMode(1);
        FillScreen(0x203040);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 90);
        DrawExtendGraph(3, 5, 3 + 3 * w, 5 + 5 * h, src, 0);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 120);
        DrawExtendGraph(-7, 11, -7 + w, 11 + h, work, 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        EXPECT_EQ(Checksum(DX_SCREEN_BACK, 800, 600), 17982438081093367427ull) << "stretched add and alpha draw";
    }
}

}  // namespace

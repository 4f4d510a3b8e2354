// The drawing threads' hand-over: every band of a split draw is drawn once and before the draw
// returns, whether the threads are still awake from the draw before or have parked since, and a
// long run of large turned draws split over several threads gives the pixels of one thread.
#include <time.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "Bands.h"
#include "KitFixture.h"

namespace {

using BandsTest = KitFixture;

void SleepMicroseconds(long us)
{
    const timespec pause{us / 1000000, (us % 1000000) * 1000};
    nanosleep(&pause, nullptr);
}

// Counts, row by row, how often a band covered it.
struct RowTally {
    int begin;
    std::vector<std::atomic<int>> seen;

    RowTally(int b, int e) : begin(b), seen(size_t(e - b)) {}
    static void Band(void* ctx, int lo, int hi)
    {
        RowTally& t = *static_cast<RowTally*>(ctx);
        for (int y = lo; y < hi; ++y) t.seen[size_t(y - t.begin)].fetch_add(1);
    }
    // The first row not covered exactly once, or -1.
    int FirstWrongRow() const
    {
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i].load() != 1) return begin + int(i);
        }
        return -1;
    }
};

TEST_F(BandsTest, EveryRowIsDrawnOnceBeforeTheDrawReturns)
{
    struct Case {
        const char* name;
        int begin, end, threads, minRows;
        long gapUs;  // between draws: none (threads awake), or long enough for them to park
    };
    constexpr Case kCases[] = {
        {"back to back on eight threads", 0, 600, 8, 8, 0},
        {"back to back, uneven rows on five", 17, 590, 5, 8, 0},
        {"few rows, bands of one row", 100, 104, 8, 1, 0},
        {"tall bands, fewer than the threads", 0, 40, 8, 16, 0},
        {"a short gap between draws", 0, 600, 8, 8, 150},
        {"threads parked between draws", 3, 480, 4, 8, 3000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const int draws = c.gapUs >= 1000 ? 12 : 400;
        for (int d = 0; d < draws; ++d) {
            RowTally tally(c.begin, c.end);
            kit::ForEachBand(c.begin, c.end, c.threads, c.minRows, &RowTally::Band, &tally);
            ASSERT_EQ(tally.FirstWrongRow(), -1) << "draw " << d;
            if (c.gapUs > 0) SleepMicroseconds(c.gapUs);
        }
    }
}

TEST_F(BandsTest, ManySplitDrawsInARowGiveTheOneThreadPixels)
{
    // A burst of large stretched, turned adds and subtracts as a skill animation draws them, with
    // a pause now and then so some draws find the threads parked and others still awake.
    const auto drawBurst = [] {
        const int pic = KitTest_MakePicture(24, 40, 0);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 24; ++x) {
                const int edge = std::min({x, 23 - x, y, 39 - y});
                const uint32_t a = uint32_t(std::min(255, edge * 40));
                KitTest_SetPixel(pic, x, y, a << 24 | uint32_t(x * 10) << 16 | uint32_t(y * 6) << 8 | 0x80u);
            }
        }
        FillScreen(0x102030);
        SetDrawMode(1);
        for (int i = 0; i < 60; ++i) {
            SetDrawBlendMode(i % 5 == 4 ? DX_BLENDMODE_SUB : DX_BLENDMODE_ADD, 90 + i * 3);
            const int x = 100 + i * 11 % 600, y = 80 + i * 37 % 440;
            if (i % 4 == 3) {
                // Stretched lengthwise and turned, as two triangles.
                DrawModiGraph(x, y, x + 60, y + 20, x + 10, y + 250, x - 50, y + 230, pic, 1);
            } else {
                DrawRotaGraph(x, y, 3.0 + i % 4, 0.1 * i, pic, 1);
            }
            if (i % 20 == 19) SleepMicroseconds(2000);
        }
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        std::vector<uint32_t> px;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) px.push_back(KitTest_GetPixel(DX_SCREEN_BACK, x, y));
        }
        return px;
    };
    const int threadsBefore = KitTest_SetDrawThreads(0);
    KitTest_SetDrawThreads(1);
    const std::vector<uint32_t> one = drawBurst();
    // The burst covers much of the screen, so a band left out or drawn twice would show.
    size_t lit = 0;
    for (const uint32_t p : one) lit += (p & 0xFFFFFFu) != 0x102030u;
    ASSERT_GT(lit, one.size() / 3);
    for (const int threads : {8, 3}) {
        KitTest_Reset();
        KitTest_SetDrawThreads(threads);
        const std::vector<uint32_t> split = drawBurst();
        size_t differ = 0;
        while (differ < one.size() && one[differ] == split[differ]) ++differ;
        EXPECT_EQ(differ, one.size()) << threads << " threads: first differing pixel at " << differ % 800 << ","
                                      << differ / 800;
    }
    KitTest_SetDrawThreads(threadsBefore);
}

}  // namespace

// Drawing split by bands of screen rows over a few drawing threads. Every row of a draw is worked
// out from the draw's inputs alone, so the bands give the pixels one thread would.
//
// Draws of pictures and text onto the back screen, and its clearing, are queued: the game goes on
// at once, and each band of rows replays the queued draws in the order they were made, so a band
// never waits for another. Whatever else reads or writes the back screen calls FlushDraws() first
// (BackScreen() does it for every screen access), and whatever changes a picture a queued draw may
// read waits through FlushDrawsReading (frees wait always).
// Other large work (a blur, levels, a reduction) is split by ForEachBand and returns when all its
// bands are done.
#pragma once

#include <memory>
#include <utility>

namespace kit {

// Threads a banded draw uses (the caller's own included): DUSK_DRAW_THREADS if set, else the
// processor's cores, at most 8. 1 draws everything on the caller's thread.
int DrawThreads();
void SetDrawThreads(int n);

// Calls band(ctx, lo, hi) for contiguous bands covering [begin, end), none shorter than minRows
// unless the range is, on up to `threads` drawing threads at once (this one among them), and
// returns when every band is done. band must touch only its own rows.
using BandFn = void (*)(void* ctx, int lo, int hi);
void ForEachBand(int begin, int end, int threads, int minRows, BandFn band, void* ctx);

// Runs f(lo, hi) over the bands of [begin, end) when the work is large enough to be worth the
// threads (pixels: what the whole draw touches), else once on this thread. A band costing a fixed
// number of rows more than its own (a blur reading rows around it) asks for taller bands.
template <typename F>
void RowBands(int begin, int end, long long pixels, const F& f, int minRows = 8)
{
    constexpr long long kWorthSplitting = 24 * 1024;
    const int threads = DrawThreads();
    if (threads <= 1 || pixels < kWorthSplitting || end - begin < 16) {
        f(begin, end);
        return;
    }
    ForEachBand(
        begin, end, threads, minRows, [](void* ctx, int lo, int hi) { (*static_cast<const F*>(ctx))(lo, hi); },
        const_cast<F*>(&f));
}

// A draw held in the queue: Rows(lo, hi) draws its rows in [lo, hi), which lie inside
// [rowLo, rowHi), touching nothing but those rows of the screen (and of buffers kept by row).
class QueuedDraw {
public:
    QueuedDraw(int lo, int hi) : rowLo(lo), rowHi(hi) {}
    virtual ~QueuedDraw() = default;
    virtual void Rows(int lo, int hi) = 0;
    const int rowLo, rowHi;
};

// Queues the draw, or draws it at once: with one drawing thread, or when it is small (not worth
// handing to other threads) and nothing is queued before it.
void QueueDraw(std::unique_ptr<QueuedDraw> draw, bool small);

// Returns when every queued draw is done. Cheap when nothing is queued.
void FlushDraws();

// How many draws were ever queued: a draw queued now is done once DrawsQueued() of the moment
// after it is no more than DrawsSettled().
uint64_t DrawsQueued();
// The draws known done: those before the last flush (a flush with nothing queued changes nothing).
uint64_t DrawsSettled();

// Waits for the queue if a queued draw may still read the picture whose queuedReads is given
// (before its pixels are written).
inline void FlushDrawsReading(uint64_t queuedReads)
{
    if (queuedReads > DrawsSettled()) FlushDraws();
}

// Queues rows(lo, hi) over the rows [begin, end); rows holds copies of everything it reads.
// pixels: what the whole draw touches.
template <typename F>
void QueueRows(int begin, int end, long long pixels, F rows)
{
    struct Draw final : QueuedDraw {
        Draw(int lo, int hi, F f) : QueuedDraw(lo, hi), rows(std::move(f)) {}
        void Rows(int lo, int hi) override { rows(lo, hi); }
        F rows;
    };
    constexpr long long kWorthSplitting = 24 * 1024;
    if (begin < end) QueueDraw(std::make_unique<Draw>(begin, end, std::move(rows)), pixels < kWorthSplitting);
}

}  // namespace kit

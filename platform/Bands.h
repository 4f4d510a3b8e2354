// Large draws split by bands of screen rows over a few drawing threads. Every row of a draw is
// worked out from the draw's inputs alone, so the bands give the pixels one thread would, and a
// draw returns only when all its bands are done: draws still land in the order they were made.
#pragma once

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

}  // namespace kit

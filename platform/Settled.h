// Which chunks of the back screen an add or a subtract cannot change: an add leaves a white pixel
// white and a subtract leaves a black one black, so such draws can leave whole runs of them out
// without reading them.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>

#include "KitPrivate.h"

namespace kit {

// For each row of the back screen, which 8-pixel chunks are all white (0xFFFFFFFF) and which all
// black (0xFF000000). The draws that use the map keep it up to date as they blend; every other
// writer takes the screen through BackScreen(), which makes the whole map stale, and a stale row
// is read again from the screen the first time a draw asks for it. A set bit is always true of
// the pixels; a clear one only means "not known to be settled". Draws are queued and drawn later
// by bands of rows: each keeps the map's age as it was when it was made (Begin), so that a row
// drawn later is read again if anything wrote the screen between that draw and the last one
// that read the row.
class SettledMap {
public:
    static constexpr int kChunk = 8;
    static constexpr int kChunks = kScreenW / kChunk;
    static constexpr int kWords = (kChunks + 63) / 64;
    static_assert(kScreenW % kChunk == 0, "whole chunks across the screen");

    void MarkStale() { stale_.store(true, std::memory_order_relaxed); }

    // Once before a draw that keeps the map, on the game's thread: the age of the map that draw
    // asks with.
    uint64_t Begin();

    // Calls f(a, b) for the runs [a, b) of the pixels [x0, x1) of row y that are not inside whole
    // chunks already white (white set) or black, in order. The rows of one draw may be asked from
    // several threads, each row from one.
    template <typename F>
    void ForEachUnsettled(uint64_t epoch, int y, int x0, int x1, bool white, const F& f)
    {
        const uint64_t* bits = Bits(epoch, y, white);
        const int c1 = x1 / kChunk;
        int start = x0;
        for (int c = (x0 + kChunk - 1) / kChunk; c < c1;) {
            c = Next(bits, c, c1, 0);
            if (c >= c1) break;
            const int e = Next(bits, c, c1, ~uint64_t(0));
            if (c * kChunk > start) f(start, c * kChunk);
            start = e * kChunk;
            c = e;
        }
        if (start < x1) f(start, x1);
    }

    // After the pixels [x0, x1) of row y were blended: their chunks are read again.
    void Update(uint64_t epoch, int y, int x0, int x1);

private:
    // The bits of row y, read from the screen first if the row is stale.
    const uint64_t* Bits(uint64_t epoch, int y, bool white);
    // The first chunk in [from, to) whose bit differs from `flip` (0: the first set bit, all
    // ones: the first clear one), else to.
    static int Next(const uint64_t* bits, int from, int to, uint64_t flip)
    {
        while (from < to) {
            const uint64_t w = (bits[from / 64] ^ flip) >> (from % 64);
            if (w != 0) return std::min(to, from + __builtin_ctzll(w));
            from = (from / 64 + 1) * 64;
        }
        return to;
    }
    void ReadChunks(int y, int c0, int c1);

    std::atomic<bool> stale_{true};
    uint64_t epoch_ = 1;  // the game's thread only
    uint64_t rowEpoch_[kScreenH] = {};
    uint64_t white_[kScreenH][kWords] = {};
    uint64_t black_[kScreenH][kWords] = {};
};

SettledMap& ScreenSettled();

// The back screen for a draw that keeps the settled map up to date itself (BackScreen() marks it
// stale).
Surface& BackScreenKeepingMap();

}  // namespace kit

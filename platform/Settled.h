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
// black (0xFF000000). A set bit is always true of the pixels; a clear one only means "not known
// to be settled". The bits of a chunk are read from the screen when a draw first asks for them,
// and only the chunks it asks for: a row is asked a few dozen pixels at a time, and most of what
// a whole row would read is written over before anyone asks. The draws that use the map forget
// the chunks they blend, to be read again when next asked for; every other writer takes the
// screen through BackScreen(), which makes the whole map stale. Draws are queued and drawn later
// by bands of rows: each keeps the map's age as it was when it was made (Begin), so that a row
// drawn later forgets all it knew if anything wrote the screen between that draw and the last
// one that asked for the row.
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
        const int c0 = (x0 + kChunk - 1) / kChunk, c1 = x1 / kChunk;
        int start = x0;
        if (c0 < c1) {
            const uint64_t* bits = Bits(epoch, y, c0, c1, white);
            for (int c = c0; c < c1;) {
                c = Next(bits, c, c1, 0);
                if (c >= c1) break;
                const int e = Next(bits, c, c1, ~uint64_t(0));
                if (c * kChunk > start) f(start, c * kChunk);
                start = e * kChunk;
                c = e;
            }
        }
        if (start < x1) f(start, x1);
    }

    // After the pixels [x0, x1) of row y were blended: their chunks are no longer known.
    void Update(uint64_t epoch, int y, int x0, int x1)
    {
        if (rowEpoch_[y] != epoch || x0 >= x1) return;
        Forget(known_[y], x0 / kChunk, (x1 + kChunk - 1) / kChunk);
    }

private:
    // The bits of row y, with the chunks [c0, c1) known (read from the screen if they were not).
    const uint64_t* Bits(uint64_t epoch, int y, int c0, int c1, bool white);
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
    // The bits of the chunks [c0, c1) in word `word`, or all of it.
    static uint64_t Span(int word, int c0, int c1)
    {
        const int from = std::max(c0 - word * 64, 0), to = std::min(c1 - word * 64, 64);
        if (from >= to) return 0;
        const uint64_t upTo = to == 64 ? ~uint64_t(0) : (uint64_t(1) << to) - 1;
        return upTo & (~uint64_t(0) << from);
    }
    static void Forget(uint64_t* known, int c0, int c1)
    {
        for (int word = c0 / 64; word * 64 < c1; ++word) known[word] &= ~Span(word, c0, c1);
    }
    void ReadChunks(int y, int c0, int c1);

    std::atomic<bool> stale_{true};
    uint64_t epoch_ = 1;  // the game's thread only
    uint64_t rowEpoch_[kScreenH] = {};
    uint64_t known_[kScreenH][kWords] = {};
    uint64_t white_[kScreenH][kWords] = {};
    uint64_t black_[kScreenH][kWords] = {};
};

SettledMap& ScreenSettled();

// The back screen for a draw that keeps the settled map up to date itself (BackScreen() marks it
// stale).
Surface& BackScreenKeepingMap();

}  // namespace kit

#include "Settled.h"

#include <cstring>

namespace kit {

void SettledMap::Begin()
{
    if (stale_.exchange(false, std::memory_order_relaxed)) ++epoch_;
}

const uint64_t* SettledMap::Bits(int y, bool white)
{
    if (rowEpoch_[y] != epoch_) {
        ReadChunks(y, 0, kChunks);
        rowEpoch_[y] = epoch_;
    }
    return white ? white_[y] : black_[y];
}

void SettledMap::Update(int y, int x0, int x1)
{
    // A stale row is read whole when it is next asked for.
    if (rowEpoch_[y] != epoch_ || x0 >= x1) return;
    ReadChunks(y, x0 / kChunk, (x1 + kChunk - 1) / kChunk);
}

void SettledMap::ReadChunks(int y, int c0, int c1)
{
    constexpr uint64_t kWhite = ~uint64_t(0), kBlack = 0xFF000000FF000000ull;
    const uint32_t* row = BackScreenKeepingMap().px.data() + size_t(y) * kScreenW;
    for (int c = c0; c < c1; ++c) {
        uint64_t q[kChunk / 2];
        std::memcpy(q, row + c * kChunk, sizeof q);
        const uint64_t all = q[0] & q[1] & q[2] & q[3], any = q[0] | q[1] | q[2] | q[3];
        const uint64_t bit = uint64_t(1) << (c % 64);
        uint64_t& w = white_[y][c / 64];
        uint64_t& b = black_[y][c / 64];
        w = all == kWhite ? w | bit : w & ~bit;
        b = all == kBlack && any == kBlack ? b | bit : b & ~bit;
    }
}

SettledMap& ScreenSettled()
{
    static SettledMap map;
    return map;
}

}  // namespace kit

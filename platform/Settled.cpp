#include "Settled.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    constexpr uint64_t kWhite = ~uint64_t(0);
    [[maybe_unused]] constexpr uint64_t kBlack = 0xFF000000FF000000ull;
    const uint32_t* row = BackScreenKeepingMap().px.data() + size_t(y) * kScreenW;
    // A word of bits at a time: chunks [c, end) of word c / 64.
    for (int c = c0; c < c1;) {
        const int word = c / 64, end = std::min(c1, (word + 1) * 64);
        const uint64_t span = (end - c == 64 ? kWhite : ((uint64_t(1) << (end - c)) - 1)) << (c % 64);
        uint64_t w = 0, b = 0;
        for (; c < end; ++c) {
#ifdef __SSE2__
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c * kChunk));
            const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c * kChunk + 4));
            const __m128i all = _mm_and_si128(p, q), any = _mm_or_si128(p, q);
            const __m128i black = _mm_set1_epi32(int32_t(0xFF000000u));
            const int isWhite = _mm_movemask_epi8(_mm_cmpeq_epi32(all, _mm_set1_epi32(-1))) == 0xFFFF;
            const int isBlack =
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi32(all, black), _mm_cmpeq_epi32(any, black))) == 0xFFFF;
#else
            uint64_t q[kChunk / 2];
            std::memcpy(q, row + c * kChunk, sizeof q);
            const uint64_t all = q[0] & q[1] & q[2] & q[3], any = q[0] | q[1] | q[2] | q[3];
            const int isWhite = all == kWhite, isBlack = all == kBlack && any == kBlack;
#endif
            w |= uint64_t(isWhite) << (c % 64);
            b |= uint64_t(isBlack) << (c % 64);
        }
        white_[y][word] = (white_[y][word] & ~span) | w;
        black_[y][word] = (black_[y][word] & ~span) | b;
    }
}

SettledMap& ScreenSettled()
{
    static SettledMap map;
    return map;
}

}  // namespace kit

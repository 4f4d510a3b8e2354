/*
 * Fills in the settled map lazily. Begin raises the map's age once for any number of stale marks.
 * Bits wipes a row whose stored age differs from the draw's, then reads only the asked chunks not
 * yet known. ReadChunks sorts each 8-pixel chunk of the back screen into all white or all black,
 * one 64-bit word of bits at a time, through an AVX2, SSE2 or plain path. ScreenSettled holds the
 * one shared map.
 */
#include "Settled.h"

#include "KitSimd.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kit {

uint64_t SettledMap::Begin()
{
    // The exchange clears the flag, so many MarkStale calls between two Begin calls raise the age
    // only once.
    if (stale_.exchange(false, std::memory_order_relaxed)) ++epoch_;
    return epoch_;
}

const uint64_t* SettledMap::Bits(uint64_t epoch, int y, int c0, int c1, bool white)
{
    uint64_t* known = known_[y];
    // A row last filled under another age may be out of date, so all its known bits are dropped
    // before anything is read.
    if (rowEpoch_[y] != epoch) {
        std::fill(known, known + kWords, 0);
        rowEpoch_[y] = epoch;
    }
    // From the first chunk asked for that is not known to the last: the few known ones between
    // are read again, which only confirms them.
    int first = c1, last = c0 - 1;
    // Example: asked chunks 3 to 9 with 3, 4 and 7 known gives first 5 and last 9, so chunk 7 is
    // read again.
    for (int word = c0 / 64; word * 64 < c1; ++word) {
        const uint64_t unknown = ~known[word] & Span(word, c0, c1);
        if (unknown == 0) continue;
        first = std::min(first, word * 64 + __builtin_ctzll(unknown));
        // Words go up in order, so the last word with an unknown chunk sets the final value.
        last = word * 64 + 63 - __builtin_clzll(unknown);
    }
    if (first <= last) {
        ReadChunks(y, first, last + 1);
        for (int word = first / 64; word * 64 <= last; ++word) known[word] |= Span(word, first, last + 1);
    }
    // The whole row's bits come back, but only the chunks [c0, c1) are known to be current.
    return white ? white_[y] : black_[y];
}

namespace {

// The bits of the chunks [c, end) of a row (at most 64 of them), from bit 0: all white, all black.
void ChunkBits(const uint32_t* row, int c, int end, uint64_t& white, uint64_t& black)
{
    constexpr int kChunk = SettledMap::kChunk;
    white = black = 0;
    for (int k = 0; c + k < end; ++k) {
#ifdef __SSE2__
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + (c + k) * kChunk));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + (c + k) * kChunk + 4));
        // AND equals all ones only if every pixel is white; AND and OR both equal 0xFF000000 only
        // if every pixel is exactly black.
        const __m128i all = _mm_and_si128(p, q), any = _mm_or_si128(p, q);
        const __m128i b = _mm_set1_epi32(int32_t(0xFF000000u));
        const int isWhite = _mm_movemask_epi8(_mm_cmpeq_epi32(all, _mm_set1_epi32(-1))) == 0xFFFF;
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi32(all, b), _mm_cmpeq_epi32(any, b));
        const int isBlack = _mm_movemask_epi8(both) == 0xFFFF;
#else
        uint64_t q[kChunk / 2];
        std::memcpy(q, row + (c + k) * kChunk, sizeof q);
        const uint64_t all = q[0] & q[1] & q[2] & q[3], any = q[0] | q[1] | q[2] | q[3];
        const int isWhite = all == ~uint64_t(0);
        const int isBlack = all == 0xFF000000FF000000ull && any == 0xFF000000FF000000ull;
#endif
        white |= uint64_t(isWhite) << k;
        black |= uint64_t(isBlack) << k;
    }
}

#ifdef KIT_HAVE_AVX2
// The same, a chunk in one load.
KIT_AVX2_FN void ChunkBitsAvx2(const uint32_t* row, int c, int end, uint64_t& white, uint64_t& black)
{
    const __m256i ones = _mm256_set1_epi32(-1), b = _mm256_set1_epi32(int32_t(0xFF000000u));
    white = black = 0;
    for (int k = 0; c + k < end; ++k) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + (c + k) * SettledMap::kChunk));
        const __m256i x = _mm256_xor_si256(v, b);
        // testc gives 1 when no bit of v is clear, so all eight pixels are white; testz gives 1
        // when the xor is zero, so each pixel equals 0xFF000000.
        white |= uint64_t(_mm256_testc_si256(v, ones)) << k;
        black |= uint64_t(_mm256_testz_si256(x, x)) << k;
    }
}
#endif

}  // namespace

void SettledMap::ReadChunks(int y, int c0, int c1)
{
    const uint32_t* row = BackScreenKeepingMap().px.data() + size_t(y) * kScreenW;
    // A word of bits at a time: chunks [c, end) of word c / 64.
    for (int c = c0; c < c1;) {
        const int word = c / 64, end = std::min(c1, (word + 1) * 64);
        // Example: c 70 and end 80 give ten bits shifted by 6, bits 6 to 15 of word 1; a full run
        // is built apart because shifting by 64 is undefined.
        const uint64_t span = (end - c == 64 ? ~uint64_t(0) : ((uint64_t(1) << (end - c)) - 1)) << (c % 64);
        uint64_t w, b;
#ifdef KIT_HAVE_AVX2
        if (SimdLevel() >= 2) {
            ChunkBitsAvx2(row, c, end, w, b);
        } else {
            ChunkBits(row, c, end, w, b);
        }
#else
        ChunkBits(row, c, end, w, b);
#endif
        // Only the span's bits are replaced; the other chunks of the word keep their earlier
        // reads.
        white_[y][word] = (white_[y][word] & ~span) | (w << (c % 64));
        black_[y][word] = (black_[y][word] & ~span) | (b << (c % 64));
        c = end;
    }
}

SettledMap& ScreenSettled()
{
    // Built on first call and shared by every caller after.
    static SettledMap map;
    return map;
}

}  // namespace kit

// Bilinear samples sixteen at a time in AVX-512 lanes, for the sampler and for the turned draws
// that blend the samples straight from the lanes.
#pragma once
#include <cstdint>

#include "KitPrivate.h"
#include "KitSimd.h"

namespace kit {

// Whether positions a and b (16.16) and all between fit the 32-bit lanes.
inline bool FitsLanes(int64_t a, int64_t b)
{
    constexpr int64_t kLimit = int64_t(1) << 30;
    return a > -kLimit && a < kLimit && b > -kLimit && b < kLimit;
}

#ifdef KIT_HAVE_AVX512
// GCC 12's own AVX-512 headers fill lanes they leave undefined on purpose from an uninitialised
// value and then warn about it wherever they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Position lanes (16.16) to pair starts and weights, edges handled as in Pair(); last = size - 2.
KIT_AVX512 void PairsAvx512(__m512i p, __m512i last, __m512i& t, __m512i& f)
{
    const __m512i zero = _mm512_setzero_si512();
    const __m512i q = _mm512_sub_epi32(p, _mm512_set1_epi32(kSampleBias));
    const __m512i i = _mm512_srai_epi32(q, 16);
    f = _mm512_and_si512(_mm512_srli_epi32(q, 8), _mm512_set1_epi32(0xFF));
    f = _mm512_maskz_mov_epi32(_mm512_cmpge_epi32_mask(i, zero), f);
    f = _mm512_mask_mov_epi32(f, _mm512_cmpgt_epi32_mask(i, last), _mm512_set1_epi32(256));
    t = _mm512_min_epi32(_mm512_max_epi32(i, zero), last);
}

// As MixAvx2, in 32 lanes.
KIT_AVX512 __m512i MixAvx512(__m512i a, __m512i b, __m512i f)
{
    const __m512i sum = _mm512_add_epi16(_mm512_slli_epi16(a, 8), _mm512_mullo_epi16(_mm512_sub_epi16(b, a), f));
    return _mm512_srli_epi16(_mm512_add_epi16(sum, _mm512_set1_epi16(128)), 8);
}

// Pixels 8g .. 8g + 7 of sixteen, in 16-bit lanes in order, from the texel pairs at their indices
// (eight lanes of 32 bits) and the weights of all sixteen (the low half of each 32-bit lane). The
// pairs are widened within each 128-bit lane, so lane k holds pixels 2k and 2k + 1 throughout and
// no step crosses lanes but the weights' own spread.
// The texel pairs starting at eight indices, in order (plain loads: the processor's gathers are
// slower).
KIT_AVX512 __m512i LoadPairsAvx512(const uint32_t* px, const int32_t* idx)
{
    const auto two = [px](int32_t a, int32_t b) {
        const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + a));
        return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(px + b)));
    };
    __m512i v = _mm512_castsi128_si512(two(idx[0], idx[1]));
    v = _mm512_inserti32x4(v, two(idx[2], idx[3]), 1);
    v = _mm512_inserti32x4(v, two(idx[4], idx[5]), 2);
    return _mm512_inserti32x4(v, two(idx[6], idx[7]), 3);
}

template <int G>
KIT_AVX512 __m512i EightOfSixteenAvx512(const uint32_t* px, const uint32_t* below, const int32_t* idx, __m512i fx,
                                        __m512i fy)
{
    // Word 2j of fx and fy is the weight of pixel j; 128-bit lane k takes pixels 8G + 2k (even)
    // and 8G + 2k + 1 (odd).
    constexpr int e = 16 * G;
    const __m512i evenY = _mm512_set_epi16(e + 12, e + 12, e + 12, e + 12, e + 12, e + 12, e + 12, e + 12, e + 8,
                                           e + 8, e + 8, e + 8, e + 8, e + 8, e + 8, e + 8, e + 4, e + 4, e + 4, e + 4,
                                           e + 4, e + 4, e + 4, e + 4, e, e, e, e, e, e, e, e);
    const __m512i oddY = _mm512_add_epi16(evenY, _mm512_set1_epi16(2));
    const __m512i byPixel = _mm512_set_epi16(e + 14, e + 14, e + 14, e + 14, e + 12, e + 12, e + 12, e + 12, e + 10,
                                             e + 10, e + 10, e + 10, e + 8, e + 8, e + 8, e + 8, e + 6, e + 6, e + 6,
                                             e + 6, e + 4, e + 4, e + 4, e + 4, e + 2, e + 2, e + 2, e + 2, e, e, e, e);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i top = LoadPairsAvx512(px, idx);
    const __m512i bottom = LoadPairsAvx512(below, idx);
    // Even pixels' pairs (left, right) and odd pixels' pairs, rows mixed.
    const __m512i even = MixAvx512(_mm512_unpacklo_epi8(top, zero), _mm512_unpacklo_epi8(bottom, zero),
                                   _mm512_permutexvar_epi16(evenY, fy));
    const __m512i odd = MixAvx512(_mm512_unpackhi_epi8(top, zero), _mm512_unpackhi_epi8(bottom, zero),
                                  _mm512_permutexvar_epi16(oddY, fy));
    return MixAvx512(_mm512_unpacklo_epi64(even, odd), _mm512_unpackhi_epi64(even, odd),
                     _mm512_permutexvar_epi16(byPixel, fx));
}

// A row of samples: the picture (w, h >= 2) and the positions of pixels 0 .. 15 from the first
// position and step (16.16), which must fit the 32-bit lanes as far as the row is sampled.
struct RowLanes {
    const uint32_t* px;
    __m512i u, v, du16, dv16, lastX, lastY, width;
};

KIT_AVX512 RowLanes RowLanesAvx512(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv)
{
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return RowLanes{px,
                    _mm512_add_epi32(_mm512_set1_epi32(int32_t(u)), _mm512_mullo_epi32(lane, _mm512_set1_epi32(int32_t(du)))),
                    _mm512_add_epi32(_mm512_set1_epi32(int32_t(v)), _mm512_mullo_epi32(lane, _mm512_set1_epi32(int32_t(dv)))),
                    _mm512_set1_epi32(int32_t(16 * du)),
                    _mm512_set1_epi32(int32_t(16 * dv)),
                    _mm512_set1_epi32(w - 2),
                    _mm512_set1_epi32(h - 2),
                    _mm512_set1_epi32(w)};
}

// The next sixteen samples of the row, in order; the positions move on by sixteen pixels.
KIT_AVX512 __m512i NextSixteenAvx512(RowLanes& r)
{
    __m512i tx, fx, ty, fy;
    PairsAvx512(r.u, r.lastX, tx, fx);
    PairsAvx512(r.v, r.lastY, ty, fy);
    r.u = _mm512_add_epi32(r.u, r.du16);
    r.v = _mm512_add_epi32(r.v, r.dv16);
    const __m512i t = _mm512_add_epi32(_mm512_mullo_epi32(ty, r.width), tx);
    const uint32_t* below = r.px + _mm_cvtsi128_si32(_mm512_castsi512_si128(r.width));
    alignas(64) int32_t idx[16];
    _mm512_store_si512(idx, t);
    const __m512i first = EightOfSixteenAvx512<0>(r.px, below, idx, fx, fy);
    const __m512i second = EightOfSixteenAvx512<1>(r.px, below, idx + 8, fx, fy);
    // Lane k of the pack holds pixels 2k, 2k + 1, 8 + 2k, 9 + 2k.
    const __m512i inOrder = _mm512_setr_epi32(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15);
    return _mm512_permutexvar_epi32(inOrder, _mm512_packus_epi16(first, second));
}

// The first n of sixteen lanes (all of them for n >= 16).
inline __mmask16 FirstLanes(int n)
{
    return n >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << n) - 1);
}

#pragma GCC diagnostic pop
#endif

}  // namespace kit

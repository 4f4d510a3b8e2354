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

// The same mix for f in 0..255, given as 128 f: a + (((b - a) f + 128) >> 8), the shift taken
// by the rounding high multiply ((x y + 2^14) >> 15 = ((b - a) f + 128) >> 8 for y = 128 f).
// Adding 256 a before the shift only adds a after it, so this is MixAvx512's value.
KIT_AVX512 __m512i MixShortAvx512(__m512i a, __m512i b, __m512i f128)
{
    return _mm512_add_epi16(a, _mm512_mulhrs_epi16(_mm512_sub_epi16(b, a), f128));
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

// MixShortAvx512 (weights given as 128 f, none 256) or MixAvx512.
template <bool Short>
KIT_AVX512 __m512i MixAs(__m512i a, __m512i b, __m512i f)
{
    if constexpr (Short) {
        return MixShortAvx512(a, b, f);
    } else {
        return MixAvx512(a, b, f);
    }
}

// Short: the weights are given as 128 f and none is 256 (see MixAs).
template <int G, bool Short>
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
    const __m512i even = MixAs<Short>(_mm512_unpacklo_epi8(top, zero), _mm512_unpacklo_epi8(bottom, zero),
                                      _mm512_permutexvar_epi16(evenY, fy));
    const __m512i odd = MixAs<Short>(_mm512_unpackhi_epi8(top, zero), _mm512_unpackhi_epi8(bottom, zero),
                                     _mm512_permutexvar_epi16(oddY, fy));
    return MixAs<Short>(_mm512_unpacklo_epi64(even, odd), _mm512_unpackhi_epi64(even, odd),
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
    // Weights of 256 come only past the picture's far edges; rows that stay clear of them take
    // the shorter mix.
    const __m512i whole = _mm512_set1_epi32(256);
    __m512i first, second;
    if ((_mm512_cmpeq_epi32_mask(fx, whole) | _mm512_cmpeq_epi32_mask(fy, whole)) == 0) {
        fx = _mm512_slli_epi32(fx, 7);
        fy = _mm512_slli_epi32(fy, 7);
        first = EightOfSixteenAvx512<0, true>(r.px, below, idx, fx, fy);
        second = EightOfSixteenAvx512<1, true>(r.px, below, idx + 8, fx, fy);
    } else {
        first = EightOfSixteenAvx512<0, false>(r.px, below, idx, fx, fy);
        second = EightOfSixteenAvx512<1, false>(r.px, below, idx + 8, fx, fy);
    }
    // Lane k of the pack holds pixels 2k, 2k + 1, 8 + 2k, 9 + 2k.
    const __m512i inOrder = _mm512_setr_epi32(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15);
    return _mm512_permutexvar_epi32(inOrder, _mm512_packus_epi16(first, second));
}

// The sixteen samples of NextSixteenAvx512 left widened, as Widen16 leaves sixteen pixels: each
// 128-bit lane of lo holds pixels 4k and 4k + 1, of hi 4k + 2 and 4k + 3, a channel a 16-bit lane.
KIT_AVX512 void WidenSixteenAvx512(__m512i p, __m512i& lo, __m512i& hi)
{
    lo = _mm512_unpacklo_epi8(p, _mm512_setzero_si512());
    hi = _mm512_unpackhi_epi8(p, _mm512_setzero_si512());
}

// Magnified rows. Where the map magnifies (or shrinks a little, and hardly turns), sixteen
// neighbouring samples of a row take all their texels from a few texels across and a few rows
// down: that window of the picture (C texels by R rows, two to six registers) is loaded whole,
// one plain load a row, and each sample's four texels are picked out of the registers by index,
// where the general way loads two texel pairs for every sample. The weights are the general
// way's and the mix gives its values, so the samples are the same. The last three windows are three
// or four rows, picked from row by row: see SixteensAvx512.
enum class Window { kNone, k16x2, k8x4, k4x8, k16x4, k8x8, k16x3, k32x3, k32x4 };

// The quickest window (as measured) that holds the texels of every sixteen neighbouring samples
// of a row stepping du, dv (16.16) in a picture w x h, or none.
inline Window WindowFor(int w, int h, int64_t du, int64_t dv)
{
    // How far the first texel of a sample's pair can move across sixteen samples: at most the
    // fifteen steps rounded up (clamping at the edges only shortens it). The pair's second texel
    // is one further on, so a window C texels across takes moves of up to C - 2.
    const auto moves = [](int64_t d) {
        d = d < 0 ? -d : d;
        return d >= (int64_t(1) << 32) ? int64_t(1) << 32 : (15 * d + 0xFFFF) >> 16;
    };
    const int64_t across = moves(du), down = moves(dv);
    const auto fits = [&](int c, int r) { return across <= c - 2 && down <= r - 2 && w >= c && h >= r; };
    if (fits(16, 2)) return Window::k16x2;
    if (fits(8, 4)) return Window::k8x4;
    if (fits(4, 8)) return Window::k4x8;
    if (fits(16, 3)) return Window::k16x3;
    if (fits(16, 4)) return Window::k16x4;
    if (fits(8, 8)) return Window::k8x8;
    if (fits(32, 3)) return Window::k32x3;
    if (fits(32, 4)) return Window::k32x4;
    return Window::kNone;
}

// Calls kernel.template operator()<C, R>() with the window's C texels across and R rows down (0 and
// 0 for none), so each kernel is written once over every window.
template <typename Kernel>
inline void WithWindow(Window window, const Kernel& kernel)
{
    switch (window) {
    case Window::k16x2: return kernel.template operator()<16, 2>();
    case Window::k8x4: return kernel.template operator()<8, 4>();
    case Window::k4x8: return kernel.template operator()<4, 8>();
    case Window::k16x4: return kernel.template operator()<16, 4>();
    case Window::k8x8: return kernel.template operator()<8, 8>();
    case Window::k16x3: return kernel.template operator()<16, 3>();
    case Window::k32x3: return kernel.template operator()<32, 3>();
    case Window::k32x4: return kernel.template operator()<32, 4>();
    case Window::kNone: return kernel.template operator()<0, 0>();
    }
}

// Samples sixteen at a time from a C x R window (C = 0: texel pairs loaded one by one, as
// NextSixteenAvx512), widened as WidenSixteenAvx512 leaves them. A window of 32 or 64 texels is
// picked from as one table; a larger one (three or four rows of 16 or 32) row by row, each row's
// pick kept for the samples whose top or bottom texels it holds.
template <int C, int R>
struct SixteensAvx512 {
    RowLanes lanes;
    // The position of the block's sample furthest up and left (the first or the sixteenth, by the
    // steps' signs) and the steps from one block to the next; for the window only.
    int64_t uLow, vLow, uStep, vStep;
    int w, h;

    KIT_AVX512 SixteensAvx512(const uint32_t* px, int w_, int h_, int64_t u, int64_t v, int64_t du, int64_t dv)
        : lanes(RowLanesAvx512(px, w_, h_, u, v, du, dv)),
          uLow(u + (du < 0 ? 15 * du : 0)),
          vLow(v + (dv < 0 ? 15 * dv : 0)),
          uStep(16 * du),
          vStep(16 * dv),
          w(w_),
          h(h_)
    {
    }

    KIT_AVX512 void Next(__m512i& lo, __m512i& hi)
    {
        if constexpr (C == 0) {
            WidenSixteenAvx512(NextSixteenAvx512(lanes), lo, hi);
        } else {
            NextFromWindow(lo, hi);
        }
    }

    // The next sixteen samples as pixels, in order.
    KIT_AVX512 __m512i NextPacked()
    {
        if constexpr (C == 0) {
            return NextSixteenAvx512(lanes);
        } else {
            __m512i lo, hi;
            NextFromWindow(lo, hi);
            return _mm512_packus_epi16(lo, hi);
        }
    }

private:
    static constexpr bool kByRow = C * R != 32 && C * R != 64;
    static constexpr int kRegisters = kByRow ? R * (C / 16) : C * R / 16;
    static constexpr int kShift = C == 16 ? 4 : C == 8 ? 3 : 2;
    static_assert(C == 0 || (kByRow && (C == 16 || C == 32) && (R == 3 || R == 4)) ||
                  ((C == 4 || C == 8 || C == 16) && (kRegisters == 2 || kRegisters == 4)));

    // The window's first texel along one side: the pair start of the block's lowest position, kept
    // far enough from the picture's far edge for the window to fit.
    static int WindowStart(int64_t low, int last)
    {
        const int64_t i = (low - kSampleBias) >> 16;
        return i < 0 ? 0 : i > last ? last : int(i);
    }

    // Rows y0 .. y0 + R - 1 of the window, C texels of each from p, in row order.
    KIT_AVX512 void Load(const uint32_t* p, __m512i* win) const
    {
        const size_t stride = size_t(w);
        if constexpr (kByRow) {
#pragma GCC unroll 8
            for (int r = 0; r < R; ++r) {
#pragma GCC unroll 2
                for (int k = 0; k < C / 16; ++k) win[r * (C / 16) + k] = _mm512_loadu_si512(p + size_t(r) * stride + 16 * k);
            }
            return;
        }
#pragma GCC unroll 8
        for (int k = 0; k < kRegisters; ++k) {
            const uint32_t* q = p + size_t(k) * (16 / C) * stride;
            if constexpr (C == 16) {
                win[k] = _mm512_loadu_si512(q);
            } else if constexpr (C == 8) {
                const __m512i first = _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q)));
                win[k] = _mm512_inserti64x4(first, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + stride)), 1);
            } else {
                const auto row = [q, stride](size_t r) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + r * stride)); };
                __m512i v = _mm512_castsi128_si512(row(0));
                v = _mm512_inserti32x4(v, row(1), 1);
                v = _mm512_inserti32x4(v, row(2), 2);
                win[k] = _mm512_inserti32x4(v, row(3), 3);
            }
        }
    }

    // The texels at window indices t (row-major, C a row).
    KIT_AVX512 static __m512i Pick(const __m512i* win, __m512i t)
    {
        const __m512i near = _mm512_permutex2var_epi32(win[0], t, win[1]);
        if constexpr (kRegisters == 2) {
            return near;
        } else {
            const __m512i far = _mm512_permutex2var_epi32(win[2], t, win[3]);
            return _mm512_mask_blend_epi32(_mm512_cmpge_epi32_mask(t, _mm512_set1_epi32(32)), near, far);
        }
    }

    // The texels at columns x (from the window's left) of one window row.
    KIT_AVX512 static __m512i PickInRow(const __m512i* row, __m512i x)
    {
        if constexpr (C == 16) {
            return _mm512_permutexvar_epi32(x, row[0]);
        } else {
            return _mm512_permutex2var_epi32(row[0], x, row[1]);
        }
    }

    // The four texels of each sample from the window as one table, whose top left texel is
    // (x0, y0).
    KIT_AVX512 static void PickQuad(const __m512i* win, __m512i tx, __m512i ty, int x0, int y0, __m512i& topL,
                                    __m512i& topR, __m512i& botL, __m512i& botR)
    {
        const __m512i t = _mm512_sub_epi32(_mm512_add_epi32(_mm512_slli_epi32(ty, kShift), tx),
                                           _mm512_set1_epi32((y0 << kShift) + x0));
        const __m512i one = _mm512_set1_epi32(1);
        const __m512i t2 = _mm512_add_epi32(t, _mm512_set1_epi32(C));
        topL = Pick(win, t);
        topR = Pick(win, _mm512_add_epi32(t, one));
        botL = Pick(win, t2);
        botR = Pick(win, _mm512_add_epi32(t2, one));
    }

    // As PairsAvx512, but where the sample lies past the last pair the weight is 0, not 256, and
    // the lane is in past: the caller takes the pair's second texel for its first.
    KIT_AVX512 static void PairsPast(__m512i p, __m512i last, __m512i& t, __m512i& f, __mmask16& past)
    {
        const __m512i zero = _mm512_setzero_si512();
        const __m512i q = _mm512_sub_epi32(p, _mm512_set1_epi32(kSampleBias));
        const __m512i i = _mm512_srai_epi32(q, 16);
        past = _mm512_cmpgt_epi32_mask(i, last);
        const __mmask16 inside = _mm512_cmpge_epi32_mask(i, zero) & ~past;
        f = _mm512_maskz_and_epi32(inside, _mm512_srli_epi32(q, 8), _mm512_set1_epi32(0xFF));
        t = _mm512_min_epi32(_mm512_max_epi32(i, zero), last);
    }

    KIT_AVX512 void NextFromWindow(__m512i& lo, __m512i& hi)
    {
        __m512i tx, fx, ty, fy;
        __mmask16 pastX, pastY;
        PairsPast(lanes.u, lanes.lastX, tx, fx, pastX);
        PairsPast(lanes.v, lanes.lastY, ty, fy, pastY);
        lanes.u = _mm512_add_epi32(lanes.u, lanes.du16);
        lanes.v = _mm512_add_epi32(lanes.v, lanes.dv16);
        const int x0 = WindowStart(uLow, w - C), y0 = WindowStart(vLow, h - R);
        uLow += uStep;
        vLow += vStep;
        __m512i win[kRegisters];
        Load(lanes.px + size_t(y0) * size_t(w) + size_t(x0), win);
        __m512i topL, topR, botL, botR;
        if constexpr (kByRow) {
            const __m512i x = _mm512_sub_epi32(tx, _mm512_set1_epi32(x0));
            const __m512i x1 = _mm512_add_epi32(x, _mm512_set1_epi32(1));
            __m512i left[R], right[R];
#pragma GCC unroll 8
            for (int r = 0; r < R; ++r) {
                left[r] = PickInRow(win + r * (C / 16), x);
                right[r] = PickInRow(win + r * (C / 16), x1);
            }
            // A sample's top pair is in window row ty - y0 (0 .. R - 2), its bottom pair in the next.
            topL = left[0];
            topR = right[0];
            botL = left[1];
            botR = right[1];
#pragma GCC unroll 8
            for (int r = 1; r <= R - 2; ++r) {
                const __mmask16 lower = _mm512_cmpge_epi32_mask(ty, _mm512_set1_epi32(y0 + r));
                topL = _mm512_mask_blend_epi32(lower, topL, left[r]);
                topR = _mm512_mask_blend_epi32(lower, topR, right[r]);
                botL = _mm512_mask_blend_epi32(lower, botL, left[r + 1]);
                botR = _mm512_mask_blend_epi32(lower, botR, right[r + 1]);
            }
        } else {
            PickQuad(win, tx, ty, x0, y0, topL, topR, botL, botR);
        }
        // A sample past the last pair, all on its second texel, takes that texel for its first too
        // (weight 0).
        topL = _mm512_mask_blend_epi32(pastY, topL, botL);
        topR = _mm512_mask_blend_epi32(pastY, topR, botR);
        topL = _mm512_mask_blend_epi32(pastX, topL, topR);
        botL = _mm512_mask_blend_epi32(pastX, botL, botR);
        // Each sample's weights (the low word of its 32-bit lane, as 128 f) spread over its four
        // channels, for the pixels of lo and of hi.
        fx = _mm512_slli_epi32(fx, 7);
        fy = _mm512_slli_epi32(fy, 7);
        const __m512i spreadLo = _mm512_broadcast_i32x4(_mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5));
        const __m512i spreadHi =
            _mm512_broadcast_i32x4(_mm_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13));
        lo = MixFour<false>(topL, topR, botL, botR, _mm512_shuffle_epi8(fx, spreadLo), _mm512_shuffle_epi8(fy, spreadLo));
        hi = MixFour<true>(topL, topR, botL, botR, _mm512_shuffle_epi8(fx, spreadHi), _mm512_shuffle_epi8(fy, spreadHi));
    }

    // Rows mixed, then columns, for the pixels in the low (or high) half of each 128-bit lane.
    template <bool High>
    KIT_AVX512 static __m512i MixFour(__m512i topL, __m512i topR, __m512i botL, __m512i botR, __m512i wx, __m512i wy)
    {
        const __m512i zero = _mm512_setzero_si512();
        __m512i tl, tr, bl, br;
        if constexpr (High) {
            tl = _mm512_unpackhi_epi8(topL, zero);
            tr = _mm512_unpackhi_epi8(topR, zero);
            bl = _mm512_unpackhi_epi8(botL, zero);
            br = _mm512_unpackhi_epi8(botR, zero);
        } else {
            tl = _mm512_unpacklo_epi8(topL, zero);
            tr = _mm512_unpacklo_epi8(topR, zero);
            bl = _mm512_unpacklo_epi8(botL, zero);
            br = _mm512_unpacklo_epi8(botR, zero);
        }
        return MixShortAvx512(MixShortAvx512(tl, bl, wy), MixShortAvx512(tr, br, wy), wx);
    }
};

// The first n of sixteen lanes (all of them for n >= 16).
inline __mmask16 FirstLanes(int n)
{
    return n >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << n) - 1);
}

#pragma GCC diagnostic pop
#endif

}  // namespace kit

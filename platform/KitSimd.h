// Small vector helpers of the software renderer: eight 16-bit lanes, i.e. two 0xAARRGGBB pixels
// widened to one lane per channel. Written with the compiler's vector extensions, so they become
// SSE2 on x86-64 and plain loops elsewhere.
#pragma once
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Wider lanes for processors that have AVX2, chosen at run time (SimdLevel() in KitPrivate.h):
// functions built for it carry KIT_AVX2_FN, and the helpers they inline carry KIT_AVX2.
#define KIT_HAVE_AVX2 1
#define KIT_AVX2_FN __attribute__((target("avx2")))
#define KIT_AVX2 __attribute__((target("avx2"), always_inline)) inline
// Wider still for processors with AVX-512 (the foundation with its byte-and-word and shorter-length
// parts): KIT_AVX512_FN and KIT_AVX512 the same way.
#define KIT_HAVE_AVX512 1
#define KIT_AVX512_FN __attribute__((target("avx512f,avx512bw,avx512vl")))
#define KIT_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline
// Sixteen- and thirty-two-lane values only ever live inside the functions built for their lanes,
// so no call passes one by value.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace kit {

typedef uint16_t U16x8 __attribute__((vector_size(16)));
typedef uint8_t U8x8 __attribute__((vector_size(8)));
typedef uint8_t U8x16 __attribute__((vector_size(16)));
typedef uint32_t U32x4 __attribute__((vector_size(16)));

inline U16x8 Splat(uint16_t v)
{
    return U16x8{v, v, v, v, v, v, v, v};
}

// Two pixels (8 bytes) to eight lanes.
inline U16x8 Widen(const void* p)
{
#ifdef __SSE2__
    return U16x8(_mm_unpacklo_epi8(_mm_loadl_epi64(static_cast<const __m128i*>(p)), _mm_setzero_si128()));
#else
    U8x8 b;
    std::memcpy(&b, p, sizeof b);
    return __builtin_convertvector(b, U16x8);
#endif
}

// Eight lanes already within 0..255 back to two pixels.
inline void Narrow(void* p, U16x8 v)
{
    const U8x8 b = __builtin_convertvector(v, U8x8);
    std::memcpy(p, &b, sizeof b);
}

// Eight lanes to two pixels, lanes above 255 saturating (lanes below 32768).
inline void NarrowSaturate(void* p, U16x8 v)
{
#ifdef __SSE2__
    const __m128i packed = _mm_packus_epi16(__m128i(v), __m128i(v));
    _mm_storel_epi64(static_cast<__m128i*>(p), packed);
#else
    U16x8 c = v;
    for (int i = 0; i < 8; ++i) c[i] = c[i] > 255 ? 255 : c[i];
    Narrow(p, c);
#endif
}

// Two separate pixels to eight lanes (built in registers: two small stores read back as one load
// would stall).
inline U16x8 WidenTwo(uint32_t p0, uint32_t p1)
{
#ifdef __SSE2__
    const __m128i v = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p0)), _mm_cvtsi32_si128(int(p1)));
    return U16x8(_mm_unpacklo_epi8(v, _mm_setzero_si128()));
#else
    const uint32_t pair[2] = {p0, p1};
    return Widen(pair);
#endif
}

// Pixels x and x + 1 of two rows, regrouped by column: lo = (a[0], b[0]), hi = (a[1], b[1]).
inline void WidenColumns(const uint32_t* a, const uint32_t* b, U16x8& lo, U16x8& hi)
{
#ifdef __SSE2__
    const __m128i v = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
    lo = U16x8(_mm_unpacklo_epi8(v, _mm_setzero_si128()));
    hi = U16x8(_mm_unpackhi_epi8(v, _mm_setzero_si128()));
#else
    lo = WidenTwo(a[0], b[0]);
    hi = WidenTwo(a[1], b[1]);
#endif
}

// Four pixels (16 bytes) to two groups of eight lanes.
inline void Widen4(const void* p, U16x8& lo, U16x8& hi)
{
#ifdef __SSE2__
    const __m128i v = _mm_loadu_si128(static_cast<const __m128i*>(p));
    lo = U16x8(_mm_unpacklo_epi8(v, _mm_setzero_si128()));
    hi = U16x8(_mm_unpackhi_epi8(v, _mm_setzero_si128()));
    return;
#endif
    U8x16 b;
    std::memcpy(&b, p, sizeof b);
    lo = __builtin_convertvector(__builtin_shufflevector(b, b, 0, 1, 2, 3, 4, 5, 6, 7), U16x8);
    hi = __builtin_convertvector(__builtin_shufflevector(b, b, 8, 9, 10, 11, 12, 13, 14, 15), U16x8);
}

// Two groups of eight lanes to four pixels, lanes above 255 saturating (lanes below 32768).
inline void NarrowSaturate4(void* p, U16x8 lo, U16x8 hi)
{
#ifdef __SSE2__
    _mm_storeu_si128(static_cast<__m128i*>(p), _mm_packus_epi16(__m128i(lo), __m128i(hi)));
#else
    NarrowSaturate(p, lo);
    NarrowSaturate(static_cast<uint8_t*>(p) + 8, hi);
#endif
}

// Copies n pixels with their alpha bytes set to 255.
inline void CopyOpaque(uint32_t* dst, const uint32_t* src, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        U32x4 v;
        std::memcpy(&v, src + i, sizeof v);
        v |= 0xFF000000u;
        std::memcpy(dst + i, &v, sizeof v);
    }
    for (; i < n; ++i) dst[i] = src[i] | 0xFF000000u;
}

// dst[i] = src[n - 1 - i] for i < n.
inline void CopyReversed(uint32_t* dst, const uint32_t* src, int n)
{
    int i = 0;
#ifdef __SSE2__
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + n - 4 - i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_shuffle_epi32(v, 0x1B));
    }
#endif
    for (; i < n; ++i) dst[i] = src[n - 1 - i];
}

// (a * m) >> 16 per lane.
inline U16x8 MulHigh(U16x8 a, U16x8 m)
{
#ifdef __SSE2__
    return U16x8(_mm_mulhi_epu16(__m128i(a), __m128i(m)));
#else
    U16x8 r;
    for (int i = 0; i < 8; ++i) r[i] = uint16_t((uint32_t(a[i]) * m[i]) >> 16);
    return r;
#endif
}

// a - b per lane, stopping at 0.
inline U16x8 SubSaturate(U16x8 a, U16x8 b)
{
#ifdef __SSE2__
    return U16x8(_mm_subs_epu16(__m128i(a), __m128i(b)));
#else
    return a > b ? a - b : U16x8{};
#endif
}

// Each lane shifted right by n (0..15), n known only at run time.
inline U16x8 ShiftRight(U16x8 v, int n)
{
#ifdef __SSE2__
    return U16x8(_mm_srl_epi16(__m128i(v), _mm_cvtsi32_si128(n)));
#else
    for (int i = 0; i < 8; ++i) v[i] = uint16_t(v[i] >> n);
    return v;
#endif
}

// Rounded x / 255 per lane, exact for x <= 65279.
inline U16x8 Div255(U16x8 x)
{
    x += Splat(128);
    return (x + (x >> 8)) >> 8;
}

// Each pixel's alpha lane copied over its four lanes.
inline U16x8 AlphaSpread(U16x8 p)
{
    return __builtin_shufflevector(p, p, 3, 3, 3, 3, 7, 7, 7, 7);
}

#ifdef KIT_HAVE_AVX2
typedef uint16_t U16x16 __attribute__((vector_size(32)));

// Plain vector arithmetic: inlined into AVX2 functions, it becomes AVX2.
__attribute__((always_inline)) inline U16x16 AlphaSpread(U16x16 p)
{
    return __builtin_shufflevector(p, p, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
}

__attribute__((always_inline)) inline U16x16 Div255(U16x16 x)
{
    x += U16x16{128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128};
    return (x + (x >> 8)) >> 8;
}

// Eight pixels (32 bytes) to two groups of sixteen lanes: pixels 0..3 and 4..7.
KIT_AVX2 void Widen8(const void* p, U16x16& lo, U16x16& hi)
{
    const __m256i v = _mm256_loadu_si256(static_cast<const __m256i*>(p));
    lo = U16x16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(v)));
    hi = U16x16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(v, 1)));
}

// Two groups of sixteen lanes to eight pixels, lanes above 255 saturating (lanes below 32768).
KIT_AVX2 void NarrowSaturate8(void* p, U16x16 lo, U16x16 hi)
{
    const __m256i packed = _mm256_packus_epi16(__m256i(lo), __m256i(hi));
    _mm256_storeu_si256(static_cast<__m256i*>(p), _mm256_permute4x64_epi64(packed, 0xD8));
}
#endif

#ifdef KIT_HAVE_AVX512
// GCC 12's own AVX-512 headers fill lanes they leave undefined on purpose from an uninitialised
// value and then warn about it wherever they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
typedef uint16_t U16x32 __attribute__((vector_size(64)));

__attribute__((always_inline)) inline U16x32 AlphaSpread(U16x32 p)
{
    return __builtin_shufflevector(p, p, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 19, 19, 19, 19, 23,
                                   23, 23, 23, 27, 27, 27, 27, 31, 31, 31, 31);
}

__attribute__((always_inline)) inline U16x32 Div255(U16x32 x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The first n (0..16) of sixteen pixels to two groups of thirty-two lanes, the rest zero. Each
// 128-bit lane of a group holds two pixels (lo: 4k, 4k + 1; hi: 4k + 2, 4k + 3), the order
// NarrowSaturate16 packs them back in.
KIT_AVX512 void Widen16(const uint32_t* p, __mmask16 n, U16x32& lo, U16x32& hi)
{
    // A masked load waits for the stores before it to leave, where a whole one takes the bytes
    // from them (the samples blended were stored just before).
    const __m512i v = n == 0xFFFF ? _mm512_loadu_si512(p) : _mm512_maskz_loadu_epi32(n, p);
    lo = U16x32(_mm512_unpacklo_epi8(v, _mm512_setzero_si512()));
    hi = U16x32(_mm512_unpackhi_epi8(v, _mm512_setzero_si512()));
}

// Two groups from Widen16 back to the pixels of mask n, lanes above 255 saturating (lanes below
// 32768).
KIT_AVX512 void NarrowSaturate16(uint32_t* p, __mmask16 n, U16x32 lo, U16x32 hi)
{
    _mm512_mask_storeu_epi32(p, n, _mm512_packus_epi16(__m512i(lo), __m512i(hi)));
}
#pragma GCC diagnostic pop
#endif

// Keeps the destination's alpha bytes of two pixels under new colour bytes.
inline void StoreKeepAlpha(uint32_t* dst, const uint8_t* colour)
{
    uint64_t c, d;
    std::memcpy(&c, colour, 8);
    std::memcpy(&d, dst, 8);
    const uint64_t alpha = 0xFF000000FF000000ull;
    c = (c & ~alpha) | (d & alpha);
    std::memcpy(dst, &c, 8);
}

}  // namespace kit

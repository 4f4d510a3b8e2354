// Bilinear sampling of premultiplied pictures along a screen row, for turned and scaled draws,
// and the per-picture data those draws keep (premultiplied copy, map of empty tiles).
//
// One arithmetic, four widths: a scalar loop, two pixels in SSE2 lanes (the baseline of x86-64),
// eight pixels in AVX2 lanes and sixteen in AVX-512 lanes, chosen at run time. All four give the
// same bytes.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstring>

#include "Bands.h"
#include "KitPrivate.h"
#include "KitTest.h"
#include "KitSimd.h"
#include "SampleLanes.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KIT_HAVE_AVX2_KERNEL 1
#endif

namespace kit {

namespace {

constexpr uint32_t kRB = 0x00FF00FFu;

// (a (256 - f) + b f + 128) / 256 per channel, f in 0..256.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t f)
{
    const uint32_t nf = 256 - f;
    const uint32_t rb = (((a & kRB) * nf + (b & kRB) * f + 0x00800080u) >> 8) & kRB;
    const uint32_t ag = (((a >> 8) & kRB) * nf + ((b >> 8) & kRB) * f + 0x00800080u) & ~kRB;
    return rb | ag;
}

// Pixel centre position p (16.16) to the first texel of its pair and the weight of the second
// (0..256). The weight is rounded to the nearest 256th, so a map that is a whole-pixel shift up
// to fixed-point noise samples whole texels. Outside the picture the edge texel is repeated: the
// pair is moved inside and the weight put all on the edge texel, which gives the same value.
inline void Pair(int64_t p, int last, int& t, uint32_t& f)
{
    const int64_t q = p - kSampleBias;
    const int64_t i = q >> 16;
    f = uint32_t((q >> 8) & 0xFF);
    if (i < 0) {
        t = 0;
        f = 0;
    } else if (i >= last) {
        t = last - 1;
        f = 256;
    } else {
        t = int(i);
    }
}

}  // namespace

uint32_t SampleOne(const uint32_t* px, int w, int h, int64_t u, int64_t v)
{
    int tx, ty;
    uint32_t fx, fy;
    Pair(u, w - 1, tx, fx);
    Pair(v, h - 1, ty, fy);
    const uint32_t* top = px + size_t(ty) * size_t(w) + tx;
    const uint32_t* bottom = top + w;
    return Mix(Mix(top[0], bottom[0], fy), Mix(top[1], bottom[1], fy), fx);
}

namespace {

void SampleScalar(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv, int n, uint32_t* out)
{
    for (int i = 0; i < n; ++i, u += du, v += dv) out[i] = SampleOne(px, w, h, u, v);
}

// Two pixels a step: the left and right texels of both regrouped into two lane groups.
void SampleSse2(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv, int n, uint32_t* out)
{
    const U16x8 half = Splat(128), full = Splat(256);
    int i = 0;
    for (; i + 2 <= n; i += 2, u += 2 * du, v += 2 * dv) {
        int tx0, ty0, tx1, ty1;
        uint32_t fx0, fy0, fx1, fy1;
        Pair(u, w - 1, tx0, fx0);
        Pair(v, h - 1, ty0, fy0);
        Pair(u + du, w - 1, tx1, fx1);
        Pair(v + dv, h - 1, ty1, fy1);
        const uint32_t* a = px + size_t(ty0) * size_t(w) + tx0;
        const uint32_t* b = px + size_t(ty1) * size_t(w) + tx1;
        U16x8 topL, topR, botL, botR;
        WidenColumns(a, b, topL, topR);
        WidenColumns(a + w, b + w, botL, botR);
        const uint16_t y0 = uint16_t(fy0), y1 = uint16_t(fy1), x0 = uint16_t(fx0), x1 = uint16_t(fx1);
        const U16x8 fy{y0, y0, y0, y0, y1, y1, y1, y1}, fx{x0, x0, x0, x0, x1, x1, x1, x1};
        const U16x8 gy = full - fy, gx = full - fx;
        const U16x8 left = (topL * gy + botL * fy + half) >> 8;
        const U16x8 right = (topR * gy + botR * fy + half) >> 8;
        Narrow(out + i, (left * gx + right * fx + half) >> 8);
    }
    if (i < n) out[i] = SampleOne(px, w, h, u, v);
}

#ifdef KIT_HAVE_AVX2_KERNEL

#define KIT_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Position lanes (16.16) to pair starts and weights, edges handled as in Pair(); last = size - 2.
KIT_AVX2 void PairsAvx2(__m256i p, __m256i last, __m256i& t, __m256i& f)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i q = _mm256_sub_epi32(p, _mm256_set1_epi32(kSampleBias));
    const __m256i i = _mm256_srai_epi32(q, 16);
    f = _mm256_and_si256(_mm256_srli_epi32(q, 8), _mm256_set1_epi32(0xFF));
    const __m256i below = _mm256_cmpgt_epi32(zero, i);
    const __m256i above = _mm256_cmpgt_epi32(i, last);
    f = _mm256_andnot_si256(below, f);
    f = _mm256_or_si256(_mm256_andnot_si256(above, f), _mm256_and_si256(above, _mm256_set1_epi32(256)));
    t = _mm256_min_epi32(_mm256_max_epi32(i, zero), last);
}

// Four weights (32-bit lanes) to 16-bit lane groups of four, one group a pixel.
KIT_AVX2 __m256i SpreadAvx2(__m128i f4)
{
    const __m256i spread = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9, 0, 1, 0, 1, 0, 1, 0, 1, 8,
                                            9, 8, 9, 8, 9, 8, 9);
    return _mm256_shuffle_epi8(_mm256_cvtepu32_epi64(f4), spread);
}

// (a (256 - f) + b f + 128) >> 8 per 16-bit lane, as 256 a + (b - a) f + 128: one multiply. The
// lanes wrap, but the sum they stand for lies in 0 .. 65280, so the wrapped sum is that sum.
KIT_AVX2 __m256i MixAvx2(__m256i a, __m256i b, __m256i f)
{
    const __m256i sum = _mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), f));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

// Four pixels from their gathered texel pairs (left, right of each): rows mixed, then columns.
KIT_AVX2 __m256i FourAvx2(__m256i top, __m256i bottom, __m256i fx, __m256i fy)
{
    const __m256i byColumn = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    top = _mm256_permutevar8x32_epi32(top, byColumn);
    bottom = _mm256_permutevar8x32_epi32(bottom, byColumn);
    const __m256i topL = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(top));
    const __m256i topR = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(top, 1));
    const __m256i botL = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(bottom));
    const __m256i botR = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(bottom, 1));
    return MixAvx2(MixAvx2(topL, botL, fy), MixAvx2(topR, botR, fy), fx);
}

// The texel pairs starting at four indices (plain loads: gathers are no faster on the machines
// measured).
KIT_AVX2 __m256i LoadPairsAvx2(const uint32_t* px, const int32_t* idx)
{
    const auto pair = [px](int32_t i) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + i)); };
    const auto high = [px](__m128i lo, int32_t i) {
        return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(px + i)));
    };
    return _mm256_inserti128_si256(_mm256_castsi128_si256(high(pair(idx[0]), idx[1])), high(pair(idx[2]), idx[3]), 1);
}

// Eight pixels from the position lanes U, V: pairs and weights, texel pairs loaded by index, the
// mix in 16-bit lanes four pixels at a time.
KIT_AVX2 void EightAvx2(const uint32_t* px, __m256i U, __m256i V, __m256i lastX, __m256i lastY, __m256i width,
                        uint32_t* out)
{
    __m256i tx, fx, ty, fy;
    PairsAvx2(U, lastX, tx, fx);
    PairsAvx2(V, lastY, ty, fy);
    // The bottom texel pair of each sample is one picture row below its top pair.
    alignas(32) int32_t t[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(t), _mm256_add_epi32(_mm256_mullo_epi32(ty, width), tx));
    const uint32_t* below = px + _mm256_cvtsi256_si32(width);
    const __m256i first = FourAvx2(LoadPairsAvx2(px, t), LoadPairsAvx2(below, t),
                                   SpreadAvx2(_mm256_castsi256_si128(fx)), SpreadAvx2(_mm256_castsi256_si128(fy)));
    const __m256i second = FourAvx2(LoadPairsAvx2(px, t + 4), LoadPairsAvx2(below, t + 4),
                                    SpreadAvx2(_mm256_extracti128_si256(fx, 1)),
                                    SpreadAvx2(_mm256_extracti128_si256(fy, 1)));
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), packed);
}

// Position lanes of pixels i .. i + 7 from the first position p and the step d.
KIT_AVX2 __m256i LanesAt(int64_t p, int i, int64_t d, __m256i step)
{
    return _mm256_add_epi32(_mm256_set1_epi32(int32_t(p + i * d)), step);
}

// Eight pixels a step. A last few pixels are sampled as eight too (the extra positions clamp to
// the picture's edge like any other), and only those asked for are kept.
__attribute__((target("avx2"))) void SampleAvx2(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du,
                                                int64_t dv, int n, uint32_t* out)
{
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i stepU = _mm256_mullo_epi32(lane, _mm256_set1_epi32(int32_t(du)));
    const __m256i stepV = _mm256_mullo_epi32(lane, _mm256_set1_epi32(int32_t(dv)));
    const __m256i lastX = _mm256_set1_epi32(w - 2), lastY = _mm256_set1_epi32(h - 2);
    const __m256i width = _mm256_set1_epi32(w);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        EightAvx2(px, LanesAt(u, i, du, stepU), LanesAt(v, i, dv, stepV), lastX, lastY, width, out + i);
    }
    if (i == n) return;
    // The positions past the last pixel must still fit the 32-bit lanes.
    const int64_t padU = u + int64_t(i + 7) * du, padV = v + int64_t(i + 7) * dv;
    if (n - i > 2 && FitsLanes(u, padU) && FitsLanes(v, padV)) {
        alignas(32) uint32_t tail[8];
        EightAvx2(px, LanesAt(u, i, du, stepU), LanesAt(v, i, dv, stepV), lastX, lastY, width, tail);
        std::memcpy(out + i, tail, size_t(n - i) * sizeof(uint32_t));
        return;
    }
    SampleSse2(px, w, h, u + i * du, v + i * dv, du, dv, n - i, out + i);
}

#ifdef KIT_HAVE_AVX512
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Sixteen pixels a step from the window C x R (0: texel pairs one by one), the last few under a
// mask (or in the eight-pixel lanes if the positions past the row's end would not fit the 32-bit
// lanes).
template <int C, int R>
KIT_AVX512_FN void SampleAvx512(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv, int n,
                                uint32_t* out)
{
    SixteensAvx512<C, R> row(px, w, h, u, v, du, dv);
    int i = 0;
    for (; i + 16 <= n; i += 16) _mm512_storeu_si512(out + i, row.NextPacked());
    if (i == n) return;
    if (FitsLanes(u, u + int64_t(i + 15) * du) && FitsLanes(v, v + int64_t(i + 15) * dv)) {
        _mm512_mask_storeu_epi32(out + i, FirstLanes(n - i), row.NextPacked());
        return;
    }
    SampleAvx2(px, w, h, u + i * du, v + i * dv, du, dv, n - i, out + i);
}

void SampleAvx512(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv, int n, uint32_t* out)
{
    WithWindow(WindowFor(w, h, du, dv),
               [&]<int C, int R>() { SampleAvx512<C, R>(px, w, h, u, v, du, dv, n, out); });
}
#pragma GCC diagnostic pop

#endif

// Row resampling through a column table: pixel i mixes the texel pair at starts[i] by the weight
// in lanes 4i .. 4i + 3 of weights. Eight pixels a step; returns the pixels done.
__attribute__((target("avx2"))) int ResamplePairsAvx2(const uint32_t* row, const int32_t* starts,
                                                      const uint16_t* weights, int n, uint32_t* out)
{
    const __m256i byColumn = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i p0 = _mm256_permutevar8x32_epi32(LoadPairsAvx2(row, starts + i), byColumn);
        const __m256i p1 = _mm256_permutevar8x32_epi32(LoadPairsAvx2(row, starts + i + 4), byColumn);
        const __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * i));
        const __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * i + 16));
        const __m256i r0 = MixAvx2(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(p0)),
                                   _mm256_cvtepu8_epi16(_mm256_extracti128_si256(p0, 1)), w0);
        const __m256i r1 = MixAvx2(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(p1)),
                                   _mm256_cvtepu8_epi16(_mm256_extracti128_si256(p1, 1)), w1);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(r0, r1), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), packed);
    }
    return i;
}

#endif

int DefaultSimdLevel()
{
#ifdef KIT_HAVE_AVX2_KERNEL
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl")) {
        return 3;
    }
    if (__builtin_cpu_supports("avx2")) return 2;
    return 1;
#else
    return 0;
#endif
}

int& SimdLevelSetting()
{
    static int level = DefaultSimdLevel();
    return level;
}

}  // namespace

int SimdLevel()
{
    return SimdLevelSetting();
}

void SetSimdLevel(int level)
{
    FlushDraws();  // queued draws take the path of the level they were made under
    SimdLevelSetting() = std::clamp(level, 0, DefaultSimdLevel());
}

void SampleBilinear(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv, int n,
                    uint32_t* out)
{
    if (n <= 0) return;
    const int64_t uLast = u + (n - 1) * du, vLast = v + (n - 1) * dv;
    // Vector lanes hold positions in 32 bits; anything larger (a single texel blown up past a
    // billion pixels) takes the scalar loop, which is exact in 64 bits.
    const int level = FitsLanes(u, uLast) && FitsLanes(v, vLast) ? SimdLevel() : 0;
#ifdef KIT_HAVE_AVX512
    if (level >= 3) {
        SampleAvx512(px, w, h, u, v, du, dv, n, out);
        return;
    }
#endif
#ifdef KIT_HAVE_AVX2_KERNEL
    if (level >= 2) {
        SampleAvx2(px, w, h, u, v, du, dv, n, out);
        return;
    }
#endif
    if (level >= 1) {
        SampleSse2(px, w, h, u, v, du, dv, n, out);
        return;
    }
    SampleScalar(px, w, h, u, v, du, dv, n, out);
}

int ResamplePairs(const uint32_t* row, const int32_t* starts, const uint16_t* weights, int n, uint32_t* out)
{
#ifdef KIT_HAVE_AVX2_KERNEL
    if (SimdLevel() >= 2) return ResamplePairsAvx2(row, starts, weights, n, out);
#endif
    (void)row, (void)starts, (void)weights, (void)n, (void)out;
    return 0;
}

namespace {

void Include(DrawCache::Box& b, int x, int y)
{
    b.x0 = int16_t(std::min<int>(b.x0, x));
    b.y0 = int16_t(std::min<int>(b.y0, y));
    b.x1 = int16_t(std::max<int>(b.x1, x));
    b.y1 = int16_t(std::max<int>(b.y1, y));
}

void FindShownBoxes(const Surface& s, DrawCache& cache)
{
    constexpr DrawCache::Box kEmpty = {INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
    // Bounds of the texels whose brightest channel is exactly m, then summed from the top down.
    DrawCache::Box brightest[256];
    std::fill(std::begin(brightest), std::end(brightest), kEmpty);
    cache.shown[0] = kEmpty;
    for (int y = 0; y < s.h; ++y) {
        const uint32_t* row = &cache.premultiplied[size_t(y) * s.w];
        for (int x = 0; x < s.w; ++x) {
            const uint32_t p = row[x];
            if (p == 0) continue;
            Include(cache.shown[0], x, y);
            const uint32_t m = std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
            Include(brightest[m], x, y);
        }
    }
    cache.shown[256] = kEmpty;
    for (int t = 254; t >= 0; --t) {
        DrawCache::Box b = cache.shown[t + 2];
        const DrawCache::Box& m = brightest[t + 1];
        if (m.x0 <= m.x1) {
            Include(b, m.x0, m.y0);
            Include(b, m.x1, m.y1);
        }
        cache.shown[t + 1] = b;
    }
}

}  // namespace

const DrawCache& CacheOf(Surface& s)
{
    if (s.drawCache) return *s.drawCache;
    static uint64_t generations = 0;
    auto cache = std::make_shared<DrawCache>();
    cache->generation = ++generations;
    const size_t n = s.px.size();
    cache->premultiplied.resize(n);
    bool opaque = true;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = s.px[i];
        opaque = opaque && (p >> 24) == 0xFF;
        cache->premultiplied[i] = Premultiply(p);
    }
    cache->opaque = opaque;
    // Per tile: any coverage, any texel not opaque, any texel without coverage; summed over
    // rectangles from the top-left corner.
    int shift = 3;
    const auto tilesAlong = [&shift](int side) { return (side + (1 << shift) - 1) >> shift; };
    while (int64_t(tilesAlong(s.w)) * tilesAlong(s.h) >= int64_t(1) << DrawCache::kCountBits) ++shift;
    const int tw = tilesAlong(s.w), th = tilesAlong(s.h);
    cache->tileShift = shift;
    cache->tilesX = tw;
    cache->tilesY = th;
    std::vector<uint8_t> flags(size_t(tw) * size_t(th), 0);
    for (int y = 0; y < s.h; ++y) {
        const uint32_t* row = &s.px[size_t(y) * s.w];
        uint8_t* tiles = &flags[size_t(y >> shift) * tw];
        for (int x = 0; x < s.w; ++x) {
            const uint32_t a = row[x] >> 24;
            tiles[x >> shift] |= uint8_t((a != 0 ? 1 : 0) | (a != 255 ? 2 : 0) | (a == 0 ? 4 : 0));
        }
    }
    const auto counts = [](uint8_t f) {
        return uint64_t(f & 1) | uint64_t((f >> 1) & 1) << DrawCache::kCountBits |
               uint64_t((f >> 2) & 1) << (2 * DrawCache::kCountBits);
    };
    const size_t stride = size_t(tw) + 1;
    std::vector<uint64_t>& sum = cache->tileSums;
    sum.assign(stride * size_t(th + 1), 0);
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            sum[(ty + 1) * stride + tx + 1] = counts(flags[size_t(ty) * tw + tx]) + sum[ty * stride + tx + 1] +
                                              sum[(ty + 1) * stride + tx] - sum[ty * stride + tx];
        }
    }
    FindShownBoxes(s, *cache);
    s.drawCache = std::move(cache);
    return *s.drawCache;
}

}  // namespace kit

int KitTest_SetSimdLevel(int level)
{
    kit::SetSimdLevel(level);
    return kit::SimdLevel();
}

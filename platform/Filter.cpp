// GraphFilterBlt: level correction, Gaussian blur and down-scaling of pictures and off-screens.
// They work on pixels directly, ignoring blend mode and brightness; levels and blur may work in place.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <type_traits>


#include "Kit.h"
#include "Bands.h"
#include "KitPrivate.h"
#include "KitSimd.h"

namespace kit {

namespace {


// Per channel: t = clamp((v - inMin) / (inMax - inMin), 0, 1); v' = outMin + (outMax - outMin) t^(100 / gamma).
// Applied through two tables of channel pairs (blue-green and red-alpha), kept for the last two
// parameter sets since a frame alternates between two.
struct LevelTables {
    int key[5] = {-1, -1, -1, -1, -1};
    bool opaque = false;
    std::vector<uint16_t> low, high;  // index (g << 8) | b and (a << 8) | r
};

const LevelTables* LevelTablesFor(const int key[5], bool opaque)
{
    static LevelTables cache[2];
    static int next = 0;
    for (const LevelTables& t : cache) {
        if (t.opaque == opaque && std::equal(key, key + 5, t.key)) return &t;
    }
    const int inMin = key[0], inMax = key[1], gamma100 = key[2], outMin = key[3], outMax = key[4];
    uint8_t lut[256];
    const double exponent = 100.0 / gamma100;
    for (int v = 0; v < 256; ++v) {
        double t;
        if (inMax == inMin) {
            t = v >= inMax ? 1.0 : 0.0;
        } else {
            t = std::clamp(double(v - inMin) / double(inMax - inMin), 0.0, 1.0);
        }
        const double out = outMin + (outMax - outMin) * std::pow(t, exponent);
        lut[v] = uint8_t(std::clamp(std::lround(std::clamp(out, -1.0, 256.0)), 0L, 255L));
    }
    LevelTables& t = cache[next];
    next ^= 1;
    std::copy(key, key + 5, t.key);
    t.opaque = opaque;
    t.low.resize(65536);
    t.high.resize(65536);
    for (int hi = 0; hi < 256; ++hi) {
        const int alpha = opaque ? 255 : hi;
        for (int lo = 0; lo < 256; ++lo) {
            t.low[size_t(hi << 8 | lo)] = uint16_t(lut[hi] << 8 | lut[lo]);
            t.high[size_t(hi << 8 | lo)] = uint16_t(alpha << 8 | lut[lo]);
        }
    }
    return &t;
}

#ifdef KIT_HAVE_AVX2
// The lane constants of a straight stretch (LinearLevels).
struct LevelLanes {
    uint16_t inMin, range, mul, div, base, half;
    int shift;
};

// One straight stretch of sixteen lanes: the arithmetic of LinearLevels' lanes.
template <bool Scaled, bool KeepAlpha>
KIT_AVX2 __m256i LevelAvx2(__m256i v, const LevelLanes& k)
{
    const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    __m256i t = _mm256_subs_epu16(v, _mm256_set1_epi16(int16_t(k.inMin)));
    t = _mm256_sub_epi16(t, _mm256_subs_epu16(t, _mm256_set1_epi16(int16_t(k.range))));  // min(t, range)
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(t, _mm256_set1_epi16(int16_t(k.mul))),
                                             _mm256_set1_epi16(int16_t(k.half)));
    __m256i r;
    if constexpr (Scaled) {
        r = _mm256_srli_epi16(product, 8);
    } else {
        r = _mm256_srl_epi16(_mm256_mulhi_epu16(product, _mm256_set1_epi16(int16_t(k.div))), _mm_cvtsi32_si128(k.shift));
    }
    r = _mm256_add_epi16(r, _mm256_set1_epi16(int16_t(k.base)));
    if constexpr (KeepAlpha) return _mm256_or_si256(_mm256_andnot_si256(alphaLanes, r), _mm256_and_si256(v, alphaLanes));
    return _mm256_or_si256(r, _mm256_and_si256(alphaLanes, _mm256_set1_epi16(255)));
}

// The first pixels of a straight stretch, eight a step; returns the pixels done.
template <bool Scaled, bool KeepAlpha>
KIT_AVX2_FN int LinearLevelsAvx2(const uint32_t* in, uint32_t* out, int n, LevelLanes k)
{
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        U16x16 a, b;
        Widen8(in + i, a, b);
        const __m256i packed = _mm256_packus_epi16(LevelAvx2<Scaled, KeepAlpha>(__m256i(a), k),
                                                   LevelAvx2<Scaled, KeepAlpha>(__m256i(b), k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_permute4x64_epi64(packed, 0xD8));
    }
    return i;
}
#endif

#ifdef KIT_HAVE_AVX2
// Levels through the tables, eight pixels a step, where runs of dark pixels come out flat: every
// level up to some v maps to the level of 0 (a bright pass keeps only the top of the range), and
// eight pixels with no colour channel above v take that level without looking anything up.
// Returns the pixels done.
KIT_AVX2_FN int FlatLevelsAvx2(const uint32_t* in, uint32_t* out, int n, const LevelTables& t, bool keepAlpha)
{
    const uint16_t* low = t.low.data();
    const uint16_t* high = t.high.data();
    const uint32_t level0 = low[0] & 0xFF;
    int flatUpTo = 0;
    while (flatUpTo < 255 && (low[flatUpTo + 1] & 0xFF) == level0) ++flatUpTo;
    const __m256i bound = _mm256_set1_epi32(int(uint32_t(flatUpTo) * 0x010101u));
    const __m256i colour = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i flat = _mm256_set1_epi32(int(level0 * 0x010101u | (keepAlpha ? 0u : 0xFF000000u)));
    const __m256i alpha = _mm256_set1_epi32(keepAlpha ? int(0xFF000000u) : 0);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i c = _mm256_and_si256(v, colour);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(c, bound), bound)) == -1) {
            const __m256i p = _mm256_or_si256(flat, _mm256_and_si256(v, alpha));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), p);
            continue;
        }
        for (int k = i; k < i + 8; ++k) {
            const uint32_t p = in[k];
            out[k] = uint32_t(low[p & 0xFFFF]) | uint32_t(high[p >> 16]) << 16;
        }
    }
    return i;
}
#endif

// A straight stretch (gamma 100) in lanes: v' = outMin + (min(max(v, inMin), inMax) - inMin) * spread / range,
// used only when one of the lane forms matches the exact formula for all 256 levels.
bool LinearLevels(const Surface& src, Surface& dst, int inMin, int inMax, int gamma100, int outMin, int outMax)
{
    if (gamma100 != 100 || inMin < 0 || inMax > 255 || inMin >= inMax || outMin < 0 || outMax > 255 ||
        outMin > outMax) {
        return false;
    }
    const int range = inMax - inMin, spread = outMax - outMin;
    const auto exact = [&](int v) {
        const int t = std::clamp(v, inMin, inMax) - inMin;
        return int(std::lround(outMin + double(spread) * t / range));
    };
    // Two lane forms: (t * k + 128) >> 8 with k ~ 256 * spread / range, else a division by the range
    // as (t * spread + range / 2) * m >> (16 + shift), m ~ 2^(16 + shift) / range.
    int k = int(std::lround(256.0 * spread / range));
    bool scaled = range * k + 128 <= 65535;
    for (int v = 0; v < 256 && scaled; ++v) {
        const int t = std::clamp(v, inMin, inMax) - inMin;
        scaled = outMin + ((t * k + 128) >> 8) == exact(v);
    }
    int divMul = 0, divShift = 0;
    if (!scaled) {
        for (int shift = 15; shift >= 0 && divMul == 0; --shift) {
            const int64_t m = ((int64_t(1) << (16 + shift)) + range - 1) / range;
            if (m > 65535) continue;
            bool ok = true;
            for (int v = 0; v < 256 && ok; ++v) {
                const int64_t t = std::clamp(v, inMin, inMax) - inMin;
                ok = outMin + int(((t * spread + range / 2) * m) >> (16 + shift)) == exact(v);
            }
            if (ok) {
                divMul = int(m);
                divShift = shift;
            }
        }
        if (divMul == 0) return false;
    }
    const U16x8 lo = Splat(uint16_t(inMin)), span = Splat(uint16_t(range));
    const U16x8 mul = Splat(uint16_t(scaled ? k : spread)), div = Splat(uint16_t(divMul));
    const U16x8 base = Splat(uint16_t(outMin)), half = Splat(uint16_t(scaled ? 128 : range / 2));
    const U16x8 alphaLanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    const U16x8 opaqueAlpha{0, 0, 0, 255, 0, 0, 0, 255};
    const auto run = [&](auto scaledForm, auto keepAlpha, const uint32_t* in, uint32_t* out, int n) {
        const auto level = [&](U16x8 v) {
            U16x8 t = SubSaturate(v, lo);
            t -= SubSaturate(t, span);  // min(t, span)
            U16x8 r;
            if constexpr (decltype(scaledForm)::value) {
                r = base + ((t * mul + half) >> 8);
            } else {
                r = base + ShiftRight(MulHigh(t * mul + half, div), divShift);
            }
            // The level of alpha is at most 255, so or-ing 255 in gives exactly 255.
            if constexpr (decltype(keepAlpha)::value) {
                return (r & ~alphaLanes) | (v & alphaLanes);
            } else {
                return r | opaqueAlpha;
            }
        };
        int i = 0;
#ifdef KIT_HAVE_AVX2
        if (SimdLevel() >= 2) {
            const LevelLanes lanes{uint16_t(inMin), uint16_t(range), uint16_t(scaled ? k : spread), uint16_t(divMul),
                               uint16_t(outMin), uint16_t(scaled ? 128 : range / 2), divShift};
            i = LinearLevelsAvx2<decltype(scaledForm)::value, decltype(keepAlpha)::value>(in, out, n, lanes);
        }
#endif
        for (; i + 4 <= n; i += 4) {
            U16x8 a, b;
            Widen4(in + i, a, b);
            NarrowSaturate4(out + i, level(a), level(b));
        }
        for (; i < n; ++i) {
            uint8_t bytes[8];
            Narrow(bytes, level(WidenTwo(in[i], 0)));
            std::memcpy(out + i, bytes, 4);
        }
    };
    using Yes = std::true_type;
    using No = std::false_type;
    // Every pixel on its own: bands of rows on the drawing threads.
    const int w = src.w;
    RowBands(0, src.h, (long long)src.px.size(), [&](int lo, int hi) {
        const uint32_t* in = src.px.data() + size_t(lo) * w;
        uint32_t* out = dst.px.data() + size_t(lo) * w;
        const int n = (hi - lo) * w;
        if (scaled) {
            dst.hasAlpha ? run(Yes{}, Yes{}, in, out, n) : run(Yes{}, No{}, in, out, n);
        } else {
            dst.hasAlpha ? run(No{}, Yes{}, in, out, n) : run(No{}, No{}, in, out, n);
        }
    });
    return true;
}

int Levels(const Surface& src, Surface& dst, int inMin, int inMax, int gamma100, int outMin, int outMax)
{
    if (gamma100 <= 0) {
        return -1;
    }
    if (LinearLevels(src, dst, inMin, inMax, gamma100, outMin, outMax)) {
        return 0;
    }
    const int key[5] = {inMin, inMax, gamma100, outMin, outMax};
    const LevelTables* t = LevelTablesFor(key, !dst.hasAlpha);
    const uint16_t* low = t->low.data();
    const uint16_t* high = t->high.data();
    const int w = src.w;
    RowBands(0, src.h, (long long)src.px.size(), [&](int lo, int hi) {
        const size_t n = size_t(hi - lo) * w;
        const uint32_t* in = src.px.data() + size_t(lo) * w;
        uint32_t* out = dst.px.data() + size_t(lo) * w;
        size_t i = 0;
#ifdef KIT_HAVE_AVX2
        if (SimdLevel() >= 2) i = size_t(FlatLevelsAvx2(in, out, int(n), *t, dst.hasAlpha));
#endif
        for (; i < n; ++i) {
            const uint32_t p = in[i];
            out[i] = uint32_t(low[p & 0xFFFF]) | uint32_t(high[p >> 16]) << 16;
        }
    });
    return 0;
}

struct BoxPlan {
    int radius[3];
    U16x8 bias, multiplier;  // sum / product ~ (sum + bias) * multiplier >> 16, exact for flat fields
};

bool DividesExactly(int product, int multiplier)
{
    for (int v = 0; v < 256; ++v) {
        const int sum = product * v + product / 2;
        if (((sum * multiplier) >> 16) != v) return false;
    }
    return true;
}

// Odd widths w1 >= w2 >= w3 whose variance sum((w^2 - 1) / 12) is nearest sigma^2.
BoxPlan PlanBoxes(double sigma, int maxRadius)
{
    const double target = sigma * sigma;
    BoxPlan best{{0, 0, 0}, {}, {}};
    double bestErr = 1e300;
    for (int a = 1; a <= 255; a += 2) {
        for (int b = 1; b <= a && a * b <= 255; b += 2) {
            for (int c = 1; c <= b && a * b * c <= 255; c += 2) {
                const int product = a * b * c;
                if ((a / 2 + b / 2 + c / 2) > maxRadius) continue;
                const int multiplier = (65536 + product / 2) / product;
                if (!DividesExactly(product, multiplier)) continue;
                const double err = std::fabs((a * a + b * b + c * c - 3) / 12.0 - target);
                if (err < bestErr) {
                    bestErr = err;
                    best.radius[0] = a / 2;
                    best.radius[1] = b / 2;
                    best.radius[2] = c / 2;
                    const uint16_t bias = uint16_t(product / 2), mul = uint16_t(multiplier);
                    best.bias = U16x8{bias, bias, bias, bias, bias, bias, bias, bias};
                    best.multiplier = U16x8{mul, mul, mul, mul, mul, mul, mul, mul};
                }
            }
        }
    }
    return best;
}

// Running box sum over n lane groups: out[x] = sum of in[x - r .. x + r], edges clamped. Lane
// arithmetic wraps, which leaves every window sum exact since it fits in 16 bits. Inlined into an
// AVX2 function it runs on sixteen lanes.
template <class V>
__attribute__((always_inline)) inline void BoxRun(const V* in, V* out, int n, int r)
{
    V acc = in[0] * uint16_t(r + 1);
    for (int k = 1; k <= r; ++k) acc += in[std::min(k, n - 1)];
    // Edges clamp; the middle needs no clamping.
    const int midEnd = std::max(0, n - r - 1), midBegin = std::min(r, midEnd);
    int x = 0;
    for (; x < midBegin; ++x) {
        out[x] = acc;
        acc += in[std::min(x + r + 1, n - 1)] - in[0];
    }
    for (; x < midEnd; ++x) {
        out[x] = acc;
        V d = in[x + r + 1] - in[x - r];
#if defined(__SSE2__)
        // Keeps the compiler from reassociating into a two-step dependency chain on acc.
        asm("" : "+x"(d));
#endif
        acc += d;
    }
    for (; x < n; ++x) {
        out[x] = acc;
        acc += in[std::min(x + r + 1, n - 1)] - in[std::max(x - r, 0)];
    }
}

// Rows of lane groups: each group holds two neighbouring pixels of one row, an odd last pixel
// padded. The blur streams: rows are blurred across as the column passes first need them, each
// pass keeps a few rows in a ring, and the image is read and written once, in order.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Row y (0 <= y < h) of lane groups; rows are asked for in nearly increasing order.
    virtual const U16x8* Get(int y) = 0;
};

#ifdef KIT_HAVE_AVX2
// (sum + bias) * multiplier >> 16 per lane: the box sums divided by the product of the widths.
KIT_AVX2 __m256i DividedAvx2(U16x16 sum, __m256i bias, __m256i multiplier)
{
    return _mm256_mulhi_epu16(_mm256_add_epi16(__m256i(sum), bias), multiplier);
}

// Rows[0..3] blurred across and divided, four rows a lane group of sixteen: the same sums as two
// rows at a time, with half as many steps along the row. Each row goes to out[k] as pixel pairs.
KIT_AVX2_FN void AcrossFourAvx2(const uint32_t* const rows[4], int w, const BoxPlan& plan, U16x16* a, U16x16* b,
                                U16x8* const out[4])
{
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        // A 4 x 4 transpose: lane group x + k holds pixel x + k of the four rows.
        const auto load = [&](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + x)); };
        const __m128i r0 = load(0), r1 = load(1), r2 = load(2), r3 = load(3);
        const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpackhi_epi32(r0, r1);
        const __m128i t2 = _mm_unpacklo_epi32(r2, r3), t3 = _mm_unpackhi_epi32(r2, r3);
        a[x] = U16x16(_mm256_cvtepu8_epi16(_mm_unpacklo_epi64(t0, t2)));
        a[x + 1] = U16x16(_mm256_cvtepu8_epi16(_mm_unpackhi_epi64(t0, t2)));
        a[x + 2] = U16x16(_mm256_cvtepu8_epi16(_mm_unpacklo_epi64(t1, t3)));
        a[x + 3] = U16x16(_mm256_cvtepu8_epi16(_mm_unpackhi_epi64(t1, t3)));
    }
    for (; x < w; ++x) {
        const __m128i v = _mm_setr_epi32(int(rows[0][x]), int(rows[1][x]), int(rows[2][x]), int(rows[3][x]));
        a[x] = U16x16(_mm256_cvtepu8_epi16(v));
    }
    BoxRun(a, b, w, plan.radius[0]);
    BoxRun(b, a, w, plan.radius[1]);
    BoxRun(a, b, w, plan.radius[2]);
    const __m256i bias = _mm256_broadcastsi128_si256(__m128i(plan.bias));
    const __m256i multiplier = _mm256_broadcastsi128_si256(__m128i(plan.multiplier));
    for (int j = 0; 2 * j < w; ++j) {
        // An odd last pixel is paired with zeros.
        const __m256i p = DividedAvx2(b[2 * j], bias, multiplier);
        const __m256i q = 2 * j + 1 < w ? DividedAvx2(b[2 * j + 1], bias, multiplier) : _mm256_setzero_si256();
        const __m256i even = _mm256_unpacklo_epi64(p, q), odd = _mm256_unpackhi_epi64(p, q);
        out[0][j] = U16x8(_mm256_castsi256_si128(even));
        out[1][j] = U16x8(_mm256_castsi256_si128(odd));
        out[2][j] = U16x8(_mm256_extracti128_si256(even, 1));
        out[3][j] = U16x8(_mm256_extracti128_si256(odd, 1));
    }
}
#endif

// The working rows of one thread's blurs, kept from one blur to the next (a frame blurs four
// times): whatever they hold is written before it is read.
struct BlurBuffers {
    std::vector<U16x8> a, b, wide, across, down[3];
};

BlurBuffers& ThreadBlurBuffers()
{
    static thread_local BlurBuffers buffers;
    return buffers;
}

// Rows blurred across by the three box passes and divided, two rows at a time (four in AVX2 lanes).
class AcrossSource : public RowSource {
public:
    // Rows from start on (rows are worked out two at a time, any row first).
    AcrossSource(const uint32_t* px, int w, int h, const BoxPlan& plan, int keep, int start, BlurBuffers& buffers)
        : px_(px), w_(w), h_(h), nv_((w + 1) / 2), plan_(plan), cap_(keep + 4), produced_(start), a_(buffers.a),
          b_(buffers.b), ring_(buffers.across)
#ifdef KIT_HAVE_AVX2
          , wide_(buffers.wide)
#endif
    {
#ifdef KIT_HAVE_AVX2
        four_ = SimdLevel() >= 2;
        if (four_) {
            // Sixteen-lane groups are stored 32-byte aligned, as AVX2 code may assume.
            wide_.resize(4 * size_t(w) + 2);
            const uintptr_t at = (reinterpret_cast<uintptr_t>(wide_.data()) + 31) & ~uintptr_t(31);
            a16_ = reinterpret_cast<U16x16*>(at);
            b16_ = a16_ + w;
        }
#endif
        if (!four_) {
            a_.resize(size_t(w));
            b_.resize(size_t(w));
        }
        ring_.resize(size_t(cap_) * nv_);
    }

    const U16x8* Get(int y) override
    {
        while (produced_ <= y) {
#ifdef KIT_HAVE_AVX2
            if (four_) {
                ProduceFour();
                continue;
            }
#endif
            Produce();
        }
        return &ring_[size_t(y % cap_) * nv_];
    }

private:
#ifdef KIT_HAVE_AVX2
    // Rows produced_ .. produced_ + 3 (rows past the bottom repeat it and are never asked for).
    void ProduceFour()
    {
        const int y = produced_;
        const uint32_t* rows[4];
        U16x8* out[4];
        for (int k = 0; k < 4; ++k) {
            rows[k] = px_ + size_t(std::min(y + k, h_ - 1)) * w_;
            out[k] = &ring_[size_t((y + k) % cap_) * nv_];
        }
        AcrossFourAvx2(rows, w_, plan_, a16_, b16_, out);
        produced_ += 4;
    }
#endif

    // Rows produced_ and produced_ + 1: lanes 0..3 of a_[x] are pixel x of the first, lanes 4..7
    // pixel x of the second; after the passes they are regrouped as pixel pairs per row.
    void Produce()
    {
        const int y = produced_;
        const uint32_t* r0 = px_ + size_t(y) * w_;
        const uint32_t* r1 = px_ + size_t(std::min(y + 1, h_ - 1)) * w_;
        U16x8* a = a_.data();
        U16x8* b = b_.data();
        int x = 0;
        for (; x + 2 <= w_; x += 2) {
            WidenColumns(r0 + x, r1 + x, a[x], a[x + 1]);
        }
        for (; x < w_; ++x) {
            a[x] = WidenTwo(r0[x], r1[x]);
        }
        BoxRun(a, b, w_, plan_.radius[0]);
        BoxRun(b, a, w_, plan_.radius[1]);
        BoxRun(a, b, w_, plan_.radius[2]);
        U16x8* o0 = &ring_[size_t(y % cap_) * nv_];
        U16x8* o1 = &ring_[size_t((y + 1) % cap_) * nv_];
        int j = 0;
        for (; 2 * j + 1 < w_; ++j) {
            const U16x8 p = MulHigh(b[2 * j] + plan_.bias, plan_.multiplier);
            const U16x8 q = MulHigh(b[2 * j + 1] + plan_.bias, plan_.multiplier);
            o0[j] = __builtin_shufflevector(p, q, 0, 1, 2, 3, 8, 9, 10, 11);
            o1[j] = __builtin_shufflevector(p, q, 4, 5, 6, 7, 12, 13, 14, 15);
        }
        if (j < nv_) {
            const U16x8 p = MulHigh(b[2 * j] + plan_.bias, plan_.multiplier);
            o0[j] = __builtin_shufflevector(p, Splat(0), 0, 1, 2, 3, 8, 9, 10, 11);
            o1[j] = __builtin_shufflevector(p, Splat(0), 4, 5, 6, 7, 8, 9, 10, 11);
        }
        produced_ += 2;
    }

    const uint32_t* px_;
    int w_, h_, nv_;
    const BoxPlan& plan_;
    int cap_;
    int produced_;
    bool four_ = false;
    std::vector<U16x8>& a_;
    std::vector<U16x8>& b_;
    std::vector<U16x8>& ring_;
#ifdef KIT_HAVE_AVX2
    std::vector<U16x8>& wide_;
    U16x16* a16_ = nullptr;
    U16x16* b16_ = nullptr;
#endif
};

#ifdef KIT_HAVE_AVX2
// out = prev + (add - sub) over n lane groups, two groups at a time; returns the groups done.
KIT_AVX2_FN int SlideRowsAvx2(U16x8* out, const U16x8* prev, const U16x8* add, const U16x8* sub, int n)
{
    int j = 0;
    for (; j + 2 <= n; j += 2) {
        const __m256i d = _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(add + j)),
                                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sub + j)));
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prev + j));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_add_epi16(p, d));
    }
    return j;
}
#endif

// One box pass down the columns: row y is the sum of input rows y - r .. y + r, edges clamped.
// The first row asked for (start) is summed whole, asking the input from row start - r on; each
// later row slides the window. The wrapping lane sums come out the same either way.
class DownSource : public RowSource {
public:
    DownSource(RowSource& in, int h, int nv, int r, int keep, int start, std::vector<U16x8>& ring)
        : in_(in), h_(h), nv_(nv), r_(r), cap_(keep + 2), start_(start), produced_(start), ring_(ring)
    {
        ring_.resize(size_t(cap_) * nv);
    }

    const U16x8* Get(int y) override
    {
        while (produced_ <= y) Produce();
        return &ring_[size_t(y % cap_) * nv_];
    }

private:
    void Produce()
    {
        const int y = produced_;
        U16x8* out = &ring_[size_t(y % cap_) * nv_];
        if (y == start_) {
            // Rows above the top repeat row 0 and rows below the bottom row h - 1.
            const int above = std::max(0, r_ - y);
            const U16x8* first = in_.Get(std::max(y - r_, 0));
            for (int j = 0; j < nv_; ++j) out[j] = first[j] * uint16_t(above + 1);
            for (int k = std::max(y - r_, 0) + 1 - y; k <= r_; ++k) {
                const U16x8* row = in_.Get(std::min(y + k, h_ - 1));
                for (int j = 0; j < nv_; ++j) out[j] += row[j];
            }
        } else {
            // Each row is the previous one plus the row entering the window minus the one leaving.
            const U16x8* prev = &ring_[size_t((y - 1) % cap_) * nv_];
            const U16x8* add = in_.Get(std::min(y + r_, h_ - 1));
            const U16x8* sub = in_.Get(std::max(y - r_ - 1, 0));
            int j = 0;
#ifdef KIT_HAVE_AVX2
            if (SimdLevel() >= 2) j = SlideRowsAvx2(out, prev, add, sub, nv_);
#endif
            for (; j < nv_; ++j) out[j] = prev[j] + (add[j] - sub[j]);
        }
        ++produced_;
    }

    RowSource& in_;
    int h_, nv_, r_, cap_, start_;
    int produced_;
    std::vector<U16x8>& ring_;
};

#ifdef KIT_HAVE_AVX2
// The first pairs of a row of box sums divided and narrowed to pixels, eight pixels a step;
// returns the pairs done.
KIT_AVX2_FN int DivideRowAvx2(const U16x8* row, const BoxPlan& plan, int pairs, uint32_t* out)
{
    const __m256i bias = _mm256_broadcastsi128_si256(__m128i(plan.bias));
    const __m256i multiplier = _mm256_broadcastsi128_si256(__m128i(plan.multiplier));
    int j = 0;
    for (; j + 4 <= pairs; j += 4) {
        const __m256i lo = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + j)), bias), multiplier);
        const __m256i hi = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + j + 2)), bias), multiplier);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2 * j), packed);
    }
    return j;
}
#endif

// Whether row r of w pixels holds one colour throughout.
bool FlatRow(const uint32_t* r, int w)
{
    const uint32_t c = r[0];
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        uint32_t differ = 0;
        for (int k = 0; k < 8; ++k) differ |= r[x + k] ^ c;
        if (differ != 0) return false;
    }
    for (; x < w; ++x) {
        if (r[x] != c) return false;
    }
    return true;
}

// Calls blur(ya, yb) for the bands of rows the blur can change. A row whose source rows within
// reach all hold one colour throughout, the same for all, comes out as it is (the blur of a flat
// field is that field, exactly), and so stays out; a glow layer is black but for a few bright
// places. Bands less than the reach apart are one band, so that a band blurred in place never
// reads a row that one before it wrote.
template <class Blur>
void ForEachBandToBlur(const uint32_t* px, int w, int h, int reach, const Blur& blur)
{
    // Per row, the last row of the run of flat rows of its colour that it starts or belongs to.
    std::vector<int> runEnd(size_t(h), -1);
    for (int y = h - 1; y >= 0; --y) {
        const uint32_t* row = px + size_t(y) * w;
        if (!FlatRow(row, w)) continue;
        runEnd[size_t(y)] = y + 1 < h && runEnd[size_t(y) + 1] >= 0 && px[size_t(y + 1) * w] == row[0]
                                ? runEnd[size_t(y) + 1]
                                : y;
    }
    int bandStart = -1, bandEnd = -1;  // the band being gathered, [bandStart, bandEnd)
    int runStart = 0;                  // the first row of the flat run of row y
    for (int y = 0; y < h; ++y) {
        if (runEnd[size_t(y)] < 0 || (y > 0 && runEnd[size_t(y) - 1] != runEnd[size_t(y)])) runStart = y;
        const bool keeps = runEnd[size_t(y)] >= 0 && runStart <= std::max(0, y - reach) &&
                           runEnd[size_t(y)] >= std::min(h - 1, y + reach);
        if (keeps) continue;
        if (bandStart >= 0 && y - bandEnd >= reach) {
            blur(bandStart, bandEnd);
            bandStart = -1;
        }
        if (bandStart < 0) bandStart = y;
        bandEnd = y + 1;
    }
    if (bandStart >= 0) blur(bandStart, bandEnd);
}

int Gauss(const Surface& src, Surface& dst, int pixelWidth, int strength100)
{
    const int w = src.w, h = src.h;
    if (&src != &dst) {
        dst.px = src.px;
    }
    if (strength100 <= 0) {
        return 0;
    }
    // The search for box widths is small but not free; a frame asks for one or two plans.
    static int cachedStrength = -1, cachedRadius = -1;
    static BoxPlan cachedPlan;
    const int maxRadius = std::max(1, 2 * pixelWidth);
    if (strength100 != cachedStrength || maxRadius != cachedRadius) {
        cachedPlan = PlanBoxes(strength100 / 100.0, maxRadius);
        cachedStrength = strength100;
        cachedRadius = maxRadius;
    }
    const BoxPlan& plan = cachedPlan;
    const int nv = (w + 1) / 2;
    // Bands of rows may be blurred on several threads; each reads the rows around it, so they
    // read an untouched copy while the blurred rows are written.
    static thread_local std::vector<uint32_t> unblurred;
    const uint32_t* in = dst.px.data();
    const int reach = plan.radius[0] + plan.radius[1] + plan.radius[2];
    const long long pixels = (long long)w * h;
    const int minRows = 4 * reach + 8;
    if (DrawThreads() > 1 && pixels >= 24 * 1024 && h >= 2 * minRows) {
        unblurred.resize(dst.px.size());
        // Bands of the copy on the drawing threads (each writes through this thread's buffer).
        uint32_t* copy = unblurred.data();
        RowBands(0, h, pixels, [&](int lo, int hi) {
            std::copy(dst.px.begin() + ptrdiff_t(lo) * w, dst.px.begin() + ptrdiff_t(hi) * w, copy + ptrdiff_t(lo) * w);
        });
        in = copy;
    }
    const auto rows = [&](int ya, int yb) {
        // Each pass starts where the pass after it first reaches up to.
        const int start2 = ya;
        const int start1 = std::max(start2 - plan.radius[2], 0);
        const int start0 = std::max(start1 - plan.radius[1], 0);
        const int startAcross = std::max(start0 - plan.radius[0], 0);
        // Each pass keeps the rows its consumer reaches back for: 2r + 2 of them (the sources
        // keep a few more, for the rows they work out ahead).
        BlurBuffers& buffers = ThreadBlurBuffers();
        AcrossSource across(in, w, h, plan, 2 * plan.radius[0] + 2, startAcross, buffers);
        DownSource down0(across, h, nv, plan.radius[0], 2 * plan.radius[1] + 2, start0, buffers.down[0]);
        DownSource down1(down0, h, nv, plan.radius[1], 2 * plan.radius[2] + 2, start1, buffers.down[1]);
        DownSource down2(down1, h, nv, plan.radius[2], 1, start2, buffers.down[2]);
        // In place is safe on one thread: asking for output row y has read every source row up to
        // y and beyond into the rings, and no source row is read twice.
        for (int y = ya; y < yb; ++y) {
            const U16x8* row = down2.Get(y);
            uint32_t* out = &dst.px[size_t(y) * w];
            int j = 0;
#ifdef KIT_HAVE_AVX2
            if (SimdLevel() >= 2) j = DivideRowAvx2(row, plan, w / 2, out);
#endif
            for (; 2 * j + 1 < w; ++j) Narrow(out + 2 * j, MulHigh(row[j] + plan.bias, plan.multiplier));
            if (j < nv) {
                uint8_t pair[8];
                Narrow(pair, MulHigh(row[j] + plan.bias, plan.multiplier));
                std::memcpy(out + 2 * j, pair, 4);
            }
        }
    };
    if (in == dst.px.data()) {
        ForEachBandToBlur(in, w, h, reach, rows);
        return 0;
    }
    // From the copy the bands can be blurred in any order: they are gathered first and their rows
    // dealt out in one split, so many thin bands (the few bright places of a glow layer) still
    // keep every thread busy and wait for one another once.
    // Kept from call to call (the glow blurs every frame); named through a local reference, so the
    // drawing threads read this thread's list.
    static thread_local std::vector<std::pair<int, int>> keptBands;
    std::vector<std::pair<int, int>>& bands = keptBands;
    bands.clear();
    ForEachBandToBlur(in, w, h, reach, [&](int ya, int yb) { bands.emplace_back(ya, yb); });
    int gathered = 0;
    for (const auto& [ya, yb] : bands) gathered += yb - ya;
    RowBands(
        0, gathered, (long long)w * gathered,
        [&](int lo, int hi) {
            // Gathered rows [lo, hi): the parts of each band that fall among them.
            int first = 0;
            for (const auto& [ya, yb] : bands) {
                const int a = std::max(lo, first), b = std::min(hi, first + yb - ya);
                if (a < b) rows(ya + a - first, ya + b - first);
                first += yb - ya;
            }
        },
        minRows);
    return 0;
}

// Block sums in 16-bit lanes (at most 256 x 255): two pixels per lane group, the block's groups
// added, then the halves of two neighbouring blocks folded together.
template <int Divisor>
void DownScaleBlocks(const Surface& src, Surface& dst, int w, int h, uint32_t alphaOr)
{
    constexpr int per = Divisor / 2;
    constexpr int shift = Divisor == 2 ? 2 : Divisor == 4 ? 4 : Divisor == 8 ? 6 : 8;
    const U16x8 round = Splat(uint16_t(1 << (shift - 1)));
    const auto block = [&](const uint32_t* top) {
        U16x8 v = Splat(0);
        for (int k = 0; k < Divisor; ++k) {
            const uint32_t* row = top + size_t(k) * src.w;
            for (int j = 0; j < per; ++j) v += Widen(row + 2 * j);
        }
        return v;
    };
    // Rows of blocks on their own: bands of them on the drawing threads (the work is the rows read).
    RowBands(0, h, (long long)src.w * h * Divisor, [&](int ylo, int yhi) {
        for (int y = ylo; y < yhi; ++y) {
            const uint32_t* top = &src.px[size_t(y) * Divisor * src.w];
            uint32_t* out = &dst.px[size_t(y) * dst.w];
            int x = 0;
            for (; x + 2 <= w; x += 2) {
                const U16x8 a = block(top + size_t(x) * Divisor), b = block(top + size_t(x + 1) * Divisor);
                const U16x8 sum = __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11) +
                                  __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15);
                uint32_t pair[2];
                Narrow(pair, (sum + round) >> shift);
                out[x] = pair[0] | alphaOr;
                out[x + 1] = pair[1] | alphaOr;
            }
            if (x < w) {
                U16x8 v = block(top + size_t(x) * Divisor);
                v += __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3);
                uint32_t pair[2];
                Narrow(pair, (v + round) >> shift);
                out[x] = pair[0] | alphaOr;
            }
        }
    }, 2);
}

// Each destination pixel is the rounded average of a divisor x divisor block of the source.
int DownScale(const Surface& src, Surface& dst, int divisor)
{
    if (divisor <= 0 || &src == &dst) {
        return -1;
    }
    const int w = std::min(dst.w, src.w / divisor);
    const int h = std::min(dst.h, src.h / divisor);
    const uint32_t alphaOr = dst.hasAlpha ? 0u : 0xFF000000u;
    if (w > 0) {
        switch (divisor) {
        case 2:
            DownScaleBlocks<2>(src, dst, w, h, alphaOr);
            return 0;
        case 4:
            DownScaleBlocks<4>(src, dst, w, h, alphaOr);
            return 0;
        case 8:
            DownScaleBlocks<8>(src, dst, w, h, alphaOr);
            return 0;
        case 16:
            DownScaleBlocks<16>(src, dst, w, h, alphaOr);
            return 0;
        default:
            break;
        }
    }
    const uint32_t area = uint32_t(divisor) * uint32_t(divisor);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int yy = 0; yy < divisor; ++yy) {
                const uint32_t* row = &src.px[size_t(y * divisor + yy) * src.w + size_t(x) * divisor];
                for (int xx = 0; xx < divisor; ++xx) {
                    const uint32_t p = row[xx];
                    sum[0] += p & 0xFF;
                    sum[1] += (p >> 8) & 0xFF;
                    sum[2] += (p >> 16) & 0xFF;
                    sum[3] += p >> 24;
                }
            }
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c) {
                p |= uint32_t((sum[c] + area / 2) / area) << (8 * c);
            }
            dst.px[size_t(y) * dst.w + x] = p | alphaOr;
        }
    }
    return 0;
}

}  // namespace

}  // namespace kit

using namespace kit;

int GraphFilterBlt(int src, int dst, int filter, ...)
{
    va_list args;
    va_start(args, filter);
    int p[5] = {0, 0, 0, 0, 0};
    const int count = filter == DX_GRAPH_FILTER_LEVEL ? 5 : filter == DX_GRAPH_FILTER_GAUSS ? 2
                      : filter == DX_GRAPH_FILTER_DOWN_SCALE                                ? 1
                                                                                            : 0;
    for (int i = 0; i < count; ++i) {
        p[i] = va_arg(args, int);
    }
    va_end(args);
    if (Recording()) {
        std::string line = "GraphFilterBlt(" + std::to_string(src) + ", " + std::to_string(dst) + ", " +
                           std::to_string(filter);
        for (int i = 0; i < count; ++i) {
            line += ", " + std::to_string(p[i]);
        }
        Record("%s)", line.c_str());
    }
    Surface* s = GetSurface(src);
    Surface* d = GetSurface(dst);
    if (s == nullptr || d == nullptr) {
        return -1;
    }
    const bool sameSize = s->w == d->w && s->h == d->h;
    const bool known = filter == DX_GRAPH_FILTER_DOWN_SCALE || ((filter == DX_GRAPH_FILTER_LEVEL || filter == DX_GRAPH_FILTER_GAUSS) && sameSize);
    if (!DrawingOn()) return known ? 0 : -1;
    // A queued draw may still read the picture written here (queued draws write only the screen,
    // so the picture read needs no wait).
    FlushDrawsReading(d->queuedReads);
    d->Changed();
    switch (filter) {
    case DX_GRAPH_FILTER_LEVEL:
        if (s->w != d->w || s->h != d->h) return -1;
        return Levels(*s, *d, p[0], p[1], p[2], p[3], p[4]);
    case DX_GRAPH_FILTER_GAUSS:
        if (s->w != d->w || s->h != d->h) return -1;
        return Gauss(*s, *d, p[0], p[1]);
    case DX_GRAPH_FILTER_DOWN_SCALE:
        return DownScale(*s, *d, p[0]);
    default:
        return -1;
    }
}

// Software drawing on the back screen: blending, picture draws (plain, mirrored, stretched, rotated,
// four-point), boxes and lines. Every shape is clipped to the screen before it is rasterised, and
// all edge arithmetic is done in double, so huge or non-finite coordinates cost nothing.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Kit.h"
#include "Bands.h"
#include "DrawHook.h"
#include "KitPrivate.h"
#include "KitSimd.h"
#include "SampleLanes.h"
#include "Settled.h"

namespace kit {

namespace {

constexpr uint32_t kRB = 0x00FF00FFu;

inline int Clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

inline uint32_t Pack(int r, int g, int b, uint32_t a)
{
    return (a << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// Rounded x / 255 of each 16-bit lane (x <= 65535 per lane); for two channels at once.
inline uint32_t Div255Lanes(uint32_t x)
{
    x += 0x00800080u;
    x += (x >> 8) & kRB;
    return (x >> 8) & kRB;
}

// Linear mix of two pixels, all four channels, weight f (0..256) on b.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f)
{
    const uint32_t nf = 256 - f;
    const uint32_t rb = (((a & kRB) * nf + (b & kRB) * f + 0x00800080u) >> 8) & kRB;
    const uint32_t ag = (((a >> 8) & kRB) * nf + ((b >> 8) & kRB) * f + 0x00800080u) & ~kRB;
    return rb | ag;
}

// One pixel of any mode: P premultiplied colour with brightness applied, c coverage.
inline uint32_t BlendOne(uint32_t d, int pr, int pg, int pb, int c, int mode, int s)
{
    int dr = int((d >> 16) & 0xFF), dg = int((d >> 8) & 0xFF), db = int(d & 0xFF);
    switch (mode) {
    case DX_BLENDMODE_ALPHA: {
        const int k = Div255(c * s);
        dr = Clamp255((dr * (255 - k) + pr * s + 127) / 255);
        dg = Clamp255((dg * (255 - k) + pg * s + 127) / 255);
        db = Clamp255((db * (255 - k) + pb * s + 127) / 255);
        break;
    }
    case DX_BLENDMODE_ADD:
        dr = std::min(255, dr + Div255(pr * s));
        dg = std::min(255, dg + Div255(pg * s));
        db = std::min(255, db + Div255(pb * s));
        break;
    case DX_BLENDMODE_SUB:
        dr = std::max(0, dr - Div255(pr * s));
        dg = std::max(0, dg - Div255(pg * s));
        db = std::max(0, db - Div255(pb * s));
        break;
    case DX_BLENDMODE_MUL:
    case DX_BLENDMODE_MULA:
        // D * (1 - k + k * S / 255), with k = c * s / 255 and c * S / 255 = P.
        dr -= Div255(dr * Div255(s * (c - pr)));
        dg -= Div255(dg * Div255(s * (c - pg)));
        db -= Div255(db * Div255(s * (c - pb)));
        break;
    default:  // none: the picture's own coverage only
        dr = std::min(255, Div255(dr * (255 - c)) + pr);
        dg = std::min(255, Div255(dg * (255 - c)) + pg);
        db = std::min(255, Div255(db * (255 - c)) + pb);
        break;
    }
    return (d & 0xFF000000u) | Pack(dr, dg, db, 0);
}

thread_local std::vector<uint32_t> tRow;

uint32_t* RowBuffer(std::vector<uint32_t>& v, size_t n)
{
    if (v.size() < n) v.resize(n);
    return v.data();
}

// ---- samplers: fill a row of premultiplied pixels from a picture

struct Sampling {
    Surface* src;
    bool useAlpha;  // picture alpha counts (transparency flag and a picture with alpha)
    bool bilinear;
    const DrawCache* cache;  // made for pictures drawn with their alpha
    // The texels as drawn: premultiplied, or the picture's own (alpha ignored by the blend).
    const uint32_t* Texels() const { return cache ? cache->premultiplied.data() : src->px.data(); }
    // Every texel counts as opaque.
    bool Opaque() const { return !useAlpha || cache->opaque; }
};

inline int ClampI(int64_t v, int hi)
{
    return v < 0 ? 0 : (v > hi ? hi : int(v));
}

// Picture positions in 16.16 fixed point, to the nearest, held far inside int64 (a position that is
// not a number gives the lower limit). Rounded by the integer conversion: the base instruction set
// has no rounding instruction, and the library's floor is a long way round for a value per row or
// column.
inline int64_t ToFixed(double v)
{
    constexpr double kLimit = 1099511627776.0;  // 2^40: far outside any picture, far inside int64
    v = v * 65536.0 + 0.5;  // nearest, so exact fractions stay exact
    if (!(v > -kLimit)) return -int64_t(kLimit);
    if (v >= kLimit) return int64_t(kLimit);
    const int64_t i = int64_t(v);  // towards zero
    return double(i) > v ? i - 1 : i;
}

// General affine row: u, v and their steps in 16.16 fixed point.
void SampleRow(const Sampling& sm, int64_t u, int64_t v, int64_t du, int64_t dv, int n, uint32_t* out)
{
    const Surface& s = *sm.src;
    const uint32_t* px = sm.Texels();
    const int wm = s.w - 1, hm = s.h - 1;
    if (!sm.bilinear) {
        for (int i = 0; i < n; ++i, u += du, v += dv) {
            out[i] = px[size_t(ClampI(v >> 16, hm)) * s.w + ClampI(u >> 16, wm)];
        }
        return;
    }
    if (s.w >= 2 && s.h >= 2) {
        SampleBilinear(px, s.w, s.h, u, v, du, dv, n, out);
        return;
    }
    // A picture one texel wide or high: the pair is that texel twice.
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const int64_t uu = u - kSampleBias, vv = v - kSampleBias;
        const int x0 = ClampI(uu >> 16, wm), x1 = ClampI((uu >> 16) + 1, wm);
        const int y0 = ClampI(vv >> 16, hm), y1 = ClampI((vv >> 16) + 1, hm);
        const uint32_t fx = uint32_t((uu >> 8) & 0xFF), fy = uint32_t((vv >> 8) & 0xFF);
        const uint32_t* r0 = px + size_t(y0) * s.w;
        const uint32_t* r1 = px + size_t(y1) * s.w;
        out[i] = Lerp(Lerp(r0[x0], r1[x0], fy), Lerp(r0[x1], r1[x1], fy), fx);
    }
}

#ifdef KIT_HAVE_AVX2
// dst += (a wa + b wb + 128) >> 8 per channel, saturating, alpha kept opaque; eight pixels at a
// time. Eight pixels whose colours are black in both rows add nothing and are left as they are
// (a glow layer is black but for a few bright places). Returns the pixels done.
KIT_AVX2_FN int AddRowsAvx2(const uint32_t* a, const uint32_t* b, uint32_t* dst, int n, uint16_t wa, uint16_t wb)
{
    const U16x16 va = U16x16(_mm256_set1_epi16(int16_t(wa))), vb = U16x16(_mm256_set1_epi16(int16_t(wb)));
    const U16x16 half = U16x16(_mm256_set1_epi16(128));
    const U16x16 alphaLanes = U16x16(_mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255));
    const __m256i colour = _mm256_set1_epi32(0x00FFFFFF);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i either = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i)),
                                               _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i)));
        if (_mm256_testz_si256(either, colour)) continue;
        U16x16 a0, a1, b0, b1, d0, d1;
        Widen8(a + i, a0, a1);
        Widen8(b + i, b0, b1);
        Widen8(dst + i, d0, d1);
        const U16x16 s0 = (a0 * va + b0 * vb + half) >> 8;
        const U16x16 s1 = (a1 * va + b1 * vb + half) >> 8;
        NarrowSaturate8(dst + i, (d0 + s0) | alphaLanes, (d1 + s1) | alphaLanes);
    }
    return i;
}
#endif

#ifdef KIT_HAVE_AVX2
// out = (a wa + b wb + 128) >> 8 per channel (wa + wb = 256), eight pixels at a time. Returns the
// pixels done.
KIT_AVX2_FN int MixRowsAvx2(const uint32_t* a, const uint32_t* b, uint32_t* out, int n, uint16_t wa, uint16_t wb)
{
    const U16x16 va = U16x16(_mm256_set1_epi16(int16_t(wa))), vb = U16x16(_mm256_set1_epi16(int16_t(wb)));
    const U16x16 half = U16x16(_mm256_set1_epi16(128));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        U16x16 a0, a1, b0, b1;
        Widen8(a + i, a0, a1);
        Widen8(b + i, b0, b1);
        NarrowSaturate8(out + i, (a0 * va + b0 * vb + half) >> 8, (a1 * va + b1 * vb + half) >> 8);
    }
    return i;
}
#endif

// Axis-aligned maps (u depends on x only, v on y only): each needed picture row is resampled
// across once, through a column table shared by all rows, and every screen row then mixes two of
// those resampled rows.
class AxisSampler {
public:
    AxisSampler(const Sampling& sm, int xl, int xr, double u0, double ux) : sm_(sm), xl_(xl), n_(xr - xl)
    {
        const Surface& s = *sm.src;
        const int wm = s.w - 1;
        cols0_.resize(size_t(n_));
        cols1_.resize(size_t(n_));
        weights_.resize(size_t(n_));
        int lo = wm, hi = 0;
        for (int i = 0; i < n_; ++i) {
            const int64_t u = ToFixed(u0 + ux * (xl + i + 0.5));
            if (sm.bilinear) {
                const int64_t uu = u - 0x8000;
                cols0_[size_t(i)] = ClampI(uu >> 16, wm);
                cols1_[size_t(i)] = ClampI((uu >> 16) + 1, wm);
                weights_[size_t(i)] = uint16_t((uu >> 8) & 0xFF);
            } else {
                cols0_[size_t(i)] = cols1_[size_t(i)] = ClampI(u >> 16, wm);
                weights_[size_t(i)] = 0;
            }
            lo = std::min(lo, cols0_[size_t(i)]);
            hi = std::max(hi, cols1_[size_t(i)]);
        }
        // The same table as texel pairs that always start inside the picture, for the wide lanes:
        // an edge column repeated is its pair with the weight all on it.
        if (s.w >= 2) {
            starts_.resize(size_t(n_));
            startWeights_.resize(size_t(n_) * 4);
            for (int i = 0; i < n_; ++i) {
                int start = cols0_[size_t(i)];
                uint16_t f = weights_[size_t(i)];
                if (cols0_[size_t(i)] == cols1_[size_t(i)]) {
                    f = start < wm ? 0 : 256;
                    start = std::min(start, wm - 1);
                }
                starts_[size_t(i)] = start;
                std::fill_n(&startWeights_[size_t(i) * 4], 4, f);
            }
        }
        pairWeights_.resize(size_t(n_ / 2));
        for (int i = 0; i + 1 < n_; i += 2) {
            const uint16_t f0 = weights_[size_t(i)], f1 = weights_[size_t(i) + 1];
            pairWeights_[size_t(i) / 2] = U16x8{f0, f0, f0, f0, f1, f1, f1, f1};
        }
        for (int k = 0; k < 2; ++k) {
            rows_[k].resize(size_t(n_));
            rowIndex_[k] = -1;
        }
    }

    // Screen row pixels [x0, x1) for picture coordinate v (16.16 fixed).
    void Row(int64_t v, int x0, int x1, uint32_t* out)
    {
        const Surface& s = *sm_.src;
        const int hm = s.h - 1;
        const int i0 = x0 - xl_, n = x1 - x0;
        if (!sm_.bilinear) {
            const uint32_t* r = Resampled(ClampI(v >> 16, hm));
            std::memcpy(out, r + i0, size_t(n) * 4);
            return;
        }
        const int64_t vv = v - 0x8000;
        const uint16_t fy = uint16_t((vv >> 8) & 0xFF);
        const int y0 = ClampI(vv >> 16, hm), y1 = ClampI((vv >> 16) + 1, hm);
        const uint32_t* a = Resampled(y0) + i0;
        if (fy == 0 || y0 == y1) {
            std::memcpy(out, a, size_t(n) * 4);
            return;
        }
        const uint32_t* b = Resampled(y1) + i0;
        const U16x8 wb = Splat(fy), wa = Splat(uint16_t(256 - fy)), half = Splat(128);
        int i = 0;
#ifdef KIT_HAVE_AVX2
        if (SimdLevel() >= 2) i = MixRowsAvx2(a, b, out, n, uint16_t(256 - fy), fy);
#endif
        for (; i + 2 <= n; i += 2) {
            Narrow(out + i, (Widen(a + i) * wa + Widen(b + i) * wb + half) >> 8);
        }
        if (i < n) out[i] = Lerp(a[i], b[i], fy);
    }

    // Adds the screen row pixels [x0, x1) at strength s straight onto dst (an opaque picture at full
    // brightness): the row mix and the strength are one weighted sum.
    void RowAdd(int64_t v, int x0, int x1, const DrawState& st, uint32_t* dst)
    {
        const Surface& src = *sm_.src;
        const int hm = src.h - 1;
        int i0 = x0 - xl_, n = x1 - x0;
        int y0, y1;
        uint32_t fy = 0;
        if (sm_.bilinear) {
            const int64_t vv = v - 0x8000;
            fy = uint32_t((vv >> 8) & 0xFF);
            y0 = ClampI(vv >> 16, hm);
            y1 = ClampI((vv >> 16) + 1, hm);
        } else {
            y0 = y1 = ClampI(v >> 16, hm);
        }
        // Weights of the two rows, scaled so that 256 stands for the full strength s / 255.
        const int s = st.blendStrength;
        const uint16_t wa = uint16_t(((256 - fy) * uint32_t(s) * 256 + 255 * 128) / (255 * 256));
        const uint16_t wb = uint16_t((fy * uint32_t(s) * 256 + 255 * 128) / (255 * 256));
        if (wb == 0) y1 = y0;
        if (SimdLevel() > 0) {
            // Black texels add nothing: only the pixels whose texel pairs reach a lit texel of
            // either row. An odd last pixel of the row is blended on its own (below), so the
            // pixels kept are as many as the row's, odd or even, and end where it ends if odd.
            const Span& a = Lit(y0);
            const Span& b = Lit(y1);
            int lo = std::max(i0, std::min(a.lo, b.lo)), hi = std::min(i0 + n, std::max(a.hi, b.hi));
            if (lo >= hi) return;
            lo -= (lo - i0) & 1;
            hi = (n & 1) != 0 ? i0 + n : hi + ((i0 + n - hi) & 1);
            dst += lo - i0;
            n = hi - lo;
            i0 = lo;
        }
        const uint32_t* a = Resampled(y0, i0, i0 + n) + i0;
        const uint32_t* b = Resampled(y1, i0, i0 + n) + i0;
        const U16x8 va = Splat(wa), vb = Splat(wb), half = Splat(128);
        const U16x8 alphaLanes{0, 0, 0, 255, 0, 0, 0, 255};
        int i = 0;
#ifdef KIT_HAVE_AVX2
        if (SimdLevel() >= 2) i = AddRowsAvx2(a, b, dst, n, wa, wb);
#endif
        for (; i + 4 <= n; i += 4) {
            U16x8 a0, a1, b0, b1, d0, d1;
            Widen4(a + i, a0, a1);
            Widen4(b + i, b0, b1);
            Widen4(dst + i, d0, d1);
            const U16x8 s0 = (a0 * va + b0 * vb + half) >> 8;
            const U16x8 s1 = (a1 * va + b1 * vb + half) >> 8;
            NarrowSaturate4(dst + i, (d0 + s0) | alphaLanes, (d1 + s1) | alphaLanes);
        }
        for (; i + 2 <= n; i += 2) {
            const U16x8 add = (Widen(a + i) * va + Widen(b + i) * vb + half) >> 8;
            NarrowSaturate(dst + i, (Widen(dst + i) + add) | alphaLanes);
        }
        if (i < n) {
            BlendRow(dst + i, a + i, 1, true, st);
        }
    }

private:
    // The pixels [lo, hi) of the resampled rows that can be other than black.
    struct Span {
        int lo, hi;
    };

    // Those of picture row y (worked out once per row): the pixels whose texel pairs reach the
    // first to the last texel whose colour is not black (the columns move one way across).
    const Span& Lit(int y)
    {
        if (lit_.empty()) lit_.assign(size_t(sm_.src->h), Span{-1, -1});
        Span& span = lit_[size_t(y)];
        if (span.lo >= 0) return span;
        const uint32_t* t = sm_.Texels() + size_t(y) * sm_.src->w;
        int first = 0, last = sm_.src->w - 1;
        while (first <= last && (t[first] & 0x00FFFFFFu) == 0) ++first;
        while (last >= first && (t[last] & 0x00FFFFFFu) == 0) --last;
        span = {0, 0};
        if (first > last) return span;
        const int* c0 = cols0_.data();
        const int* c1 = cols1_.data();
        const bool rising = n_ < 2 || c0[n_ - 1] >= c0[0];
        const auto index = [this](auto before) {
            int lo = 0, hi = n_;  // the first i for which before(i) is false
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (before(mid)) {
                    lo = mid + 1;
                } else {
                    hi = mid;
                }
            }
            return lo;
        };
        if (rising) {
            span.lo = index([&](int i) { return std::max(c0[i], c1[i]) < first; });
            span.hi = index([&](int i) { return std::min(c0[i], c1[i]) <= last; });
        } else {
            span.lo = index([&](int i) { return std::min(c0[i], c1[i]) > last; });
            span.hi = index([&](int i) { return std::max(c0[i], c1[i]) >= first; });
        }
        span.hi = std::max(span.hi, span.lo);
        return span;
    }

    const uint32_t* Resampled(int y) { return Resampled(y, 0, n_); }

    // Pixels [lo, hi) (at least) of picture row y resampled across the table; two rows are kept,
    // as screen rows move down.
    const uint32_t* Resampled(int y, int lo, int hi)
    {
        lo &= ~1;  // the two-pixel steps start on even pixels
        for (int k = 0; k < 2; ++k) {
            if (rowIndex_[k] != y) continue;
            if (lo >= rowLo_[k] && hi <= rowHi_[k]) return rows_[k].data();
            // The same row asked for more pixels: done again over both spans.
            lo = std::min(lo, rowLo_[k]);
            hi = std::max(hi, rowHi_[k]);
            next_ = k;
            break;
        }
        const int k = next_;
        next_ ^= 1;
        rowIndex_[k] = y;
        rowLo_[k] = lo;
        rowHi_[k] = hi;
        const Surface& s = *sm_.src;
        const uint32_t* t = sm_.Texels() + size_t(y) * s.w;
        uint32_t* out = rows_[k].data();
        int i = lo + (starts_.empty() ? 0 : ResamplePairs(t, starts_.data() + lo, startWeights_.data() + 4 * size_t(lo), hi - lo, out + lo));
        for (; i + 2 <= hi; i += 2) {
            const U16x8 a = WidenTwo(t[cols0_[size_t(i)]], t[cols0_[size_t(i) + 1]]);
            const U16x8 b = WidenTwo(t[cols1_[size_t(i)]], t[cols1_[size_t(i) + 1]]);
            const U16x8 f = pairWeights_[size_t(i) / 2];
            Narrow(out + i, (a * (Splat(256) - f) + b * f + Splat(128)) >> 8);
        }
        if (i < hi) {
            out[i] = Lerp(t[cols0_[size_t(i)]], t[cols1_[size_t(i)]], weights_[size_t(i)]);
        }
        return out;
    }

    const Sampling& sm_;
    int xl_, n_;
    std::vector<int> cols0_, cols1_;
    std::vector<uint16_t> weights_;
    std::vector<U16x8> pairWeights_;
    std::vector<int32_t> starts_;
    std::vector<uint16_t> startWeights_;
    std::vector<uint32_t> rows_[2];
    std::vector<Span> lit_;  // per picture row; lo < 0 until worked out
    int rowIndex_[2], rowLo_[2] = {0, 0}, rowHi_[2] = {0, 0};
    int next_ = 0;
};

// ---- convex polygons mapped from the picture by an affine map

struct Point {
    double x, y;
};

// Source coordinates of a screen point (x, y): u = u0 + ux x + uy y, v = v0 + vx x + vy y.
struct AffineMap {
    double u0, ux, uy, v0, vx, vy;
};

// The affine map that takes screen points p[0..2] to picture points s[0..2]; false if degenerate.
bool SolveMap(const Point* p, const Point* s, AffineMap& m)
{
    const double ax = p[1].x - p[0].x, ay = p[1].y - p[0].y;
    const double bx = p[2].x - p[0].x, by = p[2].y - p[0].y;
    const double det = ax * by - ay * bx;
    if (!(det != 0.0) || !std::isfinite(det)) {
        return false;
    }
    // Screen offset (dx, dy) = alpha * a + beta * b; picture point = s0 + alpha (s1 - s0) + beta (s2 - s0).
    const double su1 = s[1].x - s[0].x, su2 = s[2].x - s[0].x;
    const double sv1 = s[1].y - s[0].y, sv2 = s[2].y - s[0].y;
    const double alphaX = by / det, alphaY = -bx / det;
    const double betaX = -ay / det, betaY = ax / det;
    m.ux = su1 * alphaX + su2 * betaX;
    m.uy = su1 * alphaY + su2 * betaY;
    m.vx = sv1 * alphaX + sv2 * betaX;
    m.vy = sv1 * alphaY + sv2 * betaY;
    m.u0 = s[0].x - m.ux * p[0].x - m.uy * p[0].y;
    m.v0 = s[0].y - m.vx * p[0].x - m.vy * p[0].y;
    return std::isfinite(m.u0) && std::isfinite(m.v0) && std::isfinite(m.ux) && std::isfinite(m.uy) &&
           std::isfinite(m.vx) && std::isfinite(m.vy);
}

// ceil(x) held to [0, hi].
inline int CeilWithin(double x, int hi)
{
    if (!(x > -1.0)) return 0;
    if (x >= double(hi)) return hi;
    const int i = int(x);  // towards zero
    return double(i) < x ? i + 1 : i;
}

// Under add and subtract a sample changes the screen only where a channel of it, through the
// brightness and the strength, rounds to more than 0: the brightest channel value that cannot
// (a faint glow leaves most of a large soft picture unseen). -1 under the other modes, where only
// samples without coverage leave the screen as it is.
int UnseenUpTo()
{
    const DrawState& st = State();
    if (st.blendMode != DX_BLENDMODE_ADD && st.blendMode != DX_BLENDMODE_SUB) return -1;
    const int bright = std::max({st.brightR, st.brightG, st.brightB});
    int unseen = -1;
    while (unseen < 255 && Div255(Div255((unseen + 1) * bright) * st.blendStrength) == 0) ++unseen;
    return unseen;
}

// What the samples of a row from (ua, va) to (ub, vb) can touch: the texels around the
// segment's bounding box, against the picture's tile counts (DrawCache::Kind).
__attribute__((always_inline)) inline DrawCache::Kind SpanCoverage(const Sampling& sm, int64_t ua, int64_t va, int64_t ub, int64_t vb)
{
    const int wm = sm.src->w - 1, hm = sm.src->h - 1;
    const int x0 = ClampI((std::min(ua, ub) - kSampleBias) >> 16, wm);
    const int x1 = ClampI(((std::max(ua, ub) - kSampleBias) >> 16) + 1, wm);
    const int y0 = ClampI((std::min(va, vb) - kSampleBias) >> 16, hm);
    const int y1 = ClampI(((std::max(va, vb) - kSampleBias) >> 16) + 1, hm);
    return sm.cache->Coverage(x0, y0, x1, y1);
}

inline int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Narrows the steps [a, b) to those i where q + i d lies in [lo, hi) (empty: a >= b).
void KeepSteps(int64_t q, int64_t d, int64_t lo, int64_t hi, int64_t& a, int64_t& b)
{
    if (a >= b) return;
    // Most rows lie inside whole: both ends inside, so every step between is.
    const int64_t first = q + a * d, last = q + (b - 1) * d;
    if (first >= lo && first < hi && last >= lo && last < hi) return;
    if (d == 0) {
        b = a;
        return;
    }
    int64_t from, to;  // inclusive
    if (d > 0) {
        from = -FloorDiv(q - lo, d);  // ceil((lo - q) / d)
        to = FloorDiv(hi - 1 - q, d);
    } else {
        from = -FloorDiv(hi - 1 - q, -d);  // ceil((q - hi + 1) / -d)
        to = FloorDiv(q - lo, -d);
    }
    a = std::max(a, from);
    b = std::min(b, to + 1);
}

// The texel positions (16.16, sample bias taken off) of the samples that can touch the texels
// [t0, t1] of a picture side of `size` texels: each sample mixes the texel pair from its floor,
// kept inside the picture.
void ReachingPositions(int t0, int t1, int size, int64_t& lo, int64_t& hi)
{
    constexpr int64_t kFar = int64_t(1) << 60;
    lo = t0 == 0 ? -kFar : int64_t(t0 - 1) * 65536;
    hi = t1 >= size - 1 ? kFar : int64_t(t1 + 1) * 65536;
}

// Narrows the rows [rowLo, rowHi) of a turned or scaled draw to those whose pixels can reach the
// texels that show (AffineRow cuts every row to them): the bounds of those texels, widened by
// what the fixed-point steps of a whole screen row can drift, taken back to the screen.
void KeepShownRows(const Sampling& sm, const AffineMap& m, int unseen, double& rowLo, double& rowHi)
{
    const DrawCache::Box& box = sm.cache->shown[unseen + 1];
    if (box.x0 > box.x1) {
        rowHi = rowLo;
        return;
    }
    const double det = m.ux * m.vy - m.uy * m.vx;
    if (!(det != 0.0) || !std::isfinite(det)) return;
    int64_t lo[2], hi[2];
    ReachingPositions(box.x0, box.x1, sm.src->w, lo[0], hi[0]);
    ReachingPositions(box.y0, box.y1, sm.src->h, lo[1], hi[1]);
    // In texels; a side open to the picture's edge stops there, as the drawn shape does.
    const double pad = (kScreenW / 2 + 4) / 65536.0;
    const double size[2] = {double(sm.src->w), double(sm.src->h)};
    double from[2], to[2];
    for (int k = 0; k < 2; ++k) {
        from[k] = std::max(0.0, double(lo[k] + kSampleBias) / 65536.0) - pad;
        to[k] = std::min(size[k], double(hi[k] + kSampleBias) / 65536.0) + pad;
    }
    double ymin = HUGE_VAL, ymax = -HUGE_VAL;
    for (const double u : {from[0], to[0]}) {
        for (const double v : {from[1], to[1]}) {
            const double yc = (m.ux * (v - m.v0) - m.vx * (u - m.u0)) / det;
            ymin = std::min(ymin, yc);
            ymax = std::max(ymax, yc);
        }
    }
    if (!std::isfinite(ymin) || !std::isfinite(ymax)) return;
    rowLo = std::max(rowLo, std::floor(ymin - 0.5) - 1.0);
    rowHi = std::min(rowHi, std::ceil(ymax - 0.5) + 2.0);
}

// Where a row of a draw lies on the screen, for the settled map (map null: the draw does not keep
// it), and whether its settled pixels are the white ones (add) or the black ones (subtract).
struct SettledRow {
    SettledMap* map;
    uint64_t epoch;  // the map's age when the draw was made
    int y, x;
    bool white;
};

bool SampleAndBlendRow(const Sampling& sm, int64_t u, int64_t v, int64_t du, int64_t dv, int n, uint32_t* kept,
                       uint32_t* dst, bool opaque, const DrawState& st);

// n screen pixels at out along a row of the map: u, v at the first pixel centre and their steps
// (16.16). A row that lands on whole texels (one texel a pixel across, none down, no fraction
// once rounded) is a straight or mirrored copy of a picture row, which gives the very pixels the
// sampler would. Runs of samples that fall on empty tiles are skipped: they would leave the screen
// as it is, and runs over opaque tiles blend as opaque. Before that the row is cut to the pixels
// whose samples can reach the bounds of the texels that show: those with coverage, or under a
// faint add or subtract those brighter than unseen (UnseenUpTo). Under add and subtract the whole
// chunks of screen pixels the settled map knows to be white (add) or black (subtract), which the
// blend cannot change, are left out too, and the map is kept as the rest are blended. At SIMD
// level 0 none of this is done.
// Samples go to samples[0..n); when sampled is set they are already there, from the same draw
// made just before.
void AffineRow(const Sampling& sm, const DrawState& st, int64_t u, int64_t v, int64_t du, int64_t dv, int n,
               uint32_t* out, uint32_t* buf, uint32_t* samples, bool sampled, int unseen, const SettledRow& settled)
{
    if (SimdLevel() == 0) {
        // The plain path, kept as the reference the shortcuts below are tested against: every
        // pixel sampled, coverage as the texels say.
        SampleRow(sm, u, v, du, dv, n, buf);
        BlendRow(out, buf, n, !sm.useAlpha, st);
        return;
    }
    const Surface& s = *sm.src;
    const uint32_t* texels = sm.Texels();
    const bool opaque = sm.Opaque();
    const int64_t frac = sm.bilinear ? kSampleBias : 0;
    const bool whole = (du == 65536 || du == -65536) && dv == 0 &&
                       (!sm.bilinear || (((u - frac) & 0xFF00) == 0 && ((v - frac) & 0xFF00) == 0));
    const int wm = s.w - 1;
    const int64_t tx0 = (u - frac) >> 16;
    const int dir = du > 0 ? 1 : -1;
    const uint32_t* row = texels + size_t(ClampI((v - frac) >> 16, s.h - 1)) * s.w;
    const auto sampleAndBlend = [&](int a, int b, bool opaqueRun) {
        uint32_t* kept = samples == buf ? nullptr : samples + a;
        if (!sampled && SampleAndBlendRow(sm, u + a * du, v + a * dv, du, dv, b - a, kept, out + a, opaqueRun, st)) {
            return;
        }
        if (!sampled) SampleRow(sm, u + a * du, v + a * dv, du, dv, b - a, samples + a);
        BlendRow(out + a, samples + a, b - a, opaqueRun, st);
    };
    int blendedFrom = 0, blendedTo = 0;  // the first and past the last pixel blended since reset
    const auto blendRun = [&](int a, int b, bool opaqueRun) {
        blendedFrom = std::min(blendedFrom, a);
        blendedTo = std::max(blendedTo, b);
        const int64_t first = tx0 + int64_t(dir) * a, last = tx0 + int64_t(dir) * (b - 1);
        if (!whole) {
            sampleAndBlend(a, b, opaqueRun);
        } else if (dir > 0 && first >= 0 && last <= wm) {
            BlendRow(out + a, row + first, b - a, opaqueRun, st);
        } else if (dir < 0 && last >= 0 && first <= wm) {
            CopyReversed(buf, row + last, b - a);
            BlendRow(out + a, buf, b - a, opaqueRun, st);
        } else {
            for (int i = a; i < b; ++i) buf[i - a] = row[ClampI(tx0 + int64_t(dir) * i, wm)];
            BlendRow(out + a, buf, b - a, opaqueRun, st);
        }
    };
    // Runs of pixels by what their samples can touch, in chunks of about 32 texels across, and
    // where a chunk holds both covered and empty tiles, in quarters of it; runs of one kind drawn
    // together. Under add and subtract coverage does not enter the blend, so all runs that touch
    // any are one kind. A look at the tiles costs about what sampling a pixel or two does, so
    // quarters shorter than 16 pixels are drawn as they come: they would seldom be worth it.
    const int64_t step = std::max(du < 0 ? -du : du, dv < 0 ? -dv : dv);
    const int chunkShift = step <= 65536 / 4 ? 7 : step <= 65536 / 2 ? 6 : step <= 65536 ? 5 : 4;
    const int quarterShift = chunkShift - 2;
    const bool quarters = quarterShift >= 4;
    const bool coverageBlends = settled.map == nullptr;
    const auto draw = [&](int a, int b) {
        if (opaque) {
            blendRun(a, b, true);
            return;
        }
        // Most rows of a draw meet one kind of tile from end to end: one look settles them.
        const DrawCache::Kind whole = SpanCoverage(sm, u + a * du, v + a * dv, u + (b - 1) * du, v + (b - 1) * dv);
        if (whole != DrawCache::kEdge) {
            if (whole != DrawCache::kEmpty) blendRun(a, b, coverageBlends && whole == DrawCache::kOpaque);
            return;
        }
        int runStart = a, runKind = -1;
        const auto add = [&](int c, int kind) {
            if (!coverageBlends && kind == DrawCache::kOpaque) kind = DrawCache::kSome;
            if (kind == runKind) return;
            if (runKind > 0) blendRun(runStart, c, runKind == DrawCache::kOpaque);
            runStart = c;
            runKind = kind;
        };
        for (int c = a; c < b;) {
            const int e = std::min(b, ((c >> chunkShift) + 1) << chunkShift) - 1;
            const DrawCache::Kind kind = SpanCoverage(sm, u + c * du, v + c * dv, u + e * du, v + e * dv);
            if (kind != DrawCache::kEdge || !quarters) {
                add(c, kind == DrawCache::kEdge ? DrawCache::kSome : kind);
                c = e + 1;
                continue;
            }
            for (; c <= e;) {
                const int f = std::min(e + 1, ((c >> quarterShift) + 1) << quarterShift) - 1;
                const DrawCache::Kind part = SpanCoverage(sm, u + c * du, v + c * dv, u + f * du, v + f * dv);
                add(c, part == DrawCache::kEdge ? DrawCache::kSome : part);
                c = f + 1;
            }
        }
        if (runKind > 0) blendRun(runStart, b, runKind == DrawCache::kOpaque);
    };
    // Only the pixels whose samples can reach the texels that show.
    int64_t a = 0, b = n;
    if (sm.cache != nullptr) {
        const DrawCache::Box& box = sm.cache->shown[unseen + 1];
        if (box.x0 > box.x1) return;
        int64_t lo, hi;
        ReachingPositions(box.x0, box.x1, s.w, lo, hi);
        KeepSteps(u - kSampleBias, du, lo, hi, a, b);
        ReachingPositions(box.y0, box.y1, s.h, lo, hi);
        KeepSteps(v - kSampleBias, dv, lo, hi, a, b);
        if (a >= b) return;
    }
    // The screen row is fetched while the samples are taken: the game's draws land all over a
    // screen larger than the nearer caches, a short row at a time, too little for the processor
    // to see coming.
    for (int64_t i = a & ~int64_t(15); i < b; i += 16) __builtin_prefetch(out + i, 1);
    // Then only the screen pixels the blend can change.
    if (settled.map == nullptr) {
        draw(int(a), int(b));
        return;
    }
    const auto unsettledRun = [&](int sa, int sb) {
        blendedFrom = n;
        blendedTo = 0;
        draw(sa - settled.x, sb - settled.x);
        settled.map->Update(settled.epoch, settled.y, settled.x + blendedFrom, settled.x + blendedTo);
    };
    settled.map->ForEachUnsettled(settled.epoch, settled.y, settled.x + int(a), settled.x + int(b), settled.white,
                                  unsettledRun);
}

// The samples of a recent turned or scaled draw of a picture with alpha, by screen pixel: the
// game often draws a picture again through the same map (under another blend mode, or after a
// few layers laid through that map), and that draw then blends the same samples without taking
// them again.
struct SampleMemo {
    uint64_t generation = 0;  // of the picture's draw cache; 0: nothing kept
    std::weak_ptr<DrawCache> owner;  // that draw cache
    bool reused = false;             // whether a draw blended the samples again
    bool bilinear = false;
    int unseen = -1;  // what the draw that took the samples skipped (UnseenUpTo)
    AffineMap map{};
    Point poly[4]{};
    int n = 0;
    std::vector<uint32_t> px;

    // A draw may blend the kept samples if it skips at least what the draw that took them did.
    bool Matches(const Sampling& sm, const Point* p, int count, const AffineMap& m, int skips) const
    {
        if (generation != sm.cache->generation || bilinear != sm.bilinear || n != count) return false;
        if (unseen >= 0 && skips < unseen) return false;
        if (std::memcmp(&map, &m, sizeof m) != 0) return false;
        for (int i = 0; i < count; ++i) {
            if (poly[i].x != p[i].x || poly[i].y != p[i].y) return false;
        }
        return true;
    }
    void Keep(const Sampling& sm, const Point* p, int count, const AffineMap& m, int skips)
    {
        generation = sm.cache->generation;
        owner = sm.src->drawCache;
        reused = false;
        bilinear = sm.bilinear;
        unseen = skips;
        map = m;
        n = count;
        for (int i = 0; i < count; ++i) poly[i] = p[i];
    }
};

// The last few draws' samples; the one used longest ago makes room.
struct SampleMemos {
    static constexpr int kCount = 4;
    SampleMemo memo[kCount];
    uint64_t used[kCount] = {};
    uint64_t clock = 0;

    // The memo holding the samples of this draw (found is set), else the one to take them.
    SampleMemo& For(const Sampling& sm, const Point* p, int count, const AffineMap& m, int unseen, bool& found)
    {
        int pick = 0;
        for (int k = 0; k < kCount; ++k) {
            if (memo[k].Matches(sm, p, count, m, unseen)) {
                used[k] = ++clock;
                found = true;
                memo[k].reused = true;
                sm.cache->samplesUnused = 0;
                return memo[k];
            }
            if (used[k] < used[pick]) pick = k;
        }
        used[pick] = ++clock;
        found = false;
        return memo[pick];
    }
};

thread_local SampleMemos tMemos;

// Whether a turned draw of the picture is to keep its samples: writing a screen's worth of them
// costs more than sampling, so a picture whose kept samples went unused twice in a row (drawn
// once through each map) keeps none, but for one draw in 32, to notice if that changes.
bool WorthKeeping(const DrawCache& cache)
{
    if (cache.samplesUnused < 2) return true;
    if (++cache.drawsNotKept < 32) return false;
    cache.drawsNotKept = 0;
    return true;
}

// A memo about to take other samples: if its own were never blended again, its picture counts it.
void Retire(SampleMemo& memo)
{
    if (memo.generation == 0 || memo.reused) return;
    if (const std::shared_ptr<DrawCache> cache = memo.owner.lock()) {
        if (cache->generation == memo.generation && cache->samplesUnused < 255) ++cache->samplesUnused;
    }
}

// Fills the convex polygon poly[0..n-1] with the picture through map m. Pixel centres on an edge
// belong to the polygon for left edges (and top edges) only, so two polygons sharing an edge never
// both draw (or both skip) a pixel on it. The rows are drawn by the draw queue: what they read is
// copied into the queued draw here, and what is shared between draws (the kept samples, the
// settled map) is written by row only, so a band of rows drawn later gives the same pixels.
void FillPolygon(const Sampling& sm, const Point* poly, int n, const AffineMap& m)
{
    const DrawState st = State();
    const bool axis = m.uy == 0.0 && m.vx == 0.0;
    // A screen pixel at full white stays so under an add, one at black under a subtract: the
    // general path leaves whole chunks of them out, through the settled map it keeps.
    const bool settles = SimdLevel() > 0 && !axis &&
                         (st.blendMode == DX_BLENDMODE_ADD || st.blendMode == DX_BLENDMODE_SUB);
    // Other draws leave the map stale (as BackScreen() would, which also waits for the queue).
    if (!settles) ScreenSettled().MarkStale();
    Surface& dst = BackScreenKeepingMap();
    double area2 = 0.0, ymin = poly[0].y, ymax = poly[0].y;
    for (int i = 0; i < n; ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % n];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return;
        }
        area2 += p.x * q.y - q.x * p.y;
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    if (!(area2 != 0.0) || !std::isfinite(area2)) {
        return;
    }
    const double orient = area2 > 0 ? 1.0 : -1.0;

    struct Edge {
        double ox, oy;  // origin: the lower-ordered end point, so shared edges agree bit for bit
        double a, b;    // inside: a (x - ox) + b (y - oy) >= 0
    };
    Edge edges[4];
    for (int i = 0; i < n; ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % n];
        const bool pFirst = p.y < q.y || (p.y == q.y && p.x < q.x);
        const Point& o = pFirst ? p : q;
        edges[i] = {o.x, o.y, -(q.y - p.y) * orient, (q.x - p.x) * orient};
    }

    double rowLo = std::max(0.0, std::ceil(ymin - 0.5));
    double rowHi = std::min(double(dst.h), std::ceil(ymax - 0.5));
    if (!(rowLo < rowHi)) {
        return;
    }
    double xmin = poly[0].x, xmax = poly[0].x;
    for (int i = 1; i < n; ++i) {
        xmin = std::min(xmin, poly[i].x);
        xmax = std::max(xmax, poly[i].x);
    }
    const int colLo = int(std::clamp(std::floor(xmin), 0.0, double(dst.w)));
    const int colHi = int(std::clamp(std::ceil(xmax) + 1.0, 0.0, double(dst.w)));
    if (axis && colLo >= colHi) return;
    const bool fastAdd = !sm.useAlpha && st.blendMode == DX_BLENDMODE_ADD && st.brightR == 255 &&
                         st.brightG == 255 && st.brightB == 255;
    const int64_t du = ToFixed(m.ux), dv = ToFixed(m.vx);
    // Samples of the general path go to the memo when the picture has a draw cache to name it by.
    bool sampled = false;
    uint32_t* samples = nullptr;
    SampleMemo* memo = nullptr;
    const int unseen = sm.cache != nullptr ? UnseenUpTo() : -1;
    if (!axis && sm.cache != nullptr && SimdLevel() > 0) {
        memo = &tMemos.For(sm, poly, n, m, unseen, sampled);
        if (!sampled && settles) {
            // Such a draw leaves out the samples of the settled pixels, so it keeps none.
            memo = nullptr;
        } else if (!sampled && !WorthKeeping(*sm.cache)) {
            memo = nullptr;
        } else {
            if (!sampled) {
                Retire(*memo);
                memo->generation = 0;
                if (memo->px.size() != size_t(dst.w) * size_t(dst.h)) {
                    // Queued draws may still write or read the samples there.
                    FlushDraws();
                    memo->px.resize(size_t(dst.w) * size_t(dst.h));
                }
            }
            samples = memo->px.data();
        }
    }
    if (!axis && sm.cache != nullptr && SimdLevel() > 0) {
        KeepShownRows(sm, m, unseen, rowLo, rowHi);
        if (!(rowLo < rowHi)) return;
    }
    SettledMap* settled = nullptr;
    uint64_t epoch = 0;
    if (settles) {
        settled = &ScreenSettled();
        epoch = settled->Begin();
    }
    // Rows [ya, yb): every row depends only on the draw, so bands of rows can go to other threads.
    // The picture's draw cache is held until the draw is done, whatever happens to the picture.
    auto rows = [sm, keep = sm.src->drawCache, st, edges, n, m, axis, fastAdd, colLo, colHi, du,
                 dv, samples, sampled, unseen, settled, epoch, px = dst.px.data(), w = dst.w](int ya, int yb) {
        uint32_t* buf = RowBuffer(tRow, size_t(w));
        std::unique_ptr<AxisSampler> axisSampler;
        if (axis) axisSampler = std::make_unique<AxisSampler>(sm, colLo, colHi, m.u0, m.ux);
        // A pixel is inside where its centre is inside every edge, or on a left or top one: the
        // first pixel of a row is the first centre at or past every left edge's crossing
        // (ceil(t - 0.5)), the end the first at or past a right edge's. Each row works the
        // crossings out afresh, so rows drawn by other threads agree to the last bit. The spans
        // and map positions of a few rows are worked out together before any is drawn: each is a
        // chain of divisions and conversions the processor can overlap with the other rows'.
        constexpr int kBatch = 8;
        struct RowStart {
            int x0, x1;  // x0 >= x1: nothing to draw
            int64_t u, v;
        };
        RowStart starts[kBatch];
        for (int top = ya; top < yb; top += kBatch) {
            const int count = std::min(kBatch, yb - top);
            for (int r = 0; r < count; ++r) {
                const double yc = top + r + 0.5;
                int lo = 0, hi = w;
                for (int i = 0; i < n; ++i) {
                    const Edge& e = edges[i];
                    const double off = e.b * (yc - e.oy);
                    if (e.a == 0.0) {
                        if (!(off > 0.0 || (off == 0.0 && e.b > 0.0))) hi = 0;
                        continue;
                    }
                    const int bound = CeilWithin(e.ox - off / e.a - 0.5, w);
                    if (e.a > 0) {
                        lo = std::max(lo, bound);
                    } else {
                        hi = std::min(hi, bound);
                    }
                }
                RowStart& row = starts[r];
                row.x0 = std::max(lo, colLo);
                row.x1 = std::min(hi, colHi);
                const double xc = row.x0 + 0.5;
                row.u = ToFixed(m.u0 + m.ux * xc + m.uy * yc);
                row.v = ToFixed(m.v0 + m.vx * xc + m.vy * yc);
            }
            for (int r = 0; r < count; ++r) {
                const int y = top + r, x0 = starts[r].x0, x1 = starts[r].x1;
                if (x0 >= x1) continue;
                const int64_t u = starts[r].u, v = starts[r].v;
                uint32_t* out = px + size_t(y) * w + x0;
                if (axisSampler && fastAdd) {
                    axisSampler->RowAdd(v, x0, x1, st, out);
                    continue;
                }
                if (axisSampler) {
                    axisSampler->Row(v, x0, x1, buf);
                    BlendRow(out, buf, x1 - x0, sm.Opaque(), st);
                } else {
                    uint32_t* rowSamples = samples != nullptr ? samples + size_t(y) * w + x0 : buf;
                    const SettledRow place{settled, epoch, y, x0, st.blendMode == DX_BLENDMODE_ADD};
                    AffineRow(sm, st, u, v, du, dv, x1 - x0, out, buf, rowSamples, sampled, unseen, place);
                }
            }
        }
    };
    QueueRows(int(rowLo), int(rowHi), (long long)(rowHi - rowLo) * (colHi - colLo), std::move(rows));
    sm.src->queuedReads = DrawsQueued();
    if (memo != nullptr && !sampled) memo->Keep(sm, poly, n, m, unseen);
}

// The whole picture onto the parallelogram whose corners for picture corners (0,0), (w,0), (w,h),
// (0,h) are c[0..3].
void FillPicture(const Sampling& sm, const Point* c)
{
    const Point s[3] = {{0, 0}, {double(sm.src->w), 0}, {double(sm.src->w), double(sm.src->h)}};
    AffineMap m;
    if (!SolveMap(c, s, m)) {
        return;
    }
    FillPolygon(sm, c, 4, m);
}

// Unscaled picture at whole-pixel (x, y): exact pixels whatever the draw mode. Queued as rows like
// the turned draws, so a frame mixing the two never waits for the queue (what it reads is kept in
// the queued draw: the blend, and the picture's draw cache, whatever happens to the picture).
void Blit(Surface& src, bool useAlpha, int x, int y, bool mirror)
{
    ScreenSettled().MarkStale();
    Surface& dst = BackScreenKeepingMap();
    const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(int64_t(x) + src.w, dst.w);
    const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(int64_t(y) + src.h, dst.h);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    std::shared_ptr<DrawCache> cache;
    if (useAlpha) {
        CacheOf(src);
        cache = src.drawCache;
    }
    const uint32_t* texels = cache ? cache->premultiplied.data() : src.px.data();
    const bool opaque = !cache || cache->opaque;
    const int n = int(x1 - x0);
    const int sx = int(x0 - x);
    auto rows = [keep = std::move(cache), st = State(), texels, opaque, n, sx, y, mirror, x0, srcW = src.w,
                 px = dst.px.data(), w = dst.w](int ya, int yb) {
        uint32_t* buf = RowBuffer(tRow, size_t(w));
        for (int yy = ya; yy < yb; ++yy) {
            const uint32_t* row = &texels[size_t(yy - y) * srcW];
            uint32_t* out = &px[size_t(yy) * w + size_t(x0)];
            if (!mirror) {
                BlendRow(out, row + sx, n, opaque, st);
                continue;
            }
            for (int i = 0; i < n; ++i) buf[i] = row[srcW - 1 - (sx + i)];
            BlendRow(out, buf, n, opaque, st);
        }
    };
    QueueRows(int(y0), int(y1), (long long)n * (y1 - y0), std::move(rows));
    src.queuedReads = DrawsQueued();
}

bool Prepare(int handle, int trans, Sampling& sm)
{
    Surface* s = GetSurface(handle);
    if (s == nullptr || s->w <= 0 || s->h <= 0) {
        return false;
    }
    sm.src = s;
    sm.useAlpha = trans != 0 && s->hasAlpha;
    sm.cache = sm.useAlpha ? &CacheOf(*s) : nullptr;
    sm.bilinear = State().drawMode == 1;
    return true;
}

// Whether the current blend leaves the screen untouched whatever is drawn.
bool DrawsNothing()
{
    const DrawState& st = State();
    return !DrawingOn() || (st.blendMode != DX_BLENDMODE_NOBLEND && st.blendStrength == 0);
}

// Solid rectangle [x0, x1) x [y0, y1) already clipped, in colour rgb under the current blend.
void FillRect(int x0, int y0, int x1, int y1, uint32_t rgb)
{
    Surface& dst = BackScreen();
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    uint32_t* buf = RowBuffer(tRow, size_t(dst.w));
    std::fill(buf, buf + (x1 - x0), rgb | 0xFF000000u);
    for (int y = y0; y < y1; ++y) {
        BlendRow(&dst.px[size_t(y) * dst.w + x0], buf, x1 - x0, true);
    }
}

}  // namespace

namespace {

// One blend of premultiplied source lanes p over screen lanes d, any lane width; the formulas are
// those of BlendOne, so every width gives the same bytes.
template <class V>
struct BlendConstants {
    V sv;         // strength
    V bright;     // brightness of b, g, r; 255 for alpha
    V v255;       // 255 everywhere
    V alphaLanes; // 255 in alpha lanes only
};

template <int Mode, bool Opaque, bool FullBright, class V>
__attribute__((always_inline)) inline V BlendLanes(V p, V d, const BlendConstants<V>& k_)
{
    const V sv = k_.sv, bright = k_.bright, v255 = k_.v255;
    V c = v255;
    if constexpr (!Opaque) c = AlphaSpread(p);
    if constexpr (!FullBright) p = Div255(p * bright);
    V r;
    if constexpr (Mode == DX_BLENDMODE_ALPHA) {
        const V k = Opaque ? sv : Div255(c * sv);
        r = Div255(d * (v255 - k) + p * sv);
    } else if constexpr (Mode == DX_BLENDMODE_ADD) {
        r = d + Div255(p * sv);
    } else if constexpr (Mode == DX_BLENDMODE_SUB) {
        const V t = Div255(p * sv);
        r = t > d ? V{} : d - t;
    } else if constexpr (Mode == DX_BLENDMODE_MUL) {
        r = d - Div255(d * Div255(sv * (c - p)));
    } else {
        r = Div255(d * (v255 - c)) + p;
    }
    // The screen is opaque: its alpha lanes are simply set to 255 again.
    return r | k_.alphaLanes;
}

#ifdef KIT_HAVE_AVX2
// Eight pixels at a time in AVX2 lanes; returns how many pixels were done.
template <int Mode, bool Opaque, bool FullBright>
KIT_AVX2_FN int BlendSpanAvx2(uint32_t* dst, const uint32_t* src, int n, int s, int br, int bg, int bb)
{
    const int16_t b = int16_t(bb), g = int16_t(bg), r = int16_t(br);
    const BlendConstants<U16x16> k{
        U16x16(_mm256_set1_epi16(int16_t(s))),
        U16x16(_mm256_setr_epi16(b, g, r, 255, b, g, r, 255, b, g, r, 255, b, g, r, 255)),
        U16x16(_mm256_set1_epi16(255)),
        U16x16(_mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255)),
    };
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        U16x16 p0, p1, d0, d1;
        Widen8(src + i, p0, p1);
        Widen8(dst + i, d0, d1);
        NarrowSaturate8(dst + i, BlendLanes<Mode, Opaque, FullBright>(p0, d0, k),
                        BlendLanes<Mode, Opaque, FullBright>(p1, d1, k));
    }
    return i;
}
#endif

#ifdef KIT_HAVE_AVX512
// GCC 12's own AVX-512 headers fill lanes they leave undefined on purpose from an uninitialised
// value and then warn about it wherever they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The constants of a blend at strength s and brightness (br, bg, bb) in 32 lanes.
KIT_AVX512 BlendConstants<U16x32> BlendConstants32(int s, int br, int bg, int bb)
{
    const uint16_t b = uint16_t(bb), g = uint16_t(bg), r = uint16_t(br);
    return {
        U16x32{} + uint16_t(s),
        U16x32{b, g, r, 255, b, g, r, 255, b, g, r, 255, b, g, r, 255,
               b, g, r, 255, b, g, r, 255, b, g, r, 255, b, g, r, 255},
        U16x32{} + uint16_t(255),
        U16x32{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,
               0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255},
    };
}

// Sixteen pixels at a time in AVX-512 lanes, the last few under a mask; does all n.
template <int Mode, bool Opaque, bool FullBright>
KIT_AVX512_FN void BlendSpanAvx512(uint32_t* dst, const uint32_t* src, int n, int s, int br, int bg, int bb)
{
    const BlendConstants<U16x32> k = BlendConstants32(s, br, bg, bb);
    for (int i = 0; i < n; i += 16) {
        const __mmask16 m = n - i >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << (n - i)) - 1);
        U16x32 p0, p1, d0, d1;
        Widen16(src + i, m, p0, p1);
        Widen16(dst + i, m, d0, d1);
        NarrowSaturate16(dst + i, m, BlendLanes<Mode, Opaque, FullBright>(p0, d0, k),
                         BlendLanes<Mode, Opaque, FullBright>(p1, d1, k));
    }
}
#pragma GCC diagnostic pop
#endif

#ifdef KIT_HAVE_AVX512
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Samples n pixels of a row (as SampleBilinear) and blends them onto dst straight from the lanes,
// sixteen at a time, the last few under a mask; the samples are stored at kept unless it is null.
// The samples never go through memory on their way to the blend (a load of what was just stored
// under a mask waits for the store to leave). Where the map magnifies they come from a window of
// the picture, C x R texels (see SixteensAvx512; C = 0: no window).
template <int C, int R, int Mode, bool Opaque, bool FullBright>
KIT_AVX512_FN void SampleBlendAvx512(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv,
                                     int n, uint32_t* kept, uint32_t* dst, int s, int br, int bg, int bb)
{
    const BlendConstants<U16x32> k = BlendConstants32(s, br, bg, bb);
    SixteensAvx512<C, R> row(px, w, h, u, v, du, dv);
    for (int i = 0; i < n; i += 16) {
        const __mmask16 m = FirstLanes(n - i);
        __m512i p0, p1;
        row.Next(p0, p1);
        if (kept != nullptr) _mm512_mask_storeu_epi32(kept + i, m, _mm512_packus_epi16(p0, p1));
        U16x32 d0, d1;
        Widen16(dst + i, m, d0, d1);
        NarrowSaturate16(dst + i, m, BlendLanes<Mode, Opaque, FullBright>(U16x32(p0), d0, k),
                         BlendLanes<Mode, Opaque, FullBright>(U16x32(p1), d1, k));
    }
}

// SampleBlendAvx512 with the window the row's steps allow.
template <int Mode, bool Opaque, bool FullBright>
void SampleBlendAnyWindow(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv, int n,
                          uint32_t* kept, uint32_t* dst, int s, int br, int bg, int bb)
{
    WithWindow(WindowFor(w, h, du, dv), [&]<int C, int R>() {
        SampleBlendAvx512<C, R, Mode, Opaque, FullBright>(px, w, h, u, v, du, dv, n, kept, dst, s, br, bg, bb);
    });
}
#pragma GCC diagnostic pop

#endif

// Sixteen pixels at a time where the processor has AVX-512; else eight at a time where it has
// AVX2, then four and two in SSE2 lanes, then any odd last pixel one by one.
template <int Mode, bool Opaque, bool FullBright>
void BlendSpan(uint32_t* dst, const uint32_t* src, int n, int s, int br, int bg, int bb)
{
    constexpr bool fullBright = FullBright;
    const uint16_t b = uint16_t(bb), g = uint16_t(bg), r = uint16_t(br);
    const BlendConstants<U16x8> k{Splat(uint16_t(s)), U16x8{b, g, r, 255, b, g, r, 255}, Splat(255),
                                  U16x8{0, 0, 0, 255, 0, 0, 0, 255}};
    const auto blend = [&](U16x8 p, U16x8 d) { return BlendLanes<Mode, Opaque, FullBright>(p, d, k); };
    int i = 0;
#ifdef KIT_HAVE_AVX512
    if (SimdLevel() >= 3) {
        BlendSpanAvx512<Mode, Opaque, FullBright>(dst, src, n, s, br, bg, bb);
        return;
    }
#endif
#ifdef KIT_HAVE_AVX2
    if (n >= 8 && SimdLevel() >= 2) i = BlendSpanAvx2<Mode, Opaque, FullBright>(dst, src, n, s, br, bg, bb);
#endif
    for (; i + 4 <= n; i += 4) {
        U16x8 p0, p1, d0, d1;
        Widen4(src + i, p0, p1);
        Widen4(dst + i, d0, d1);
        NarrowSaturate4(dst + i, blend(p0, d0), blend(p1, d1));
    }
    for (; i + 2 <= n; i += 2) {
        NarrowSaturate(dst + i, blend(Widen(src + i), Widen(dst + i)));
    }
    for (; i < n; ++i) {
        const uint32_t p = src[i];
        const int c = Opaque ? 255 : int(p >> 24);
        int pr = int((p >> 16) & 0xFF), pg = int((p >> 8) & 0xFF), pb = int(p & 0xFF);
        if (!fullBright) {
            pr = Div255(pr * br);
            pg = Div255(pg * bg);
            pb = Div255(pb * bb);
        }
        dst[i] = BlendOne(dst[i], pr, pg, pb, c, Mode, s) | 0xFF000000u;
    }
}

// Calls kernel.template operator()<Mode, Opaque, FullBright>() for the blend mode (the two
// multiplies share one kernel), whether every coverage is whole, and whether the brightness is full.
template <class Kernel>
void DispatchBlend(int mode, bool opaque, bool full, const Kernel& kernel)
{
    const auto byLook = [&]<int Mode>() {
        if (opaque) {
            if (full) {
                kernel.template operator()<Mode, true, true>();
            } else {
                kernel.template operator()<Mode, true, false>();
            }
        } else if (full) {
            kernel.template operator()<Mode, false, true>();
        } else {
            kernel.template operator()<Mode, false, false>();
        }
    };
    switch (mode) {
    case DX_BLENDMODE_ALPHA:
        byLook.template operator()<DX_BLENDMODE_ALPHA>();
        break;
    case DX_BLENDMODE_ADD:
        byLook.template operator()<DX_BLENDMODE_ADD>();
        break;
    case DX_BLENDMODE_SUB:
        byLook.template operator()<DX_BLENDMODE_SUB>();
        break;
    case DX_BLENDMODE_MUL:
    case DX_BLENDMODE_MULA:
        byLook.template operator()<DX_BLENDMODE_MUL>();
        break;
    default:
        byLook.template operator()<DX_BLENDMODE_NOBLEND>();
        break;
    }
}

// Samples n pixels of a turned or scaled draw bilinearly (as SampleRow) and blends them (as
// BlendRow, under the draw state st) in one pass, where the processor has AVX-512; the samples are
// also stored at kept unless it is null. Returns false, having done nothing, where that pass cannot take the row.
bool SampleAndBlendRow(const Sampling& sm, int64_t u, int64_t v, int64_t du, int64_t dv, int n, uint32_t* kept,
                       uint32_t* dst, bool opaque, const DrawState& st)
{
#ifdef KIT_HAVE_AVX512
    const Surface& src = *sm.src;
    if (SimdLevel() < 3 || !sm.bilinear || src.w < 2 || src.h < 2 || n <= 0) return false;
    // The lanes past the row's end are sampled too (and not kept): their positions must fit.
    const int64_t last = int64_t((n + 15) & ~15) - 1;
    if (!FitsLanes(u, u + last * du) || !FitsLanes(v, v + last * dv)) return false;
    const int mode = st.blendMode;
    const int s = mode == DX_BLENDMODE_NOBLEND ? 255 : st.blendStrength;
    const uint32_t* px = sm.Texels();
    const int br = st.brightR, bg = st.brightG, bb = st.brightB;
    DispatchBlend(mode, opaque, br == 255 && bg == 255 && bb == 255, [&]<int Mode, bool Opaque, bool FullBright>() {
        SampleBlendAnyWindow<Mode, Opaque, FullBright>(px, src.w, src.h, u, v, du, dv, n, kept, dst, s, br, bg, bb);
    });
    return true;
#else
    (void)sm, (void)u, (void)v, (void)du, (void)dv, (void)n, (void)kept, (void)dst, (void)opaque, (void)st;
    return false;
#endif
}

}  // namespace

void BlendRow(uint32_t* dst, const uint32_t* src, int n, bool opaque)
{
    BlendRow(dst, src, n, opaque, State());
}

void BlendRow(uint32_t* dst, const uint32_t* src, int n, bool opaque, const DrawState& st)
{
    const int mode = st.blendMode;
    const int s = mode == DX_BLENDMODE_NOBLEND ? 255 : st.blendStrength;
    const int br = st.brightR, bg = st.brightG, bb = st.brightB;
    if (opaque && br == 255 && bg == 255 && bb == 255 &&
        (mode == DX_BLENDMODE_NOBLEND || (mode == DX_BLENDMODE_ALPHA && s == 255))) {
        CopyOpaque(dst, src, n);
        return;
    }
    DispatchBlend(mode, opaque, br == 255 && bg == 255 && bb == 255, [&]<int Mode, bool Opaque, bool FullBright>() {
        BlendSpan<Mode, Opaque, FullBright>(dst, src, n, s, br, bg, bb);
    });
}

void BlendPixel(uint32_t& dst, uint32_t srcRgb, int coverage)
{
    BlendPixel(dst, srcRgb, coverage, State());
}

void BlendPixel(uint32_t& dst, uint32_t srcRgb, int coverage, const DrawState& st)
{
    const int c = Clamp255(coverage);
    if (c == 0) {
        return;
    }
    const uint32_t p = Premultiply((uint32_t(c) << 24) | (srcRgb & 0x00FFFFFFu));
    BlendRow(&dst, &p, 1, false, st);
}

}  // namespace kit

using namespace kit;

// ---- 5. drawing

int DrawGraph(int x, int y, int handle, int trans)
{
    Record("DrawGraph(%d, %d, %d, %d)", x, y, handle, trans);
    Sampling sm{};
    if (!Prepare(handle, trans, sm)) return -1;
    const double w = sm.src->w, h = sm.src->h;
    DrawHookScope hook("DrawGraph", handle, trans, {{double(x), double(y)}, {x + w, double(y)}, {x + w, y + h}, {double(x), y + h}});
    if (!DrawsNothing()) Blit(*sm.src, sm.useAlpha, x, y, false);
    return 0;
}

int DrawTurnGraph(int x, int y, int handle, int trans)
{
    Record("DrawTurnGraph(%d, %d, %d, %d)", x, y, handle, trans);
    Sampling sm{};
    if (!Prepare(handle, trans, sm)) return -1;
    const double w = sm.src->w, h = sm.src->h;
    DrawHookScope hook("DrawTurnGraph", handle, trans, {{x + w, double(y)}, {double(x), double(y)}, {double(x), y + h}, {x + w, y + h}});
    if (!DrawsNothing()) Blit(*sm.src, sm.useAlpha, x, y, true);
    return 0;
}

int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int trans)
{
    Record("DrawExtendGraph(%d, %d, %d, %d, %d, %d)", x1, y1, x2, y2, handle, trans);
    Sampling sm{};
    if (!Prepare(handle, trans, sm)) return -1;
    DrawHookScope hook("DrawExtendGraph", handle, trans,
                         {{double(x1), double(y1)}, {double(x2), double(y1)}, {double(x2), double(y2)}, {double(x1), double(y2)}});
    if (DrawsNothing()) return 0;
    if (int64_t(x2) - x1 == sm.src->w && int64_t(y2) - y1 == sm.src->h) {
        Blit(*sm.src, sm.useAlpha, x1, y1, false);
        return 0;
    }
    // A reversed rectangle mirrors the picture, as the map from its corners says.
    const Point c[4] = {{double(x1), double(y1)}, {double(x2), double(y1)}, {double(x2), double(y2)},
                        {double(x1), double(y2)}};
    FillPicture(sm, c);
    return 0;
}

int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int trans, int turn)
{
    Record("DrawRotaGraph(%d, %d, %g, %g, %d, %d, %d)", x, y, scale, angle, handle, trans, turn);
    Sampling sm{};
    if (!Prepare(handle, trans, sm)) return -1;
    if (DrawsNothing() || !std::isfinite(scale) || !std::isfinite(angle) || scale == 0.0) return 0;
    // Beyond this a single texel covers the whole screen whatever the scale, and the corner
    // arithmetic stays finite.
    constexpr double kMaxScale = 1e9;
    scale = std::clamp(scale, -kMaxScale, kMaxScale);
    const double hw = sm.src->w / 2.0, hh = sm.src->h / 2.0;
    if (angle == 0.0 && scale == 1.0 && !turn && hw == std::floor(hw) && hh == std::floor(hh)) {
        DrawHookScope hook("DrawRotaGraph", handle, trans,
                             {{x - hw, y - hh}, {x + hw, y - hh}, {x + hw, y + hh}, {x - hw, y + hh}});
        Blit(*sm.src, sm.useAlpha, int(int64_t(x) - int64_t(hw)), int(int64_t(y) - int64_t(hh)), false);
        return 0;
    }
    const double cs = std::cos(angle) * scale, sn = std::sin(angle) * scale;
    const double mirror = turn ? -1.0 : 1.0;
    // Picture corners about the centre, mirrored first, then turned and scaled.
    const double ox[4] = {-hw, hw, hw, -hw}, oy[4] = {-hh, -hh, hh, hh};
    Point c[4];
    double corners[4][2];
    for (int i = 0; i < 4; ++i) {
        const double px = ox[i] * mirror, py = oy[i];
        c[i] = {x + px * cs - py * sn, y + px * sn + py * cs};
        corners[i][0] = c[i].x;
        corners[i][1] = c[i].y;
    }
    DrawHookScope hook("DrawRotaGraph", handle, trans, corners);
    FillPicture(sm, c);
    return 0;
}

int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans)
{
    Record("DrawModiGraph(%d, %d, %d, %d, %d, %d, %d, %d, %d, %d)", x1, y1, x2, y2, x3, y3, x4, y4, handle, trans);
    Sampling sm{};
    if (!Prepare(handle, trans, sm)) return -1;
    if (DrawsNothing()) return 0;
    const double w = sm.src->w, h = sm.src->h;
    DrawHookScope hook("DrawModiGraph", handle, trans,
                         {{double(x1), double(y1)}, {double(x2), double(y2)}, {double(x3), double(y3)}, {double(x4), double(y4)}});
    const Point p1{double(x1), double(y1)}, p2{double(x2), double(y2)};
    const Point p3{double(x3), double(y3)}, p4{double(x4), double(y4)};
    // Two triangles, each mapped affinely from its half of the picture.
    const Point ta[3] = {p1, p2, p3}, sa[3] = {{0, 0}, {w, 0}, {w, h}};
    const Point tb[3] = {p1, p3, p4}, sb[3] = {{0, 0}, {w, h}, {0, h}};
    AffineMap m;
    if (SolveMap(ta, sa, m)) FillPolygon(sm, ta, 3, m);
    if (SolveMap(tb, sb, m)) FillPolygon(sm, tb, 3, m);
    return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill)
{
    Record("DrawBox(%d, %d, %d, %d, %u, %d)", x1, y1, x2, y2, colour, fill);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2 || DrawsNothing()) return 0;
    DrawHookScope hook("DrawBox", x1, y1, x2, y2, colour, fill);
    const int W = BackScreen().w, H = BackScreen().h;
    auto cx = [W](int64_t v) { return int(std::clamp<int64_t>(v, 0, W)); };
    auto cy = [H](int64_t v) { return int(std::clamp<int64_t>(v, 0, H)); };
    const uint32_t rgb = colour & 0x00FFFFFFu;
    if (fill) {
        FillRect(cx(x1), cy(y1), cx(x2), cy(y2), rgb);
        return 0;
    }
    // The one-pixel outline of the same rectangle, each pixel once.
    FillRect(cx(x1), cy(y1), cx(x2), cy(int64_t(y1) + 1), rgb);
    if (int64_t(y2) - 1 > y1) {
        FillRect(cx(x1), cy(int64_t(y2) - 1), cx(x2), cy(y2), rgb);
    }
    if (int64_t(y2) - 1 > int64_t(y1) + 1) {
        FillRect(cx(x1), cy(int64_t(y1) + 1), cx(int64_t(x1) + 1), cy(int64_t(y2) - 1), rgb);
        if (int64_t(x2) - 1 > x1) {
            FillRect(cx(int64_t(x2) - 1), cy(int64_t(y1) + 1), cx(x2), cy(int64_t(y2) - 1), rgb);
        }
    }
    return 0;
}

int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour, int thickness)
{
    Record("DrawLine(%d, %d, %d, %d, %u, %d)", x1, y1, x2, y2, colour, thickness);
    if (DrawsNothing()) return 0;
    DrawHookScope hook("DrawLine", x1, y1, x2, y2, colour);
    Surface& dst = BackScreen();
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int64_t steps = std::max(adx, ady);
    if (steps == 0) return 0;  // the end point is excluded, so a point draws nothing
    const uint32_t px = (colour & 0x00FFFFFFu) | 0xFF000000u;
    // Step i of the major axis lands on minor offset round(i * d_minor / steps); only the steps
    // whose major coordinate is on the screen are visited.
    const bool xMajor = adx >= ady;
    const int64_t major0 = xMajor ? x1 : y1;
    const int64_t dir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t limit = xMajor ? dst.w : dst.h;
    int64_t iLo = 0, iHi = steps;  // [iLo, iHi)
    if (dir > 0) {
        iLo = std::max(iLo, -major0);
        iHi = std::min(iHi, limit - major0);
    } else {
        iLo = std::max(iLo, major0 - (limit - 1));
        iHi = std::min(iHi, major0 + 1);
    }
    const int64_t dMinor = xMajor ? dy : dx;
    const int64_t minor0 = xMajor ? y1 : x1;
    for (int64_t i = iLo; i < iHi; ++i) {
        const __int128 num = __int128(i) * dMinor * 2 + steps;
        __int128 q = num / (2 * steps);
        if (num < 0 && q * 2 * steps != num) --q;  // floor division
        const int64_t minor = minor0 + int64_t(q);
        const int64_t major = major0 + dir * i;
        const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
        if (x < 0 || y < 0 || x >= dst.w || y >= dst.h) continue;
        BlendRow(&dst.px[size_t(y) * dst.w + size_t(x)], &px, 1, true);
    }
    return 0;
}

unsigned int GetColor(int r, int g, int b)
{
    Record("GetColor(%d, %d, %d)", r, g, b);
    return (unsigned(r & 0xFF) << 16) | (unsigned(g & 0xFF) << 8) | unsigned(b & 0xFF);
}

// ---- 6. blend and brightness

int SetDrawBlendMode(int mode, int strength)
{
    Record("SetDrawBlendMode(%d, %d)", mode, strength);
    switch (mode) {
    case DX_BLENDMODE_NOBLEND:
    case DX_BLENDMODE_ALPHA:
    case DX_BLENDMODE_ADD:
    case DX_BLENDMODE_SUB:
    case DX_BLENDMODE_MUL:
    case DX_BLENDMODE_MULA:
        break;
    default:
        return -1;
    }
    State().blendMode = mode;
    State().blendStrength = Clamp255(strength);
    return 0;
}

int SetDrawBright(int r, int g, int b)
{
    Record("SetDrawBright(%d, %d, %d)", r, g, b);
    State().brightR = Clamp255(r);
    State().brightG = Clamp255(g);
    State().brightB = Clamp255(b);
    return 0;
}

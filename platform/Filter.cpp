// GraphFilterBlt: level correction, Gaussian blur and down-scaling of pictures and off-screens.
// They work on pixels directly, ignoring blend mode and brightness; levels and blur may work in place.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>


#include "Kit.h"
#include "KitPrivate.h"
#include "KitSimd.h"

namespace kit {

namespace {


// Per channel: t = clamp((v - inMin) / (inMax - inMin), 0, 1); v' = outMin + (outMax - outMin) t^(100 / gamma).
int Levels(const Surface& src, Surface& dst, int inMin, int inMax, int gamma100, int outMin, int outMax)
{
    if (gamma100 <= 0) {
        return -1;
    }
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
    const size_t n = src.px.size();
    const uint32_t alphaOr = dst.hasAlpha ? 0u : 0xFF000000u;
    const uint32_t* in = src.px.data();
    uint32_t* out = dst.px.data();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = in[i];
        out[i] = (p & 0xFF000000u) | alphaOr | (uint32_t(lut[(p >> 16) & 0xFF]) << 16) |
                 (uint32_t(lut[(p >> 8) & 0xFF]) << 8) | lut[p & 0xFF];
    }
    return 0;
}

// ---- Gaussian blur: three successive box blurs per direction (a close, cheap Gaussian), computed
// on 16-bit lanes. The sums of the three passes are kept whole and divided once per direction, so
// the product of the three box widths stays within 255 and no rounding happens between passes.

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
// arithmetic wraps, which leaves every window sum exact since it fits in 16 bits.
void BoxRun(const U16x8* in, U16x8* out, int n, int r)
{
    U16x8 acc = in[0] * uint16_t(r + 1);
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
        U16x8 d = in[x + r + 1] - in[x - r];
        // Keeps the compiler from reassociating into a two-step dependency chain on acc.
        asm("" : "+x"(d));
        acc += d;
    }
    for (; x < n; ++x) {
        out[x] = acc;
        acc += in[std::min(x + r + 1, n - 1)] - in[std::max(x - r, 0)];
    }
}

thread_local std::vector<U16x8> tRowA, tRowB;
thread_local std::vector<uint32_t> tMid;
thread_local std::vector<U16x8> tStripA, tStripB;

// Rows, two at a time: lanes 0..3 hold a pixel of row y, lanes 4..7 the same pixel of row y + 1.
void BlurRows(const uint32_t* src, uint32_t* dst, int w, int h, const BoxPlan& plan)
{
    if (tRowA.size() < size_t(w)) tRowA.resize(size_t(w));
    if (tRowB.size() < size_t(w)) tRowB.resize(size_t(w));
    U16x8* a = tRowA.data();
    U16x8* b = tRowB.data();
    for (int y = 0; y < h; y += 2) {
        const uint32_t* r0 = src + size_t(y) * w;
        const uint32_t* r1 = src + size_t(std::min(y + 1, h - 1)) * w;
        for (int x = 0; x < w; ++x) {
            uint8_t pair[8];
            std::memcpy(pair, r0 + x, 4);
            std::memcpy(pair + 4, r1 + x, 4);
            a[x] = Widen(pair);
        }
        BoxRun(a, b, w, plan.radius[0]);
        BoxRun(b, a, w, plan.radius[1]);
        BoxRun(a, b, w, plan.radius[2]);
        uint32_t* o0 = dst + size_t(y) * w;
        uint32_t* o1 = y + 1 < h ? dst + size_t(y + 1) * w : nullptr;
        for (int x = 0; x < w; ++x) {
            uint8_t pair[8];
            Narrow(pair, MulHigh(b[x] + plan.bias, plan.multiplier));
            std::memcpy(o0 + x, pair, 4);
            if (o1 != nullptr) std::memcpy(o1 + x, pair + 4, 4);
        }
    }
}

// One vertical running box sum over a strip of nv lane groups per row: out row y = sum of in rows
// y - r .. y + r, edges clamped.
void BoxColumns(const U16x8* in, U16x8* out, int h, int nv, int r)
{
    // Eight lane groups (16 pixels) at a time, their sums held in registers down the strip.
    for (int j0 = 0; j0 < nv; j0 += 8) {
        const int m = std::min(8, nv - j0);
        U16x8 acc[8];
        for (int j = 0; j < m; ++j) {
            U16x8 s = in[j0 + j] * uint16_t(r + 1);
            for (int k = 1; k <= r; ++k) s += in[size_t(std::min(k, h - 1)) * nv + j0 + j];
            acc[j] = s;
        }
        for (int y = 0; y < h; ++y) {
            const U16x8* add = in + size_t(std::min(y + r + 1, h - 1)) * nv + j0;
            const U16x8* sub = in + size_t(std::max(y - r, 0)) * nv + j0;
            U16x8* o = out + size_t(y) * nv + j0;
            if (m == 8) {
                for (int j = 0; j < 8; ++j) {
                    o[j] = acc[j];
                    acc[j] += add[j] - sub[j];
                }
            } else {
                for (int j = 0; j < m; ++j) {
                    o[j] = acc[j];
                    acc[j] += add[j] - sub[j];
                }
            }
        }
    }
}

// Columns, in strips of 64 pixels so the intermediate sums stay in cache.
void BlurColumns(const uint32_t* src, uint32_t* dst, int w, int h, const BoxPlan& plan)
{
    constexpr int kStrip = 64;
    const size_t stripLanes = size_t(h) * (kStrip / 2);
    if (tStripA.size() < stripLanes) tStripA.resize(stripLanes);
    if (tStripB.size() < stripLanes) tStripB.resize(stripLanes);
    U16x8* sa = tStripA.data();
    U16x8* sb = tStripB.data();
    for (int x0 = 0; x0 < w; x0 += kStrip) {
        const int cols = std::min(kStrip, w - x0);
        const int pairs = cols / 2;
        const int nv = (cols + 1) / 2;  // an odd last column is padded
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = reinterpret_cast<const uint8_t*>(src + size_t(y) * w + x0);
            U16x8* o = sb + size_t(y) * nv;
            for (int j = 0; j < pairs; ++j) o[j] = Widen(row + 8 * j);
            if (pairs < nv) {
                uint8_t pair[8] = {0, 0, 0, 0, 0, 0, 0, 0};
                std::memcpy(pair, row + 8 * pairs, 4);
                o[pairs] = Widen(pair);
            }
        }
        BoxColumns(sb, sa, h, nv, plan.radius[0]);
        BoxColumns(sa, sb, h, nv, plan.radius[1]);
        BoxColumns(sb, sa, h, nv, plan.radius[2]);
        for (int y = 0; y < h; ++y) {
            uint8_t* row = reinterpret_cast<uint8_t*>(dst + size_t(y) * w + x0);
            const U16x8* in = sa + size_t(y) * nv;
            for (int j = 0; j < pairs; ++j) Narrow(row + 8 * j, MulHigh(in[j] + plan.bias, plan.multiplier));
            if (pairs < nv) {
                uint8_t pair[8];
                Narrow(pair, MulHigh(in[pairs] + plan.bias, plan.multiplier));
                std::memcpy(row + 8 * pairs, pair, 4);
            }
        }
    }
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
    const double sigma = strength100 / 100.0;
    const BoxPlan plan = PlanBoxes(sigma, std::max(1, 2 * pixelWidth));
    if (tMid.size() < dst.px.size()) tMid.resize(dst.px.size());
    BlurRows(dst.px.data(), tMid.data(), w, h, plan);
    // An opaque surface stays opaque: a flat alpha of 255 blurs to 255 exactly.
    BlurColumns(tMid.data(), dst.px.data(), w, h, plan);
    return 0;
}

// Each destination pixel is the rounded average of a divisor x divisor block of the source.
int DownScale(const Surface& src, Surface& dst, int divisor)
{
    if (divisor <= 0 || &src == &dst) {
        return -1;
    }
    const int w = std::min(dst.w, src.w / divisor);
    const int h = std::min(dst.h, src.h / divisor);
    const uint32_t area = uint32_t(divisor) * uint32_t(divisor);
    const uint32_t alphaOr = dst.hasAlpha ? 0u : 0xFF000000u;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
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
                p |= ((sum[c] + area / 2) / area) << (8 * c);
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

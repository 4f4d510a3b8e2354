// GraphFilterBlt: level correction, Gaussian blur and down-scaling of pictures and off-screens.
// They work on pixels directly, ignoring blend mode and brightness; levels and blur may work in place.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "Kit.h"
#include "KitPrivate.h"

namespace kit {

namespace {

thread_local std::vector<uint16_t> tPlane;
thread_local std::vector<uint16_t> tLine;
thread_local std::vector<uint32_t> tAcc;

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

// Box widths (odd) of three successive box blurs whose combined variance is close to sigma^2.
void BoxWidths(double sigma, int maxRadius, int widths[3])
{
    const int n = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int wl = int(std::floor(ideal));
    if (wl % 2 == 0) --wl;
    if (wl < 1) wl = 1;
    const int wu = wl + 2;
    const double mIdeal = (12.0 * sigma * sigma - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4.0);
    const int m = int(std::lround(mIdeal));
    for (int i = 0; i < n; ++i) {
        int w = i < m ? wl : wu;
        w = std::min(w, 2 * maxRadius + 1);
        widths[i] = w;
    }
}

// One box pass over count samples spaced by stride (4 interleaved channels per sample), edges
// clamped, from in to out (distinct buffers).
void BoxLine(const uint16_t* in, uint16_t* out, int count, int stride, int radius)
{
    const int width = 2 * radius + 1;
    const uint64_t recip = (uint64_t(1) << 24) / uint64_t(width) + 1;
    for (int c = 0; c < 4; ++c) {
        uint32_t sum = 0;
        for (int k = -radius; k <= radius; ++k) {
            sum += in[size_t(std::clamp(k, 0, count - 1)) * stride + c];
        }
        for (int i = 0; i < count; ++i) {
            out[size_t(i) * stride + c] = uint16_t((sum * recip + (uint64_t(1) << 23)) >> 24);
            const int add = std::min(i + radius + 1, count - 1);
            const int sub = std::max(i - radius, 0);
            sum += in[size_t(add) * stride + c];
            sum -= in[size_t(sub) * stride + c];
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
    const int maxRadius = std::max(1, std::min(2 * std::max(pixelWidth, 1), int(std::ceil(3 * sigma))));
    int widths[3];
    BoxWidths(sigma, maxRadius, widths);

    const size_t count = size_t(w) * h * 4;
    if (tPlane.size() < count) tPlane.resize(count);
    uint16_t* plane = tPlane.data();
    const size_t lineLen = size_t(std::max(w, h)) * 4;
    if (tLine.size() < 2 * lineLen) tLine.resize(2 * lineLen);
    uint16_t* a = tLine.data();
    uint16_t* b = a + lineLen;

    // Rows: expand, three box passes in a line buffer, store.
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = &dst.px[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            // 8 fractional bits between passes keep rounding from skewing the result.
            a[x * 4 + 0] = uint16_t((p & 0xFF) << 8);
            a[x * 4 + 1] = uint16_t(((p >> 8) & 0xFF) << 8);
            a[x * 4 + 2] = uint16_t(((p >> 16) & 0xFF) << 8);
            a[x * 4 + 3] = uint16_t((p >> 24) << 8);
        }
        BoxLine(a, b, w, 4, widths[0] / 2);
        BoxLine(b, a, w, 4, widths[1] / 2);
        BoxLine(a, plane + size_t(y) * w * 4, w, 4, widths[2] / 2);
    }
    // Columns, one at a time through the line buffer.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            std::memcpy(&a[y * 4], &plane[(size_t(y) * w + x) * 4], 8);
        }
        BoxLine(a, b, h, 4, widths[0] / 2);
        BoxLine(b, a, h, 4, widths[1] / 2);
        BoxLine(a, b, h, 4, widths[2] / 2);
        for (int y = 0; y < h; ++y) {
            const uint16_t* q = &b[y * 4];
            auto ch = [q](int c) { return uint32_t(std::min(255, (q[c] + 128) >> 8)); };
            uint32_t p = ch(0) | (ch(1) << 8) | (ch(2) << 16) | (ch(3) << 24);
            if (!dst.hasAlpha) p |= 0xFF000000u;
            dst.px[size_t(y) * w + x] = p;
        }
    }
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

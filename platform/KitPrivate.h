// Internals shared by the picture, drawing, filter and window parts of the kit layer (beyond
// KitInternal.h, which the text and sound parts also use).
#pragma once
#include <cstdint>
#include <vector>

#include "KitInternal.h"

namespace kit {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// Largest side accepted for a picture or off-screen.
constexpr int kMaxSide = 16384;

void ReleaseAllPictures();
// Window, input and pacing state back to their start values (test reset).
void ResetWindowState();
void SeedRandomFromClock(uint64_t seed);

// Rounded x / 255 for 0 <= x <= 65535.
inline int Div255(int x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Premultiplies a straight 0xAARRGGBB pixel by its own alpha (each channel rounded).
inline uint32_t Premultiply(uint32_t p)
{
    const uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    constexpr uint32_t kRB = 0x00FF00FFu;
    const auto div255 = [](uint32_t x) {
        x += 0x00800080u;
        x += (x >> 8) & kRB;
        return (x >> 8) & kRB;
    };
    const uint32_t rb = div255((p & kRB) * a);
    const uint32_t g = div255(((p >> 8) & 0xFFu) * a);
    return (a << 24) | rb | (g << 8);
}

// What turned and scaled draws keep of a picture drawn with its alpha: the pixels premultiplied,
// whether all are opaque, and, for tiles of 8 x 8 texels (more on pictures too large for the
// counts), how many hold any coverage, how many any texel
// that is not opaque and how many any texel without coverage (summed tables, so any rectangle of
// tiles is asked in four reads). Fully transparent samples leave the screen as it is under every
// blend mode, so spans over empty tiles are skipped, and spans over fully opaque tiles blend as
// opaque.
struct DrawCache {
    uint64_t generation = 0;  // a number no other cache made in this run has
    std::vector<uint32_t> premultiplied;
    bool opaque = false;
    int tileShift = 3;  // tiles of (1 << tileShift) texels square
    int tilesX = 0, tilesY = 0;
    // (tilesX + 1) x (tilesY + 1) sums from the top-left corner, the three counts in fields of
    // kCountBits bits of one word (a difference of sums is then the difference of each count).
    static constexpr int kCountBits = 21;
    std::vector<uint64_t> tileSums;
    // What the samples over the texels [x0, x1] x [y0, y1] (inside the picture) can be.
    enum Kind { kEmpty = 0, kSome = 1, kOpaque = 2, kEdge = 3 };
    // kEmpty: no texel has coverage; kOpaque: all are opaque; kEdge: some tiles have coverage and
    // some texels have none (shorter spans may find only one or the other); kSome: the rest.
    Kind Coverage(int x0, int y0, int x1, int y1) const
    {
        const size_t a = size_t(x0 >> tileShift), b = size_t(x1 >> tileShift) + 1;
        const size_t c = size_t(y0 >> tileShift), d = size_t(y1 >> tileShift) + 1;
        const size_t stride = size_t(tilesX) + 1;
        const uint64_t* top = &tileSums[c * stride];
        const uint64_t* bottom = &tileSums[d * stride];
        const uint64_t counts = bottom[b] - bottom[a] - top[b] + top[a];
        constexpr uint64_t kField = (uint64_t(1) << kCountBits) - 1;
        if ((counts & kField) == 0) return kEmpty;
        if (((counts >> kCountBits) & kField) == 0) return kOpaque;
        return (counts >> (2 * kCountBits)) == 0 ? kSome : kEdge;
    }

    // Bounds of the texels that can show, inclusive; empty when x0 > x1.
    struct Box {
        int16_t x0, y0, x1, y1;
    };
    // shown[0]: the texels with any coverage; shown[1 + t]: those with a colour channel
    // (premultiplied) above t. A bilinear sample is never brighter than the texels it mixes, so a
    // faint additive draw of a soft picture can leave out all but its bright middle.
    Box shown[257];

    // How many times in a row the samples a turned draw kept of the picture (to blend them again
    // in a draw through the same map) went unused, and the draws since that made it stop keeping
    // them (it tries again now and then).
    mutable uint8_t samplesUnused = 0, drawsNotKept = 0;
};
const DrawCache& CacheOf(Surface& s);

// Picture positions are 16.16 fixed point at pixel centres; a bilinear sample starts at the texel
// half a pixel up-left, with the weight rounded to the nearest 256th (hence the 0x80).
constexpr int kSampleBias = 0x8000 - 0x80;
// The bilinear sample of a premultiplied picture (w, h >= 2) at (u, v), edges repeated.
uint32_t SampleOne(const uint32_t* px, int w, int h, int64_t u, int64_t v);
// n samples along a row starting at (u, v), stepping by (du, dv).
void SampleBilinear(const uint32_t* px, int w, int h, int64_t u, int64_t v, int64_t du, int64_t dv, int n,
                    uint32_t* out);
// As many pixels of a resampled row as the widest lanes take in whole steps (0 without AVX2):
// pixel i is (row[s] (256 - f) + row[s + 1] f + 128) >> 8 per channel, s = starts[i] and f in
// lanes 4i .. 4i + 3 of weights. Returns the pixels done.
int ResamplePairs(const uint32_t* row, const int32_t* starts, const uint16_t* weights, int n, uint32_t* out);
// Widest vector lanes in use: 0 scalar, 1 SSE2, 2 AVX2, 3 AVX-512 (the widest the processor has by
// default).
int SimdLevel();
void SetSimdLevel(int level);

// Blends a row of premultiplied source pixels (alpha = coverage, colour = colour x coverage / 255)
// onto dst, a row of the back screen (opaque: its alpha stays 255), under the current blend mode,
// strength and brightness. opaque: every coverage is 255 whatever the source alpha bytes say.
void BlendRow(uint32_t* dst, const uint32_t* src, int n, bool opaque);
// The same under the blend of st (a queued draw's copy of the state when it was made).
void BlendRow(uint32_t* dst, const uint32_t* src, int n, bool opaque, const DrawState& st);

}  // namespace kit

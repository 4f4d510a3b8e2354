// Internals shared by the picture, drawing, filter and window parts of the kit layer (beyond
// KitInternal.h, which the text and sound parts also use).
#pragma once
#include <cstdint>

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

// Blends a row of premultiplied source pixels (alpha = coverage, colour = colour x coverage / 255)
// onto dst, a row of the back screen (opaque: its alpha stays 255), under the current blend mode,
// strength and brightness. opaque: every coverage is 255 whatever the source alpha bytes say.
void BlendRow(uint32_t* dst, const uint32_t* src, int n, bool opaque);

}  // namespace kit

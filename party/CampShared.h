// Small pieces the camp screens share beyond the CCampMenu class.
#pragma once

// Help line of top-menu entry 0..7.
const char* CampTopHelp(int entry);

// Blend values the way the kit takes them, 0..255.
inline int ClampBlend(int v)
{
    if (v < 0) return 0;
    if (v > 255) return 255;
    return v;
}

constexpr double kHalfTurn = 3.1415922;
constexpr double kDegree = 0.01745329;

#include "core/GlowPass.h"

#include <climits>
#include <cstdint>

#include "Kit.h"
#include "core/CGameSystem.h"

namespace {

constexpr int kLevelFilter = DX_GRAPH_FILTER_LEVEL;
constexpr int kGaussFilter = DX_GRAPH_FILTER_GAUSS;
constexpr int kDownScaleFilter = DX_GRAPH_FILTER_DOWN_SCALE;

void StretchOverScreen(int handle)
{
    DrawExtendGraph(0, 0, 800, 600, handle, 0);
}

// The kit clamps strengths to 0..255; the product only has to stay an int on the way there.
int Strength(int64_t v)
{
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// One reduced layer of the glow: shrink the bright pass, blur it and add it over the screen.
void AddGlowLayer(int brightPass, int reduced, int divisor, int strength)
{
    GraphFilterBlt(brightPass, reduced, kDownScaleFilter, divisor);
    GraphFilterBlt(reduced, reduced, kGaussFilter, 8, 400);
    SetDrawBlendMode(DX_BLENDMODE_ADD, strength);
    StretchOverScreen(reduced);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace

GlowScreens MakeGlowScreens()
{
    GlowScreens s;
    s.glowScreen = MakeScreen(800, 600, 0);
    s.glowScreen8 = MakeScreen(100, 75, 0);
    s.glowScreen4 = MakeScreen(200, 150, 0);
    s.glowScreen2 = MakeScreen(400, 300, 0);
    return s;
}

void GlowPass(const CGameSystem& system, const GlowScreens& screens)
{
    // Soft focus: the frame with its darkest levels cut away, under a blurred copy of itself.
    GetDrawScreenGraph(0, 0, 800, 600, screens.glowScreen, 1);
    GraphFilterBlt(screens.glowScreen, screens.glowScreen, kLevelFilter, 32, 255, 100, 0, 255);
    StretchOverScreen(screens.glowScreen);
    GraphFilterBlt(screens.glowScreen, screens.glowScreen, kGaussFilter, 8, 400);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, system.blurStrength);
    StretchOverScreen(screens.glowScreen);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // Glow: the bright parts, blurred at three sizes, the coarsest added strongest.
    GetDrawScreenGraph(0, 0, 800, 600, screens.glowScreen, 1);
    GraphFilterBlt(screens.glowScreen, screens.glowScreen, kLevelFilter, 150, 255, 32, 0, 255);
    int64_t glow = system.glowStrength;
    AddGlowLayer(screens.glowScreen, screens.glowScreen8, 8, Strength(6 * glow));
    AddGlowLayer(screens.glowScreen, screens.glowScreen4, 4, Strength(2 * glow));
    AddGlowLayer(screens.glowScreen, screens.glowScreen2, 2, Strength(glow));
}

// The soft-focus and glow post-effect: its kit calls and what it does to pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/GlowPass.h"
#include "tests/core/CoreTestSupport.h"

using coretest::Call;

namespace {

// Each test starts from a reset kit at draw mode 1, with a fresh game system, the four glow
// screens made and the draw screen cleared. TearDown turns recording off before anything else, so
// a test that stops while recording leaves nothing switched on for the next one.
class Glow : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        SetDrawMode(1);
        system = std::make_unique<CGameSystem>();
        screens = MakeGlowScreens();
        ClsDrawScreen();
    }
    void TearDown() override
    {
        KitTest_SetRecording(false);
        system.reset();
        KitTest_Reset();
    }

    std::unique_ptr<CGameSystem> system;
    GlowScreens screens;
};

using LogLines = std::vector<std::string>;

// Builds the exact call log GlowPass must make. The first nine lines grab the 800x600 screen into
// the glow screen, filter it and stretch it back, blur it, and draw it again at blend strength
// `blur`. The pass then grabs the result and filters it once more. Each layer adds five lines, so
// a pass is 9 + 3 × 5 = 24 lines.
LogLines ExpectedPass(const GlowScreens& s, int blur, int add8, int add4, int add2)
{
    const int g = s.glowScreen;
    auto stretch = [](int h) { return Call("DrawExtendGraph", {0, 0, 800, 600, h, 0}); };
    LogLines lines = {
        Call("GetDrawScreenGraph", {0, 0, 800, 600, g, 1}),
        Call("GraphFilterBlt", {g, g, 7, 32, 255, 100, 0, 255}),
        stretch(g),
        Call("GraphFilterBlt", {g, g, 1, 8, 400}),
        Call("SetDrawBlendMode", {1, blur}),
        stretch(g),
        Call("SetDrawBlendMode", {0, 0}),
        Call("GetDrawScreenGraph", {0, 0, 800, 600, g, 1}),
        Call("GraphFilterBlt", {g, g, 7, 150, 255, 32, 0, 255}),
    };
    struct Layer {
        int handle;
        int divisor;
        int strength;
    };
    // Layers run from the smallest screen to the largest, and each divisor matches its screen's
    // size: 800 / 8 = 100 and 600 / 8 = 75.
    const Layer layers[] = {{s.glowScreen8, 8, add8}, {s.glowScreen4, 4, add4}, {s.glowScreen2, 2, add2}};
    for (const Layer& l : layers) {
        // Each layer shrinks the glow screen by its divisor, blurs the small copy and adds it
        // stretched back to full size. The blend mode is reset after every layer, so the next
        // layer starts unblended.
        lines.push_back(Call("GraphFilterBlt", {g, l.handle, 2, l.divisor}));
        lines.push_back(Call("GraphFilterBlt", {l.handle, l.handle, 1, 8, 400}));
        lines.push_back(Call("SetDrawBlendMode", {2, l.strength}));
        lines.push_back(stretch(l.handle));
        lines.push_back(Call("SetDrawBlendMode", {0, 0}));
    }
    return lines;
}

TEST_F(Glow, OffScreensHaveTheFourSizes)
{
    struct Case {
        int handle;
        int w;
        int h;
    };
    const Case cases[] = {{screens.glowScreen, 800, 600},
                          {screens.glowScreen8, 100, 75},
                          {screens.glowScreen4, 200, 150},
                          {screens.glowScreen2, 400, 300}};
    for (const Case& c : cases) {
        int w = 0;
        int h = 0;
        GetGraphSize(c.handle, &w, &h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

// The add strengths are six, two and one times the glow strength, so glow 10 gives 60, 20 and 10.
// The blur strength goes through to the blend call unchanged.
TEST_F(Glow, FilterAndBlendSequenceFollowsTheStrengths)
{
    struct Case {
        int blur;
        int glow;
        int add8, add4, add2;
    };
    const Case cases[] = {
        {80, 10, 60, 20, 10},
        {0, 0, 0, 0, 0},
        {150, 50, 300, 100, 50},  // the kit clamps 300 to 255
    };
    for (const Case& c : cases) {
        system->blurStrength = c.blur;
        system->glowStrength = c.glow;
        // The log is cleared before each case, so only this case's calls are compared.
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        GlowPass(*system, screens);
        KitTest_SetRecording(false);
        // The glow strength is streamed on failure because it is not among ExpectedPass's
        // arguments.
        EXPECT_EQ(KitTest_TakeLog(), ExpectedPass(screens, c.blur, c.add8, c.add4, c.add2)) << c.glow;
    }
}

int BlueOf(uint32_t rgb)
{
    // The spot is pure white, so its blue channel alone tracks how much light reached a pixel.
    return static_cast<int>(rgb & 0xFF);
}

TEST_F(Glow, ABrightSpotSpreadsItsLight)
{
    // The spot spans x 390 to 410, so x 416 lies 6 pixels past its edge and x 440 lies 30 pixels
    // past it.
    DrawBox(390, 290, 410, 310, GetColor(255, 255, 255), 1);
    GlowPass(*system, screens);
    EXPECT_GT(BlueOf(KitTest_GetPixel(DX_SCREEN_BACK, 400, 300)), 200);
    // Light beyond the spot's edge, fading with distance; far corners stay dark.
    int near = BlueOf(KitTest_GetPixel(DX_SCREEN_BACK, 416, 300));
    int far = BlueOf(KitTest_GetPixel(DX_SCREEN_BACK, 440, 300));
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
    EXPECT_GT(near, far);
    // Comparing the whole pixel with 0 checks every channel, not just blue.
    EXPECT_EQ(KitTest_GetPixel(DX_SCREEN_BACK, 10, 10), 0u);
}

TEST_F(Glow, AFrameDarkerThanLevel32StaysBlack)
{
    // The background sits exactly at level 32 and the box lies below it, yet both must end black.
    // The pass draws its filtered copy over the whole screen, so the scene itself goes dark, not
    // only the added glow.
    DrawBox(0, 0, 800, 600, GetColor(32, 32, 32), 1);
    DrawBox(100, 100, 300, 300, GetColor(20, 30, 10), 1);
    GlowPass(*system, screens);
    const int points[][2] = {{0, 0}, {200, 200}, {400, 300}, {799, 599}, {100, 100}};
    for (auto& p : points) EXPECT_EQ(KitTest_GetPixel(DX_SCREEN_BACK, p[0], p[1]), 0u) << p[0] << "," << p[1];
}

}  // namespace

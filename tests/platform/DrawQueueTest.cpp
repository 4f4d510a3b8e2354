// Queued draws: turned and scaled draws are drawn later by bands of screen rows, so whatever reads
// or writes the screen, or changes or frees a picture, must find them landed first. Long runs of
// queued draws mixed with every other kind of operation give the one-thread pixels, on free
// drawing threads and on held ones (nothing is drawn until something waits for it, so a missing
// wait shows every time instead of now and then).
#include <algorithm>
#include <functional>
#include <vector>

#include "KitFixture.h"

namespace {

using DrawQueueTest = KitFixture;

std::vector<uint32_t> WholeScreen()
{
    std::vector<uint32_t> px;
    px.reserve(800 * 600);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) px.push_back(KitTest_GetPixel(DX_SCREEN_BACK, x, y));
    }
    return px;
}

void Fill(uint32_t rgb)
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawBox(0, 0, 800, 600, rgb, 1);
}

// A soft-edged sprite with alpha whose colours depend on `tint`, so a picture made again in its
// place draws differently.
int SoftSprite(int w, int h, uint32_t tint)
{
    const int pic = KitTest_MakePicture(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int edge = std::min({x, w - 1 - x, y, h - 1 - y});
            const uint32_t a = uint32_t(std::min(255, edge * 48));
            KitTest_SetPixel(pic, x, y, a << 24 | (uint32_t(x * 9) ^ tint) << 16 | uint32_t(y * 5 + tint) << 8 | 0x90u);
        }
    }
    return pic;
}

// An opaque picture with a gradient (the glow's layers are drawn stretched from such).
int Gradient(int w, int h)
{
    const int pic = MakeScreen(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) KitTest_SetPixel(pic, x, y, uint32_t(x * 4) << 16 | uint32_t(y * 3) << 8 | 0x20u);
    }
    return pic;
}

// How the drawing threads are set for a run.
struct Threads {
    const char* name;
    int count;
    bool held;
};

// The first differing pixel of a run against the reference, as "x,y", or "none".
std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && a.size() == b.size()) return "none";
    return std::to_string(i % 800) + "," + std::to_string(i / 800);
}

// A long scene: queued adds, subtracts, alpha and multiply draws of turned and stretched pictures,
// the same map drawn twice (kept samples), full-screen stretched adds, and between them every
// other kind of operation that reads or writes the screen or a picture a queued draw uses.
std::vector<uint32_t> LongScene()
{
    int sprite = SoftSprite(28, 44, 0);
    const int flat = Gradient(48, 40);
    const int grab = MakeScreen(220, 160, 0);
    const int font = CreateFontToHandle("font", 16, 7, 3, -1, -1, 0, -1);
    Fill(0x203040);
    SetDrawMode(1);
    constexpr int kModes[] = {DX_BLENDMODE_ADD, DX_BLENDMODE_SUB, DX_BLENDMODE_ALPHA, DX_BLENDMODE_ADD,
                              DX_BLENDMODE_MUL};
    for (int i = 0; i < 48; ++i) {
        const int x = 60 + i * 53 % 680, y = 40 + i * 71 % 520;
        const double scale = 2.0 + i % 5, angle = 0.13 * i;
        SetDrawBright(255, 255 - i * 3, 200 + i);
        SetDrawBlendMode(kModes[i % 5], 80 + i * 3);
        DrawRotaGraph(x, y, scale, angle, sprite, 1);
        if (i % 3 == 0) {
            // The same map again under another blend: it blends the samples the first one kept.
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, 160);
            DrawRotaGraph(x, y, scale, angle, sprite, 1);
        }
        if (i % 7 == 2) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 60);
            SetDrawBright(255, 255, 255);
            DrawExtendGraph(0, 0, 800, 600, flat, 0);
        }
        if (i % 4 == 1) DrawModiGraph(x, y, x + 90, y + 30, x + 20, y + 300, x - 70, y + 260, sprite, 1);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
        switch (i % 9) {
        case 0:
            DrawBox(x - 40, y - 10, x + 140, y + 60, 0x80FF40, 1);
            break;
        case 1:
            DrawGraph(x, y, sprite, 1);
            DrawLine(0, y, 800, 600 - y, 0xFFFFFF, 1);
            break;
        case 2:
            DrawFormatStringToHandle(x, y, 0xFFFF00, font, "HP %d", i * 37);
            break;
        case 3:
            // A picture the queued draws read is rewritten by a filter, then drawn again.
            GraphFilterBlt(flat, flat, DX_GRAPH_FILTER_LEVEL, 20, 230, 90 + i, 10, 250);
            DrawRotaGraph(400, 300, 9.0, 0.4, flat, 0);
            break;
        case 4:
            // The screen taken into a picture and drawn back turned.
            GetDrawScreenGraph(x - 100, y - 80, x + 120, y + 80, grab);
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, 140);
            DrawRotaGraph(800 - x, 600 - y, 1.7, -0.3, grab, 0);
            break;
        case 5:
            // The sprite deleted right after its draws and made again in its place.
            DeleteGraph(sprite, 0);
            sprite = SoftSprite(28, 44, uint32_t(i * 11));
            break;
        case 6:
            KitTest_SetPixel(sprite, 14, 22, 0xFF00FF00u);
            SetDrawScreen(DX_SCREEN_BACK);
            break;
        case 7:
            if (i > 30) ClsDrawScreen();
            break;
        default:
            // Unscaled draws, mirrored and straight, queued among the others.
            DrawTurnGraph(x - 30, y + 10, sprite, 1);
            DrawExtendGraph(x, y - 50, x + 48, y - 10, flat, 0);
            break;
        }
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    return WholeScreen();
}

TEST_F(DrawQueueTest, LongRunsOfQueuedDrawsGiveTheOneThreadPixels)
{
    const int before = KitTest_SetDrawThreads(0);
    KitTest_SetDrawThreads(1);
    const std::vector<uint32_t> one = LongScene();
    // The scene must cover the screen with more than the background, or a lost draw could hide.
    const size_t background = size_t(std::count(one.begin(), one.end(), 0x203040u));
    ASSERT_LT(background, one.size() / 4);
    constexpr Threads kRuns[] = {{"eight threads", 8, false}, {"three threads", 3, false}, {"eight held", 8, true}};
    for (const Threads& run : kRuns) {
        SCOPED_TRACE(run.name);
        KitTest_Reset();
        KitTest_SetDrawThreads(run.count);
        KitTest_HoldDrawThreads(run.held);
        EXPECT_EQ(FirstDifference(LongScene(), one), "none");
    }
    KitTest_SetDrawThreads(before);
}

TEST_F(DrawQueueTest, WhatFollowsAQueuedDrawFindsItLanded)
{
    // Each case: a large turned draw of a picture, queued, then one operation right after it.
    struct Case {
        const char* name;
        std::function<void(int& pic)> after;
    };
    const Case kCases[] = {
        {"a filter rewrites the picture",
         [](int& pic) { GraphFilterBlt(pic, pic, DX_GRAPH_FILTER_LEVEL, 0, 255, 100, 255, 255); }},
        {"the screen is taken into the picture", [](int& pic) { GetDrawScreenGraph(0, 0, 48, 40, pic); }},
        {"a pixel of the picture is set", [](int& pic) { KitTest_SetPixel(pic, 24, 20, 0x00FFFFFFu); }},
        {"the picture is deleted and another made",
         [](int& pic) {
             DeleteGraph(pic, 0);
             pic = Gradient(48, 40);
         }},
        {"a box is drawn over it", [](int&) { DrawBox(300, 200, 500, 400, 0x00FF00, 1); }},
        {"a line is drawn over it", [](int&) { DrawLine(0, 300, 800, 301, 0xFF0000, 1); }},
        {"the screen is cleared", [](int&) { ClsDrawScreen(); }},
    };
    // The queued draw: turned and enlarged, or unscaled (a picture large enough to be queued).
    struct First {
        const char* name;
        int w, h;
        void (*draw)(int pic);
    };
    const First kFirsts[] = {
        {"after a turned draw", 48, 40, [](int pic) { DrawRotaGraph(400, 300, 14.0, 0.7, pic, 0); }},
        {"after an unscaled draw", 200, 150, [](int pic) { DrawGraph(300, 220, pic, 0); }},
    };
    const auto run = [](const First& first, const Case& c) {
        int pic = Gradient(first.w, first.h);
        Fill(0x102030);
        SetDrawMode(1);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 200);
        first.draw(pic);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
        c.after(pic);
        DrawRotaGraph(110, 520, 3.0, -0.2, pic, 0);
        return WholeScreen();
    };
    const int before = KitTest_SetDrawThreads(0);
    for (const First& first : kFirsts) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << first.name);
            KitTest_Reset();
            KitTest_SetDrawThreads(1);
            const std::vector<uint32_t> one = run(first, c);
            KitTest_Reset();
            KitTest_SetDrawThreads(8);
            KitTest_HoldDrawThreads(true);
            EXPECT_EQ(FirstDifference(run(first, c), one), "none");
        }
    }
    KitTest_SetDrawThreads(before);
}

}  // namespace

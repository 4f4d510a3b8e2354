// Turned and scaled picture draws: the vector widths, the shortcuts (whole-texel rows copied,
// empty tiles skipped, opaque tiles blended as opaque, the samples of a draw through the same map
// as the one before reused) and the split of large draws over threads give the pixels of the
// plain scalar path on one thread,
// and a turn that is a whole-pixel map up to fixed-point noise is an exact turned copy.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "KitFixture.h"

namespace {

using TransformedDrawTest = KitFixture;

// The game's own half and quarter turns, a hair short of pi and pi / 2.
constexpr double kHalfTurn = 3.1415922;
constexpr double kQuarterTurn = 1.5707961;
constexpr double kPi = 3.14159265358979;

// 64 x 48: a transparent band with a hidden colour (whole empty tiles), an opaque block (whole
// opaque tiles), and partial coverage everywhere else.
int PatternPicture()
{
    const int pic = KitTest_MakePicture(64, 48, 0);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            uint32_t a = uint32_t((x * 37 + y * 11) & 0xFF);
            if (y < 16) a = 0;
            if (x >= 32 && y >= 16) a = 255;
            const uint32_t rgb = (uint32_t(x * 4) << 16) | (uint32_t(y * 5) << 8) | uint32_t((x * y) & 0xFF);
            KitTest_SetPixel(pic, x, y, (a << 24) | rgb);
        }
    }
    return pic;
}

// 48 x 48: a soft glow, bright in the middle and fading to nothing at the corners, with one dim
// texel alone near a corner just bright enough to show through a strength-6 add (a channel of
// 22: 22 x 6 / 255 rounds to 1) and one on the edge (21: rounds to 0 there, but not at
// strength 7).
int GlowPicture()
{
    const int pic = KitTest_MakePicture(48, 48, 0);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const int d2 = (x - 24) * (x - 24) + (y - 22) * (y - 22);
            const int a = d2 >= 24 * 24 ? 0 : 255 - d2 * 255 / (24 * 24);
            KitTest_SetPixel(pic, x, y, (uint32_t(a) << 24) | 0xC0E0FFu);
        }
    }
    KitTest_SetPixel(pic, 3, 44, 0xFF001600u);
    KitTest_SetPixel(pic, 47, 10, 0xFF000015u);
    return pic;
}

// 51 x 39 (sides that are no multiple of a tile): a ring of partial coverage with an empty hole
// and an empty outside, an opaque patch in the ring, and one opaque texel alone in the hole, at
// (24, 16): the first texel across and down of a tile whose neighbours up and left are empty.
int RingPicture()
{
    const int pic = KitTest_MakePicture(51, 39, 0);
    for (int y = 0; y < 39; ++y) {
        for (int x = 0; x < 51; ++x) {
            const int d2 = (x - 24) * (x - 24) + (y - 16) * (y - 16);
            uint32_t a = d2 < 12 * 12 || d2 >= 22 * 22 ? 0 : 1 + uint32_t((x * 37 + y * 11) % 254);
            if (x >= 37 && x < 43 && y >= 27 && y < 34) a = 255;
            if (x == 24 && y == 16) a = 255;
            const uint32_t rgb = (uint32_t(x * 5) << 16) | (uint32_t(y * 6) << 8) | uint32_t((x * y + 40) & 0xFF);
            KitTest_SetPixel(pic, x, y, (a << 24) | rgb);
        }
    }
    return pic;
}

// 101 x 75, black (with an alpha that is neither 0 nor 255) but for a few texels: the corners, one
// in the middle, the last of one row and part of another, like a reduced glow layer.
int DarkLayerPicture()
{
    const int pic = KitTest_MakePicture(101, 75, 0x7F000000u);
    const int lit[][2] = {{0, 0}, {100, 74}, {0, 74}, {100, 0}, {50, 37}, {100, 40}, {7, 41}};
    for (const auto& t : lit) KitTest_SetPixel(pic, t[0], t[1], 0x7F000000u | uint32_t(t[0] * 2 + 50) << 16 | 0xC040u);
    for (int x = 30; x < 47; ++x) KitTest_SetPixel(pic, x, 20, 0x7F000000u | uint32_t(x) << 8 | 0x05u);
    return pic;
}

void PatternScreen()
{
    for (int y = 0; y < 600; y += 3) {
        for (int x = 0; x < 800; x += 3) {
            const uint32_t c = (uint32_t(x & 0xFF) << 16) | (uint32_t(y & 0xFF) << 8) | uint32_t((x + y) & 0xFF);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            DrawBox(x, y, x + 3, y + 3, c, 1);
        }
    }
}

uint64_t ScreenChecksum()
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            h = (h ^ KitTest_GetPixel(DX_SCREEN_BACK, x, y)) * 1099511628211ull;
        }
    }
    return h;
}

TEST_F(TransformedDrawTest, EveryLaneWidthAndShortcutGivesThePlainPathsPixels)
{
    struct Draw {
        const char* name;
        std::function<void(int)> draw;
    };
    const auto blended = [](int mode, int strength, std::function<void()> body) {
        SetDrawBlendMode(mode, strength);
        body();
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    };
    const std::vector<Draw> draws = {
        {"turned alpha", [&](int p) { blended(DX_BLENDMODE_ALPHA, 200, [&] { DrawRotaGraph(100, 90, 1.7, 0.4, p, 1); }); }},
        {"turned add", [&](int p) { blended(DX_BLENDMODE_ADD, 128, [&] { DrawRotaGraph(300, 90, 2.3, -1.1, p, 1); }); }},
        {"turned sub", [&](int p) { blended(DX_BLENDMODE_SUB, 90, [&] { DrawRotaGraph(500, 90, 0.6, 2.0, p, 1); }); }},
        {"turned mul", [&](int p) { blended(DX_BLENDMODE_MUL, 128, [&] { DrawRotaGraph(700, 90, 1.3, 0.9, p, 1); }); }},
        {"turned none", [&](int p) { DrawRotaGraph(100, 250, 3.1, 5.5, p, 1); }},
        {"turned, picture alpha ignored", [&](int p) { DrawRotaGraph(300, 250, 1.2, 0.2, p, 0); }},
        {"turned and tinted", [&](int p) {
             SetDrawBright(40, 200, 120);
             blended(DX_BLENDMODE_ALPHA, 255, [&] { DrawRotaGraph(500, 250, 1.5, -0.3, p, 1, 1); });
             SetDrawBright(255, 255, 255);
         }},
        {"game's half turn", [&](int p) { blended(DX_BLENDMODE_MUL, 128, [&] { DrawRotaGraph(700, 250, 1.0, kHalfTurn, p, 1); }); }},
        {"game's quarter turn, mirrored", [&](int p) { DrawRotaGraph(100, 420, 1.0, kQuarterTurn, p, 1, 1); }},
        {"exact half turn off the grid", [&](int p) { DrawRotaGraph(300, 420, 1.0, kPi, p, 1); }},
        {"four points", [&](int p) { DrawModiGraph(450, 380, 560, 400, 540, 470, 430, 450, p, 1); }},
        {"far past the picture's edges", [&](int p) { DrawRotaGraph(700, 470, 9.0, 0.7, p, 1); }},
        {"one map twice, under two blends", [&](int p) {
             blended(DX_BLENDMODE_ALPHA, 50, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, p, 1); });
             blended(DX_BLENDMODE_ADD, 128, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, p, 1); });
         }},
        {"one map again after other pictures through it", [&](int p) {
             const int other = KitTest_MakePicture(64, 48, 0x80FF8040u);
             DrawRotaGraph(400, 300, 1.4, 0.6, p, 1);
             blended(DX_BLENDMODE_ALPHA, 100, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, other, 1); });
             blended(DX_BLENDMODE_ADD, 200, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, p, 1); });
             blended(DX_BLENDMODE_SUB, 60, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, other, 1); });
         }},
        {"one map twice, the picture changed between", [&](int p) {
             DrawRotaGraph(400, 300, 1.4, 0.6, p, 1);
             for (int x = 0; x < 64; ++x) KitTest_SetPixel(p, x, 30, 0xFF00FF00);
             blended(DX_BLENDMODE_ADD, 128, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, p, 1); });
         }},
        {"one picture through new maps again and again, then one map twice", [&](int p) {
             // Samples that go unused make the picture stop keeping them, and now and then try again.
             for (int k = 0; k < 40; ++k) {
                 blended(DX_BLENDMODE_ALPHA, 120, [&] { DrawRotaGraph(60 + k * 17, 200, 1.1, 0.1 * k, p, 1); });
             }
             blended(DX_BLENDMODE_ALPHA, 60, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, p, 1); });
             blended(DX_BLENDMODE_ADD, 128, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, p, 1); });
             blended(DX_BLENDMODE_ALPHA, 90, [&] { DrawRotaGraph(400, 300, 1.4, 0.6, p, 1); });
         }},
        {"stretched", [&](int p) { blended(DX_BLENDMODE_ALPHA, 220, [&] { DrawExtendGraph(20, 300, 157, 401, p, 1); }); }},
        {"stretched and mirrored, added", [&](int p) {
             blended(DX_BLENDMODE_ADD, 200, [&] { DrawExtendGraph(500, 300, 180, 590, p, 1); });
         }},
        {"faint adds and subtracts of a soft picture", [&](int) {
             const int g = GlowPicture();
             blended(DX_BLENDMODE_ADD, 6, [&] { DrawRotaGraph(150, 150, 5.3, 0.7, g, 1); });
             blended(DX_BLENDMODE_ADD, 7, [&] { DrawRotaGraph(650, 150, 4.1, 2.9, g, 1); });
             blended(DX_BLENDMODE_ADD, 1, [&] { DrawRotaGraph(400, 300, 11.0, -0.2, g, 1); });
             blended(DX_BLENDMODE_SUB, 9, [&] { DrawRotaGraph(150, 450, 3.7, 1.9, g, 1); });
             SetDrawBright(255, 40, 90);
             blended(DX_BLENDMODE_ADD, 20, [&] { DrawRotaGraph(650, 450, 6.2, 0.3, g, 1); });
             SetDrawBright(255, 255, 255);
             blended(DX_BLENDMODE_ADD, 4, [&] { DrawExtendGraph(300, 500, 520, 600, g, 1); });
         }},
        {"faint add past the edges, the dim texels on them", [&](int) {
             const int g = GlowPicture();
             blended(DX_BLENDMODE_ADD, 7, [&] { DrawRotaGraph(380, 260, 14.0, 0.05, g, 1); });
         }},
        {"one map under a faint add and other blends, in both orders", [&](int) {
             const int g = GlowPicture();
             blended(DX_BLENDMODE_ADD, 6, [&] { DrawRotaGraph(200, 300, 4.4, 0.6, g, 1); });
             blended(DX_BLENDMODE_ALPHA, 200, [&] { DrawRotaGraph(200, 300, 4.4, 0.6, g, 1); });
             blended(DX_BLENDMODE_ADD, 60, [&] { DrawRotaGraph(600, 300, 4.4, 0.6, g, 1); });
             blended(DX_BLENDMODE_ADD, 6, [&] { DrawRotaGraph(600, 300, 4.4, 0.6, g, 1); });
             blended(DX_BLENDMODE_ADD, 60, [&] { DrawRotaGraph(600, 300, 4.4, 0.6, g, 1); });
             blended(DX_BLENDMODE_ALPHA, 90, [&] { DrawRotaGraph(600, 300, 4.4, 0.6, g, 1); });
         }},
        {"adds over white and subtracts over black, then the same maps under other blends", [&](int p) {
             DrawBox(60, 60, 740, 300, 0xFFFFFF, 1);
             DrawBox(60, 330, 740, 560, 0x000000, 1);
             DrawBox(300, 120, 304, 260, 0x203040, 1);
             blended(DX_BLENDMODE_ADD, 255, [&] { DrawRotaGraph(300, 180, 4.5, 0.3, p, 1); });
             blended(DX_BLENDMODE_ALPHA, 120, [&] { DrawRotaGraph(300, 180, 4.5, 0.3, p, 1); });
             blended(DX_BLENDMODE_SUB, 200, [&] { DrawRotaGraph(400, 440, 3.2, -0.8, p, 1); });
             DrawRotaGraph(400, 440, 3.2, -0.8, p, 1);
         }},
        {"add over white, then subtract through the same map", [&](int p) {
             DrawBox(80, 60, 720, 540, 0xFFFFFF, 1);
             blended(DX_BLENDMODE_ADD, 180, [&] { DrawRotaGraph(400, 300, 5.5, 0.5, p, 1); });
             blended(DX_BLENDMODE_SUB, 140, [&] { DrawRotaGraph(400, 300, 5.5, 0.5, p, 1); });
             // Whole-texel rows, straight and mirrored, half over white.
             blended(DX_BLENDMODE_ADD, 200, [&] { DrawRotaGraph(80, 300, 1.0, kQuarterTurn, p, 1); });
             blended(DX_BLENDMODE_ADD, 200, [&] { DrawRotaGraph(720, 520, 1.0, kHalfTurn, p, 1); });
         }},
        {"white and black chunks changed by other draws between adds and subtracts", [&](int p) {
             DrawBox(40, 40, 760, 560, 0xFFFFFF, 1);
             blended(DX_BLENDMODE_ADD, 255, [&] { DrawRotaGraph(400, 300, 6.0, 0.2, p, 1); });
             // Over the chunks the add saw white: a plain box, a faint alpha box, one pixel.
             DrawBox(100, 200, 700, 203, 0x000000, 1);
             blended(DX_BLENDMODE_ALPHA, 3, [&] { DrawBox(200, 300, 600, 304, 0x000000, 1); });
             KitTest_SetPixel(DX_SCREEN_BACK, 403, 250, 0xFFFFFFFEu);
             blended(DX_BLENDMODE_SUB, 90, [&] { DrawExtendGraph(500, 350, 640, 420, p, 1); });
             blended(DX_BLENDMODE_ADD, 255, [&] { DrawRotaGraph(410, 290, 6.2, -0.3, p, 1); });
             // Black, a subtract over it, adds lighting parts of it, a subtract again.
             DrawBox(40, 40, 760, 560, 0x000000, 1);
             blended(DX_BLENDMODE_SUB, 255, [&] { DrawRotaGraph(400, 300, 6.0, 0.2, p, 1); });
             blended(DX_BLENDMODE_ADD, 90, [&] { DrawRotaGraph(300, 200, 2.0, 1.0, p, 1); });
             blended(DX_BLENDMODE_ADD, 90, [&] { DrawRotaGraph(520, 380, 1.5, 2.5, p, 1); });
             blended(DX_BLENDMODE_SUB, 40, [&] { DrawRotaGraph(390, 310, 6.1, -0.4, p, 1); });
         }},
        {"odd-sized ring with a hole, turned and scaled under every blend", [&](int) {
             const int r = RingPicture();
             struct Turn {
                 int x, y;
                 double scale, angle;
                 int mode, strength;
             };
             const Turn turns[] = {
                 {100, 100, 1.0, 0.3, DX_BLENDMODE_ALPHA, 180}, {300, 100, 3.0, -0.7, DX_BLENDMODE_NOBLEND, 0},
                 {500, 100, 0.45, 2.2, DX_BLENDMODE_ALPHA, 255}, {700, 130, 9.0, 0.05, DX_BLENDMODE_MUL, 128},
                 {150, 330, 5.5, 1.3, DX_BLENDMODE_ADD, 200}, {450, 330, 2.2, -2.6, DX_BLENDMODE_SUB, 150},
                 {650, 400, 1.0, kQuarterTurn, DX_BLENDMODE_ALPHA, 90}, {200, 520, 1.7, 0.9, DX_BLENDMODE_NOBLEND, 0},
                 {200, 520, 1.7, 0.9, DX_BLENDMODE_ADD, 90},
             };
             for (const Turn& t : turns) {
                 blended(t.mode, t.strength, [&] { DrawRotaGraph(t.x, t.y, t.scale, t.angle, r, 1); });
             }
         }},
        {"dark layers added stretched, as the glow does", [&](int) {
             const int layer = DarkLayerPicture();
             blended(DX_BLENDMODE_ADD, 60, [&] { DrawExtendGraph(0, 0, 800, 600, layer, 0); });
             blended(DX_BLENDMODE_ADD, 255, [&] { DrawExtendGraph(13, 29, 613, 420, layer, 0); });
             blended(DX_BLENDMODE_ADD, 128, [&] { DrawExtendGraph(790, 5, 91, 597, layer, 0); });
             blended(DX_BLENDMODE_ADD, 200, [&] { DrawExtendGraph(100, 100, 117, 355, layer, 0); });
             blended(DX_BLENDMODE_ADD, 255, [&] { DrawExtendGraph(3, 560, 404, 599, layer, 0); });
         }},
        {"pictures one texel wide and one texel high", [&](int) {
             const int thin = KitTest_MakePicture(1, 37, 0), flat = KitTest_MakePicture(37, 1, 0);
             for (int i = 0; i < 37; ++i) {
                 KitTest_SetPixel(thin, 0, i, uint32_t(i * 7 + 2) << 24 | uint32_t(i * 0x0A0B0C));
                 KitTest_SetPixel(flat, i, 0, uint32_t(255 - i * 5) << 24 | uint32_t(i * 0x0C0B0A));
             }
             blended(DX_BLENDMODE_ALPHA, 230, [&] { DrawRotaGraph(200, 300, 6.5, 0.35, thin, 1); });
             blended(DX_BLENDMODE_ADD, 200, [&] { DrawRotaGraph(560, 300, 7.0, -2.2, flat, 1, 1); });
         }},
        {"nearest", [&](int p) {
             SetDrawMode(0);
             blended(DX_BLENDMODE_ALPHA, 150, [&] { DrawRotaGraph(200, 540, 1.0, kHalfTurn, p, 1); });
             DrawRotaGraph(400, 540, 2.2, 0.8, p, 1);
             DrawExtendGraph(600, 500, 733, 590, p, 1);
             SetDrawMode(1);
         }},
    };
    // Each draw at every lane width on one thread, then at the widest on five threads (an odd
    // count, so bands split unevenly); several of the draws are large enough to be split.
    struct Run {
        int level, threads;
    };
    constexpr Run kRuns[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 5}};
    const int threadsBefore = KitTest_SetDrawThreads(0);
    for (const Draw& d : draws) {
        uint64_t reference = 0;
        for (const Run& run : kRuns) {
            KitTest_Reset();
            const int level = KitTest_SetSimdLevel(run.level);
            if (run.threads == 1 && level != run.level) continue;  // the processor has no wider lanes
            ASSERT_EQ(KitTest_SetDrawThreads(run.threads), run.threads);
            SetDrawMode(1);
            const int pic = PatternPicture();
            PatternScreen();
            d.draw(pic);
            const uint64_t sum = ScreenChecksum();
            if (run.level == 0) {
                reference = sum;
            } else {
                EXPECT_EQ(sum, reference) << d.name << " at level " << level << " on " << run.threads << " threads";
            }
        }
    }
    KitTest_SetDrawThreads(threadsBefore);
}

TEST_F(TransformedDrawTest, MagnifiedDrawsBlendThePlainPathsPixels)
{
    // Magnified maps, and maps that shrink a little with hardly a turn, whose rows the widest lanes
    // sample from small windows of the picture (each window's shape by its steps) and blend in
    // one pass: under every blend and a tint, as the plain path draws them.
    struct Map {
        const char* name;
        double scale, angle;
        int turn;
    };
    const Map maps[] = {
        {"four times, straight", 4.0, 0.0, 0},        {"five times, a little turned", 5.0, 0.1, 1},
        {"two and a half times, near upright", 2.5, 1.4, 0}, {"one and a half times, a hair turned", 1.5, 0.05, 1},
        {"two and a half times, an eighth turned", 2.5, 0.8, 0}, {"shrunk to 0.7, a hair turned", 0.7, 0.02, 0},
        {"shrunk to 0.7, mirrored and half turned", 0.7, kHalfTurn, 1}, {"shrunk to 0.4", 0.4, 0.3, 0},
        {"one and a half times, a little turned", 1.5, 0.15, 0}, {"shrunk to 0.7, a little turned", 0.7, 0.06, 1},
    };
    struct Blend {
        int mode, strength;
        int r, g, b;  // brightness
    };
    const Blend blends[] = {
        {DX_BLENDMODE_ALPHA, 200, 255, 255, 255}, {DX_BLENDMODE_ADD, 255, 255, 255, 255},
        {DX_BLENDMODE_SUB, 180, 255, 255, 255},   {DX_BLENDMODE_MUL, 128, 255, 255, 255},
        {DX_BLENDMODE_NOBLEND, 0, 255, 255, 255}, {DX_BLENDMODE_ALPHA, 120, 200, 90, 40},
        {DX_BLENDMODE_ADD, 160, 60, 255, 130},
    };
    const int threadsBefore = KitTest_SetDrawThreads(0);
    for (const Blend& bl : blends) {
        uint64_t reference = 0;
        for (const int level : {0, 3}) {
            KitTest_Reset();
            if (KitTest_SetSimdLevel(level) != level) GTEST_SKIP() << "the processor has no AVX-512 lanes";
            ASSERT_EQ(KitTest_SetDrawThreads(1), 1);
            SetDrawMode(1);
            const int pic = PatternPicture();
            PatternScreen();
            SetDrawBlendMode(bl.mode, bl.strength);
            SetDrawBright(bl.r, bl.g, bl.b);
            int x = 90;
            for (const Map& m : maps) {
                DrawRotaGraph(x, 160, m.scale, m.angle, pic, 1, m.turn);
                x += 70;
            }
            // Stretched 2.5 by 5.7 and turned, as the battle's blades are; and stretched upright.
            DrawModiGraph(200, 330, 345, 380, 180, 650, 35, 600, pic, 1);
            DrawModiGraph(520, 330, 680, 332, 678, 570, 518, 568, pic, 1);
            const uint64_t sum = ScreenChecksum();
            if (level == 0) {
                reference = sum;
            } else {
                EXPECT_EQ(sum, reference) << "mode " << bl.mode << " at " << bl.strength << ", brightness " << bl.r
                                          << " " << bl.g << " " << bl.b;
            }
        }
    }
    KitTest_SetDrawThreads(threadsBefore);
}

TEST_F(TransformedDrawTest, NearWholeTurnsAreExactTurnedCopies)
{
    // The sample weights are rounded to the nearest 256th of a texel (not cut down): the game's
    // turns a hair short of pi / 2 and pi then land on whole texels, exactly as an exact turn
    // does, and no position is more than 1/512 of a texel off.
    const int pic = KitTest_MakePicture(8, 6, 0);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) KitTest_SetPixel(pic, x, y, 0xFF000000u | uint32_t(x * 30) << 16 | uint32_t(y * 40));
    }
    const auto texel = [](int x, int y) { return uint32_t(x * 30) << 16 | uint32_t(y * 40); };
    SetDrawMode(1);
    for (double angle : {kHalfTurn, kPi}) {
        ClsDrawScreen();
        DrawRotaGraph(100, 100, 1.0, angle, pic, 1);  // picture corners at (96, 97) .. (104, 103)
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                ASSERT_EQ(Screen(96 + x, 97 + y), texel(7 - x, 5 - y)) << "angle " << angle << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(Screen(95, 100), 0u);
        EXPECT_EQ(Screen(104, 100), 0u);
    }
    for (double angle : {kQuarterTurn, kPi / 2}) {
        // A quarter turn clockwise: screen column x shows picture row 5 - x.
        ClsDrawScreen();
        DrawRotaGraph(100, 100, 1.0, angle, pic, 1);  // corners at (97, 96) .. (103, 104)
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 6; ++x) {
                ASSERT_EQ(Screen(97 + x, 96 + y), texel(y, 5 - x)) << "angle " << angle << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace

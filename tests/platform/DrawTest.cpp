// Picture draws: exact copies, mirroring, bilinear sampling, rotation, four-point draws, lines and
// clipping of shapes far outside the screen.
#include <climits>
#include <cmath>
#include <limits>

#include "KitFixture.h"

namespace {

using DrawTest = KitFixture;

// A 2 x 2 picture: black left column, white right column.
int BlackWhite()
{
    const int pic = KitTest_MakePicture(2, 2, 0xFF000000);
    KitTest_SetPixel(pic, 1, 0, 0xFFFFFFFF);
    KitTest_SetPixel(pic, 1, 1, 0xFFFFFFFF);
    return pic;
}

// Bilinear values across 8 pixels of the 2 x 2 picture stretched 4 times, edges clamped.
constexpr uint8_t kBilinearRamp[8] = {0, 0, 32, 96, 159, 223, 255, 255};

TEST_F(DrawTest, StretchIsBilinearInDrawModeOne)
{
    const int pic = BlackWhite();
    SetDrawMode(1);
    DrawExtendGraph(0, 0, 8, 8, pic, 0);
    for (int x = 0; x < 8; ++x) {
        const uint32_t v = kBilinearRamp[x];
        EXPECT_EQ(Screen(x, 0), v * 0x010101u) << "x " << x;
        EXPECT_EQ(Screen(x, 7), v * 0x010101u) << "x " << x;
    }
    EXPECT_EQ(Screen(8, 0), 0u);
}

TEST_F(DrawTest, StretchIsNearestInDrawModeZero)
{
    const int pic = BlackWhite();
    DrawExtendGraph(0, 0, 8, 8, pic, 0);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(Screen(x, 3), x < 4 ? 0u : 0xFFFFFFu) << "x " << x;
    }
}

TEST_F(DrawTest, TurnedStretchSamplesTheSameWay)
{
    // A quarter turn clockwise puts the black column on top; the ramp runs down the rows.
    const int pic = BlackWhite();
    SetDrawMode(1);
    DrawRotaGraph(4, 4, 4.0, 3.14159265358979 / 2, pic, 0);
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(Screen(3, y), kBilinearRamp[y] * 0x010101u) << "y " << y;
    }
}

TEST_F(DrawTest, UnscaledDrawsCopyPixelsExactlyInEitherMode)
{
    const int pic = KitTest_MakePicture(3, 2, 0xFF000000);
    const uint32_t colours[6] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};
    for (int i = 0; i < 6; ++i) {
        KitTest_SetPixel(pic, i % 3, i / 3, colours[i]);
    }
    SetDrawMode(1);
    DrawGraph(10, 10, pic, 1);
    DrawTurnGraph(20, 10, pic, 1);
    DrawExtendGraph(30, 10, 33, 12, pic, 1);
    for (int i = 0; i < 6; ++i) {
        const int x = i % 3, y = i / 3;
        const uint32_t c = colours[i] & 0xFFFFFF;
        EXPECT_EQ(Screen(10 + x, 10 + y), c) << i;
        EXPECT_EQ(Screen(22 - x, 10 + y), c) << "mirrored " << i;
        EXPECT_EQ(Screen(30 + x, 10 + y), c) << "extended " << i;
    }
    EXPECT_EQ(Screen(13, 10), 0u);
    EXPECT_EQ(Screen(19, 10), 0u);
    EXPECT_EQ(Screen(23, 10), 0u);
}

TEST_F(DrawTest, RotaGraphPlacesTurnsAndMirrors)
{
    // 4 x 2 picture, red on its left half and green on its right half.
    const int pic = KitTest_MakePicture(4, 2, 0xFFFF0000);
    KitTest_SetPixel(pic, 2, 0, 0xFF00FF00);
    KitTest_SetPixel(pic, 3, 0, 0xFF00FF00);
    KitTest_SetPixel(pic, 2, 1, 0xFF00FF00);
    KitTest_SetPixel(pic, 3, 1, 0xFF00FF00);
    struct Row {
        double scale, angle;
        int turn;
        int x, y;  // a screen pixel
        uint32_t expected;
    };
    const double pi = 3.14159265358979;
    const Row rows[] = {
        {1.0, 0.0, 0, 98, 99, 0xFF0000},     // left half left of the centre (100, 100)
        {1.0, 0.0, 0, 101, 100, 0x00FF00},
        {1.0, 0.0, 1, 98, 99, 0x00FF00},     // mirrored
        {2.0, 0.0, 0, 96, 98, 0xFF0000},     // twice the size: 8 x 4 about the centre
        {2.0, 0.0, 0, 103, 101, 0x00FF00},
        {2.0, 0.0, 0, 104, 101, 0x000000},
        {1.0, pi / 2, 0, 100, 98, 0xFF0000},  // clockwise: the left half goes up
        {1.0, pi / 2, 0, 99, 101, 0x00FF00},
        {1.0, pi, 0, 101, 100, 0xFF0000},     // half turn
        {-1.0, 0.0, 0, 101, 100, 0xFF0000},   // a negative scale is a further half turn
        {0.0, 0.0, 0, 100, 100, 0x000000},    // scale 0 draws nothing
    };
    for (const Row& r : rows) {
        ClsDrawScreen();
        DrawRotaGraph(100, 100, r.scale, r.angle, pic, 1, r.turn);
        EXPECT_EQ(Screen(r.x, r.y), r.expected) << "scale " << r.scale << " angle " << r.angle << " turn " << r.turn
                                                << " at " << r.x << "," << r.y;
    }
}

TEST_F(DrawTest, ModiGraphMapsCornersAndDrawsTheDiagonalOnce)
{
    const int pic = KitTest_MakePicture(16, 16, 0x80FFFFFF);
    // A parallelogram (sheared square) at half alpha: any pixel drawn by both triangles would
    // show 192 instead of 128, any pixel skipped 0.
    DrawModiGraph(100, 100, 140, 110, 150, 150, 110, 140, pic, 1);
    int drawn = 0;
    for (int y = 100; y < 150; ++y) {
        for (int x = 100; x < 150; ++x) {
            const uint32_t p = Screen(x, y);
            ASSERT_TRUE(p == 0 || p == 0x808080u) << x << "," << y << " = " << std::hex << p;
            drawn += p != 0;
        }
    }
    // Area of the parallelogram: |(40,10) x (10,40)| = 1500 pixels.
    EXPECT_NEAR(drawn, 1500, 40);

    // Corners go where they are told: picture top-left red, bottom-right blue.
    const int quad = KitTest_MakePicture(2, 2, 0xFF000000);
    KitTest_SetPixel(quad, 0, 0, 0xFFFF0000);
    KitTest_SetPixel(quad, 1, 1, 0xFF0000FF);
    ClsDrawScreen();
    // Mirrored left to right: top-left corner at the right.
    DrawModiGraph(220, 200, 200, 200, 200, 220, 220, 220, quad, 1);
    EXPECT_EQ(Screen(215, 205), 0xFF0000u);
    EXPECT_EQ(Screen(205, 215), 0x0000FFu);
    // Zero area draws nothing.
    ClsDrawScreen();
    DrawModiGraph(300, 300, 340, 300, 340, 300, 300, 300, quad, 1);
    EXPECT_EQ(Screen(320, 300), 0u);
}

TEST_F(DrawTest, ShapesFarOffScreenAreClippedCheaply)
{
    const uint32_t colour = 0x336699;
    const int pic = KitTest_MakePicture(4, 4, 0xFF000000 | colour);
    struct Row {
        const char* name;
        void (*draw)(int pic);
        bool coversScreen;
    };
    const Row rows[] = {
        {"graph at the int limits", [](int p) { DrawGraph(INT_MAX - 1, INT_MIN + 1, p, 1); }, false},
        {"graph just beyond the edge", [](int p) { DrawGraph(800, -4, p, 1); }, false},
        {"stretch over the int range", [](int p) { DrawExtendGraph(INT_MIN, INT_MIN, INT_MAX, INT_MAX, p, 0); }, true},
        {"stretch reversed over the int range",
         [](int p) { DrawExtendGraph(INT_MAX, INT_MAX, INT_MIN, INT_MIN, p, 0); }, true},
        {"rotated at scale 1e6", [](int p) { DrawRotaGraph(400, 300, 1e6, 0.3, p, 1); }, true},
        {"rotated at scale 1e300", [](int p) { DrawRotaGraph(400, 300, 1e300, 0.3, p, 1); }, true},
        {"rotated far away", [](int p) { DrawRotaGraph(INT_MIN, INT_MAX, 3000.0, 1.0, p, 1); }, false},
        {"NaN angle", [](int p) { DrawRotaGraph(400, 300, 1.0, std::numeric_limits<double>::quiet_NaN(), p, 1); },
         false},
        {"infinite scale", [](int p) { DrawRotaGraph(400, 300, std::numeric_limits<double>::infinity(), 0.0, p, 1); },
         false},
        {"four points at the int limits",
         [](int p) { DrawModiGraph(INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, p, 1); },
         true},
        {"four points off to one side",
         [](int p) { DrawModiGraph(INT_MAX - 9, 0, INT_MAX, 0, INT_MAX, 600, INT_MAX - 9, 600, p, 1); }, false},
        {"box over the int range", [](int p) { (void)p; DrawBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0x336699, 1); },
         true},
        {"box outline over the int range",
         [](int p) { (void)p; DrawBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0x336699, 0); }, false},
        {"line far away", [](int p) { (void)p; DrawLine(INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX, 0x336699); }, false},
    };
    for (const Row& r : rows) {
        ClsDrawScreen();
        const double start = NowMs();
        r.draw(pic);
        EXPECT_LT(NowMs() - start, 500.0) << r.name;
        const uint32_t expected = r.coversScreen ? colour : 0u;
        for (auto [x, y] : {std::pair{0, 0}, {799, 0}, {400, 300}, {0, 599}, {799, 599}}) {
            EXPECT_EQ(Screen(x, y), expected) << r.name << " at " << x << "," << y;
        }
    }
}

TEST_F(DrawTest, LinesExcludeTheirEndAndClip)
{
    DrawLine(10, 10, 14, 10, 0xFFFFFF);
    EXPECT_EQ(Screen(10, 10), 0xFFFFFFu);
    EXPECT_EQ(Screen(13, 10), 0xFFFFFFu);
    EXPECT_EQ(Screen(14, 10), 0u);
    DrawLine(400, 310, 400, 290, 0x96FF96);  // upward
    EXPECT_EQ(Screen(400, 310), 0x96FF96u);
    EXPECT_EQ(Screen(400, 291), 0x96FF96u);
    EXPECT_EQ(Screen(400, 290), 0u);
    DrawLine(INT_MIN, 500, INT_MAX, 500, 0x0000FF);
    EXPECT_EQ(Screen(0, 500), 0x0000FFu);
    EXPECT_EQ(Screen(799, 500), 0x0000FFu);
    DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0x00FF00);  // through the origin at 45 degrees
    EXPECT_EQ(Screen(5, 5), 0x00FF00u);
    EXPECT_EQ(Screen(599, 599), 0x00FF00u);
    EXPECT_EQ(Screen(6, 5), 0u);
    DrawLine(50, 70, 50, 70, 0xFFFFFF);  // a point: nothing
    EXPECT_EQ(Screen(50, 70), 0u);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);  // lines blend too
    DrawLine(100, 20, 102, 20, 0x010101);
    DrawLine(100, 20, 102, 20, 0x010101);
    EXPECT_EQ(Screen(101, 20), 0x020202u);
}

}  // namespace

namespace {

// Filtering mixes premultiplied colour: a transparent neighbour fades the coverage, it does not
// bleed its hidden colour into the edge.
TEST_F(DrawTest, BilinearEdgesDoNotBleedHiddenColour)
{
    const int pic = KitTest_MakePicture(2, 2, 0x0000FF00);  // invisible green
    KitTest_SetPixel(pic, 0, 0, 0xFFFF0000);
    KitTest_SetPixel(pic, 0, 1, 0xFFFF0000);
    SetDrawMode(1);
    DrawExtendGraph(0, 0, 8, 8, pic, 1);                    // rows resampled once
    DrawModiGraph(0, 20, 8, 20, 8, 28, 0, 28, pic, 1);        // as two triangles
    DrawRotaGraph(4, 44, 4.0, 1e-9, pic, 1);                  // turned: sampled pixel by pixel
    for (int y : {4, 24, 44}) {
        for (int x = 0; x < 8; ++x) {
            const uint32_t p = Screen(x, y);
            EXPECT_EQ(p & 0x00FFFF, 0u) << "no green or blue at " << x << "," << y;
            EXPECT_EQ(p >> 16, 255u - kBilinearRamp[x]) << "red fades with the coverage at " << x << "," << y;
        }
    }
}

}  // namespace

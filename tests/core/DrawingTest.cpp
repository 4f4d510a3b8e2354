// Numbers from the digit sheets, the sprite helpers with shake, and the tile wipe.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "tests/core/CoreTestSupport.h"

using coretest::Call;
using coretest::Only;

namespace {

// A fresh CGameSystem for every test, made after a kit reset, so the log, the random-number queue
// and the shake values start from nothing each time.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the system is built, so nothing an earlier test left in the kit
        // reaches the new system or its log.
        KitTest_Reset();
        system = std::make_unique<CGameSystem>();
        // Stand-in handles whose number tells sheet and digit apart in the log; the kit
        // ignores them when drawing.
        for (int d = 0; d < 15; ++d) {
            // The cases below show the sheet numbers: sheet 0 draws from numberSS, 1 from numberS,
            // 2 from numberL and 3 from numberM, and cell d of a sheet holds digit d.
            system->numberSS[d] = 1000 + d;
            system->numberS[d] = 1100 + d;
            system->numberL[d] = 1200 + d;
            system->numberM[d] = 1300 + d;
        }
    }
    void TearDown() override
    {
        // Recording stops before the system is destroyed, so a test that ended with recording
        // still on cannot carry lines into the next test.
        KitTest_SetRecording(false);
        system.reset();
        KitTest_Reset();
    }

    // Recording runs only around the draw call, so the returned log holds just the kit calls that
    // draw made.
    std::vector<std::string> Record(void (*draw)(CGameSystem&))
    {
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        draw(*system);
        KitTest_SetRecording(false);
        return KitTest_TakeLog();
    }

    std::unique_ptr<CGameSystem> system;
};

// The log expected for a number: one DrawGraph(x, y, handle, 1) per digit in drawing order, with
// the same y for every digit.
std::vector<std::string> Digits(const std::vector<std::pair<int, int>>& xAndHandle, int y)
{
    std::vector<std::string> calls;
    for (auto [x, handle] : xAndHandle) calls.push_back(Call("DrawGraph", {x, y, handle, 1}));
    return calls;
}

TEST_F(Drawing, DrawNumberPlacesEachDigitBySheetAndAlignment)
{
    struct Case {
        int64_t value;
        int sheet;
        int alignment;
        std::vector<std::pair<int, int>> expected;  // x, cell handle at y 50
    };
    // Each sheet has its own pitch: 7 px for sheet 0, 9 for sheet 1, 24 for sheet 2 and 15 for
    // sheet 3. Alignment 0 starts with the most significant digit at x and steps right. Alignment
    // 1 starts with the least significant digit at x and steps left. For 12345 on sheet 1 that
    // puts 5 at 100 and 1 at 100 - 4 * 9 = 64. Negative values, values of 17 digits, sheets
    // outside 0..3 and alignments other than 0 and 1 draw nothing.
    const Case cases[] = {
        {0, 1, 0, {{100, 1100}}},
        {0, 1, 1, {{100, 1100}}},
        {12345, 1, 0, {{100, 1101}, {109, 1102}, {118, 1103}, {127, 1104}, {136, 1105}}},
        {12345, 1, 1, {{100, 1105}, {91, 1104}, {82, 1103}, {73, 1102}, {64, 1101}}},
        {907, 0, 0, {{100, 1009}, {107, 1000}, {114, 1007}}},
        {907, 2, 0, {{100, 1209}, {124, 1200}, {148, 1207}}},
        {907, 3, 1, {{100, 1307}, {85, 1300}, {70, 1309}}},
        {9999999999LL, 1, 0, {{100, 1109}, {109, 1109}, {118, 1109}, {127, 1109}, {136, 1109},
                              {145, 1109}, {154, 1109}, {163, 1109}, {172, 1109}, {181, 1109}}},
        {-5, 1, 0, {}},
        {10000000000000000LL, 1, 0, {}},
        {42, 4, 0, {}},
        {42, -1, 0, {}},
        {42, 1, 2, {}},
    };
    for (const Case& c : cases) {
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        system->DrawNumber(c.value, 100, 50, c.sheet, c.alignment);
        KitTest_SetRecording(false);
        EXPECT_EQ(KitTest_TakeLog(), Digits(c.expected, 50))
            << c.value << " sheet " << c.sheet << " alignment " << c.alignment;
    }
}

// Sixteen digits is the longest number drawn. Right-aligned at x 0 on the 9 px sheet, the
// sixteenth digit lands at 0 - 15 * 9 = -135.
TEST_F(Drawing, DrawNumberOfSixteenNinesDrawsSixteenDigits)
{
    KitTest_SetRecording(true);
    system->DrawNumber(9999999999999999LL, 0, 0, 1, 1);
    KitTest_SetRecording(false);
    std::vector<std::string> log = KitTest_TakeLog();
    ASSERT_EQ(log.size(), 16u);
    EXPECT_EQ(log.back(), Call("DrawGraph", {-135, 0, 1109, 1}));
}

TEST_F(Drawing, CountDigits)
{
    struct Case {
        int64_t value;
        int digits;
    };
    // The counts match what DrawNumber draws: 0 has one digit, anything above sixteen digits gives
    // 0, and any negative value gives -1.
    const Case cases[] = {
        {0, 1},          {9, 1},
        {10, 2},         {99, 2},
        {100, 3},        {9999999999LL, 10},
        {1000000000000000LL, 16}, {9999999999999999LL, 16},
        {10000000000000000LL, 0}, {INT64_MAX, 0},
        {-1, -1},        {INT64_MIN, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(system->CountDigits(c.value), c.digits) << c.value;
}

TEST_F(Drawing, IntegerHelpers)
{
    EXPECT_EQ(system->Max(3, -7), 3);
    EXPECT_EQ(system->Min(3, -7), -7);
    EXPECT_EQ(system->Abs(-7), 7);
    EXPECT_EQ(system->Abs(7), 7);
    // Abs of INT_MIN gives INT_MAX rather than overflowing back to a negative value.
    EXPECT_EQ(system->Abs(INT_MIN), INT_MAX);
}

// The sprite is centred on (400, 300). A 64 x 32 picture has half-sizes 32 and 16, so its corners
// come out as top-left (368, 284), top-right, bottom-right and bottom-left, in that order.
TEST_F(Drawing, ScaledRotatedCornersAndShake)
{
    int picture = KitTest_MakePicture(64, 32, 0xFFFFFFFF);
    system->shakeX = 3;
    system->shakeY = -2;
    struct Case {
        double scaleX;
        double scaleY;
        double angle;
        int shakeFlag;
        std::vector<long long> corners;
    };
    // Flag 1 adds the shake of (3, -2) to every corner, while flag 2 leaves the corners as they
    // are for this helper. A scale of 2 by 0.5 widens the half-sizes to 64 and 8, giving 336..464
    // by 292..308. An angle of 0.5 turns the box about its centre.
    const Case cases[] = {
        {1.0, 1.0, 0.0, 0, {368, 284, 432, 284, 432, 316, 368, 316}},
        {1.0, 1.0, 0.0, 1, {371, 282, 435, 282, 435, 314, 371, 314}},
        {1.0, 1.0, 0.0, 2, {368, 284, 432, 284, 432, 316, 368, 316}},
        {2.0, 0.5, 0.0, 0, {336, 292, 464, 292, 464, 308, 336, 308}},
        {1.0, 1.0, 0.5, 0, {379, 270, 435, 301, 420, 329, 364, 298}},
    };
    for (const Case& c : cases) {
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        system->DrawSpriteScaledRotated(400, 300, c.scaleX, c.scaleY, c.angle, picture, c.shakeFlag);
        KitTest_SetRecording(false);
        std::vector<long long> args = c.corners;
        args.push_back(picture);
        args.push_back(1);
        EXPECT_EQ(Only(KitTest_TakeLog(), {"DrawModiGraph"}), std::vector<std::string>{Call("DrawModiGraph", args)})
            << "scale " << c.scaleX << "," << c.scaleY << " angle " << c.angle << " shake " << c.shakeFlag;
    }
}

TEST_F(Drawing, ScaledRotatedTruncatesTowardZeroLeftOfTheScreen)
{
    // Hundredths of -1041 are -10 px, not -11: the corner sums truncate toward zero.
    int picture = KitTest_MakePicture(64, 32, 0xFFFFFFFF);
    // Centred on (10, 10), the turned corners fall left of and above the screen, where rounding
    // and truncation give different pixels.
    system->shakeX = 3;
    system->shakeY = -2;
    struct Case {
        int shakeFlag;
        std::vector<long long> corners;
    };
    const Case cases[] = {
        {0, {-10, -19, 45, 11, 30, 39, -25, 8}},
        {1, {-7, -21, 48, 9, 33, 37, -22, 6}},
    };
    for (const Case& c : cases) {
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        system->DrawSpriteScaledRotated(10, 10, 1.0, 1.0, 0.5, picture, c.shakeFlag);
        KitTest_SetRecording(false);
        std::vector<long long> args = c.corners;
        args.push_back(picture);
        args.push_back(1);
        EXPECT_EQ(Only(KitTest_TakeLog(), {"DrawModiGraph"}), std::vector<std::string>{Call("DrawModiGraph", args)})
            << "shake " << c.shakeFlag;
    }
}

TEST_F(Drawing, HugeScalesReachTheKitClampedInsteadOfOverflowing)
{
    // Scales of 1e12 put the corners far outside the int range, and each one is expected to be
    // clamped to INT_MIN or INT_MAX.
    int picture = KitTest_MakePicture(800, 600, 0xFFFFFFFF);
    KitTest_SetRecording(true);
    system->DrawSpriteScaledRotated(400, 300, 1e12, 1e12, 0.0, picture, 1);
    system->DrawSpriteTransformed(400, 300, 1e12, -1e12, 0.3, picture, 1);
    KitTest_SetRecording(false);
    std::vector<std::string> modi = Only(KitTest_TakeLog(), {"DrawModiGraph"});
    // Both helpers must still reach the kit. Only the first call's corners are checked exactly.
    ASSERT_EQ(modi.size(), 2u);
    EXPECT_EQ(modi[0], Call("DrawModiGraph", {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN,
                                              INT_MAX, picture, 1}));
}

TEST_F(Drawing, TransformedNeverShakesAndStretchesAlongTheScreenAxes)
{
    int picture = KitTest_MakePicture(64, 32, 0xFFFFFFFF);
    system->shakeX = 5;
    system->shakeY = 5;
    KitTest_SetRecording(true);
    // Flag 1 with a shake of (5, 5) still gives unshaken corners: this helper ignores the shake.
    system->DrawSpriteTransformed(400, 300, 1.0, 1.0, 0.0, picture, 1);
    system->DrawSpriteTransformed(400, 300, 2.0, 1.0, 1.5707963267948966, picture, 0);
    KitTest_SetRecording(false);
    std::vector<std::string> modi = Only(KitTest_TakeLog(), {"DrawModiGraph"});
    ASSERT_EQ(modi.size(), 2u);
    EXPECT_EQ(modi[0], Call("DrawModiGraph", {368, 284, 432, 284, 432, 316, 368, 316, picture, 1}));
    // Turned first, then stretched twice along x: the picture's height becomes 64 px wide.
    EXPECT_EQ(modi[1], Call("DrawModiGraph", {432, 268, 432, 332, 368, 332, 368, 268, picture, 1}));
}

TEST_F(Drawing, PlainAndRotatedSpritesShakeForAnyNonZeroFlag)
{
    // DrawSprite shakes for flag 2 as well as flag 1, so the second call lands at (10 + 4, 20 - 3)
    // = (14, 17).
    system->shakeX = 4;
    system->shakeY = -3;
    KitTest_SetRecording(true);
    system->DrawSprite(10, 20, 77, 1, 0);
    system->DrawSprite(10, 20, 77, 1, 2);
    system->DrawSpriteRotated(10, 20, 1.0, 0.0, 77, 1, 0, 0);
    system->DrawSpriteRotated(10, 20, 1.0, 0.0, 77, 1, 1, -1);
    KitTest_SetRecording(false);
    std::vector<std::string> log = KitTest_TakeLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], Call("DrawGraph", {10, 20, 77, 1}));
    EXPECT_EQ(log[1], Call("DrawGraph", {14, 17, 77, 1}));
    EXPECT_EQ(coretest::NameOf(log[2]), "DrawRotaGraph");
    // For the rotated sprite only the position at the front of the line is checked. The scale,
    // angle and handle arguments that follow are left out of the comparison.
    EXPECT_EQ(log[2].rfind("DrawRotaGraph(10, 20, ", 0), 0u) << log[2];
    EXPECT_EQ(log[3].rfind("DrawRotaGraph(14, 17, ", 0), 0u) << log[3];
}

// The screen is 10 x 6 tiles of 80 x 100 px, numbered row by row, so tile 7 is column 7 of row 0:
// (560, 0)-(640, 100). Each filled tile is drawn as a filled box of colour 0.
TEST_F(Drawing, TileWipeFillsAndEmptiesOneTileACall)
{
    // Mode 1 redraws until it meets an empty tile: 7 is taken by the first call.
    KitTest_QueueRand({7});
    KitTest_SetRecording(true);
    system->StepTileWipe(1);
    KitTest_SetRecording(false);
    std::vector<std::string> log = KitTest_TakeLog();
    EXPECT_EQ(Only(log, {"DrawBox"}), std::vector<std::string>{Call("DrawBox", {560, 0, 640, 100, 0, 1})});

    // Tile 7 is already full, so the draws go 7, 7 and then 59. Nothing is left pending, which
    // shows the loop stops at the first empty tile.
    KitTest_QueueRand({7, 7, 59});
    system->StepTileWipe(1);
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(system->wipeTiles[7], 1);
    EXPECT_EQ(system->wipeTiles[59], 1);

    // Mode 0 redraws until it meets a filled tile. Tiles 0 and 3 are empty and are passed over,
    // and 59 is emptied, so only tile 7 is drawn.
    KitTest_QueueRand({0, 3, 59});
    KitTest_SetRecording(true);
    system->StepTileWipe(0);
    KitTest_SetRecording(false);
    log = Only(KitTest_TakeLog(), {"DrawBox"});
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(system->wipeTiles[59], 0);
    EXPECT_EQ(log, std::vector<std::string>{Call("DrawBox", {560, 0, 640, 100, 0, 1})});

    // Other modes change nothing and only draw.
    KitTest_SetRecording(true);
    system->StepTileWipe(2);
    KitTest_SetRecording(false);
    EXPECT_EQ(KitTest_TakeLog(), std::vector<std::string>{Call("DrawBox", {560, 0, 640, 100, 0, 1})});
}

TEST_F(Drawing, TileWipeCoversTheScreenInSixtyCallsAndUncoversItInSixty)
{
    // The seed makes the tile order repeatable. Each mode-1 call fills one tile, so 60 calls fill
    // all 60 tiles.
    KitTest_SeedRand(12345);
    for (int i = 0; i < 60; ++i) system->StepTileWipe(1);
    for (int flag : system->wipeTiles) EXPECT_EQ(flag, 1);
    KitTest_SetRecording(true);
    // On a full grid the call must not keep drawing random numbers in search of an empty tile. It
    // draws the 60 boxes row by row, from (0, 0) to (720, 500).
    system->StepTileWipe(1);  // full: draws only
    KitTest_SetRecording(false);
    std::vector<std::string> log = KitTest_TakeLog();
    EXPECT_EQ(log.size(), 60u);
    EXPECT_EQ(log.front(), Call("DrawBox", {0, 0, 80, 100, 0, 1}));
    EXPECT_EQ(log.back(), Call("DrawBox", {720, 500, 800, 600, 0, 1}));

    // The same holds in reverse: each mode-0 call empties one tile, so 60 calls clear the grid.
    for (int i = 0; i < 60; ++i) system->StepTileWipe(0);
    for (int flag : system->wipeTiles) EXPECT_EQ(flag, 0);
    KitTest_SetRecording(true);
    system->StepTileWipe(0);  // empty: no draw and no random number
    KitTest_SetRecording(false);
    EXPECT_TRUE(KitTest_TakeLog().empty());
}

}  // namespace

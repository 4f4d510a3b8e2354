// Loading, cutting, deleting and copying pictures; PNG round trip; path resolution; handles.
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "KitFixture.h"

namespace {

using PictureTest = KitFixture;

// Writes a picture of the given ARGB pixels as a PNG file through the test seam.
int SavePicture(const std::string& path, int w, int h, const std::vector<uint32_t>& argb)
{
    // The picture is made at w by h and filled pixel by pixel in reading order, with i % w as x
    // and i / w as y, so argb must hold at least w * h entries.
    const int pic = KitTest_MakePicture(w, h, 0);
    for (int i = 0; i < w * h; ++i) {
        KitTest_SetPixel(pic, i % w, i / w, argb[size_t(i)]);
    }
    // The picture is deleted whatever the save returns, so the caller gets only the save's result
    // and no live handle.
    const int result = KitTest_SavePng(pic, path.c_str());
    DeleteGraph(pic);
    return result;
}

TEST_F(PictureTest, PngRoundTripKeepsColourAndAlpha)
{
    const std::string dir = TempDir();
    const std::string file = dir + "/round.png";
    // The alphas include 0x80, 0, 1 and 0xFE. Exact equality below means neither the save nor the
    // load may premultiply or drop alpha.
    const std::vector<uint32_t> px = {0xFF102030, 0x80FFFFFF, 0x00000000, 0xFFFF0000, 0x01020304, 0xFEFDFCFB};
    ASSERT_EQ(SavePicture(file, 3, 2, px), 0);
    const int pic = LoadGraph(file.c_str());
    ASSERT_GT(pic, 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetGraphSize(pic, &w, &h), 0);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(KitTest_GetPixel(pic, i % 3, i / 3), px[size_t(i)]) << "pixel " << i;
    }
}

TEST_F(PictureTest, BackScreenSavesAsOpaquePng)
{
    const std::string file = TempDir() + "/screen.png";
    // Only pixel (0, 0) is filled, and pixel (1, 0) is expected black. The saved back screen comes
    // back with alpha FF on every pixel read here.
    DrawBox(0, 0, 1, 1, 0x336699, 1);
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, file.c_str()), 0);
    const int pic = LoadGraph(file.c_str());
    int w = 0, h = 0;
    GetGraphSize(pic, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(KitTest_GetPixel(pic, 0, 0), 0xFF336699u);
    EXPECT_EQ(KitTest_GetPixel(pic, 1, 0), 0xFF000000u);
}

TEST_F(PictureTest, MissingOrBrokenFileGivesMinusOne)
{
    const std::string dir = TempDir();
    EXPECT_EQ(LoadGraph((dir + "/absent.png").c_str()), -1);
    // The file exists but is not a PNG. The empty path below must fail the same way.
    std::ofstream(dir + "/broken.png") << "not a png at all";
    EXPECT_EQ(LoadGraph((dir + "/broken.png").c_str()), -1);
    EXPECT_EQ(LoadGraph(""), -1);
}

TEST_F(PictureTest, APictureThatIsThereButDamagedIsNamedOnceOnStandardError)
{
    const std::string dir = TempDir();
    std::ofstream(dir + "/broken.png") << "not a png at all";
    ASSERT_EQ(SavePicture(dir + "/whole.png", 4, 4, std::vector<uint32_t>(16, 0xFF00FF00)), 0);
    {
        // The first half of a good picture.
        std::ifstream in(dir + "/whole.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first half of a good PNG keeps a readable signature but cuts the image data short.
        std::ofstream(dir + "/cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    // A folder that exists under a picture's name must fail silently, like a missing file.
    ASSERT_EQ(::mkdir((dir + "/folder.png").c_str(), 0755), 0);
    int handles[4] = {};
    // broken.png is loaded three times (twice alone and once cut into cells), yet stderr must name
    // it only once. cut.png must be named once as well.
    testing::internal::CaptureStderr();
    KitTest_SetRecording(true);
    EXPECT_EQ(LoadGraph((dir + "/broken.png").c_str()), -1);
    EXPECT_EQ(LoadGraph((dir + "/broken.png").c_str()), -1);
    EXPECT_EQ(LoadDivGraph((dir + "/broken.png").c_str(), 4, 2, 2, 2, 2, handles), -1);
    EXPECT_EQ(LoadGraph((dir + "/cut.png").c_str()), -1);
    EXPECT_EQ(LoadGraph((dir + "/absent.png").c_str()), -1);  // missing: nothing to say
    EXPECT_EQ(LoadGraph((dir + "/folder.png").c_str()), -1);  // no file either
    // A good load after all these failures must still work.
    EXPECT_GT(LoadGraph((dir + "/whole.png").c_str()), 0);
    const auto log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "duskhollow: " + dir + "/broken.png: damaged or unreadable\n" +
                                                          "duskhollow: " + dir + "/cut.png: damaged or unreadable\n");
    int told = 0;
    // rfind at position 0 tests whether the line starts with the prefix.
    for (const std::string& line : log) told += line.rfind("Damaged(", 0) == 0 ? 1 : 0;
    EXPECT_EQ(told, 2);
}

TEST_F(PictureTest, PathsMatchCaseAndShiftJisNames)
{
    const std::string dir = TempDir();
    ASSERT_EQ(::mkdir((dir + "/Img1").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((dir + "/Img1/Enemy").c_str(), 0755), 0);
    // On disk the name is UTF-8; the game asks in Shift-JIS with other letter case.
    const std::string onDisk = dir + "/Img1/Enemy/99_" + reinterpret_cast<const char*>(u8"空白") + ".PNG";
    ASSERT_EQ(SavePicture(onDisk, 1, 1, {0xFF00FF00}), 0);
    // The lower-case folders, the lower-case extension and the literal in the execution charset
    // must all resolve to the UTF-8 name saved above.
    const int pic = LoadGraph((dir + "/img1/enemy/99_空白.png").c_str());
    ASSERT_GT(pic, 0);
    EXPECT_EQ(KitTest_GetPixel(pic, 0, 0), 0xFF00FF00u);
    // A name that differs in more than case and encoding must not match.
    EXPECT_EQ(LoadGraph((dir + "/img1/enemy/98_空白.png").c_str()), -1);
}

TEST_F(PictureTest, DivGraphCutsCellsInReadingOrder)
{
    const std::string file = TempDir() + "/sheet.png";
    // A 4 x 2 sheet of 2 x 1 cells: cell k has red k + 1 on its left and blue k + 1 on its right.
    std::vector<uint32_t> px(8);
    for (int k = 0; k < 4; ++k) {
        // Cell k sits at x = (k % 2) * 2, y = k / 2. For example, k = 3 puts red 4 at index 6 and
        // blue 4 at index 7.
        const int x = (k % 2) * 2, y = k / 2;
        px[size_t(y * 4 + x)] = 0xFF000000u | uint32_t(k + 1) << 16;
        px[size_t(y * 4 + x + 1)] = 0xFF000000u | uint32_t(k + 1);
    }
    ASSERT_EQ(SavePicture(file, 4, 2, px), 0);
    int cells[4] = {0, 0, 0, 0};
    // Four cells, two across and two down, each 2 by 1, come back in reading order: left to right,
    // then top to bottom.
    ASSERT_EQ(LoadDivGraph(file.c_str(), 4, 2, 2, 2, 1, cells), 0);
    for (int k = 0; k < 4; ++k) {
        int w = 0, h = 0;
        EXPECT_EQ(GetGraphSize(cells[k], &w, &h), 0);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 1);
        EXPECT_EQ(KitTest_GetPixel(cells[k], 0, 0), 0xFF000000u | uint32_t(k + 1) << 16) << "cell " << k;
        EXPECT_EQ(KitTest_GetPixel(cells[k], 1, 0), 0xFF000000u | uint32_t(k + 1)) << "cell " << k;
    }
    // Cells live and die on their own.
    DeleteGraph(cells[1]);
    EXPECT_EQ(GetGraphSize(cells[1], nullptr, nullptr), -1);
    EXPECT_EQ(DrawGraph(0, 0, cells[2], 1), 0);
    // Cell 2 has red 3 on its left, which reads back as 0x030000 without alpha.
    EXPECT_EQ(Screen(0, 0), 0x030000u);

    int failed[3] = {7, 7, 7};
    // On failure every output slot is overwritten with -1, including the 7s put there first.
    EXPECT_EQ(LoadDivGraph("absent_sheet.png", 3, 3, 1, 2, 2, failed), -1);
    for (int h : failed) {
        EXPECT_EQ(h, -1);
    }
}

TEST_F(PictureTest, HandlesAreNewDistinctAndNeverReused)
{
    const std::string file = TempDir() + "/one.png";
    ASSERT_EQ(SavePicture(file, 2, 2, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}), 0);
    const int a = LoadGraph(file.c_str());
    const int b = LoadGraph(file.c_str());
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(DeleteGraph(a), 0);
    // Deleting a stale handle returns -1 and leaves the other pictures alone.
    EXPECT_EQ(DeleteGraph(a), -1);  // a second delete of a stale handle does nothing
    const int c = MakeScreen(4, 4, 0);
    // The new off-screen takes a new handle and never reuses a's.
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    DrawGraph(0, 0, b, 1);
    // b still draws after a is deleted.
    EXPECT_EQ(Screen(1, 1), 0xFFFFFFu);
}

TEST_F(PictureTest, BadHandlesAreHarmlessEverywhere)
{
    const int stale = KitTest_MakePicture(8, 8, 0xFFFFFFFF);
    DeleteGraph(stale);
    // The handles cover zero, negative, stale, a value outside the picture range and both int
    // extremes; every call must return -1.
    const int soundRange = 0x02000001;
    const int screen = MakeScreen(8, 8, 0);
    for (int h : {0, -1, stale, soundRange, INT_MAX, INT_MIN}) {
        EXPECT_EQ(DrawGraph(0, 0, h, 1), -1) << h;
        EXPECT_EQ(DrawTurnGraph(0, 0, h, 1), -1) << h;
        EXPECT_EQ(DrawExtendGraph(0, 0, 800, 600, h, 1), -1) << h;
        EXPECT_EQ(DrawRotaGraph(400, 300, 1.0, 0.0, h, 1), -1) << h;
        EXPECT_EQ(DrawModiGraph(0, 0, 8, 0, 8, 8, 0, 8, h, 1), -1) << h;
        EXPECT_EQ(DeleteGraph(h), -1) << h;
        EXPECT_EQ(GetDrawScreenGraph(0, 0, 8, 8, h), -1) << h;
        EXPECT_EQ(GraphFilterBlt(h, screen, DX_GRAPH_FILTER_GAUSS, 8, 400), -1) << h;
        EXPECT_EQ(GraphFilterBlt(screen, h, DX_GRAPH_FILTER_DOWN_SCALE, 2), -1) << h;
        int w = 5, hh = 5;
        EXPECT_EQ(GetGraphSize(h, &w, &hh), -1) << h;
        // A failed size query sets both outputs to 0 rather than leaving the 5s.
        EXPECT_EQ(w, 0);
        EXPECT_EQ(hh, 0);
    }
    // Nothing was drawn by any of the failed calls.
    EXPECT_EQ(Screen(4, 4), 0u);
}

TEST_F(PictureTest, OffScreenIsOpaqueBlackAndCopiesTheScreen)
{
    const int off = MakeScreen(100, 50, 0);
    ASSERT_GT(off, 0);
    EXPECT_EQ(MakeScreen(0, 10, 0), -1);
    // A new off-screen reads back as 0, yet drawn with the transparency flag it still covers the
    // white screen.
    EXPECT_EQ(KitTest_GetPixel(off, 0, 0), 0u);
    // Drawn with the transparency flag an off-screen still covers what lies below it.
    FillScreen(0xFFFFFF);
    DrawGraph(0, 0, off, 1);
    EXPECT_EQ(Screen(10, 10), 0u);

    ClsDrawScreen();
    DrawBox(10, 20, 11, 21, 0x123456, 1);
    DrawBox(5, 540, 6, 541, 0xABCDEF, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);  // copies ignore blend and brightness
    SetDrawBright(0, 0, 0);
    // The region from (0, 500) lands at (0, 0) of the off-screen, so screen (5, 540) becomes (5,
    // 40). Add mode and zero brightness must not change the copied values.
    EXPECT_EQ(GetDrawScreenGraph(0, 500, 100, 550, off), 0);
    EXPECT_EQ(KitTest_GetPixel(off, 5, 40), 0xABCDEFu);
    EXPECT_EQ(KitTest_GetPixel(off, 10, 0), 0u);
    EXPECT_EQ(GetDrawScreenGraph(0, 0, 100, 50, off), 0);
    EXPECT_EQ(KitTest_GetPixel(off, 10, 20), 0x123456u);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    ClsDrawScreen();
    // Off-screen pixel (10, 20) lands at screen (310, 320).
    DrawGraph(300, 300, off, 1);
    EXPECT_EQ(Screen(310, 320), 0x123456u);
}

TEST_F(PictureTest, DrawTargetIsTheBackScreenOnly)
{
    EXPECT_EQ(SetDrawScreen(DX_SCREEN_BACK), 0);
    // Any off-screen given as the draw target is refused with -1.
    EXPECT_EQ(SetDrawScreen(MakeScreen(8, 8, 0)), -1);
}

}  // namespace

// Test seams (recording, scripted input and random numbers), GetRand's arithmetic, start-up and
// shut-down, and the matrix operations.
#include <algorithm>
#include <climits>
#include <set>

#include "KitFixture.h"

namespace {

using SeamTest = KitFixture;

TEST_F(SeamTest, RecordingLogsCallsWithTheirArguments)
{
    GetColor(1, 2, 3);  // not recording yet
    KitTest_SetRecording(true);
    EXPECT_TRUE(KitTest_IsRecording());
    SetDrawBlendMode(1, 300);
    DrawBox(0, 0, 10, 10, 0xFFFFFF, 1);
    LoadGraph("img1/none.png");
    DrawRotaGraph(1, 2, 1.5, 0.25, -1, 1);
    GraphFilterBlt(5, 6, DX_GRAPH_FILTER_LEVEL, 32, 255, 100, 0, 255);
    KitTest_QueueRand({4});
    GetRand(9);
    const std::vector<std::string> expected = {
        "SetDrawBlendMode(1, 300)",
        "DrawBox(0, 0, 10, 10, 16777215, 1)",
        "LoadGraph(\"img1/none.png\", 0)",
        "DrawRotaGraph(1, 2, 1.5, 0.25, -1, 1, 0)",
        "GraphFilterBlt(5, 6, 7, 32, 255, 100, 0, 255)",
        "GetRand(9)=4",
    };
    EXPECT_EQ(KitTest_TakeLog(), expected);
    EXPECT_TRUE(KitTest_TakeLog().empty());  // taking clears
    ScreenFlip();
    KitTest_ClearLog();
    EXPECT_TRUE(KitTest_TakeLog().empty());
    KitTest_SetRecording(false);
    ScreenFlip();
    EXPECT_TRUE(KitTest_TakeLog().empty());
}

TEST_F(SeamTest, ScriptedJoypadAdvancesOnProcessMessage)
{
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), 0);
    KitTest_SetJoypad(PAD_INPUT_1);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), PAD_INPUT_1);
    KitTest_QueueJoypad({PAD_INPUT_UP, PAD_INPUT_UP | PAD_INPUT_2});
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), PAD_INPUT_1);  // only ProcessMessage advances
    const int frames[] = {PAD_INPUT_UP, PAD_INPUT_UP | PAD_INPUT_2, PAD_INPUT_UP | PAD_INPUT_2};
    for (int expected : frames) {
        EXPECT_EQ(ProcessMessage(), 0);
        EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), expected);
        EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), expected);  // several reads, one state
    }
}

TEST_F(SeamTest, ScriptedKeysAndWindowClose)
{
    KitTest_SetKey(KEY_INPUT_M, true);
    EXPECT_EQ(CheckHitKey(KEY_INPUT_M), 1);
    EXPECT_EQ(CheckHitKey(KEY_INPUT_Q), 0);
    KitTest_SetKey(KEY_INPUT_M, false);
    EXPECT_EQ(CheckHitKey(KEY_INPUT_M), 0);
    EXPECT_EQ(CheckHitKey(-1), 0);
    EXPECT_EQ(CheckHitKey(100000), 0);

    EXPECT_EQ(ProcessMessage(), 0);
    KitTest_CloseWindow();
    EXPECT_EQ(ProcessMessage(), -1);
    EXPECT_EQ(ProcessMessage(), -1);  // stays closed
}

TEST_F(SeamTest, ScriptedRandomComesFirstThenTheGenerator)
{
    KitTest_SeedRand(7);
    const int first = GetRand(99);
    KitTest_SeedRand(7);
    KitTest_QueueRand({3, 0, -4, 10000});
    EXPECT_EQ(KitTest_PendingRand(), 4);
    EXPECT_EQ(GetRand(5), 3);
    EXPECT_EQ(GetRand(0), 0);
    EXPECT_EQ(GetRand(-5), -4);
    EXPECT_EQ(GetRand(10000), 10000);
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_EQ(GetRand(99), first);  // queued values consume nothing of the generator
    KitTest_QueueRand({1, 2});
    KitTest_ClearRandQueue();
    EXPECT_EQ(KitTest_PendingRand(), 0);
}

TEST_F(SeamTest, QueuedRandomOutsideItsRangeFailsLoudly)
{
    EXPECT_DEATH(
        {
            KitTest_QueueRand({6});
            GetRand(5);
        },
        "outside the range of GetRand\\(5\\)");
    EXPECT_DEATH(
        {
            KitTest_QueueRand({1});
            GetRand(-3);
        },
        "GetRand\\(-3\\)");
}

TEST_F(SeamTest, GetRandCoversItsBoundsAndNothingElse)
{
    struct Row {
        int n, lo, hi;
    };
    // Below -1 the draw is floor(r * (n + 1) / 2^32), which reaches 0 only for r = 0.
    const Row rows[] = {{0, 0, 0}, {-1, 0, 0}, {1, 0, 1}, {5, 0, 5}, {59, 0, 59}, {-5, -4, -1}, {-2, -1, -1}};
    for (const Row& r : rows) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int v = GetRand(r.n);
            ASSERT_GE(v, r.lo) << "GetRand(" << r.n << ")";
            ASSERT_LE(v, r.hi) << "GetRand(" << r.n << ")";
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), r.hi - r.lo + 1) << "every value of GetRand(" << r.n << ") comes up";
    }
    for (int n : {10000, 80000, INT_MAX, INT_MIN}) {
        for (int i = 0; i < 1000; ++i) {
            const int v = GetRand(n);
            ASSERT_TRUE(n >= 0 ? (v >= 0 && v <= n) : (v > n && v <= 0)) << n << " gave " << v;
        }
    }
}

TEST_F(SeamTest, GetRandScalesOneDrawByNPlusOne)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        KitTest_SeedRand(seed);
        const int top16 = GetRand(65535);  // r * 2^16 >> 32: the top 16 bits of r
        KitTest_SeedRand(seed);
        const int top31 = GetRand(INT_MAX);  // r >> 1
        EXPECT_EQ(top16, top31 >> 15) << seed;
        KitTest_SeedRand(seed);
        const int negative = GetRand(-65537);  // floor(-r / 2^16)
        if ((top31 & 0x7FFF) != 0) {
            EXPECT_EQ(negative, -top16 - 1) << seed;
        }
        // One value per call whatever n: the fourth draw is the same after any three.
        KitTest_SeedRand(seed);
        GetRand(0);
        GetRand(-1);
        GetRand(-100);
        const int fourth = GetRand(INT_MAX);
        KitTest_SeedRand(seed);
        GetRand(7);
        GetRand(7);
        GetRand(7);
        EXPECT_EQ(GetRand(INT_MAX), fourth) << seed;
    }
}

TEST_F(SeamTest, ClockIsMonotonicMilliseconds)
{
    const int a = GetNowCount();
    const double start = NowMs();
    while (NowMs() - start < 30.0) {
    }
    const int b = GetNowCount();
    EXPECT_GE(a, 0);
    EXPECT_GE(b - a, 29);
    EXPECT_LE(b - a, 1000);
}

TEST_F(SeamTest, InitRunsHeadlessAndEndReleasesEverything)
{
    EXPECT_EQ(SetMainWindowText("Duskhollow体験版 rev.E+"), 0);
    EXPECT_EQ(ChangeWindowMode(1), 0);
    EXPECT_EQ(SetGraphMode(800, 600, 32, 60), 0);
    EXPECT_EQ(SetOutApplicationLogValidFlag(0), 0);
    ASSERT_EQ(DxLib_Init(), 0);
    EXPECT_EQ(SetDXArchiveKeyString("ABCDEFGH"), 0);
    EXPECT_EQ(SetDrawMode(1), 0);
    EXPECT_EQ(SetWindowSizeChangeEnableFlag(1, 1), 0);
    const int off = MakeScreen(800, 600, 0);
    EXPECT_EQ(SetDrawScreen(DX_SCREEN_BACK), 0);
    for (int i = 0; i < 30; ++i) {
        ClsDrawScreen();
        DrawBox(0, 0, 10, 10, 0xFFFFFF, 1);
        EXPECT_EQ(ScreenFlip(), 0);
        EXPECT_EQ(ProcessMessage(), 0);
    }
    // Headless, the flip shows nothing and does not wait for the next frame. Back to back, a flip
    // paced to 60 frames a second waits most of a 16.7 ms frame every time but after a stall; the
    // quickest of ten unpaced flips stays far below that even on a loaded machine, where a bound
    // on the time of the whole loop would not.
    double quickest = 1e9;
    for (int i = 0; i < 10; ++i) {
        const double start = NowMs();
        EXPECT_EQ(ScreenFlip(), 0);
        quickest = std::min(quickest, NowMs() - start);
    }
    EXPECT_LT(quickest, 8.0);
    EXPECT_EQ(DxLib_End(), 0);
    EXPECT_EQ(GetGraphSize(off, nullptr, nullptr), -1);
    EXPECT_EQ(DrawGraph(0, 0, off, 0), -1);
}

TEST_F(SeamTest, ResetRestoresTheInitialDrawState)
{
    SetDrawBlendMode(DX_BLENDMODE_ADD, 10);
    SetDrawBright(0, 0, 0);
    SetDrawMode(1);
    const int pic = KitTest_MakePicture(2, 2, 0xFFFFFFFF);
    DrawBox(0, 0, 1, 1, 0xFFFFFF, 1);
    KitTest_Reset();
    EXPECT_EQ(Screen(0, 0), 0u);
    EXPECT_EQ(GetGraphSize(pic, nullptr, nullptr), -1);
    DrawBox(0, 0, 1, 1, 0x808080, 1);  // plain, full brightness
    EXPECT_EQ(Screen(0, 0), 0x808080u);
}

// With drawing off nothing reaches the screen or a picture, while handles, sizes and text widths
// answer as before; a reset turns drawing back on.
TEST_F(SeamTest, DrawingOffLeavesEveryPixelAndDrawingOnDrawsAgain)
{
    const int pic = KitTest_MakePicture(4, 4, 0xFF204060);
    const int off = MakeScreen(4, 4, 0);
    DrawBox(0, 0, 2, 2, 0x102030, 1);
    KitTest_SetDrawing(false);
    ClsDrawScreen();
    DrawBox(0, 0, 8, 8, 0xFFFFFF, 1);
    DrawLine(0, 5, 8, 5, 0xFFFFFF);
    DrawGraph(4, 0, pic, 0);
    DrawRotaGraph(10, 10, 2.0, 0.5, pic, 1);
    DrawExtendGraph(0, 8, 16, 16, pic, 1);
    DrawModiGraph(20, 0, 24, 0, 24, 4, 20, 4, pic, 1);
    EXPECT_EQ(GetDrawScreenGraph(0, 0, 4, 4, off), 0);
    EXPECT_EQ(GraphFilterBlt(pic, off, DX_GRAPH_FILTER_GAUSS, 8, 100), 0);
    EXPECT_EQ(Screen(0, 0), 0x102030u);
    EXPECT_EQ(Screen(5, 1), 0u);
    EXPECT_EQ(Screen(10, 10), 0u);
    EXPECT_EQ(Screen(3, 5), 0u);
    EXPECT_EQ(Screen(2, 12), 0u);
    EXPECT_EQ(Screen(22, 2), 0u);
    EXPECT_EQ(KitTest_GetPixel(off, 1, 1) & 0xFFFFFFu, 0u) << "neither the copy nor the filter wrote the off-screen";
    int w = 0, h = 0;
    EXPECT_EQ(GetGraphSize(pic, &w, &h), 0);
    EXPECT_EQ(w, 4);
    KitTest_SetDrawing(true);
    DrawBox(0, 0, 8, 8, 0xFFFFFF, 1);
    EXPECT_EQ(Screen(5, 5), 0xFFFFFFu);
    KitTest_SetDrawing(false);
    KitTest_Reset();
    DrawBox(0, 0, 1, 1, 0x808080, 1);
    EXPECT_EQ(Screen(0, 0), 0x808080u);
}

TEST_F(SeamTest, MatrixChainTurnsThenScalesThenMoves)
{
    MATRIX m, r, s, t;
    CreateIdentityMatrix(&m);
    CreateRotationZMatrix(&r, 3.14159265f / 2);
    CreateScalingMatrix(&s, 2.0f, 3.0f, 1.0f);
    CreateTranslationMatrix(&t, 10.0f, 20.0f, 0.0f);
    CreateMultiplyMatrix(&m, &m, &r);  // the output may be an input
    CreateMultiplyMatrix(&m, &m, &s);
    CreateMultiplyMatrix(&m, &m, &t);
    struct Row {
        VECTOR in, out;
    };
    const Row rows[] = {
        {{1, 0, 0}, {10, 23, 0}},   // (1,0) turns to (0,1), scales to (0,3), moves
        {{0, 1, 0}, {8, 20, 0}},    // (0,1) turns to (-1,0)
        {{-2, -1, 0}, {12, 14, 0}},
    };
    for (const Row& row : rows) {
        VECTOR v = row.in;
        VectorTransform(&v, &v, &m);
        EXPECT_NEAR(v.x, row.out.x, 1e-4f);
        EXPECT_NEAR(v.y, row.out.y, 1e-4f);
        EXPECT_NEAR(v.z, row.out.z, 1e-4f);
    }
}

}  // namespace

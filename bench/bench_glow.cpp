// The frame's costliest work: the glow post-effect on a full 800 x 600 screen, and one full-screen
// rotated, alpha-blended, bilinear picture draw.
#include <benchmark/benchmark.h>

#include "Kit.h"
#include "KitTest.h"

namespace {

struct GlowScreens {
    int full, eighth, quarter, half;
};

// A busy scene: a gradient with bright bars, so every filter has real work to do.
int MakeScene()
{
    const int pic = MakeScreen(800, 600, 0);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            // Red climbs with x and green with y over 0..255 (x = 799 gives 255), while blue is
            // the low byte of x XOR y, so neighbouring pixels differ.
            uint32_t r = uint32_t(x * 255 / 799), g = uint32_t(y * 255 / 599), b = uint32_t((x ^ y) & 0xFF);
            // The screen is cut into 40 x 30 cells; a cell whose column plus row is a multiple of
            // 7 turns near white (cell 0,0 covers x < 40, y < 30; cell 3,4 is the next on its
            // diagonal).
            if ((x / 40 + y / 30) % 7 == 0) {
                r = g = b = 250;
            }
            // Packed as 0xRRGGBB.
            KitTest_SetPixel(pic, x, y, (r << 16) | (g << 8) | b);
        }
    }
    return pic;
}

// Two stages on whatever is on the draw screen: a levels stretch drawn back, blurred and laid over
// at blurStrength, then the bright parts isolated and added back from three reduced, blurred
// layers.
void GlowPass(const GlowScreens& s, int blurStrength, int glowStrength)
{
    // Copies the drawn screen, so the scene must already be drawn.
    GetDrawScreenGraph(0, 0, 800, 600, s.full);
    GraphFilterBlt(s.full, s.full, DX_GRAPH_FILTER_LEVEL, 32, 255, 100, 0, 255);
    DrawExtendGraph(0, 0, 800, 600, s.full, 0);
    GraphFilterBlt(s.full, s.full, DX_GRAPH_FILTER_GAUSS, 8, 400);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, blurStrength);
    DrawExtendGraph(0, 0, 800, 600, s.full, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // Copied again, so the second stage starts from the result of the first.
    GetDrawScreenGraph(0, 0, 800, 600, s.full);
    GraphFilterBlt(s.full, s.full, DX_GRAPH_FILTER_LEVEL, 150, 255, 32, 0, 255);
    const struct {
        int screen, divisor, strength;
    } layers[] = {{s.eighth, 8, 6 * glowStrength}, {s.quarter, 4, 2 * glowStrength}, {s.half, 2, glowStrength}};
    for (const auto& layer : layers) {
        GraphFilterBlt(s.full, layer.screen, DX_GRAPH_FILTER_DOWN_SCALE, layer.divisor);
        GraphFilterBlt(layer.screen, layer.screen, DX_GRAPH_FILTER_GAUSS, 8, 400);
        SetDrawBlendMode(DX_BLENDMODE_ADD, layer.strength);
        DrawExtendGraph(0, 0, 800, 600, layer.screen, 0);
        // Blending is put back after each layer so the next reduction and any later draw are not
        // additive.
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
}

void BM_GlowPass(benchmark::State& state)
{
    // Reset before and after so screens of other benchmarks neither share handles nor linger.
    KitTest_Reset();
    SetDrawMode(1);
    const GlowScreens s{MakeScreen(800, 600, 0), MakeScreen(100, 75, 0), MakeScreen(200, 150, 0),
                        MakeScreen(400, 300, 0)};
    const int scene = MakeScene();
    for (auto _ : state) {
        // Drawing the scene is left out of the time; it restores the input the previous pass
        // overwrote, so every iteration glows the same picture.
        state.PauseTiming();
        DrawGraph(0, 0, scene, 0);
        state.ResumeTiming();
        GlowPass(s, 80, 10);
    }
    // Reading a pixel of the result keeps the drawing from counting as unused work.
    benchmark::DoNotOptimize(KitTest_GetPixel(DX_SCREEN_BACK, 400, 300));
    KitTest_Reset();
}
BENCHMARK(BM_GlowPass)->Unit(benchmark::kMillisecond);

void BM_RotatedAlphaBilinear(benchmark::State& state)
{
    KitTest_Reset();
    SetDrawMode(1);
    const int scene = MakeScene();
    // A picture with alpha everywhere, turned and enlarged to cover the whole screen.
    const int pic = KitTest_MakePicture(800, 600, 0);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            // Alpha is (x + y) & 0xFF in the top byte, so it runs through every level along
            // diagonals.
            KitTest_SetPixel(pic, x, y, (uint32_t((x + y) & 0xFF) << 24) | uint32_t(x * 977 + y * 131) % 0xFFFFFF);
        }
    }
    // Drawn once: each iteration blends onto what the previous iterations left.
    DrawGraph(0, 0, scene, 0);
    for (auto _ : state) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
        DrawRotaGraph(400, 300, 1.6, 0.35, pic, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    benchmark::DoNotOptimize(KitTest_GetPixel(DX_SCREEN_BACK, 400, 300));
    KitTest_Reset();
}
BENCHMARK(BM_RotatedAlphaBilinear)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The single steps of the pass, to see where the time goes.
struct StepFixture {
    GlowScreens s;
    // Each step starts from the scene captured into s.full, as the pass would see it after its
    // first copy.
    StepFixture()
    {
        KitTest_Reset();
        SetDrawMode(1);
        s = {MakeScreen(800, 600, 0), MakeScreen(100, 75, 0), MakeScreen(200, 150, 0), MakeScreen(400, 300, 0)};
        DrawGraph(0, 0, MakeScene(), 0);
        GetDrawScreenGraph(0, 0, 800, 600, s.full);
    }
    ~StepFixture() { KitTest_Reset(); }
};

void BM_StepLevels(benchmark::State& state)
{
    StepFixture f;
    for (auto _ : state) {
        // Filters s.full in place, so from the second iteration on it works on its own output.
        GraphFilterBlt(f.s.full, f.s.full, DX_GRAPH_FILTER_LEVEL, 150, 255, 32, 0, 255);
    }
}
BENCHMARK(BM_StepLevels)->Unit(benchmark::kMicrosecond);

// The first, straight stretch of the pass (gamma 100).
void BM_StepLevelsStraight(benchmark::State& state)
{
    StepFixture f;
    for (auto _ : state) {
        // The copy is taken again each time so the stretch always sees the scene; its own cost is
        // measured by BM_StepCopyScreen.
        GetDrawScreenGraph(0, 0, 800, 600, f.s.full);
        GraphFilterBlt(f.s.full, f.s.full, DX_GRAPH_FILTER_LEVEL, 32, 255, 100, 0, 255);
    }
}
BENCHMARK(BM_StepLevelsStraight)->Unit(benchmark::kMicrosecond);

// The three reduced layers: reduction, blur and additive stretch, by divisor.
void BM_StepLayer(benchmark::State& state)
{
    StepFixture f;
    const int divisor = int(state.range(0));
    // Any divisor other than 8 or 4 picks the half screen; the registered arguments 8, 4 and 2
    // give the eighth, quarter and half layers.
    const int screen = divisor == 8 ? f.s.eighth : divisor == 4 ? f.s.quarter : f.s.half;
    for (auto _ : state) {
        GraphFilterBlt(f.s.full, screen, DX_GRAPH_FILTER_DOWN_SCALE, divisor);
        GraphFilterBlt(screen, screen, DX_GRAPH_FILTER_GAUSS, 8, 400);
        // A fixed strength of 10, the half layer's at glowStrength 10.
        SetDrawBlendMode(DX_BLENDMODE_ADD, 10);
        DrawExtendGraph(0, 0, 800, 600, screen, 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
}
BENCHMARK(BM_StepLayer)->Arg(8)->Arg(4)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_StepDownScale(benchmark::State& state)
{
    StepFixture f;
    const int divisor = int(state.range(0));
    const int screen = divisor == 8 ? f.s.eighth : divisor == 4 ? f.s.quarter : f.s.half;
    for (auto _ : state) {
        GraphFilterBlt(f.s.full, screen, DX_GRAPH_FILTER_DOWN_SCALE, divisor);
    }
}
BENCHMARK(BM_StepDownScale)->Arg(8)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_StepGaussFull(benchmark::State& state)
{
    StepFixture f;
    for (auto _ : state) {
        GraphFilterBlt(f.s.full, f.s.full, DX_GRAPH_FILTER_GAUSS, 8, 400);
    }
}
BENCHMARK(BM_StepGaussFull)->Unit(benchmark::kMicrosecond);

void BM_StepDownScale2(benchmark::State& state)
{
    StepFixture f;
    for (auto _ : state) {
        GraphFilterBlt(f.s.full, f.s.half, DX_GRAPH_FILTER_DOWN_SCALE, 2);
    }
}
BENCHMARK(BM_StepDownScale2)->Unit(benchmark::kMicrosecond);

void BM_StepCopyScreen(benchmark::State& state)
{
    StepFixture f;
    for (auto _ : state) {
        GetDrawScreenGraph(0, 0, 800, 600, f.s.full);
    }
}
BENCHMARK(BM_StepCopyScreen)->Unit(benchmark::kMicrosecond);

void BM_StepAlphaFullSize(benchmark::State& state)
{
    StepFixture f;
    for (auto _ : state) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 80);
        DrawExtendGraph(0, 0, 800, 600, f.s.full, 0);
    }
}
BENCHMARK(BM_StepAlphaFullSize)->Unit(benchmark::kMicrosecond);

void BM_StepAddStretch8(benchmark::State& state)
{
    StepFixture f;
    // The reduction is done once before the loop, so only the additive stretch onto the full
    // screen is timed.
    GraphFilterBlt(f.s.full, f.s.eighth, DX_GRAPH_FILTER_DOWN_SCALE, 8);
    for (auto _ : state) {
        SetDrawBlendMode(DX_BLENDMODE_ADD, 60);
        DrawExtendGraph(0, 0, 800, 600, f.s.eighth, 0);
    }
}
BENCHMARK(BM_StepAddStretch8)->Unit(benchmark::kMicrosecond);

}  // namespace

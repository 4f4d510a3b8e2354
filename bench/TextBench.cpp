// A busy menu frame's text: 40 lines of 30 Japanese characters in the outlined 16 px font.
#include <benchmark/benchmark.h>

#include "Kit.h"
#include "KitTest.h"

namespace {

void DrawFortyLines(benchmark::State& state)
{
    KitTest_Reset();
    int font = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    const char* line = "遥かな地下迷宮の第十二階層で仲間たちは静かに次の扉を開く準備を";
    for (auto _ : state) {
        for (int row = 0; row < 40; row++)
            DrawFormatStringToHandle(10, 5 + row * 14, GetColor(255, 255, 255), font, "%s", line);
    }
    benchmark::DoNotOptimize(KitTest_GetPixel(DX_SCREEN_BACK, 20, 20));
    KitTest_Reset();
}
BENCHMARK(DrawFortyLines)->Unit(benchmark::kMillisecond);

}  // namespace

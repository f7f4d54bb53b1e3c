#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/FontTable.h"
#include "platform/engine/TtfTextRasterizer.h"

namespace {

using Platform::TextRasterizer;
using Platform::TtfTextRasterizer;

const char* const kLines[] = {"Gold 12.5K", "Объединяй котиков", "ねこを合体させよう",
                              "Merge cats! 合并猫咪"};

TextRasterizer::Style LabelStyle() {
    TextRasterizer::Style style;
    style.size = 32;
    style.outline = 2;
    return style;
}

// Every line drawn anew: the cost when a text changes.
void BM_TextRenderCold(benchmark::State& state) {
    auto text = TtfTextRasterizer::FromResources(MEWVALE_RESOURCE_DIR);
    auto style = LabelStyle();
    TextRasterizer::Image image;
    long n = 0;
    for (auto _ : state) {
        // A fresh line each time, so the cache never hits.
        std::string line = std::string(kLines[n % 4]) + " " + std::to_string(n);
        ++n;
        benchmark::DoNotOptimize(text->Render(line, style, image));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextRenderCold);

// The same lines every frame: the idle screen's cost.
void BM_TextRenderWarm(benchmark::State& state) {
    auto text = TtfTextRasterizer::FromResources(MEWVALE_RESOURCE_DIR);
    auto style = LabelStyle();
    TextRasterizer::Image image;
    for (const char* line : kLines)
        text->Render(line, style, image);
    long n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text->Render(kLines[n++ % 4], style, image));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextRenderWarm);

}  // namespace

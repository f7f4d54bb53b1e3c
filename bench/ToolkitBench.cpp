/*
 * Measures what the UI toolkit itself costs for a frame of a scrolling list, with drawing and text
 * handled by dummies that do next to no work. The toolkit gets its textures, text sizes and text
 * images from them, and its draw calls end up as a count of quads. In each iteration the scroll
 * position is set first, then the root is updated and drawn between BeginFrame and EndFrame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Renderer.h"
#include "platform/engine/TextRasterizer.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIPackage.h"

namespace {

class NullTexture : public Platform::Texture {
  public:
    NullTexture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

  private:
    int w_, h_;
};

// Counts quads and nothing more, so the figure is the toolkit's own cost.
class CountingRenderer : public Platform::Renderer {
  public:
    std::shared_ptr<Platform::Texture> LoadTexture(const std::string&) override {
        return std::make_shared<NullTexture>(100, 100);
    }
    std::shared_ptr<Platform::Texture> LoadTextureFromBytes(const std::string&) override {
        return std::make_shared<NullTexture>(100, 100);
    }
    std::shared_ptr<Platform::Texture> CreateTexture(int w, int h,
                                                     const std::vector<uint8_t>&) override {
        return std::make_shared<NullTexture>(w, h);
    }
    // Starting over at each frame makes quads the count of the latest frame, which the benchmark
    // reports at the end.
    void BeginFrame(Platform::Color) override { quads = 0; }
    void DrawQuad(const Platform::Texture&, const Platform::FRect&, const Platform::Vec2[4],
                  Platform::Color) override {
        ++quads;
    }
    void FillQuad(const Platform::Vec2[4], Platform::Color) override { ++quads; }
    void PushClip(const Platform::FRect&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    Platform::Vec2 designSize() const override { return {720, 1280}; }
    long quads = 0;
};

class FixedRasterizer : public Platform::TextRasterizer {
  public:
    Platform::Vec2 Measure(const std::string& s, const Style& style) override {
        // Width is half the font size per byte: 11 bytes at size 32 measure 176 x 32. Bytes are
        // counted, not characters, so non-ASCII text comes out wider.
        return {static_cast<float>(s.size()) * style.size / 2.0f, static_cast<float>(style.size)};
    }
    float LineHeight(const Style& style) override { return static_cast<float>(style.size); }
    bool Render(const std::string& s, const Style& style, Image& out) override {
        // Uses Measure, so picture and layout agree on the size, save that fractions are cut: 22.5
        // becomes 22.
        const Platform::Vec2 size = Measure(s, style);
        out.width = static_cast<int>(size.x);
        out.height = static_cast<int>(size.y);
        out.rgba.assign(static_cast<size_t>(out.width * out.height * 4), 255);
        return true;
    }
};

// One frame of a screen with a scrolling list of 50 items (the demo package's items: a
// button with a background and a title), scrolled a little every frame.
void BM_ScrollingListFrame(benchmark::State& state) {
    CountingRenderer renderer;
    FixedRasterizer rasterizer;
    Toolkit::UIPackage::SetResourceRoot(MEWVALE_RESOURCE_DIR);
    auto root = std::make_shared<Toolkit::GRoot>(&renderer, &rasterizer);
    Toolkit::UIPackage::AddPackage("demo");
    auto list = std::make_shared<Toolkit::GList>();
    list->SetSize(720, 1000);
    list->SetDefaultItem("ui://demo/Item");
    list->SetLineGap(8);
    Toolkit::ScrollData scroll;
    scroll.direction = Toolkit::ScrollDirection::Vertical;
    list->SetupScroll(scroll);
    list->SetItemRenderer(
        [](int i, Toolkit::GObject& item) { item.SetText("Cat level " + std::to_string(i)); });
    list->SetNumItems(50);
    root->AddChild(list);
    // Fifty rows of 68, the line gap of 8 included, less the visible 1000: 3400 - 1000 = 2400.
    const float maxY = 50 * 68.0f - 1000;
    float y = 0;
    float step = 7;
    for (auto _ : state) {
        y += step;
        // Turns after passing an end: 343 steps of 7 reach 2401, just over 2400, and the way back
        // ends at -7.
        if (y > maxY || y < 0) step = -step;
        list->scrollPane()->SetPosY(y);
        root->Update(1.0f / 60);
        renderer.BeginFrame({});
        root->Draw();
        renderer.EndFrame();
        benchmark::DoNotOptimize(renderer.quads);
    }
    state.counters["quads"] = static_cast<double>(renderer.quads);
    // The root was given pointers to the renderer and the rasterizer, so it is taken down while
    // both still exist. Packages and the shared context are cleared after it.
    root->Dispose();
    root.reset();
    Toolkit::UIPackage::RemoveAllPackages();
    Toolkit::UIContext::Reset();
}
BENCHMARK(BM_ScrollingListFrame);

}  // namespace

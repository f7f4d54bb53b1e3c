/*
 * Gives toolkit tests a stage that needs no window, font or picture file. The stage draws through
 * a fake renderer and a fake rasterizer, which store the calls in public vectors and counters that
 * tests read afterwards. Text sizes come from a simple formula, so layouts can be worked out by
 * hand. ToolkitTest owns both fakes and the stage, and fixtures derived from it add their own
 * objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TextRasterizer.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/PackageItem.h"

namespace Mewvale::Testing {

// An XY gear that moves its object to x on `page` of controller `controller`, tweened
// linearly over a second.
inline Toolkit::GearData TweenedXGear(const std::string& controller, const std::string& page,
                                      float x) {
    Toolkit::GearData gear;
    gear.slot = Toolkit::GObject::GearXY;
    gear.controller = controller;
    gear.tween = true;
    gear.duration = 1;
    gear.ease = Toolkit::Ease::Linear;
    Toolkit::GearValueData value;
    value.page = page;
    value.x = x;
    gear.values.push_back(value);
    return gear;
}

class FakeTexture : public Platform::Texture {
  public:
    // Inside the brackets, name means the parameter, which hides the member, so the argument is
    // moved into the member.
    FakeTexture(int w, int h, std::string name) : w_(w), h_(h), name(std::move(name)) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

  private:
    int w_, h_;

  public:
    std::string name;
};

// Records what the toolkit draws. Pictures load as 100 x 100 textures named by their path.
class FakeRenderer : public Platform::Renderer {
  public:
    struct Quad {
        // A borrowed address, valid while something else keeps the texture alive.
        const Platform::Texture* texture;  // null for fills
        Platform::FRect source;
        Platform::Vec2 corners[4];
        Platform::Color color;
        // How many clips were open when the quad was drawn; 0 means unclipped.
        int clipDepth;
    };

    std::shared_ptr<Platform::Texture> LoadTexture(const std::string& path) override {
        // Logged before the check, so failed loads are listed as well. A path containing "missing"
        // acts as a picture that cannot be loaded.
        loads.push_back(path);
        if (path.find("missing") != std::string::npos) return nullptr;
        return std::make_shared<FakeTexture>(100, 100, path);
    }
    std::shared_ptr<Platform::Texture> LoadTextureFromBytes(const std::string& bytes) override {
        loads.push_back("bytes:" + bytes);
        return std::make_shared<FakeTexture>(100, 100, "bytes:" + bytes);
    }
    std::shared_ptr<Platform::Texture> CreateTexture(int width, int height,
                                                     const std::vector<uint8_t>&) override {
        ++created;
        return std::make_shared<FakeTexture>(width, height, "created");
    }
    // A new frame drops just the quads; clipLog, loads and created keep growing through the test.
    void BeginFrame(Platform::Color) override { quads.clear(); }
    void DrawQuad(const Platform::Texture& texture, const Platform::FRect& source,
                  const Platform::Vec2 corners[4], Platform::Color tint) override {
        quads.push_back({&texture,
                         source,
                         {corners[0], corners[1], corners[2], corners[3]},
                         tint,
                         static_cast<int>(clips.size())});
    }
    void FillQuad(const Platform::Vec2 corners[4], Platform::Color color) override {
        quads.push_back({nullptr,
                         {},
                         {corners[0], corners[1], corners[2], corners[3]},
                         color,
                         static_cast<int>(clips.size())});
    }
    void PushClip(const Platform::FRect& rect) override {
        clips.push_back(rect);
        clipLog.push_back(rect);
    }
    // Needs an open clip: pop_back on an empty vector is undefined, so pushes and pops must pair
    // up.
    void PopClip() override { clips.pop_back(); }
    void EndFrame() override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    Platform::Vec2 designSize() const override { return {720, 1280}; }

    std::vector<Quad> quads;
    // The clips open right now, whereas clipLog keeps the popped ones too.
    std::vector<Platform::FRect> clips;
    std::vector<Platform::FRect> clipLog;
    std::vector<std::string> loads;
    int created = 0;
};

// Every character is half the font size wide; a line is the font size high.
class FakeRasterizer : public Platform::TextRasterizer {
  public:
    Platform::Vec2 Measure(const std::string& utf8, const Style& style) override {
        size_t count = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte
        // character counts once. At size 20, "ab" measures 20 by 20.
        for (unsigned char c : utf8)
            count += (c & 0xC0) != 0x80 ? 1 : 0;
        return {static_cast<float>(count) * style.size / 2.0f, static_cast<float>(style.size)};
    }
    float LineHeight(const Style& style) override { return static_cast<float>(style.size); }
    bool Render(const std::string& utf8, const Style& style, Image& out) override {
        renders.push_back(utf8);
        styles.push_back(style);
        const Platform::Vec2 size = Measure(utf8, style);
        // Fractions are cut off: one character at size 15 measures 7.5 and gives an image 7 wide.
        out.width = static_cast<int>(size.x);
        out.height = static_cast<int>(size.y);
        out.rgba.assign(static_cast<size_t>(out.width * out.height * 4), 255);
        return true;
    }
    std::vector<std::string> renders;
    std::vector<Style> styles;
};

// A stage over the fakes with the demo package loaded from fixtures/ui/demo.json.
class ToolkitTest : public ::testing::Test {
  protected:
    // A derived fixture that overrides this must call it first if its own setup uses root_ or the
    // demo package.
    void SetUp() override;
    void TearDown() override;

    void Tap(Platform::Vec2 at, int touchId = 0);
    void Drag(int touchId, Platform::Vec2 from, Platform::Vec2 to, int steps, float seconds);
    void Frames(int count, float dt = 1.0f / 60);
    std::vector<std::string> Warnings() const;

    FakeRenderer renderer_;
    FakeRasterizer rasterizer_;
    // Built with pointers to the two fakes above, so it must go before they do; TearDown resets it
    // while they still exist.
    std::shared_ptr<Toolkit::GRoot> root_;

  private:
    std::vector<std::string> warnings_;
    Platform::Log::Sink oldSink_;
};

}  // namespace Mewvale::Testing

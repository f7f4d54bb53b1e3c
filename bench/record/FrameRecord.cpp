// Records one frame of the main screen over the full-board save as plain draw calls, for the
// bare SDL2 program that draws the same pictures and texts (bench/bare/BareFrame.cpp):
//
//   mewvale_frame_record --out DIR
//
// DIR/frame.txt has one call a line:
//   picture ID FILE          a picture (a PNG of the resources, or of a text line in DIR)
//   clear R G B A
//   quad ID U V UW VH X0 Y0 X1 Y1 X2 Y2 X3 Y3 R G B A
//   fill X0 Y0 X1 Y1 X2 Y2 X3 Y3 R G B A
//   clip X Y W H | unclip

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "../seed/FullBoardSave.h"
#include "app/GameScenes.h"
#include "app/UiHost.h"
#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/toolkit/GRoot.h"
#include "shell/GameModules.h"

namespace {

// Draws through a software renderer and writes every call of the frames it is told to keep.
class RecordingRenderer final : public Platform::Renderer {
  public:
    explicit RecordingRenderer(std::filesystem::path dir) : dir_(std::move(dir)) {}

    size_t loaded() const { return loaded_; }
    size_t loadedPixels() const { return loadedPixels_; }

    void Keep(bool on) {
        if (on) out_.open(dir_ / "frame.txt");
        keep_ = on;
        if (!on) out_.close();
    }

    std::shared_ptr<Platform::Texture> LoadTexture(const std::string& path) override {
        auto texture = inner_.LoadTexture(path);
        if (texture) {
            files_[texture.get()] = path;
            ++loaded_;
            loadedPixels_ += static_cast<size_t>(texture->width()) * texture->height();
        }
        return texture;
    }
    // Only packed builds load pictures from bytes; the bench's resources are loose files, whose
    // paths the bare program reads.
    std::shared_ptr<Platform::Texture> LoadTextureFromBytes(const std::string& bytes) override {
        auto texture = inner_.LoadTextureFromBytes(bytes);
        if (texture) {
            ++loaded_;
            loadedPixels_ += static_cast<size_t>(texture->width()) * texture->height();
        }
        return texture;
    }
    std::shared_ptr<Platform::Texture> CreateTexture(int width, int height,
                                                     const std::vector<uint8_t>& rgba) override {
        auto texture = inner_.CreateTexture(width, height, rgba);
        if (!texture) return texture;
        const auto file = dir_ / ("picture" + std::to_string(next_++) + ".png");
        std::string error;
        if (!Platform::Screenshot::SavePng(rgba, width, height, file, error))
            std::cerr << "frame record: " << error << "\n";
        files_[texture.get()] = file.string();
        return texture;
    }
    void BeginFrame(Platform::Color c) override {
        inner_.BeginFrame(c);
        if (keep_) out_ << "clear " << +c.r << " " << +c.g << " " << +c.b << " " << +c.a << "\n";
    }
    void DrawQuad(const Platform::Texture& texture, const Platform::FRect& s,
                  const Platform::Vec2 corners[4], Platform::Color c) override {
        inner_.DrawQuad(texture, s, corners, c);
        if (!keep_) return;
        auto id = ids_.emplace(&texture, ids_.size()).first->second;
        if (declared_.insert(id).second)
            out_ << "picture " << id << " " << files_[&texture] << "\n";
        out_ << "quad " << id << " " << s.x << " " << s.y << " " << s.w << " " << s.h;
        Corners(corners);
        Rgba(c);
    }
    void FillQuad(const Platform::Vec2 corners[4], Platform::Color c) override {
        inner_.FillQuad(corners, c);
        if (!keep_) return;
        out_ << "fill";
        Corners(corners);
        Rgba(c);
    }
    void PushClip(const Platform::FRect& r) override {
        inner_.PushClip(r);
        if (keep_) out_ << "clip " << r.x << " " << r.y << " " << r.w << " " << r.h << "\n";
    }
    void PopClip() override {
        inner_.PopClip();
        if (keep_) out_ << "unclip\n";
    }
    void EndFrame() override { inner_.EndFrame(); }
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override {
        return inner_.ReadPixels(rgba, w, h);
    }
    Platform::Vec2 designSize() const override { return inner_.designSize(); }

  private:
    void Corners(const Platform::Vec2 corners[4]) {
        for (int i = 0; i < 4; ++i)
            out_ << " " << corners[i].x << " " << corners[i].y;
    }
    void Rgba(Platform::Color c) {
        out_ << " " << +c.r << " " << +c.g << " " << +c.b << " " << +c.a << "\n";
    }

    std::filesystem::path dir_;
    Platform::SoftwareRenderer inner_{720, 1280};
    std::map<const Platform::Texture*, std::string> files_;
    std::map<const Platform::Texture*, size_t> ids_;
    std::set<size_t> declared_;
    std::ofstream out_;
    bool keep_ = false;
    int next_ = 0;
    size_t loaded_ = 0;
    size_t loadedPixels_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: " << argv[0] << " --out DIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    Platform::Log::SetSink([](Platform::Log::Level, std::string_view) {});
    const auto dataDir = out / "save";
    constexpr int64_t kClock = 1773144000;
    Bench::WriteFullBoardSave(dataDir, MEWVALE_RESOURCE_DIR, kClock, 1000000);
    Master::World::Options options;
    options.dataDir = dataDir;
    options.resourceDir = MEWVALE_RESOURCE_DIR;
    options.virtualClockStart = kClock;
    options.seed = 1;
    GameModules::Install();
    Master::World::Create(options);
    int code = 0;
    {
        RecordingRenderer renderer(out);
        App::UiHost ui(renderer, options.resourceDir);
        App::GameScenes scenes(ui.stage());
        scenes.Start();
        auto frame = [&] {
            Master::World::frameLoop().RunFrame();
            ui.DrawFrame(Platform::Color{252, 238, 214, 255});
        };
        for (int i = 0; i < 60 * 30 && scenes.sceneName() != App::GameScenes::kMainScene; ++i)
            frame();
        for (int i = 0; i < 60; ++i)
            frame();
        if (scenes.sceneName() != App::GameScenes::kMainScene) {
            std::cerr << "frame record: the main screen did not show\n";
            code = 1;
        } else {
            renderer.Keep(true);
            frame();
            renderer.Keep(false);
            std::string error;
            Platform::Screenshot::Save(renderer, out / "game.png", error);
            std::cout << "frame record: " << renderer.loaded() << " pictures loaded ("
                      << renderer.loadedPixels() * 4 / 1024 / 1024 << " MiB of pixels)\n";
        }
    }
    Master::World::Destroy();
    std::filesystem::remove_all(dataDir);
    return code;
}

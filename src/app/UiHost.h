#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/InputSink.h"
#include "platform/engine/RenderTypes.h"

namespace Platform {
class Renderer;
class TextRasterizer;
}  // namespace Platform

namespace Toolkit {
class GRoot;
}

namespace App {

class PackedUiFiles;
class UiSoundBridge;

// The UI toolkit inside the running app: the stage at the design size, drawing through the
// host's renderer, taking the host's input, advanced every frame by the persistent object
// "[Stage]", its sounds going to the audio manager. Screens (the gallery, the game's scenes)
// put their components on stage(). Lives inside one world; packages loaded while it lives
// are dropped with it.
class UiHost final : public Platform::InputSink {
  public:
    // Throws Platform::FontTableError when the resources have no usable font table.
    UiHost(Platform::Renderer& renderer, const std::filesystem::path& resourceDir);
    ~UiHost() override;
    UiHost(const UiHost&) = delete;
    UiHost& operator=(const UiHost&) = delete;

    Toolkit::GRoot& stage() { return *stage_; }
    Platform::Renderer& renderer() { return renderer_; }
    Platform::TextRasterizer& rasterizer() { return *rasterizer_; }
    UiSoundBridge& sound() { return *sound_; }

    // Once per frame (called by "[Stage]").
    void Update(float dt);
    // Draws the stage; between the renderer's BeginFrame and EndFrame.
    void Draw();
    // A frame drawn now into the renderer (BeginFrame, the stage, EndFrame).
    void DrawFrame(Platform::Color clear);

    void OnInput(const Platform::InputEvent& event) override;
    // The toolkit's code of an engine key (editing keys differ; others pass unchanged).
    static int ToolkitKey(int engineKey);

  private:
    class Driver;

    Platform::Renderer& renderer_;
    std::unique_ptr<Platform::TextRasterizer> rasterizer_;
    std::shared_ptr<Toolkit::GRoot> stage_;
    std::unique_ptr<UiSoundBridge> sound_;
    std::unique_ptr<PackedUiFiles> files_;
    Driver* driver_ = nullptr;  // owned by the frame loop's "[Stage]"
};

}  // namespace App

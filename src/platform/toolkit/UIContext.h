#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/RenderTypes.h"

namespace Platform {
class Renderer;
class TextRasterizer;
}  // namespace Platform

namespace Toolkit {

class SoundPlayer;

// The services and settings the objects reach while they are built, laid out and drawn.
// The stage installs its renderer and rasterizer; the audio manager installs a sound player.
// None of these is owned here.
class UIContext {
  public:
    static Platform::Renderer* renderer() { return renderer_; }
    static Platform::TextRasterizer* rasterizer() { return rasterizer_; }
    static void SetRenderer(Platform::Renderer* renderer) { renderer_ = renderer; }
    static void SetRasterizer(Platform::TextRasterizer* rasterizer);

    static SoundPlayer* soundPlayer() { return soundPlayer_; }
    static void SetSoundPlayer(SoundPlayer* player) { soundPlayer_ = player; }
    // A "ui://pkg/sound" address; unknown addresses are logged and ignored.
    static void PlaySound(std::string_view url, float volume);

    // The font of text that names none. Changing it (or the rasterizer) lays all text out
    // again on its next use.
    static const std::string& defaultFont() { return defaultFont_; }
    static void SetDefaultFont(std::string font);
    static uint32_t fontGeneration() { return fontGeneration_; }

    // The click sound of buttons that name none ("" = silent).
    static const std::string& buttonSound() { return buttonSound_; }
    static void SetButtonSound(std::string url) { buttonSound_ = std::move(url); }

    // How far a touch may move before it is a drag (no click, lists start scrolling).
    static float dragThreshold() { return dragThreshold_; }
    static void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Text input focus changed: the host starts or stops its text input (soft keyboard).
    static void SetTextInputHook(std::function<void(bool active)> hook) {
        textInputHook_ = std::move(hook);
    }
    static void NotifyTextInput(bool active) {
        if (textInputHook_) textInputHook_(active);
    }

    // Back to the defaults (tests, world teardown).
    static void Reset();

  private:
    static inline Platform::Renderer* renderer_ = nullptr;
    static inline Platform::TextRasterizer* rasterizer_ = nullptr;
    static inline SoundPlayer* soundPlayer_ = nullptr;
    static inline std::string defaultFont_ = "Normal";
    static inline uint32_t fontGeneration_ = 1;
    static inline std::string buttonSound_;
    static inline std::function<void(bool)> textInputHook_;
    static inline float dragThreshold_ = 10;
};

}  // namespace Toolkit

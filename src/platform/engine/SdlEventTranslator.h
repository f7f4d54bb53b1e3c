#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/InputEvent.h"
#include "platform/engine/Letterbox.h"

union SDL_Event;

namespace Platform {

// Turns SDL's events into the game's input events in design coordinates and into lifecycle
// changes; the mouse wheel becomes a Wheel event at the pointer. Keeps the state that needs
// memory: whether the mouse button is down and which small touch id each finger has.
class SdlEventTranslator {
  public:
    enum class Lifecycle { None, Background, Foreground, Quit, Resized };
    struct Result {
        std::optional<InputEvent> input;
        Lifecycle lifecycle = Lifecycle::None;
    };

    // Window size in SDL's window units and the renderer's output in pixels; they differ on
    // high-density screens.
    void SetGeometry(int windowWidth, int windowHeight, const Letterbox& letterbox, int outputWidth,
                     int outputHeight);
    Result Translate(const SDL_Event& event);

    static int32_t MapKey(int32_t sdlKeycode);

  private:
    Vec2 WindowToDesign(float x, float y) const;
    int AcquireTouchId(int64_t fingerId);
    std::optional<int> FindTouchId(int64_t fingerId) const;
    void ReleaseTouchId(int64_t fingerId);

    Letterbox letterbox_;
    float pixelsPerUnitX_ = 1.0f;
    float pixelsPerUnitY_ = 1.0f;
    float outputWidth_ = 720.0f;
    float outputHeight_ = 1280.0f;
    bool mouseDown_ = false;
    std::vector<std::pair<int64_t, int>> fingers_;  // finger id -> touch id
};

}  // namespace Platform

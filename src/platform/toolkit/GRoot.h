#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/toolkit/GComponent.h"

namespace Platform {
class Renderer;
class TextRasterizer;
}  // namespace Platform

namespace Toolkit {

class GGraph;
class ShapeCache;

// The stage: the root of everything shown, at the design size (720 x 1280 unless set).
// The host feeds it frames, touches (each with its id), the mouse wheel, keys and text input. A
// touch goes to the topmost touchable object under it and bubbles up through its parents; its moves
// and its end go to the same objects (they capture it). A touch that ends on the object it began
// on, or inside it, without having moved past the drag threshold, is a click.
// Make it with std::make_shared; the newest live stage is GRoot::instance().
class GRoot : public GComponent {
  public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;

    GRoot(Platform::Renderer* renderer, Platform::TextRasterizer* rasterizer,
          Platform::Vec2 size = {kDesignWidth, kDesignHeight});
    ~GRoot() override;
    static GRoot* instance() { return instance_; }

    // Children following the stage's size (by relations) follow this.
    void SetScreenSize(float width, float height) { SetSize(width, height); }

    // Advances transitions, animations and scrolling of everything on the stage.
    void Update(float dt);
    // Draws the tree (between the renderer's BeginFrame and EndFrame, which the host calls).
    void Draw();
    float time() const { return time_; }

    void TouchBegin(int touchId, Platform::Vec2 position);
    void TouchMove(int touchId, Platform::Vec2 position);
    void TouchEnd(int touchId, Platform::Vec2 position);
    // The touch ends without a click (the window lost the pointer).
    void TouchCancel(int touchId);
    // No click for this touch (a list started scrolling under it).
    void CancelClick(int touchId);
    bool IsTouchActive(int touchId) const;
    int activeTouchCount() const;

    // The mouse wheel turned by `notches` with the pointer at `position`: MouseWheel goes to
    // the topmost touchable object there and bubbles up to the scrolling pane that takes it.
    void MouseWheel(Platform::Vec2 position, Platform::Vec2 notches);

    // The focused object takes keys; an input text also takes text.
    GObject* focus() const { return focus_.lock().get(); }
    void SetFocus(GObject* object);
    void KeyDown(int key);
    void TextInput(std::string_view utf8);

    // The topmost touchable object at a stage point, or null (the stage itself does not
    // count).
    GObject* ObjectUnderPoint(Platform::Vec2 position);

    // A full-screen layer under `above` (a child of the stage), or on top when null; it
    // takes the touches that miss what is above it.
    void ShowModalLayer(GObject* above = nullptr);
    void HideModalLayer();
    bool modalLayerShown() const;
    GGraph& modalLayer();
    // Black at alpha 0.6 unless changed.
    void SetModalLayerColor(Platform::Color color);

  private:
    struct Touch {
        int id = -1;
        bool clickCancelled = false;
        Platform::Vec2 downPosition{};
        Platform::Vec2 position{};
        // The object hit and its parents, as they were when the touch began.
        std::vector<std::weak_ptr<GObject>> chain;
    };
    Touch* FindTouch(int touchId);
    void SendAlongChain(Touch& touch, EventType type, size_t from, GObject* initiator);
    void EndTouch(Touch& touch, Platform::Vec2 position, bool allowClick);

    static inline GRoot* instance_ = nullptr;
    Platform::Renderer* renderer_;
    Platform::TextRasterizer* rasterizer_;
    std::unique_ptr<ShapeCache> shapes_;
    float time_ = 0;
    std::array<Touch, 10> touches_;
    std::weak_ptr<GObject> focus_;
    std::shared_ptr<GGraph> modalLayer_;
    Platform::Color modalColor_{0, 0, 0, 153};
    // Reused for each dispatch so a touch costs no allocation.
    std::vector<std::shared_ptr<GObject>> held_;
    int dispatchDepth_ = 0;
};

}  // namespace Toolkit

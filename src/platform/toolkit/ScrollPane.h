#pragma once

#include <array>

#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/UITypes.h"

namespace Toolkit {

class GComponent;
struct EventContext;
struct ScrollData;

// Scrolling of a component's children: dragged by touch (past the drag threshold, which
// cancels the touch's click), carried on by inertia after release, bounced back from the
// edges, turned by the mouse wheel over it (kWheelStep a notch, glided, clamped at the ends),
// or moved by code (optionally animated). The owner's children are drawn and hit
// shifted by the position; the owner clips them.
class ScrollPane {
  public:
    // Design pixels a wheel notch scrolls: about three lines of text.
    static constexpr float kWheelStep = 120;

    ScrollPane(GComponent& owner, const ScrollData& data);
    ~ScrollPane();
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    ScrollDirection direction() const { return direction_; }
    float posX() const { return pos_.x; }
    float posY() const { return pos_.y; }
    void SetPos(float x, float y, bool animated = false);
    void SetPosX(float x, bool animated = false) { SetPos(x, pos_.y, animated); }
    void SetPosY(float y, bool animated = false) { SetPos(pos_.x, y, animated); }
    float percX() const;
    float percY() const;
    void SetPercY(float perc, bool animated = false);
    float maxX() const;
    float maxY() const;

    float contentWidth() const { return contentW_; }
    float contentHeight() const { return contentH_; }
    void SetContentSize(float width, float height);
    float viewWidth() const { return viewW_; }
    float viewHeight() const { return viewH_; }
    void SetViewSize(float width, float height);

    bool bounce() const { return bounce_; }
    void SetBounce(bool on) { bounce_ = on; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Drag and wheel scrolling on or off (code can still scroll).
    void SetTouchEffect(bool on) { touchEffect_ = on; }

    bool dragging() const { return dragging_; }
    // Moving by itself: inertia, bounce-back or an animated scroll.
    bool moving() const { return mode_ != Mode::Idle; }

    // Scrolls the least distance that shows the rectangle (in content coordinates); with
    // setFirst it becomes the first thing in view.
    void ScrollToView(const Platform::FRect& rect, bool animated = false, bool setFirst = false);
    void ScrollTop(bool animated = false) { SetPos(pos_.x, 0, animated); }
    void ScrollBottom(bool animated = false) { SetPos(pos_.x, maxY(), animated); }

    void Advance(float dt);
    // Ends any motion at once (clamped in bounds).
    void Stop();

  private:
    enum class Mode { Idle, Inertia, Tween };
    void OnTouchBegin(EventContext& context);
    void OnTouchMove(EventContext& context);
    void OnTouchEnd(EventContext& context);
    void OnMouseWheel(EventContext& context);
    Platform::Vec2 Clamp(Platform::Vec2 p) const;
    void MoveTo(Platform::Vec2 p);
    void StartTween(Platform::Vec2 target, float duration);
    void Settle();
    bool scrollsX() const;
    bool scrollsY() const;

    GComponent& owner_;
    ScrollDirection direction_;
    bool bounce_;
    bool inertia_;
    bool touchEffect_ = true;
    Platform::Vec2 pos_{};
    float contentW_ = 0, contentH_ = 0;
    float viewW_ = 0, viewH_ = 0;

    int touchId_ = -1;
    bool dragging_ = false;
    Platform::Vec2 touchStart_{};
    Platform::Vec2 posAtStart_{};
    float clock_ = 0;
    // Recent touch positions for the release velocity.
    struct Sample {
        float time;
        Platform::Vec2 pos;
    };
    std::array<Sample, 8> samples_{};
    int sampleCount_ = 0;
    int sampleNext_ = 0;

    Mode mode_ = Mode::Idle;
    Platform::Vec2 velocity_{};
    Platform::Vec2 tweenFrom_{}, tweenTo_{};
    float tweenTime_ = 0, tweenDuration_ = 0;
};

}  // namespace Toolkit

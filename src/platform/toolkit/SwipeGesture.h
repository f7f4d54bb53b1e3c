#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/engine/RenderTypes.h"

namespace Toolkit {

class GObject;
struct EventContext;

// A swipe over an object: follows the touches that begin on it (or on its children), and on
// release tells how far the finger went and how fast it was moving at the end. A release after
// travelling at least `actionLength` (stage pixels) is an action; once the finger has moved
// that far the touch no longer clicks. Velocity is in stage pixels per second, positive to the
// right and downwards, measured over the last tenth of a second of the move.
class SwipeGesture {
  public:
    static constexpr float kVelocityWindow = 0.1f;

    using Handler = std::function<void(SwipeGesture&)>;

    // Listens on host until Dispose or destruction; the host may go first.
    explicit SwipeGesture(GObject& host);
    ~SwipeGesture();
    SwipeGesture(const SwipeGesture&) = delete;
    SwipeGesture& operator=(const SwipeGesture&) = delete;

    float actionLength() const { return actionLength_; }
    void SetActionLength(float length) { actionLength_ = length; }

    // Released with at least actionLength travelled.
    void OnAction(Handler handler) { onAction_ = std::move(handler); }
    // Every release of a followed touch, action or not.
    void OnEnd(Handler handler) { onEnd_ = std::move(handler); }

    bool active() const { return touchId_ >= 0; }
    // From the touch's start to its latest position.
    Platform::Vec2 delta() const { return delta_; }
    // At the release (zero while the finger rested at the end).
    Platform::Vec2 velocity() const { return velocity_; }

    // Stops listening.
    void Dispose();

  private:
    void OnTouchBegin(EventContext& context);
    void OnTouchMove(EventContext& context);
    void OnTouchEnd(EventContext& context);
    void AddSample(Platform::Vec2 position);
    static float Now();

    std::weak_ptr<GObject> host_;
    float actionLength_ = 0;
    Handler onAction_;
    Handler onEnd_;
    int touchId_ = -1;
    Platform::Vec2 start_{};
    Platform::Vec2 delta_{};
    Platform::Vec2 velocity_{};
    bool clickCancelled_ = false;
    struct Sample {
        float time;
        Platform::Vec2 pos;
    };
    std::array<Sample, 16> samples_{};
    int sampleCount_ = 0;
    int sampleNext_ = 0;
};

}  // namespace Toolkit

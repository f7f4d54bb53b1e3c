#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/PackageItem.h"

namespace Toolkit {

class GComponent;
class GObject;

// A named timeline of a component: keyframes that set or tween position, size, scale,
// alpha, rotation, pivot and visibility of children (or of the component itself), and
// sounds. Advanced by the component while it is on the stage.
class Transition {
  public:
    // slot: the transition's place in its owner's list.
    Transition(GComponent& owner, size_t slot, const TransitionData& data);

    const std::string& name() const { return name_; }
    bool playing() const { return playing_; }
    // Seconds of one play.
    float totalDuration() const { return totalDuration_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // times -1 plays forever. Playing again restarts. The time-0 keyframes apply at once.
    void Play(int times = 1, float delay = 0, std::function<void()> onComplete = {});
    void Play(std::function<void()> onComplete) { Play(1, 0, std::move(onComplete)); }
    // setToComplete jumps every keyframe to its end; processCallback runs the completion.
    void Stop(bool setToComplete = true, bool processCallback = false);

    void Advance(float dt);
    // Auto-plays forever: a decoration that reduced motion keeps at rest (Motion).
    bool autoPlaysForever() const { return autoPlay_ && autoPlayTimes_ < 0; }
    // Stops a decoration while motion is reduced, starts it again on the stage when not.
    void RefreshAutoPlay(bool ownerOnStage);
    void HandleOwnerAddedToStage();
    void HandleOwnerRemovedFromStage();

  private:
    struct Item {
        // First: the walk over the items reads these and the time.
        bool started = false;
        bool done = false;
        TransitionItemData data;
        std::weak_ptr<GObject> target;
        GObject* targetObject = nullptr;
        float from[2] = {0, 0};
        float to[2] = {0, 0};
    };
    GObject* TargetOf(Item& item);
    void Start(Item& item, GObject& target);
    void AdvanceItem(Item& item);
    void ApplyAt(Item& item, GObject& target, float t);
    void ResetItems();
    void SetPlaying(bool playing);
    void Finish();

    GComponent& owner_;
    size_t slot_;
    std::string name_;
    bool autoPlay_ = false;
    int autoPlayTimes_ = 1;
    float autoPlayDelay_ = 0;
    std::vector<Item> items_;
    // Every item before this one is done.
    size_t firstPending_ = 0;
    float totalDuration_ = 0;
    float timeScale_ = 1;
    bool playing_ = false;
    float elapsed_ = 0;
    int timesLeft_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace Toolkit

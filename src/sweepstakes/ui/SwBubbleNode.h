#pragma once

#include <functional>
#include <memory>

#include "sweepstakes/data/PrizeRewardBean.h"

namespace Toolkit {
class GComponent;
class GObject;
}  // namespace Toolkit

namespace Real::mgr {
class SwBubbleMgr;
}

namespace Real::ui {

// The six floating bubbles of the main screen. A press completes a video; the bubble bursts,
// its chips are awarded and it comes back with new content once the reward is shown.
class SwBubbleNode {
  public:
    static constexpr int kBubbleCount = 6;
    static constexpr float kRiseTime = 0.65f;
    static constexpr float kSwingTime = 1.3f;
    static constexpr float kBurstTime = 0.3f;
    static constexpr float kReturnDelay = 0.5f;

    explicit SwBubbleNode(Toolkit::GComponent* node);
    ~SwBubbleNode();
    SwBubbleNode(const SwBubbleNode&) = delete;
    SwBubbleNode& operator=(const SwBubbleNode&) = delete;

    void InitBubbles();
    void RefreshBubbleUi();
    void OnVideoReward();
    void OnDispose();

    // What closing the reward screen of a burst bubble runs (nothing once disposed).
    std::function<void()> RewardDialogClosedCallback(int bubbleIndex);
    // The last award, for the reward screen.
    const data::PrizeRewardBean& lastReward() const { return _lastReward; }

  private:
    Toolkit::GComponent* BubbleAt(int index) const;
    void Float(Toolkit::GObject& bubble);
    void Burst(Toolkit::GComponent& bubble);
    void ComeBack(int index);

    Toolkit::GComponent* _node = nullptr;
    mgr::SwBubbleMgr* _manager = nullptr;
    bool hadClickAd = false;
    int _clickBubbleIndex = 0;
    bool _disposed = false;
    data::PrizeRewardBean _lastReward;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Real::ui

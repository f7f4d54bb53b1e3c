#pragma once

#include <functional>
#include <memory>
#include <vector>

class AdPointId;

namespace Toolkit {
class GComponent;
class GObject;
}  // namespace Toolkit

namespace Real::mgr {
class SwSpinMgr;
}

namespace Real::ui {

// The lucky wheel's panel of the main screen: six slots, the spin button (a video), the refresh
// button with its hourly cooldown, and the highlight that runs around the unclaimed slots and
// stops on the drawn one while a mask swallows every touch.
class SwSpinNode {
  public:
    struct LotteryItem {
        int spinIndex = 0;
        Toolkit::GComponent* item = nullptr;
    };

    // The places the highlight visits, around the two rows of three.
    static constexpr int kRunOrder[] = {0, 1, 2, 5, 4, 3};
    static constexpr float kStepTime = 0.1f;
    static constexpr float kTotalTime = 2.0f;
    static constexpr int kRunCount = 20;
    static constexpr float kSlowDown = 0.03f;
    static constexpr int kSlowFrom = 6;

    SwSpinNode(Toolkit::GComponent* node, Toolkit::GObject* maskLayer);
    ~SwSpinNode();
    SwSpinNode(const SwSpinNode&) = delete;
    SwSpinNode& operator=(const SwSpinNode&) = delete;

    void RefreshSpinUi();
    void UpdateRefreshBtn();
    void OnVideoReward();
    void ShowRewardAnimation(int rewardIndex);
    void RunSpinItemAnim(int animIndex);
    void RewardSpin(int rewardIndex);
    void ShowRewardDialog(int spinIndex, float rewardCount);
    void SetMaskSwallowTouch(bool swallow);
    void OnDispose();

    // What closing the reward screen runs: touches through, the wheel refilled when all six are
    // won, the placement shown again. Does nothing once the panel is disposed.
    std::function<void()> RewardDialogClosedCallback();

    // The slot places the running highlight visits, in order (tests and diagnostics).
    const std::vector<int>& animItemList() const { return _animItemList; }
    bool isRunning() const { return _running; }

  private:
    void OnSpinBtn();
    void OnRefreshBtn();
    void OnRewardDialogClosed();
    void ShowClaimText(int rewardIndex, float rewardCount);
    void ReturnClaimText();
    Toolkit::GComponent* SlotAt(int place) const;

    Toolkit::GComponent* _node = nullptr;
    mgr::SwSpinMgr* _manager = nullptr;
    Toolkit::GObject* _btnSpin = nullptr;
    Toolkit::GComponent* _btnRefresh = nullptr;
    Toolkit::GObject* _maskLayer = nullptr;
    bool hadClickAd = false;
    std::vector<LotteryItem> _itemList;
    std::vector<int> _animItemList;
    float _animStepTime = kStepTime;
    float _animTotalTime = kTotalTime;
    int _animEndIndex = 0;
    int _animRunCount = kRunCount;
    bool _running = false;
    bool _disposed = false;
    // The claim text while it is lifted to the top layer, with where it came from.
    std::shared_ptr<Toolkit::GObject> _claimText;
    Toolkit::GComponent* _claimSlot = nullptr;
    int _claimIndex = 0;
    float _claimX = 0, _claimY = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Real::ui

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/STimer.h"
#include "platform/engine/RenderTypes.h"
#include "ui/AnimationEntry.h"
#include "ui/AnimationType.h"

namespace Toolkit {
class GComponent;
class GObject;
}  // namespace Toolkit

namespace GameUi {

// Keeps the gold and cash counters of the top bar in step with the balances, rolls them to
// new values and flies coins or notes to the counters' icons when a reward is paid with
// effect. The main scene owns it together with the counters and forwards the frame time.
class RewardRefreshAnimation {
  public:
    static constexpr const char* goldAnimationUrl = "ui://main/ico_gold";
    static constexpr const char* cashAnimationUrl = "ui://main/ico_usd";
    static constexpr int kFlyCount = 20;

    // The elements of the top bar it drives; they belong to the main scene and must outlive
    // this object. A missing icon only means no flights of that kind.
    struct Counters {
        Toolkit::GObject* goldText = nullptr;
        Toolkit::GObject* cashText = nullptr;
        Toolkit::GObject* goldIcon = nullptr;
        Toolkit::GObject* cashIcon = nullptr;
    };

    explicit RewardRefreshAnimation(const Counters& counters);
    ~RewardRefreshAnimation();
    RewardRefreshAnimation(const RewardRefreshAnimation&) = delete;
    RewardRefreshAnimation& operator=(const RewardRefreshAnimation&) = delete;

    void Update(float dt);
    // Screen coordinates; (0, 0) stands for the centre of the screen.
    void ShowGoldFlyEffect(Platform::Vec2 start = {});
    void ShowCashFlyEffect();
    // Ends the subscriptions and takes every coin and burst still on screen away. Safe to
    // call more than once.
    void OnDestroy();

    int flyGoldCount() const { return _flyGoldCount; }
    int flyCashCount() const { return _flyCashCount; }
    const AnimationEntry& goldAnimation() const { return _goldAnimation; }
    const AnimationEntry& cashAnimation() const { return _cashAnimation; }

  private:
    void ShowFlyEffect(AnimationType type, Platform::Vec2 start);
    void CreateFlyCoin(AnimationType type, Platform::Vec2 start, float scatterTime);
    void OnFlyCoinArrived(AnimationType type);
    void ShowBombEffect(AnimationType type);
    void ShowGoldNow();
    void ShowCashNow();
    void RefreshGoldText();
    void RefreshCashText();
    void PruneEffects();

    Counters _counters;
    AnimationEntry _goldAnimation{AnimationType::Gold};
    AnimationEntry _cashAnimation{AnimationType::Cash};
    int _flyGoldCount = 0;
    int _flyCashCount = 0;
    Master::STimer _timer;
    // Coins and bursts on the top layer; they remove themselves, and are taken away with
    // this object so no arrival can reach it after it is gone.
    std::vector<std::shared_ptr<Toolkit::GObject>> _effects;
    bool _destroyed = false;
};

}  // namespace GameUi

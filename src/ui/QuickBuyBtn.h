#pragma once

#include <string>

#include "platform/toolkit/GButton.h"
#include "sdk/VideoBtnStatics.h"

class AdPointId;

namespace Toolkit {
class GLoader;
}

namespace GameUi {

// Buys the suggested cat for gold, or for a rewarded video when gold is short, or offers a
// new nest when every unlocked nest is taken (and says the board is full once none is left).
class QuickBuyBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://main/QuickBuyBtn";
    static constexpr const char* state_normal = "normal";
    static constexpr const char* state_ad = "ad";
    static constexpr const char* state_buyNest = "buyNest";
    // Pages of the "nest" controller of the full board's offer ("nestOffer").
    static constexpr const char* nest_more = "more";
    static constexpr const char* nest_none = "none";
    static constexpr int kClickIndex = 7;
    static constexpr int kBuyNestFrom = 3;
    static constexpr float kAdClickInterval = 1;
    static constexpr float kLockDragSeconds = 0.5f;

    ~QuickBuyBtn() override;

    void RefreshInfo();
    void ShowQuickBuyEffect(int nestId, int catId);
    void OnNestVideoBtnShow();

    const std::string& state() const { return _state; }
    int catId() const { return _catId; }
    static const AdPointId& adVideo();

    void Dispose() override;

  protected:
    void OnConstruct() override;
    // The screen's settings for this element come after OnConstruct.
    void HandleAddedToStage() override;

  private:
    void OnTap();
    void OnVideoReward();
    void RemoveListeners();

    Toolkit::GLoader* _iconLoader = nullptr;
    Toolkit::GComponent* _nestOffer = nullptr;
    int _catId = 0;
    VideoBtnStatics _videoBtnStatics;
    std::string _state = state_normal;
    double _lastAdClickTime = -1e9;
};

}  // namespace GameUi

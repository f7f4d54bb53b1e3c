#pragma once

#include <functional>

#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of rewarded-video counters and interstitial gates.
class AdPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnVideoAdReward = 0,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        // Subscribers receive the placement in the argument array.
    };

    AdPresenter() : SPresenter("AdPresenter") {}

    void OnInit() override;

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }
};

}  // namespace Presenter

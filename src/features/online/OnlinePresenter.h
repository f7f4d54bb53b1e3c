#pragma once

#include <functional>

#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of the rewards for time online.
class OnlinePresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnOnlineRewardTimeTick = 0,
        OnOnlineRewardSwitchChange = 1,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnOnlineRewardTimeTick(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnOnlineRewardTimeTick, std::move(cb));
        }
        void OnOnlineRewardSwitchChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnOnlineRewardSwitchChange, std::move(cb));
        }
    };

    OnlinePresenter() : SPresenter("OnlinePresenter") {}

    void OnInit() override;
    // A remote switch of this presenter changed (called by the player).
    void OnSwitchChange();

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }
};

}  // namespace Presenter

#pragma once

#include <functional>

#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of the redeem milestones and their final redemption.
class UnlockRedeemPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnAmazonSwitchChange = 0,
        OnUnlockStateChange = 1,
        OnRedeemChange = 2,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnAmazonSwitchChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnAmazonSwitchChange, std::move(cb));
        }
        void OnUnlockStateChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnUnlockStateChange, std::move(cb));
        }
        void OnRedeemChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnRedeemChange, std::move(cb));
        }
    };

    UnlockRedeemPresenter() : SPresenter("UnlockRedeemPresenter") {}

    void OnInit() override;
    // A remote switch of this presenter changed (called by the player).
    void OnSwitchChange();

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }
};

}  // namespace Presenter

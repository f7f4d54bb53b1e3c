#pragma once

#include <functional>

#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of cash-out orders.
class RedeemPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnRedeemSuccess = 0,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnRedeemSuccess(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnRedeemSuccess, std::move(cb));
        }
    };

    RedeemPresenter() : SPresenter("RedeemPresenter") {}

    void OnInit() override;

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }
};

}  // namespace Presenter

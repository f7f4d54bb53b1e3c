#pragma once

#include <functional>

#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of the passing UFO and its rewards.
class UfoPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnCreateUfo = 0,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnCreateUfo(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnCreateUfo, std::move(cb));
        }
    };

    UfoPresenter() : SPresenter("UfoPresenter") {}

    void OnInit() override;

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }
};

}  // namespace Presenter

#pragma once

#include <functional>

#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of the daily tasks.
class TaskPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnTaskChanged = 0,
        OnTaskComplete = 1,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnTaskChanged(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnTaskChanged, std::move(cb));
        }
        void OnTaskComplete(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnTaskComplete, std::move(cb));
        }
    };

    TaskPresenter() : SPresenter("TaskPresenter") {}

    void OnInit() override;

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }
};

}  // namespace Presenter

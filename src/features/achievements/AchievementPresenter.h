#pragma once

#include <functional>

#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of the achievements.
class AchievementPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnAchieveChanged = 0,
        OnAchieveComplete = 1,
        OnAchieveClaim = 2,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnAchieveChanged(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnAchieveChanged, std::move(cb));
        }
        void OnAchieveComplete(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnAchieveComplete, std::move(cb));
        }
        void OnAchieveClaim(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnAchieveClaim, std::move(cb));
        }
    };

    AchievementPresenter() : SPresenter("AchievementPresenter") {}

    void OnInit() override;

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }
};

}  // namespace Presenter

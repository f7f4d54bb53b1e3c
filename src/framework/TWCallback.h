/*
 * Pairs a duration with a function to call once that time and the action's delay have passed.
 */
#pragma once

#include <functional>

#include "framework/TWAction.h"

namespace Master::tw {

// Waits, then runs a callback.
class TWCallback : public TWAction {
  public:
    TWCallback(float duration, std::function<void()> callback)
        : TWAction(duration, Platform::Ease::Linear), _callback(std::move(callback)) {}
    TWTween ApplyTween(Toolkit::GObject& target) override;

  private:
    // May be empty; the action is then just a wait.
    std::function<void()> _callback;
};

}  // namespace Master::tw

#pragma once

#include <vector>

#include "framework/TWAction.h"

namespace Master::tw {

// Its actions one after another on the same element. Parallel motion is made by running
// several actions on one element.
class TWSequence : public TWAction {
  public:
    explicit TWSequence(std::vector<TWActionPtr> actions)
        : TWAction(0, Platform::Ease::Linear), _actionList(std::move(actions)) {}
    TWTween ApplyTween(Toolkit::GObject& target) override;

  private:
    std::vector<TWActionPtr> _actionList;
};

}  // namespace Master::tw

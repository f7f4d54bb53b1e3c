#pragma once

#include <string>
#include <vector>

#include "framework/ResultCode.h"
#include "platform/toolkit/GLabel.h"

namespace GameUi {

// The short toast in the middle of the screen that drifts upward and fades. At most two stay
// on the list at once: a new one cuts the newest of two short, so a burst of messages never
// piles up.
class BigTips : public Toolkit::GLabel {
  public:
    static constexpr const char* UI_URL = "ui://common/新通用提示";
    static constexpr int kMaxListed = 2;

    // Shows msg on the top layer; nothing when the toast's resource is not loaded.
    static void ShowTips(const std::string& msg);
    // Shows the localized text of the code (empty when it has none).
    static void ShowTips(Master::ResultCode code);

    // The toasts on the list, oldest first (tests and diagnostics).
    static const std::vector<BigTips*>& bigTipsList() { return _bigTipsList; }

    ~BigTips() override;

  protected:
    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;

  private:
    void LeaveList();

    static inline std::vector<BigTips*> _bigTipsList;
    bool _hasShow = false;
    bool _needToRemove = false;
    bool _isCostCount = false;
};

}  // namespace GameUi

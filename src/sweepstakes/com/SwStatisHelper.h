#pragma once

#include <string>

namespace Real::com {

// Statistics events of the module's screens.
class SwStatisHelper {
  public:
    static SwStatisHelper& instance();

    void OnForeshowDialogShow();
    void OnRealRewardMainDialogShow(int from);
    void OnClickPrizeItem(int prizeId, float count);
    void OnRuleDialogShow(int from);
    void OnClickRefreshBtn();

    // Channel 513 for event type 513, 512 for every other type.
    void TrackEvent(int type, const std::string& eventName, const std::string& ebk1 = {},
                    const std::string& ebk2 = {});
};

}  // namespace Real::com

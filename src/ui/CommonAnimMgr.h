#pragma once

#include <string>

namespace GameUi {

// The big-reward banner that slides in from the top edge with an image and a title.
class CommonAnimMgr {
  public:
    static constexpr const char* UI_URL = "ui://common/大奖励提示";
    // Pages of the banner's "type" controller.
    static constexpr const char* BigTipsType_cat = "cat";
    static constexpr const char* BigTipsType_achieve = "achieve";

    // Plays the banner on the stage; it removes itself. A failure is logged and the banner
    // dropped.
    static void ShowBigTips(const std::string& type, const std::string& iconUrl,
                            const std::string& titleText);
};

}  // namespace GameUi

#pragma once

#include <cstdint>
#include <string>

// The steps of the new player's guide, in order; the saved guideId is 0 or one of them. The
// UI package script reads these ids for the tip pages (tools/game_facts.py).
class GuideSteps {
  public:
    static constexpr int32_t kFirstMerge = 1001;
    static constexpr int32_t kClaimUnlockReward = 1002;
    static constexpr int32_t kFreeCat = 1003;
    static constexpr int32_t kQuickBuy = 1004;
    static constexpr int32_t kOpenAchievements = 1005;
    static constexpr int32_t kClaimAchievement = 1006;
    static constexpr int32_t kClosingMessage = 1007;

    // The page of the guide's tip for a step: its id; the closing message has one page with
    // real money shown ("on") and one without ("off").
    static std::string TipPage(int32_t step, bool realMoney) {
        std::string page = std::to_string(step);
        if (step == kClosingMessage) page += realMoney ? "on" : "off";
        return page;
    }
};

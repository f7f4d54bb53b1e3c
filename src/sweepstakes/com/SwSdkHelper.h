#pragma once

class AdPointId;

namespace Real::com {

// The module's remote values and adverts.
class SwSdkHelper {
  public:
    static constexpr int VIDEO_POSITION_REAL = 1401;
    static constexpr const char* AB_KEY_REAL_REWARD = "fun_shiwu";

    // The module's two video placements.
    static const AdPointId& VIDEO_REAL_BUBBLE();
    static const AdPointId& VIDEO_REAL_SPIN();

    // Remote "lucky_gift_state": 1 opens the module.
    static int ab_fun_switch();
    // Remote "lucky_gift_open": the start condition 1..3, -1 when none is given.
    static int ab_lucky_gift_open();
    // Preloads a rewarded video at the module's position.
    static void LoadRewardAd();
    // Completes the placement's video at once; its reward arrives as OnVideoAdReward.
    static void Load2ShowRewardAd(const AdPointId& pointId);
    static void OnAdPageShow(const AdPointId& pointId);
    static void OnAdPageClick(const AdPointId& pointId);
};

}  // namespace Real::com

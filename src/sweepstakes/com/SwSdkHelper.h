#pragma once

namespace Real::com {

// The module's remote values and adverts.
class SwSdkHelper {
  public:
    static constexpr int VIDEO_POSITION_REAL = 1401;
    static constexpr const char* AB_KEY_REAL_REWARD = "fun_shiwu";

    // Remote "lucky_gift_state": 1 opens the module.
    static int ab_fun_switch();
    // Remote "lucky_gift_open": the start condition 1..3, -1 when none is given.
    static int ab_lucky_gift_open();
    // Preloads a rewarded video at the module's position.
    static void LoadRewardAd();
};

}  // namespace Real::com

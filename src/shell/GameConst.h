#pragma once

#include <cstdint>

// The game's fixed numbers.
class GameConst {
  public:
    // Lower bound, in money units, of every scaled cash reward.
    static constexpr float minCash = 0.001f;
    // Stored cash units per money unit.
    static constexpr int32_t CashSaveRatio = 10000;
    // Seconds between two auto-merge checks.
    static constexpr float AutoMergeInterval = 0.2f;
    // Rewarded quick buys per day.
    static constexpr int32_t QuickBuy_ad_daily_limit = 10;

    static constexpr int32_t max_catId = 50;
    static constexpr int32_t max_CdCatLv = 30;
    // Seconds per countdown cat delivery.
    static constexpr float CdCat_interval = 10.0f;
    // Cap of counted offline seconds (one day).
    static constexpr int32_t offlineTime_max = 86400;
    static constexpr int32_t buff_duration_auto_merge = 180;
    static constexpr int32_t buff_duration_gold_X2 = 7200;
};

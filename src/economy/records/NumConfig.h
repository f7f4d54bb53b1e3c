#pragma once

#include <cstdint>
#include <vector>

#include "economy/records/CashRatioConfig.h"
#include "economy/records/CatUnlockCashConfig.h"
#include "economy/records/NestUnlockConfig.h"
#include "framework/JsonRecord.h"

namespace JsonData {

// "num_config": the economy's formulas, thresholds and reward lists.
struct NumConfig {
    double cat_autoGold_a = 0;      // factor of the gold per payment
    double cat_autoGold_b = 0;      // growth base per level of the gold per payment
    double cat_autoGold_c = 0;      // level offset of the gold per payment
    int32_t shop_open_catLv = 0;    // the shop opens at this highest level
    double shop_price_a = 0;        // factor of the base price (low levels) and the recycle gold
    double shop_price_b = 0;        // growth base of the same
    double shop_price_c = 0;        // level offset of the same
    int32_t shop_price_highLv = 0;  // from this level on the base price uses the high triple
    double shop_price_high_a = 0;
    double shop_price_high_b = 0;
    double shop_price_high_c = 0;
    double shop_buy_ratio = 0;    // price growth per gold purchase of a level
    int32_t box_open_catLv = 0;   // boxes from this highest level on
    int32_t box_close_catLv = 0;  // no boxes from this highest level on
    float box_show_ratio = 0;     // unused: the box chance is a remote value
    float box_catLv_min_ratio =
        0;  // lowest box level relative to the highest level (may be negative)
    float box_catLv_max_ratio = 0;     // highest box level relative to the highest level
    int32_t box_catLv_deltaLv = 0;     // extra levels for a box opened after a video
    int32_t mergeCash_open_catLv = 0;  // merge cash from this highest level on
    float mergeCash_show_ratio = 0;    // unused: the chance is a remote value
    float mergeCash_reward_ratio = 0;  // money units, base of a merge cash reward
    float mergeCash_close_ratio = 0;   // merge cash stops at this cash progress
    int32_t sw_open_catLv = 0;         // merges drop sweepstakes chips from this highest level on
    float sw_show_ratio = 0;           // unused: the chance is a remote value
    int32_t ufo_daily_limit = 0;       // UFO rewards per day
    float ufo_reward_cash_ratio = 0;   // money units, base of a UFO cash reward
    float ufo_close_cash_ratio = 0;    // the UFO stops at this cash progress
    int32_t rewardX2_open_catLv = 0;   // the double-gold button from this highest level on
    int32_t autoMerge_open_catLv = 0;  // the auto-merge button from this highest level on
    std::vector<NestUnlockConfig> nestUnlock;        // indexed by nest id
    std::vector<CatUnlockCashConfig> catUnlockCash;  // indexed by level - 1
    std::vector<CashRatioConfig> globalCashRatio;    // by cash progress, every source but merges
    std::vector<CashRatioConfig> mergeCashRatio;     // by cash progress, merge cash

    bool operator==(const NumConfig&) const = default;
};

MV_JSON_RECORD(NumConfig)

}  // namespace JsonData

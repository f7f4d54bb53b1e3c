/*
 * Ties the economy's tuning numbers to their JSON keys: formula coefficients, level thresholds,
 * reward bases and four lists. The list entries are records of their own, with their field tables
 * in their own source files.
 */
#include "economy/records/NumConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

// Each key is spelled like its member, but the two are separate: renaming a member leaves the JSON
// key alone, and changing the string changes which key is used. Entry order matters in nestUnlock
// and catUnlockCash, as they are looked up by position: the cash for level 5 is entry 4, whatever
// catId that entry carries.
MV_JSON_FIELDS(
    NumConfig, R("cat_autoGold_a", &NumConfig::cat_autoGold_a),
    R("cat_autoGold_b", &NumConfig::cat_autoGold_b),
    R("cat_autoGold_c", &NumConfig::cat_autoGold_c),
    R("shop_open_catLv", &NumConfig::shop_open_catLv), R("shop_price_a", &NumConfig::shop_price_a),
    R("shop_price_b", &NumConfig::shop_price_b), R("shop_price_c", &NumConfig::shop_price_c),
    R("shop_price_highLv", &NumConfig::shop_price_highLv),
    R("shop_price_high_a", &NumConfig::shop_price_high_a),
    R("shop_price_high_b", &NumConfig::shop_price_high_b),
    R("shop_price_high_c", &NumConfig::shop_price_high_c),
    R("shop_buy_ratio", &NumConfig::shop_buy_ratio),
    R("box_open_catLv", &NumConfig::box_open_catLv),
    R("box_close_catLv", &NumConfig::box_close_catLv),
    R("box_show_ratio", &NumConfig::box_show_ratio),
    R("box_catLv_min_ratio", &NumConfig::box_catLv_min_ratio),
    R("box_catLv_max_ratio", &NumConfig::box_catLv_max_ratio),
    R("box_catLv_deltaLv", &NumConfig::box_catLv_deltaLv),
    R("mergeCash_open_catLv", &NumConfig::mergeCash_open_catLv),
    R("mergeCash_show_ratio", &NumConfig::mergeCash_show_ratio),
    R("mergeCash_reward_ratio", &NumConfig::mergeCash_reward_ratio),
    R("mergeCash_close_ratio", &NumConfig::mergeCash_close_ratio),
    R("sw_open_catLv", &NumConfig::sw_open_catLv), R("sw_show_ratio", &NumConfig::sw_show_ratio),
    R("ufo_daily_limit", &NumConfig::ufo_daily_limit),
    R("ufo_reward_cash_ratio", &NumConfig::ufo_reward_cash_ratio),
    R("ufo_close_cash_ratio", &NumConfig::ufo_close_cash_ratio),
    R("rewardX2_open_catLv", &NumConfig::rewardX2_open_catLv),
    R("autoMerge_open_catLv", &NumConfig::autoMerge_open_catLv),
    R("nestUnlock", &NumConfig::nestUnlock), R("catUnlockCash", &NumConfig::catUnlockCash),
    R("globalCashRatio", &NumConfig::globalCashRatio),
    R("mergeCashRatio", &NumConfig::mergeCashRatio))

}  // namespace JsonData

#include "economy/records/NumConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(
    NumConfig, F("cat_autoGold_a", &NumConfig::cat_autoGold_a),
    F("cat_autoGold_b", &NumConfig::cat_autoGold_b),
    F("cat_autoGold_c", &NumConfig::cat_autoGold_c),
    F("shop_open_catLv", &NumConfig::shop_open_catLv), F("shop_price_a", &NumConfig::shop_price_a),
    F("shop_price_b", &NumConfig::shop_price_b), F("shop_price_c", &NumConfig::shop_price_c),
    F("shop_price_highLv", &NumConfig::shop_price_highLv),
    F("shop_price_high_a", &NumConfig::shop_price_high_a),
    F("shop_price_high_b", &NumConfig::shop_price_high_b),
    F("shop_price_high_c", &NumConfig::shop_price_high_c),
    F("shop_buy_ratio", &NumConfig::shop_buy_ratio),
    F("box_open_catLv", &NumConfig::box_open_catLv),
    F("box_close_catLv", &NumConfig::box_close_catLv),
    F("box_show_ratio", &NumConfig::box_show_ratio),
    F("box_catLv_min_ratio", &NumConfig::box_catLv_min_ratio),
    F("box_catLv_max_ratio", &NumConfig::box_catLv_max_ratio),
    F("box_catLv_deltaLv", &NumConfig::box_catLv_deltaLv),
    F("mergeCash_open_catLv", &NumConfig::mergeCash_open_catLv),
    F("mergeCash_show_ratio", &NumConfig::mergeCash_show_ratio),
    F("mergeCash_reward_ratio", &NumConfig::mergeCash_reward_ratio),
    F("mergeCash_close_ratio", &NumConfig::mergeCash_close_ratio),
    F("sw_open_catLv", &NumConfig::sw_open_catLv), F("sw_show_ratio", &NumConfig::sw_show_ratio),
    F("ufo_daily_limit", &NumConfig::ufo_daily_limit),
    F("ufo_reward_cash_ratio", &NumConfig::ufo_reward_cash_ratio),
    F("ufo_close_cash_ratio", &NumConfig::ufo_close_cash_ratio),
    F("rewardX2_open_catLv", &NumConfig::rewardX2_open_catLv),
    F("autoMerge_open_catLv", &NumConfig::autoMerge_open_catLv),
    F("nestUnlock", &NumConfig::nestUnlock), F("catUnlockCash", &NumConfig::catUnlockCash),
    F("globalCashRatio", &NumConfig::globalCashRatio),
    F("mergeCashRatio", &NumConfig::mergeCashRatio))

}  // namespace JsonData

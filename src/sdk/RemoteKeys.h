#pragma once

namespace Sdk {

// Names of the remote values: the A/B groups and the members the game reads from them. The
// switches take 2 for on and 1 for off, as the desktop SDK's fixed record has them, so that
// record leaves every money feature hidden.
struct RemoteKeys {
    static constexpr const char* GROUP_EID = "fun_eid";
    static constexpr const char* GROUP_EVALUATE = "fun_rate";
    static constexpr const char* GROUP_FUNC_CTRL = "fun_game";
    static constexpr const char* GROUP_SHIWU = "fun_shiwu";
    static constexpr const char* GROUP_AUDIT_MODE = "audit_mode";

    static constexpr int SWITCH_OFF = 1;
    static constexpr int SWITCH_ON = 2;

    // fun_eid
    static constexpr const char* MONEY = "lucky_gold_state";
    // fun_rate
    static constexpr const char* RATE = "fun_rate_state";
    // fun_game
    static constexpr const char* ONLINE = "online_bouns";
    static constexpr const char* AMAZON = "merge_amazon";
    static constexpr const char* UNLOCK_CAT_CASH = "unlock_cat_cash";
    static constexpr const char* BOX_SHOW_RATIO = "box_show_ratio";
    static constexpr const char* MERGE_CASH_SHOW_RATIO = "merge_cash_show_ratio";
    static constexpr const char* SW_PUZZLE_SHOW_RATIO = "sw_puzzle_show_ratio";
    static constexpr const char* UFO_CD = "ufo_cd";
    static constexpr const char* BOX_FULL = "box_full";
    static constexpr const char* MERGE_CASH_FULL = "merge_bouns_full";
    static constexpr const char* ONLINE_FULL = "online_bouns_full";
    // audit_mode
    static constexpr const char* AUDIT_MODE = "audit_mode_switch";
    // fun_shiwu
    static constexpr const char* LUCKY_GIFT_STATE = "lucky_gift_state";
    static constexpr const char* LUCKY_GIFT_OPEN = "lucky_gift_open";
};

}  // namespace Sdk

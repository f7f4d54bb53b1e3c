#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace Sdk::imp {

// The fixed remote values the desktop stub answers for every A/B group.
struct ABTestContent {
    int32_t lucky_gold_state = 1;
    int32_t fun_rate_state = 1;
    int32_t lucky_gift_state = 1;
    int32_t lucky_gift_open = 3;
    int32_t merge_amazon = 1;
    int32_t online_bouns = 1;
    int32_t audit_mode_switch = 2;
};

MV_JSON_RECORD(ABTestContent)

}  // namespace Sdk::imp

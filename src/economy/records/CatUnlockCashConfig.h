#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace JsonData {

// Cash for reaching one cat level.
struct CatUnlockCashConfig {
    int32_t catId = 0;     // informative; the list position is level - 1
    float cash_big = 0;    // money units, with the remote value unlockCatCash_gameValue 2
    float cash_small = 0;  // money units, otherwise

    bool operator==(const CatUnlockCashConfig&) const = default;
};

MV_JSON_RECORD(CatUnlockCashConfig)

}  // namespace JsonData

#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace JsonData {

// A cash reward scale from one cash progress on.
struct CashRatioConfig {
    float progress = 0;  // cash progress threshold 0..1; lists ascend
    float ratio = 0;     // scale factor

    bool operator==(const CashRatioConfig&) const = default;
};

MV_JSON_RECORD(CashRatioConfig)

}  // namespace JsonData

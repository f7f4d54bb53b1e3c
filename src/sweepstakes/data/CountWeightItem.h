#pragma once

#include <cstdint>
#include <vector>

#include "framework/JsonRecord.h"

namespace Real::data {

// Chip amount weights from one prize progress on.
struct CountWeightItem {
    float progress = 0;           // 0..1
    std::vector<int32_t> weight;  // weights of the five chip amounts

    bool operator==(const CountWeightItem&) const = default;
};

MV_JSON_RECORD(CountWeightItem)

}  // namespace Real::data

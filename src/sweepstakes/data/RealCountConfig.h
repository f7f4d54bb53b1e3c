#pragma once

#include <cstdint>
#include <vector>

#include "framework/JsonRecord.h"
#include "sweepstakes/data/CountWeightItem.h"

namespace Real::data {

// "real_count_config": the chip amount weights.
struct RealCountConfig {
    std::vector<CountWeightItem> config;

    bool operator==(const RealCountConfig&) const = default;
};

MV_JSON_RECORD(RealCountConfig)

}  // namespace Real::data

#pragma once

#include <cstdint>
#include <vector>

#include "framework/JsonRecord.h"
#include "sweepstakes/data/RealPrizeItem.h"

namespace Real::data {

// "real_prize_config": the prizes in id order.
struct RealPrizeConfig {
    std::vector<RealPrizeItem> config;

    bool operator==(const RealPrizeConfig&) const = default;
};

MV_JSON_RECORD(RealPrizeConfig)

}  // namespace Real::data

#pragma once

#include <cstdint>
#include <map>

#include "framework/JsonRecord.h"

namespace JsonData {

// "online_config": the online reward rounds.
struct OnlineConfig {
    struct Control {
        float rewardRate = 0;  // money units of one reward before scaling
        float closeBy = 0;     // online rewards stop at this cash progress

        bool operator==(const Control&) const = default;
    };

    struct TimeItem {
        int32_t index = 0;
        int32_t needSecond = 0;  // main-scene seconds for this round; 0 closes the rest of the day

        bool operator==(const TimeItem&) const = default;
    };

    Control control;
    std::map<int32_t, TimeItem> time;  // round index (from 1) -> round

    bool operator==(const OnlineConfig&) const = default;
};

MV_JSON_RECORD(OnlineConfig::Control)
MV_JSON_RECORD(OnlineConfig::TimeItem)
MV_JSON_RECORD(OnlineConfig)

}  // namespace JsonData

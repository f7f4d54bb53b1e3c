#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/JsonRecord.h"

namespace Real::data {

// One sweepstakes prize.
struct RealPrizeItem {
    int32_t id = 0;               // 1..11, position + 1
    std::string cnName;           // name used in logs
    std::string name;             // language key of the display name
    int32_t needChip = 0;         // chips that complete the prize
    std::vector<int32_t> weight;  // draw weight per progress band (4)
    std::string icon;             // item of the prize picture
    std::string chipIcon;         // item of the chip picture
    int32_t iconCount = 0;        // pictures of the prize for the detail screen (1..3)

    bool operator==(const RealPrizeItem&) const = default;
};

MV_JSON_RECORD(RealPrizeItem)

}  // namespace Real::data

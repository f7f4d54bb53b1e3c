#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/JsonRecord.h"

namespace Real::data {

// The content of one wheel slot or bubble: a prize id 1..11, or -1 for a prize drawn when won.
struct PrizeData {
    int32_t prizeId = -1;
    bool isClaimed = false;
    std::optional<std::string> type;  // wheel slot type; none for bubbles

    bool operator==(const PrizeData&) const = default;
};

MV_JSON_RECORD(PrizeData)

}  // namespace Real::data

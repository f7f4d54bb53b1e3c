#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/JsonRecord.h"

namespace SaveData {

// The pending delivery of the countdown cat button.
struct CdCatData {
    std::optional<std::string> type;  // "cat" or "box"; unset until the next delivery is drawn
    int32_t catId = 1;                // level of the next delivery; -1 for a box
    int64_t lastRefreshTime =
        0;  // local Unix seconds of the last tick of the countdown; 0 = never ran

    bool operator==(const CdCatData&) const = default;
};

MV_JSON_RECORD(CdCatData)

}  // namespace SaveData

#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace SaveData {

// One buff, active or expired.
struct BuffItem {
    int64_t endTimeStamp = 0;  // game clock time (seconds) at which the buff ends
    int32_t duration = 0;      // auto-merge seconds left; stays 0 for "X2"

    bool operator==(const BuffItem&) const = default;
};

MV_JSON_RECORD(BuffItem)

}  // namespace SaveData

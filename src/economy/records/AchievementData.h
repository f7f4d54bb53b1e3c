#pragma once

#include <cstdint>
#include <map>

#include "economy/records/AchievementDataItem.h"
#include "framework/JsonRecord.h"

namespace SaveData {

// The achievements record.
struct AchievementData {
    std::map<int32_t, AchievementDataItem> achieveDict;  // achievement id -> progress

    bool operator==(const AchievementData&) const = default;
};

MV_JSON_RECORD(AchievementData)

}  // namespace SaveData

#pragma once

#include <cstdint>
#include <map>

#include "economy/records/AchievementConfigItem.h"
#include "framework/JsonRecord.h"

namespace JsonData {

// "achievement_config": the achievements.
struct AchievementConfig {
    std::map<int32_t, AchievementConfigItem> dict;  // achievement id -> achievement

    bool operator==(const AchievementConfig&) const = default;
};

MV_JSON_RECORD(AchievementConfig)

}  // namespace JsonData

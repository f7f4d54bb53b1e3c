#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "economy/records/AchievementConfigItem.h"
#include "framework/JsonRecord.h"

namespace JsonData {

// "achievement_config": the achievements.
struct AchievementConfig {
    std::map<int32_t, AchievementConfigItem> dict;  // achievement id -> achievement
    // The ids of `dict` in the order the file lists them: the order the list shows them in
    // (the map alone would sort them).
    std::vector<int32_t> order;

    // The ids of `dict` as shown: those of `order` first, then any others by id.
    std::vector<int32_t> DisplayOrder() const;

    bool operator==(const AchievementConfig&) const = default;
};

MV_JSON_RECORD(AchievementConfig)

}  // namespace JsonData

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/JsonRecord.h"

namespace JsonData {

// One achievement.
struct AchievementConfigItem {
    int32_t id = 0;
    int32_t type = 0;  // 1 = rewarded videos, 3 = a cat of targetLv obtained, else counted actions
    std::string name;  // language key of the title
    std::vector<int64_t>
        rewardCoefList;    // gold reward per star as a multiple of the gold per second
    int32_t targetLv = 0;  // cat level for type 3
    std::vector<int32_t> targetCountList;  // target per star

    bool operator==(const AchievementConfigItem&) const = default;
};

MV_JSON_RECORD(AchievementConfigItem)

}  // namespace JsonData

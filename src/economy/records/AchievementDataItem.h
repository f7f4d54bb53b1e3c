#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/JsonRecord.h"

namespace SaveData {

// Progress of one achievement.
struct AchievementDataItem {
    int32_t index = 0;  // position in the achievement's target list
    int32_t finishCount = 0;
    int32_t targetCount = 0;
    std::string state = "undo";              // "undo", "complete" or "done"
    int32_t starLv = 0;                      // claims made
    std::optional<std::string> receiveGold;  // gold paid at the last claim, decimal

    bool operator==(const AchievementDataItem&) const = default;
};

MV_JSON_RECORD(AchievementDataItem)

}  // namespace SaveData

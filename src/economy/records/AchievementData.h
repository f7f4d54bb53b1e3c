#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/records/AchievementDataItem.h"
#include "framework/JsonRecord.h"

namespace SaveData {

// The achievements record.
struct AchievementData {
    std::map<int32_t, AchievementDataItem> achieveDict;  // achievement id -> progress

    bool operator==(const AchievementData&) const = default;
};

MV_JSON_RECORD(AchievementData)

// As TaskData: counts not negative, states one of the three, paid gold an amount.
void Validate(AchievementData& data, std::vector<std::string>& mended);

}  // namespace SaveData

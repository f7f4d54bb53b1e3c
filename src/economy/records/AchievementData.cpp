#include "economy/records/AchievementData.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(AchievementData, F("achieveDict", &AchievementData::achieveDict))

}  // namespace SaveData

#include "economy/records/AchievementConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(AchievementConfig, F("dict", &AchievementConfig::dict))

}  // namespace JsonData

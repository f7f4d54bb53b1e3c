/*
 * Ties each member of one achievement's configuration to the JSON key of the same name, which
 * makes the record readable from and writable to JSON.
 */
#include "economy/records/AchievementConfigItem.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(AchievementConfigItem, F("id", &AchievementConfigItem::id),
               F("type", &AchievementConfigItem::type), F("name", &AchievementConfigItem::name),
               F("rewardCoefList", &AchievementConfigItem::rewardCoefList),
               F("targetLv", &AchievementConfigItem::targetLv),
               F("targetCountList", &AchievementConfigItem::targetCountList))

}  // namespace JsonData

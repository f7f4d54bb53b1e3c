/*
 * Ties the progress fields of one achievement to their JSON keys; the allowed ranges and states
 * are enforced by the Validate of AchievementData.
 */
#include "economy/records/AchievementDataItem.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(AchievementDataItem, F("index", &AchievementDataItem::index),
               F("finishCount", &AchievementDataItem::finishCount),
               F("targetCount", &AchievementDataItem::targetCount),
               F("state", &AchievementDataItem::state), F("starLv", &AchievementDataItem::starLv),
               F("receiveGold", &AchievementDataItem::receiveGold))

}  // namespace SaveData

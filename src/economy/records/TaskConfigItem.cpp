/*
 * Ties one daily task to its JSON keys: id, title key, reward multiple, target count and picture
 * item.
 */
#include "economy/records/TaskConfigItem.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(TaskConfigItem, F("taskId", &TaskConfigItem::taskId),
               F("name", &TaskConfigItem::name), F("rewardCoef", &TaskConfigItem::rewardCoef),
               F("target", &TaskConfigItem::target), F("iconUrl", &TaskConfigItem::iconUrl))

}  // namespace JsonData

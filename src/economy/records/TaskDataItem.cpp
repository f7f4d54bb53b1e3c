/*
 * Ties a task's progress, state and the gold paid to their JSON keys.
 */
#include "economy/records/TaskDataItem.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(TaskDataItem, F("finishCount", &TaskDataItem::finishCount),
               F("state", &TaskDataItem::state), F("receiveGold", &TaskDataItem::receiveGold))

}  // namespace SaveData

/*
 * Ties the list of daily tasks to its one JSON key.
 */
#include "economy/records/TaskConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(TaskConfig, F("list", &TaskConfig::list))

}  // namespace JsonData

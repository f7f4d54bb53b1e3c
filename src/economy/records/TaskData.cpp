#include "economy/records/TaskData.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(TaskData, F("taskDict", &TaskData::taskDict))

}  // namespace SaveData

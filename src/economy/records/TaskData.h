#pragma once

#include <cstdint>
#include <map>

#include "economy/records/TaskDataItem.h"
#include "framework/JsonRecord.h"

namespace SaveData {

// The daily tasks record.
struct TaskData {
    std::map<int32_t, TaskDataItem> taskDict;  // task id -> progress

    bool operator==(const TaskData&) const = default;
};

MV_JSON_RECORD(TaskData)

}  // namespace SaveData

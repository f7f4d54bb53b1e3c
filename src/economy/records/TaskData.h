#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/records/TaskDataItem.h"
#include "framework/JsonRecord.h"

namespace SaveData {

// The daily tasks record.
struct TaskData {
    std::map<int32_t, TaskDataItem> taskDict;  // task id -> progress

    bool operator==(const TaskData&) const = default;
};

MV_JSON_RECORD(TaskData)

// Progress that is not a count is 0, a state that is none of the three is "undo", a paid gold
// that is no amount is dropped.
void Validate(TaskData& data, std::vector<std::string>& mended);

}  // namespace SaveData

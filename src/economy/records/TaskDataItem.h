#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/JsonRecord.h"

namespace SaveData {

// Today's progress of one daily task.
struct TaskDataItem {
    int32_t finishCount = 0;     // progress today
    std::string state = "undo";  // "undo", then "complete", then "done" once the reward was taken
    std::optional<std::string> receiveGold;  // gold paid at the claim, decimal

    bool operator==(const TaskDataItem&) const = default;
};

MV_JSON_RECORD(TaskDataItem)

}  // namespace SaveData

#pragma once

#include <cstdint>
#include <string>

#include "framework/JsonRecord.h"

namespace JsonData {

// One daily task.
struct TaskConfigItem {
    int32_t taskId = 0;
    std::string name;        // language key of the title
    int64_t rewardCoef = 0;  // gold reward as a multiple of the gold earned per second
    int32_t target = 0;      // actions needed
    std::string iconUrl;     // item in the UI package "task"

    bool operator==(const TaskConfigItem&) const = default;
};

MV_JSON_RECORD(TaskConfigItem)

}  // namespace JsonData

/*
 * Holds the daily tasks in the order they are listed; equality therefore depends on that order
 * too.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "economy/records/TaskConfigItem.h"
#include "framework/JsonRecord.h"

namespace JsonData {

// "task_config": the daily tasks.
struct TaskConfig {
    std::vector<TaskConfigItem> list;

    bool operator==(const TaskConfig&) const = default;
};

MV_JSON_RECORD(TaskConfig)

}  // namespace JsonData

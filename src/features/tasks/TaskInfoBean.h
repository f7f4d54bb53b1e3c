#pragma once

#include <cstdint>
#include <string>

#include "economy/BigInt.h"

namespace Presenter {

// One daily task as the task list shows it.
struct TaskInfoBean {
    int32_t taskId = 0;
    std::string iconUrl;  // "ui://task/" + the configured item
    int32_t target = 0;
    std::string title;  // language key; may hold the text variable "target"
    std::string state;  // "undo", "complete" or "done"
    int64_t rewardCoef = 0;
    BigInt rewardGold;  // the gold a claim pays now, or the gold paid once "done"
    std::string progressStr;
    float progressValue = 0;  // 0..100

    bool IsDone() const { return state == "done"; }
};

}  // namespace Presenter

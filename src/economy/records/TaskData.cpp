/*
 * Maps daily task progress to JSON and repairs it on validation; a task is never removed, only its
 * bad values are replaced.
 */
#include "economy/records/TaskData.h"

#include "framework/JsonFields.h"
#include "framework/RecordRules.h"

namespace SaveData {

MV_JSON_FIELDS(TaskData, F("taskDict", &TaskData::taskDict))

void Validate(TaskData& d, std::vector<std::string>& mended) {
    using Rules = Master::RecordRules;
    for (auto& [id, task] : d.taskDict) {
        const std::string what = "task " + std::to_string(id);
        Rules::Clamp(task.finishCount, 0, Rules::kMaxCount, what + " finishCount", mended);
        Rules::OneOf(task.state, {"undo", "complete", "done"}, "undo", what + " state", mended);
        // Unset gold is left alone; text that is not a decimal number becomes unset, not "0".
        if (task.receiveGold && !Rules::IsDecimal(*task.receiveGold)) {
            mended.push_back(what + " receiveGold '" + Rules::Shown(*task.receiveGold) +
                             "' dropped");
            task.receiveGold.reset();
        }
    }
}

}  // namespace SaveData

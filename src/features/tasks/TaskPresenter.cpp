#include "features/tasks/TaskPresenter.h"

#include "economy/records/TaskData.h"

namespace Presenter {

void TaskPresenter::OnInit() {}
void TaskPresenter::OnNewDay() {}
void TaskPresenter::OnTaskAction(int32_t) {}
std::optional<TaskInfoBean> TaskPresenter::GetShowInfoById(int32_t) const {
    return std::nullopt;
}
std::vector<TaskInfoBean> TaskPresenter::GetShowList() const {
    return {};
}
const SaveData::TaskDataItem* TaskPresenter::GetSaveDataItem(int32_t taskId) const {
    return FindItem(taskId);
}
int32_t TaskPresenter::GetTaskTargetCount(int32_t) const {
    return 0;
}
int32_t TaskPresenter::GetCompleteCount() const {
    return 0;
}
bool TaskPresenter::OnClaimReward(int32_t, const BigInt&) {
    return false;
}
SaveData::TaskDataItem* TaskPresenter::FindItem(int32_t) const {
    return nullptr;
}

}  // namespace Presenter

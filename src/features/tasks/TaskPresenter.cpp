#include "features/tasks/TaskPresenter.h"

#include <algorithm>

#include "economy/CatPresenter.h"
#include "economy/records/TaskConfig.h"
#include "economy/records/TaskData.h"
#include "framework/Util.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/DataManager.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

void TaskPresenter::OnInit() {
    _option = DataManager::instance().taskDataOption;
    _data = _option->data();
    bool added = false;
    _infoBeanDict.clear();
    _order.clear();
    for (const auto& cfg : JsonMeta::taskConfig().list) {
        // A task added by an update starts from nothing; saved tasks keep their progress.
        if (_data->taskDict.emplace(cfg.taskId, SaveData::TaskDataItem{}).second) added = true;
        TaskInfoBean bean;
        bean.taskId = cfg.taskId;
        bean.iconUrl = "ui://task/" + cfg.iconUrl;
        bean.target = cfg.target;
        bean.title = cfg.name;
        bean.rewardCoef = cfg.rewardCoef;
        if (_infoBeanDict.emplace(cfg.taskId, std::move(bean)).second) _order.push_back(cfg.taskId);
    }
    if (added) _option->SetDirty();
}

void TaskPresenter::OnNewDay() {
    for (auto& [id, item] : _data->taskDict) {
        item.finishCount = 0;
        item.state = TASK_STATE_UNDO;
    }
    OnTaskAction(TASK_ID_LOGIN);
    _option->SetDirty();
    listener.EmitEvent(EventType::OnTaskChanged);
    if (Master::Util::IsLog) LogDebug("OnNewDay");
}

void TaskPresenter::OnTaskAction(int32_t taskId) {
    SaveData::TaskDataItem* item = FindItem(taskId);
    if (item == nullptr) return;
    item->finishCount += 1;
    const int32_t target = GetTaskTargetCount(taskId);
    if (item->finishCount >= target && item->state == TASK_STATE_UNDO) {
        item->state = TASK_STATE_COMPLETE;
        listener.EmitEvent(EventType::OnTaskComplete);
        if (Master::Util::IsLog) LogDebug("OnTaskAction task complete, taskId=", taskId);
    }
    _option->SetDirty();
    listener.EmitEvent(EventType::OnTaskChanged);
    if (Master::Util::IsLog) {
        LogDebug("OnTaskAction, taskId=", taskId, "finishCount=", item->finishCount, "/", target);
    }
}

std::optional<TaskInfoBean> TaskPresenter::GetShowInfoById(int32_t taskId) const {
    auto it = _infoBeanDict.find(taskId);
    if (it == _infoBeanDict.end()) return std::nullopt;
    TaskInfoBean bean = it->second;
    const SaveData::TaskDataItem* item = FindItem(taskId);
    const int32_t finishCount = item ? item->finishCount : 0;
    bean.state = item ? item->state : TASK_STATE_UNDO;
    const int32_t shown = std::min(finishCount, bean.target);
    // A target of 0 is reached by nothing at all.
    bean.progressValue = bean.target > 0
                             ? static_cast<float>(shown) * 100.0f / static_cast<float>(bean.target)
                             : 100.0f;
    bean.progressStr = std::to_string(shown) + "/" + std::to_string(bean.target);
    if (bean.IsDone()) {
        // The gold paid at the claim; a save without it (older records) shows 0.
        bean.rewardGold = item && item->receiveGold
                              ? BigInt::TryParse(*item->receiveGold).value_or(BigInt(0))
                              : BigInt(0);
    } else {
        bean.rewardGold = Player::cat().GetTotalSecondAutoGold() * BigInt(bean.rewardCoef);
    }
    return bean;
}

std::vector<TaskInfoBean> TaskPresenter::GetShowList() const {
    std::vector<TaskInfoBean> list;
    list.reserve(_order.size());
    for (int32_t id : _order) {
        if (auto bean = GetShowInfoById(id)) list.push_back(std::move(*bean));
    }
    return list;
}

const SaveData::TaskDataItem* TaskPresenter::GetSaveDataItem(int32_t taskId) const {
    return FindItem(taskId);
}

int32_t TaskPresenter::GetTaskTargetCount(int32_t taskId) const {
    auto it = _infoBeanDict.find(taskId);
    return it == _infoBeanDict.end() ? 0 : it->second.target;
}

int32_t TaskPresenter::GetCompleteCount() const {
    if (_data == nullptr) return 0;
    return static_cast<int32_t>(
        std::count_if(_data->taskDict.begin(), _data->taskDict.end(),
                      [](const auto& entry) { return entry.second.state == TASK_STATE_COMPLETE; }));
}

bool TaskPresenter::OnClaimReward(int32_t taskId, const BigInt& rewardGold) {
    SaveData::TaskDataItem* item = FindItem(taskId);
    if (item == nullptr || item->state != TASK_STATE_COMPLETE) return false;
    GameStatisticsHelper::instance().ClickTaskClaim(taskId);
    item->state = TASK_STATE_DONE;
    item->receiveGold = rewardGold.ToString();
    _option->SetDirty();
    listener.EmitEvent(EventType::OnTaskChanged);
    return true;
}

SaveData::TaskDataItem* TaskPresenter::FindItem(int32_t taskId) const {
    if (_data == nullptr) return nullptr;
    auto it = _data->taskDict.find(taskId);
    return it == _data->taskDict.end() ? nullptr : &it->second;
}

}  // namespace Presenter

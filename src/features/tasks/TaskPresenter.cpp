/*
 * Joins the configured tasks with their saved counters. OnInit has to run first: it binds the save
 * and builds the static beans and their order, which the lookups depend on. The Get methods copy a
 * bean and fill in state, progress and gold at the moment of the call, so a caller holds a
 * snapshot and must ask again after a change.
 */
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
    BindSave(DataManager::instance().taskDataOption);
    bool added = false;
    // emplace below never overwrites, so without this clearing a second call would keep the old
    // beans.
    _infoBeanDict.clear();
    _order.clear();
    for (const auto& cfg : JsonMeta::taskConfig().list) {
        // A task added by an update starts from nothing; saved tasks keep their progress.
        if (AddIfMissing(cfg.taskId)) added = true;
        TaskInfoBean bean;
        bean.taskId = cfg.taskId;
        bean.iconUrl = "ui://task/" + cfg.iconUrl;
        bean.target = cfg.target;
        bean.title = cfg.name;
        bean.rewardCoef = cfg.rewardCoef;
        // For an id configured twice the first entry wins, and the id enters the display order
        // once.
        if (_infoBeanDict.emplace(cfg.taskId, std::move(bean)).second) _order.push_back(cfg.taskId);
    }
    if (added) _option->SetDirty();
}

void TaskPresenter::OnNewDay() {
    for (auto& [id, item] : _data->taskDict) {
        item.finishCount = 0;
        item.state = TASK_STATE_UNDO;
    }
    // Has to follow the loop, which would otherwise set the login count back to 0.
    OnTaskAction(TASK_ID_LOGIN);
    MarkChanged();
    if (Master::Util::IsLog) LogDebug("OnNewDay");
}

void TaskPresenter::OnTaskAction(int32_t taskId) {
    SaveData::TaskDataItem* item = FindItem(taskId);
    if (item != nullptr) CountAction(taskId, *item, GetTaskTargetCount(taskId));
}

std::optional<TaskInfoBean> TaskPresenter::GetShowInfoById(int32_t taskId) const {
    auto it = _infoBeanDict.find(taskId);
    if (it == _infoBeanDict.end()) return std::nullopt;
    TaskInfoBean bean = it->second;
    const SaveData::TaskDataItem* item = FindItem(taskId);
    const int32_t finishCount = item ? item->finishCount : 0;
    bean.state = item ? item->state : TASK_STATE_UNDO;
    // The count shown stops at the target: a saved 7 for a target of 5 reads as 5 of 5.
    SetProgress(bean, std::min(finishCount, bean.target), bean.target);
    if (bean.IsDone()) {
        // The gold paid at the claim; a save without it (older records) shows 0.
        bean.rewardGold = item && item->receiveGold
                              ? BigInt::TryParse(*item->receiveGold).value_or(BigInt(0))
                              : BigInt(0);
    } else {
        // Worked out anew at each call, so the offer moves with the income until the claim: 40
        // times a coefficient of 600 gives 24000.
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

int32_t TaskPresenter::GetTaskTargetCount(int32_t taskId) const {
    auto it = _infoBeanDict.find(taskId);
    return it == _infoBeanDict.end() ? 0 : it->second.target;
}

bool TaskPresenter::OnClaimReward(int32_t taskId, const BigInt& rewardGold) {
    SaveData::TaskDataItem* item = FindClaimable(taskId);
    if (item == nullptr) return false;
    GameStatisticsHelper::instance().ClickTaskClaim(taskId);
    item->state = TASK_STATE_DONE;
    // Kept as text in the record, because GetShowInfoById shows this sum for a claimed task
    // instead of the moving offer.
    item->receiveGold = rewardGold.ToString();
    MarkChanged();
    return true;
}

}  // namespace Presenter

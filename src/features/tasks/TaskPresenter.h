#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "economy/BigInt.h"
#include "features/ClaimPresenter.h"
#include "features/tasks/TaskInfoBean.h"
#include "framework/SEventDispatch.h"

namespace SaveData {
struct TaskData;
struct TaskDataItem;
}  // namespace SaveData

namespace Presenter {

// The daily tasks: configured counters that reset at every day change and pay gold once
// their target is reached.
class TaskPresenter : public ClaimPresenter<SaveData::TaskData, SaveData::TaskDataItem> {
  public:
    static constexpr int32_t TASK_ID_LOGIN = 1001;
    static constexpr int32_t TASK_ID_BUY_CAT = 1002;
    static constexpr int32_t TASK_ID_MERGE_CAT = 1003;
    static constexpr int32_t TASK_ID_CLAIM_CAT = 1004;
    static constexpr int32_t TASK_ID_OPEN_BOX = 1005;
    static constexpr int32_t TASK_ID_VIDEO = 1006;

    static constexpr const char* TASK_STATE_UNDO = STATE_UNDO;
    static constexpr const char* TASK_STATE_COMPLETE = STATE_COMPLETE;
    static constexpr const char* TASK_STATE_DONE = STATE_DONE;

    enum class EventType {
        OnTaskChanged = 0,
        OnTaskComplete = 1,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnTaskChanged(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnTaskChanged, std::move(cb));
        }
        void OnTaskComplete(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnTaskComplete, std::move(cb));
        }
    };

    void OnInit() override;
    // Every task starts again; the login task counts the new day at once.
    void OnNewDay() override;

    // Counts one action of the task; a task that is not saved is ignored.
    void OnTaskAction(int32_t taskId);

    // Empty for a task that is not configured.
    std::optional<TaskInfoBean> GetShowInfoById(int32_t taskId) const;
    // Every configured task, in configuration order.
    std::vector<TaskInfoBean> GetShowList() const;
    // 0 for a task that is not configured.
    int32_t GetTaskTargetCount(int32_t taskId) const;
    bool HasAnyTaskToBeClaimed() const { return GetCompleteCount() > 0; }

    // Marks a completed task as claimed and keeps the gold shown; the caller pays it.
    // Refused (false, nothing changed) unless the task is "complete".
    bool OnClaimReward(int32_t taskId, const BigInt& rewardGold);

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }

  protected:
    void EmitChanged() override { listener.EmitEvent(EventType::OnTaskChanged); }
    void EmitComplete() override { listener.EmitEvent(EventType::OnTaskComplete); }

  private:
    std::map<int32_t, TaskInfoBean> _infoBeanDict;  // the static part of each bean
    std::vector<int32_t> _order;                    // configured ids, in display order
};

}  // namespace Presenter

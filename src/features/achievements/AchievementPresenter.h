#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "economy/BigInt.h"
#include "features/ClaimPresenter.h"
#include "features/achievements/AchievementInfoBean.h"
#include "framework/SEventDispatch.h"

namespace SaveData {
struct AchievementData;
struct AchievementDataItem;
}  // namespace SaveData

namespace JsonData {
struct AchievementConfigItem;
}

namespace Presenter {

// The achievements: lifetime counters with three stars each, the collect achievements of
// single cat levels, and the video achievement that raises the free cat's level.
class AchievementPresenter
    : public ClaimPresenter<SaveData::AchievementData, SaveData::AchievementDataItem> {
  public:
    static constexpr int32_t ACHI_TYPE_1 = 1;  // rewarded videos
    static constexpr int32_t ACHI_TYPE_2 = 2;  // counted actions
    static constexpr int32_t ACHI_TYPE_3 = 3;  // a cat of one level obtained

    static constexpr int32_t ACHI_ID_VIDEO = 1001;
    static constexpr int32_t ACHI_ID_UNLOCK = 2001;
    static constexpr int32_t ACHI_ID_BUY = 2002;
    static constexpr int32_t ACHI_ID_MERGE = 2003;
    static constexpr int32_t ACHI_ID_BOX = 2004;

    static constexpr const char* ACHIEVE_STATE_UNDO = STATE_UNDO;
    static constexpr const char* ACHIEVE_STATE_COMPLETE = STATE_COMPLETE;
    static constexpr const char* ACHIEVE_STATE_DONE = STATE_DONE;

    enum class EventType {
        OnAchieveChanged = 0,
        OnAchieveComplete = 1,
        OnAchieveClaim = 2,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnAchieveChanged(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnAchieveChanged, std::move(cb));
        }
        void OnAchieveComplete(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnAchieveComplete, std::move(cb));
        }
        void OnAchieveClaim(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnAchieveClaim, std::move(cb));
        }
    };

    void OnInit() override;

    // Counts one action; -1 and ids that are not saved are ignored.
    void OnAchieveAction(int32_t achieveId);

    // Empty for an id that is not configured.
    std::optional<AchievementInfoBean> GetShowInfoById(int32_t achieveId) const;
    // The configured ids in display order.
    const std::vector<int32_t>& GetShowList() const { return _showList; }
    // The first collect achievement of that cat level, else -1.
    int32_t GetCollectAchieveId(int32_t catId) const;

    // The current star's target; -1 past the last star or for an unknown id.
    int32_t GetTargetCount(int32_t achieveId) const;
    // The target of the last star (the video achievement: its target at free-cat level 29).
    int32_t GetMaxTargetCount(int32_t achieveId) const;
    // The current star's gold; -1 for the video achievement, past the last star or unknown ids.
    BigInt GetReward(int32_t achieveId) const;
    const JsonData::AchievementConfigItem* GetConfig(int32_t achieveId) const;
    // Stars claimed so far; 0 when nothing is saved.
    int32_t GetSectionIndex(int32_t achieveId) const;

    bool HasAnyAchieveToBeClaimed() const { return GetCompleteCount() > 0; }

    // Claims the reached star and moves to the next; the caller pays the gold (the video
    // achievement pays with a higher free-cat level instead). Refused (false, nothing
    // changed) unless the achievement is "complete".
    bool OnClaimReward(int32_t achieveId, const BigInt& rewardGold);

    // Test tools: every achievement not yet done reaches its last target.
    void FinishAllAchieve_Test();

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }

  protected:
    void EmitChanged() override { listener.EmitEvent(EventType::OnAchieveChanged); }
    void EmitComplete() override { listener.EmitEvent(EventType::OnAchieveComplete); }

  private:
    // The video target for the free-cat level cdCatLv.
    static int32_t VideoTargetCount(int32_t cdCatLv);

    std::vector<int32_t> _showList;
};

}  // namespace Presenter

/*
 * Joins the configured achievements with their saved progress. OnInit binds the save, records the
 * display order and adds entries for new ids, and must run before actions are counted or claimed.
 * Counting goes to the shared base with the target stored in the item; a claim raises the index
 * and the star, then stores the next target or ends the achievement. The index picks both target
 * and reward coefficient from the configuration, while the video achievement derives its target
 * from the saved free-cat level.
 */
#include "features/achievements/AchievementPresenter.h"

#include <algorithm>
#include <cmath>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/records/AchievementConfig.h"
#include "economy/records/AchievementData.h"
#include "economy/records/GameData.h"
#include "framework/Util.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/DataManager.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

namespace {
// The free-cat level whose video target is the last one shown.
constexpr int32_t kLastVideoTargetCdCatLv = GameConst::max_CdCatLv - 1;

int32_t SavedCdCatLv() {
    return DataManager::instance().gameDataOption->data()->cdCatLv;
}
}  // namespace

void AchievementPresenter::OnInit() {
    BindSave(DataManager::instance().achieveDataOption);
    _showList.clear();
    bool added = false;
    for (int32_t id : JsonMeta::achievementConfig().DisplayOrder()) {
        _showList.push_back(id);
        // Fresh progress starts at the first star, whose target needs the item saved first.
        if (!AddIfMissing(id)) continue;
        FindItem(id)->targetCount = GetTargetCount(id);
        added = true;
    }
    // The save is marked only if an entry was added, so a start with complete data causes no write
    // from here.
    if (added) _option->SetDirty();
}

void AchievementPresenter::OnAchieveAction(int32_t achieveId) {
    // GetCollectAchieveId returns -1 when a cat level has no achievement, so its result can be
    // passed in directly.
    if (achieveId == -1) return;
    SaveData::AchievementDataItem* item = FindItem(achieveId);
    if (item == nullptr) return;
    // A target of -1 (no star configured) is never reached.
    const int32_t target = item->targetCount;
    // Without a target the action is still counted and saved, but the state stays as it is.
    CountAction(achieveId, *item, target >= 0 ? std::optional(target) : std::nullopt);
}

std::optional<AchievementInfoBean> AchievementPresenter::GetShowInfoById(int32_t achieveId) const {
    const JsonData::AchievementConfigItem* cfg = GetConfig(achieveId);
    if (cfg == nullptr) return std::nullopt;
    const SaveData::AchievementDataItem* item = FindItem(achieveId);
    AchievementInfoBean bean;
    bean.achieveId = achieveId;
    bean.name = cfg->name;
    bean.targetLv = cfg->targetLv;
    // A configured achievement with no saved item is shown as "undo" with no stars and a count of
    // 0.
    bean.state = item ? item->state : ACHIEVE_STATE_UNDO;
    bean.targetCount = item ? item->targetCount : GetTargetCount(achieveId);
    const int32_t starLv = item ? item->starLv : 0;
    bean.typePage = cfg->type == ACHI_TYPE_1 ? "ad" : "lv" + std::to_string(starLv);
    bean.rewardGold = GetReward(achieveId);
    const int32_t finishCount = item ? item->finishCount : 0;
    // Once the target is reached the target itself is shown in place of the count: 57 actions
    // against 50 read "50/50" with a full bar, while 20 against 50 read "20/50" at 40 percent.
    SetProgress(bean, bean.state == ACHIEVE_STATE_UNDO ? finishCount : bean.targetCount,
                bean.targetCount);
    return bean;
}

int32_t AchievementPresenter::GetCollectAchieveId(int32_t catId) const {
    for (const auto& [id, cfg] : JsonMeta::achievementConfig().dict) {
        if (cfg.type == ACHI_TYPE_3 && cfg.targetLv == catId) return id;
    }
    return -1;
}

// Computes b * b + 2 * b - 3 with b one above the level: level 1 gives 4 + 4 - 3 = 5, level 2
// gives 12 and level 3 gives 21. These are lifetime totals, as a claim does not reset finishCount,
// so going from level 1 to 2 takes 7 more videos.
int32_t AchievementPresenter::VideoTargetCount(int32_t cdCatLv) {
    const int32_t b = cdCatLv + 1;
    const auto square = static_cast<int32_t>(std::pow(static_cast<double>(b), 2.0));
    return square + 2 * b - 3;
}

int32_t AchievementPresenter::GetTargetCount(int32_t achieveId) const {
    if (achieveId == ACHI_ID_VIDEO) return VideoTargetCount(SavedCdCatLv());
    const JsonData::AchievementConfigItem* cfg = GetConfig(achieveId);
    if (cfg == nullptr) return -1;
    const int32_t index = GetSectionIndex(achieveId);
    // After the last star is claimed the index equals the list's size, for example 3 with three
    // targets, and there is no target left to return.
    if (index < 0 || index >= static_cast<int32_t>(cfg->targetCountList.size())) return -1;
    return cfg->targetCountList[static_cast<size_t>(index)];
}

int32_t AchievementPresenter::GetMaxTargetCount(int32_t achieveId) const {
    if (achieveId == ACHI_ID_VIDEO) return VideoTargetCount(kLastVideoTargetCdCatLv);
    const JsonData::AchievementConfigItem* cfg = GetConfig(achieveId);
    // The empty check also keeps size() - 1 below from wrapping round to a huge value.
    if (cfg == nullptr || cfg->targetCountList.empty()) return -1;
    // The third star; a shorter list ends with its last target.
    const size_t last = std::min<size_t>(2, cfg->targetCountList.size() - 1);
    return cfg->targetCountList[last];
}

BigInt AchievementPresenter::GetReward(int32_t achieveId) const {
    if (achieveId == ACHI_ID_VIDEO) return BigInt(-1);
    const JsonData::AchievementConfigItem* cfg = GetConfig(achieveId);
    if (cfg == nullptr) return BigInt(-1);
    const int32_t index = GetSectionIndex(achieveId);
    if (index < 0 || index >= static_cast<int32_t>(cfg->rewardCoefList.size())) return BigInt(-1);
    // The amount follows current production: a figure of 20 with a coefficient of 300 gives 6000,
    // and the same star yields more once production grows.
    return Player::cat().GetTotalSecondAutoGold() *
           BigInt(cfg->rewardCoefList[static_cast<size_t>(index)]);
}

const JsonData::AchievementConfigItem* AchievementPresenter::GetConfig(int32_t achieveId) const {
    const auto& dict = JsonMeta::achievementConfig().dict;
    auto it = dict.find(achieveId);
    return it == dict.end() ? nullptr : &it->second;
}

int32_t AchievementPresenter::GetSectionIndex(int32_t achieveId) const {
    const SaveData::AchievementDataItem* item = FindItem(achieveId);
    return item ? item->index : 0;
}

bool AchievementPresenter::OnClaimReward(int32_t achieveId, const BigInt& rewardGold) {
    SaveData::AchievementDataItem* item = FindClaimable(achieveId);
    const JsonData::AchievementConfigItem* cfg = GetConfig(achieveId);
    // Both lookups are checked before anything is written, so a refusal leaves the item untouched.
    if (item == nullptr || cfg == nullptr) return false;
    if (Master::Util::IsLog) LogDebug("click claimBtn, achieveId=", achieveId);
    // The index moves first because the code below uses it to pick the next star's target.
    item->index += 1;
    item->starLv += 1;
    GameStatisticsHelper::instance().ClickAchieveClaim(achieveId, item->starLv);

    const auto nextStar = [item](int32_t target) {
        item->targetCount = target;
        // Lifetime counts may already have passed the next target.
        item->state = item->finishCount < target ? ACHIEVE_STATE_UNDO : ACHIEVE_STATE_COMPLETE;
    };
    if (cfg->type == ACHI_TYPE_1) {
        // The free-cat level has to rise before the next lines, since both the check against the
        // maximum and the new video target read the saved level.
        Player::game().AddCdCatId();
        if (SavedCdCatLv() < GameConst::max_CdCatLv) {
            nextStar(GetTargetCount(achieveId));
        } else {
            item->state = ACHIEVE_STATE_DONE;
        }
    } else if (item->index < static_cast<int32_t>(cfg->targetCountList.size())) {
        // With targets 10, 50 and 100 and 60 actions counted, claiming the first star sets the
        // target to 50 and leaves the state "complete"; the next claim sets 100 and returns it to
        // "undo".
        nextStar(cfg->targetCountList[static_cast<size_t>(item->index)]);
    } else {
        item->state = ACHIEVE_STATE_DONE;
        // Only the end of a target list stores the paid amount, as text; targetCount keeps the
        // last target, which the list goes on showing.
        item->receiveGold = rewardGold.ToString();
    }
    _option->SetDirty();
    // Claim listeners hear of it before change listeners, and both run before the caller gets its
    // result and pays the gold.
    listener.EmitEvent(EventType::OnAchieveClaim);
    listener.EmitEvent(EventType::OnAchieveChanged);
    return true;
}

void AchievementPresenter::FinishAllAchieve_Test() {
    for (auto& [id, item] : _data->achieveDict) {
        if (item.state == ACHIEVE_STATE_DONE) continue;
        // Index and stars stay where they are. With targets 10, 50 and 100 the count becomes 100,
        // so each claim finds the next target already met and the stars can be claimed one after
        // another.
        item.finishCount = GetMaxTargetCount(id);
        item.state = ACHIEVE_STATE_COMPLETE;
    }
    _option->SetDirty();
}

}  // namespace Presenter

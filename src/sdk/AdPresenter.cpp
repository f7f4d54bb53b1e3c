/*
 * Counts finished video ads and tries to show a full ad when certain dialogs close. The counts
 * live in a record fetched by OnInit, which has to run before any counter is read or changed. A
 * finished video is counted first, then a save is requested, and then listeners, tasks and
 * achievements are told. The Close methods share one check, each with its own placement and
 * filter.
 */
#include "sdk/AdPresenter.h"

#include <stdexcept>

#include "economy/records/AdData.h"
#include "features/achievements/AchievementPresenter.h"
#include "features/tasks/TaskPresenter.h"
#include "framework/SDataManager.h"
#include "framework/SDataOption.h"
#include "framework/Util.h"
#include "sdk/AdPointId.h"
#include "sdk/GameTagHelper.h"
#include "sdk/SdkMgr.h"
#include "shell/DataManager.h"
#include "shell/GameConst.h"
#include "shell/Player.h"

namespace Presenter {

namespace {
// Looks up with find, because operator[] would add an entry to the saved map on a mere read. A key
// that was never counted reads as 0.
int ReadCount(const std::map<std::string, int32_t>& counts, const std::string& key) {
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}
}  // namespace

void AdPresenter::Listener::OnVideoAdReward(const void* objKey, VideoAdReward callback) {
    Add(objKey, EventType::OnVideoAdReward,
        [cb = std::move(callback)](const Master::EventArgs& args) {
            if (args.empty()) return;
            // The pointer form of any_cast gives null on another type instead of throwing, so an
            // event with an unexpected or null argument is dropped without calling cb.
            if (const auto* p = std::any_cast<const AdPointId*>(&args[0]); p && *p) cb(**p);
        });
}

void AdPresenter::Listener::EmitAdReward(const AdPointId& pointId) {
    // Sends the address, since placements are compared by identity. The stored type must be
    // exactly `const AdPointId*`, because the any_cast on the receiving side does not convert.
    EmitEvent(EventType::OnVideoAdReward, {&pointId});
}

// The first argument of each filter is the event tag of the placement its Close method shows, such
// as fl_1 for Full_FreeUpgrade; keep the two in step.
AdPresenter::AdPresenter()
    : SPresenter("AdPresenter"),
      AD_FULL_COUNT_FILTER_FreeUpgrade(
          SdkCountIntervalFilter::Create("fl_1", 2, "fun_game", "box_full")),
      AD_FULL_COUNT_FILTER_MergeCash(
          SdkCountIntervalFilter::Create("fl_2", 1, "fun_game", "merge_bouns_full")),
      AD_FULL_COUNT_FILTER_Online(
          SdkCountIntervalFilter::Create("fl_3", 3, "fun_game", "online_bouns_full")) {}

AdPresenter::~AdPresenter() = default;

// _data is borrowed from the option. Without an option it stays null: the counters then throw
// through data(), while SetDirty and OnNewDay do nothing.
void AdPresenter::OnInit() {
    _option = DataManager::instance().adDataOption;
    _data = _option ? _option->data() : nullptr;
}

SaveData::AdData& AdPresenter::data() const {
    if (!_data) throw std::logic_error("AdPresenter used before its record is loaded");
    return *_data;
}

void AdPresenter::SetDirty() {
    if (_option) _option->SetDirty();
}

// Clears the daily figures only; totals and free-use counts carry on. Both daily fields are tested
// because AddDailyCount can fill the map without raising dailyAdPlayCount.
void AdPresenter::OnNewDay() {
    // A day without videos leaves nothing to write (a fresh install starts with a new day).
    if (!_data || (_data->dailyAdPlayCount == 0 && _data->dailyCounts.empty())) return;
    _data->dailyAdPlayCount = 0;
    _data->dailyCounts.clear();
    SetDirty();
}

std::string AdPresenter::GetSaveKey(const AdPointId& pointId) {
    return _saveKeyPrefix + pointId.name();
}

// One call raises four figures: the total and daily sums over all placements, and the total and
// daily counts under this placement's key.
void AdPresenter::AddAdPlayCount(const AdPointId& pointId, int count) {
    const std::string key = GetSaveKey(pointId);
    data().totalAdPlayCount += count;
    data().dailyAdPlayCount += count;
    SetDirty();
    AddTotalCount(key, count);
    AddDailyCount(key, count);
}

void AdPresenter::AddTotalCount(const std::string& key, int count) {
    // A new key starts from 0, so a first count of 1 stores 1.
    data().totalCounts[key] = GetTotalCount(key) + count;
    SetDirty();
}

void AdPresenter::AddDailyCount(const std::string& key, int count) {
    data().dailyCounts[key] = GetDailyCount(key) + count;
    SetDirty();
}

int AdPresenter::GetTotalCount(const std::string& key) const {
    return ReadCount(data().totalCounts, key);
}

int AdPresenter::GetDailyCount(const std::string& key) const {
    return ReadCount(data().dailyCounts, key);
}

int AdPresenter::totalAdPlayCount() const {
    return data().totalAdPlayCount;
}
int AdPresenter::dailyAdPlayCount() const {
    return data().dailyAdPlayCount;
}

// These counts have their own map and key prefix, so they do not touch the play counts.
void AdPresenter::AddAdUseFreeCount(const AdPointId& pointId, int count) {
    const std::string key = _useFreeKeyPrefix + pointId.name();
    // The key already carries the prefix, so this uses the string overload; the placement overload
    // would build the same key again.
    data().useFreeCounts[key] = GetUseFreeCount(key) + count;
    SetDirty();
}

int AdPresenter::GetUseFreeCount(const AdPointId& pointId) const {
    return GetUseFreeCount(_useFreeKeyPrefix + pointId.name());
}

int AdPresenter::GetUseFreeCount(const std::string& key) const {
    return ReadCount(data().useFreeCounts, key);
}

// The order matters: the play is counted before listeners run, so a reward callback that reads the
// counters finds this video included.
void AdPresenter::OnVideoAdFinish(const AdPointId& pointId) {
    if (Master::Util::IsLog) {
        Master::Util::LogInfoLine(Master::Util::ToLogMessage(
            "OnVideoAdFinish: ", pointId.name() + " => (" + pointId.eventTag + ", " +
                                     std::to_string(pointId.position) + ")"));
    }
    AddAdPlayCount(pointId, 1);
    Master::SDataManager::SaveAllDataOnFrame();
    listener.EmitAdReward(pointId);
    Player::task().OnTaskAction(TaskPresenter::TASK_ID_VIDEO);
    Player::achievement().OnAchieveAction(AchievementPresenter::ACHI_ID_VIDEO);
}

bool AdPresenter::AllowShowQuickBuyCatAd() const {
    const int count = GetDailyCount(GetSaveKey(AdPointId::Video_Qucik_Buy));
    if (Master::Util::IsLog) {
        LogDebug("Video_Qucik_Buy dailyLimit=" + std::to_string(count) + "/" +
                 std::to_string(GameConst::QuickBuy_ad_daily_limit));
    }
    // The limit itself is shut out: with a limit of 3, counts 0 to 2 allow the ad and 3 does not.
    // The count starts again when OnNewDay clears the daily map.
    return count < GameConst::QuickBuy_ad_daily_limit;
}

bool AdPresenter::CheckShowFullAd(const AdPointId& pointId, SdkCountIntervalFilter& gate) {
    // The test switch only works while logging is on; otherwise it is ignored.
    if (Master::Util::IsLog && GameTagHelper::instance().skipAd_test) {
        LogDebug("测试功能，不播放插屏");
        return false;
    }
    // The filter is asked before the rating prompt, so NeedShow also runs on closes where the open
    // prompt then holds the ad back.
    if (!gate.NeedShow()) return false;
    // With no query set the prompt counts as closed; calling an empty std::function would throw.
    if (_isRatingPromptOpen && _isRatingPromptOpen()) return false;
    // The filter hears of a showing only when the SDK call returns true, so a failed attempt is
    // not recorded as shown.
    if (Sdk::SdkMgr::Instance().Load2ShowAd(pointId.position, &pointId.staticsBean)) gate.OnShow();
    return false;
}

// Placement and filter must belong together here and in the two methods below, or one dialog's
// showings would be booked on another's filter.
void AdPresenter::CloseFreeUpgradeDialog() {
    CheckShowFullAd(AdPointId::Full_FreeUpgrade, AD_FULL_COUNT_FILTER_FreeUpgrade);
}

void AdPresenter::CloseMergeCashDialog() {
    CheckShowFullAd(AdPointId::Full_MergeCash, AD_FULL_COUNT_FILTER_MergeCash);
}

void AdPresenter::CloseOnlineRewardDialog() {
    CheckShowFullAd(AdPointId::Full_Online, AD_FULL_COUNT_FILTER_Online);
}

// Replaces any earlier query; an empty function switches the prompt check off.
void AdPresenter::SetRatingPromptOpenQuery(std::function<bool()> isOpen) {
    _isRatingPromptOpen = std::move(isOpen);
}

}  // namespace Presenter

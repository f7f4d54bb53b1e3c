/*
 * Counts play seconds and turns them into a day's sequence of cash rounds. The saved record holds
 * the total seconds, the total at which the running round began and the rounds claimed today.
 * CheckOnlineRewardUpdate derives round index, needed time and the waiting flag from it, so each
 * change to the record here is followed by that call. CheckOverCash separately keeps the flag that
 * closes the feature while cash is at its ceiling. OnInit must come first, since it fetches the
 * record.
 */
#include "features/online/OnlinePresenter.h"

#include <algorithm>
#include <limits>

#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "economy/records/OnlineConfig.h"
#include "framework/SPlayer.h"
#include "framework/Util.h"
#include "sdk/GameTagHelper.h"
#include "shell/DataManager.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

namespace {
// Marks a day with no further round; FinishCurRound_Test compares with it to do nothing.
constexpr int64_t kNoRoundLeft = std::numeric_limits<int64_t>::max();
// The fixed reward of every round in audit mode, in stored units.
constexpr int64_t kAuditReward = GameConst::CashSaveRatio / 10;

bool IsAuditModeOpen() {
    return GameTagHelper::instance().isAuditModeOpen();
}

std::string TwoDigits(int64_t v) {
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}
}  // namespace

OnlinePresenter::~OnlinePresenter() {
    // A presenter that never entered has nothing to remove and leaves Player alone.
    if (_subscribed) Player::RemoveAllGameListener(this);
}

void OnlinePresenter::OnInit() {
    _option = DataManager::instance().gameDataOption;
    _data = _option->data();
}

void OnlinePresenter::OnEnter() {
    Master::SPlayer::listener().OnMoneySwitchChange(
        this, [this] { listener.EmitEvent(EventType::OnOnlineRewardSwitchChange); });
    Player::gameListener().OnCashChanged(this, [this] { CheckOverCash(); });
    _subscribed = true;
    // The round is derived from the save first, because CheckOverCash always sends an event and
    // its listeners may read the round.
    CheckOnlineRewardUpdate();
    CheckOverCash();
}

void OnlinePresenter::OnSecondTick() {
    if (!Player::game().isEnterMainScene) return;
    _data->onlineSecond += 1;
    _option->SetDirty();
    // The second that reaches the need opens the round, so the state is renewed before the tick
    // event goes out.
    CheckOnlineRewardUpdate();
    listener.EmitEvent(EventType::OnOnlineRewardTimeTick);
}

void OnlinePresenter::OnNewDay() {
    // The total is not reset; a round is measured as a difference. At 5000 seconds the start
    // becomes 5000 and the interval 0.
    _data->dailyLastOnlineRewardSecond = _data->onlineSecond;
    _data->dailyLastOnlineRewardIndex = 0;
    _option->SetDirty();
    CheckOnlineRewardUpdate();
    if (Master::Util::IsLog) LogDebug("OnNewDay");
    // Sent unconditionally, as the update above reports only a change of visibility.
    listener.EmitEvent(EventType::OnOnlineRewardSwitchChange);
}

void OnlinePresenter::OnSwitchChange() {
    CheckOnlineRewardUpdate();
    listener.EmitEvent(EventType::OnOnlineRewardSwitchChange);
}

bool OnlinePresenter::canShowIcon() const {
    const Sdk::GameSdkData& remote = Player::gameSdkData();
    // The two flags are cached by CheckOverCash and CheckOnlineRewardUpdate, while the remote
    // switches are read at each call.
    return !_isCloseToday && !_isFinisToday && remote.openOnline && remote.openMoney;
}

std::string OnlinePresenter::countdownStr() const {
    if (_isInOpenWaitting) return "00:00";
    const int64_t passed = intervalOnlineRewardSecond();
    // Written as need - passed so that the "no round left" need cannot overflow.
    int64_t left;
    if (passed >= 0) {
        // A need of 60 with 45 passed leaves 15.
        left = _curRoundRewardNeedSecond - passed;
    } else {
        // A negative passed time lengthens the wait: a need of 60 with -5 passed gives 65. A sum
        // beyond the limit is held at kNoRoundLeft.
        left = _curRoundRewardNeedSecond > kNoRoundLeft + passed
                   ? kNoRoundLeft
                   : _curRoundRewardNeedSecond - passed;
    }
    return ConvertSecondString(left);
}

int32_t OnlinePresenter::dailyCurrentRewardCount() const {
    return _data ? _data->dailyLastOnlineRewardIndex : 0;
}

int64_t OnlinePresenter::intervalOnlineRewardSecond() const {
    return _data ? _data->onlineSecond - _data->dailyLastOnlineRewardSecond : 0;
}

bool OnlinePresenter::isOverCash() const {
    if (_data == nullptr) return false;
    // Scaled by CashSaveRatio because cash is kept in stored units. A closeBy of 300 with
    // cashOutVersion 2 gives 600 times that ratio, and reaching it exactly already counts as over.
    const double ceiling = static_cast<double>(JsonMeta::onlineConfig().control.closeBy) *
                           _data->cashOutVersion * GameConst::CashSaveRatio;
    return ceiling <= static_cast<double>(_data->cash);
}

int64_t OnlinePresenter::GetCurrentReward() const {
    if (!canShowIcon() || !_isInOpenWaitting) return 0;
    if (IsAuditModeOpen()) {
        if (Master::Util::IsLog) {
            Master::Util::LogInfoLine(
                Master::Util::ToLogMessage("[AuditMode]", " OnLineReward=", kAuditReward));
        }
        return kAuditReward;
    }
    const float rate = JsonMeta::onlineConfig().control.rewardRate;
    const float ratio = Player::reward().globalCashRatio();
    const int64_t sum = RewardPresenter::CalcCashReward(rate, ratio);
    if (Master::Util::IsLog) {
        LogDebug("GetCurrentReward:", "Online Ratio =", rate, "Global Ratio =", ratio,
                 ">>>>>>> Sum = ", sum);
    }
    return sum;
}

bool OnlinePresenter::DoClaimOnlineReward() {
    const auto logState = [this](const char* when) {
        if (!Master::Util::IsLog) return;
        LogDebug(std::string("ClaimOnlineReward") + when, "Current Round=", _curRoundIndex,
                 "Current NeedTime=", _curRoundRewardNeedSecond,
                 "Interval Second Pass=", intervalOnlineRewardSecond(),
                 "Reward State=", _isInOpenWaitting);
    };
    logState(":before");
    if (!canShowIcon() || !_isInOpenWaitting) return false;
    // Read before the record moves on, since the amount is 0 once the round no longer waits.
    const int64_t d = GetCurrentReward();
    // A reward of 0 adds no cash, yet the round still counts as claimed and the call returns true.
    if (d > 0) Player::reward().AddCash(d, true, false);
    if (Master::Util::IsLog) LogDebug("Add Reward = ", d);
    // Surplus time is not carried over: a need of 60 claimed after 90 seconds drops the extra 30.
    _data->dailyLastOnlineRewardSecond = _data->onlineSecond;
    _data->dailyLastOnlineRewardIndex += 1;
    _option->SetDirty();
    // After the last round this sets the finished flag and reports that the icon is gone.
    CheckOnlineRewardUpdate();
    logState(":after");
    return true;
}

std::string OnlinePresenter::ConvertSecondString(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 3599 gives "59:59" and 3661 gives "01:01:01". Hours do not wrap into days, so 360000 gives
    // "100:00:00".
    const int64_t h = seconds / 3600;
    const int64_t m = seconds % 3600 / 60;
    const int64_t s = seconds % 60;
    if (seconds < 3600) return TwoDigits(m) + ":" + TwoDigits(s);
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

int32_t OnlinePresenter::RoundCount() const {
    return static_cast<int32_t>(JsonMeta::onlineConfig().time.size());
}

void OnlinePresenter::CheckOnlineRewardUpdate() {
    if (_data == nullptr) return;
    // Taken before the flags change, so that the event at the end is sent only when visibility
    // flips.
    const bool couldShow = canShowIcon();
    // Rounds count from 1. With three configured, two claims give index 3, and three claims give
    // 4, which ends the day.
    _curRoundIndex = _data->dailyLastOnlineRewardIndex + 1;
    _isFinisToday = RoundCount() < _curRoundIndex;
    if (_isFinisToday) {
        _isInOpenWaitting = false;
        _curRoundRewardNeedSecond = kNoRoundLeft;
    } else {
        const auto& rounds = JsonMeta::onlineConfig().time;
        auto it = rounds.find(_curRoundIndex);
        // A round number absent from the configuration leaves the need at its previous value.
        if (it != rounds.end()) _curRoundRewardNeedSecond = it->second.needSecond;
        // A need of 0 ends the whole day, not just this round, because the index moves on only by
        // a claim.
        if (_curRoundRewardNeedSecond == 0) {
            if (Master::Util::IsLog) LogDebug("TimeItem Config time=0 so close");
            _isFinisToday = true;
            _isInOpenWaitting = false;
            _curRoundRewardNeedSecond = kNoRoundLeft;
        } else {
            _isInOpenWaitting = _data->onlineSecond > 0 &&
                                intervalOnlineRewardSecond() >= _curRoundRewardNeedSecond;
        }
    }
    if (couldShow != canShowIcon()) {
        if (Master::Util::IsLog) {
            const Sdk::GameSdkData& remote = Player::gameSdkData();
            LogDebug("OnlineSwitch =", remote.openOnline, "zzSwitch =", remote.openMoney,
                     "FinishToday =", _isFinisToday, "CloseToday =", _isCloseToday,
                     "Current Round=", _curRoundIndex);
        }
        listener.EmitEvent(EventType::OnOnlineRewardSwitchChange);
    }
}

void OnlinePresenter::CheckOverCash() {
    const bool over = isOverCash();
    const float closeBy = JsonMeta::onlineConfig().control.closeBy;
    if (over && !_isCloseToday) {
        if (Master::Util::IsLog) LogDebug(" Close By=", closeBy);
        CheckOnlineRewardUpdate();
        listener.EmitEvent(EventType::OnOnlineRewardSwitchChange);
    } else if (!over && _isCloseToday) {
        if (Master::Util::IsLog) LogDebug(" Can Open Again By=", closeBy);
    }
    // Set before the last event, so a listener that asks canShowIcon gets the new answer. That
    // event goes out on every call, changed or not.
    _isCloseToday = over;
    listener.EmitEvent(EventType::OnOnlineRewardSwitchChange);
}

void OnlinePresenter::FinishCurRound_Test() {
    if (_curRoundRewardNeedSecond == kNoRoundLeft) return;
    // Moves the start back until the interval equals the need: at 500 seconds with a need of 60 it
    // becomes 440.
    _data->dailyLastOnlineRewardSecond = _data->onlineSecond - _curRoundRewardNeedSecond;
    _option->SetDirty();
    CheckOnlineRewardUpdate();
}

void OnlinePresenter::FinishAllRound_Test() {
    // As many claims as rounds puts the next index past the end.
    _data->dailyLastOnlineRewardIndex = RoundCount();
    _option->SetDirty();
    CheckOnlineRewardUpdate();
}

void OnlinePresenter::FinishLastRound_Test() {
    // Leaves one round to go; the floor of 0 covers an empty configuration, which would give -1.
    _data->dailyLastOnlineRewardIndex = std::max(RoundCount() - 1, 0);
    _option->SetDirty();
    CheckOnlineRewardUpdate();
}

}  // namespace Presenter

/*
 * Decides once a second whether a UFO may come, and pays out its cash. A tick counts the stored
 * cooldown down while no UFO is alive, then tests the remote switch, the daily limit and the cash
 * ceiling, and emits OnCreateUfo when they pass. OnUfoAppear restarts the cooldown and holds it;
 * OnUfoDisappear lets it run. Cooldown and claim count live in the saved record and mark it dirty
 * on change, while the alive flag is kept in memory only.
 */
#include "features/ufo/UfoPresenter.h"

#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "economy/records/NumConfig.h"
#include "framework/Util.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameTagHelper.h"
#include "shell/DataManager.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

namespace {
// The fixed reward of every claim in audit mode, in stored units.
constexpr int64_t kAuditReward = GameConst::CashSaveRatio / 10;

bool IsAuditModeOpen() {
    return GameTagHelper::instance().isAuditModeOpen();
}
}  // namespace

void UfoPresenter::OnInit() {
    _option = DataManager::instance().gameDataOption;
    _data = _option->data();
}

void UfoPresenter::OnSecondTick() {
    if (!Player::game().isEnterMainScene) return;
    // -1 stands for a cooldown never set. The same tick already takes one off, so a remote value
    // of 60 is stored as 59.
    if (_data->ufoCd == -1) {
        _data->ufoCd = Player::gameSdkData().ufoCd;
        _option->SetDirty();
    }
    // The count stands still while a UFO is alive, so the full wait follows its departure.
    if (!_isUfoAlive && _data->ufoCd > 0) {
        _data->ufoCd -= 1;
        _option->SetDirty();
    }
    CheckCreateUfo();
}

void UfoPresenter::OnNewDay() {
    SetUfoDailyClaimCount(0);
}

void UfoPresenter::CheckCreateUfo() {
    if (_data == nullptr || _isUfoAlive || _data->ufoCd > 0) return;
    const bool openMoney = Player::gameSdkData().openMoney;
    if (!openMoney) {
        if (Master::Util::IsLog) LogDebug("UFO close,reason: openMoney=", openMoney);
        return;
    }
    const JsonData::NumConfig& num = JsonMeta::numConfig();
    if (_data->ufoDailyClaimCount >= num.ufo_daily_limit) {
        if (Master::Util::IsLog) {
            LogDebug("UFO close，daily limit ", _data->ufoDailyClaimCount, num.ufo_daily_limit);
        }
        return;
    }
    const float progress = Player::reward().cashProgress();
    if (progress >= num.ufo_close_cash_ratio) {
        if (Master::Util::IsLog)
            LogDebug("UFO close，cash limit ", progress, num.ufo_close_cash_ratio);
        return;
    }
    if (Master::Util::IsLog) {
        LogDebug("UFO show", "daily limit=", num.ufo_daily_limit,
                 "cash limit=", num.ufo_close_cash_ratio);
    }
    // Nothing is changed here: until OnUfoAppear is called, the next tick passes the same checks
    // and emits again.
    listener.EmitEvent(EventType::OnCreateUfo);
}

void UfoPresenter::OnUfoAppear() {
    if (Master::Util::IsLog) LogDebug("Ufo appear");
    _isUfoAlive = true;
    // Set on appearance rather than departure, so a restart that loses the alive flag still finds
    // a running cooldown.
    SetUfoCd();
}

void UfoPresenter::OnUfoDisappear() {
    if (Master::Util::IsLog) LogDebug("Ufo disappear");
    _isUfoAlive = false;
}

void UfoPresenter::SetUfoCd() {
    _data->ufoCd = Player::gameSdkData().ufoCd;
    _option->SetDirty();
}

int64_t UfoPresenter::ufoCd() const {
    return _data ? _data->ufoCd : -1;
}

int64_t UfoPresenter::GetUfoRewardCash() const {
    if (IsAuditModeOpen()) {
        if (Master::Util::IsLog) {
            Master::Util::LogInfoLine(
                Master::Util::ToLogMessage("[AuditMode]", " UfoReward=", kAuditReward));
        }
        return kAuditReward;
    }
    return RewardPresenter::CalcCashReward(JsonMeta::numConfig().ufo_reward_cash_ratio,
                                           Player::reward().globalCashRatio());
}

int32_t UfoPresenter::ufoDailyClaimCount() const {
    return _data ? _data->ufoDailyClaimCount : 0;
}

void UfoPresenter::SetUfoDailyClaimCount(int32_t count) {
    // An unchanged count returns early and spares the record a needless save.
    if (_data == nullptr || _data->ufoDailyClaimCount == count) return;
    _data->ufoDailyClaimCount = count;
    _option->SetDirty();
}

bool UfoPresenter::IsFreeClaim() const {
    // The ad presenter's use count decides: 0 uses means still free, and UseFreeClaim adds the one
    // that ends it.
    return Player::ad().GetUseFreeCount(AdPointId::Video_UFO) <= 0;
}

void UfoPresenter::UseFreeClaim() {
    Player::ad().AddAdUseFreeCount(AdPointId::Video_UFO, 1);
}

bool UfoPresenter::ClaimReward(int64_t rewardCash) {
    if (rewardCash < 0) return false;
    // The limit is applied in CheckCreateUfo, not here: with a limit of 5, the fifth claim is paid
    // and the next check stops at 5 >= 5. A reward of 0 counts too.
    SetUfoDailyClaimCount(ufoDailyClaimCount() + 1);
    Player::reward().AddCash(rewardCash, true, true);
    return true;
}

void UfoPresenter::ClearCd_Test() {
    // 0, not -1, which would make the next tick load the remote cooldown.
    _data->ufoCd = 0;
    _option->SetDirty();
}

}  // namespace Presenter

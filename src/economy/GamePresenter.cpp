/*
 * Reads and changes the general part of the saved game record through _option, which OnInit must
 * set before the other methods run. Entering and returning to the foreground both lead to
 * CheckOfflineCdCat, which turns the time since the last saved countdown into deliveries by the
 * nest presenter. Update drives the timer that drops the video flag, while OnSecondTick uses up
 * the auto-merge buff. The buffs share one dictionary but are measured differently: auto merge by
 * remaining seconds, others by an end time.
 */
#include "economy/GamePresenter.h"

#include <any>

#include "economy/CatPresenter.h"
#include "economy/EconomyLinks.h"
#include "economy/GuideSteps.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "economy/records/NumConfig.h"
#include "framework/RandomUtil.h"
#include "framework/SDataOption.h"
#include "framework/SPlayer.h"
#include "framework/Util.h"
#include "shell/DataManager.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

using Master::Util;

namespace {
constexpr int32_t kGuideNoMoveStep = GuideSteps::kFirstMerge;
// Used in two ways: offline deliveries start from this step onwards, while the achievement guide
// needs exactly this step.
constexpr int32_t kGuideCatchUpStep = GuideSteps::kOpenAchievements;
constexpr float kVideoFlagSeconds = 5.0f;
const char* const kVideoFlagTimer = "ResetClickVideoBtn";
}  // namespace

GamePresenter::GamePresenter() : SPresenter("GamePresenter") {}

GamePresenter::~GamePresenter() {
    // The foreground callback captures this, so it must be removed before the object goes away.
    Master::SPlayer::listener().Remove(this);
}

void GamePresenter::OnInit() {
    _option = DataManager::instance().gameDataOption;
}

void GamePresenter::OnEnter() {
    SPresenter::OnEnter();
    CheckOfflineCdCat();
    Master::SPlayer::listener().OnEnterForeground(this, [this] { OnForeground(); });
}

// Coming back from a rewarded video also counts as entering the foreground. The flag set by
// OnClickVideoBtn skips the catch-up for that one return and is then cleared, so the next return
// is treated normally.
void GamePresenter::OnForeground() {
    if (!isClickVideoBtn) {
        if (Util::IsLog) LogDebug("OnEnterForeground, not watch video offline, CheckOfflineCdCat");
        CheckOfflineCdCat();
    }
    isClickVideoBtn = false;
}

void GamePresenter::Update(float dt) {
    SPresenter::Update(dt);
    _timer.Update(dt);
}

void GamePresenter::OnSecondTick() {
    SPresenter::OnSecondTick();
    // A valid buff means that the entry exists with at least one second left. The lookup below
    // therefore inserts nothing and the duration cannot fall under 0. An open dialog makes the
    // buff invalid, which pauses the countdown.
    if (!isEnterMainScene || !IsAutoMergeBuffValid()) return;
    auto& item = _option->data()->buffDict[BUFF_AUTO_MERGE];
    item.duration -= 1;
    _option->SetDirty();
}

bool GamePresenter::isShowRealMoney() const {
    return Player::gameSdkData().openMoney;
}

int32_t GamePresenter::cashOutVersion() const {
    return _option->data()->cashOutVersion;
}

int32_t GamePresenter::quickBuyCatId() {
    auto& data = *_option->data();
    // 0 stands for "not chosen yet". The choice is stored, so later reads return the same cat
    // until NestPresenter::RefreshQuickBuyCatId replaces it.
    if (data.quickBuyCatId == 0) {
        data.quickBuyCatId = Player::cat().GetQuickBuyCatId();
        _option->SetDirty(true);
    }
    return data.quickBuyCatId;
}

int32_t GamePresenter::guideId() const {
    return _option->data()->guideId;
}

void GamePresenter::guideId(int32_t value) {
    auto& data = *_option->data();
    if (data.guideId == value) return;
    data.guideId = value;
    _option->SetDirty(true);
}

bool GamePresenter::HasFinishGuide(int32_t guideID) const {
    // The saved id is the step now in progress, so a step is finished only when the saved id is
    // greater: at 1005, step 1004 is finished and 1005 is not.
    return guideID < guideId();
}

bool GamePresenter::IsShopOpen() const {
    return _option->data()->maxUnlockCatId >= JsonMeta::numConfig().shop_open_catLv;
}

bool GamePresenter::IsRewardX2Open() const {
    return _option->data()->maxUnlockCatId >= JsonMeta::numConfig().rewardX2_open_catLv;
}

bool GamePresenter::IsAutoMergeOpen() const {
    return _option->data()->maxUnlockCatId >= JsonMeta::numConfig().autoMerge_open_catLv;
}

bool GamePresenter::AllowShowAchieveGuide() const {
    return guideId() == kGuideCatchUpStep && _option->data()->maxUnlockCatId > 2;
}

int32_t GamePresenter::mergeCashRewardCount() const {
    return _option->data()->mergeCashRewardCount;
}

int32_t GamePresenter::enterCount() const {
    return _option->data()->enterCount;
}

void GamePresenter::enterCount(int32_t value) {
    _option->data()->enterCount = value;
}

int32_t GamePresenter::clickIdfaButton() const {
    return _option->data()->clickIdfa;
}

void GamePresenter::clickIdfaButton(int32_t value) {
    auto& data = *_option->data();
    if (data.clickIdfa == value) return;
    data.clickIdfa = value;
    _option->SetDirty(true);
}

void GamePresenter::AddMergeCashRewardCount() {
    _option->data()->mergeCashRewardCount += 1;
    _option->SetDirty(true);
}

// In audit mode the reward is a fixed hundredth of CashSaveRatio, cut to a whole number; otherwise
// it is calculated from the configured ratio and the reward presenter's current merge-cash ratio.
int64_t GamePresenter::GetMergeCashCoin() const {
    if (EconomyLinks::IsAuditModeOpen()) {
        const auto amount = static_cast<int64_t>(GameConst::CashSaveRatio * 0.01);
        if (Util::IsLog)
            Util::LogDebug("[AuditMode]", " MergeCashReward=" + std::to_string(amount));
        return amount;
    }
    return RewardPresenter::CalcCashReward(JsonMeta::numConfig().mergeCash_reward_ratio,
                                           Player::reward().mergeCashRatio());
}

// The fixed conditions come first and the random draw last, so a closed feature uses no draw. As
// the result may differ between two calls in the same state, ask once per decision and keep the
// answer.
bool GamePresenter::AllowShowMergeCashDialog() const {
    const auto& sdk = Player::gameSdkData();
    const auto& num = JsonMeta::numConfig();
    const int32_t maxCat = _option->data()->maxUnlockCatId;
    if (!sdk.openMoney) {
        if (Util::IsLog)
            LogDebug("merge cash,reason: openMoney=" + Master::LogValue(sdk.openMoney).text());
        return false;
    }
    if (maxCat < num.mergeCash_open_catLv) {
        if (Util::IsLog)
            LogDebug("merge cash,reason:unlock catLv" + std::to_string(num.mergeCash_open_catLv) +
                     "，current maxCatId=" + std::to_string(maxCat));
        return false;
    }
    const float progress = Player::reward().cashProgress();
    // Reaching the limit exactly already closes the feature.
    if (progress >= num.mergeCash_close_ratio) {
        if (Util::IsLog)
            LogDebug("merge cash close，reason:cash limit, progress=" +
                     Master::LogValue(progress).text() + "/" +
                     Master::LogValue(num.mergeCash_close_ratio).text());
        return false;
    }
    if (Master::RandomUtil::IsInChance(sdk.mergeCashShowRatio)) return true;
    if (Util::IsLog)
        LogDebug("merge cash close,random result not in chance，ab config chance =" +
                 Master::LogValue(sdk.mergeCashShowRatio).text());
    return false;
}

void GamePresenter::AddCdCatId() {
    auto& data = *_option->data();
    // The level stops at max_CdCatLv; at the limit nothing is written.
    if (data.cdCatLv >= GameConst::max_CdCatLv) return;
    data.cdCatLv += 1;
    _option->SetDirty(true);
}

// Converts the time away into whole countdown intervals; a started interval is dropped. With an
// interval of 60, 150 seconds away give 2 deliveries. A clock set back gives zero or a negative
// count, which RewardOfflineCdCat ignores. The stored time is not moved here; SaveCdCatTime does
// that.
void GamePresenter::CheckOfflineCdCat() {
    if (guideId() < kGuideCatchUpStep) {
        if (Util::IsLog) LogDebug("no finish guide 1004, no Reward Offline CdCat");
        return;
    }
    const int64_t last = _option->data()->cdCatData.lastRefreshTime;
    // 0 means that no countdown was saved yet. Without this return the whole timestamp would count
    // as time away.
    if (last == 0) return;
    const int64_t now = Util::localTimeStamp();
    const auto count =
        static_cast<int32_t>(static_cast<float>(now - last) / GameConst::CdCat_interval);
    Player::nest().RewardOfflineCdCat(count);
}

void GamePresenter::SaveCdCatTime() {
    _option->data()->cdCatData.lastRefreshTime = Util::localTimeStamp();
    _option->SetDirty();
}

float GamePresenter::GetCdCatRunTime() const {
    const int64_t passed = Util::localTimeStamp() - _option->data()->cdCatData.lastRefreshTime;
    // A clock set back reads as a fresh countdown rather than a negative run time.
    if (passed < 0 || passed > static_cast<int64_t>(GameConst::CdCat_interval)) return 0.0f;
    return static_cast<float>(passed);
}

CdCatInfo GamePresenter::GetCdCatInfo() {
    // The type is optional and is dereferenced below, so a missing delivery must be drawn first.
    // Once drawn it stays the same until the next refresh, so repeated reads agree.
    if (!_option->data()->cdCatData.type) RefreshCdCatData();
    const auto& cd = _option->data()->cdCatData;
    return CdCatInfo{*cd.type, cd.catId};
}

void GamePresenter::RefreshCdCatData() {
    auto& data = *_option->data();
    const std::string type = Player::nest().GetRandomCdBtnType();
    data.cdCatData.type = type;
    // A box is stored with -1, as its cat is drawn on opening; a cat takes the current countdown
    // level.
    data.cdCatData.catId = type == NestPresenter::Nest_Type_Cat ? data.cdCatLv : -1;
    _option->SetDirty(true);
}

// Raises the flag that OnForeground checks. If no foreground return uses it up, the timer lowers
// it after 5 seconds of Update time, so an old click cannot suppress a later catch-up.
void GamePresenter::OnClickVideoBtn() {
    isClickVideoBtn = true;
    _timer.SetTimer(
        kVideoFlagSeconds,
        [this] {
            isClickVideoBtn = false;
            if (Util::IsLog) LogDebug("reset isClickVideoBtn = false");
        },
        kVideoFlagTimer, 1);
}

void GamePresenter::IDFACallback() {
    Player::gameListener().EmitEvent(GameEventType::OnIDFAStateChange);
}

// Extends a running buff or starts a new one, and refuses a duration of 0 or less before anything
// changes.
void GamePresenter::RewardBuffDuration(const std::string& type, int32_t duration) {
    if (duration <= 0) {
        Util::LogErrorLine(ToLogMessage("RewardBuffDuration refused, duration=", duration, type));
        return;
    }
    const int64_t now = Master::SPlayer::curTime();
    auto& dict = _option->data()->buffDict;
    auto it = dict.find(type);
    if (it != dict.end()) {
        auto& item = it->second;
        // An expired buff starts again from now, a running one grows from its end. At now = 1000 a
        // grant of 600 turns an end of 900 into 1600 and an end of 1300 into 1900.
        item.endTimeStamp = item.endTimeStamp < now ? now + duration : item.endTimeStamp + duration;
    } else {
        SaveData::BuffItem item;
        item.endTimeStamp = now + duration;
        it = dict.emplace(type, item).first;
    }
    // The auto-merge seconds are replaced, not added: with 40 left, a grant of 120 gives 120.
    if (type == BUFF_AUTO_MERGE) it->second.duration = duration;
    if (Util::IsLog)
        Util::LogInfoLine("DateManager RewardBuff " + type + " " +
                          Util::FormatLocalTime(now, "yyyy/MM/dd/HH:mm:ss"));
    _option->SetDirty(true);
    Player::gameListener().EmitEvent(GameEventType::OnBuffChanged, {type});
}

// Auto merge returns its stored seconds, as OnSecondTick counts them down; other types are
// measured against the current time. An unknown or expired type gives 0.
int32_t GamePresenter::GetBuffLeftDuration(const std::string& type) const {
    const auto& dict = _option->data()->buffDict;
    auto it = dict.find(type);
    if (it == dict.end()) return 0;
    if (type == BUFF_AUTO_MERGE) return it->second.duration;
    const int64_t now = Master::SPlayer::curTime();
    // A current time of 0 is taken as "no time available". Subtracting it would report the entire
    // end timestamp as time left.
    if (now == 0) return 0;
    const int64_t left = it->second.endTimeStamp - now;
    return left >= 1 ? static_cast<int32_t>(left) : 0;
}

bool GamePresenter::HasBuffDuration(const std::string& type) const {
    return GetBuffLeftDuration(type) > 0;
}

// Stricter than HasBuffDuration: an open dialog suspends the buff. Both the countdown here and
// NestPresenter::CheckAutoMerge ask this method, so no seconds are used while merging is paused.
bool GamePresenter::IsAutoMergeBuffValid() const {
    return GetBuffLeftDuration(BUFF_AUTO_MERGE) > 0 && !EconomyLinks::HasAnyDialog();
}

std::string GamePresenter::GetBuffLeftDurationStr(const std::string& type) const {
    const int32_t left = GetBuffLeftDuration(type);
    if (left <= 0) return "00:00";
    std::string h, m, s;
    Util::FormatSeconds(left, h, m, s);
    // Auto merge shows minutes and seconds without the hours part; the gold buff shows all three
    // parts.
    if (type == BUFF_AUTO_MERGE) return m + ":" + s;
    if (type == BUFF_GOLD_X2) return h + ":" + m + ":" + s;
    return "00:00";
}

}  // namespace Presenter

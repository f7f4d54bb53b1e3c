/*
 * Runs the sweepstakes activity: it loads the record and the configurations, then turns frame time
 * into one-second ticks. Each tick preloads UI packages when due, handles a change of day, renews
 * an expired round, starts the activity once its conditions hold, and then passes the tick to the
 * sub-modules and the listeners. Round data lives in the shared save record, which the prize
 * display and redeeming read as well. CheckInit has to run before Update does anything, and
 * starting or renewing a round needs network time.
 */
#include "sweepstakes/SwMgr.h"

#include <algorithm>
#include <cstdint>

#include "framework/LanguageMgr.h"
#include "framework/SPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "sweepstakes/com/SwFormat.h"
#include "sweepstakes/com/SwGameLink.h"
#include "sweepstakes/com/SwSdkHelper.h"
#include "sweepstakes/com/SwSingleton.h"
#include "sweepstakes/com/SwTimeUtil.h"
#include "sweepstakes/com/SwUtil.h"
#include "sweepstakes/data/RealCountConfig.h"
#include "sweepstakes/data/RealPrizeConfig.h"
#include "sweepstakes/mgr/SwBubbleMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"
#include "sweepstakes/mgr/SwSaveDataMgr.h"
#include "sweepstakes/mgr/SwSpinMgr.h"

namespace Real {

using com::SwTimeUtil;
using com::SwUtil;

namespace {

// The list owns the module and the caller keeps a plain pointer. That pointer survives growth of
// the list, because only the unique_ptr moves and not the module itself.
template <class T>
T* AddModule(std::vector<std::unique_ptr<mgr::SwModuleMgr>>& list, SwMgr& root) {
    auto module = std::make_unique<T>(root);
    T* raw = module.get();
    list.push_back(std::move(module));
    return raw;
}

// Turns the two characters backslash and n, as typed in a configuration text, into a real line
// break. The search resumes behind each inserted break.
std::string ReplaceLineBreaks(std::string text) {
    size_t pos = 0;
    while ((pos = text.find("\\n", pos)) != std::string::npos) {
        text.replace(pos, 2, "\n");
        ++pos;
    }
    return text;
}

}  // namespace

// Members are initialised in the order the header declares them, so _moduleMgrList must stay
// declared before the module pointers that fill it. The order of the AddModule calls is also the
// order in which modules are initialised, ticked and told of a new day. Modules receive a root
// still under construction, so their constructors must not use members declared later, such as the
// configurations.
SwMgr::SwMgr()
    : _saveDataMgr(&mgr::SwSaveDataMgr::instance()),
      _eventMgr(std::make_unique<com::SwEventMgr>()),
      EventMgr(_eventMgr.get()),
      PrizeMgr(AddModule<mgr::SwPrizeMgr>(_moduleMgrList, *this)),
      FuncController(AddModule<mgr::SwFuncController>(_moduleMgrList, *this)),
      BubbleMgr(AddModule<mgr::SwBubbleMgr>(_moduleMgrList, *this)),
      SpinMgr(AddModule<mgr::SwSpinMgr>(_moduleMgrList, *this)) {}

SwMgr::~SwMgr() = default;

SwMgr& SwMgr::instance() {
    return com::SwSingleton<SwMgr>::Instance();
}

bool SwMgr::HasInstance() {
    return com::SwSingleton<SwMgr>::HasInstance();
}

data::SwSaveData& SwMgr::saveData() {
    return _saveDataMgr->data();
}

void SwMgr::CheckInit() {
    if (_isInit) return;
    _saveDataMgr->CheckLoadData();
    _prizeConfig = SwUtil::LoadConfig<data::RealPrizeConfig>("real_prize_config").config;
    _countConfig = SwUtil::LoadConfig<data::RealCountConfig>("real_count_config").config;
    SwUtil::AddUiResource();
    // Modules come after the record and the configurations, so their Init can already read both
    // from the root.
    for (auto& module : _moduleMgrList)
        module->Init(*this);
    // Set last, so an Update arriving during start-up does nothing.
    _isInit = true;
}

void SwMgr::Update() {
    if (!_isInit) return;
    _saveDataMgr->Update();
    _dt += Platform::Engine::Clock().deltaTime();
    // At most one tick runs per frame, and the remainder is carried over: 0.6 s + 0.6 s gives a
    // tick and leaves 0.2 s. After a frame of 3.5 s the ticks still owed follow one by one in the
    // next frames.
    if (_dt >= 1.0f) {
        OnSecondTick();
        _dt -= 1.0f;
    }
}

// The order matters: the day and the round are brought up to date first, so modules and then
// listeners work on the current round within the same tick.
void SwMgr::OnSecondTick() {
    CheckLoadResource();
    ChekNewDay();
    CheckActivityRoundCount();
    CheckStartActivity();
    for (auto& module : _moduleMgrList)
        module->OnSecondTick();
    PushEvent(com::SwEventType::OnSecondTick);
}

void SwMgr::OnDestroy() {
    _eventMgr->RemoveAllListener();
    Master::SPlayer::RemoveAllListener(this);
}

void SwMgr::OnEnterMainScene() {
    _enterMainScene = true;
}

void SwMgr::AddListener(const void* owner, com::SwEventType type, com::RealCallBack callback) {
    _eventMgr->AddListener(owner, type, std::move(callback));
}

void SwMgr::AddListener(const void* owner, com::SwEventType type, com::RealCallBackArgs callback) {
    _eventMgr->AddListener(owner, type, std::move(callback));
}

void SwMgr::RemoveListener(const void* owner) {
    _eventMgr->RemoveListener(owner);
}

void SwMgr::PushEvent(com::SwEventType type, const Master::EventArgs& args) {
    _eventMgr->PushEvent(type, args);
}

void SwMgr::CheckLoadResource() {
    if (_loadPkgAssets) return;
    // Counts ticks from the first one on, whether or not the main scene is open, so preloading can
    // begin on the third tick at the earliest.
    _enterMainSceneTime += 1;
    // A start before the resources were there registers the packages once they are.
    if (!SwUtil::IsUiResourceAdded()) SwUtil::AddUiResource();
    if (FuncController->IsActivityStarted() && _enterMainScene && _enterMainSceneTime > 2 &&
        SwUtil::IsUiResourceAdded()) {
        _loadPkgAssets = true;
        SwUtil::Log(Tag, "预加载实物奖励ui资源， LoadAllAssets ");
        SwUtil::LoadAllAssets(UiPkgName);
    }
}

void SwMgr::ChekNewDay() {
    const int64_t now = SwTimeUtil::GetCurrentNtpTimeStamb();
    if (now == 0) {
        SwUtil::Log(Tag, "拿不到服务器时间！");
        return;
    }
    auto& data = saveData();
    // A record without a time stamp has no earlier day to compare with, so the first reading is
    // only stored and no new day is announced.
    if (data.LastRecordTimeStamp == 0) {
        data.LastRecordTimeStamp = now;
        SwUtil::Log(Tag, "更新最近一次记录的时间戳");
        return;
    }
    if (!SwTimeUtil::IsSameDay(now, data.LastRecordTimeStamp)) {
        SwUtil::Log(Tag, "不是同一天，OnNewDay！ 服务器时间：" + SwTimeUtil::FrmatDate(now) +
                             ", 上一次记录的时间：" +
                             SwTimeUtil::FrmatDate(data.LastRecordTimeStamp));
        for (auto& module : _moduleMgrList)
            module->OnNewDay();
    }
    // Written after the modules have run, so during OnNewDay the record still holds the previous
    // reading. A differing day counts as new even if it lies earlier.
    data.LastRecordTimeStamp = now;
}

void SwMgr::CheckActivityRoundCount() {
    if (!SwTimeUtil::HasNtpTime() || !FuncController->IsActivityStarted()) return;
    const int64_t now = SwTimeUtil::GetCurrentNtpTimeSecond();
    // The end is exclusive: the round is renewed as soon as the time equals endTime.
    if (now < saveData().endTime) return;
    SwUtil::Log(Tag, "ResetActivityData ntpTime=" + SwTimeUtil::FrmatDate(now),
                "endTime=" + SwTimeUtil::FrmatDate(saveData().endTime));
    ResetActivityData();
}

void SwMgr::CheckStartActivity() {
    if (!com::SwGameLink::Current().IsShowRealMoney()) return;
    if (!FuncController->IsFunOpen()) {
        SwUtil::Log(Tag, "实物ab关");
        return;
    }
    auto& data = saveData();
    // Once started, the activity is not started again here; later rounds come from
    // CheckActivityRoundCount.
    if (data.isInActivity) return;
    // This has to be checked before isInActivity is set. ResetActivityData would otherwise return
    // early and leave an activity marked as running without a new start and end time.
    if (!SwTimeUtil::HasNtpTime()) {
        SwUtil::Log(Tag, "ntp time error");
        return;
    }
    if (!FuncController->CanStartActivity()) return;
    com::SwSdkHelper::LoadRewardAd();
    SwUtil::Log(Tag, "On Activity Start, condition=" + std::to_string(data.saveCondition));
    data.isInActivity = true;
    ResetActivityData();
}

void SwMgr::ResetActivityData() {
    if (!SwTimeUtil::HasNtpTime()) {
        SwUtil::Log(Tag, "ResetActivityData failed !!!  ntp time error");
        return;
    }
    auto& data = saveData();
    data.startTime = SwTimeUtil::GetTimeStampStartOfToday();
    data.endTime = SwTimeUtil::GetTimeStampEndOfDays(RoundDays);
    data.rewardDatas.clear();
    data.bubbleDatas.clear();
    data.spinList.clear();
    ++data.roundCount;
    _saveDataMgr->SetDirty(true);
    SwUtil::Log(Tag,
                "On Activity Data Reseted, Current Round Count=" + std::to_string(data.roundCount),
                "start=" + SwTimeUtil::FrmatDate(data.startTime),
                "end=" + SwTimeUtil::FrmatDate(data.endTime));
    // Pushed last, so listeners see the new times, the emptied data and the raised round count.
    PushEvent(com::SwEventType::OnNewActivityComing);
}

const std::map<int, data::PrizeInfoBean>& SwMgr::GetPrizeInfos() {
    // The fixed part of each record is built once. With no configuration loaded yet the map stays
    // empty, and a later call tries again. If an id occurs twice, emplace keeps the first entry.
    if (_prizeInfos.empty()) {
        for (const auto& item : _prizeConfig) {
            data::PrizeInfoBean info;
            info.id = item.id;
            info.initName = ReplaceLineBreaks(item.name);
            info.iconUrl = std::string("ui://") + UiPkgName + "/" + item.icon;
            info.iconUrl2 = std::string("ui://") + UiPkgName2 + "/" + item.icon;
            info.chipIconUrl = std::string("ui://") + UiPkgName + "/" + item.chipIcon;
            info.iconCount = item.iconCount;
            _prizeInfos.emplace(item.id, std::move(info));
        }
    }
    // Counts, texts and names are refreshed on each call, so a reference obtained earlier shows
    // the new values too.
    for (auto& [id, info] : _prizeInfos) {
        info.curCount = PrizeMgr->GetCurPrizeCount(id);
        info.targetCount = PrizeMgr->GetTargetPrizeCount(id);
        // Progress is a percentage: 30 of 120 gives 25. A target of 0 gives 0 instead of a
        // division by zero.
        info.curProgress = info.targetCount > 0
                               ? info.curCount * 100.0f / static_cast<float>(info.targetCount)
                               : 0;
        info.curCountStr = com::SwFormat::Count(info.curCount);
        info.curProgressStr = info.curCountStr + "/" + std::to_string(info.targetCount);
        std::string translated;
        // Looked up anew each time, so a change of language takes effect; without a translation
        // the configured text is shown.
        info.name = Master::LanguageMgr::Instance().GetTextByKey(info.initName, translated)
                        ? translated
                        : info.initName;
    }
    return _prizeInfos;
}

data::PrizeInfoBean SwMgr::GetPrizeInfoById(int id) {
    const auto& infos = GetPrizeInfos();
    auto it = infos.find(id);
    return it == infos.end() ? data::PrizeInfoBean{} : it->second;
}

// Only the game prize can be redeemed here. A prize with no entry in the record is refused, just
// like one below its target.
bool SwMgr::AllowRedeemPrize(int id) const {
    if (id != PrizeId_GamePrize) return false;
    const auto& rewards = _saveDataMgr->data().rewardDatas;
    auto it = rewards.find(id);
    const int need = PrizeMgr->GetTargetPrizeCount(id);
    // A target of 0 would redeem for ever.
    return it != rewards.end() && need > 0 && it->second >= static_cast<float>(need);
}

bool SwMgr::OnClickRedeem(int id) {
    if (!AllowRedeemPrize(id)) return false;
    // Subtracts the target instead of clearing the entry, so a surplus is kept: 130 with a target
    // of 100 leaves 30. The entry exists, since AllowRedeemPrize has just found it.
    saveData().rewardDatas[id] -= static_cast<float>(PrizeMgr->GetTargetPrizeCount(id));
    _saveDataMgr->SetDirty(true);
    PushEvent(com::SwEventType::OnProgressChanged, {id});
    FuncController->RedeemGameReward();
    return true;
}

std::string SwMgr::GetActivityRunTimeStr() const {
    if (!SwTimeUtil::HasNtpTime()) return "time error";
    // A round already over shows as 0 rather than negative, and the upper limit keeps the cast to
    // int within range.
    const int64_t left = _saveDataMgr->data().endTime - SwTimeUtil::GetCurrentNtpTimeSecond();
    return SwTimeUtil::FormatTime(static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX)),
                                  "Dd:Hh:Mm");
}

void SwMgr::SetAllProgress_test(float fraction) {
    auto& rewards = saveData().rewardDatas;
    if (fraction <= 0) {
        rewards.clear();
    } else {
        // Scales each prize's own chip need: 40 chips at a fraction of 0.5 gives 20. A fraction of
        // zero or less removes the entries instead.
        for (const auto& item : _prizeConfig)
            rewards[item.id] = static_cast<float>(item.needChip) * fraction;
    }
    // An open main screen shows the new chips at once.
    for (const auto& item : _prizeConfig)
        PushEvent(com::SwEventType::OnProgressChanged, {item.id});
}

void SwMgr::SetGamePrize100_test() {
    saveData().rewardDatas[PrizeId_GamePrize] = 100.0f;
    PushEvent(com::SwEventType::OnProgressChanged, {PrizeId_GamePrize});
}

}  // namespace Real

/*
 * Runs the wheel on the slots kept in the saved record. RefreshSpinData fills them,
 * RandomSpinRewardIndex picks the winning slot and fixes its prize, and RewardSpin then pays that
 * slot and marks it claimed, so the index must be passed on before any refill. The round count,
 * raised by the first award on a wheel, selects the mix of slots for the next refill. A separate
 * timer, based on network time, controls the refresh button.
 */
#include "sweepstakes/mgr/SwSpinMgr.h"

#include <algorithm>

#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwStatisHelper.h"
#include "sweepstakes/com/SwTimeUtil.h"
#include "sweepstakes/com/SwUtil.h"
#include "sweepstakes/mgr/SwFuncController.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"

namespace Real::mgr {

using com::SwTimeUtil;
using com::SwUtil;

namespace {

data::PrizeData Slot(int prizeId, const char* type) {
    return data::PrizeData{prizeId, false, std::string(type)};
}

std::string TypeOf(const data::PrizeData& slot) {
    return slot.type.value_or("");
}

}  // namespace

void SwSpinMgr::OnSecondTick() {
    CheckSpinRefreshBtnCd();
}

void SwSpinMgr::OnNewDay() {
    SwUtil::Log(Tag, "OnNewDay, isSpinNewDay = true");
    // Only noted here; the wheel stays as it is until CheckRefreshSpinData runs.
    _saveData->isSpinNewDay = true;
}

void SwSpinMgr::CheckRefreshSpinData() {
    // The new day is handled first. Its refill leaves six open slots, so the check below does not
    // refill a second time.
    if (_saveData->isSpinNewDay) {
        SwUtil::Log(Tag, "Refresh Spin Data, Cause: On New Day");
        RefreshSpinData();
        _saveData->spinRefreshTime = 0;
        _saveData->allowClickRefresh = true;
        _saveData->isSpinNewDay = false;
        SetDirty(true);
    }
    // An empty list counts as fully claimed, so a record without slots gets its wheel here.
    if (GetNotClaimedSpinIndexList().empty()) {
        SwUtil::Log(Tag, "Refresh Spin Data, Cause: Spin All Prize");
        RefreshSpinData();
    }
}

void SwSpinMgr::RefreshSpinData() {
    auto& prizes = *_presenter->PrizeMgr;
    const int r = _saveData->spinRoundCount;
    auto& list = _saveData->spinList;
    // Must be cleared before the draws: GetRandomPrizeId counts open slots as pending chips. For
    // the same reason, slots added below already influence the draws that follow them.
    list.clear();
    // Both mixes make six slots: 1 dice, 2 random and 3 drawn ones up to round count 10, then 2
    // dice, 3 random and 1 drawn.
    const int diceCount = r <= 10 ? 1 : 2;
    const int randomCount = r <= 10 ? 2 : 3;
    for (int i = 0; i < diceCount; ++i)
        list.push_back(Slot(SwMgr::PrizeId_GamePrize, spin_type_dice));
    for (int i = 0; i < randomCount; ++i)
        list.push_back(Slot(SwMgr::PrizeId_Random, spin_type_random));

    // A drawn prize that turns out to be the random marker makes a random slot.
    auto add = [&list](int prize, const char* type) {
        list.push_back(Slot(prize, prize == SwMgr::PrizeId_Random ? spin_type_random : type));
    };
    if (r <= 10) {
        add(prizes.GetRandomPrizeId(true, false, false), spin_type_high_value);
        add(prizes.GetRandomPrizeId(false, true, false), spin_type_low_value);
        add(prizes.GetRandomPrizeId(false, true, false), spin_type_low_value);
    } else {
        const int a = prizes.GetRandomPrizeId(false, false, true);
        SwUtil::Log(Tag, "重置抽奖区数据 随机非骰子【指定碎片】 result = " + std::to_string(a));
        // The first draw only decides between high and low value; the slot's prize is drawn anew
        // within that group. A result of 7 leads to a low value draw, which may well end in prize
        // 5. The random marker, being below 1, goes to the high value side.
        if (a <= 3) {
            add(prizes.GetRandomPrizeId(true, false, false), spin_type_high_value);
        } else {
            add(prizes.GetRandomPrizeId(false, true, false), spin_type_low_value);
        }
    }
    // Without this the slots would sit in the fixed order in which they were added.
    SwUtil::Shuffle(list);

    std::string text = "Reset Spin Data：当前抽奖轮次=" + std::to_string(r) + "\n";
    for (size_t i = 0; i < list.size(); ++i) {
        text += "index=" + std::to_string(i + 1) + "，prizeId=" + std::to_string(list[i].prizeId) +
                "，type=" + TypeOf(list[i]) + "\n";
    }
    SwUtil::Log(Tag, text);

    // Lets the first award on the new wheel count as a round again.
    _saveData->hasObtainedSpinReward = false;
    SetDirty(true);
    _presenter->PushEvent(com::SwEventType::RefreshSpin);
}

std::vector<int> SwSpinMgr::GetNotClaimedSpinIndexList() const {
    std::vector<int> out;
    const auto& list = _saveData->spinList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].isClaimed) out.push_back(static_cast<int>(i));
    }
    return out;
}

int SwSpinMgr::GetSpinWeight(const std::string& type) {
    // In a fresh early wheel whose draws all gave a prize, the weights add up to 2 * 100 + 80 + 10
    // + 2 * 50 = 390, so the high value slot has 10 in 390. An unknown type weighs 0 and is not
    // drawn.
    if (type == spin_type_random) return 100;
    if (type == spin_type_dice) return 80;
    if (type == spin_type_low_value) return 50;
    if (type == spin_type_high_value) return 10;
    return 0;
}

int SwSpinMgr::RandomSpinRewardIndex() {
    // One refill always yields six unclaimed slots; the bound only guards against a loop.
    for (int tries = 0; tries < 2 && GetNotClaimedSpinIndexList().empty(); ++tries) {
        SwUtil::Log(Tag, "Spin Failed，has spined all prizes");
        CheckRefreshSpinData();
    }
    auto& list = _saveData->spinList;
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const auto& slot : list)
        weights.push_back(slot.isClaimed ? 0 : GetSpinWeight(TypeOf(slot)));

    int index = SwUtil::GetRandomWeightIndex(weights, "randomSpinResult");
    if (index < 0) {
        // Only slots of unknown types are left (an edited record): take the first unclaimed.
        const auto open = GetNotClaimedSpinIndexList();
        if (open.empty()) return -1;
        index = open.front();
    }
    auto& slot = list[static_cast<size_t>(index)];
    // The prize is written into the slot, so RewardSpin pays the prize chosen here and
    // GetSpinShowInfo shows the slot as fixed. The type stays random.
    if (slot.prizeId == SwMgr::PrizeId_Random)
        slot.prizeId = _presenter->PrizeMgr->GetRandomPrizeId(false, false, false);

    std::string text = "Spin Random Result --> weightList = {";
    for (size_t i = 0; i < weights.size(); ++i)
        text += std::to_string(i) + "=" + std::to_string(weights[i]) + ",";
    text += " }\nindex=" + std::to_string(index) + " ,prizeId=" + std::to_string(slot.prizeId);
    SwUtil::Log(Tag, text, " ,type=" + TypeOf(slot));
    return index;
}

float SwSpinMgr::RewardSpin(int spinIndex) {
    auto& list = _saveData->spinList;
    if (spinIndex < 0 || spinIndex >= static_cast<int>(list.size())) return 0.0f;
    auto& slot = list[static_cast<size_t>(spinIndex)];
    SwUtil::Log(Tag,
                "发放抽奖奖励，index=" + std::to_string(spinIndex) +
                    " ,prizeId=" + std::to_string(slot.prizeId),
                " ,type=" + TypeOf(slot));
    const float chips = _presenter->PrizeMgr->RewardPrizeChip(slot.prizeId);
    // The award may have pushed events; the slot is looked up again.
    list[static_cast<size_t>(spinIndex)].isClaimed = true;
    // Only the first award on a wheel raises the round count: winning all six slots adds 1, not 6.
    if (!_saveData->hasObtainedSpinReward) {
        _saveData->hasObtainedSpinReward = true;
        ++_saveData->spinRoundCount;
    }
    SetDirty(true);
    return chips;
}

void SwSpinMgr::OnClickRefreshBtn() {
    if (!_saveData->allowClickRefresh) return;
    com::SwStatisHelper::instance().OnClickRefreshBtn();
    RefreshSpinData();
    // Set after the refill, which has already saved once with the button still enabled; the save
    // below stores the final state.
    _saveData->allowClickRefresh = false;
    _saveData->spinRefreshTime = SwTimeUtil::GetCurrentNtpTimeSecond() + SPIN_REFRESH_CD;
    // Written at once: a relaunch must not hand out another refresh within the hour.
    SetDirty(true);
}

bool SwSpinMgr::AllowClickRefreshBtn() const {
    return _saveData->allowClickRefresh;
}

std::string SwSpinMgr::GetRefreshCdStr() const {
    // Without network time the remaining wait cannot be worked out.
    if (!SwTimeUtil::HasNtpTime()) return "time error";
    const int64_t left = _saveData->spinRefreshTime - SwTimeUtil::GetCurrentNtpTimeSecond();
    // Up to a second can pass before the tick frees the button; never show a negative wait.
    return SwTimeUtil::FormatSeconds(
        static_cast<int>(std::clamp<int64_t>(left, 0, SPIN_REFRESH_CD)), "{m}m{s}s");
}

data::SpinInfoBean SwSpinMgr::GetSpinShowInfo(int spinIndex) const {
    data::SpinInfoBean info;
    const auto& list = _saveData->spinList;
    // An index outside the wheel returns the default info.
    if (spinIndex < 0 || spinIndex >= static_cast<int>(list.size())) return info;
    const auto& slot = list[static_cast<size_t>(spinIndex)];
    info.isRandomChip = slot.prizeId == SwMgr::PrizeId_Random;
    info.typePageName = info.isRandomChip ? "random" : "fixed";
    info.isClaimPageName = slot.isClaimed ? "yes" : "no";
    info.colorPageName = slot.isClaimed ? "yellow" : "white";
    // A random slot leaves the prize fields at their defaults, so its prize stays undisclosed
    // until resolved.
    if (!info.isRandomChip) {
        info.prizeId = slot.prizeId;
        info.prizeInfo = _presenter->GetPrizeInfoById(slot.prizeId);
    }
    return info;
}

void SwSpinMgr::CheckSpinRefreshBtnCd() {
    if (!_presenter->FuncController->IsActivityStarted() || !SwTimeUtil::HasNtpTime()) return;
    // The stored end time decides, so time spent outside the game counts towards the wait.
    if (SwTimeUtil::GetCurrentNtpTimeSecond() >= _saveData->spinRefreshTime &&
        !_saveData->allowClickRefresh) {
        // Not saved here: after a relaunch the same comparison with the stored end time enables
        // the button again.
        _saveData->allowClickRefresh = true;
        SwUtil::Log(Tag, "Spin Refresh Btn CD");
    }
}

}  // namespace Real::mgr

/*
 * Keeps the prize of each bubble in the saved record and pays it out. A bubble without an entry is
 * filled by ResetBubblePrize when first read, so even a query can change the record and mark it
 * dirty. RewardBubble awards the chips and then refills the bubble.
 */
#include "sweepstakes/mgr/SwBubbleMgr.h"

#include <string>

#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwUtil.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"

namespace Real::mgr {

using com::SwUtil;

data::PrizeData SwBubbleMgr::ResetBubblePrize(int index) {
    // Bubble 2 offers prize 2 while that prize's count is at most 3; at 3.5 it turns random.
    // Bubbles above 4 are random at any count.
    const bool ownPrize = index <= 4 && _presenter->PrizeMgr->GetCurPrizeCount(index) <= 3.0f;
    data::PrizeData bubble;
    bubble.prizeId = ownPrize ? index : SwMgr::PrizeId_Random;
    _saveData->bubbleDatas.insert_or_assign(index, bubble);
    SwUtil::Log(Tag, "Reset Bubble Data index = " + std::to_string(index),
                "prizeId=" + std::to_string(bubble.prizeId),
                std::string("isRandomChip=") + (ownPrize ? "False" : "True"));
    SetDirty(true);
    return bubble;
}

data::PrizeData SwBubbleMgr::GetBubbleData(int index) {
    auto it = _saveData->bubbleDatas.find(index);
    if (it != _saveData->bubbleDatas.end()) return it->second;
    return ResetBubblePrize(index);
}

data::BubbleInfoBean SwBubbleMgr::GetBubbleShowInfo(int index) {
    const data::PrizeData bubble = GetBubbleData(index);
    data::BubbleInfoBean info;
    info.isRandomChip = bubble.prizeId == SwMgr::PrizeId_Random;
    info.typePageName = info.isRandomChip ? "random" : "fixed";
    // For a random bubble prizeId stays -1 and prizeInfo stays empty.
    if (!info.isRandomChip) {
        info.prizeId = bubble.prizeId;
        info.prizeInfo = _presenter->GetPrizeInfoById(bubble.prizeId);
    }
    return info;
}

data::PrizeRewardBean SwBubbleMgr::RewardBubble(int index) {
    int prize = GetBubbleData(index).prizeId;
    if (prize == SwMgr::PrizeId_Random)
        prize = _presenter->PrizeMgr->GetRandomPrizeId(false, false, false);
    const float amount = _presenter->PrizeMgr->RewardPrizeChip(prize);
    // Must follow the award, so the refill tests the count as it stands after paying.
    ResetBubblePrize(index);
    return data::PrizeRewardBean{prize, amount};
}

}  // namespace Real::mgr

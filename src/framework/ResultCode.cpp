#include "framework/ResultCode.h"

namespace Master {

std::string_view ResultCodes::Name(ResultCode code) {
    static constexpr std::string_view kNames[kCount] = {
        "Ok",
        "Error",
        "NetworkError",
        "NotEnoughGold",
        "NotEnoughCash",
        "NotEnoughAmazon",
        "EmptyNest",
        "SameNest",
        "InvalidNest",
        "MaxCatIdLimit",
        "CatIdDiff",
        "CatIdEqual",
        "LackEmptyNest",
        "BuyCatSuccess",
        "OnlineRewardCdTip",
        "IsGuiding",
        "ShopUnlockTips",
        "RewardX2UnlockTips",
        "NotAgreeInstruction",
        "NotSelectRedeemMethod",
        "NotSelectRedeemAmount",
        "UnderReview",
    };
    int i = static_cast<int>(code);
    return i >= 0 && i < kCount ? kNames[i] : std::string_view("Error");
}

}  // namespace Master

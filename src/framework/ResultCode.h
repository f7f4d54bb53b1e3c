#pragma once

#include <string_view>

namespace Master {

// The result of every game rule that can be refused. The text shown for a code is the
// localized text keyed by its name.
enum class ResultCode {
    Ok = 0,
    Error = 1,
    NetworkError = 2,
    NotEnoughGold = 3,
    NotEnoughCash = 4,
    NotEnoughAmazon = 5,
    EmptyNest = 6,
    SameNest = 7,
    InvalidNest = 8,
    MaxCatIdLimit = 9,
    CatIdDiff = 10,
    CatIdEqual = 11,
    LackEmptyNest = 12,
    BuyCatSuccess = 13,
    OnlineRewardCdTip = 14,
    IsGuiding = 15,
    ShopUnlockTips = 16,
    RewardX2UnlockTips = 17,
    NotAgreeInstruction = 18,
    NotSelectRedeemMethod = 19,
    NotSelectRedeemAmount = 20,
    UnderReview = 21,
};

class ResultCodes {
  public:
    static constexpr int kCount = 22;
    static bool IsOk(ResultCode code) { return code == ResultCode::Ok; }
    static bool IsFailed(ResultCode code) { return code != ResultCode::Ok; }
    // The code's name ("NotEnoughGold"), which is also its language-table key.
    static std::string_view Name(ResultCode code);
};

}  // namespace Master

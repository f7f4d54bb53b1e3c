#pragma once

#include <string_view>

namespace Master {

// Every result code with its value, in value order: the one list behind the enum, the names
// and the generated configs (tools/gen_config.py reads it for the language table and
// global_config).
#define MEWVALE_RESULT_CODES(X)  \
    X(Ok, 0)                     \
    X(Error, 1)                  \
    X(NetworkError, 2)           \
    X(NotEnoughGold, 3)          \
    X(NotEnoughCash, 4)          \
    X(NotEnoughAmazon, 5)        \
    X(EmptyNest, 6)              \
    X(SameNest, 7)               \
    X(InvalidNest, 8)            \
    X(MaxCatIdLimit, 9)          \
    X(CatIdDiff, 10)             \
    X(CatIdEqual, 11)            \
    X(LackEmptyNest, 12)         \
    X(BuyCatSuccess, 13)         \
    X(OnlineRewardCdTip, 14)     \
    X(IsGuiding, 15)             \
    X(ShopUnlockTips, 16)        \
    X(RewardX2UnlockTips, 17)    \
    X(NotAgreeInstruction, 18)   \
    X(NotSelectRedeemMethod, 19) \
    X(NotSelectRedeemAmount, 20) \
    X(UnderReview, 21)

// The result of every game rule that can be refused. The text shown for a code is the
// localized text keyed by its name.
enum class ResultCode {
#define MEWVALE_RESULT_CODE_VALUE(name, value) name = value,
    MEWVALE_RESULT_CODES(MEWVALE_RESULT_CODE_VALUE)
#undef MEWVALE_RESULT_CODE_VALUE
};

class ResultCodes {
  public:
#define MEWVALE_RESULT_CODE_COUNT(name, value) +1
    static constexpr int kCount = 0 MEWVALE_RESULT_CODES(MEWVALE_RESULT_CODE_COUNT);
#undef MEWVALE_RESULT_CODE_COUNT
    static bool IsOk(ResultCode code) {
        return code == ResultCode::Ok;
    }
    static bool IsFailed(ResultCode code) {
        return code != ResultCode::Ok;
    }
    // The code's name ("NotEnoughGold"), which is also its language-table key.
    static std::string_view Name(ResultCode code);
};

}  // namespace Master

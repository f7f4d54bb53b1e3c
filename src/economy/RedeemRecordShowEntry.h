#pragma once

#include <cstdint>
#include <string>

namespace Presenter {

// One row of the cash-out history.
struct RedeemRecordShowEntry {
    int64_t createTime = 0;    // local Unix seconds
    std::string rewardValStr;  // the paid value as money text with its symbol
    std::string method;
    int64_t amount = 0;   // 1/10000 money units
    std::string account;  // masked: only the ends of the typed account are shown
};

// One amount button of the cash-out screen.
struct RedeemAmountShowEntry {
    int64_t amount = 0;  // 1/10000 money units
};

}  // namespace Presenter

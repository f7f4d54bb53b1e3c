#pragma once

#include <cstdint>
#include <string>

#include "sweepstakes/data/PrizeInfoBean.h"

namespace Real::data {

// What the wheel shows of one slot.
struct SpinInfoBean {
    int32_t prizeId = -1;
    bool isRandomChip = false;
    std::string typePageName;     // "random" or "fixed"
    std::string isClaimPageName;  // "yes" or "no"
    std::string colorPageName;    // "yellow" when won, else "white"
    PrizeInfoBean prizeInfo;      // only for a fixed prize
};

}  // namespace Real::data

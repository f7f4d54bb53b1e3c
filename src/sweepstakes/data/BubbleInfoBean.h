#pragma once

#include <cstdint>
#include <string>

#include "sweepstakes/data/PrizeInfoBean.h"

namespace Real::data {

// What a bubble shows.
struct BubbleInfoBean {
    int32_t prizeId = -1;
    bool isRandomChip = false;
    std::string typePageName;  // "random" or "fixed"
    PrizeInfoBean prizeInfo;   // only for a fixed prize
};

}  // namespace Real::data

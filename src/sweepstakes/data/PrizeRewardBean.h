#pragma once

#include <cstdint>

namespace Real::data {

// One award: chips of one prize.
struct PrizeRewardBean {
    int32_t prizeId = -1;
    float rewardCount = 0;

    bool operator==(const PrizeRewardBean&) const = default;
};

}  // namespace Real::data

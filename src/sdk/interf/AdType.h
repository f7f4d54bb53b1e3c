#pragma once

namespace Sdk::interf {

// What happened to an advert of a position, as told to the ad listeners.
enum class AdType : int {
    AdShow = 0,
    AdReward = 1,
    AdClose = 2,
    AdFail = 3,
    AdClick = 4,
};

}  // namespace Sdk::interf

#pragma once

#include <cstdint>
#include <string>

namespace Real::data {

// What the screens show of one prize.
struct PrizeInfoBean {
    int32_t id = 0;
    std::string initName;  // language key, line breaks resolved
    std::string name;      // translated name
    std::string iconUrl;
    std::string iconUrl2;
    std::string chipIconUrl;
    float curCount = 0;
    std::string curCountStr;
    int32_t targetCount = 0;
    float curProgress = 0;  // 0..100
    std::string curProgressStr;
    int32_t iconCount = 0;
};

}  // namespace Real::data

#pragma once

#include <cstdint>
#include <string>

#include "economy/BigInt.h"

namespace Presenter {

// One achievement as the achievement list shows it.
struct AchievementInfoBean {
    int32_t achieveId = 0;
    std::string name;  // language key; may hold "targetCount" and "targetLv"
    int32_t targetLv = 0;
    int32_t targetCount = 0;
    std::string state;  // "undo", "complete" or "done"
    BigInt rewardGold;  // -1 when the star pays no gold
    std::string progressStr;
    float progressValue = 0;  // 0..100
    std::string typePage;     // "ad" for the video achievement, else "lv" + stars claimed
};

}  // namespace Presenter

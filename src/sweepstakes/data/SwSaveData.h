#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/JsonRecord.h"
#include "sweepstakes/data/PrizeData.h"

namespace Real::data {

// The sweepstakes module's own saved record, kept apart from the game's records.
struct SwSaveData {
    int32_t saveCondition = -1;  // start condition 1..3, fixed once; -1 = not yet fixed
    int32_t roundCount = 0;
    bool isInActivity = false;
    int64_t startTime = 0;  // Unix seconds, local midnight of the round's first day
    int64_t endTime = 0;    // Unix seconds, local midnight 999 days later
    int32_t specialPrizeId = -1;
    std::map<int32_t, float> rewardDatas;      // chips owned per prize id
    std::map<int32_t, PrizeData> bubbleDatas;  // bubble 1..6
    std::vector<PrizeData> spinList;           // the wheel's six slots
    int32_t spinRoundCount = 0;
    bool isSpinNewDay = false;
    bool allowClickRefresh = false;
    bool hasObtainedSpinReward = false;
    int64_t spinRefreshTime = 0;  // Unix seconds
    int64_t luckyPackageCd = 0;
    int32_t luckyPackageRewardCount = 0;
    int64_t LastRecordTimeStamp = 0;  // network time of the last check, Unix milliseconds

    bool operator==(const SwSaveData&) const = default;
};

MV_JSON_RECORD(SwSaveData)

// Counts and times into range (none past 2100, counts never negative), an unknown start
// condition back to "not yet fixed"; each mend is noted in `mended`.
void Validate(SwSaveData& data, std::vector<std::string>& mended);

}  // namespace Real::data

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/JsonRecord.h"

namespace SaveData {

// Rewarded-video counters.
struct AdData {
    int32_t totalAdPlayCount = 0;                  // rewarded videos finished in total
    int32_t dailyAdPlayCount = 0;                  // rewarded videos finished today
    std::map<std::string, int32_t> totalCounts;    // "AD_" + ad point name -> videos finished
    std::map<std::string, int32_t> dailyCounts;    // "AD_" + ad point name -> videos finished today
    std::map<std::string, int32_t> useFreeCounts;  // "AdUseFree_" + ad point name -> free claims

    bool operator==(const AdData&) const = default;
};

MV_JSON_RECORD(AdData)

// Video counts are not negative.
void Validate(AdData& data, std::vector<std::string>& mended);

}  // namespace SaveData

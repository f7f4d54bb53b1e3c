#include "economy/records/AdData.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(AdData, F("totalAdPlayCount", &AdData::totalAdPlayCount),
               F("dailyAdPlayCount", &AdData::dailyAdPlayCount),
               F("totalCounts", &AdData::totalCounts), F("dailyCounts", &AdData::dailyCounts),
               F("useFreeCounts", &AdData::useFreeCounts))

}  // namespace SaveData

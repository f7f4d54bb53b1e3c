/*
 * Maps the rewarded-video counters to JSON and limits each of them to 0 through kMaxCount in
 * place.
 */
#include "economy/records/AdData.h"

#include "framework/JsonFields.h"
#include "framework/RecordRules.h"

namespace SaveData {

MV_JSON_FIELDS(AdData, F("totalAdPlayCount", &AdData::totalAdPlayCount),
               F("dailyAdPlayCount", &AdData::dailyAdPlayCount),
               F("totalCounts", &AdData::totalCounts), F("dailyCounts", &AdData::dailyCounts),
               F("useFreeCounts", &AdData::useFreeCounts))

void Validate(AdData& d, std::vector<std::string>& mended) {
    using Rules = Master::RecordRules;
    Rules::Clamp(d.totalAdPlayCount, 0, Rules::kMaxCount, "totalAdPlayCount", mended);
    Rules::Clamp(d.dailyAdPlayCount, 0, Rules::kMaxCount, "dailyAdPlayCount", mended);
    // Pointers let one loop change the counts inside the record itself. The label passed along is
    // the entry's key, without the name of its table.
    for (auto* table : {&d.totalCounts, &d.dailyCounts, &d.useFreeCounts}) {
        for (auto& [key, count] : *table)
            Rules::Clamp(count, 0, Rules::kMaxCount, Rules::Shown(key), mended);
    }
}

}  // namespace SaveData

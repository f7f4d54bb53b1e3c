/*
 * Maps the cash-out orders to JSON and, on validation, drops each order with an impossible amount
 * or time.
 */
#include "economy/records/RedeemData.h"

#include "framework/JsonFields.h"
#include "framework/RecordRules.h"

namespace SaveData {

MV_JSON_FIELDS(RedeemData, F("records", &RedeemData::records))

void Validate(RedeemData& d, std::vector<std::string>& mended) {
    using Rules = Master::RecordRules;
    for (auto it = d.records.begin(); it != d.records.end();) {
        const RedeemRecordData& r = it->second;
        const auto isCash = [](int64_t v) { return v >= 0 && v <= Rules::kMaxCash; };
        // Both amounts may be 0 or exactly kMaxCash; one bad value drops the whole order, since
        // nothing here is clamped.
        if (!isCash(r.amount) || !isCash(r.rewardVal) || r.createTime < 0 ||
            r.createTime > Rules::kLatestTime) {
            mended.push_back("order '" + Rules::Shown(it->first) + "' dropped");
            it = d.records.erase(it);
            continue;
        }
        ++it;
    }
}

}  // namespace SaveData

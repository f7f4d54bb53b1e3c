#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/records/RedeemRecordData.h"
#include "framework/JsonRecord.h"

namespace SaveData {

// The cash-out orders.
struct RedeemData {
    std::map<std::string, RedeemRecordData> records;  // order key -> order

    bool operator==(const RedeemData&) const = default;
};

MV_JSON_RECORD(RedeemData)

// An order whose amounts are no cash a game holds, or whose time is not one, is dropped.
void Validate(RedeemData& data, std::vector<std::string>& mended);

}  // namespace SaveData

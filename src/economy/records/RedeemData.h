#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "economy/records/RedeemRecordData.h"
#include "framework/JsonRecord.h"

namespace SaveData {

// The cash-out orders.
struct RedeemData {
    std::map<std::string, RedeemRecordData> records;  // order key -> order

    bool operator==(const RedeemData&) const = default;
};

MV_JSON_RECORD(RedeemData)

}  // namespace SaveData

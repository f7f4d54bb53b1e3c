#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace SaveData {

// One claimed redeem milestone.
struct UnlockRedeemRecordData {
    int32_t catId = 0;       // milestone cat level
    int64_t rewardVal = 0;   // the milestone's cash value, 1/10000 money units
    int64_t createTime = 0;  // local Unix seconds of the claim

    bool operator==(const UnlockRedeemRecordData&) const = default;
};

MV_JSON_RECORD(UnlockRedeemRecordData)

}  // namespace SaveData

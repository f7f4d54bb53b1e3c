#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace SaveData {

// The one final redemption of the milestones.
struct UnlockRedeemResult {
    int64_t rewardVal = 0;   // sum of the milestone rewards; above 0 means the redemption was done
    int64_t createTime = 0;  // local Unix seconds

    bool operator==(const UnlockRedeemResult&) const = default;
};

MV_JSON_RECORD(UnlockRedeemResult)

}  // namespace SaveData

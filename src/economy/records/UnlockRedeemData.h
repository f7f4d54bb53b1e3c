#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "economy/records/UnlockRedeemRecordData.h"
#include "economy/records/UnlockRedeemResult.h"
#include "framework/JsonRecord.h"

namespace SaveData {

// The redeem-unlock record.
struct UnlockRedeemData {
    std::optional<UnlockRedeemResult> redeemResult;         // unset until the redemption is done
    std::map<int32_t, UnlockRedeemRecordData> claimRecord;  // cat level -> milestone claim

    bool operator==(const UnlockRedeemData&) const = default;
};

MV_JSON_RECORD(UnlockRedeemData)

}  // namespace SaveData

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

// Claims of levels outside 1..50 are dropped; cash values are not negative.
void Validate(UnlockRedeemData& data, std::vector<std::string>& mended);

}  // namespace SaveData

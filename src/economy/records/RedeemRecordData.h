#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/JsonRecord.h"

namespace SaveData {

// One cash-out order.
struct RedeemRecordData {
    std::optional<std::string>
        orderKey;            // method + "_" + amount + "_" + createTime, also the table key
    int64_t createTime = 0;  // local Unix seconds of the cash-out
    int64_t rewardVal = 0;   // cash paid out, 1/10000 money units
    std::optional<std::string> method;   // payment app chosen
    int64_t amount = 0;                  // cash taken from the balance, 1/10000 money units
    std::optional<std::string> account;  // account text typed by the player

    bool operator==(const RedeemRecordData&) const = default;
};

MV_JSON_RECORD(RedeemRecordData)

}  // namespace SaveData

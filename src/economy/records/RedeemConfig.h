#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/JsonRecord.h"

namespace JsonData {

// "redeem_config": the cash-out amounts.
struct RedeemConfig {
    struct ItemMeta {
        int32_t id = 0;
        std::vector<int64_t> amount;  // amounts offered, 1/10000 money units, in display order

        bool operator==(const ItemMeta&) const = default;
    };

    std::map<std::string, ItemMeta> config;  // only the entry "1" is used

    bool operator==(const RedeemConfig&) const = default;
};

MV_JSON_RECORD(RedeemConfig::ItemMeta)
MV_JSON_RECORD(RedeemConfig)

}  // namespace JsonData

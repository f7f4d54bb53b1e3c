#pragma once

#include <cstdint>
#include <vector>

#include "framework/JsonRecord.h"

namespace JsonData {

// "unlock_redeem_config": the redeem milestones.
struct UnlockRedeemConfig {
    struct ItemMeta {
        int32_t catId = 0;       // milestone cat level
        int64_t rewardCash = 0;  // 1/10000 money units

        bool operator==(const ItemMeta&) const = default;
    };

    std::vector<ItemMeta> list;

    bool operator==(const UnlockRedeemConfig&) const = default;
};

MV_JSON_RECORD(UnlockRedeemConfig::ItemMeta)
MV_JSON_RECORD(UnlockRedeemConfig)

}  // namespace JsonData

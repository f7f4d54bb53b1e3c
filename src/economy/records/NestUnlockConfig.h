#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace JsonData {

// Merges that unlock one nest.
struct NestUnlockConfig {
    int32_t nestId = 0;      // informative; the list position is the nest id
    int32_t mergeCount = 0;  // merges since the previous unlock

    bool operator==(const NestUnlockConfig&) const = default;
};

MV_JSON_RECORD(NestUnlockConfig)

}  // namespace JsonData

#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace SaveData {

// Purchase data of one cat level.
struct CatDataItem {
    int32_t buyCount = 0;  // cats of this level bought with gold

    bool operator==(const CatDataItem&) const = default;
};

MV_JSON_RECORD(CatDataItem)

}  // namespace SaveData

#pragma once

#include <cstdint>
#include <string>

#include "framework/JsonRecord.h"

namespace JsonData {

// One cat level.
struct CatConfigItem {
    int32_t catId = 0;           // cat level, 1..50
    std::string name;            // display name
    float autoGoldInterval = 0;  // seconds between two gold payments
    std::string iconUrl;         // item of the cat picture in the UI package "cat"
    std::string iconImg;         // item of the shop picture in the UI package "shop"

    bool operator==(const CatConfigItem&) const = default;
};

MV_JSON_RECORD(CatConfigItem)

}  // namespace JsonData

#pragma once

#include <cstdint>
#include <vector>

#include "economy/records/CatConfigItem.h"
#include "framework/JsonRecord.h"

namespace JsonData {

// "cat_config": the cat levels.
struct CatConfig {
    std::vector<CatConfigItem> list;  // one item per level

    bool operator==(const CatConfig&) const = default;
};

MV_JSON_RECORD(CatConfig)

}  // namespace JsonData

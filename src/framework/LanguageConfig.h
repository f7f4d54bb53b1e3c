#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/JsonRecord.h"
#include "framework/LanguageItem.h"

namespace JsonData {

// "LanguageConfig": the language table.
struct LanguageConfig {
    std::map<std::string, LanguageItem> dict;  // text key -> texts

    bool operator==(const LanguageConfig&) const = default;
};

MV_JSON_RECORD(LanguageConfig)

}  // namespace JsonData

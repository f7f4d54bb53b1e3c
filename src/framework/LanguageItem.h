#pragma once

#include <cstdint>
#include <string>

#include "framework/JsonRecord.h"

namespace JsonData {

// One text in every language of the game.
struct LanguageItem {
    std::string textKey;
    std::string en;
    std::string fr;
    std::string de;
    std::string es;
    std::string pt;
    std::string ja;
    std::string ms;
    std::string in;

    bool operator==(const LanguageItem&) const = default;
};

MV_JSON_RECORD(LanguageItem)

}  // namespace JsonData

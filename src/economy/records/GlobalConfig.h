/*
 * Holds a text-to-text table of error codes, compared as a whole and readable from JSON.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/JsonRecord.h"

namespace JsonData {

// "global_config".
struct GlobalConfig {
    std::map<std::string, std::string> errorCodes;

    bool operator==(const GlobalConfig&) const = default;
};

MV_JSON_RECORD(GlobalConfig)

}  // namespace JsonData

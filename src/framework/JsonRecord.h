#pragma once

// Declares the JSON functions of a record type; JsonFields.h defines them from a field list.
// Cheap to include: only the library's forward declarations.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "framework/JsonReadError.h"

#define MV_JSON_RECORD(Type)                                          \
    void to_json(nlohmann::ordered_json& j, const Type& v);           \
    void from_json(const nlohmann::ordered_json& j, Type& v);         \
    /* One line of JSON, members in field-list order. */              \
    std::string ToJsonText(const Type& v);                            \
    /* Throws JsonReadError for text that is not JSON of the type. */ \
    void FromJsonText(std::string_view text, Type& v);

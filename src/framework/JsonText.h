#pragma once

#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Master {

// Parsing and writing of JSON text for records; the sources that use the values include the
// library's full header themselves.
class JsonText {
  public:
    // Throws JsonReadError naming line, column and the member being read for malformed text.
    static nlohmann::ordered_json Parse(std::string_view text);
    // One line, UTF-8 as it is; invalid UTF-8 in a string is replaced rather than failing.
    static std::string Dump(const nlohmann::ordered_json& j);
    // "message" of a library exception without its "[json.exception...] " prefix.
    static std::string CleanMessage(const std::exception& e);
};

}  // namespace Master

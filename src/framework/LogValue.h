#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Master {

// The text form of one value in a log line: numbers in their shortest exact form, booleans as
// True/False, a missing value as "null".
class LogValue {
  public:
    LogValue(std::nullptr_t) : text_("null") {}
    LogValue(const char* s) : text_(s ? s : "null") {}
    LogValue(std::string_view s) : text_(s) {}
    LogValue(const std::string& s) : text_(s) {}
    LogValue(bool b) : text_(b ? "True" : "False") {}
    LogValue(char c) : text_(1, c) {}
    LogValue(double d);
    LogValue(float f);
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                            !std::is_same_v<T, char>,
                                        int> = 0>
    LogValue(T v) : text_(std::to_string(v)) {}
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    LogValue(T v) : text_(std::to_string(static_cast<std::underlying_type_t<T>>(v))) {}
    template <class T>
    LogValue(const std::optional<T>& v) : text_(v ? LogValue(*v).text() : "null") {}

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace Master

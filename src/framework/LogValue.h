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
    LogValue(std::nullptr_t) : _text("null") {}
    LogValue(const char* s) : _text(s ? s : "null") {}
    LogValue(std::string_view s) : _text(s) {}
    LogValue(const std::string& s) : _text(s) {}
    LogValue(bool b) : _text(b ? "True" : "False") {}
    LogValue(char c) : _text(1, c) {}
    LogValue(double d);
    LogValue(float f);
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                            !std::is_same_v<T, char>,
                                        int> = 0>
    LogValue(T v) : _text(std::to_string(v)) {}
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    LogValue(T v) : _text(std::to_string(static_cast<std::underlying_type_t<T>>(v))) {}
    template <class T>
    LogValue(const std::optional<T>& v) : _text(v ? LogValue(*v).text() : "null") {}

    const std::string& text() const { return _text; }

  private:
    std::string _text;
};

}  // namespace Master

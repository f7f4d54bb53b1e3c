#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/LogValue.h"
#include "sdk/SdkStaticsBean.h"

// Builds statistics events (event name, up to two key values, extra parameters) and hands them
// to the SDK through DoSdkTrackEvent as type 512 or 513.
class BaseStatisticsHelper {
  public:
    static constexpr int kType512 = 512;
    static constexpr int kType513 = 513;

    // An extra parameter's value; an empty one cannot be sent and is skipped.
    using Value = std::variant<std::monostate, std::string, int64_t>;
    // Extra parameters in insertion order.
    using Expands = std::vector<std::pair<std::string, Value>>;

    // A key value as text: integers in decimal, booleans as True/False; empty when not given.
    class KeyValue {
      public:
        KeyValue() = default;
        KeyValue(std::string v) : _text(std::move(v)) {}
        KeyValue(const char* v) : _text(v ? v : "") {}
        template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
        KeyValue(T v) : _text(Master::LogValue(v).text()) {}

        const std::string& text() const { return _text; }

      private:
        std::string _text;
    };

    // Extra parameters built by chaining; a key added twice is an error.
    class EventArg {
      public:
        EventArg& addKey1(const KeyValue& v);
        EventArg& addKey2(const KeyValue& v);
        EventArg& add(const std::string& key, std::string v);
        EventArg& add(const std::string& key, const char* v) { return add(key, std::string(v)); }
        template <class T,
                  std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
        EventArg& add(const std::string& key, T v) {
            return Put(key, Value(static_cast<int64_t>(v)));
        }
        EventArg& total() { return *this; }

        const Expands& map() const { return _map; }

      private:
        EventArg& Put(const std::string& key, Value v);
        Expands _map;
    };

    virtual ~BaseStatisticsHelper() = default;

    // Turns the extra parameters into texts and sends the event.
    void trackEvent(int type, const std::string& eventName, const std::string& ebk1,
                    const std::string& ebk2, const Expands& expands);
    void trackEvent512(const std::string& eventName, const KeyValue& ebk1 = {},
                       const KeyValue& ebk2 = {}, const EventArg& arg = {});
    void trackEvent513(const std::string& eventName, const KeyValue& ebk1 = {},
                       const KeyValue& ebk2 = {}, const EventArg& arg = {});

  protected:
    virtual void DoSdkTrackEvent(int type, const std::string& eventName, const std::string& ebk1,
                                 const std::string& ebk2, const Sdk::StaticsParams& arg) = 0;
};

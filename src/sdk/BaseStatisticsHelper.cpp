/*
 * Collects the extra parameters of a statistics event and turns them into the text pairs handed to
 * the SDK. The adding calls of EventArg end in Put, which keeps insertion order and refuses a
 * repeated key. trackEvent512 and trackEvent513 fix the type number and pass the key texts and the
 * argument's map to trackEvent, which converts the values and calls DoSdkTrackEvent of the derived
 * class.
 */
#include "sdk/BaseStatisticsHelper.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Util.h"

// Stored among the extra parameters, apart from the ebk1 argument of trackEvent. A KeyValue that
// was not given is still stored, as an empty string, and is sent.
BaseStatisticsHelper::EventArg& BaseStatisticsHelper::EventArg::addKey1(const KeyValue& v) {
    return Put(Sdk::SdkStaticsBean::EB_KEY1, v.text());
}

BaseStatisticsHelper::EventArg& BaseStatisticsHelper::EventArg::addKey2(const KeyValue& v) {
    return Put(Sdk::SdkStaticsBean::EB_KEY2, v.text());
}

BaseStatisticsHelper::EventArg& BaseStatisticsHelper::EventArg::add(const std::string& key,
                                                                    std::string v) {
    return Put(key, Value(std::move(v)));
}

BaseStatisticsHelper::EventArg& BaseStatisticsHelper::EventArg::Put(const std::string& key,
                                                                    Value v) {
    const bool present = std::any_of(_map.begin(), _map.end(),
                                     [&](const auto& entry) { return entry.first == key; });
    // Thrown before the append, so a refused key leaves the earlier parameters as they were.
    if (present) throw std::invalid_argument("statistics parameter added twice: " + key);
    _map.emplace_back(key, std::move(v));
    return *this;
}

void BaseStatisticsHelper::trackEvent(int type, const std::string& eventName,
                                      const std::string& ebk1, const std::string& ebk2,
                                      const Expands& expands) {
    // Keeps the order of expands: an int64_t 42 leaves as the text "42", while an empty value adds
    // no pair.
    Sdk::StaticsParams params;
    for (const auto& [key, value] : expands) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            params.emplace_back(key, *s);
        } else if (const auto* i = std::get_if<int64_t>(&value)) {
            params.emplace_back(key, std::to_string(*i));
        } else if (Master::Util::IsLog) {
            Master::Util::LogInfoLine(Master::Util::ToLogMessage(
                "StatisticsHelper", "parameter without a value skipped: " + key));
        }
    }
    DoSdkTrackEvent(type, eventName, ebk1, ebk2, params);
}

void BaseStatisticsHelper::trackEvent512(const std::string& eventName, const KeyValue& ebk1,
                                         const KeyValue& ebk2, const EventArg& arg) {
    trackEvent(kType512, eventName, ebk1.text(), ebk2.text(), arg.map());
}

void BaseStatisticsHelper::trackEvent513(const std::string& eventName, const KeyValue& ebk1,
                                         const KeyValue& ebk2, const EventArg& arg) {
    trackEvent(kType513, eventName, ebk1.text(), ebk2.text(), arg.map());
}

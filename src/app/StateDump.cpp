#include "app/StateDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/Base64.h"
#include "framework/Utf8.h"
#include "platform/engine/JsonNesting.h"
#include "platform/prefs/PrefsStore.h"

namespace App {
namespace {

// A record is canonical Base64 of printable UTF-8: JSON records are shown as JSON, others
// (the clock record) as their text. Anything else stays a plain value.
bool DecodeRecord(const std::string& stored, nlohmann::ordered_json& out) {
    auto bytes = Master::Base64::Decode(stored);
    if (!bytes || bytes->empty() || Master::Base64::Encode(*bytes) != stored) return false;
    for (unsigned char c : *bytes) {
        if (c < 0x20 && c != '\n' && c != '\t') return false;
    }
    if (!Master::Utf8::IsValid(*bytes)) return false;
    // A value nested deeper than any record is shown as its text: writing it out again
    // would take one call per level.
    if ((bytes->front() == '{' || bytes->front() == '[') &&
        !Platform::JsonNesting::TooDeep(*bytes)) {
        out = nlohmann::ordered_json::parse(*bytes, nullptr, false);
        if (!out.is_discarded()) return true;
    }
    out = *bytes;
    return true;
}

}  // namespace

std::string StateDump::Make(const Scene& scene, Platform::PrefsStore& prefs) {
    using Type = Platform::PrefsStore::ValueType;
    nlohmann::ordered_json out;
    // Whole seconds of a clock summed from frame steps: 60 steps of 1/60 s can land a hair
    // below the second they make, so round to milliseconds first.
    out["time"] = static_cast<int64_t>(std::floor(std::round(scene.wallClock * 1000.0) / 1000.0));
    out["gameTime"] = std::round(scene.gameTime * 1000.0) / 1000.0;
    out["scene"] = scene.name;
    out["dialogs"] = scene.dialogs;
    nlohmann::ordered_json records = nlohmann::ordered_json::object();
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& entry : prefs.Entries()) {
        switch (entry.type) {
            case Type::Int:
                values[entry.key] = prefs.GetInt(entry.key);
                break;
            case Type::Float:
                values[entry.key] = prefs.GetFloat(entry.key);
                break;
            case Type::String: {
                std::string text = prefs.GetString(entry.key);
                nlohmann::ordered_json record;
                if (DecodeRecord(text, record)) {
                    records[entry.key] = std::move(record);
                } else {
                    values[entry.key] = std::move(text);
                }
                break;
            }
        }
    }
    out["records"] = std::move(records);
    out["prefs"] = std::move(values);
    // Invalid UTF-8 in a stored text must not end the run.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace App

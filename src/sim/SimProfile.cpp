/*
 * Holds the fixed table of player profiles and turns command text into profiles and time spans.
 * The table is built once, and lookup, selection and the list of names all walk it, so a profile
 * added there is known to each of them. Bad text is answered with an empty result, not an
 * exception.
 */
#include "sim/SimProfile.h"

#include <charconv>

namespace Sim {

namespace {
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kMaxSpan = 400 * kDay;

std::vector<SimProfile> MakeProfiles() {
    std::vector<SimProfile> list;
    const auto add = [&list](std::string name, int64_t session, int64_t period, int taps) {
        // The plain profile must go in ahead of its "-videos" twin, since this insertion order is
        // the report order.
        list.push_back({name, session, period, false, taps});
        list.push_back({name + "-videos", session, period, true, taps});
    };
    // Plays without a pause and keeps tapping the free-cat button.
    add("active", 0, 0, 2);
    // Five minutes in every two hours makes 12 sessions, one hour of play a day.
    add("casual", 5 * kMinute, 2 * kHour, 0);
    add("idle", 5 * kMinute, kDay, 0);
    list.push_back({"evening", 2 * kHour, kDay, false, 0});
    return list;
}
}  // namespace

const std::vector<SimProfile>& SimProfile::All() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    static const std::vector<SimProfile> profiles = MakeProfiles();
    return profiles;
}

std::optional<SimProfile> SimProfile::Find(std::string_view name) {
    for (const auto& p : All())
        if (p.name == name) return p;
    return std::nullopt;
}

std::vector<SimProfile> SimProfile::Select(std::string_view name) {
    if (name == "all") return All();
    if (auto p = Find(name)) return {*p};
    return {};
}

std::string SimProfile::Names() {
    std::string out;
    for (const auto& p : All())
        out += p.name + ", ";
    return out + "all";
}

std::optional<int64_t> ParseSpan(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    int64_t unit = 0;
    switch (text.back()) {
        case 's':
            unit = 1;
            break;
        case 'm':
            unit = kMinute;
            break;
        case 'h':
            unit = kHour;
            break;
        case 'd':
            unit = kDay;
            break;
        default:
            return std::nullopt;
    }
    const std::string_view digits = text.substr(0, text.size() - 1);
    int64_t count = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The end check refuses leftovers: "1.5h" stops at the dot. Dividing the limit instead of
    // multiplying the count avoids overflow: for hours the largest count is 34560000 / 3600 =
    // 9600.
    if (ec != std::errc() || end != digits.data() + digits.size() || count <= 0 ||
        count > kMaxSpan / unit)
        return std::nullopt;
    return count * unit;
}

}  // namespace Sim

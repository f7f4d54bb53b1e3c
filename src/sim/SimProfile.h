#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sim {

// How one kind of player plays: sessions of `sessionSeconds` every `periodSeconds` (the rest
// of the period the app is closed), or all the time when `periodSeconds` is 0.
struct SimProfile {
    std::string name;
    int64_t sessionSeconds = 0;
    int64_t periodSeconds = 0;
    // Watches every rewarded video the game offers that helps it on.
    bool videos = false;
    // Taps on the free-cat button per second of play, each one second off its countdown.
    int freeCatTapsPerSecond = 0;

    bool alwaysOn() const { return periodSeconds == 0; }

    // The profiles in report order: active, casual, idle, each followed by its -videos
    // variant, then the evening player the pacing promises are stated for.
    static const std::vector<SimProfile>& All();
    static std::optional<SimProfile> Find(std::string_view name);
    // "all" or one profile's name; empty when the name is unknown.
    static std::vector<SimProfile> Select(std::string_view name);
    // The names accepted by Select, for messages.
    static std::string Names();
};

// A span of game time: a number with the unit s, m, h or d ("90m", "24h", "60d"). Nothing
// for anything else or a span of zero or more than 400 days.
std::optional<int64_t> ParseSpan(std::string_view text);

}  // namespace Sim

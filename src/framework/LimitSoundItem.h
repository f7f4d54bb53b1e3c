#pragma once

#include <map>
#include <string>

namespace Master {

// The throttle of one sound (or vibration) key: `limit` plays at once, one more regained per
// `duration` seconds.
struct LimitSoundItem {
    float passTime = 0.0f;
    int count = 0;
    float duration = 0.0f;
    int limit = 0;

    using Table = std::map<std::string, LimitSoundItem>;

    // Counts a play of `key` when its throttle allows it; the key's duration and limit are
    // replaced by the new ones first. Returns whether the play goes ahead.
    static bool Take(Table& table, const std::string& key, float duration, int limit);
    // Whether a play of `key` would be allowed now.
    static bool Allows(const Table& table, const std::string& key);
    // Per frame: each key regains one play once `duration` has passed.
    static void Decay(Table& table, float dt);
};

}  // namespace Master

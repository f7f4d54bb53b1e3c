/*
 * Limits how often one key may play: Take uses up one play of the key's limit and Decay gives
 * plays back over time.
 */
#include "framework/LimitSoundItem.h"

#include <algorithm>

namespace Master {

bool LimitSoundItem::Take(Table& table, const std::string& key, float duration, int limit) {
    auto it = table.find(key);
    if (it == table.end()) {
        table.emplace(key, LimitSoundItem{0.0f, 1, duration, limit});
        return true;
    }
    LimitSoundItem& item = it->second;
    item.duration = duration;
    item.limit = limit;
    if (item.count >= item.limit) return false;
    ++item.count;
    return true;
}

bool LimitSoundItem::Allows(const Table& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() || it->second.count < it->second.limit;
}

// Gives back at most one play per call and drops the time beyond duration. Time also runs while
// the count is zero, so the first play may return early.
void LimitSoundItem::Decay(Table& table, float dt) {
    for (auto& [key, item] : table) {
        item.passTime += dt;
        if (item.passTime >= item.duration) {
            item.passTime = 0.0f;
            item.count = std::max(item.count - 1, 0);
        }
    }
}

}  // namespace Master

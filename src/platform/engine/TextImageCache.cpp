/*
 * Keeps images in a list ordered by last use, with a map from key to list node for lookup. Find
 * moves a hit to the front, Put inserts there, and Evict drops from the back until the budget is
 * met. The list, the map and bytes_ must change together.
 */
#include "platform/engine/TextImageCache.h"

namespace Platform {
namespace {
// Pixels plus the key and bookkeeping, so even empty lines count against the budget.
size_t Cost(const std::string& key, const TextRasterizer::Image& image) {
    return image.rgba.size() + key.size() + 64;
}
}  // namespace

std::string TextImageCache::Key(const std::string& utf8, const TextRasterizer::Style& s) {
    // The style first, fixed-width, so no text can pass for another style.
    std::string key;
    key.reserve(utf8.size() + s.font.size() + 24);
    auto color = [&key](const Color& c) {
        key.append({char(c.r), char(c.g), char(c.b), char(c.a)});
    };
    auto number = [&key](int v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    number(s.size);
    number(s.outline);
    color(s.color);
    color(s.outlineColor);
    key.push_back(s.bold ? '\1' : '\0');
    // The length marks where the font name ends: font "a" with text "bc" must not share a key with
    // font "ab" and text "c".
    number(static_cast<int>(s.font.size()));
    key += s.font;
    key += utf8;
    return key;
}

const TextRasterizer::Image* TextImageCache::Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->image;
}

void TextImageCache::Put(const std::string& key, TextRasterizer::Image image) {
    size_t bytes = Cost(key, image);
    if (auto it = index_.find(key); it != index_.end()) {
        // The old entry goes even when the new image turns out too large to keep, so a stale
        // picture is not found.
        bytes_ -= Cost(key, it->second->image);
        entries_.erase(it->second);
        index_.erase(it);
    }
    if (bytes > budget_) return;
    entries_.push_front(Entry{key, std::move(image)});
    index_[key] = entries_.begin();
    bytes_ += bytes;
    Evict();
}

void TextImageCache::Evict() {
    while (bytes_ > budget_ && !entries_.empty()) {
        auto& last = entries_.back();
        bytes_ -= Cost(last.key, last.image);
        index_.erase(last.key);
        entries_.pop_back();
    }
}

void TextImageCache::Clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace Platform

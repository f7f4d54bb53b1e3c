#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/engine/TextRasterizer.h"

namespace Platform {

// Rendered lines of text by text and style, least recently used dropped first once the
// pixels held pass the budget.
class TextImageCache {
  public:
    explicit TextImageCache(size_t byteBudget) : budget_(byteBudget) {}

    static std::string Key(const std::string& utf8, const TextRasterizer::Style& style);

    // The cached image, now the most recently used; nothing when absent.
    const TextRasterizer::Image* Find(const std::string& key);
    // An image larger than the whole budget is not kept.
    void Put(const std::string& key, TextRasterizer::Image image);
    void Clear();

    size_t size() const { return entries_.size(); }
    // Memory held, pixels and keys.
    size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        std::string key;
        TextRasterizer::Image image;
    };
    void Evict();

    size_t budget_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace Platform

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Master {

// What a file is loaded as; the UI toolkit decodes images and sounds from the bytes itself.
enum class AssetType { Text, Binary, Texture, Audio };

// One loaded asset: its name and its bytes, from a pack or from the built-in resources.
struct Asset {
    std::string name;
    AssetType type = AssetType::Text;
    std::string bytes;

    std::string_view text() const { return bytes; }
};

// Assets are shared: the manager's cache and every user hold the same object.
using AssetRef = std::shared_ptr<const Asset>;

}  // namespace Master

#include "framework/SJsonMeta.h"

#include "framework/SAssetsManager.h"

namespace Master {

void SJsonMeta::CheckInit() {
    if (_isInit) return;
    _isInit = true;
    LoadConfig();
}

std::string SJsonMeta::DisplayName(const std::string& name) {
    return "jsonmeta/" + name + ".json";
}

std::string SJsonMeta::LoadText(const std::string& name) {
    // From the configuration pack when the build has one, else the built-in resources.
    auto& assets = SAssetsManager::instance();
    AssetRef asset = assets.LoadJsonMetaAsset(name);
    if (!asset) throw ConfigError(DisplayName(name), assets.lastError());
    return std::string(asset->text());
}

}  // namespace Master

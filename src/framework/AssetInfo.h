#pragma once

#include <string>

#include "framework/Asset.h"

namespace Master {

// An entry of the asset manager's cache.
struct AssetInfo {
    AssetRef assetObj;
    std::string bundleName;
};

}  // namespace Master

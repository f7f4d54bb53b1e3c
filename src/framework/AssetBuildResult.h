#pragma once

#include <string>
#include <vector>

#include "framework/JsonRecord.h"

namespace Master {

// The pack list the build writes next to the resources ("AssetBuildResult.json").
struct AssetBuildResult {
    std::vector<std::string> allAssetBundleNames;
};

MV_JSON_RECORD(AssetBuildResult)

}  // namespace Master

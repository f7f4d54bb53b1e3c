/*
 * Maps the pack list to and from JSON by member name.
 */
#include "framework/AssetBuildResult.h"

#include "framework/JsonFields.h"

namespace Master {

MV_JSON_FIELDS(AssetBuildResult, F("allAssetBundleNames", &AssetBuildResult::allAssetBundleNames))

}  // namespace Master

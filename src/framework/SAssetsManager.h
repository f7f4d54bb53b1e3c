#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Asset.h"
#include "framework/AssetInfo.h"
#include "framework/AssetLoadRequest.h"

namespace Platform {
class AssetPack;
}

namespace Master {

// Finds the assets the build packs into packs (asset bundles) in the packs folder, some of
// them encrypted, and falls back to the built-in resources for assets that are in no pack.
// Serves the configuration files and the files of the UI packages. The build lists its packs
// in the built-in resource "AssetBuildResult"; the name of a pack says what it holds:
//
//   ends in "_ept", "_ept_bundle" or "_ept_uipak_bundle"          encrypted with the pack key
//   <package> + "_uipak_bundle" / <package> + "_ept_uipak_bundle" the files of UI package
//   starts with "jmeta", ends in "jsonmeta" or "jsonmeta_ept"      the configuration files
//
// Packs once opened stay open and loaded assets stay cached until the world is torn down.
// Main thread only.
class SAssetsManager {
  public:
    static SAssetsManager& instance();
    ~SAssetsManager();

    // Reads the build's pack list, once per run.
    void LoadStreamingAssets();
    // Opens a pack once; nothing when it cannot be opened (the reason is in the error log and
    // in lastError()).
    const Platform::AssetPack* LoadBundle(const std::string& bundleName);
    bool isBundleLoaded(const std::string& bundleName) const;

    // Configuration file `fileName` (no extension): from the configuration pack when the
    // build lists one, otherwise the built-in resource "jsonmeta/" + fileName. Nothing when
    // it cannot be found; lastError() says why.
    AssetRef LoadJsonMetaAsset(const std::string& fileName);
    // A file of a UI package, as the UI toolkit's loader asks for it ("ui/Main_fui", ".bytes").
    // "!a" textures (separate alpha) are never shipped and give nothing.
    AssetRef LoadUIAsset(const std::string& fileName, const std::string& extension, AssetType type);

    // The preloader: opens packs ahead of use and caches all of their assets. The game does
    // not run it. Here everything completes within the call.
    void LoadAllBundleAsync();
    void LoadBundleAsync(const std::vector<std::string>& names);
    void LoadBundleAsync(AssetLoadRequest& request);

    // Whether the build ships UI package `package` in a pack (plain or encrypted).
    bool HasUIBundle(std::string_view package);

    // The packs folder as a URL.
    std::string webStreamingAssetsPath() const;

    // Why the last load that gave nothing failed.
    const std::string& lastError() const { return _lastError; }
    const std::vector<std::string>& assetBundleNameList() const { return _assetBundleNameList; }
    const std::string& jsonMetaBundleName() const { return _jsonMetaBundleName; }
    // Nothing when the asset key is not cached.
    AssetRef CachedAsset(const std::string& key) const;

    // 1 for a name of an encrypted pack, else 0.
    static int BundleTag(std::string_view bundleName);
    static bool IsJsonMetaBundleName(std::string_view bundleName);

  private:
    SAssetsManager() = default;
    bool IsListed(const std::string& bundleName) const;
    void Fail(std::string message);
    void Cache(const std::string& key, const AssetRef& asset, const std::string& bundleName);
    AssetRef LoadFromBundle(const std::string& bundleName, const std::string& entry,
                            const std::string& assetName, AssetType type);
    AssetRef LoadBuiltIn(const std::string& name, const std::string& extension, AssetType type);

    std::map<std::string, std::unique_ptr<Platform::AssetPack>> _bundles;
    std::map<std::string, int> _bundleNameTags;
    std::map<std::string, AssetInfo> _allAssets;
    bool _isLoadedStreamingAssets = false;
    std::vector<std::string> _assetBundleNameList;
    std::string _jsonMetaBundleName;
    std::string _lastError;
    // Why each pack that could not be opened failed.
    std::map<std::string, std::string> _bundleErrors;
};

}  // namespace Master

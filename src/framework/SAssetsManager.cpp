/*
 * Finds assets in packs or among the built-in resources and hands them out as shared, read-only
 * objects. LoadStreamingAssets reads the list of packs once, and the listed names decide whether a
 * request goes to a pack or to the built-in files. LoadBundle opens a pack and keeps it,
 * LoadFromBundle reads one entry from it, and the config and UI loaders cache packed assets under
 * the names that later requests use. The bulk loaders fill the same cache ahead of time. Nothing
 * here is locked, so calls must not overlap across threads.
 */
#include "framework/SAssetsManager.h"

#include <memory>
#include <optional>
#include <utility>

#include "framework/AssetBuildResult.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/AssetPack.h"
#include "platform/assets/PackKey.h"
#include "platform/assets/ResourceFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Master {
namespace {
SAssetsManager* g_instance = nullptr;

// The encrypted suffix ends with the plain one, so a test for the plain suffix matches both kinds
// of UI pack.
constexpr std::string_view kUIBundleSuffix = "_uipak_bundle";
constexpr std::string_view kEncryptedUIBundleSuffix = "_ept_uipak_bundle";
constexpr std::string_view kJsonMetaFolder = "jsonmeta/";

// The search resumes at the cut, so a match that only forms across the cut from text before it
// stays. The part must not be empty, or the loop would not end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

void LogInfo(const std::string& line) {
    if (Util::IsLog) Platform::Log::Info(line);
}

// The name an asset of a pack goes by: its file name without the extension.
std::string AssetNameOf(const std::string& entry) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole entry is taken.
    // "ui/main.v2.bytes" becomes "main.v2", while ".cfg" keeps its name because its only dot comes
    // first.
    std::string leaf = entry.substr(entry.rfind('/') + 1);
    size_t dot = leaf.rfind('.');
    return dot == std::string::npos || dot == 0 ? leaf : leaf.substr(0, dot);
}
}  // namespace

// The world owns the lifetime: its teardown deletes the instance, so references must not be held
// beyond it. A later call registers again and starts with an empty cache and an unread pack list.
SAssetsManager& SAssetsManager::instance() {
    if (!g_instance) {
        // Registered first, so a failing registration (no world) leaves no instance behind.
        World::AtDestroy([] {
            delete g_instance;
            g_instance = nullptr;
        });
        g_instance = new SAssetsManager();
    }
    return *g_instance;
}

SAssetsManager::~SAssetsManager() = default;

// Tag 1 makes LoadBundle open the pack with the key, 0 without one. The name alone decides, so a
// pack's name must match the way it was built.
int SAssetsManager::BundleTag(std::string_view bundleName) {
    return bundleName.ends_with(kEncryptedUIBundleSuffix) || bundleName.ends_with("_ept_bundle") ||
                   bundleName.ends_with("_ept")
               ? 1
               : 0;
}

bool SAssetsManager::IsJsonMetaBundleName(std::string_view bundleName) {
    return bundleName.starts_with("jmeta") || bundleName.ends_with("jsonmeta") ||
           bundleName.ends_with("jsonmeta_ept");
}

void SAssetsManager::LoadStreamingAssets() {
    if (_isLoadedStreamingAssets) return;
    // Set before the reading, so a missing or unreadable list is not tried again; the manager then
    // carries on with the names it has, possibly none.
    _isLoadedStreamingAssets = true;
    auto text = Platform::ResourceFolder::Load("AssetBuildResult");
    // No list: the build has no packs and everything comes from the built-in resources.
    if (!text) return;
    try {
        AssetBuildResult result;
        FromJsonText(*text, result);
        _assetBundleNameList = std::move(result.allAssetBundleNames);
        for (const auto& name : _assetBundleNameList) {
            _bundleNameTags[name] = BundleTag(name);
            // Kept without "_ept" so that LoadJsonMetaAsset can derive both names from it:
            // "jsonmeta_ept" is stored as "jsonmeta". If several listed names qualify, the last
            // one wins.
            if (IsJsonMetaBundleName(name)) _jsonMetaBundleName = RemoveAll(name, "_ept");
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("LoadStreamingAssets failed: AssetBuildResult: ") +
                             e.what());
    }
}

// Knows the names only after LoadStreamingAssets has run, which is why the loaders call that
// first.
bool SAssetsManager::IsListed(const std::string& bundleName) const {
    return _bundleNameTags.contains(bundleName);
}

// True once opening has been tried, even if it failed, because LoadBundle stores a null pack for a
// failure.
bool SAssetsManager::isBundleLoaded(const std::string& bundleName) const {
    return _bundles.contains(bundleName);
}

void SAssetsManager::Fail(std::string message) {
    Platform::Log::Error(message);
    _lastError = std::move(message);
}

// Opens a pack at most once per name. The manager keeps ownership, so the returned pointer is only
// borrowed; it is null when the pack could not be opened, and the reason stays in _bundleErrors.
// An unlisted name is logged but still tried, as a pack without encryption.
const Platform::AssetPack* SAssetsManager::LoadBundle(const std::string& bundleName) {
    LoadStreamingAssets();
    if (auto it = _bundles.find(bundleName); it != _bundles.end()) return it->second.get();
    if (!IsListed(bundleName))
        Platform::Log::Error("LoadBundle failed not found bundleName:" + bundleName);

    std::unique_ptr<Platform::AssetPack> pack;
    // The name becomes a file name in the packs folder: it must stay a plain name there.
    if (!Platform::ResourceFolder::IsSafeFileName(bundleName)) {
        _bundleErrors[bundleName] = "pack \"" + bundleName + "\": not a plain file name, refused";
    } else {
        auto tag = _bundleNameTags.find(bundleName);
        bool encrypted = tag != _bundleNameTags.end() && tag->second == 1;
        try {
            pack = Platform::AssetPack::OpenFile(
                Platform::ResourceFolder::PacksDir() / bundleName, bundleName,
                encrypted ? std::optional(Platform::PackKey::Value()) : std::nullopt);
        } catch (const Platform::AssetError& e) {
            _bundleErrors[bundleName] = e.what();
        }
    }
    if (!pack) Fail("LoadBundle failed " + _bundleErrors[bundleName]);
    auto* opened = pack.get();
    // A failure is stored as well, as a null pointer, so later calls return null at once without
    // going back to the disk.
    _bundles[bundleName] = std::move(pack);
    return opened;
}

AssetRef SAssetsManager::CachedAsset(const std::string& key) const {
    auto it = _allAssets.find(key);
    return it == _allAssets.end() ? nullptr : it->second.assetObj;
}

void SAssetsManager::Cache(const std::string& key, const AssetRef& asset,
                           const std::string& bundleName) {
    _allAssets[key] = AssetInfo{asset, bundleName};
}

AssetRef SAssetsManager::LoadFromBundle(const std::string& bundleName, const std::string& entry,
                                        const std::string& assetName, AssetType type) {
    const Platform::AssetPack* pack = LoadBundle(bundleName);
    if (!pack) {
        // LoadBundle reports the cause only on its first attempt, so the remembered reason is
        // repeated here for the asset now being asked for.
        Fail("cannot load " + entry + ": " + _bundleErrors[bundleName]);
        return nullptr;
    }
    try {
        auto bytes = pack->Read(entry);
        if (!bytes) {
            Fail("cannot load " + entry + ": not in pack " + bundleName);
            return nullptr;
        }
        return std::make_shared<const Asset>(Asset{assetName, type, std::move(*bytes)});
    } catch (const Platform::AssetError& e) {
        Fail("cannot load " + entry + ": " + e.what());
        return nullptr;
    }
}

// Sets _lastError without logging, unlike Fail, because a miss may not be final: LoadUIAsset goes
// on to try a second folder.
AssetRef SAssetsManager::LoadBuiltIn(const std::string& name, const std::string& extension,
                                     AssetType type) {
    auto bytes = extension.empty() ? Platform::ResourceFolder::Load(name)
                                   : Platform::ResourceFolder::Load(name, extension);
    if (!bytes) {
        // An empty extension is shown as ".json" in the path.
        _lastError =
            "missing (looked for " +
            (Platform::Engine::ResourceDir() / (name + (extension.empty() ? ".json" : extension)))
                .string() +
            ")";
        return nullptr;
    }
    return std::make_shared<const Asset>(Asset{name, type, std::move(*bytes)});
}

AssetRef SAssetsManager::LoadJsonMetaAsset(const std::string& fileName) {
    const std::string key = std::string(kJsonMetaFolder) + fileName;
    if (auto cached = CachedAsset(key)) return cached;
    LoadStreamingAssets();

    // With "jsonmeta" stored, this looks for "jsonmeta_ept" first and then for "jsonmeta". The
    // emptiness checks keep a bare "_ept" from being looked up when no config pack is known.
    const std::string encrypted = _jsonMetaBundleName + "_ept";
    const bool hasEncrypted = !_jsonMetaBundleName.empty() && IsListed(encrypted);
    const bool hasPlain = !_jsonMetaBundleName.empty() && IsListed(_jsonMetaBundleName);
    // Built-in configs are read again each time; only packed ones are cached.
    if (!hasEncrypted && !hasPlain) return LoadBuiltIn(key, "", AssetType::Text);

    const std::string& bundleName = hasEncrypted ? encrypted : _jsonMetaBundleName;
    LogInfo("LoadBundle jsonmeta:" + fileName);
    AssetRef asset = LoadFromBundle(bundleName, fileName + ".json", fileName, AssetType::Text);
    if (!asset) return nullptr;
    // Cached with and without the extension, so a config "cats" is found as "jsonmeta/cats" and as
    // "jsonmeta/cats.json".
    Cache(key, asset, "jsonmeta");
    Cache(key + ".json", asset, "jsonmeta");
    return asset;
}

AssetRef SAssetsManager::LoadUIAsset(const std::string& fileName, const std::string& extension,
                                     AssetType type) {
    if (auto cached = CachedAsset(fileName)) return cached;
    // Names with this ending yield null without an error being logged or recorded, unless the
    // cache already holds them.
    if (fileName.ends_with("!a")) return nullptr;
    LoadStreamingAssets();

    // "<package>_atlas<n>" splits before "_atlas", any other name before its last "_".
    const std::string leaf = fileName.substr(fileName.rfind('/') + 1);
    size_t cut = leaf.find("_atlas");
    if (cut == std::string::npos) cut = leaf.rfind('_');
    const std::string package = cut == std::string::npos ? leaf : leaf.substr(0, cut);
    const std::string suffix = cut == std::string::npos ? "" : leaf.substr(cut);
    // "ui/Main_atlas0" gives the package "Main" and the suffix "_atlas0"; "Main_ept_fui" gives
    // "Main_ept" and "_fui". Dropping "_ept" leads both to the base "Main", from which the pack
    // names are built.
    const std::string base = RemoveAll(package, "_ept");

    std::string bundleName;
    std::string assetName;
    // The encrypted pack wins when both are listed. Its entries carry "_ept" between base and
    // suffix, so a request for "Main_fui" reads "Main_ept_fui" there.
    if (IsListed(base + std::string(kEncryptedUIBundleSuffix))) {
        bundleName = base + std::string(kEncryptedUIBundleSuffix);
        assetName = base + "_ept" + suffix;
    } else if (IsListed(base + std::string(kUIBundleSuffix))) {
        bundleName = base + std::string(kUIBundleSuffix);
        assetName = base + suffix;
    }

    if (!bundleName.empty()) {
        // The toolkit asks by path, the cache holds asset names: look there before re-reading.
        if (auto cached = CachedAsset(assetName)) return cached;
        LogInfo("LoadBundle assetName:" + assetName);
        AssetRef asset = LoadFromBundle(bundleName, assetName + extension, assetName, type);
        if (!asset) return nullptr;
        // The cache entry records the plain pack name, even when the asset came from the encrypted
        // pack.
        const std::string cacheBundle = base + std::string(kUIBundleSuffix);
        Cache(assetName, asset, cacheBundle);
        Cache(assetName + extension, asset, cacheBundle);
        return asset;
    }

    // Tried first under the path as given, then inside the UI packages folder. If both miss,
    // _lastError describes the second place. Built-in assets are not cached, so each request reads
    // them again.
    if (auto asset = LoadBuiltIn(fileName, extension, type)) return asset;
    return LoadBuiltIn(std::string(Platform::ResourceFolder::kUIPackagesFolder) + "/" + fileName,
                       extension, type);
}

bool SAssetsManager::HasUIBundle(std::string_view package) {
    LoadStreamingAssets();
    const std::string base(package);
    return IsListed(base + std::string(kEncryptedUIBundleSuffix)) ||
           IsListed(base + std::string(kUIBundleSuffix));
}

void SAssetsManager::LoadAllBundleAsync() {
    LoadStreamingAssets();
    const auto names = _assetBundleNameList;
    for (const auto& name : names) {
        if (isBundleLoaded(name)) continue;
        LogInfo("Asset Load Start:" + name);
        AssetLoadRequest request{false, name};
        LoadBundleAsync(request);
    }
}

void SAssetsManager::LoadBundleAsync(const std::vector<std::string>& names) {
    LoadStreamingAssets();
    for (const auto& name : names) {
        // The first listed candidate wins: "main" is tried as it is, then as "main_ept",
        // "main_ept_uipak_bundle" and "main_uipak_bundle". If none is listed the name stays
        // unchanged, and the request below logs it as not found.
        std::string resolved = name;
        for (const std::string& candidate :
             {name, name + "_ept", name + std::string(kEncryptedUIBundleSuffix),
              name + std::string(kUIBundleSuffix)}) {
            if (IsListed(candidate)) {
                resolved = candidate;
                break;
            }
        }
        LogInfo("LoadBundle Async Load Start:" + resolved);
        // Runs to its end here, so an unlisted name (a request never finished) holds nothing up.
        AssetLoadRequest request{false, resolved};
        LoadBundleAsync(request);
    }
}

// Does all its work before returning. isFinish means the attempt is over, not that it succeeded:
// it is also set when the pack cannot be opened, and stays as it was only for an unlisted name. A
// pack opened earlier by another loader is not read through again; its assets are then read when
// asked for.
void SAssetsManager::LoadBundleAsync(AssetLoadRequest& request) {
    LoadStreamingAssets();
    const std::string name = request.name;
    if (!isBundleLoaded(name)) {
        if (!IsListed(name)) {
            Platform::Log::Error("LoadBundle failed not found file:" + name);
            return;
        }
        if (const Platform::AssetPack* pack = LoadBundle(name)) {
            const bool isUI = name.ends_with(kUIBundleSuffix);
            const bool encrypted = BundleTag(name) == 1;
            const std::string uiFolder =
                std::string(Platform::ResourceFolder::kUIPackagesFolder) + "/";
            for (const auto& entry : pack->AssetNames()) {
                std::optional<std::string> bytes;
                try {
                    bytes = pack->Read(entry);
                } catch (const Platform::AssetError& e) {
                    Fail("cannot load " + entry + ": " + e.what());
                }
                // An entry that cannot be read is skipped, so one bad entry does not keep the
                // others out of the cache.
                if (!bytes) continue;
                const std::string assetName = AssetNameOf(entry);
                auto asset = std::make_shared<const Asset>(
                    Asset{assetName, AssetType::Binary, std::move(*bytes)});
                // The key has no extension, so of two entries that differ only in extension the
                // later one replaces the earlier.
                Cache(assetName, asset, name);
                if (isUI) {
                    Cache(uiFolder + assetName, asset, name);
                    // Lets the path without "_ept" hit the cache: "Main_ept_fui" is also stored as
                    // "Main_fui" in the UI folder, so LoadUIAsset finds it in its first lookup.
                    if (encrypted) Cache(uiFolder + RemoveAll(assetName, "_ept"), asset, name);
                }
            }
        }
    }
    LogInfo("LoadBundle Async Asset Load Finish:" + name);
    request.isFinish = true;
}

std::string SAssetsManager::webStreamingAssetsPath() const {
    const std::string path = Platform::ResourceFolder::PacksDir().string();
    return Util::IsAndroid() ? path : "file://" + path;
}

}  // namespace Master

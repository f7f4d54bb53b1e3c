#include "app/PackedUiFiles.h"

#include "framework/SAssetsManager.h"
#include "framework/UiPackNames.h"
#include "framework/World.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/UIPackage.h"

namespace App {
namespace {
std::optional<std::string> Load(std::string_view package, const Master::UiPackNames::Request& r,
                                Master::AssetType type) {
    // Without a world there is no build list either: loose files only.
    if (!Master::World::Exists()) return std::nullopt;
    auto& assets = Master::SAssetsManager::instance();
    if (!assets.HasUIBundle(package)) return std::nullopt;
    Master::AssetRef asset = assets.LoadUIAsset(r.fileName, r.extension, type);
    // A listed pack that cannot serve its file is an error, never a silent fall-back to loose
    // files a tampered install might carry.
    if (!asset) {
        throw Toolkit::PackageError(std::string(package), "", "",
                                    r.fileName + r.extension + ": " + assets.lastError());
    }
    return asset->bytes;
}
}  // namespace

PackedUiFiles::PackedUiFiles() {
    Toolkit::UIPackage::SetFileSource(this);
}

PackedUiFiles::~PackedUiFiles() {
    Toolkit::UIPackage::SetFileSource(nullptr);
}

std::optional<std::string> PackedUiFiles::Description(std::string_view package) {
    return Load(package, Master::UiPackNames::Description(package), Master::AssetType::Text);
}

std::optional<std::string> PackedUiFiles::File(std::string_view package, const std::string& file) {
    const auto type = file.ends_with(".wav") || file.ends_with(".ogg") ? Master::AssetType::Audio
                                                                       : Master::AssetType::Texture;
    return Load(package, Master::UiPackNames::File(package, file), type);
}

}  // namespace App

#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/GObject.h"
#include "platform/toolkit/PackageItem.h"

namespace Platform {
class Texture;
}

namespace Toolkit {

class UIFileSource;

// A loaded UI package (assets/ui/<name>.json, see docs/ui-packages.md) and the registry of
// all loaded packages. Items are addressed as "ui://<package>/<item>". Loading validates the
// whole package and throws PackageError naming package, item and field; a package that fails
// replaces nothing already loaded.
class UIPackage {
  public:
    const std::string& name() const { return name_; }
    const PackageItem* GetItem(std::string_view name) const;
    const std::vector<std::unique_ptr<PackageItem>>& items() const { return items_; }

    // Where image, frame and sound files are found (the resources folder); packages load
    // from its "ui" folder.
    static void SetResourceRoot(std::filesystem::path root);
    static const std::filesystem::path& resourceRoot();
    // Packed builds serve package files from here first; null (the default) reads files only.
    // The source must outlive its use; set it back to null before it goes.
    static void SetFileSource(UIFileSource* source);
    // Loads <root>/ui/<name>.json (or its packed copy) unless that package is loaded already.
    static UIPackage& AddPackage(std::string_view name);
    static UIPackage& AddPackageFromFile(const std::filesystem::path& file);
    // `source` names the text in errors. A package of the same name must not be loaded.
    static UIPackage& AddPackageFromText(std::string_view json, std::string_view source);
    static UIPackage* GetByName(std::string_view name);
    static void RemovePackage(std::string_view name);
    // Only when no object made from the package is alive. Drops the loaded textures too.
    static void RemoveAllPackages();

    // "ui://pkg/item" split into its parts; false when malformed.
    static bool ParseURL(std::string_view url, std::string_view& package, std::string_view& item);
    static std::string MakeURL(std::string_view package, std::string_view item);
    static const PackageItem* GetItemByURL(std::string_view url);

    // A new object for an image, movie clip or component item; null (and a warning) when
    // there is no such item.
    static GObjectPtr CreateObject(std::string_view package, std::string_view item);
    static GObjectPtr CreateObjectFromURL(std::string_view url);

    // Addresses into other packages can only be checked once those are loaded: the problems
    // of all loaded packages, each naming package, item and field.
    static std::vector<std::string> CheckReferences();

    // A picture file of a package, loaded through the stage's renderer when first drawn: from
    // the file source when the package is packed, else from the resources folder. Objects that
    // draw the same file share one texture. It is released once the last of them has gone and
    // it is no longer among the most recently asked-for pictures (SetRecentTextureBytes), and
    // loaded again when next needed.
    static std::shared_ptr<Platform::Texture> LoadTexture(const PackageItem& item,
                                                          const std::string& file);
    // The packed copy of a file of `package` (a sound); nothing when the package is not packed
    // (the file is then in the resources folder). Throws PackageError when the pack fails.
    static std::optional<std::string> PackedFile(std::string_view package, const std::string& file);

    // Pixel bytes of the most recently asked-for pictures kept loaded without an object that
    // draws them, so that effects shown again and again are not decoded every time.
    static constexpr size_t kRecentTextureBytes = 4u << 20;
    static void SetRecentTextureBytes(size_t bytes);

    // An address a package uses, for CheckReferences.
    struct Reference {
        std::string item, field, url;
        ItemType expected;
        bool anyType;
    };

  private:
    friend class PackageReader;

    std::string name_;
    std::vector<std::unique_ptr<PackageItem>> items_;
    std::vector<Reference> externalRefs_;
};

}  // namespace Toolkit

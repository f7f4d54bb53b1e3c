#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The game's built-in resources: the resource folder next to the executable (configs, UI
// packages, art, sounds, the pack list) and, inside it, the folder of the packs.
class ResourceFolder {
  public:
    // Packs live in <resources>/packs, one file per pack named exactly as the pack.
    static constexpr std::string_view kPacksFolder = "packs";
    // UI packages shipped as plain files live in <resources>/ui.
    static constexpr std::string_view kUIPackagesFolder = "ui";

    // Text resource `name` ("AssetBuildResult", "jsonmeta/cat_config"): the file of that path,
    // or else the first that exists of the path + ".json", ".txt" or ".bytes". Nothing when
    // none exists, or when the name would leave the resource folder.
    static std::optional<std::string> Load(std::string_view name);
    // The same with one given extension (".png").
    static std::optional<std::string> Load(std::string_view name, std::string_view extension);
    static std::filesystem::path PacksDir();

    // A relative path of plain names: not empty, not absolute, no "." or ".." parts, no
    // backslashes. Anything read from a name built from data must pass this.
    static bool IsSafeRelativePath(std::string_view path);
    // A single file name: a safe path without '/'.
    static bool IsSafeFileName(std::string_view name);

  private:
    static std::optional<std::string> LoadWith(std::string_view name,
                                               std::initializer_list<std::string_view> extensions);
};

}  // namespace Platform

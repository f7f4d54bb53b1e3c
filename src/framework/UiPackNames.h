#pragma once

#include <string>
#include <string_view>

namespace Master {

// How the files of a UI package are named inside its pack. The asset manager splits a UI
// file name before its first "_atlas" (or its last "_") into package and suffix, so every
// file of package P is asked for as "ui/P_<suffix>": the description as "ui/P_fui" (".json"),
// each picture or sound as "ui/P_atlas_<path>" with the path's folders joined by '.' (so
// "art/bg_main.png" is "ui/P_atlas_art.bg_main", ".png"). The packer and the game share this.
class UiPackNames {
  public:
    struct Request {
        std::string fileName;   // what LoadUIAsset is given
        std::string extension;  // with its dot, may be empty
    };

    static Request Description(std::string_view package);
    static Request File(std::string_view package, std::string_view path);
    // The entry of `request` inside the pack of its package: "_ept" follows the package name
    // in an encrypted pack.
    static std::string Entry(std::string_view package, const Request& request, bool encrypted);
};

}  // namespace Master

/*
 * Builds the request name of a package file, and from that request the name of its entry in the
 * pack.
 */
#include "framework/UiPackNames.h"

namespace Master {

UiPackNames::Request UiPackNames::Description(std::string_view package) {
    return {"ui/" + std::string(package) + "_fui", ".json"};
}

UiPackNames::Request UiPackNames::File(std::string_view package, std::string_view path) {
    std::string stem(path);
    std::string extension;
    const size_t slash = stem.rfind('/');
    const size_t dot = stem.rfind('.');
    // The dot must lie in the last path part and not open it: "a.b/c" has no extension and becomes
    // "a.b.c".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) {
        extension = stem.substr(dot);
        stem.resize(dot);
    }
    for (char& c : stem) {
        if (c == '/' || c == '\\') c = '.';
    }
    return {"ui/" + std::string(package) + "_atlas_" + stem, extension};
}

std::string UiPackNames::Entry(std::string_view package, const Request& request, bool encrypted) {
    const std::string leaf = request.fileName.substr(request.fileName.rfind('/') + 1);
    // The request must be for this same package, as its name is cut off by length: "P_atlas_x"
    // leaves "_atlas_x", giving "P_ept_atlas_x.png" when encrypted.
    const std::string suffix = leaf.substr(package.size());
    return std::string(package) + (encrypted ? "_ept" : "") + suffix + request.extension;
}

}  // namespace Master

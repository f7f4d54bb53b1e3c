#pragma once

#include <string_view>

namespace Platform {

// The key of the build's encrypted packs. It is a build setting (the CMake cache variable
// MEWVALE_PACK_KEY, written into a header of the build folder), so no source holds it.
class PackKey {
  public:
    static std::string_view Value();
};

}  // namespace Platform

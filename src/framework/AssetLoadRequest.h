#pragma once

#include <string>

namespace Master {

// One pack for the preloader to open. `isFinish` is set when the pack has been handled
// (opened or failed); a pack the build does not list leaves it unset.
struct AssetLoadRequest {
    bool isFinish = false;
    std::string name;
};

}  // namespace Master

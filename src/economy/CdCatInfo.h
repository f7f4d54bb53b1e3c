#pragma once

#include <cstdint>
#include <string>

namespace Presenter {

// The pending delivery of the countdown cat button.
struct CdCatInfo {
    std::string type;  // "cat" or "box"
    int32_t catId = -1;
};

}  // namespace Presenter

#pragma once

#include <cstdint>
#include <string>

#include "economy/CatInfoBean.h"

namespace Presenter {

// What the board view shows for one nest.
struct NestInfoBean {
    int32_t nestId = 0;
    int32_t catId = -1;
    std::string type = "empty";
    bool isUnlock = false;
    bool isPlusSign = false;  // locked and the next nest to unlock
    CatInfoBean catInfo;      // only for an unlocked nest holding a cat
    std::string typePageName = "empty";
    int32_t swPrizeId = 0;

    bool IsCat() const { return type == "cat"; }
    bool IsEmpty() const { return type == "empty"; }
    bool IsBox() const { return type == "box"; }
    bool IsSwChip() const { return type == "swChip"; }
};

}  // namespace Presenter

#pragma once

#include <cstdint>
#include <string>

#include "economy/CatInfoBean.h"
#include "economy/records/NestType.h"

namespace Presenter {

// What the board view shows for one nest.
struct NestInfoBean {
    int32_t nestId = 0;
    int32_t catId = -1;
    std::string type = SaveData::NestType::Empty;
    bool isUnlock = false;
    bool isPlusSign = false;  // locked and the next nest to unlock
    CatInfoBean catInfo;      // only for an unlocked nest holding a cat
    std::string typePageName = SaveData::NestType::Empty;
    int32_t swPrizeId = 0;

    bool IsCat() const { return type == SaveData::NestType::Cat; }
    bool IsEmpty() const { return type == SaveData::NestType::Empty; }
    bool IsBox() const { return type == SaveData::NestType::Box; }
    bool IsSwChip() const { return type == SaveData::NestType::SwChip; }
};

}  // namespace Presenter

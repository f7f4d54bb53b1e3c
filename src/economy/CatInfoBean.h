#pragma once

#include <cstdint>
#include <string>

#include "economy/BigInt.h"

namespace Presenter {

// The figures of one cat level as the screens show them. The presenter's table keeps the
// built values; screens get copies with the shop state filled in.
struct CatInfoBean {
    int32_t CatId = 0;
    std::string IconCom;  // "ui://cat/" + picture item
    std::string IconImg;  // "ui://shop/" + shop picture item
    bool buyable = false;
    std::string shopState;  // "lock", "unlock" or "buyable"; empty in the table
    BigInt price;
    std::string name;
    std::string lvStr;  // "Lv." + level
    float autoGoldInterval = 0;
    BigInt autoGold;
    BigInt autoGoldX2;
    BigInt secondAutoGold;
    BigInt halfPriceFormula;
    BigInt recycleGold;
};

}  // namespace Presenter

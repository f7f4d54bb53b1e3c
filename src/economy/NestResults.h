#pragma once

#include <cstdint>

#include "economy/BigInt.h"
#include "framework/ResultCode.h"

namespace Presenter {

// The results of the board rules: a code and the levels and nests involved. Kept together
// because they are plain records read right after the call.

struct MergeResult {
    Master::ResultCode Code = Master::ResultCode::Error;
    int32_t OldCatId = 0;  // level of the two merged cats
    int32_t NewCatId = 0;  // level created
    bool IsNewUnlock = false;
};

struct MoveToEmptyNestResult {
    Master::ResultCode Code = Master::ResultCode::Error;
    int32_t CatId = 0;
};

struct SwitchResult {
    Master::ResultCode Code = Master::ResultCode::Error;
    int32_t FromCatId = 0;  // levels before the swap
    int32_t ToCatId = 0;
};

struct RecycleResult {
    Master::ResultCode Code = Master::ResultCode::Error;
    BigInt Gold;
    int32_t CatId = 0;
};

struct AddCatResult {
    Master::ResultCode Code = Master::ResultCode::Error;
    int32_t CatId = 0;
    int32_t NestId = 0;  // 0 with LackEmptyNest
};

struct SameCatNests {
    int32_t nestId1 = 0;
    int32_t nestId2 = 0;
    Master::ResultCode resultCode = Master::ResultCode::Error;
};

}  // namespace Presenter

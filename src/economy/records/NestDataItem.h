#pragma once

#include <cstdint>
#include <string>

#include "economy/records/NestType.h"
#include "framework/JsonRecord.h"

namespace SaveData {

// One nest of the board.
struct NestDataItem {
    std::string type = NestType::Empty;  // "empty", "cat", "box" or "swChip"
    int32_t catId = -1;                  // cat level for "cat" and "box"; -1 otherwise
    bool isUnlock = false;               // the nest can hold content; a locked nest is "empty"
    int32_t swPrizeId = 0;               // prize of a "swChip" nest; kept when it changes kind

    bool operator==(const NestDataItem&) const = default;
};

MV_JSON_RECORD(NestDataItem)

}  // namespace SaveData

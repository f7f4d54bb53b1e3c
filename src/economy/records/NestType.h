#pragma once

namespace SaveData {

// What a nest holds: the values of NestDataItem.type, also the pages of the board's "type"
// controller. The UI package script reads this list (tools/game_facts.py).
class NestType {
  public:
    static constexpr const char* Empty = "empty";
    static constexpr const char* Cat = "cat";
    static constexpr const char* Box = "box";
    static constexpr const char* SwChip = "swChip";
};

}  // namespace SaveData

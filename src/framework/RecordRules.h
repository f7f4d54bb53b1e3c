#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Master {

// Helpers of the rules a loaded record checks itself against (`Validate(Record&, mended)` next
// to its field list): each mend is said in `mended`, so the loader keeps the stored value.
class RecordRules {
  public:
    // The most a counter of a record may hold: far beyond any game, and far enough below
    // INT32_MAX that counting on never overflows.
    static constexpr int32_t kMaxCount = 1000000000;
    // The most cash (1/10000 money units) a record may hold: sums of it never overflow.
    static constexpr int64_t kMaxCash = 1000000000000000;
    // No time of the game lies past 2100 (Unix seconds).
    static constexpr int64_t kLatestTime = 4102444800;

    // Clamps `value` into low..high; says so as "<what> <old> set to <new>".
    template <class I>
    static void Clamp(I& value, I low, I high, std::string_view what,
                      std::vector<std::string>& mended) {
        if (value >= low && value <= high) return;
        const I was = value;
        value = std::clamp(value, low, high);
        mended.push_back(std::string(what) + " " + std::to_string(was) + " set to " +
                         std::to_string(value));
    }
    // Only the digits 0 to 9, at least one.
    static bool IsDecimal(std::string_view text);
    // `text` for a message: at most 40 characters.
    static std::string Shown(std::string_view text);
    // `state` when it is one of `known`, else `fallback` with a note.
    static void OneOf(std::string& state, std::initializer_list<const char*> known,
                      const char* fallback, std::string_view what,
                      std::vector<std::string>& mended);
};

}  // namespace Master

#pragma once

#include <cstdint>

namespace Master {

// The clock's persisted record.
struct GameTimeData {
    static constexpr int64_t kDefaultTime = 1555100000;

    int64_t time = kDefaultTime;  // last known clock time
    int64_t createTime = 0;       // first start
    int64_t playTime = 0;         // seconds played with a known clock
    int64_t loginTime = 0;        // carried in the stored format, never changed

    bool operator==(const GameTimeData&) const = default;
};

}  // namespace Master

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>

namespace Master {

// One step of a stored format change: rewrites a stored record of version n, as JSON, into
// version n + 1 (the loader then sets its "version" member to n + 1). May throw
// JsonReadError for a record it cannot lift.
using RecordUpgrade = void (*)(nlohmann::ordered_json& record);

// The stored format of a record type: the version this build writes (the record's "version"
// member; a record without that member is version 0) and the steps that lift older stored
// records, upgrades[n] turning version n into n + 1, so there are exactly `version` steps.
//
// A record type declares its format with `static Master::RecordFormat Format();` next to its
// field list; a type without it is version 0 with no steps. A format change raises the
// version (and the default of the record's "version" member) and appends its one step there.
struct RecordFormat {
    int version = 0;
    std::span<const RecordUpgrade> upgrades;
};

template <class T>
RecordFormat RecordFormatOf() {
    if constexpr (requires { T::Format(); }) {
        return T::Format();
    } else {
        return RecordFormat{};
    }
}

}  // namespace Master

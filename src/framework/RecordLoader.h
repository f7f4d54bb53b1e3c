#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/RecordFormat.h"

namespace Master {

class Setting;

// Reads stored records (Base64 of UTF-8 text) and keeps aside what the game must not use: a
// value that cannot be read (key + ".corrupt") and a record written by a newer version than
// this build knows (key + ".newer"). Both are logged as errors and the caller starts from a
// default record; the original stays under its key until the game writes its own record
// there. Copies aside are never written over: a value already kept is not kept twice, a
// different one goes under the next number (".corrupt2", ".newer2", ...).
class RecordLoader {
  public:
    enum class Result { Loaded, Corrupt, Newer };
    using ReadJson = std::function<void(const nlohmann::ordered_json&)>;
    using SeeText = std::function<void(const std::string&)>;

    // Loads the JSON record stored as `stored` (not empty) under `key`: decodes it, reads its
    // version (StoredVersion), lifts an older one through the format's upgrade steps and hands
    // the JSON to `read`, which throws JsonReadError when it does not fit. `seeText` sees the
    // decoded text first (logs). On Corrupt and Newer the value has been kept aside.
    static Result LoadJson(const std::string& key, const std::string& stored,
                           const RecordFormat& format, const ReadJson& read,
                           const SeeText& seeText = {});

    // What LoadJson makes of a stored record, keeping nothing aside and logging nothing: the
    // problem of a Corrupt one, the version of a Newer one.
    struct Reading {
        Result result = Result::Corrupt;
        std::string problem;
        int version = 0;
    };
    static Reading Read(const std::string& stored, const RecordFormat& format, const ReadJson& read,
                        const SeeText& seeText = {});

    // The text stored for a record under `key`, nothing when there is none. An empty text
    // (no record is ever written empty) or a value of another type (a number or bytes where
    // Base64 text belongs) is kept aside as a corrupt record and reads as none.
    static std::optional<std::string> StoredText(const std::string& key);

    // The version a JSON record was written with: its "version" member, 0 when it has none.
    // Throws JsonReadError when the member is not a non-negative integer.
    static int StoredVersion(const nlohmann::ordered_json& record);
    // Lifts a record of version `from` to the format's version, one step at a time.
    static void Upgrade(nlohmann::ordered_json& record, int from, const RecordFormat& format);

    // Keep a stored value aside and log why; they return the key it is kept under.
    static std::string KeepCorrupt(const std::string& key, const std::string& stored,
                                   const std::string& problem);
    // A record that loaded after values were mended (`mended` says which): the stored value
    // as it was goes to the ".corrupt" family.
    static std::string KeepMended(const std::string& key, const std::string& stored,
                                  const std::vector<std::string>& mended);
    static std::string KeepNewer(const std::string& key, const std::string& stored, int version,
                                 int knownVersion);
    // Stores `value` as a member of the family `copies` for `key` and flushes the store.
    static std::string KeepAside(const Setting& copies, const std::string& key,
                                 const std::string& value);
};

}  // namespace Master

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sdk::imp {

// The desktop SDK's remote values: the A/B content of each group and the region code that
// picks the currency. Unchanged, every group answers the stub's fixed record and the region is
// empty. A file (the launch option --remote) or a scenario's `remote` command changes single
// members; only the members the game reads are taken, each with the values that mean
// something to it, so a typing error is reported instead of silently changing nothing.
class RemoteValues {
  public:
    // The key of the region code, beside the "group.member" keys of the A/B values.
    static constexpr const char* kRegionKey = "region";

    // A file or value that does not fit; the message names the file (when there is one) and
    // the member.
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // One checked value.
    struct Change {
        std::string group;   // the A/B group; empty for the region
        std::string member;  // the group's member; empty for the region
        std::string value;   // compact JSON of an A/B value, or the region code
    };

    // Every group answers the fixed record; no region.
    RemoteValues() = default;

    // Reads a file: one JSON object whose members are A/B groups (objects of members) and
    // "region" (a country code). Throws Error naming the file and the member.
    static RemoteValues FromFile(const std::filesystem::path& file);
    // The same for a text; `source` names it in errors.
    static RemoteValues FromText(std::string_view text, const std::string& source);
    // One value as a script gives it: key "group.member" with a JSON number, or "region" with
    // a country code ("" for none). Throws Error naming the key.
    static Change Check(const std::string& key, const std::string& value);

    void Apply(const Change& change);
    // The group's content as one compact JSON object: the fixed record, with this group's
    // values in place of (or after) its members.
    std::string AbContent(const std::string& group) const;
    const std::string& region() const { return _region; }

  private:
    struct Group {
        std::string name;
        std::vector<std::pair<std::string, std::string>> members;  // member, JSON value
    };

    std::vector<Group> _groups;
    std::string _region;
};

}  // namespace Sdk::imp

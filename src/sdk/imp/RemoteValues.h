#pragma once

#include <filesystem>
#include <map>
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
    // The key of the network answer: "auto" (what the machine reports), "on" or "off".
    static constexpr const char* kNetworkKey = "network";

    // A file or value that does not fit; the message names the file (when there is one) and
    // the member.
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // One checked value.
    struct Change {
        std::string group;   // the A/B group; empty for the region and the network
        std::string member;  // the group's member; the key for the region and the network
        std::string value;   // compact JSON of an A/B value, the region code or the network
    };

    // Every group answers the fixed record; no region.
    RemoteValues() = default;

    // Reads a file: one JSON object whose members are A/B groups (objects of members) and
    // "region" (a country code) and "network" ("auto", "on", "off"). Throws Error naming the file
    // and the member.
    static RemoteValues FromFile(const std::filesystem::path& file);
    // The same for a text; `source` names it in errors.
    static RemoteValues FromText(std::string_view text, const std::string& source);
    // One value as a script gives it: key "group.member" with a JSON number, or "region" with
    // a country code ("" for none), or "network" with auto, on or off. Throws Error naming the key.
    static Change Check(const std::string& key, const std::string& value);

    void Apply(const Change& change);
    // The group's content as one compact JSON object: the fixed record, with this group's
    // values in place of (or after) its members.
    std::string AbContent(const std::string& group) const;
    const std::string& region() const { return _region; }
    // "auto", "on" or "off".
    const std::string& network() const { return _network; }

  private:
    std::string BuildAbContent(const std::string& group) const;

    struct Group {
        std::string name;
        std::vector<std::pair<std::string, std::string>> members;  // member, JSON value
    };

    std::vector<Group> _groups;
    // AbContent's texts by group: the game asks for them every second; Apply clears them.
    mutable std::map<std::string, std::string> _contentCache;
    std::string _region;
    std::string _network = "auto";
};

}  // namespace Sdk::imp

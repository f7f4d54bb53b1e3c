/*
 * Checks remote values from a JSON text or a single key and value against a rule table, then
 * answers the content of an A/B group as JSON text. Input becomes a Change, which FromText applies
 * at once and Check merely returns. Apply stores the value and empties the cache. AbContent lays a
 * group's stored members over the fixed defaults and keeps the result until the next Apply.
 */
#include "sdk/imp/RemoteValues.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/JsonReadError.h"
#include "framework/JsonText.h"
#include "sdk/RemoteKeys.h"
#include "sdk/imp/ABTestContent.h"

namespace Sdk::imp {
namespace {

using Json = nlohmann::ordered_json;
using K = RemoteKeys;

enum class Kind {
    Switch,  // 1 off, 2 on
    Whole,   // a whole number in [min, max]
    Ratio,   // a chance from 0 to 1
};

struct Rule {
    const char* group;
    const char* member;
    Kind kind;
    // The range is read for Whole alone; rules of the other kinds leave both ends at 0.
    int64_t min = 0;
    int64_t max = 0;
};

// Widened to 64 bits so that a value just outside the 32-bit range can be compared instead of
// wrapping.
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// Every member the game reads, by group, in the order the README lists them.
const Rule kRules[] = {
    {K::GROUP_EID, K::MONEY, Kind::Switch},
    {K::GROUP_EVALUATE, K::RATE, Kind::Switch},
    {K::GROUP_FUNC_CTRL, K::ONLINE, Kind::Switch},
    {K::GROUP_FUNC_CTRL, K::AMAZON, Kind::Switch},
    {K::GROUP_FUNC_CTRL, K::UNLOCK_CAT_CASH, Kind::Whole, 1, 2},
    {K::GROUP_FUNC_CTRL, K::BOX_SHOW_RATIO, Kind::Ratio},
    {K::GROUP_FUNC_CTRL, K::MERGE_CASH_SHOW_RATIO, Kind::Ratio},
    {K::GROUP_FUNC_CTRL, K::SW_PUZZLE_SHOW_RATIO, Kind::Ratio},
    {K::GROUP_FUNC_CTRL, K::UFO_CD, Kind::Whole, 0, 86400},
    {K::GROUP_FUNC_CTRL, K::BOX_FULL, Kind::Whole, 0, 1000},
    {K::GROUP_FUNC_CTRL, K::MERGE_CASH_FULL, Kind::Whole, 0, 1000},
    {K::GROUP_FUNC_CTRL, K::ONLINE_FULL, Kind::Whole, 0, 1000},
    {K::GROUP_AUDIT_MODE, K::AUDIT_MODE, Kind::Switch},
    {K::GROUP_SHIWU, K::LUCKY_GIFT_STATE, Kind::Whole, 0, 1},
    {K::GROUP_SHIWU, K::LUCKY_GIFT_OPEN, Kind::Whole, kIntMin, kIntMax},
};

// A group has to be listed here as well as in kRules, because CheckMember asks IsGroup before it
// looks for a rule.
const char* const kGroups[] = {K::GROUP_EID, K::GROUP_EVALUATE, K::GROUP_FUNC_CTRL, K::GROUP_SHIWU,
                               K::GROUP_AUDIT_MODE};

bool IsGroup(const std::string& name) {
    return std::any_of(std::begin(kGroups), std::end(kGroups),
                       [&](const char* g) { return name == g; });
}

// Every group can end with a comma because the two plain keys follow; they stand beside the groups
// at the top level of the JSON.
std::string GroupList() {
    std::string out;
    for (const char* g : kGroups)
        out += std::string(g) + ", ";
    return out + RemoteValues::kRegionKey + ", " + RemoteValues::kNetworkKey;
}

std::string MemberList(const std::string& group) {
    std::string out;
    for (const Rule& r : kRules) {
        if (group != r.group) continue;
        if (!out.empty()) out += ", ";
        out += r.member;
    }
    return out;
}

// The pointer leads into the static table and needs no freeing; null means the group has no such
// member.
const Rule* FindRule(const std::string& group, const std::string& member) {
    for (const Rule& r : kRules) {
        if (group == r.group && member == r.member) return &r;
    }
    return nullptr;
}

// The A/B value as compact JSON, or an Error naming `key`.
std::string CheckValue(const Rule& rule, const Json& value, const std::string& key) {
    // Made before the checks because the same text serves the error message and, when the value
    // passes, the result.
    const std::string shown = Master::JsonText::Dump(value);
    auto fail = [&](const std::string& want) {
        return RemoteValues::Error(key + ": must be " + want + ", not " + shown);
    };
    switch (rule.kind) {
        case Kind::Switch:
            // The type test comes first, since reading a text as a number would throw the JSON
            // library's own exception. 2.0 is refused too, as it is not stored as an integer.
            if (!value.is_number_integer() ||
                (value.get<int64_t>() != K::SWITCH_OFF && value.get<int64_t>() != K::SWITCH_ON))
                throw fail("1 (off) or 2 (on)");
            break;
        case Kind::Whole: {
            const std::string want = "a whole number from " + std::to_string(rule.min) + " to " +
                                     std::to_string(rule.max);
            if (!value.is_number_integer()) throw fail(want);
            // A large unsigned number does not fit int64_t; it is out of range either way.
            if (value.is_number_unsigned() &&
                value.get<uint64_t>() > static_cast<uint64_t>(rule.max))
                throw fail(want);
            // The unsigned test has to come before this read: 18446744073709551615 would turn into
            // -1 here, which a range with a negative minimum accepts. It casts the maximum to
            // unsigned, so a rule's maximum must not be negative.
            const int64_t v = value.get<int64_t>();
            if (v < rule.min || v > rule.max) throw fail(want);
            break;
        }
        case Kind::Ratio:
            // Both ends are allowed, and the whole numbers 0 and 1 pass as well as fractions.
            if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1.0)
                throw fail("a number from 0 to 1");
            break;
    }
    return shown;
}

// A country code: two letters, or empty for none.
std::string CheckRegion(const std::string& code, const std::string& shown) {
    // This holds for an empty text too, so the length decides below: "US" and "us" pass, "USA" and
    // "U1" do not. The case is kept as given.
    const bool letters = std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    if (!(code.empty() || (code.size() == 2 && letters)))
        throw RemoteValues::Error(std::string(RemoteValues::kRegionKey) +
                                  ": must be a two-letter country code such as \"US\" (or \"\" "
                                  "for none), not " +
                                  shown);
    return code;
}

// What the desktop answers when asked for the network.
std::string CheckNetwork(const std::string& value) {
    if (value != "auto" && value != "on" && value != "off")
        throw RemoteValues::Error(std::string(RemoteValues::kNetworkKey) +
                                  ": must be \"auto\", \"on\" or \"off\", not \"" + value + "\"");
    return value;
}

// Checks a member of a group; `key` is "group.member".
RemoteValues::Change CheckMember(const std::string& group, const std::string& member,
                                 const Json& value) {
    const std::string key = group + "." + member;
    // The group is tested before the member, so a wrong group name gets the list of groups and not
    // an empty list of members.
    if (!IsGroup(group))
        throw RemoteValues::Error(group + ": unknown group (groups: " + GroupList() + ")");
    const Rule* rule = FindRule(group, member);
    if (!rule)
        throw RemoteValues::Error(key + ": the game reads no such member of " + group +
                                  " (members: " + MemberList(group) + ")");
    return RemoteValues::Change{group, member, CheckValue(*rule, value, key)};
}

}  // namespace

RemoteValues RemoteValues::FromFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    // With the error code, a path that cannot be examined ends in an Error like a missing file,
    // not in a filesystem exception.
    if (!std::filesystem::is_regular_file(file, ec)) throw Error(name + ": no such file");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened shows up here, through the stream's fail bit. An empty file
    // goes on to the parser as empty text.
    if (!in.good() && !in.eof()) throw Error(name + ": cannot be read");
    return FromText(text.str(), name);
}

RemoteValues RemoteValues::FromText(std::string_view text, const std::string& source) {
    Json j;
    try {
        j = Master::JsonText::Parse(text);
    } catch (const Master::JsonReadError& e) {
        // Turned into Error, so a caller handles bad JSON and bad values through one type.
        throw Error(source + ": " + e.what());
    }
    if (!j.is_object())
        throw Error(source + ": must hold one JSON object of A/B groups and \"" + kRegionKey +
                    "\"");
    // Filled locally and returned at the end, so an error halfway never hands out a partly filled
    // set.
    RemoteValues values;
    try {
        for (const auto& [key, value] : j.items()) {
            if (key == kRegionKey) {
                if (!value.is_string())
                    throw Error(key + ": must be a two-letter country code such as \"US\", not " +
                                Master::JsonText::Dump(value));
                // The empty group name marks a top-level key; Apply relies on it to tell the
                // region and network from group members.
                values.Apply(
                    Change{{},
                           kRegionKey,
                           CheckRegion(value.get<std::string>(), Master::JsonText::Dump(value))});
                continue;
            }
            if (key == kNetworkKey) {
                if (!value.is_string())
                    throw Error(key + ": must be \"auto\", \"on\" or \"off\", not " +
                                Master::JsonText::Dump(value));
                values.Apply(Change{{}, kNetworkKey, CheckNetwork(value.get<std::string>())});
                continue;
            }
            // CheckMember tests the group as well, but it runs once per member, so an unknown
            // group holding an empty object would get through without this line.
            if (!IsGroup(key)) throw Error(key + ": unknown group (groups: " + GroupList() + ")");
            if (!value.is_object())
                throw Error(key + ": must be an object of members (members: " + MemberList(key) +
                            ")");
            for (const auto& [member, v] : value.items())
                values.Apply(CheckMember(key, member, v));
        }
    } catch (const Error& e) {
        // The inner messages name the key but not where it came from; the source is put in front
        // here, once for all of them.
        throw Error(source + ": " + e.what());
    }
    return values;
}

RemoteValues::Change RemoteValues::Check(const std::string& key, const std::string& value) {
    if (key == kRegionKey) {
        // Two typed quote characters mean no region, the same as an empty value.
        const std::string code = value == "\"\"" ? std::string() : value;
        return Change{{}, kRegionKey, CheckRegion(code, "\"" + value + "\"")};
    }
    if (key == kNetworkKey) return Change{{}, kNetworkKey, CheckNetwork(value)};
    // Only the first dot splits: "a.b.c" gives group "a" and member "b.c".
    const size_t dot = key.find('.');
    if (dot == std::string::npos)
        throw Error(key + ": not a remote key (group.member, " + kRegionKey + " or " + kNetworkKey +
                    "; groups: " + GroupList() + ")");
    const std::string group = key.substr(0, dot);
    const std::string member = key.substr(dot + 1);
    Json parsed;
    try {
        // The text 2 parses as a number and can pass a Switch rule, while the bare word on is not
        // JSON and is refused as a string.
        parsed = Json::parse(value);
    } catch (const nlohmann::json::exception&) {
        // Not JSON: checked as the text it is, so the error says what was wanted.
        parsed = Json(value);
    }
    return CheckMember(group, member, parsed);
}

void RemoteValues::Apply(const Change& change) {
    // Emptied on every change, or AbContent would go on answering with text built from the old
    // values.
    _contentCache.clear();
    // Any member name other than the network key lands in the region, so a Change without a group
    // must hold one of those two keys.
    if (change.group.empty()) {
        (change.member == kNetworkKey ? _network : _region) = change.value;
        return;
    }
    auto group = std::find_if(_groups.begin(), _groups.end(),
                              [&](const Group& g) { return g.name == change.group; });
    // insert returns the position of the new group, so the code below works the same for a new and
    // an existing one.
    if (group == _groups.end()) group = _groups.insert(_groups.end(), Group{change.group, {}});
    // Setting a member again overwrites it in place, so the last change wins and no name is stored
    // twice.
    for (auto& [member, value] : group->members) {
        if (member == change.member) {
            value = change.value;
            return;
        }
    }
    group->members.emplace_back(change.member, change.value);
}

std::string RemoteValues::AbContent(const std::string& group) const {
    auto cached = _contentCache.find(group);
    if (cached != _contentCache.end()) return cached->second;
    return _contentCache[group] = BuildAbContent(group);
}

std::string RemoteValues::BuildAbContent(const std::string& group) const {
    const std::string fixed = ToJsonText(ABTestContent{});
    auto it = std::find_if(_groups.begin(), _groups.end(),
                           [&](const Group& g) { return g.name == group; });
    // A group without stored members, even an unknown name, gets the defaults and no error.
    if (it == _groups.end()) return fixed;
    Json content = Master::JsonText::Parse(fixed);
    // Values are stored as JSON text, so parsing gives back their type: "2" becomes the number 2.
    // A member named like a default replaces it, and any other is added after the defaults.
    for (const auto& [member, value] : it->members)
        content[member] = Json::parse(value);
    return Master::JsonText::Dump(content);
}

}  // namespace Sdk::imp

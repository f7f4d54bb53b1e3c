/*
 * Checks how remote values are read from a file or a script and turned into the text that the A/B
 * groups answer. A value passes the same rules on both paths: FromText() takes a whole JSON
 * object, while Check() takes one key with its value and returns a change for Apply(). Refused
 * input is reported by an exception, which two small helpers turn into text so that tables can
 * compare it. The tests also fix the member order of the record, because its text is compared
 * character by character.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/imp/RemoteValues.h"

namespace {

using Sdk::imp::RemoteValues;

// The tests compare this as text, so member order and the lack of spaces count as much as the
// values.
constexpr const char* kFixed =
    R"({"lucky_gold_state":1,"fun_rate_state":1,"lucky_gift_state":1,"lucky_gift_open":3,)"
    R"("merge_amazon":1,"online_bouns":1,"audit_mode_switch":2})";

// The error's text, or "" when there was none.
std::string ErrorOf(const std::string& text) {
    // The name given here is not opened as a file; it only labels the errors, and the table of
    // malformed files checks that label. An exception of another type is not caught and fails the
    // test.
    try {
        RemoteValues::FromText(text, "my-remote.json");
    } catch (const RemoteValues::Error& e) {
        return e.what();
    }
    return "";
}

// The same for a single script value. The returned change is dropped, as only acceptance or
// refusal matters here.
std::string CheckError(const std::string& key, const std::string& value) {
    try {
        RemoteValues::Check(key, value);
    } catch (const RemoteValues::Error& e) {
        return e.what();
    }
    return "";
}

TEST(RemoteValuesTest, WithoutChangesEveryGroupAnswersTheFixedRecord) {
    const RemoteValues values;
    // "anything" is no known group and still gets the record: asking is lenient, while naming an
    // unknown group in a file is an error.
    for (const char* group : {"fun_eid", "fun_game", "fun_shiwu", "anything"})
        EXPECT_EQ(values.AbContent(group), kFixed) << group;
    EXPECT_EQ(values.region(), "");
    EXPECT_EQ(RemoteValues::FromText("{}", "f").AbContent("fun_eid"), kFixed);
}

TEST(RemoteValuesTest, AFileChangesOnlyTheMembersItNamesInTheirOwnGroup) {
    const RemoteValues values = RemoteValues::FromText(R"({
        "fun_eid": {"lucky_gold_state": 2},
        "fun_game": {"box_show_ratio": 0.5, "online_bouns": 2, "ufo_cd": 30},
        "region": "id"
    })",
                                                       "f");
    // ordered_json keeps the members as they stand in the text. The plain json type would sort
    // them by name and hide a wrong order.
    const auto eid = nlohmann::ordered_json::parse(values.AbContent("fun_eid"));
    EXPECT_EQ(eid["lucky_gold_state"], 2);
    EXPECT_EQ(eid["fun_rate_state"], 1);
    // Still seven members, so the changed value replaced the old one and was not added as a second
    // entry.
    EXPECT_EQ(eid.size(), 7u);

    // A member the fixed record lacks comes after its members; the record's order stays.
    const auto game = nlohmann::ordered_json::parse(values.AbContent("fun_game"));
    EXPECT_EQ(game["online_bouns"], 2);
    EXPECT_EQ(game["lucky_gold_state"], 1);  // fun_eid's change is fun_eid's alone
    EXPECT_DOUBLE_EQ(game["box_show_ratio"].get<double>(), 0.5);
    EXPECT_EQ(game["ufo_cd"], 30);
    std::vector<std::string> members;
    for (const auto& [key, value] : game.items())
        members.push_back(key);
    // The record's seven members come first and the two it lacks follow. online_bouns was changed
    // too but keeps its sixth place, because a known member is replaced where it stands.
    EXPECT_EQ(members,
              (std::vector<std::string>{"lucky_gold_state", "fun_rate_state", "lucky_gift_state",
                                        "lucky_gift_open", "merge_amazon", "online_bouns",
                                        "audit_mode_switch", "box_show_ratio", "ufo_cd"}));

    EXPECT_EQ(values.AbContent("fun_rate"), kFixed);
    EXPECT_EQ(values.region(), "id");
}

TEST(RemoteValuesTest, ALaterChangeReplacesTheValue) {
    RemoteValues values;
    // Check() only validates and builds the change; nothing happens to the values until Apply()
    // stores it.
    values.Apply(RemoteValues::Check("fun_eid.lucky_gold_state", "2"));
    // Asked in between: the content given out is not kept past the next change.
    EXPECT_NE(values.AbContent("fun_eid"), kFixed);
    values.Apply(RemoteValues::Check("fun_eid.lucky_gold_state", "1"));
    // Setting the default value again gives exactly the original text, so a changed member leaves
    // no trace in the order or the format.
    EXPECT_EQ(values.AbContent("fun_eid"), kFixed);
    values.Apply(RemoteValues::Check("region", "BR"));
    EXPECT_EQ(values.region(), "BR");
    values.Apply(RemoteValues::Check("region", "\"\""));
    EXPECT_EQ(values.region(), "");
    // The network answer and the region are kept apart.
    EXPECT_EQ(values.network(), "auto");
    values.Apply(RemoteValues::Check("network", "off"));
    EXPECT_EQ(values.network(), "off");
    EXPECT_EQ(values.region(), "");
}

TEST(RemoteValuesTest, AMalformedFileIsRefusedNamingTheFileAndTheMember) {
    struct Case {
        const char* name;
        const char* text;
        // Fragments that must all occur in the message, in no particular order. This leaves the
        // wording around them free to change.
        std::vector<std::string> says;
    };
    // The rows go from broken JSON through wrong structure to wrong values. A switch must be the
    // number 1 or 2, so the text "2" and true are both refused without conversion.
    // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1 if
    // narrowed to a signed one, so the range has to be checked on the full value. The sweepstakes
    // switch runs from 0 to 1, which makes 2 an error there although it means "on" elsewhere.
    const Case cases[] = {
        {"bad JSON", "{\"fun_eid\": {\"lucky_gold_state\": 2,}}", {"line 1", "malformed JSON"}},
        {"not an object", "[1, 2]", {"one JSON object"}},
        {"unknown group", R"({"fun_money": {}})", {"fun_money: unknown group", "fun_eid"}},
        {"group not an object", R"({"fun_game": 2})", {"fun_game: must be an object"}},
        {"member of another group",
         R"({"fun_game": {"lucky_gold_state": 2}})",
         {"fun_game.lucky_gold_state", "no such member", "online_bouns"}},
        {"switch as text",
         R"({"fun_eid": {"lucky_gold_state": "2"}})",
         {"fun_eid.lucky_gold_state", "1 (off) or 2 (on)", "\"2\""}},
        {"switch as bool",
         R"({"fun_rate": {"fun_rate_state": true}})",
         {"fun_rate.fun_rate_state"}},
        {"switch out of range",
         R"({"audit_mode": {"audit_mode_switch": 0}})",
         {"audit_mode.audit_mode_switch", "not 0"}},
        {"whole number as a fraction",
         R"({"fun_game": {"ufo_cd": 2.5}})",
         {"fun_game.ufo_cd", "whole number"}},
        {"whole number too large",
         R"({"fun_game": {"box_full": 18446744073709551615}})",
         {"fun_game.box_full", "from 0 to 1000"}},
        {"negative cool-down", R"({"fun_game": {"ufo_cd": -1}})", {"fun_game.ufo_cd"}},
        {"chance above 1",
         R"({"fun_game": {"merge_cash_show_ratio": 1.5}})",
         {"fun_game.merge_cash_show_ratio", "from 0 to 1"}},
        {"sweepstakes switch 2",
         R"({"fun_shiwu": {"lucky_gift_state": 2}})",
         {"fun_shiwu.lucky_gift_state", "from 0 to 1"}},
        {"region as a number", R"({"region": 5})", {"region", "country code", "not 5"}},
        {"region of three letters", R"({"region": "USA"})", {"region", "\"USA\""}},
        {"network as a bool", R"({"network": true})", {"network", "not true"}},
        {"network of another word", R"({"network": "down"})", {"network", "\"down\""}},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Stops at the first row that was accepted, since an empty message has nothing more to
        // check.
        ASSERT_NE(error, "") << c.name;
        // rfind() with start 0 can match only at the very beginning, so this tests that the
        // message starts with the file's name.
        EXPECT_EQ(error.rfind("my-remote.json: ", 0), 0u) << c.name << ": " << error;
        for (const auto& part : c.says)
            EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
    }
}

TEST(RemoteValuesTest, AMissingFileIsNamed) {
    // The path is only composed and nothing is created there, so the test relies on no such file
    // being present.
    const auto missing = std::filesystem::temp_directory_path() / "mewvale-no-such-remote.json";
    try {
        RemoteValues::FromFile(missing);
        // Reached only when FromFile() returns without throwing.
        FAIL() << "a missing file was read";
    } catch (const RemoteValues::Error& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
}

TEST(RemoteValuesTest, ScriptValuesAreCheckedAsInAFile) {
    struct Case {
        const char* key;
        const char* value;
        const char* says;  // nullptr: accepted
    };
    // The value arrives as plain text. "2" is read as a number, whereas on and jp are not JSON and
    // count as words, so on is refused for a switch but jp fits a region. A key needs both group
    // and member, which is why "fun_eid" alone is refused. The messages must name the accepted
    // values, so that a script's writer can correct the line.
    const Case cases[] = {
        {"fun_eid.lucky_gold_state", "2", nullptr},
        {"fun_game.sw_puzzle_show_ratio", "0.25", nullptr},
        {"fun_shiwu.lucky_gift_open", "4", nullptr},
        {"region", "jp", nullptr},
        {"region", "\"\"", nullptr},
        {"fun_eid.lucky_gold_state", "on", "1 (off) or 2 (on), not \"on\""},
        {"fun_eid.lucky_gold_state", "3", "not 3"},
        {"fun_eid", "2", "not a remote key"},
        {"fun_cash.open", "2", "fun_cash: unknown group"},
        {"fun_rate.rate", "2", "no such member"},
        {"region", "Japan", "two-letter country code"},
        {"network", "off", nullptr},
        {"network", "auto", nullptr},
        {"network", "down", "\"auto\", \"on\" or \"off\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        const std::string error = CheckError(c.key, c.value);
        // Accepted rows end here, because searching for a null pointer below would be undefined
        // behaviour.
        if (!c.says) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace

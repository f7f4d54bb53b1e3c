/*
 * Turns the exported preferences into a one-line code and back. Export wraps them as JSON,
 * Base64URL and a checksum; Decode undoes these layers from the outside in and hands back either a
 * complete Save or a Failure, without touching a store. Only Replace writes values, and Apply puts
 * a backup before it. Stage leaves a code in the data folder, where ApplyStaged picks it up and
 * runs it through Decode and Apply.
 */
#include "features/transfer/SaveTransfer.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "economy/records/AchievementData.h"
#include "economy/records/AdData.h"
#include "economy/records/GameData.h"
#include "economy/records/RedeemData.h"
#include "economy/records/TaskData.h"
#include "economy/records/UnlockRedeemData.h"
#include "framework/Base64.h"
#include "framework/RecordLoader.h"
#include "framework/SDataOption.h"
#include "framework/Settings.h"
#include "platform/assets/ZipWriter.h"
#include "platform/engine/WholeFile.h"
#include "platform/prefs/PrefsStore.h"
#include "sweepstakes/data/SwSaveData.h"

namespace Presenter {
namespace {
using Master::Settings;
using json = nlohmann::json;

constexpr std::string_view kPrefix = "MEWVALE";
// Far above any real save (a few kilobytes); keeps a pasted novel from being decoded.
constexpr size_t kMaxCodeLength = 4 * 1024 * 1024;

// Base64URL without padding: the code has no '+', '/' or '=' to trip up chat apps and links.
std::string ToUrlAlphabet(std::string text) {
    // The padding can go because FromUrlAlphabet works it out again from the length: "TQ=="
    // travels as "TQ".
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

std::optional<std::string> FromUrlAlphabet(std::string_view text) {
    std::string standard(text);
    for (char& c : standard) {
        if (c == '-') {
            c = '+';
        } else if (c == '_') {
            c = '/';
        } else if (c == '+' || c == '/' || c == '=') {
            // ToUrlAlphabet never leaves these characters in a body, so a text with them was not
            // made by Export.
            return std::nullopt;
        }
    }
    // Base64 comes in groups of four, so a body of 6 characters gets two '=' back.
    while (standard.size() % 4 != 0)
        standard.push_back('=');
    return Master::Base64::Decode(standard);
}

std::string Hex32(uint32_t value) {
    // Eight digits and the closing zero. The leading zeros matter, since Decode expects exactly
    // eight: 0x1a2b becomes "00001a2b".
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", value);
    return buf;
}

// Export, Decode and Replace all ask this one question, so the keys written into a code are the
// same ones that are read from it and cleared before loading. Keys without a declared setting, and
// settings that are families, are left out.
bool IsExported(const Master::Setting* setting) {
    return setting != nullptr && !setting->isFamily();
}

// The record stored under `key`, read as the game's start reads it (versions, known members,
// its own rules); throws when that start would set it aside.
template <class Record>
Record ReadRecord(const SaveTransfer::Value& value) {
    // The type comes from the code itself, so a record's key may arrive with a number under it.
    if (value.type != SaveTransfer::Value::Type::String)
        throw std::runtime_error(value.key + ": not a stored record");
    Master::SDataOption<Record> option(value.key);
    // The option serves only as a reader here: the record is parsed into it and copied out, and
    // the caller's store is not involved.
    const auto reading = Master::RecordLoader::Read(
        value.s, option.format(), [&option](const auto& record) { option.FromJson(record); });
    // Told apart from the other failures so that the message can name the version found.
    if (reading.result == Master::RecordLoader::Result::Newer)
        throw std::runtime_error(value.key + ": written by a newer version (" +
                                 std::to_string(reading.version) + ")");
    if (reading.result != Master::RecordLoader::Result::Loaded)
        throw std::runtime_error(value.key + ": " + reading.problem);
    return *option;
}

// Apart from the game record, which fills the preview, the records are read only for the exception
// a bad one throws. Declared values that are not records pass unchecked. A save without a game
// record is accepted too, and its preview keeps level 1 and gold "0".
void CheckRecords(SaveTransfer::Save& save) {
    for (const auto& value : save.values) {
        const std::string& key = value.key;
        if (key == Settings::GameDataRecord.key()) {
            const auto game = ReadRecord<SaveData::GameData>(value);
            save.preview.level = game.maxUnlockCatId;
            save.preview.gold = game.gold;
        } else if (key == Settings::AdDataRecord.key()) {
            ReadRecord<SaveData::AdData>(value);
        } else if (key == Settings::TaskDataRecord.key()) {
            ReadRecord<SaveData::TaskData>(value);
        } else if (key == Settings::AchievementDataRecord.key()) {
            ReadRecord<SaveData::AchievementData>(value);
        } else if (key == Settings::RedeemDataRecord.key()) {
            ReadRecord<SaveData::RedeemData>(value);
        } else if (key == Settings::UnlockRedeemDataRecord.key()) {
            ReadRecord<SaveData::UnlockRedeemData>(value);
        } else if (key == Settings::SwSaveDataRecord.key()) {
            ReadRecord<Real::data::SwSaveData>(value);
        }
    }
}
}  // namespace

std::string SaveTransfer::Export(Platform::PrefsStore& store, int64_t now) {
    json values = json::array();
    for (const auto& entry : store.Entries()) {
        if (!IsExported(Settings::Find(entry.key))) continue;
        json v{{"k", entry.key}};
        switch (entry.type) {
            case Platform::PrefsStore::ValueType::Int:
                v["t"] = "i";
                v["v"] = store.GetInt(entry.key);
                break;
            case Platform::PrefsStore::ValueType::Float:
                v["t"] = "f";
                v["v"] = store.GetFloat(entry.key);
                break;
            case Platform::PrefsStore::ValueType::String:
                v["t"] = "s";
                v["v"] = store.GetString(entry.key);
                break;
        }
        values.push_back(std::move(v));
    }
    const json payload{{"format", kFormat}, {"exported", now}, {"values", std::move(values)}};
    // The checksum is taken over this encoded text and not over the JSON, so Decode can test it
    // before it decodes or parses anything.
    const std::string body = ToUrlAlphabet(Master::Base64::Encode(payload.dump()));
    return std::string(kPrefix) + std::to_string(kFormat) + "." + body + "." +
           Hex32(Platform::ZipWriter::Crc32(body));
}

std::variant<SaveTransfer::Save, SaveTransfer::Failure> SaveTransfer::Decode(
    std::string_view code) {
    // isspace is undefined for negative values, hence the cast: bytes of UTF-8 text may be
    // negative as plain char.
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front())))
        code.remove_prefix(1);
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back())))
        code.remove_suffix(1);
    if (code.empty()) return Failure{Refusal::Empty, "the code is empty"};
    if (code.size() > kMaxCodeLength || !code.starts_with(kPrefix))
        return Failure{Refusal::NotACode, "this is not a Mewvale save code"};

    const size_t firstDot = code.find('.');
    const size_t lastDot = code.rfind('.');
    // Without a dot the length here wraps to a huge number and substr simply runs to the end; the
    // npos test below then refuses the code. The prefix test above guarantees that the start lies
    // within the text.
    const std::string_view formatText = code.substr(kPrefix.size(), firstDot - kPrefix.size());
    int format = 0;
    // Six digits at most keep the number below 1000000, so the loop cannot overflow an int.
    if (firstDot == std::string_view::npos || formatText.empty() || formatText.size() > 6)
        return Failure{Refusal::NotACode, "this is not a Mewvale save code"};
    for (char c : formatText) {
        if (c < '0' || c > '9')
            return Failure{Refusal::NotACode, "this is not a Mewvale save code"};
        format = format * 10 + (c - '0');
    }
    // Comes before the checks of body and checksum, so a newer code is reported as newer even if
    // the rest of its layout differs.
    if (format > kFormat)
        return Failure{Refusal::Newer, "the code was made by a newer version of the game (format " +
                                           std::to_string(format) + ")"};
    // A code cut short loses its checksum first: that is damage, not a foreign text.
    if (lastDot == firstDot || code.size() - lastDot - 1 != 8)
        return Failure{Refusal::Damaged, "the code is incomplete"};
    // In "MEWVALE1.abc.0123abcd" the dots are at 8 and 12 and the length is 21: 21 - 12 - 1 leaves
    // 8 checksum digits, and the body is the 3 characters from 9 on.
    const std::string_view body = code.substr(firstDot + 1, lastDot - firstDot - 1);
    // Compared as text, so the digits must be lowercase, as Hex32 writes them.
    if (Hex32(Platform::ZipWriter::Crc32(body)) != code.substr(lastDot + 1))
        return Failure{Refusal::Damaged, "the code is damaged (its checksum does not match)"};

    Save save;
    // A missing member, a wrong JSON type and a record that does not read all throw, and all end
    // as Unreadable. The half-filled save is dropped with them.
    try {
        const auto text = FromUrlAlphabet(body);
        if (!text) throw std::runtime_error("the payload is not Base64");
        const json payload = json::parse(*text, nullptr, true, false);
        // The checksum covers only the body, so a changed number in the label shows up here.
        if (payload.at("format").get<int>() != format)
            throw std::runtime_error("the payload's format differs from its label");
        save.preview.exportedAt = payload.at("exported").get<int64_t>();
        for (const auto& v : payload.at("values")) {
            Value value;
            value.key = v.at("k").get<std::string>();
            // Skipped before its type is looked at, so an undeclared key cannot get the whole code
            // refused.
            if (!IsExported(Settings::Find(value.key))) continue;
            const std::string type = v.at("t").get<std::string>();
            if (type == "i") {
                value.type = Value::Type::Int;
                value.i = v.at("v").get<int32_t>();
            } else if (type == "f") {
                value.type = Value::Type::Float;
                value.f = v.at("v").get<double>();
            } else if (type == "s") {
                value.type = Value::Type::String;
                value.s = v.at("v").get<std::string>();
            } else {
                throw std::runtime_error(value.key + ": unknown value type \"" + type + "\"");
            }
            save.values.push_back(std::move(value));
        }
        // Runs before the save is returned, so a bad record is found while the player's store is
        // still as it was.
        CheckRecords(save);
    } catch (const std::exception& e) {
        return Failure{Refusal::Unreadable,
                       std::string("the save in the code cannot be read: ") + e.what()};
    }
    return save;
}

void SaveTransfer::Replace(Platform::PrefsStore& store, const Save& save) {
    // Deleting first matters for keys the save does not have: they would otherwise keep their old
    // values and mix two saves.
    for (const auto& entry : store.Entries()) {
        if (IsExported(Settings::Find(entry.key))) store.DeleteKey(entry.key);
    }
    for (const auto& value : save.values) {
        switch (value.type) {
            case Value::Type::Int:
                store.SetInt(value.key, static_cast<int>(value.i));
                break;
            case Value::Type::Float:
                store.SetFloat(value.key, static_cast<float>(value.f));
                break;
            case Value::Type::String:
                store.SetString(value.key, value.s);
                break;
        }
    }
    store.Flush();
}

std::string SaveTransfer::Describe(const Failure& failure) {
    return failure.detail;
}

bool SaveTransfer::Stage(const std::filesystem::path& dataDir, const std::string& code) {
    // The result of WholeFile::Replace tests true on failure, hence the negation. The code is
    // stored as given; ApplyStaged decodes it.
    return !Platform::WholeFile::Replace(dataDir / kStagedFile, code);
}

std::filesystem::path SaveTransfer::Apply(const std::filesystem::path& dataDir, const Save& save,
                                          int64_t now) {
    Platform::PrefsStore store(dataDir);
    // Has to come before Replace, whose first step deletes the exported keys.
    auto backup = store.Backup(now);
    Replace(store, save);
    return backup;
}

std::optional<std::string> SaveTransfer::ApplyStaged(const std::filesystem::path& dataDir,
                                                     int64_t now) {
    const auto file = dataDir / kStagedFile;
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as no waiting code instead of
    // throwing during the start.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the rename or removal below, which Windows can refuse for an open file.
    in.close();
    const auto decoded = Decode(code);
    if (const auto* failure = std::get_if<Failure>(&decoded)) {
        auto kept = file;
        kept += ".refused";
        // Under the new name the file is no longer found by the next start, so a bad code is
        // reported once and not at every start.
        std::filesystem::rename(file, kept, ec);
        return "the save code waiting to be loaded was not loaded (" + failure->detail +
               "); it is kept in " + kept.string();
    }
    const auto& save = std::get<Save>(decoded);
    const auto backup = Apply(dataDir, save, now);
    // Removed only after Apply has returned: if the game ends before that, the code still waits
    // and the next start loads it again.
    std::filesystem::remove(file, ec);
    return "loaded the save code (cat level " + std::to_string(save.preview.level) +
           "); the save it replaced is backed up in " + backup.string();
}

}  // namespace Presenter

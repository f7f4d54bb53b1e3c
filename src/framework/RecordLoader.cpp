/*
 * Turns stored record text into JSON of the current format and puts a copy of unusable values
 * under another key. StoredText filters out values that are no text at all; LoadJson then passes
 * the text to Read, which decodes, parses, upgrades and hands over the record without touching the
 * store. Only afterwards does LoadJson act on the outcome, through KeepNewer or KeepCorrupt, which
 * both end in KeepAside. Because of this split, Read can also be used alone to examine a record
 * without side effects.
 */
#include "framework/RecordLoader.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/Base64.h"
#include "framework/JsonFields.h"
#include "framework/JsonReadError.h"
#include "framework/JsonText.h"
#include "framework/Setting.h"
#include "framework/Settings.h"
#include "framework/Utf8.h"
#include "framework/Util.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace Master {

RecordLoader::Reading RecordLoader::Read(const std::string& stored, const RecordFormat& format,
                                         const ReadJson& read, const SeeText& seeText) {
    // A Reading starts out as Corrupt, so a path that only fills in the problem already reports
    // the right result; Loaded and Newer have to be set explicitly.
    Reading reading;
    if (auto bytes = Base64::Decode(stored); !bytes) {
        reading.problem = "not Base64";
    } else if (!Utf8::IsValid(*bytes)) {
        reading.problem = "not UTF-8";
    } else {
        // Called before parsing, so the text is seen even when it turns out not to be valid JSON.
        if (seeText) seeText(*bytes);
        try {
            nlohmann::ordered_json record = JsonText::Parse(*bytes);
            reading.version = StoredVersion(record);
            // Checked before Upgrade because the steps only lead upwards: with a format of version
            // 2, a record of version 3 has no way back and must not reach the reader.
            if (reading.version > format.version) {
                reading.result = Result::Newer;
                return reading;
            }
            Upgrade(record, reading.version, format);
            read(record);
            // Set only once the reader has returned. If it throws halfway, the result stays
            // Corrupt, and whatever the reader had already filled in must not be used by the
            // caller.
            reading.result = Result::Loaded;
        } catch (const JsonReadError& e) {
            reading.problem = e.what();
        } catch (const nlohmann::ordered_json::exception& e) {
            // An upgrade step that met a member of an unexpected kind.
            reading.problem = JsonText::CleanMessage(e);
        } catch (const std::exception& e) {
            // Whatever else a value from outside makes a reader throw is the record's fault.
            reading.problem = e.what();
        }
    }
    return reading;
}

RecordLoader::Result RecordLoader::LoadJson(const std::string& key, const std::string& stored,
                                            const RecordFormat& format, const ReadJson& read,
                                            const SeeText& seeText) {
    const Reading reading = Read(stored, format, read, seeText);
    if (reading.result == Result::Newer) {
        KeepNewer(key, stored, reading.version, format.version);
    } else if (reading.result == Result::Corrupt) {
        KeepCorrupt(key, stored, reading.problem);
    }
    return reading.result;
}

std::optional<std::string> RecordLoader::StoredText(const std::string& key) {
    auto& prefs = Platform::Engine::Prefs();
    if (auto other = prefs.NonTextValue(key)) {
        // The part before the first space goes into the message as the kind of value; without a
        // space the whole value is used, since find then gives npos.
        KeepCorrupt(key, *other, "stored as " + other->substr(0, other->find(' ')) + ", not text");
        return std::nullopt;
    }
    if (!prefs.HasKey(key)) return std::nullopt;
    std::string text = prefs.GetString(key);
    // Text made up only of blanks and line ends counts as empty too, which keeps LoadJson's
    // precondition that the stored text is not empty.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        KeepCorrupt(key, text, "empty");
        return std::nullopt;
    }
    return text;
}

int RecordLoader::StoredVersion(const nlohmann::ordered_json& record) {
    // Anything but an object cannot carry a version member, so it counts as version 0 and goes
    // through the upgrade steps from the start.
    if (!record.is_object()) return 0;
    auto it = record.find("version");
    if (it == record.end() || it->is_null()) return 0;
    int version = 0;
    try {
        Json::ReadInteger(*it, version);
    } catch (const JsonReadError& e) {
        throw e.Within("version");
    }
    if (version < 0) throw JsonReadError("version", "negative record version");
    return version;
}

void RecordLoader::Upgrade(nlohmann::ordered_json& record, int from, const RecordFormat& format) {
    // Makes the index below valid for versions up to the format's. The caller has to supply a
    // non-negative `from`, which StoredVersion ensures by throwing on negative numbers.
    if (format.upgrades.size() != static_cast<size_t>(format.version))
        throw std::logic_error("record format " + std::to_string(format.version) + " has " +
                               std::to_string(format.upgrades.size()) + " upgrade steps");
    // From version 1 to a format of version 3 this runs upgrades[1] and then upgrades[2]; a record
    // already at version 3 runs no step.
    for (int v = from; v < format.version; ++v) {
        format.upgrades[static_cast<size_t>(v)](record);
        // The version is written after its step has succeeded, so the next step sees a record
        // marked with the version it expects. Other kinds of JSON are skipped because indexing
        // them by a member name throws.
        if (record.is_object()) record["version"] = v + 1;
    }
}

std::string RecordLoader::KeepCorrupt(const std::string& key, const std::string& stored,
                                      const std::string& problem) {
    const std::string aside = KeepAside(Settings::CorruptCopy, key, stored);
    Util::LogErrorLine("save: record " + key + " cannot be read (" + problem + "); kept as " +
                       aside + ", starting from defaults");
    return aside;
}

std::string RecordLoader::KeepMended(const std::string& key, const std::string& stored,
                                     const std::vector<std::string>& mended) {
    const std::string aside = KeepAside(Settings::CorruptCopy, key, stored);
    std::string what;
    for (const auto& m : mended)
        what += (what.empty() ? "" : "; ") + m;
    Util::LogErrorLine("save: record " + key + " had values out of range (" + what +
                       "); mended, the stored value kept as " + aside);
    return aside;
}

std::string RecordLoader::KeepNewer(const std::string& key, const std::string& stored, int version,
                                    int knownVersion) {
    const std::string aside = KeepAside(Settings::NewerCopy, key, stored);
    Util::LogErrorLine("save: record " + key + " was written by a newer version of the game (" +
                       "version " + std::to_string(version) + ", this one knows " +
                       std::to_string(knownVersion) + "); kept as " + aside +
                       ", starting from defaults");
    return aside;
}

std::string RecordLoader::KeepAside(const Setting& copies, const std::string& key,
                                    const std::string& value) {
    auto& prefs = Platform::Engine::Prefs();
    // The whole store as it was, before the first change of this run that sets a value aside.
    try {
        // A failed backup is logged and does not stop the value from being kept: the single copy
        // still matters without the full one.
        prefs.BackupOnce(Util::localTimeStamp());
    } catch (const Platform::PrefsError& e) {
        Util::LogErrorLine(std::string("save: no backup before keeping ") + key +
                           " aside: " + e.what());
    }
    // Stops at the first key that is free or already holds this value. If number 1 holds another
    // value and number 2 is free, the value goes to number 2; loading the same bad record again
    // then finds it there and adds no further copy.
    for (int n = 1;; ++n) {
        const std::string aside = copies.KeyOf(key, n);
        if (!prefs.HasKey(aside)) {
            prefs.SetString(aside, value);
            // The copy is the one thing a later look needs: it must not wait for a save.
            prefs.Flush();
            return aside;
        }
        if (prefs.GetString(aside) == value) return aside;
    }
}

}  // namespace Master

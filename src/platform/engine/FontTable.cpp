/*
 * Turns a JSON font table into ordered lists of font files to try. Load reads the text and Parse
 * checks it, then indexes the files under the search folders once by name. Chain later answers
 * from that index, adding a font's own faces and then the fallbacks through Append, which uses
 * Resolve to drop files that are not there.
 */
#include "platform/engine/FontTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Platform {
namespace {
using Json = nlohmann::json;
}  // namespace

FontTable FontTable::Load(const std::filesystem::path& tableFile,
                          const std::filesystem::path& resourceDir) {
    std::ifstream in(tableFile, std::ios::binary);
    if (!in) throw FontTableError("font table " + tableFile.string() + " cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str(), resourceDir);
    } catch (const FontTableError& e) {
        // Parse knows only the text, so the file name is added here.
        throw FontTableError("font table " + tableFile.string() + ": " + e.what());
    }
}

FontTable FontTable::Parse(const std::string& text, const std::filesystem::path& resourceDir) {
    FontTable table;
    try {
        Json json = Json::parse(text);
        auto entries = [](const Json& list, const std::string& where) {
            std::vector<Entry> out;
            // A missing "regular" or "bold" arrives as null and counts as an empty list, not as an
            // error.
            if (list.is_null()) return out;
            if (!list.is_array()) throw FontTableError(where + " is not a list");
            for (const auto& item : list) {
                if (!item.is_object() || !item.contains("file") || !item["file"].is_string())
                    throw FontTableError(where + " has an entry without a file name");
                out.push_back(Entry{item["file"].get<std::string>(), item.value("index", 0)});
            }
            return out;
        };
        auto font = [&](const Json& obj, const std::string& where) {
            if (!obj.is_object()) throw FontTableError(where + " is not an object");
            return Font{entries(obj.value("regular", Json()), where + ".regular"),
                        entries(obj.value("bold", Json()), where + ".bold")};
        };
        for (const auto& dir : json.value("searchDirs", Json::array())) {
            std::filesystem::path p = dir.get<std::string>();
            table.searchDirs_.push_back(p.is_absolute() ? p : resourceDir / p);
        }
        const Json& fonts = json.at("fonts");
        if (!fonts.is_object() || fonts.empty()) throw FontTableError("\"fonts\" names no font");
        for (const auto& [name, obj] : fonts.items())
            table.fonts_[name] = font(obj, name);
        if (json.contains("fallback")) table.fallback_ = font(json["fallback"], "fallback");
        table.default_ = json.value("default", std::string("Normal"));
        // Chain relies on this check: it uses the default font's entry without testing that the
        // lookup succeeded.
        if (!table.Has(table.default_))
            throw FontTableError("the default font \"" + table.default_ + "\" is not in the table");
    } catch (const Json::exception& e) {
        // Syntax errors, a missing "fonts" and values of the wrong type all become FontTableError,
        // so callers handle one type. The FontTableErrors thrown above pass through unchanged.
        throw FontTableError(e.what());
    }

    // One walk over the search folders; later lookups are by file name.
    for (const auto& dir : table.searchDirs_) {
        std::error_code ec;
        // A folder that does not exist on this machine is skipped, so one table can list folders
        // of several systems.
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 dir, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec))
                table.files_.emplace(it->path().filename().string(), it->path());
        }
    }
    return table;
}

std::filesystem::path FontTable::Resolve(const std::string& file) const {
    std::filesystem::path p = file;
    if (p.is_absolute()) {
        std::error_code ec;
        return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path();
    }
    // Only the last part of a relative name counts: "sub/a.ttf" finds whichever a.ttf was indexed
    // first. An empty path means not found.
    auto it = files_.find(p.filename().string());
    return it == files_.end() ? std::filesystem::path() : it->second;
}

void FontTable::Append(const Font& font, bool bold, std::vector<FontFace>& out) const {
    // Without a bold cut the regular one is emboldened.
    bool synthetic = bold && font.bold.empty();
    // A bold request takes the bold list only if it has entries; whether those files exist is not
    // considered here.
    const auto& list = bold && !font.bold.empty() ? font.bold : font.regular;
    for (const auto& entry : list) {
        auto path = Resolve(entry.file);
        if (path.empty()) continue;
        FontFace face{path, entry.index, synthetic};
        bool seen = false;
        for (const auto& f : out)
            seen = seen || (f.path == face.path && f.index == face.index);
        // Path and index alone decide what is a duplicate, so the earlier face stays even if its
        // syntheticBold differs. A font's own emboldened face thus wins over the same face among
        // the fallbacks.
        if (!seen) out.push_back(face);
    }
}

std::vector<FontFace> FontTable::Chain(const std::string& name, bool bold) const {
    std::vector<FontFace> out;
    auto it = fonts_.find(name);
    if (it == fonts_.end()) it = fonts_.find(default_);
    Append(it->second, bold, out);
    Append(fallback_, bold, out);
    return out;
}

}  // namespace Platform

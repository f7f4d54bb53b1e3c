#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class FontTableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One face of a font file (collections such as .ttc hold several).
struct FontFace {
    std::filesystem::path path;
    int index = 0;
    // The file has no bold cut: the rasterizer emboldens the regular one.
    bool syntheticBold = false;

    bool operator==(const FontFace&) const = default;
};

// Maps the game's logical font names ("Normal", "yuanrou_ja") to font files found on this
// machine, plus the fallbacks for glyphs a font lacks. Read from fonts/font_table.json of
// the resources; files are looked up by name in the table's search folders.
class FontTable {
  public:
    static constexpr const char* kResourcePath = "fonts/font_table.json";

    // Throws FontTableError naming the file when it is missing or malformed.
    static FontTable Load(const std::filesystem::path& tableFile,
                          const std::filesystem::path& resourceDir);
    // Relative search folders are taken from `resourceDir`.
    static FontTable Parse(const std::string& json, const std::filesystem::path& resourceDir);

    bool Has(const std::string& name) const { return fonts_.count(name) != 0; }
    const std::string& defaultName() const { return default_; }
    // The faces to try for `name`, in order: its own, then the fallbacks; only files that
    // exist, each once. An unknown name uses the default font.
    std::vector<FontFace> Chain(const std::string& name, bool bold) const;

  private:
    struct Entry {
        std::string file;
        int index = 0;
    };
    struct Font {
        std::vector<Entry> regular;
        std::vector<Entry> bold;
    };

    std::filesystem::path Resolve(const std::string& file) const;
    void Append(const Font& font, bool bold, std::vector<FontFace>& out) const;

    std::vector<std::filesystem::path> searchDirs_;
    std::map<std::string, Font> fonts_;
    Font fallback_;
    std::string default_ = "Normal";
    // File name -> first path found, filled when the table is read.
    std::map<std::string, std::filesystem::path> files_;
};

}  // namespace Platform

// The built pictures: every name the game refers to exists at its listed size, is not empty,
// and the cats look different from level to level.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kArtDir = fs::path(MEWVALE_RESOURCE_DIR) / "art";
const fs::path kSourceDir = MEWVALE_SOURCE_DIR;

struct PictureSize {
    int width = 0;
    int height = 0;
    // Lets the tests compare a whole size at once, also against an optional one, where an empty
    // optional equals no size.
    bool operator==(const PictureSize&) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it, so a mismatch reads "200 x
// 200" instead of raw bytes.
void PrintTo(const PictureSize& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}

// Width and height from the IHDR chunk, which a PNG file must start with.
std::optional<PictureSize> PngSize(const std::string& bytes) {
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                                '\r', '\n', 0x1a, '\n'};
    // 8 bytes of signature, 4 of chunk length, 4 of chunk type, then 4 each for width and height
    // make 24. This check has to come first, as the reads below do not look at the length.
    if (bytes.size() < 24) return std::nullopt;
    for (size_t i = 0; i < kSignature.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
    }
    if (bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    // PNG numbers are stored with the highest byte first. The cast to unsigned keeps bytes from
    // 0x80 up from being sign-extended over the others.
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const uint32_t w = be32(16), h = be32(20);
    // The shift binds tighter than the comparison, so the limit is 65536 a side. With it both
    // values fit in an int.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

// A file that cannot be opened gives an empty string and no error, so callers have to check the
// length or the parsed result.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The picture list of docs/art.md: table rows whose first cell holds a name in backticks, or
// a numbered range "`a_01` … `a_08`", and whose second cell reads "W × H".
std::map<std::string, PictureSize> ParseArtList(const std::string& text, std::string& error) {
    std::map<std::string, PictureSize> out;
    static const std::regex kRow(
        R"(^\|\s*`([a-z0-9_]+)`(?:\s*…\s*`([a-z0-9_]+)`)?\s*\|\s*(\d+) × (\d+)\s*\|)");
    // The prefix is matched as short as possible so that the number takes all the closing digits:
    // "effect_bomb_01" splits into "effect_bomb_" and "01". A greedy prefix would leave only "1".
    static const std::regex kNumbered(R"(^(.*?)(\d+)$)");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        // Headings, separator rows and prose are skipped silently. The pattern is tied to the
        // start of the line, so a name in the middle of a sentence does not count.
        if (!std::regex_search(line, m, kRow)) continue;
        const PictureSize size{std::stoi(m[3]), std::stoi(m[4])};
        std::vector<std::string> names;
        if (!m[2].matched) {
            names.push_back(m[1]);
        } else {
            // Copied into named strings because the match results a and b below keep iterators
            // into them.
            const std::string first = m[1], last = m[2];
            std::smatch a, b;
            // Both ends need the same prefix and the same number of digits, so a range from a_1 to
            // a_10 is an error and not a guess at the padding.
            if (!std::regex_match(first, a, kNumbered) || !std::regex_match(last, b, kNumbered) ||
                a[1] != b[1] || a[2].length() != b[2].length()) {
                error = "bad range: " + line;
                return {};
            }
            const std::string prefix = a[1];
            const int digits = static_cast<int>(a[2].length());
            const int from = std::stoi(a[2]), to = std::stoi(b[2]);
            if (from > to) {
                error = "bad range: " + line;
                return {};
            }
            // Numbers are padded back to the width in the table: with two digits, 7 becomes "07".
            // The min keeps the zero count from going below 0.
            for (int i = from; i <= to; ++i) {
                std::string n = std::to_string(i);
                names.push_back(prefix +
                                std::string(digits - std::min<int>(digits, n.size()), '0') + n);
            }
        }
        for (const auto& n : names) {
            // emplace leaves an existing entry alone and reports it in second. This also catches a
            // name that a range has already produced. Like the other errors it returns an empty
            // map, so no caller works with half a list.
            if (!out.emplace(n, size).second) {
                error = "listed twice: " + n;
                return {};
            }
        }
    }
    return out;
}

// A parse error fails the calling test but does not stop it, and the list is then empty. An
// unreadable document also gives an empty list, without an error text, so a loop over the list
// needs a check on its size.
std::map<std::string, PictureSize> ArtList() {
    std::string error;
    auto list = ParseArtList(ReadFile(kSourceDir / "docs" / "art.md"), error);
    EXPECT_EQ(error, "");
    return list;
}

fs::path PicturePath(const std::string& name) {
    return kArtDir / (name + ".png");
}

// RGBA pixels of a built picture; empty when it cannot be read.
std::vector<uint8_t> LoadRgba(const std::string& name, PictureSize& size) {
    std::vector<uint8_t> out;
    SDL_Surface* s = IMG_Load(PicturePath(name).string().c_str());
    if (s == nullptr) return out;
    // This format puts the bytes in memory as R, G, B, A on any machine, which is why the alpha of
    // a pixel can be found at offset 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (rgba == nullptr) return out;
    // Set only once both steps have worked; after a failure the caller's size is unchanged.
    size = {rgba->w, rgba->h};
    out.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface row may be padded: pitch is its real length in bytes and
    // can be more than width * 4.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, out.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

// Share of pixels that are clearly visible (alpha at least 64 of 255).
double VisibleShare(const std::vector<uint8_t>& rgba) {
    // Also keeps the division below from being 0 / 0.
    if (rgba.empty()) return 0.0;
    size_t visible = 0;
    // Looks at the alpha bytes alone. Alphas of 255, 64, 63 and 0 give two visible pixels of four,
    // a share of 0.5.
    for (size_t i = 3; i < rgba.size(); i += 4)
        visible += rgba[i] >= 64 ? 1 : 0;
    return static_cast<double>(visible) / static_cast<double>(rgba.size() / 4);
}

// Levels below 10 get a leading zero, so 7 gives "cat_07".
std::string CatName(int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "cat_%02d", level);
    return buf;
}

TEST(ArtAssets, PngSizeReadsTheHeaderAndRejectsOtherFiles) {
    // The length is passed because the text holds zero bytes, which would otherwise end the string
    // early. The sizes are 0x02d0 = 2 * 256 + 208 = 720 and 0x0500 = 5 * 256 = 1280.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\xd0\0\0\x05\x00", 24);
    EXPECT_EQ(PngSize(png), (PictureSize{720, 1280}));
    EXPECT_FALSE(PngSize(png.substr(0, 23)));
    std::string gif = png;
    gif[1] = 'G';
    EXPECT_FALSE(PngSize(gif));
    std::string noHeader = png;
    noHeader[12] = 'X';
    EXPECT_FALSE(PngSize(noHeader));
}

TEST(ArtAssets, ArtListExpandsNumberedRanges) {
    std::string error;
    auto list = ParseArtList(
        "| name | size | use |\n|---|---|---|\n"
        "| `ico_gold` | 64 × 64 | coin |\n"
        "| `effect_bomb_01` … `effect_bomb_03` | 256 × 128 | burst |\n"
        "text with `ico_cash` | 1 × 1 |\n",
        error);
    EXPECT_EQ(error, "");
    // One plain row and a range of three; the last line starts with text and adds nothing.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.at("ico_gold"), (PictureSize{64, 64}));
    EXPECT_EQ(list.at("effect_bomb_02"), (PictureSize{256, 128}));
    EXPECT_TRUE(list.count("effect_bomb_03"));
    EXPECT_FALSE(list.count("effect_bomb_04"));

    ParseArtList("| `a_03` … `a_01` | 1 × 1 | x |\n", error);
    EXPECT_NE(error, "");
    // The parser writes the error only when it fails and does not reset it, so the old text would
    // make the next check pass by itself.
    error.clear();
    ParseArtList("| `a` | 1 × 1 | x |\n| `a` | 2 × 2 | y |\n", error);
    EXPECT_NE(error, "");
}

TEST(ArtAssets, EveryListedPictureIsBuiltAtItsSizeAndNotEmpty) {
    const auto list = ArtList();
    // Without this an empty list would pass, as the loop would have nothing to check.
    ASSERT_GT(list.size(), 150u);
    for (const auto& [name, size] : list) {
        SCOPED_TRACE(name);
        const auto bytes = ReadFile(PicturePath(name));
        // A missing file reads as 0 bytes and is caught here. The assertion ends the whole test,
        // so pictures after the first missing one are not reported.
        ASSERT_GT(bytes.size(), 300u) << "missing or tiny: " << PicturePath(name);
        EXPECT_EQ(PngSize(bytes), size);
        // The picture is decoded as well, because a good header says nothing about the pixel data
        // behind it.
        PictureSize decoded;
        const auto rgba = LoadRgba(name, decoded);
        ASSERT_FALSE(rgba.empty()) << IMG_GetError();
        EXPECT_EQ(decoded, size);
        EXPECT_GT(VisibleShare(rgba), 0.01) << "almost transparent";
    }
}

// Works in both directions, so neither a forgotten table row nor a forgotten drawing gets through.
// Every name of a numbered range needs an SVG of its own.
TEST(ArtAssets, EverySourceIsListedAndEveryListedNameHasASource) {
    const auto list = ArtList();
    std::set<std::string> sources;
    for (const auto& e : fs::directory_iterator(kSourceDir / "assets" / "art")) {
        if (e.path().extension() == ".svg") sources.insert(e.path().stem().string());
    }
    for (const auto& s : sources)
        EXPECT_TRUE(list.count(s)) << s << ".svg is not in docs/art.md";
    for (const auto& [name, size] : list) {
        EXPECT_TRUE(sources.count(name)) << name << " has no SVG source";
    }
}

TEST(ArtAssets, EveryCatPictureOfTheConfigIsBuilt) {
    const auto config = nlohmann::json::parse(
        ReadFile(fs::path(MEWVALE_RESOURCE_DIR) / "jsonmeta" / "cat_config.json"));
    const auto list = ArtList();
    const auto& cats = config.at("list");
    ASSERT_EQ(cats.size(), 50u);
    for (const auto& cat : cats) {
        for (const char* key : {"iconUrl", "iconImg"}) {
            const std::string name = cat.at(key).get<std::string>();
            SCOPED_TRACE(name);
            EXPECT_TRUE(list.count(name)) << "not in docs/art.md";
            const auto size = PngSize(ReadFile(PicturePath(name)));
            // Has to be an assertion, since the next line reads the optional.
            ASSERT_TRUE(size) << "not built";
            EXPECT_EQ(*size, (PictureSize{200, 200}));
        }
    }
}

TEST(ArtAssets, CatsDifferFromTheirNeighboursAndGrowWithTheLevel) {
    std::vector<std::vector<uint8_t>> cats;
    for (int level = 1; level <= 50; ++level) {
        PictureSize size;
        cats.push_back(LoadRgba(CatName(level), size));
        // Fixes the length at 160000 bytes each. The loops below index two pictures with the same
        // offset and rely on it.
        ASSERT_EQ(cats.back().size(), 200u * 200u * 4u) << CatName(level);
    }
    // No two levels share a picture, and each differs clearly from the next one.
    for (size_t a = 0; a < cats.size(); ++a) {
        for (size_t b = a + 1; b < cats.size(); ++b) {
            EXPECT_NE(cats[a], cats[b]) << CatName(a + 1) << " equals " << CatName(b + 1);
        }
    }
    for (size_t i = 0; i + 1 < cats.size(); ++i) {
        size_t differing = 0;
        for (size_t p = 0; p < cats[i].size(); p += 4) {
            int d = 0;
            for (size_t c = 0; c < 4; ++c)
                d += std::abs(cats[i][p + c] - cats[i + 1][p + c]);
            // Adds up the differences of all four channels, at most 4 * 255 = 1020. A shift of 20
            // in red, green and blue makes 60 and does not count; 61 does.
            differing += d > 60 ? 1 : 0;
        }
        // More than 4000 of the 40000 pixels must differ. Neighbours across a tier border, such as
        // levels 10 and 11, are held to the same rule.
        EXPECT_GT(differing, 200u * 200u / 10) << CatName(i + 1) << " and " << CatName(i + 2);
    }
    // A tier covers more of the picture on average than the tier below it.
    double previous = 0.0;
    // Ten levels to a tier: tier 0 takes indexes 0 to 9, which are levels 1 to 10. Only the
    // averages have to rise, so a single cat may be smaller than the one before it. The first tier
    // is compared with 0.
    for (int tier = 0; tier < 5; ++tier) {
        double sum = 0.0;
        for (int i = 0; i < 10; ++i)
            sum += VisibleShare(cats[tier * 10 + i]);
        EXPECT_GT(sum / 10.0, previous) << "tier " << tier + 1;
        previous = sum / 10.0;
    }
}

}  // namespace

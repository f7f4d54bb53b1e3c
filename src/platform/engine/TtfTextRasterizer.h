#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/FontTable.h"
#include "platform/engine/TextImageCache.h"
#include "platform/engine/TextRasterizer.h"

struct _TTF_Font;

namespace Platform {

// Text over SDL_ttf. SDL_ttf draws with one font at a time, so each line is split into runs
// by glyph coverage and every run is drawn with the first font of the chain that has its
// glyphs. Rendered lines are cached by text and style: unchanged text is not rasterised twice
// while it is among the recent lines.
class TtfTextRasterizer final : public TextRasterizer {
  public:
    // The cache holds copies of pixels the drawn texts keep as textures anyway: a few hundred
    // lines serve texts shown again (counters, list items made anew) without growing for ever.
    static constexpr size_t kDefaultCacheBytes = 4u << 20;
    // Sizes outside this range are refused rather than allocating giant pictures.
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;

    explicit TtfTextRasterizer(FontTable table, size_t cacheBytes = kDefaultCacheBytes);
    // Reads fonts/font_table.json of the resources; throws FontTableError.
    static std::unique_ptr<TtfTextRasterizer> FromResources(
        const std::filesystem::path& resourceDir);
    ~TtfTextRasterizer() override;
    TtfTextRasterizer(const TtfTextRasterizer&) = delete;
    TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

    Vec2 Measure(const std::string& utf8, const Style& style) override;
    float LineHeight(const Style& style) override;
    bool Render(const std::string& utf8, const Style& style, Image& out) override;

    struct Run {
        std::string text;
        FontFace face;
    };
    // The line split by the font that draws each part.
    std::vector<Run> SplitRuns(const std::string& utf8, const Style& style);

    // Lines actually rasterised (cache misses that drew something).
    long rasterizedLines() const { return rasterized_; }
    const TextImageCache& cache() const { return cache_; }

  private:
    using FontKey =
        std::tuple<std::string, int, int, int, bool>;  // path, index, size, outline, bold

    _TTF_Font* OpenFont(const FontFace& face, int size, int outline);
    const std::vector<FontFace>& Chain(const Style& style);
    bool CheckStyle(const Style& style);
    void WarnOnce(const std::string& line);
    struct Layout;
    bool LayOut(const std::string& utf8, const Style& style, Layout& layout);

    FontTable table_;
    TextImageCache cache_;
    std::map<FontKey, _TTF_Font*> fonts_;
    std::map<std::pair<std::string, bool>, std::vector<FontFace>> chains_;
    std::set<std::string> warned_;
    long rasterized_ = 0;
};

}  // namespace Platform

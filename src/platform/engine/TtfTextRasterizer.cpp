/*
 * Draws a line of text in three steps: SplitRuns assigns each code point to a font of the style's
 * chain, LayOut measures the runs and places them on a common baseline, and Render blends each run
 * into one RGBA image. Measure stops after the layout, so it reports the size Render would
 * produce. Opened fonts, chains and finished images are kept in fonts_, chains_ and cache_, while
 * warned_ holds the messages already logged, so a repeated problem is reported once.
 */
#include "platform/engine/TtfTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/Log.h"

namespace Platform {
namespace {

// Decodes one code point; malformed bytes read as U+FFFD and consume one byte.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's high bits give the length: 0xE3 >> 4 is 0xE, so three bytes. 0 marks a byte
    // that cannot start a sequence.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload. For E3 81 82 it is 0xFF >> 4 = 0x0F, giving 0x3; the
    // loop then makes 0xC1 and finally 0x3042.
    char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc >> 6) != 0x2) {
            // Only the lead byte is consumed, so the next call starts at the byte after it and a
            // valid character there is not lost.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

// Covers plain, ideographic and no-break spaces, zero-width characters, combining marks and
// variation selectors: code points that should not cause a font change by themselves.
bool IsSpacing(char32_t cp) {
    return cp == ' ' || cp == 0x3000 || cp == 0xA0 || (cp >= 0x200B && cp <= 0x200D) ||
           (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0xFE00 && cp <= 0xFE0F);
}

// Straight-alpha "over" of one RGBA32 surface onto the image at (x, y), clipped.
void Composite(const SDL_Surface* src, int x, int y, TextRasterizer::Image& dst) {
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst.height) continue;
        const auto* row =
            static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(sy) * src->pitch;
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst.width) continue;
            const uint8_t* s = row + sx * 4;
            if (s[3] == 0) continue;
            uint8_t* d = &dst.rgba[(static_cast<size_t>(dy) * dst.width + dx) * 4];
            float sa = s[3] / 255.0f;
            float da = d[3] / 255.0f;
            // The result's alpha. Colours are weighted by alpha and divided by it again to stay
            // straight; it cannot be 0, since fully transparent source pixels were skipped. Over
            // an empty pixel da is 0, so the source colour comes through unchanged.
            float oa = sa + da * (1.0f - sa);
            for (int c = 0; c < 3; ++c) {
                float v = (s[c] * sa + d[c] * da * (1.0f - sa)) / oa;
                d[c] = static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            d[3] = static_cast<uint8_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
}

// Converts to RGBA32 because Composite reads the bytes in that order with alpha last. The caller
// frees the surface; null means that drawing or converting failed.
SDL_Surface* RenderRgba(TTF_Font* font, const std::string& text, Color color) {
    SDL_Surface* raw =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace

// A measured line: one part per run, left to right, with the baseline counted from the top of the
// picture. Width, height and baseline include the outline. The fonts are borrowed from fonts_, so
// they must not be closed here.
struct TtfTextRasterizer::Layout {
    struct Part {
        std::string text;
        TTF_Font* font = nullptr;
        TTF_Font* outlineFont = nullptr;
        int x = 0;  // left of the glyphs, outline excluded
        int width = 0;
        int ascent = 0;
    };
    std::vector<Part> parts;
    int width = 0;
    int height = 0;
    int baseline = 0;
};

TtfTextRasterizer::TtfTextRasterizer(FontTable table, size_t cacheBytes)
    : table_(std::move(table)), cache_(cacheBytes) {
    // Counted by SDL_ttf: every rasterizer holds one reference.
    if (TTF_Init() != 0) throw FontTableError(std::string("text engine: ") + TTF_GetError());
}

std::unique_ptr<TtfTextRasterizer> TtfTextRasterizer::FromResources(
    const std::filesystem::path& resourceDir) {
    return std::make_unique<TtfTextRasterizer>(
        FontTable::Load(resourceDir / FontTable::kResourcePath, resourceDir));
}

TtfTextRasterizer::~TtfTextRasterizer() {
    // Null entries are remembered failures. The fonts must be closed before TTF_Quit, which may
    // shut the library down.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

void TtfTextRasterizer::WarnOnce(const std::string& line) {
    if (warned_.insert(line).second) Log::Warning(line);
}

TTF_Font* TtfTextRasterizer::OpenFont(const FontFace& face, int size, int outline) {
    // Size, outline and bold belong to the key because they are state of the opened font: changing
    // them on a shared one would alter text drawn with it elsewhere.
    FontKey key{face.path.string(), face.index, size, outline, face.syntheticBold};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.path.string().c_str(), size, face.index);
    if (!font) {
        WarnOnce("text: cannot open font " + face.path.string() + ": " + TTF_GetError());
    } else {
        if (face.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    fonts_[key] = font;  // a failed open is remembered too, so it is tried once
    return font;
}

// The returned reference stays valid while other chains are added, since std::map does not move
// its elements and nothing here erases them.
const std::vector<FontFace>& TtfTextRasterizer::Chain(const Style& style) {
    auto key = std::make_pair(style.font, style.bold);
    auto it = chains_.find(key);
    if (it != chains_.end()) return it->second;
    if (!table_.Has(style.font)) {
        WarnOnce("text: unknown font \"" + style.font + "\", using \"" + table_.defaultName() +
                 "\"");
    }
    auto chain = table_.Chain(style.font, style.bold);
    if (chain.empty()) WarnOnce("text: no font file found for \"" + style.font + "\"");
    return chains_.emplace(key, std::move(chain)).first->second;
}

bool TtfTextRasterizer::CheckStyle(const Style& style) {
    if (style.size < kMinSize || style.size > kMaxSize || style.outline < 0 ||
        style.outline > style.size) {
        WarnOnce("text: refused style of size " + std::to_string(style.size) + " with outline " +
                 std::to_string(style.outline));
        return false;
    }
    return true;
}

std::vector<TtfTextRasterizer::Run> TtfTextRasterizer::SplitRuns(const std::string& utf8,
                                                                 const Style& style) {
    std::vector<Run> runs;
    if (!CheckStyle(style)) return runs;
    const auto& chain = Chain(style);
    // A fallback is opened only when a glyph is missing from the fonts before it: Latin text
    // never opens the big CJK collections.
    std::vector<TTF_Font*> fonts(chain.size(), nullptr);
    std::vector<bool> opened(chain.size(), false);
    // Opens font f of the chain on first use; null means it could not be opened, and that answer
    // is kept for the rest of the line.
    auto font = [&](int f) {
        if (!opened[f]) {
            fonts[f] = OpenFont(chain[f], style.size, 0);
            opened[f] = true;
        }
        return fonts[f];
    };

    size_t i = 0;
    int current = -1;
    while (i < utf8.size()) {
        size_t start = i;
        char32_t cp = NextCodePoint(utf8, i);
        auto provides = [&](int f) {
            return font(f) && TTF_GlyphIsProvided32(font(f), static_cast<Uint32>(cp));
        };
        int pick = -1;
        // Spaces and combining marks stay with the run they are in when its font has them.
        if (current >= 0 && IsSpacing(cp) && provides(current)) pick = current;
        // The search starts from the front of the chain for each code point, so text returns to
        // the preferred font as soon as that font has the glyph again.
        for (int f = 0; pick < 0 && f < static_cast<int>(chain.size()); ++f) {
            if (provides(f)) pick = f;
        }
        if (pick < 0) {
            // No font has it: the first usable font draws its missing-glyph box.
            for (int f = 0; pick < 0 && f < static_cast<int>(chain.size()); ++f) {
                if (font(f)) pick = f;
            }
            // No font of the chain opens, so the line as a whole gives no runs.
            if (pick < 0) return {};
        }
        if (pick != current || runs.empty()) {
            runs.push_back(Run{{}, chain[pick]});
            current = pick;
        }
        // The original bytes are copied, not the decoded value, so malformed input reaches the run
        // as it came.
        runs.back().text.append(utf8, start, i - start);
    }
    return runs;
}

// With outline 2 and runs 30 and 20 wide, the parts start at x 2 and 32 and the line is 54 wide.
// An ascent of 20 and a descent of 5 give baseline 22 and height 29. `layout` must come in empty,
// as parts are appended; on false it may be partly filled.
bool TtfTextRasterizer::LayOut(const std::string& utf8, const Style& style, Layout& layout) {
    if (!CheckStyle(style)) return false;
    const auto& chain = Chain(style);
    if (chain.empty()) return false;
    TTF_Font* primary = OpenFont(chain.front(), style.size, 0);
    if (!primary) return false;
    // Starting from the first font's metrics keeps a line from being lower than that font, even
    // when fallbacks draw all of it. Empty text therefore has width 0 but a normal height.
    int ascent = TTF_FontAscent(primary);
    // SDL_ttf reports the descent as a negative number below the baseline; negated, it can be
    // compared with max and added to the height.
    int descent = -TTF_FontDescent(primary);
    int x = style.outline;
    for (auto& run : SplitRuns(utf8, style)) {
        Layout::Part part;
        part.font = OpenFont(run.face, style.size, 0);
        if (!part.font) return false;
        if (style.outline > 0) {
            part.outlineFont = OpenFont(run.face, style.size, style.outline);
            if (!part.outlineFont) return false;
        }
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(part.font, run.text.c_str(), &w, &h) != 0) return false;
        part.text = std::move(run.text);
        part.x = x;
        part.width = w;
        part.ascent = TTF_FontAscent(part.font);
        ascent = std::max(ascent, part.ascent);
        descent = std::max(descent, -TTF_FontDescent(part.font));
        x += w;
        layout.parts.push_back(std::move(part));
    }
    layout.width = layout.parts.empty() ? 0 : x + style.outline;
    layout.baseline = ascent + style.outline;
    layout.height = ascent + descent + 2 * style.outline;
    return true;
}

Vec2 TtfTextRasterizer::Measure(const std::string& utf8, const Style& style) {
    Layout layout;
    if (!LayOut(utf8, style, layout)) return Vec2{};
    return Vec2{static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

// Uses the first font's line skip alone, so the result does not depend on the text and can differ
// from the height Measure gives. A refused style or a missing font gives 0.
float TtfTextRasterizer::LineHeight(const Style& style) {
    if (!CheckStyle(style)) return 0.0f;
    const auto& chain = Chain(style);
    TTF_Font* primary = chain.empty() ? nullptr : OpenFont(chain.front(), style.size, 0);
    if (!primary) return 0.0f;
    return static_cast<float>(TTF_FontLineSkip(primary) + 2 * style.outline);
}

bool TtfTextRasterizer::Render(const std::string& utf8, const Style& style, Image& out) {
    std::string key = TextImageCache::Key(utf8, style);
    // A hit returns before any layout and does not count in rasterized_. Failures are not cached,
    // so they are tried again on the next call.
    if (const Image* hit = cache_.Find(key)) {
        out = *hit;
        return true;
    }
    Layout layout;
    if (!LayOut(utf8, style, layout)) return false;
    Image image;
    image.width = layout.width;
    image.height = layout.height;
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    // Outlines first, all of them, so no run's outline covers its neighbour's glyphs.
    for (int pass = style.outline > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const auto& part : layout.parts) {
            TTF_Font* font = pass == 0 ? part.outlineFont : part.font;
            SDL_Surface* s =
                RenderRgba(font, part.text, pass == 0 ? style.outlineColor : style.color);
            if (!s) {
                WarnOnce(std::string("text: cannot draw a line: ") + TTF_GetError());
                return false;
            }
            // Puts every run on the common baseline: with baseline 22, a run of ascent 20 starts
            // at row 2 and one of ascent 15 at row 7.
            int top = layout.baseline - part.ascent;
            int x = part.x;
            if (pass == 0) {
                // The outlined glyphs extend past the plain ones by the outline width on each
                // side, so their picture starts that much further left and up.
                x -= style.outline;
                top -= style.outline;
            }
            Composite(s, x, top, image);
            SDL_FreeSurface(s);
        }
    }
    // Empty text succeeds with a picture of width 0; it is cached but not counted as rasterised.
    if (!layout.parts.empty()) ++rasterized_;
    // `out` is written only on success, and copied before the move below empties `image`.
    out = image;
    cache_.Put(key, std::move(image));
    return true;
}

}  // namespace Platform

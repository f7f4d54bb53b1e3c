/*
 * Turns markup into a run of text segments, each with one finished style, and reads hex colours.
 * Parse gathers characters in a buffer and flushes it as a segment just before the style changes;
 * a stack remembers the style that each open tag replaced, so a closing tag can bring it back.
 * Segments are appended to the output, which is not cleared first.
 */
#include "platform/toolkit/RichTextParser.h"

#include <charconv>
#include <string>

namespace Toolkit {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool RichTextParser::ParseColor(std::string_view text, Platform::Color& color) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    // Checking the digits up front means the -1 of HexDigit can't reach the arithmetic below. On
    // failure the caller's colour is left untouched.
    for (char c : text) {
        if (HexDigit(c) < 0) return false;
    }
    auto byte = [&](size_t i) {
        return static_cast<uint8_t>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1]));
    };
    if (text.size() == 3) {
        // Times 17 doubles a digit, as f becomes ff: "#f80" gives 255, 136, 0.
        color = {static_cast<uint8_t>(HexDigit(text[0]) * 17),
                 static_cast<uint8_t>(HexDigit(text[1]) * 17),
                 static_cast<uint8_t>(HexDigit(text[2]) * 17), 255};
        return true;
    }
    if (text.size() != 6 && text.size() != 8) return false;
    color = {byte(0), byte(2), byte(4), text.size() == 8 ? byte(6) : uint8_t{255}};
    return true;
}

void RichTextParser::Parse(std::string_view markup, const Platform::TextRasterizer::Style& base,
                           std::vector<TextLayout::Segment>& out) {
    enum class Tag { Color, Size, Bold, Font };
    std::vector<std::pair<Tag, Platform::TextRasterizer::Style>> stack;
    Platform::TextRasterizer::Style style = base;
    std::string text;
    auto flush = [&] {
        if (!text.empty()) out.push_back({std::move(text), style});
        text.clear();
    };
    size_t pos = 0;
    while (pos < markup.size()) {
        const char c = markup[pos];
        if (c != '[') {
            text += c;
            ++pos;
            continue;
        }
        // The first ']' ends the tag even if another '[' comes before it, so "[[b]" is read as the
        // unknown tag "[b" and shown whole.
        const size_t close = markup.find(']', pos);
        if (close == std::string_view::npos) {
            text.append(markup.substr(pos));
            break;
        }
        const std::string_view tag = markup.substr(pos + 1, close - pos - 1);
        const size_t eq = tag.find('=');
        const std::string_view key = tag.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
        bool known = true;
        if (key == "br") {
            text += '\n';
        } else if (key == "b" && value.empty()) {
            flush();
            // The style saved is the one before the tag, so the push must come ahead of the
            // change.
            stack.emplace_back(Tag::Bold, style);
            style.bold = true;
        } else if (key == "color") {
            Platform::Color color;
            known = ParseColor(value, color);
            if (known) {
                flush();
                stack.emplace_back(Tag::Color, style);
                // Alpha is scaled by the base style, not the current one, so nested colours don't
                // fade each other: 128 over a base of 128 gives 64.
                color.a = static_cast<uint8_t>(color.a * base.color.a / 255);
                style.color = color;
            }
        } else if (key == "size") {
            int size = 0;
            const auto result = std::from_chars(value.data(), value.data() + value.size(), size);
            // The number must fill the whole value and be positive, so "30px" and "0" are shown as
            // text.
            known =
                result.ec == std::errc() && result.ptr == value.data() + value.size() && size > 0;
            if (known) {
                flush();
                stack.emplace_back(Tag::Size, style);
                style.size = size;
            }
        } else if (key == "font" && !value.empty()) {
            flush();
            stack.emplace_back(Tag::Font, style);
            style.font = std::string(value);
        } else if (key == "/b" || key == "/color" || key == "/size" || key == "/font") {
            const Tag wanted = key == "/b"       ? Tag::Bold
                               : key == "/color" ? Tag::Color
                               : key == "/size"  ? Tag::Size
                                                 : Tag::Font;
            // Close the innermost matching tag (and everything opened inside it).
            for (size_t i = stack.size(); i-- > 0;) {
                if (stack[i].first != wanted) continue;
                flush();
                // In "[b][size=30]x[/b]y" the y loses the size as well, and a later "[/size]"
                // finds nothing to close.
                style = stack[i].second;
                stack.resize(i);
                break;
            }
        } else {
            known = false;
        }
        if (!known) {
            text.append(markup.substr(pos, close - pos + 1));
        }
        pos = close + 1;
    }
    // Tags left open simply last to the end of the markup.
    flush();
}

}  // namespace Toolkit

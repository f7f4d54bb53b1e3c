/*
 * Walks UTF-8 text by byte offset and encodes code points back into bytes. Next takes its step
 * from Decode, and Previous and Count build on Next, so they agree on where characters begin, in
 * malformed text too.
 */
#include "platform/toolkit/Utf8Text.h"

namespace Toolkit {

// `pos` must lie inside the text, as the first byte is read unchecked. Its high bits tell how many
// bytes follow: E2 82 AC needs two more, and 0x02, 0x02 and 0x2C joined six bits at a time give
// 0x20AC with length 3.
char32_t Utf8Text::Decode(std::string_view s, size_t pos, size_t& length) {
    const auto c = static_cast<unsigned char>(s[pos]);
    length = 1;
    if (c < 0x80) return c;
    size_t need = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        need = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        need = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        need = 3;
        cp = c & 0x07;
    } else {
        return 0xFFFD;
    }
    if (pos + need >= s.size()) return 0xFFFD;
    for (size_t i = 1; i <= need; ++i) {
        const auto n = static_cast<unsigned char>(s[pos + i]);
        if ((n & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (n & 0x3F);
    }
    // Set only once every byte has passed, so the failures above leave the length at 1 and a walk
    // resumes at the very next byte.
    length = need + 1;
    return cp;
}

size_t Utf8Text::Next(std::string_view s, size_t pos) {
    if (pos >= s.size()) return s.size();
    size_t length = 1;
    Decode(s, pos, length);
    return pos + length;
}

size_t Utf8Text::Previous(std::string_view s, size_t pos) {
    if (pos == 0) return 0;
    size_t p = pos - 1;
    // Step back over continuation bytes, at most three.
    for (int i = 0; i < 3 && p > 0 && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80; ++i) {
        --p;
    }
    // The step counts only if decoding forward from there ends exactly at pos. With 'a' and a
    // stray 0x80, pos 2 first steps back to 0, but that character ends at 1, so the answer is 1.
    return Next(s, p) == pos ? p : pos - 1;
}

size_t Utf8Text::Count(std::string_view s) {
    size_t count = 0;
    for (size_t pos = 0; pos < s.size(); pos = Next(s, pos))
        ++count;
    return count;
}

void Utf8Text::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two-byte example: 0xE9 becomes C3 A9, with its top bits (3) in the lead byte and its low
        // six (0x29) in the second.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Utf8Text::BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x3000 && cp <= 0x30FF);
}

}  // namespace Toolkit

#include "platform/toolkit/LineBreak.h"

#include <string_view>

#include "platform/toolkit/Utf8Text.h"

namespace Toolkit {
namespace {

// Punctuation that closes what comes before it: brackets and quotes, stops and commas,
// ! ? : ; and their full-width and half-width forms, ellipses, the wave dash.
constexpr std::u32string_view kClosing =
    U"!),.:;?]}\u00BB\u2019\u201D\u203A\u2025\u2026\u203C\u2047\u2048\u2049"
    U"\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\u301C\u301E\u301F"
    U"\u30A0\u30FB"
    U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E\uFF60\uFF61\uFF63\uFF64"
    U"\uFF65";

// Opening brackets and quotes.
constexpr std::u32string_view kOpening =
    U"([{\u00AB\u2018\u201C\u2039"
    U"\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"
    U"\uFF08\uFF3B\uFF5B\uFF5F\uFF62";

// Letters that lean on the one before them: small kana, the long-vowel mark and the
// iteration marks.
constexpr std::u32string_view kLeaning =
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
    U"\u30FC\u3005\u303B\u309D\u309E\u30FD\u30FE\uFF70";

bool In(std::u32string_view set, char32_t cp) {
    return set.find(cp) != std::u32string_view::npos;
}

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x00A0 || cp == '\n';
}

}  // namespace

bool LineBreak::MayNotStartLine(char32_t cp) {
    // Small katakana for Ainu and the small half-width katakana.
    if ((cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF67 && cp <= 0xFF6F)) return true;
    return In(kClosing, cp) || In(kLeaning, cp);
}

bool LineBreak::MayNotEndLine(char32_t cp) {
    return In(kOpening, cp);
}

bool LineBreak::MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before) || IsSpace(after)) return false;
    if (!Utf8Text::BreaksAnywhere(before) && !Utf8Text::BreaksAnywhere(after)) return false;
    return !MayNotStartLine(after) && !MayNotEndLine(before);
}

bool LineBreak::IsCharacter(char32_t cp) {
    return cp >= 0x20 && !IsSpace(cp) && !In(kClosing, cp) && !In(kOpening, cp);
}

}  // namespace Toolkit

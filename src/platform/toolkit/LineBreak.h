#pragma once

namespace Toolkit {

// Where a wrapped line may end, after the Japanese rules (kinsoku) that also read well in the
// other languages: no line starts with a closing mark, a small kana or the long-vowel mark,
// and none ends with an opening mark.
class LineBreak {
  public:
    // Closing brackets and quotes, stops, commas, ! ? : ; and the like, small kana, ー.
    static bool MayNotStartLine(char32_t cp);
    // Opening brackets and quotes.
    static bool MayNotEndLine(char32_t cp);
    // Between two characters with no space between them: CJK text breaks between any two
    // characters the rules above allow; words of other scripts stay whole.
    static bool MayBreakBetween(char32_t before, char32_t after);
    // A letter, digit, kana or ideograph: what counts when a line must not hold a single
    // character (punctuation and spaces do not).
    static bool IsCharacter(char32_t cp);
};

}  // namespace Toolkit

/*
 * Small text checks and mends for loaded records, where a changed value leaves a note in the
 * caller's list.
 */
#include "framework/RecordRules.h"

namespace Master {

bool RecordRules::IsDecimal(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string RecordRules::Shown(std::string_view text) {
    // Text of 41 characters is cut to 40 plus three dots; the count is in bytes, so a multi-byte
    // character may be split.
    return text.size() <= 40 ? std::string(text) : std::string(text.substr(0, 40)) + "...";
}

void RecordRules::OneOf(std::string& state, std::initializer_list<const char*> known,
                        const char* fallback, std::string_view what,
                        std::vector<std::string>& mended) {
    for (const char* k : known) {
        if (state == k) return;
    }
    // The note is built before the assignment below, while state still holds the rejected text.
    mended.push_back(std::string(what) + " '" + Shown(state) + "' set to '" + fallback + "'");
    state = fallback;
}

}  // namespace Master

/*
 * Looks up the declaration behind a stored key and prints all declarations as a table, both by
 * walking kAll.
 */
#include "framework/Settings.h"

namespace Master {

const Setting* Settings::Find(std::string_view storedKey) {
    for (const Setting* s : kAll) {
        if (!s->isFamily() && storedKey == s->key()) return s;
    }
    // A second pass, so a broad pattern cannot claim a key that is declared exactly.
    for (const Setting* s : kAll) {
        if (s->isFamily() && s->Matches(storedKey)) return s;
    }
    return nullptr;
}

std::string Settings::MarkdownTable() {
    std::string out = "| key | type | default | meaning |\n|---|---|---|---|\n";
    for (const Setting* s : kAll) {
        out += "| `";
        out += s->key();
        out += "` | ";
        out += Setting::TypeName(s->type());
        out += " | ";
        out += s->DefaultText();
        out += " | ";
        // Inserted unescaped, so a meaning must not contain "|".
        out += s->meaning();
        out += " |\n";
    }
    return out;
}

}  // namespace Master

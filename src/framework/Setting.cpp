/*
 * Turns a preference declaration into concrete store keys and typed reads and writes. The value
 * accessors go through KeyFor, which checks the type and the key form before the store is touched,
 * then builds the key with KeyOf. Matches works the other way, testing a stored key against the
 * pattern.
 */
#include "framework/Setting.h"

#include <charconv>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace Master {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "*": one character or more; "#": any run of digits, none included.
bool Glob(std::string_view pattern, std::string_view text) {
    // The whole text must be used up, so a pattern never matches a mere prefix.
    if (pattern.empty()) return text.empty();
    const char head = pattern.front();
    if (head == '*') {
        // Tries the shortest run first and lengthens it until the rest fits. For "*.corrupt#" and
        // "A.corrupt2", "*" takes "A", the literals match, and "#" first takes nothing, fails on
        // the leftover "2", then takes it.
        for (size_t take = 1; take <= text.size(); ++take) {
            if (Glob(pattern.substr(1), text.substr(take))) return true;
        }
        return false;
    }
    if (head == '#') {
        for (size_t take = 0; take <= text.size(); ++take) {
            // Only the newly added character needs a check; the earlier ones passed in previous
            // rounds.
            if (take > 0 && !IsDigit(text[take - 1])) break;
            if (Glob(pattern.substr(1), text.substr(take))) return true;
        }
        return false;
    }
    return !text.empty() && text.front() == head && Glob(pattern.substr(1), text.substr(1));
}

}  // namespace

const char* Setting::TypeName(Type type) {
    switch (type) {
        case Type::Int:
            return "int";
        case Type::Float:
            return "float";
        case Type::Text:
            return "text";
        case Type::Record:
            return "record";
    }
    return "?";
}

std::string Setting::DefaultText() const {
    switch (_type) {
        case Type::Int:
            return std::to_string(_intDefault);
        case Type::Float: {
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, _floatDefault);
            // to_chars writes no terminator, so the end comes from res.ptr.
            std::string text(buf, res.ptr);
            // Marks whole numbers as floats: 0 gives "0", shown as "0.0", while a text with a
            // point or an exponent stays as it is.
            if (text.find_first_of(".e") == std::string::npos) text += ".0";
            return text;
        }
        case Type::Text:
            return "\"" + std::string(_textDefault) + "\"";
        case Type::Record:
            return "none";
    }
    return {};
}

std::string Setting::KeyOf(std::string_view part, int number) const {
    std::string out;
    for (const char* c = _key; *c != '\0'; ++c) {
        if (*c == '*') {
            out += part;
        } else if (*c == '#') {
            // The first copy carries no number: "*.corrupt#" with part "A" gives "A.corrupt" for 1
            // and "A.corrupt2" for 2.
            if (number > 1) out += std::to_string(number);
        } else {
            out += *c;
        }
    }
    return out;
}

bool Setting::Matches(std::string_view storedKey) const {
    return Glob(_key, storedKey);
}

std::string Setting::KeyFor(std::string_view part, Type wanted) const {
    // Records are stored as text, so the text accessors accept them too; no other mix of types
    // passes.
    const bool typeOk = _type == wanted || (wanted == Type::Text && _type == Type::Record);
    if (!typeOk)
        throw std::logic_error(std::string("preference ") + _key + " is not of type " +
                               TypeName(wanted));
    // Equal means misuse: a family without a part (true, true) or a single key with one (false,
    // false).
    if (isFamily() == part.empty())
        throw std::logic_error(
            std::string("preference ") + _key +
            (part.empty() ? " needs the part of its key" : " is a single key and takes no part"));
    // No number is passed, so the accessors reach only the unnumbered copy of a "#" family.
    return KeyOf(part);
}

int Setting::GetInt(std::string_view part) const {
    return Platform::Engine::Prefs().GetInt(KeyFor(part, Type::Int), _intDefault);
}

void Setting::SetInt(int value, std::string_view part) const {
    Platform::Engine::Prefs().SetInt(KeyFor(part, Type::Int), value);
}

float Setting::GetFloat(std::string_view part) const {
    return Platform::Engine::Prefs().GetFloat(KeyFor(part, Type::Float), _floatDefault);
}

void Setting::SetFloat(float value, std::string_view part) const {
    Platform::Engine::Prefs().SetFloat(KeyFor(part, Type::Float), value);
}

std::string Setting::GetText(std::string_view part) const {
    return Platform::Engine::Prefs().GetString(KeyFor(part, Type::Text), _textDefault);
}

void Setting::SetText(const std::string& value, std::string_view part) const {
    Platform::Engine::Prefs().SetString(KeyFor(part, Type::Text), value);
}

bool Setting::IsStored(std::string_view part) const {
    // Presence does not depend on the type, so only the key form is checked here.
    if (isFamily() == part.empty())
        throw std::logic_error(std::string("preference ") + _key + " used with the wrong key form");
    return Platform::Engine::Prefs().HasKey(KeyOf(part));
}

}  // namespace Master

#pragma once

#include <string>
#include <string_view>

namespace Master {

// One preference the game keeps in the engine's key-value store: its key, the type of its
// stored value, its default and what it means. The declarations are the table in Settings;
// code reads and writes a preference only through its declaration.
//
// A family of keys (one per advert gate, one per record kept aside) is declared by a pattern:
// "*" stands for the varying part (one character or more), a trailing "#" for an optional
// number (none, or 2, 3, ... for the later copies).
class Setting {
  public:
    enum class Type { Int, Float, Text, Record };

    static constexpr Setting Int(const char* key, int defaultValue, const char* meaning) {
        return Setting(Type::Int, key, defaultValue, 0.0f, "", meaning);
    }
    static constexpr Setting Float(const char* key, float defaultValue, const char* meaning) {
        return Setting(Type::Float, key, 0, defaultValue, "", meaning);
    }
    static constexpr Setting Text(const char* key, const char* defaultValue, const char* meaning) {
        return Setting(Type::Text, key, 0, 0.0f, defaultValue, meaning);
    }
    // A record: Base64 text of its encoded form; absent means a default record.
    static constexpr Setting Record(const char* key, const char* meaning) {
        return Setting(Type::Record, key, 0, 0.0f, "", meaning);
    }

    constexpr const char* key() const { return _key; }
    constexpr Type type() const { return _type; }
    constexpr const char* meaning() const { return _meaning; }
    constexpr bool isFamily() const { return std::string_view(_key).find('*') != npos; }
    // The default as the documentation shows it ("1", "0.0", "\"en\"", "none").
    std::string DefaultText() const;
    static const char* TypeName(Type type);

    // The key of one member of a family: "*" replaced by part, "#" by nothing (number 1) or
    // by the copy's number (2, 3, ...). An exact setting takes no part and returns its key.
    std::string KeyOf(std::string_view part = {}, int number = 1) const;
    // Whether a stored key is this setting or a member of its family.
    bool Matches(std::string_view storedKey) const;

    // Values in the running app's preference store; a missing value (or one of another type)
    // reads as the declared default. Families take the member's part. Writes are not flushed.
    int GetInt(std::string_view part = {}) const;
    void SetInt(int value, std::string_view part = {}) const;
    float GetFloat(std::string_view part = {}) const;
    void SetFloat(float value, std::string_view part = {}) const;
    std::string GetText(std::string_view part = {}) const;
    void SetText(const std::string& value, std::string_view part = {}) const;
    bool IsStored(std::string_view part = {}) const;

  private:
    static constexpr size_t npos = std::string_view::npos;

    constexpr Setting(Type type, const char* key, int intDefault, float floatDefault,
                      const char* textDefault, const char* meaning)
        : _type(type),
          _key(key),
          _intDefault(intDefault),
          _floatDefault(floatDefault),
          _textDefault(textDefault),
          _meaning(meaning) {}

    // The concrete key for reads and writes; a wrong use (part for an exact key, none for a
    // family, the wrong type) is a programming error.
    std::string KeyFor(std::string_view part, Type wanted) const;

    Type _type;
    const char* _key;
    int _intDefault;
    float _floatDefault;
    const char* _textDefault;
    const char* _meaning;
};

}  // namespace Master

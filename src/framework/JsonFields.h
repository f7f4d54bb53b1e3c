#pragma once

// Field lists that map records to JSON by member name: members are written in list order,
// members missing from a text (or null) keep their defaults, keys the record does not know
// are ignored, and a value of the wrong kind is an error naming its member path.
// Include only in source files; headers use JsonRecord.h. The JSON library stays in
// JsonFields.cpp: field lists reach values only through the functions declared here, so a
// record's source compiles without the library's full header.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/JsonReadError.h"
#include "framework/JsonRecord.h"

namespace Master::Json {

using nlohmann::ordered_json;

// --- Values, kept opaque here ---

bool IsNull(const ordered_json& j);
bool IsArray(const ordered_json& j);
bool IsObject(const ordered_json& j);
// The kind for messages ("string", "number", ...).
std::string KindOf(const ordered_json& j);
// Elements of an array, members of an object (in the text's order).
size_t Size(const ordered_json& j);
const ordered_json& At(const ordered_json& j, size_t index);
const std::string& KeyAt(const ordered_json& j, size_t index);
const ordered_json& ValueAt(const ordered_json& j, size_t index);
// The member of an object, nullptr when it has none.
const ordered_json* Find(const ordered_json& j, const char* name);

// Each throws JsonReadError for a value of another kind; integers also when out of range.
void ReadBool(const ordered_json& j, bool& out);
template <class I>
void ReadInteger(const ordered_json& j, I& out);
void ReadFloat(const ordered_json& j, double& out);
void ReadString(const ordered_json& j, std::string& out);

void SetNull(ordered_json& j);
void SetArray(ordered_json& j);
void SetObject(ordered_json& j);
// A new last element of an array.
ordered_json& Append(ordered_json& j);
// The member of an object, made (null) when missing.
ordered_json& Member(ordered_json& j, const std::string& name);
void WriteBool(ordered_json& j, bool v);
template <class I>
void WriteInteger(ordered_json& j, I v);
// Through the float's shortest text, so 0.1f is written 0.1, not 0.10000000149.
void WriteFloat(ordered_json& j, float v);
void WriteDouble(ordered_json& j, double v);
void WriteString(ordered_json& j, const std::string& v);

// One line of JSON text of a value written by `write`; the text read into a value by `read`
// (malformed text throws JsonReadError naming line, column and member).
std::string WriteText(void (*write)(ordered_json&, const void*), const void* value);
void ReadText(std::string_view text, void (*read)(const ordered_json&, void*), void* value);

// --- Field lists ---

template <class T, class M>
struct Field {
    const char* name;
    M T::*member;
    // Must be in the text, not null, and (a list or table) not empty: a configuration file
    // without it cannot run the game.
    bool required = false;
};

template <class T, class M>
constexpr Field<T, M> F(const char* name, M T::*member) {
    return Field<T, M>{name, member, false};
}
// A required member (configuration files).
template <class T, class M>
constexpr Field<T, M> R(const char* name, M T::*member) {
    return Field<T, M>{name, member, true};
}

template <class V>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class V>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class V>
struct IsStringMap : std::false_type {};
template <class U, class C, class A>
struct IsStringMap<std::map<std::string, U, C, A>> : std::true_type {};
// Tables keyed by integers are stored as objects whose member names are the keys as decimal
// text ("0", "1", ...).
template <class V>
struct IsIntMap : std::false_type {};
template <class K, class U, class C, class A>
struct IsIntMap<std::map<K, U, C, A>>
    : std::bool_constant<std::is_integral_v<K> && !std::is_same_v<K, bool>> {};

template <class K>
K ReadIntKey(const std::string& key) {
    K value{};
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, value);
    if (key.empty() || ec != std::errc() || ptr != end)
        throw JsonReadError(key, "expected a decimal integer key");
    return value;
}

template <class V>
void ReadValue(const ordered_json& j, V& out) {
    if constexpr (IsOptional<V>::value) {
        if (IsNull(j)) {
            out.reset();
        } else {
            typename V::value_type inner{};
            ReadValue(j, inner);
            out = std::move(inner);
        }
    } else if constexpr (IsVector<V>::value) {
        if (!IsArray(j)) throw JsonReadError("", "expected an array, found " + KindOf(j));
        V result;
        const size_t size = Size(j);
        result.reserve(size);
        for (size_t i = 0; i < size; ++i) {
            typename V::value_type item{};
            try {
                const ordered_json& element = At(j, i);
                if (!IsNull(element)) ReadValue(element, item);
            } catch (const JsonReadError& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
            result.push_back(std::move(item));
        }
        out = std::move(result);
    } else if constexpr (IsStringMap<V>::value) {
        if (!IsObject(j)) throw JsonReadError("", "expected an object, found " + KindOf(j));
        V result;
        const size_t size = Size(j);
        for (size_t i = 0; i < size; ++i) {
            const std::string& key = KeyAt(j, i);
            const ordered_json& value = ValueAt(j, i);
            typename V::mapped_type item{};
            try {
                if (!IsNull(value)) ReadValue(value, item);
            } catch (const JsonReadError& e) {
                throw e.Within(key);
            }
            result.emplace(key, std::move(item));
        }
        out = std::move(result);
    } else if constexpr (IsIntMap<V>::value) {
        if (!IsObject(j)) throw JsonReadError("", "expected an object, found " + KindOf(j));
        V result;
        const size_t size = Size(j);
        for (size_t i = 0; i < size; ++i) {
            const std::string& key = KeyAt(j, i);
            const ordered_json& value = ValueAt(j, i);
            auto id = ReadIntKey<typename V::key_type>(key);
            typename V::mapped_type item{};
            try {
                if (!IsNull(value)) ReadValue(value, item);
            } catch (const JsonReadError& e) {
                throw e.Within(key);
            }
            result.insert_or_assign(id, std::move(item));
        }
        out = std::move(result);
    } else if constexpr (std::is_same_v<V, bool>) {
        ReadBool(j, out);
    } else if constexpr (std::is_integral_v<V>) {
        ReadInteger(j, out);
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> raw{};
        ReadInteger(j, raw);
        out = static_cast<V>(raw);
    } else if constexpr (std::is_floating_point_v<V>) {
        double d = 0.0;
        ReadFloat(j, d);
        if (std::is_same_v<V, float> && !(std::fabs(d) <= std::numeric_limits<float>::max()))
            throw JsonReadError("", "number out of range");
        out = static_cast<V>(d);
    } else if constexpr (std::is_same_v<V, std::string>) {
        ReadString(j, out);
    } else {
        // A record with its own field list.
        from_json(j, out);
    }
}

template <class V>
void WriteValue(ordered_json& j, const V& v) {
    if constexpr (IsOptional<V>::value) {
        if (v) {
            WriteValue(j, *v);
        } else {
            SetNull(j);
        }
    } else if constexpr (IsVector<V>::value) {
        SetArray(j);
        for (const auto& item : v)
            WriteValue(Append(j), item);
    } else if constexpr (IsStringMap<V>::value) {
        SetObject(j);
        for (const auto& [key, item] : v)
            WriteValue(Member(j, key), item);
    } else if constexpr (IsIntMap<V>::value) {
        SetObject(j);
        for (const auto& [key, item] : v)
            WriteValue(Member(j, std::to_string(key)), item);
    } else if constexpr (std::is_same_v<V, bool>) {
        WriteBool(j, v);
    } else if constexpr (std::is_same_v<V, float>) {
        WriteFloat(j, v);
    } else if constexpr (std::is_floating_point_v<V>) {
        WriteDouble(j, static_cast<double>(v));
    } else if constexpr (std::is_enum_v<V>) {
        WriteInteger(j, static_cast<std::underlying_type_t<V>>(v));
    } else if constexpr (std::is_integral_v<V>) {
        WriteInteger(j, v);
    } else if constexpr (std::is_same_v<V, std::string>) {
        WriteString(j, v);
    } else {
        to_json(j, v);
    }
}

template <class T, class... Ms>
void WriteFields(ordered_json& j, const T& v, const Field<T, Ms>&... fields) {
    SetObject(j);
    (WriteValue(Member(j, fields.name), v.*(fields.member)), ...);
}

template <class T, class M>
void ReadField(const ordered_json& j, T& v, const Field<T, M>& field) {
    const ordered_json* value = Find(j, field.name);
    if (value == nullptr || IsNull(*value)) {
        if (field.required) throw JsonReadError(field.name, "required member missing");
        return;
    }
    try {
        ReadValue(*value, v.*(field.member));
    } catch (const JsonReadError& e) {
        throw e.Within(field.name);
    }
    if constexpr (IsVector<M>::value || IsStringMap<M>::value || IsIntMap<M>::value) {
        if (field.required && (v.*(field.member)).empty())
            throw JsonReadError(field.name, "required list is empty");
    }
}

template <class T, class... Ms>
void ReadFields(const ordered_json& j, T& v, const Field<T, Ms>&... fields) {
    if (!IsObject(j)) throw JsonReadError("", "expected an object, found " + KindOf(j));
    (ReadField(j, v, fields), ...);
}

// The text functions of a record from its JSON functions.
template <class T>
std::string ToText(const T& v) {
    return WriteText([](ordered_json& j, const void* p) { to_json(j, *static_cast<const T*>(p)); },
                     &v);
}

template <class T>
void FromText(std::string_view text, T& v) {
    ReadText(
        text, [](const ordered_json& j, void* p) { from_json(j, *static_cast<T*>(p)); }, &v);
}

}  // namespace Master::Json

// Defines the functions MV_JSON_RECORD declares, from the record's field list:
//   MV_JSON_FIELDS(GameTimeData, F("time", &GameTimeData::time), ...)
// The namespace of the record must be open where this stands.
#define MV_JSON_FIELDS(Type, ...)                              \
    void to_json(nlohmann::ordered_json& j, const Type& v) {   \
        using ::Master::Json::F;                               \
        using ::Master::Json::R;                               \
        ::Master::Json::WriteFields(j, v, __VA_ARGS__);        \
    }                                                          \
    void from_json(const nlohmann::ordered_json& j, Type& v) { \
        using ::Master::Json::F;                               \
        using ::Master::Json::R;                               \
        ::Master::Json::ReadFields(j, v, __VA_ARGS__);         \
    }                                                          \
    std::string ToJsonText(const Type& v) {                    \
        return ::Master::Json::ToText(v);                      \
    }                                                          \
    void FromJsonText(std::string_view text, Type& v) {        \
        ::Master::Json::FromText(text, v);                     \
    }

#pragma once

// Field lists that map records to JSON by member name: members are written in list order,
// members missing from a text (or null) keep their defaults, keys the record does not know
// are ignored, and a value of the wrong kind is an error naming its member path.
// Include only in source files; headers use JsonRecord.h.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/JsonReadError.h"
#include "framework/JsonRecord.h"
#include "framework/JsonText.h"

namespace Master::Json {

using nlohmann::ordered_json;

template <class T, class M>
struct Field {
    const char* name;
    M T::*member;
};

template <class T, class M>
constexpr Field<T, M> F(const char* name, M T::*member) {
    return Field<T, M>{name, member};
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

inline std::string KindOf(const ordered_json& j) {
    return j.type_name();
}

template <class V>
void ReadValue(const ordered_json& j, V& out);

template <class I>
void ReadInteger(const ordered_json& j, I& out) {
    using Limits = std::numeric_limits<I>;
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(Limits::max()))
            throw JsonReadError("", "number out of range");
        out = static_cast<I>(u);
    } else if (j.is_number_integer()) {
        auto s = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0) throw JsonReadError("", "negative number for an unsigned member");
        } else {
            if (s < static_cast<int64_t>(Limits::min()) || s > static_cast<int64_t>(Limits::max()))
                throw JsonReadError("", "number out of range");
        }
        out = static_cast<I>(s);
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(Limits::min()) ||
            d > static_cast<double>(Limits::max()))
            throw JsonReadError("", "expected an integer, found " + j.dump());
        out = static_cast<I>(d);
    } else {
        throw JsonReadError("", "expected a number, found " + KindOf(j));
    }
}

template <class V>
void ReadValue(const ordered_json& j, V& out) {
    if constexpr (IsOptional<V>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename V::value_type inner{};
            ReadValue(j, inner);
            out = std::move(inner);
        }
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) throw JsonReadError("", "expected an array, found " + KindOf(j));
        V result;
        result.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename V::value_type item{};
            try {
                if (!j[i].is_null()) ReadValue(j[i], item);
            } catch (const JsonReadError& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
            result.push_back(std::move(item));
        }
        out = std::move(result);
    } else if constexpr (IsStringMap<V>::value) {
        if (!j.is_object()) throw JsonReadError("", "expected an object, found " + KindOf(j));
        V result;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename V::mapped_type item{};
            try {
                if (!it->is_null()) ReadValue(*it, item);
            } catch (const JsonReadError& e) {
                throw e.Within(it.key());
            }
            result.emplace(it.key(), std::move(item));
        }
        out = std::move(result);
    } else if constexpr (IsIntMap<V>::value) {
        if (!j.is_object()) throw JsonReadError("", "expected an object, found " + KindOf(j));
        V result;
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto key = ReadIntKey<typename V::key_type>(it.key());
            typename V::mapped_type item{};
            try {
                if (!it->is_null()) ReadValue(*it, item);
            } catch (const JsonReadError& e) {
                throw e.Within(it.key());
            }
            result.insert_or_assign(key, std::move(item));
        }
        out = std::move(result);
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) throw JsonReadError("", "expected true or false, found " + KindOf(j));
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
        ReadInteger(j, out);
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> raw{};
        ReadInteger(j, raw);
        out = static_cast<V>(raw);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!j.is_number()) throw JsonReadError("", "expected a number, found " + KindOf(j));
        out = static_cast<V>(j.get<double>());
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) throw JsonReadError("", "expected a string, found " + KindOf(j));
        out = j.get<std::string>();
    } else {
        // A record with its own field list (or any type the library maps).
        try {
            from_json(j, out);
        } catch (const nlohmann::json::exception& e) {
            throw JsonReadError("", JsonText::CleanMessage(e));
        }
    }
}

template <class V>
void WriteValue(ordered_json& j, const V& v) {
    if constexpr (IsOptional<V>::value) {
        if (v) {
            WriteValue(j, *v);
        } else {
            j = nullptr;
        }
    } else if constexpr (IsVector<V>::value) {
        j = ordered_json::array();
        for (const auto& item : v) {
            ordered_json e;
            WriteValue(e, item);
            j.push_back(std::move(e));
        }
    } else if constexpr (IsStringMap<V>::value) {
        j = ordered_json::object();
        for (const auto& [key, item] : v)
            WriteValue(j[key], item);
    } else if constexpr (IsIntMap<V>::value) {
        j = ordered_json::object();
        for (const auto& [key, item] : v)
            WriteValue(j[std::to_string(key)], item);
    } else if constexpr (std::is_same_v<V, float>) {
        // Through the float's shortest text, so 0.1f is written 0.1, not 0.10000000149.
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        *res.ptr = '\0';
        j = std::isfinite(v) ? std::strtod(buf, nullptr) : 0.0;
    } else if constexpr (std::is_enum_v<V>) {
        j = static_cast<std::underlying_type_t<V>>(v);
    } else if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
        j = v;
    } else {
        to_json(j, v);
    }
}

template <class T, class... Ms>
void WriteFields(ordered_json& j, const T& v, const Field<T, Ms>&... fields) {
    j = ordered_json::object();
    (WriteValue(j[fields.name], v.*(fields.member)), ...);
}

template <class T, class M>
void ReadField(const ordered_json& j, T& v, const Field<T, M>& field) {
    auto it = j.find(field.name);
    if (it == j.end() || it->is_null()) return;
    try {
        ReadValue(*it, v.*(field.member));
    } catch (const JsonReadError& e) {
        throw e.Within(field.name);
    }
}

template <class T, class... Ms>
void ReadFields(const ordered_json& j, T& v, const Field<T, Ms>&... fields) {
    if (!j.is_object()) throw JsonReadError("", "expected an object, found " + KindOf(j));
    (ReadField(j, v, fields), ...);
}

}  // namespace Master::Json

// Defines the functions MV_JSON_RECORD declares, from the record's field list:
//   MV_JSON_FIELDS(GameTimeData, F("time", &GameTimeData::time), ...)
// The namespace of the record must be open where this stands.
#define MV_JSON_FIELDS(Type, ...)                              \
    void to_json(nlohmann::ordered_json& j, const Type& v) {   \
        using ::Master::Json::F;                               \
        ::Master::Json::WriteFields(j, v, __VA_ARGS__);        \
    }                                                          \
    void from_json(const nlohmann::ordered_json& j, Type& v) { \
        using ::Master::Json::F;                               \
        ::Master::Json::ReadFields(j, v, __VA_ARGS__);         \
    }                                                          \
    std::string ToJsonText(const Type& v) {                    \
        nlohmann::ordered_json j;                              \
        to_json(j, v);                                         \
        return ::Master::JsonText::Dump(j);                    \
    }                                                          \
    void FromJsonText(std::string_view text, Type& v) {        \
        from_json(::Master::JsonText::Parse(text), v);         \
    }

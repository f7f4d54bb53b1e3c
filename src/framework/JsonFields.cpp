/*
 * Reads and writes single JSON values for the field lists, and turns whole records into text and
 * back. WriteText and ReadText take a record as a void pointer along with a function that knows
 * its type. The read functions throw with an empty path; the field list code adds member names and
 * indexes as the error passes up.
 */
#include "framework/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/JsonText.h"

namespace Master::Json {

bool IsNull(const ordered_json& j) {
    return j.is_null();
}

bool IsArray(const ordered_json& j) {
    return j.is_array();
}

bool IsObject(const ordered_json& j) {
    return j.is_object();
}

std::string KindOf(const ordered_json& j) {
    return j.type_name();
}

size_t Size(const ordered_json& j) {
    return j.size();
}

const ordered_json& At(const ordered_json& j, size_t index) {
    // The index is not checked and must be below Size(j); KeyAt and ValueAt need the same.
    return j[index];
}

// Members of an ordered object are a vector, so the index is direct.
const std::string& KeyAt(const ordered_json& j, size_t index) {
    return (j.get_ref<const ordered_json::object_t&>().begin() + static_cast<long>(index))->first;
}

const ordered_json& ValueAt(const ordered_json& j, size_t index) {
    return (j.get_ref<const ordered_json::object_t&>().begin() + static_cast<long>(index))->second;
}

const ordered_json* Find(const ordered_json& j, const char* name) {
    auto it = j.find(name);
    // A member that is present but null gives a pointer to a null value, so callers test for both.
    return it == j.end() ? nullptr : &*it;
}

void ReadBool(const ordered_json& j, bool& out) {
    if (!j.is_boolean()) throw JsonReadError("", "expected true or false, found " + KindOf(j));
    out = j.get<bool>();
}

template <class I>
void ReadInteger(const ordered_json& j, I& out) {
    using Limits = std::numeric_limits<I>;
    // Unsigned comes first because is_number_integer is also true for unsigned values, and one
    // above the int64_t maximum would not survive the signed branch.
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
        // A float with a whole value is accepted: 1e3 reads as 1000, while 2.5 is refused.
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(Limits::min()) ||
            d > static_cast<double>(Limits::max()))
            throw JsonReadError("", "expected an integer, found " + j.dump());
        out = static_cast<I>(d);
    } else {
        throw JsonReadError("", "expected a number, found " + KindOf(j));
    }
}

void ReadFloat(const ordered_json& j, double& out) {
    // Integers count as numbers here, so 3 reads as 3.0.
    if (!j.is_number()) throw JsonReadError("", "expected a number, found " + KindOf(j));
    out = j.get<double>();
}

void ReadString(const ordered_json& j, std::string& out) {
    if (!j.is_string()) throw JsonReadError("", "expected a string, found " + KindOf(j));
    out = j.get<std::string>();
}

void SetNull(ordered_json& j) {
    j = nullptr;
}

void SetArray(ordered_json& j) {
    j = ordered_json::array();
}

void SetObject(ordered_json& j) {
    j = ordered_json::object();
}

ordered_json& Append(ordered_json& j) {
    j.push_back(nullptr);
    // A later Append may move the elements, so fill the returned value before adding another.
    return j.back();
}

ordered_json& Member(ordered_json& j, const std::string& name) {
    // Members sit in a vector, so adding one can invalidate references to earlier members.
    return j[name];
}

void WriteBool(ordered_json& j, bool v) {
    j = v;
}

template <class I>
void WriteInteger(ordered_json& j, I v) {
    j = v;
}

void WriteFloat(ordered_json& j, float v) {
    char buf[32];
    // to_chars adds no terminator, yet strtod needs one; a float's shortest text leaves ample room
    // for it in 32 characters.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    *res.ptr = '\0';
    // JSON has no infinity or NaN, so both are written as 0.
    j = std::isfinite(v) ? std::strtod(buf, nullptr) : 0.0;
}

void WriteDouble(ordered_json& j, double v) {
    j = v;
}

void WriteString(ordered_json& j, const std::string& v) {
    j = v;
}

std::string WriteText(void (*write)(ordered_json&, const void*), const void* value) {
    ordered_json j;
    write(j, value);
    return JsonText::Dump(j);
}

void ReadText(std::string_view text, void (*read)(const ordered_json&, void*), void* value) {
    const ordered_json j = JsonText::Parse(text);
    // A record written by hand may use the library directly; its errors read like ours.
    try {
        // With a field list, members read before an error keep their new values, so after a throw
        // the record may be partly filled.
        read(j, value);
    } catch (const nlohmann::json::exception& e) {
        throw JsonReadError("", JsonText::CleanMessage(e));
    }
}

// Every integer type a record may hold.
#define MV_JSON_INTEGER(I)                                 \
    template void ReadInteger<I>(const ordered_json&, I&); \
    template void WriteInteger<I>(ordered_json&, I);
// The templates are defined only in this source, so a type not listed here fails at link time.
// long and long long are distinct types even at equal size, as are the three char types. bool is
// absent because ReadValue and WriteValue handle it before integers.
MV_JSON_INTEGER(char)
MV_JSON_INTEGER(signed char)
MV_JSON_INTEGER(unsigned char)
MV_JSON_INTEGER(short)
MV_JSON_INTEGER(unsigned short)
MV_JSON_INTEGER(int)
MV_JSON_INTEGER(unsigned int)
MV_JSON_INTEGER(long)
MV_JSON_INTEGER(unsigned long)
MV_JSON_INTEGER(long long)
MV_JSON_INTEGER(unsigned long long)
#undef MV_JSON_INTEGER

}  // namespace Master::Json

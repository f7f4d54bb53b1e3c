/*
 * Implements a whole number of unbounded size by keeping a Boost cpp_int inside the object's own
 * storage_ bytes. Constructors place an Impl there, impl() reaches it and the destructor ends it
 * by hand, so each constructor must leave a live Impl behind. Text goes through CheckDecimal,
 * which trims and validates, and then FromDigits, which assumes digits only; TryParse and Parse
 * differ just in how they report a failure.
 */
#include "economy/BigInt.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cctype>
#include <cmath>
#include <new>
#include <ostream>

namespace mp = boost::multiprecision;

struct BigInt::Impl {
    mp::cpp_int value;
};

// The two figures must agree with the size and alignment of storage_, since placement new checks
// neither.
static_assert(sizeof(mp::cpp_int) <= 48 && alignof(mp::cpp_int) <= 16,
              "BigInt storage too small for the multiprecision number");

BigInt::Impl& BigInt::impl() {
    // The Impl was created in storage_ by placement new, so std::launder is needed to get a valid
    // pointer to it from the storage's address.
    return *std::launder(reinterpret_cast<Impl*>(storage_));
}
const BigInt::Impl& BigInt::impl() const {
    return *std::launder(reinterpret_cast<const Impl*>(storage_));
}

BigInt::BigInt() noexcept {
    new (storage_) Impl{};
}
BigInt::BigInt(int64_t value) noexcept {
    new (storage_) Impl{mp::cpp_int(value)};
}
BigInt::BigInt(const BigInt& other) {
    new (storage_) Impl{other.impl().value};
}
BigInt::BigInt(BigInt&& other) noexcept {
    // The source keeps a live Impl with an unspecified value; it can still be assigned to and must
    // still be destroyed.
    new (storage_) Impl{std::move(other.impl().value)};
}
BigInt& BigInt::operator=(const BigInt& other) {
    impl().value = other.impl().value;
    return *this;
}
BigInt& BigInt::operator=(BigInt&& other) noexcept {
    impl().value = std::move(other.impl().value);
    return *this;
}
BigInt::~BigInt() {
    impl().~Impl();
}

namespace {
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Empty when the text is a decimal integer, else what is wrong with it.
std::string CheckDecimal(std::string_view text, std::string_view& digits, bool& negative) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Empty and blank texts end here, and so does a lone sign.
    if (begin == end) return "no digits";
    // Positions count from the start of the untrimmed text: in " 12x" the x is at 3. A second
    // sign, or a space after the sign, is refused here.
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return "unexpected '" + std::string(1, text[i]) + "' at position " + std::to_string(i);
    }
    // A view into the caller's text without the sign, valid only as long as that text is.
    digits = text.substr(begin, end - begin);
    return {};
}

std::string Quote(std::string_view text) {
    constexpr size_t kMax = 40;
    if (text.size() <= kMax) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kMax)) + "...\" (" + std::to_string(text.size()) +
           " characters)";
}

BigInt FromDigits(std::string_view digits, bool negative);
}  // namespace

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    std::string_view digits;
    bool negative = false;
    if (!CheckDecimal(text, digits, negative).empty()) return std::nullopt;
    return FromDigits(digits, negative);
}

BigInt BigInt::Parse(std::string_view text) {
    std::string_view digits;
    bool negative = false;
    std::string problem = CheckDecimal(text, digits, negative);
    if (!problem.empty())
        throw BigIntParseError("not a decimal integer: " + Quote(text) + ", " + problem);
    return FromDigits(digits, negative);
}

BigInt BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::domain_error("BigInt from a number that is not finite");
    // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    BigInt result;
    // Exact: every finite double is an integer once truncated, and cpp_int holds it exactly.
    result.impl().value = mp::cpp_int(std::trunc(value));
    return result;
}

std::string BigInt::ToString() const {
    return impl().value.str();
}

int BigInt::sign() const {
    return impl().value.sign();
}

BigInt BigInt::operator-() const {
    BigInt result(*this);
    result.impl().value = -result.impl().value;
    return result;
}

BigInt& BigInt::operator+=(const BigInt& rhs) {
    impl().value += rhs.impl().value;
    return *this;
}
BigInt& BigInt::operator-=(const BigInt& rhs) {
    impl().value -= rhs.impl().value;
    return *this;
}
BigInt& BigInt::operator*=(const BigInt& rhs) {
    impl().value *= rhs.impl().value;
    return *this;
}
BigInt& BigInt::operator/=(const BigInt& rhs) {
    // Checked first so that callers get std::domain_error. The quotient is cut toward zero: -7 / 2
    // gives -3.
    if (rhs.isZero()) throw std::domain_error("BigInt division by zero");
    impl().value /= rhs.impl().value;
    return *this;
}

int BigInt::Compare(const BigInt& other) const {
    return impl().value.compare(other.impl().value);
}

std::ostream& operator<<(std::ostream& out, const BigInt& v) {
    return out << v.ToString();
}

namespace {
BigInt FromDigits(std::string_view digits, bool negative) {
    BigInt result;
    // Nine digits at a time keeps long texts linear in their length per step.
    BigInt chunkScale(1000000000);
    // The short chunk goes first so that the rest have exactly nine digits and one scale fits them
    // all: 1234567890123 has 13 digits, so first is 4 and the result is 1234 * 1000000000 +
    // 567890123. A length that divides by nine starts with a full chunk.
    size_t first = digits.size() % 9;
    if (first == 0) first = 9;
    auto chunkValue = [](std::string_view part) {
        int64_t v = 0;
        for (char c : part)
            v = v * 10 + (c - '0');
        return v;
    };
    result = chunkValue(digits.substr(0, first));
    for (size_t i = first; i < digits.size(); i += 9) {
        result *= chunkScale;
        result += chunkValue(digits.substr(i, 9));
    }
    return negative ? -result : result;
}
}  // namespace

#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Text that is not a decimal integer.
class BigIntParseError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// An arbitrary-precision signed integer (gold). The number itself lives in BigInt.cpp, so
// this header stays cheap to include; the storage is inline, no allocation for small values.
class BigInt {
  public:
    BigInt() noexcept;
    // Implicit: gold amounts mix freely with plain integers.
    BigInt(int64_t value) noexcept;
    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(const BigInt& other);
    BigInt& operator=(BigInt&& other) noexcept;
    ~BigInt();

    // Decimal text: optional surrounding white space, an optional sign, at least one digit.
    static std::optional<BigInt> TryParse(std::string_view text);
    // As TryParse; throws BigIntParseError naming the text and what is wrong with it.
    static BigInt Parse(std::string_view text);
    // Truncates toward zero; throws std::domain_error for NaN and infinities.
    static BigInt FromDouble(double value);

    // Decimal digits, "-" for negatives, no separators.
    std::string ToString() const;
    int sign() const;
    bool isZero() const { return sign() == 0; }

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& rhs);
    BigInt& operator-=(const BigInt& rhs);
    BigInt& operator*=(const BigInt& rhs);
    // Truncates toward zero; throws std::domain_error for a zero divisor.
    BigInt& operator/=(const BigInt& rhs);

    friend BigInt operator+(BigInt lhs, const BigInt& rhs) { return lhs += rhs; }
    friend BigInt operator-(BigInt lhs, const BigInt& rhs) { return lhs -= rhs; }
    friend BigInt operator*(BigInt lhs, const BigInt& rhs) { return lhs *= rhs; }
    friend BigInt operator/(BigInt lhs, const BigInt& rhs) { return lhs /= rhs; }

    friend bool operator==(const BigInt& a, const BigInt& b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return a.Compare(b) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& out, const BigInt& v);

  private:
    struct Impl;
    Impl& impl();
    const Impl& impl() const;
    int Compare(const BigInt& other) const;

    // Holds the multiprecision number; BigInt.cpp checks that it fits.
    static constexpr size_t kStorageSize = 48;
    static constexpr size_t kStorageAlign = 16;
    alignas(kStorageAlign) unsigned char storage_[kStorageSize];
};

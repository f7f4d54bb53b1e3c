#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "economy/BigInt.h"

// Gold arithmetic and texts. The truncations here are part of the game's balance: every price
// and earning formula is built from Mul, Div, Pow and Pow_x1000.
class BigIntUtil {
  public:
    static constexpr const char* Tag = "BigIntUtil";
    static constexpr size_t kUnitSlots = 196;

    // Slot i stands for a factor of 1000^i: "", k, m, b, t, aa..gz; slots 187.. are unset.
    static const std::array<std::optional<std::string>, kUnitSlots>& UnitList();
    // Every set slot text -> its slot.
    static const std::map<std::string, int>& UnitIndexs();
    static void InitUnitList();

    // Short text with a unit suffix and at most two decimals, cut off, never rounded:
    // 1050 -> "1.05k", 12345 -> "12.34k", 10^15 -> "1aa".
    static std::string ToUnitStr(const BigInt& x);
    // Scientific notation: the first three digits and the power of ten, "1.23e45" (fraction
    // truncated, trailing zeros dropped); below 1000 the plain digits, as ToUnitStr.
    static std::string ToScientificStr(const BigInt& x);
    // Gold as a player sees it: ToUnitStr or ToScientificStr, as the settings choose. Log lines
    // keep ToUnitStr.
    static std::string ToShowStr(const BigInt& x);
    // Back from such text ("1.5k" -> 1500, "3B" -> 3000000000, "12.9" -> 12). Text that
    // cannot be read gives 0 and a warning in the log.
    static BigInt ToBigInterger(std::string_view text);

    // x * v with v cut to four decimals, truncated toward zero.
    static BigInt Mul(const BigInt& x, double v);
    // x / v with v cut to four decimals, truncated toward zero. A factor below 0.0001 in
    // magnitude cuts to 0: logged as an error, the result is 0.
    static BigInt Div(const BigInt& x, double v);
    // About a^n; whole blocks of 20 use a^20 truncated to an integer.
    static BigInt Pow(double a, double n);
    // About 1000 * a^n, with the same blocks of 20.
    static BigInt Pow_x1000(double a, double n);
};

/*
 * Turns big integers into short texts with a unit suffix or a power of ten, reads such texts back,
 * and multiplies, divides and raises numbers by fractional factors. The text functions work on the
 * decimal digits as a string and share one unit table, built on first use. The arithmetic keeps
 * its big numbers whole: a double factor is scaled up, truncated by T, and the scale is divided
 * out at the end. Pow and Pow_x1000 finish through Mul, so its truncation applies to them too.
 */
#include "economy/BigIntUtil.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "framework/SDisplayPrefs.h"
#include "framework/Util.h"
#include "platform/engine/Log.h"

namespace {
// The decimal digits of x without its sign, which goes to `sign` ("-" or empty).
std::string Magnitude(const BigInt& x, std::string& sign) {
    std::string digits = x.ToString();
    sign.clear();
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    return digits;
}
constexpr int kFourDecimals = 10000;
// ToUnitStr's last suffix: "gz".
constexpr int kLastUnit = 186;

BigInt T(double v) {
    return BigInt::FromDouble(v);
}

void WarnParse(std::string_view text) {
    Platform::Log::Warning(
        Master::Util::ToLogMessage(BigIntUtil::Tag, "BigIntUtil, ToBigInt Parse Error", text));
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}
}  // namespace

const std::array<std::optional<std::string>, BigIntUtil::kUnitSlots>& BigIntUtil::UnitList() {
    static const auto list = [] {
        std::array<std::optional<std::string>, kUnitSlots> slots;
        slots[0] = "";
        const char* small[] = {"k", "m", "b", "t"};
        for (int i = 0; i < 4; ++i)
            slots[static_cast<size_t>(i + 1)] = small[i];
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 26; ++y) {
                // The two-letter units start at slot 5: x = 0, y = 0 is "aa" in slot 5, and x = 6,
                // y = 25 is "gz" in slot 186, which kLastUnit must match.
                slots[static_cast<size_t>(5 + 26 * x + y)] =
                    std::string{static_cast<char>('a' + x), static_cast<char>('a' + y)};
            }
        }
        return slots;
    }();
    return list;
}

const std::map<std::string, int>& BigIntUtil::UnitIndexs() {
    static const auto indexes = [] {
        std::map<std::string, int> map;
        const auto& list = UnitList();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]) map.emplace(*list[i], static_cast<int>(i));
        }
        return map;
    }();
    return indexes;
}

void BigIntUtil::InitUnitList() {
    UnitList();
    UnitIndexs();
}

std::string BigIntUtil::ToScientificStr(const BigInt& x) {
    std::string sign;
    const std::string digits = Magnitude(x, sign);
    const size_t len = digits.size();
    if (len < 4) return sign + digits;
    // Takes the second and third digits: 1050 gives "05" and so "1.05e3", 12000 gives "20",
    // trimmed to "1.2e4".
    std::string frac = digits.substr(1, 2);
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    std::string text = sign + digits.substr(0, 1);
    if (!frac.empty()) text += "." + frac;
    return text + "e" + std::to_string(len - 1);
}

std::string BigIntUtil::ToShowStr(const BigInt& x) {
    return Master::SDisplayPrefs::notation() == Master::SDisplayPrefs::Notation::Scientific
               ? ToScientificStr(x)
               : ToUnitStr(x);
}

std::string BigIntUtil::ToUnitStr(const BigInt& x) {
    // The magnitude is formatted and the sign put in front, so -100 reads "-100", not "-.1k".
    std::string sign;
    const std::string digits = Magnitude(x, sign);
    const size_t len = digits.size();
    if (len < 4) return sign + digits;
    // Rounds the digit count up to groups of three: 5 digits make unit 1 with 2 in front (12345 is
    // "12.34k"), 6 digits make unit 1 with 3 in front, 16 digits make unit 5 with 1 in front.
    size_t unit = (len + 2) / 3 - 1;
    size_t head = len % 3 == 0 ? 3 : len % 3;
    if (unit > kLastUnit) {
        // Beyond the table everything is counted in the last unit.
        unit = kLastUnit;
        // 562 digits is the first length past the table; it leaves 562 - 558 = 4 digits in front
        // of "gz".
        head = len - 3 * kLastUnit;
    }
    std::string text = digits.substr(0, head);
    std::string frac = digits.substr(head, std::min<size_t>(2, len - head));
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty()) text += "." + frac;
    return sign + text + *UnitList()[unit];
}

BigInt BigIntUtil::ToBigInterger(std::string_view text) {
    InitUnitList();
    std::string_view s = Trim(text);
    if (s.empty()) return BigInt();
    if (s.size() == 1) {
        if (s[0] >= '0' && s[0] <= '9') return BigInt(s[0] - '0');
        WarnParse(text);
        return BigInt();
    }

    // A unit is one or two trailing letters.
    std::string unit;
    std::string_view number = s;
    if (IsLetter(s.back())) {
        unit = std::string(1, Lower(s.back()));
        number = s.substr(0, s.size() - 1);
        if (number.size() >= 1 && IsLetter(number.back())) {
            unit.insert(unit.begin(), Lower(number.back()));
            number.remove_suffix(1);
        }
    }

    if (unit.empty()) {
        // Without a unit the fraction is dropped.
        std::string_view whole = number.substr(0, number.find('.'));
        if (auto v = BigInt::TryParse(whole)) return *v;
        WarnParse(text);
        return BigInt();
    }

    std::string sign;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        sign = std::string(1, number.front());
        number.remove_prefix(1);
    }
    size_t dots = 0;
    std::string digits;
    size_t fracLen = 0;
    for (char c : number) {
        if (c == '.') {
            ++dots;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            if (dots > 0) ++fracLen;
        } else {
            dots = 2;  // any other character makes the text unreadable
            break;
        }
    }
    if (dots > 1 || digits.empty()) {
        WarnParse(text);
        return BigInt();
    }
    auto found = UnitIndexs().find(unit);
    // Each unit step is worth three zeros and each decimal read uses up one: "1.5k" has digits
    // "15" and shift 3 - 1 = 2, giving 1500; "1.2345k" has shift 3 - 4 = -1, giving 1234.
    const long long shift =
        3LL * (found == UnitIndexs().end() ? 0 : found->second) - static_cast<long long>(fracLen);
    if (shift > 0) {
        digits.append(static_cast<size_t>(shift), '0');
    } else if (shift < 0) {
        // More decimals than the unit has digits: the rest is cut off, as everywhere in gold.
        digits.resize(digits.size() - std::min(digits.size(), static_cast<size_t>(-shift)));
        if (digits.empty()) digits = "0";
    }
    return BigInt::Parse(sign + digits);
}

BigInt BigIntUtil::Mul(const BigInt& x, double v) {
    // Multiplying first keeps the precision: 3 times 0.5 is 3 * 5000 / 10000 = 1, while dividing
    // first would give 0. A NaN or infinite factor makes T throw std::domain_error.
    return x * T(v * kFourDecimals) / BigInt(kFourDecimals);
}

BigInt BigIntUtil::Div(const BigInt& x, double v) {
    BigInt divisor = T(v * kFourDecimals);
    if (divisor.isZero()) {
        Master::Util::LogErrorLine(
            Master::Util::ToLogMessage(Tag, "Div by a factor that cuts to 0", v));
        return BigInt();
    }
    // 7 divided by 2 is 7 * 10000 / 20000 = 3. The zero check has to come before this, since
    // BigInt throws on a zero divisor.
    return x * BigInt(kFourDecimals) / divisor;
}

namespace {
// Blocks of twenty in n, and the product of the truncated a^20 over them.
BigInt WholeBlocks(double a, double n, int& blocks) {
    // Gold exponents are levels plus small offsets; anything near int range is a broken config.
    if (!std::isfinite(n) || std::fabs(n) > 1e6)
        throw std::domain_error("BigIntUtil: exponent out of range");
    // The cast drops the fraction of n, which the callers keep in their own remainder n - 20 *
    // blocks: 45.5 gives two blocks and 5.5 left over.
    const int m = static_cast<int>(n);
    blocks = m / 20;
    BigInt r(1);
    if (m >= 20) {
        // The block factor is truncated once, before it is multiplied up: 1.1^20 is about 6.73 and
        // counts as 6. A power too large for a double becomes infinite, and T throws on it.
        const BigInt p = T(std::pow(a, 20.0));
        for (int i = 0; i < blocks; ++i)
            r *= p;
    }
    return r;
}
}  // namespace

BigInt BigIntUtil::Pow(double a, double n) {
    if (n == 0) return BigInt(1);
    int blocks = 0;
    BigInt r = WholeBlocks(a, n, blocks);
    const double rest = n - 20.0 * blocks;
    // Pow(2, 25) is one block of 1048576 times 2^5 = 32, or 33554432. An exact multiple of 20
    // leaves no rest and skips this step.
    if (rest > 0) r = Mul(r, std::pow(a, rest));
    return r;
}

BigInt BigIntUtil::Pow_x1000(double a, double n) {
    if (n == 0) return BigInt(1000);
    int blocks = 0;
    BigInt r = WholeBlocks(a, n, blocks);
    // The factor 1000 goes in before Mul truncates, so decimals of the power survive in the
    // result: Pow_x1000(1.5, 1) is 1500, where Pow(1.5, 1) is 1.
    return Mul(r, std::pow(a, n - 20.0 * blocks) * 1000.0);
}

// Gold as text: the decimal form stored in records (BigInt::Parse) and the unit form shown on
// screen and read back from configs (BigIntUtil::ToUnitStr / ToBigInterger).
//
// Decimal text parses exactly when TryParse says so and prints back to the same number; unit
// text of any number reads back as that number cut after its two shown decimals, never more;
// any text at all reads as some number without throwing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "economy/BigInt.h"
#include "economy/BigIntUtil.h"

namespace {

BigInt Magnitude(const BigInt& x) {
    return x.sign() < 0 ? -x : x;
}

BigInt PowerOfTen(size_t n) {
    return BigInt::Parse("1" + std::string(n, '0'));
}

void CheckUnitText(const BigInt& x) {
    const std::string unit = BigIntUtil::ToUnitStr(x);
    const BigInt back = BigIntUtil::ToBigInterger(unit);
    // The text shows the leading digits and at most two decimals; the rest is cut off.
    const size_t digits = Magnitude(x).ToString().size();
    size_t head = 0;
    for (char c : unit) {
        if (c == '.') break;
        if (c >= '0' && c <= '9') ++head;
    }
    const size_t rest = head <= digits ? digits - head : 0;
    const size_t dropped = rest - std::min<size_t>(2, rest);
    const BigInt lost = Magnitude(x) - Magnitude(back);
    const bool sameSign = back.isZero() || back.sign() == x.sign();
    if (head > digits || !sameSign || lost.sign() < 0 || !(lost < PowerOfTen(dropped)))
        Fuzz::FuzzWorld::Fail(x.ToString() + " shows as \"" + unit + "\", which reads back as " +
                              back.ToString());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::FuzzWorld::Ensure();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto parsed = BigInt::TryParse(text);
    bool threw = false;
    try {
        const BigInt strict = BigInt::Parse(text);
        if (!parsed || strict != *parsed) Fuzz::FuzzWorld::Fail("Parse and TryParse disagree");
    } catch (const BigIntParseError&) {
        threw = true;
    }
    if (threw == parsed.has_value()) Fuzz::FuzzWorld::Fail("Parse and TryParse disagree");
    if (parsed) {
        if (BigInt::Parse(parsed->ToString()) != *parsed)
            Fuzz::FuzzWorld::Fail("decimal text does not read back: " + parsed->ToString());
        CheckUnitText(*parsed);
    }

    const BigInt fromUnit = BigIntUtil::ToBigInterger(text);
    CheckUnitText(fromUnit);
    return 0;
}

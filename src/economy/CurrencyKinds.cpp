/*
 * Supplies the constant values of the display currencies and picks one of them for a country code.
 * The constructors hand name, symbol, exchange rate, number of decimals and payment app list to
 * Currency, while each MathCountry compares the code with its own fixed list. CreateCurrencyFor
 * builds the listed currencies, asks them in array order and gives ownership of the first match to
 * the caller. A code nobody claims ends at CurrencyDef, which carries the dollar's values.
 */
#include "economy/CurrencyKinds.h"

#include <array>

#include "economy/PayAppSort.h"
#include "framework/Util.h"

namespace currency {

namespace {
// N is deduced from the array, so the one-code lists and the 25-code euro list share this search.
// It stops at the first hit, and letter case does not matter: "us" matches "US".
template <size_t N>
bool AnyCode(const std::array<std::string_view, N>& codes, std::string_view code) {
    for (auto c : codes) {
        if (Master::Util::EqualsIgnoreCase(c, code)) return true;
    }
    return false;
}
}  // namespace

CurrencyUSD::CurrencyUSD() : Currency("美元", "$", 1, 3, PayAppSort::SortA()) {}

bool CurrencyUSD::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"US"};
    return AnyCode(codes, code);
}

CurrencyAUD::CurrencyAUD() : Currency("澳元", "A$", 1.2f, 3, PayAppSort::SortB()) {}

bool CurrencyAUD::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"AU"};
    return AnyCode(codes, code);
}

CurrencyBRL::CurrencyBRL() : Currency("巴西雷亚尔", "R$", 6, 3, PayAppSort::SortD()) {}

bool CurrencyBRL::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"BR"};
    return AnyCode(codes, code);
}

CurrencyCAD::CurrencyCAD() : Currency("加元", "C$", 1.2f, 3, PayAppSort::SortA()) {}

bool CurrencyCAD::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"CA"};
    return AnyCode(codes, code);
}

// Four decimals are kept when a converted amount is rounded down: 1.23456 internal units x 0.8 =
// 0.987648, shown as 0.9876.
CurrencyEUR::CurrencyEUR() : Currency("欧元", "€", 0.8f, 4, PayAppSort::SortB()) {}

bool CurrencyEUR::MathCountry(std::string_view code) const {
    // The array size has to follow the list: with a smaller number the code does not compile, with
    // a larger one empty entries are left at the end. The list also holds SE, PL, HU, RO, BG and
    // HR, so players there see euro amounts.
    static constexpr std::array<std::string_view, 25> codes{
        "DE", "FR", "IT", "NL", "BE", "LU", "IE", "GR", "ES", "PT", "AT", "FI", "LT",
        "LV", "EE", "SK", "SI", "MT", "CY", "SE", "PL", "HU", "RO", "BG", "HR"};
    return AnyCode(codes, code);
}

CurrencyGBP::CurrencyGBP() : Currency("英镑", "£", 0.8f, 4, PayAppSort::SortA()) {}

bool CurrencyGBP::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"GB"};
    return AnyCode(codes, code);
}

// With 0 decimals the converted amount is cut to a whole number: 0.00125 x 14000 = 17.5 becomes
// 17.
CurrencyIDR::CurrencyIDR() : Currency("印尼卢比", "Rp", 14000, 0, PayAppSort::SortC()) {}

bool CurrencyIDR::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"ID"};
    return AnyCode(codes, code);
}

CurrencyINR::CurrencyINR() : Currency("印度卢比", "Rs", 70, 2, PayAppSort::SortA()) {}

bool CurrencyINR::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"IN"};
    return AnyCode(codes, code);
}

CurrencyJPY::CurrencyJPY() : Currency("日元", "¥", 105, 3, PayAppSort::SortC()) {}

bool CurrencyJPY::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"JP"};
    return AnyCode(codes, code);
}

// Serves MX; the country list below decides the match, not the class name.
CurrencyMAX::CurrencyMAX() : Currency("墨西哥元", "MX$", 20, 2, PayAppSort::SortD()) {}

bool CurrencyMAX::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"MX"};
    return AnyCode(codes, code);
}

CurrencyMYR::CurrencyMYR() : Currency("马来西亚林吉特", "RM", 4, 3, PayAppSort::SortB()) {}

bool CurrencyMYR::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"MY"};
    return AnyCode(codes, code);
}

CurrencyPHP::CurrencyPHP() : Currency("菲律宾比索", "₱", 50, 2, PayAppSort::SortB()) {}

bool CurrencyPHP::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"PH"};
    return AnyCode(codes, code);
}

CurrencyRUB::CurrencyRUB() : Currency("俄罗斯卢布", "RUB", 75, 3, PayAppSort::SortE()) {}

bool CurrencyRUB::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"RU"};
    return AnyCode(codes, code);
}

CurrencyTHB::CurrencyTHB() : Currency("泰铢", "฿", 30, 2, PayAppSort::SortB()) {}

bool CurrencyTHB::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"TH"};
    return AnyCode(codes, code);
}

CurrencyVND::CurrencyVND() : Currency("越南盾", "₫", 23000, 0, PayAppSort::SortB()) {}

bool CurrencyVND::MathCountry(std::string_view code) const {
    static constexpr std::array<std::string_view, 1> codes{"VN"};
    return AnyCode(codes, code);
}

// Accepts any code, so it must stay out of the candidate array in CreateCurrencyFor: placed there,
// it would hide the currencies after it.
bool CurrencyDef::MathCountry(std::string_view /*code*/) const {
    return true;
}

std::unique_ptr<Currency> CreateCurrencyFor(std::string_view code) {
    // All fifteen objects are built for one lookup and the losers are destroyed on return. No code
    // stands in two lists today; if one were added to a second list, the currency earlier in this
    // array would win.
    std::unique_ptr<Currency> candidates[] = {
        std::make_unique<CurrencyUSD>(), std::make_unique<CurrencyAUD>(),
        std::make_unique<CurrencyBRL>(), std::make_unique<CurrencyCAD>(),
        std::make_unique<CurrencyEUR>(), std::make_unique<CurrencyGBP>(),
        std::make_unique<CurrencyIDR>(), std::make_unique<CurrencyINR>(),
        std::make_unique<CurrencyJPY>(), std::make_unique<CurrencyMAX>(),
        std::make_unique<CurrencyMYR>(), std::make_unique<CurrencyPHP>(),
        std::make_unique<CurrencyRUB>(), std::make_unique<CurrencyTHB>(),
        std::make_unique<CurrencyVND>(),
    };
    for (auto& candidate : candidates) {
        // The explicit move is needed because candidate is a reference to an array element, and a
        // unique_ptr cannot be copied out of it.
        if (candidate->MathCountry(code)) return std::move(candidate);
    }
    // Reached for a code in none of the lists, such as "CH"; the caller therefore gets an object
    // and never a null pointer.
    return std::make_unique<CurrencyDef>();
}

}  // namespace currency

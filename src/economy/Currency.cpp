/*
 * Chooses a currency by the reported region, keeps it in one shared cache and uses it to convert
 * and print amounts of money. The conversions and texts go through GetCurrency, which builds a new
 * object when the region changes or a test country code is set, so a reference from it must not be
 * held for long. Amounts for display are multiplied by the rate, floored to the currency's
 * decimals and only then formatted. The cache is emptied when the world is destroyed.
 */
#include "economy/Currency.h"

#include <cmath>
#include <cstdio>

#include "economy/CurrencyKinds.h"
#include "economy/EconomyLinks.h"
#include "framework/LogValue.h"
#include "framework/Util.h"
#include "framework/World.h"

namespace currency {

namespace {
struct CurrencyCache {
    std::unique_ptr<Currency> current;
    // The region the cached currency was chosen for: the reported region may be empty or
    // overridden, so the currency's own code is not a usable key.
    std::string region;
    std::optional<std::string> testCountryCode;
    bool teardownRegistered = false;
};

CurrencyCache& Cache() {
    static CurrencyCache cache;
    // Tried again on each access until a world exists. ResetStatics lowers the flag, so the next
    // world gets its own hook.
    if (!cache.teardownRegistered && Master::World::Exists()) {
        cache.teardownRegistered = true;
        Master::World::AtDestroy([] { Currency::ResetStatics(); });
    }
    return cache;
}

// Guards floor() against binary representation error: 0.29 x 1000 is 289.99999999999997.
constexpr double kFloorSlack = 1e-9;
}  // namespace

bool Currency::IsLog = false;

Currency::Currency(std::string name, std::string symbol, float exchangeRate, int16_t keepPointCount,
                   std::vector<PayApp> payApps)
    : KeepPointCount(keepPointCount),
      Name(std::move(name)),
      Symbol(std::move(symbol)),
      ExchangeRate(exchangeRate),
      PayApps(std::move(payApps)) {
    _trim = "0";
    if (KeepPointCount > 0) _trim += "." + std::string(static_cast<size_t>(KeepPointCount), '#');
    _trimInt = 1;
    for (int i = 0; i < KeepPointCount; ++i)
        _trimInt *= 10;
}

std::string Currency::ToString() const {
    return "Currency:> [" + Name + ",Symbol:" + Symbol + ",CountryCode:" + CountryCode +
           ",ExchangeRate:" + Master::LogValue(ExchangeRate).text() +
           ",KeepPointCount:" + std::to_string(KeepPointCount) + "]";
}

void Currency::SetCountryCode(const std::optional<std::string>& code) {
    if (code) CountryCode = *code;
}

std::string Currency::ToSymbolString(std::string_view money) const {
    return Symbol + std::string(money);
}

Currency& Currency::GetCurrency() {
    auto& cache = Cache();
    const std::string region = EconomyLinks::GetCurrentRegion();
    // Compared with the region as reported, so an empty region that fell back to "US" still counts
    // as unchanged on the next call.
    if (cache.current && Master::Util::EqualsIgnoreCase(cache.region, region))
        return *cache.current;
    std::string code = cache.testCountryCode ? *cache.testCountryCode
                       : !region.empty()     ? region
                                             : std::string("US");
    auto currency = CreateCurrencyFor(code);
    currency->SetCountryCode(code);
    cache.current = std::move(currency);
    cache.region = region;
    if (IsLog) Master::Util::LogInfoLine(cache.current->ToString());
    return *cache.current;
}

const std::optional<std::string>& Currency::TestCountryCode() {
    return Cache().testCountryCode;
}

void Currency::TestCountryCode(std::optional<std::string> code) {
    auto& cache = Cache();
    cache.testCountryCode = std::move(code);
    // Dropping the currency forces a rebuild; with the region unchanged, GetCurrency would
    // otherwise go on returning the old one.
    cache.current.reset();
}

std::string Currency::GetSymbol() {
    return GetCurrency().Symbol;
}
std::string Currency::GetCountryCode() {
    return GetCurrency().CountryCode;
}
std::vector<PayApp> Currency::GetPayApps() {
    return GetCurrency().PayApps;
}

double Currency::ToRateMoney(double money) {
    const Currency& c = GetCurrency();
    const double scaled = static_cast<double>(c.ExchangeRate) * money * c._trimInt;
    // With rate 1 and two decimals, 0.29 scales to 28.999999999999996; the slack lifts it over 29,
    // so 0.29 comes back instead of 0.28. Negatives are floored downward as well: -1.234 becomes
    // -1.24.
    return std::floor(scaled + kFloorSlack) / c._trimInt;
}
float Currency::ToRateMoney(float money) {
    return static_cast<float>(ToRateMoney(static_cast<double>(money)));
}
int32_t Currency::ToRateMoney(int32_t money) {
    return static_cast<int32_t>(ToRateMoney(static_cast<double>(money)));
}

float Currency::UnRateMoney(float money) {
    return money / GetCurrency().ExchangeRate;
}
int32_t Currency::UnRateMoney(int32_t money) {
    // Does not undo the int ToRateMoney exactly, as both cut the fraction: at rate 1.5, 3 becomes
    // 4, and 4 comes back as 2.
    return static_cast<int32_t>(static_cast<float>(money) / GetCurrency().ExchangeRate);
}
double Currency::UnRateMoney(double money) {
    return money / static_cast<double>(GetCurrency().ExchangeRate);
}

std::string Currency::FormatTrim(double value) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(KeepPointCount), value);
    std::string text(buf);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

std::string Currency::FormatN(double value) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(KeepPointCount), std::fabs(value));
    std::string digits(buf);
    const size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : digits.substr(dot);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the number of digits still to come is a multiple of three: 1234567
        // becomes 1,234,567. The sign was taken off by fabs, so it is not counted as a digit.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    // The minus shows only if some printed digit is not zero, so -0.001 at two decimals reads
    // 0.00.
    const bool negative =
        value < 0 && (grouped + fraction).find_first_not_of("0.,") != std::string::npos;
    return (negative ? "-" : "") + grouped + fraction;
}

std::string Currency::ToRateMoneyString(double money, bool trim) {
    // Already floored to the printed decimals, so the formatting cannot round it up: at rate 1 and
    // two decimals, 1.999 shows as 1.99, not 2.00.
    const double v = ToRateMoney(money);
    const Currency& c = GetCurrency();
    return trim ? c.FormatTrim(v) : c.FormatN(v);
}

std::string Currency::ToRateMoneySymbolString(double money, bool trim) {
    return GetCurrency().ToSymbolString(ToRateMoneyString(money, trim));
}

void Currency::ResetStatics() {
    auto& cache = Cache();
    cache.current.reset();
    cache.region.clear();
    cache.testCountryCode.reset();
    cache.teardownRegistered = false;
    IsLog = false;
}

}  // namespace currency

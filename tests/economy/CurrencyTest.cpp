/*
 * Checks how amounts in the base money unit become local currency texts and numbers, and how a
 * country code selects currency and payment apps. The choice lives in static state of Currency, so
 * each test first sets or clears the override and only then reads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/Currency.h"
#include "economy/PayAppSort.h"
#include "support/TestWorld.h"

namespace {

using currency::Currency;
using Mewvale::Testing::TestWorld;

class CurrencyTest : public TestWorld {
  protected:
    void Use(const char* code) { Currency::TestCountryCode(std::string(code)); }
};

// withGroups is the text expected when the second argument is false, trimmed when it is true.
struct ShowCase {
    const char* code;
    double money;
    const char* withGroups;
    const char* trimmed;
};

TEST_F(CurrencyTest, MoneyTextsPerCurrency) {
    // Amounts are multiplied by the rate and cut, not rounded, to the currency's decimals: 0.29 at
    // 70 gives 20.30 for IN. The trimmed form drops group commas and trailing zeros, so
    // 129,622.500 becomes 129622.5.
    const ShowCase cases[] = {
        {"US", 1.2345, "$1.234", "$1.234"},
        {"US", 1.0, "$1.000", "$1"},
        {"ID", 1.0, "Rp14,000", "Rp14000"},
        {"fr", 0.99999, "€0.7999", "€0.7999"},
        {"VN", 3.0, "₫69,000", "₫69000"},
        {"IN", 0.29, "Rs20.30", "Rs20.3"},
        {"JP", 1234.5, "¥129,622.500", "¥129622.5"},
        {"US", 0.0, "$0.000", "$0"},
    };
    for (const auto& c : cases) {
        Use(c.code);
        EXPECT_EQ(Currency::ToRateMoneySymbolString(c.money, false), c.withGroups) << c.code;
        EXPECT_EQ(Currency::ToRateMoneySymbolString(c.money, true), c.trimmed) << c.code;
    }
}

TEST_F(CurrencyTest, ConversionRoundsDown) {
    Use("DE");
    EXPECT_DOUBLE_EQ(Currency::ToRateMoney(0.99999), 0.7999);
    Use("US");
    // Binary representation error must not cost a unit: 0.29 stays 0.29.
    EXPECT_DOUBLE_EQ(Currency::ToRateMoney(0.29), 0.29);
    // The int32_t argument exercises a whole-number input; at the US rate it comes back unchanged.
    EXPECT_EQ(Currency::ToRateMoney(int32_t{7}), 7);
    Use("BR");
    EXPECT_FLOAT_EQ(Currency::UnRateMoney(12.0f), 2.0f);
}

TEST_F(CurrencyTest, ChoiceByCountryCode) {
    Use("fr");
    EXPECT_EQ(Currency::GetCurrency().Name, "欧元");
    EXPECT_EQ(Currency::GetCountryCode(), "fr");
    // A code without a currency of its own falls back to one that accepts any code, yet
    // GetCountryCode still returns the code as given.
    Use("CH");
    EXPECT_EQ(Currency::GetSymbol(), "$");
    EXPECT_EQ(Currency::GetCountryCode(), "CH");
    EXPECT_TRUE(Currency::GetCurrency().MathCountry("anything"));
    Use("RU");
    EXPECT_EQ(Currency::GetPayApps(), currency::PayAppSort::SortE());
    EXPECT_EQ(Currency::GetPayApps().front().Name, "Sberbank");
    EXPECT_EQ(Currency::GetCurrency().ToString(),
              "Currency:> [俄罗斯卢布,Symbol:RUB,CountryCode:RU,ExchangeRate:75,KeepPointCount:3]");
}

TEST_F(CurrencyTest, EmptyRegionWithoutOverrideIsUs) {
    Currency::TestCountryCode(std::nullopt);
    EXPECT_EQ(Currency::GetCountryCode(), "US");
    EXPECT_EQ(Currency::GetCurrency().Name, "美元");
    // Asked again, the same cached currency comes back.
    EXPECT_EQ(&Currency::GetCurrency(), &Currency::GetCurrency());
}

TEST_F(CurrencyTest, SettingTheOverrideRebuildsTheCache) {
    Use("US");
    const Currency* first = &Currency::GetCurrency();
    // Read the old object only before the next override: rebuilding the cache may end its life.
    EXPECT_EQ(first->Symbol, "$");
    Use("GB");
    EXPECT_EQ(Currency::GetSymbol(), "£");
}

}  // namespace

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/PayApp.h"

namespace currency {

// A display currency: exchange rate from the internal money unit, symbol, decimals and the
// payment apps offered. Only the subclasses of CurrencyKinds.h are created. The static
// operations work on the current currency, chosen by the region the platform reports.
class Currency {
  public:
    virtual ~Currency() = default;

    int16_t KeepPointCount = 0;
    std::string Name;
    std::string CountryCode;
    std::string Symbol;
    float ExchangeRate = 1;
    std::vector<PayApp> PayApps;

    virtual std::string ToString() const;
    // The currency serves this country code (case ignored).
    virtual bool MathCountry(std::string_view code) const = 0;

    // Nothing happens for an absent code.
    void SetCountryCode(const std::optional<std::string>& code);
    std::string ToSymbolString(std::string_view money) const;

    static bool IsLog;

    static Currency& GetCurrency();
    static const std::optional<std::string>& TestCountryCode();
    // Clears the cached currency as well.
    static void TestCountryCode(std::optional<std::string> code);
    static std::string GetSymbol();
    static std::string GetCountryCode();
    static std::vector<PayApp> GetPayApps();

    // floor(rate x money x 10^decimals) / 10^decimals: conversion always rounds down.
    static double ToRateMoney(double money);
    static float ToRateMoney(float money);
    static int32_t ToRateMoney(int32_t money);
    static float UnRateMoney(float money);
    static int32_t UnRateMoney(int32_t money);
    static double UnRateMoney(double money);
    // trim: no trailing zeros, no groups ("1.2", "14000"); else groups of three and exactly
    // the currency's decimals ("14,000", "1.000"). The decimal point is always ".".
    static std::string ToRateMoneyString(double money, bool trim);
    static std::string ToRateMoneySymbolString(double money, bool trim);

    // Forgets the cached currency and the test override (the world is torn down).
    static void ResetStatics();

  protected:
    Currency(std::string name, std::string symbol, float exchangeRate, int16_t keepPointCount,
             std::vector<PayApp> payApps);

  private:
    std::string FormatTrim(double value) const;
    std::string FormatN(double value) const;

    std::string _trim;
    int32_t _trimInt = 1;
};

}  // namespace currency

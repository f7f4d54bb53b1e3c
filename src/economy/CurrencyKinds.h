/*
 * Declares one Currency subclass per supported currency and the factory that chooses between them.
 * A subclass adds no data of its own: its constructor fills the base fields, and MathCountry tells
 * the factory which countries it serves. A new currency needs both members here and an entry in
 * the candidate array of CreateCurrencyFor, otherwise it is never chosen.
 */
#pragma once

#include <memory>
#include <string_view>

#include "economy/Currency.h"

namespace currency {

// The supported display currencies. They differ only in their constant values, so they are
// declared together; CurrencyDef serves every country the others do not.

class CurrencyUSD : public Currency {
  public:
    CurrencyUSD();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyAUD : public Currency {
  public:
    CurrencyAUD();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyBRL : public Currency {
  public:
    CurrencyBRL();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyCAD : public Currency {
  public:
    CurrencyCAD();
    bool MathCountry(std::string_view code) const override;
};

// Unlike the other listed currencies, which match one country code each, this one matches a list
// of 25.
class CurrencyEUR : public Currency {
  public:
    CurrencyEUR();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyGBP : public Currency {
  public:
    CurrencyGBP();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyIDR : public Currency {
  public:
    CurrencyIDR();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyINR : public Currency {
  public:
    CurrencyINR();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyJPY : public Currency {
  public:
    CurrencyJPY();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyMAX : public Currency {
  public:
    CurrencyMAX();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyMYR : public Currency {
  public:
    CurrencyMYR();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyPHP : public Currency {
  public:
    CurrencyPHP();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyRUB : public Currency {
  public:
    CurrencyRUB();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyTHB : public Currency {
  public:
    CurrencyTHB();
    bool MathCountry(std::string_view code) const override;
};

class CurrencyVND : public Currency {
  public:
    CurrencyVND();
    bool MathCountry(std::string_view code) const override;
};

// Inherits the dollar's constructor values and replaces the country test alone, so a change to
// CurrencyUSD's rate, decimals or payment apps also reaches the players of every country without a
// currency of its own.
class CurrencyDef : public CurrencyUSD {
  public:
    bool MathCountry(std::string_view code) const override;
};

// The first currency serving the code, in the fixed trial order; CurrencyDef when none does.
std::unique_ptr<Currency> CreateCurrencyFor(std::string_view code);

}  // namespace currency

#pragma once

#include <string>

namespace currency {

// A payment app offered for a cash-out. The name is also the key of its icon and the
// method text stored in an order.
class PayApp {
  public:
    explicit PayApp(std::string name) : Name(std::move(name)) {}

    std::string Name;

    bool operator==(const PayApp&) const = default;

    static const PayApp Messenger;
    static const PayApp CashApp;
    static const PayApp Tez;
    static const PayApp PayPal;
    static const PayApp PayPay;
    static const PayApp Coinbase;
    static const PayApp Inter;
    static const PayApp Nubank;
    static const PayApp LinePay;
    static const PayApp Alipay;
    static const PayApp Sberbank;
};

}  // namespace currency

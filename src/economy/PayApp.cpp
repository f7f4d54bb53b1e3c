/*
 * Defines the shared payment app instances; equality compares the name text, which can differ from
 * the identifier, as with Inter, whose text is "Banco Inter".
 */
#include "economy/PayApp.h"

namespace currency {

const PayApp PayApp::Messenger("Messenger");
const PayApp PayApp::CashApp("Cash App");
const PayApp PayApp::Tez("Tez");
const PayApp PayApp::PayPal("PayPal");
const PayApp PayApp::PayPay("PayPay");
const PayApp PayApp::Coinbase("Coinbase");
const PayApp PayApp::Inter("Banco Inter");
const PayApp PayApp::Nubank("Nubank");
const PayApp PayApp::LinePay("LinePay");
const PayApp PayApp::Alipay("Alipay");
const PayApp PayApp::Sberbank("Sberbank");

}  // namespace currency

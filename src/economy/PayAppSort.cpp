/*
 * Supplies five fixed orderings of the shared payment apps, each ten entries long. Every list is a
 * function-local static, filled by copying the PayApp instances on the first call and returned by
 * reference afterwards. A call made during static initialization could copy instances that are not
 * constructed yet, so call these once the program is running.
 */
#include "economy/PayAppSort.h"

namespace currency {

const std::vector<PayApp>& PayAppSort::SortA() {
    static const std::vector<PayApp> list{
        PayApp::Messenger, PayApp::CashApp, PayApp::Tez,     PayApp::PayPal, PayApp::Coinbase,
        PayApp::Inter,     PayApp::Nubank,  PayApp::LinePay, PayApp::Alipay, PayApp::Sberbank};
    return list;
}

const std::vector<PayApp>& PayAppSort::SortB() {
    static const std::vector<PayApp> list{
        PayApp::PayPal, PayApp::Messenger, PayApp::LinePay,  PayApp::Coinbase, PayApp::Alipay,
        PayApp::Inter,  PayApp::Nubank,    PayApp::Sberbank, PayApp::Tez,      PayApp::CashApp};
    return list;
}

// The one order that contains PayPay; it leaves out CashApp, which the other four have, so the
// length stays ten.
const std::vector<PayApp>& PayAppSort::SortC() {
    static const std::vector<PayApp> list{
        PayApp::LinePay, PayApp::Messenger, PayApp::PayPal, PayApp::Coinbase, PayApp::PayPay,
        PayApp::Alipay,  PayApp::Inter,     PayApp::Nubank, PayApp::Sberbank, PayApp::Tez};
    return list;
}

const std::vector<PayApp>& PayAppSort::SortD() {
    static const std::vector<PayApp> list{
        PayApp::Nubank,   PayApp::Messenger, PayApp::Inter,    PayApp::PayPal, PayApp::LinePay,
        PayApp::Coinbase, PayApp::Alipay,    PayApp::Sberbank, PayApp::Tez,    PayApp::CashApp};
    return list;
}

const std::vector<PayApp>& PayAppSort::SortE() {
    static const std::vector<PayApp> list{
        PayApp::Sberbank, PayApp::PayPal,  PayApp::Messenger, PayApp::Alipay, PayApp::Inter,
        PayApp::Coinbase, PayApp::LinePay, PayApp::CashApp,   PayApp::Nubank, PayApp::Tez};
    return list;
}

}  // namespace currency

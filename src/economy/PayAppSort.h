#pragma once

#include <vector>

#include "economy/PayApp.h"

namespace currency {

// The five display orders of the payment apps. Built on first use, after the shared app
// instances exist.
class PayAppSort {
  public:
    static const std::vector<PayApp>& SortA();
    static const std::vector<PayApp>& SortB();
    static const std::vector<PayApp>& SortC();
    static const std::vector<PayApp>& SortD();
    static const std::vector<PayApp>& SortE();
};

}  // namespace currency

#include "ui/QuickBuyBtn.h"

namespace GameUi {

QuickBuyBtn::~QuickBuyBtn() = default;

}  // namespace GameUi

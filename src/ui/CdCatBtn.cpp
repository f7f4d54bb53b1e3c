#include "ui/CdCatBtn.h"

namespace GameUi {

CdCatBtn::~CdCatBtn() = default;

}  // namespace GameUi

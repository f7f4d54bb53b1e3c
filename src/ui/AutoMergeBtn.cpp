#include "ui/AutoMergeBtn.h"

namespace GameUi {

AutoMergeBtn::~AutoMergeBtn() = default;

}  // namespace GameUi

/*
 * Binds the shared boost button to the table's auto-merge row.
 */
#include "ui/AutoMergeBtn.h"

namespace GameUi {

AutoMergeBtn::AutoMergeBtn() : BoostBtn(Boost::AutoMerge) {}

AutoMergeBtn::~AutoMergeBtn() = default;

}  // namespace GameUi

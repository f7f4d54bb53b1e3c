/*
 * Selects the AutoMerge row of BoostDialog's table; the rest is inherited.
 */
#include "ui/dialogs/AutoMergeDialog.h"

namespace Dialogs {

AutoMergeDialog::AutoMergeDialog() : BoostDialog(Boost::AutoMerge) {}

}  // namespace Dialogs

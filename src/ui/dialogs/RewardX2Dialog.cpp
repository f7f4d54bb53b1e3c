/*
 * Selects the RewardX2 row of BoostDialog's table; the rest is inherited.
 */
#include "ui/dialogs/RewardX2Dialog.h"

namespace Dialogs {

RewardX2Dialog::RewardX2Dialog() : BoostDialog(Boost::RewardX2) {}

}  // namespace Dialogs

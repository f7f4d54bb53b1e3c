#pragma once

#include "ui/dialogs/BoostDialog.h"

namespace Dialogs {

// A boost for a video: automatic merging for three minutes. Closing without the video grants
// nothing.
class AutoMergeDialog final : public BoostDialog {
  public:
    AutoMergeDialog();
};

}  // namespace Dialogs

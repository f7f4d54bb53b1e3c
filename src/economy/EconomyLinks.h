#pragma once

#include <cstdint>
#include <string>

// The economy's calls into the SDK layer, the dialog manager and the sweepstakes module,
// each in one place. Until a module is in the build the documented default applies.
class EconomyLinks {
  public:
    // Cash rewards are fixed amounts (GameTagHelper::isAuditModeOpen).
    static bool IsAuditModeOpen();
    // At least one dialog is open (SDialogManager::hasAnyDialog).
    static bool HasAnyDialog();
    // Statistics event of a new highest cat level (GameStatisticsHelper::UnlockNewCat).
    static void UnlockNewCat(int32_t catLv);
    // A sweepstakes round runs (SwFuncController::IsActivityStarted).
    static bool IsSwActivityStarted();
    // The prize of a chip dropped by a merge (SwPrizeMgr::GetRandomPrizeId(false, false, false)).
    static int32_t GetRandomSwPrizeId();
    // The country code of the device (SdkMgr::GetCurrentRegion).
    static std::string GetCurrentRegion();
};

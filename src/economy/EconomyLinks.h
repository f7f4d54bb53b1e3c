#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The economy's calls out of itself, each in one place: the SDK layer, the dialog manager, the
// sweepstakes module, and the daily tasks and achievements that count what the board's rules
// report. The modules above the economy answer through the handler the game installs
// (GameModules::Install); without one the documented default applies.
class EconomyLinks {
  public:
    // What the modules above the economy answer and hear.
    class Handler {
      public:
        virtual ~Handler() = default;
        virtual bool IsAuditModeOpen() = 0;
        virtual void UnlockNewCat(int32_t catLv) = 0;
        virtual bool IsSwActivityStarted() = 0;
        virtual int32_t GetRandomSwPrizeId() = 0;
        virtual std::string GetCurrentRegion() = 0;
        virtual void OnTaskAction(int32_t taskId) = 0;
        virtual void OnAchieveAction(int32_t achieveId) = 0;
        virtual int32_t GetCollectAchieveId(int32_t catId) = 0;
    };

    // Kept for the process; an empty pointer brings the defaults back.
    static void SetHandler(std::unique_ptr<Handler> handler);

    // Cash rewards are fixed amounts (GameTagHelper::isAuditModeOpen); by default the remote
    // record's switch alone.
    static bool IsAuditModeOpen();
    // At least one dialog is open (SDialogManager::hasAnyDialog).
    static bool HasAnyDialog();
    // Statistics event of a new highest cat level (GameStatisticsHelper::UnlockNewCat).
    static void UnlockNewCat(int32_t catLv);
    // A sweepstakes round runs (SwFuncController::IsActivityStarted); by default none does.
    static bool IsSwActivityStarted();
    // The prize of a chip dropped by a merge (SwPrizeMgr::GetRandomPrizeId(false, false, false)).
    static int32_t GetRandomSwPrizeId();
    // The country code of the device (SdkMgr::GetCurrentRegion); by default none.
    static std::string GetCurrentRegion();
    // Progress of a daily task (TaskPresenter::OnTaskAction).
    static void OnTaskAction(int32_t taskId);
    // Progress of an achievement (AchievementPresenter::OnAchieveAction).
    static void OnAchieveAction(int32_t achieveId);
    // The collection achievement of a cat level, -1 for none
    // (AchievementPresenter::GetCollectAchieveId).
    static int32_t GetCollectAchieveId(int32_t catId);
};

#pragma once

#include <cstdint>
#include <string>

#include "economy/EconomyLinks.h"

// The economy's links answered by the modules above it: the SDK gateway, statistics, the
// sweepstakes module, the daily tasks and the achievements.
class GameEconomyLinks final : public EconomyLinks::Handler {
  public:
    bool IsAuditModeOpen() override;
    void UnlockNewCat(int32_t catLv) override;
    bool IsSwActivityStarted() override;
    int32_t GetRandomSwPrizeId() override;
    std::string GetCurrentRegion() override;
    void OnTaskAction(int32_t taskId) override;
    void OnAchieveAction(int32_t achieveId) override;
    int32_t GetCollectAchieveId(int32_t catId) override;
};

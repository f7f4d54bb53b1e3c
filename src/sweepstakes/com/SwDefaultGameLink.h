/*
 * Declares the concrete form of SwGameLink, through which sweepstakes code reaches the game
 * without including its presenters. It adds no members of its own, so an instance carries no state
 * between calls.
 */
#pragma once

#include "sweepstakes/com/SwGameLink.h"

namespace Real::com {

// The link to the game's own presenters and SDK wrapper.
class SwDefaultGameLink final : public SwGameLink {
  public:
    int64_t GetCurrentNtpTime() override;
    int GetAbInt(const std::string& abKey, const std::string& configKey, int defaultVal) override;
    bool IsShowRealMoney() override;
    bool IsAuditModeOpen() override;
    int64_t GetCash() override;
    void AddIdleGold(int64_t seconds) override;
    void LoadVideo(int position) override;
    void Statics(int channel, const std::string& eventName, const std::string& ebk1,
                 const std::string& ebk2) override;
};

}  // namespace Real::com

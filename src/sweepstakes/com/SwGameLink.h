#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Real::com {

// Everything the sweepstakes module asks of the rest of the game: network time, remote values,
// money and audit switches, the player's cash and gold, adverts and statistics. The game's own
// link is used unless another one is installed (tests install one that answers what the case
// needs).
class SwGameLink {
  public:
    virtual ~SwGameLink() = default;

    // Network time in Unix milliseconds; 0 while it is not available.
    virtual int64_t GetCurrentNtpTime() = 0;
    // The remote value configKey of group abKey, or defaultVal.
    virtual int GetAbInt(const std::string& abKey, const std::string& configKey,
                         int defaultVal) = 0;
    virtual bool IsShowRealMoney() = 0;
    virtual bool IsAuditModeOpen() = 0;
    // The player's cash in stored units (1/10000 of a money unit).
    virtual int64_t GetCash() = 0;
    // Pays the gold all cats earn in that many seconds.
    virtual void AddIdleGold(int64_t seconds) = 0;
    virtual void LoadVideo(int position) = 0;
    // One statistics event of channel 512 or 513.
    virtual void Statics(int channel, const std::string& eventName, const std::string& ebk1,
                         const std::string& ebk2) = 0;

    static SwGameLink& Current();
    // Replaces the link until the world is torn down; an empty pointer restores the game's.
    static void Install(std::unique_ptr<SwGameLink> link);
};

}  // namespace Real::com

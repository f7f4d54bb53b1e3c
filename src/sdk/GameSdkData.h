#pragma once

#include <string>

namespace Sdk {

// The remote switches and tuning values. The defaults keep the money features hidden and
// new installations in audit mode.
struct GameSdkData {
    bool openMoney = false;           // real-money display and features
    bool openRate = false;            // rating prompt
    bool openOnline = false;          // online reward icon
    bool openAmazon = false;          // redeem-unlock switch
    bool openAuditMode = true;        // audit mode: fixed cash rewards
    int unlockCatCash_gameValue = 1;  // 2 = the big cash for a new cat level
    float boxShowRatio = 0.2f;        // chance of a box on the countdown cat button
    int box_fullInterval = 2;
    float sw_puzzle_show_ratio = 0.05f;  // chance of a sweepstakes chip on a merge
    float mergeCashShowRatio = 0.2f;     // chance of the merge cash dialog
    int mergeCash_fullInterval = 2;
    int ufoCd = 240;  // UFO cool-down, seconds
    int online_fullInterval = 2;

    // The record as one debug line.
    std::string GetDataStr() const;

    bool operator==(const GameSdkData&) const = default;
};

}  // namespace Sdk

#include "sweepstakes/com/SwDefaultGameLink.h"

#include "shell/Player.h"

namespace Real::com {

// The SDK wrapper and the cash and gold rules are wired here as they arrive in the game.
int64_t SwDefaultGameLink::GetCurrentNtpTime() {
    return 0;
}

int SwDefaultGameLink::GetAbInt(const std::string&, const std::string&, int defaultVal) {
    return defaultVal;
}

bool SwDefaultGameLink::IsShowRealMoney() {
    return Player::gameSdkData().openMoney;
}

bool SwDefaultGameLink::IsAuditModeOpen() {
    return Player::gameSdkData().openAuditMode;
}

int64_t SwDefaultGameLink::GetCash() {
    return 0;
}

void SwDefaultGameLink::AddIdleGold(int64_t) {}

void SwDefaultGameLink::LoadVideo(int) {}

void SwDefaultGameLink::Statics(int, const std::string&, const std::string&, const std::string&) {}

}  // namespace Real::com

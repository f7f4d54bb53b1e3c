#include "sweepstakes/com/SwSdkHelper.h"

#include "sweepstakes/com/SwGameLink.h"

namespace Real::com {

int SwSdkHelper::ab_fun_switch() {
    return SwGameLink::Current().GetAbInt(AB_KEY_REAL_REWARD, "lucky_gift_state", 0);
}

int SwSdkHelper::ab_lucky_gift_open() {
    return SwGameLink::Current().GetAbInt(AB_KEY_REAL_REWARD, "lucky_gift_open", -1);
}

void SwSdkHelper::LoadRewardAd() {
    SwGameLink::Current().LoadVideo(VIDEO_POSITION_REAL);
}

}  // namespace Real::com

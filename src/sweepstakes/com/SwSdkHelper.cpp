/*
 * Connects the module to the game's remote values and adverts. Remote values and preloading go
 * through the current SwGameLink, while showing a video and reporting advert pages go to
 * GameTagHelper. Both placements carry the video position that LoadRewardAd preloads.
 */
#include "sweepstakes/com/SwSdkHelper.h"

#include "sdk/AdPointId.h"
#include "sdk/GameTagHelper.h"
#include "sweepstakes/com/SwGameLink.h"

namespace Real::com {

// Placements live for the process: they carry no state and are compared by address.
const AdPointId& SwSdkHelper::VIDEO_REAL_BUBBLE() {
    static const AdPointId point("VIDEO_REAL_BUBBLE", "ji_10", VIDEO_POSITION_REAL);
    return point;
}

const AdPointId& SwSdkHelper::VIDEO_REAL_SPIN() {
    static const AdPointId point("VIDEO_REAL_SPIN", "ji_11", VIDEO_POSITION_REAL);
    return point;
}

int SwSdkHelper::ab_fun_switch() {
    // The fallback 0 differs from the opening value 1, so the module stays closed without a remote
    // value.
    return SwGameLink::Current().GetAbInt(AB_KEY_REAL_REWARD, "lucky_gift_state", 0);
}

int SwSdkHelper::ab_lucky_gift_open() {
    // The fallback lies outside 1..3, so it cannot be mistaken for a real condition.
    return SwGameLink::Current().GetAbInt(AB_KEY_REAL_REWARD, "lucky_gift_open", -1);
}

void SwSdkHelper::LoadRewardAd() {
    SwGameLink::Current().LoadVideo(VIDEO_POSITION_REAL);
}

void SwSdkHelper::Load2ShowRewardAd(const AdPointId& pointId) {
    GameTagHelper::instance().ClickVideoButton(pointId);
}

void SwSdkHelper::OnAdPageShow(const AdPointId& pointId) {
    GameTagHelper::instance().AdPageShow(pointId);
}

void SwSdkHelper::OnAdPageClick(const AdPointId& pointId) {
    GameTagHelper::instance().AdPageClick(pointId);
}

}  // namespace Real::com

/*
 * Turns actions on the module's screens into named statistics events. The screen methods pass
 * their values as text to TrackEvent, which picks the channel and hands the event to the current
 * SwGameLink.
 */
#include "sweepstakes/com/SwStatisHelper.h"

#include "sweepstakes/com/SwFormat.h"
#include "sweepstakes/com/SwGameLink.h"
#include "sweepstakes/com/SwSingleton.h"

namespace Real::com {

SwStatisHelper& SwStatisHelper::instance() {
    return SwSingleton<SwStatisHelper>::Instance();
}

void SwStatisHelper::TrackEvent(int type, const std::string& eventName, const std::string& ebk1,
                                const std::string& ebk2) {
    SwGameLink::Current().Statics(type == 513 ? 513 : 512, eventName, ebk1, ebk2);
}

void SwStatisHelper::OnForeshowDialogShow() {
    TrackEvent(512, "gift_lock_s");
}

void SwStatisHelper::OnRealRewardMainDialogShow(int from) {
    TrackEvent(512, "gift_s", std::to_string(from));
}

void SwStatisHelper::OnClickPrizeItem(int prizeId, float count) {
    // Count keeps the number short: 0.3f is sent as "0.3", where std::to_string would give
    // "0.300000".
    TrackEvent(512, "gift_c", std::to_string(prizeId), SwFormat::Count(count));
}

void SwStatisHelper::OnRuleDialogShow(int from) {
    TrackEvent(512, "rule_s", std::to_string(from));
}

void SwStatisHelper::OnClickRefreshBtn() {
    TrackEvent(512, "refresh_c");
}

}  // namespace Real::com

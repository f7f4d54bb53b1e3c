/*
 * Runs an action at most once for each of two flags, until ResetAll clears both.
 */
#include "sdk/VideoBtnStatics.h"

namespace {
bool CheckOnce(bool& flag, const VideoBtnStatics::Action& action) {
    if (flag) return false;
    // Set before the action runs, so a nested call returns false; an empty action uses up the flag
    // too.
    flag = true;
    if (action) action();
    return true;
}
}  // namespace

bool VideoBtnStatics::CheckShowStatics(const Action& action) {
    return CheckOnce(showed, action);
}

bool VideoBtnStatics::CheckClickStatics(const Action& action) {
    return CheckOnce(clicked, action);
}

void VideoBtnStatics::ResetAll() {
    showed = false;
    clicked = false;
}

/*
 * Carries a Java notification about one A/B group from the SDK's thread to SdkMgr on the main
 * thread, by way of Invoke, OnAbSuccess and a queued Loom step.
 */
#include "sdk/imp/SdkAbAndroidCallbackImp.h"

#include <utility>

#include "framework/Loom.h"
#include "sdk/SdkMgr.h"
#include "sdk/imp/SdkAndroidProxy.h"

namespace Sdk::imp {

SdkAbAndroidCallbackImp::SdkAbAndroidCallbackImp(std::string abName)
    : JavaInterfaceProxy(SdkAndroidProxy::SDK_AB_CALLBACK_CLASS), _abName(std::move(abName)) {}

SdkAbAndroidCallbackImp::~SdkAbAndroidCallbackImp() {
    // Runs while the Invoke override and _abName still exist; both are gone once this destructor
    // ends.
    Detach();
}

void SdkAbAndroidCallbackImp::OnAbSuccess(const std::string& abName, bool isCache) {
    if (abName != _abName) return;
    _isCache.store(isCache);
    // The step carries this notification's values, not the object's latest.
    Master::Loom::QueueOnMainThread(
        [abName, isCache] { SdkMgr::Instance().PostAbListener(abName, isCache); });
}

jobject SdkAbAndroidCallbackImp::Invoke(JNIEnv* env, std::string_view method, jobjectArray args) {
    if (method == "OnAbSuccess") OnAbSuccess(StringArg(env, args, 0), BoolArg(env, args, 1));
    return nullptr;
}

}  // namespace Sdk::imp

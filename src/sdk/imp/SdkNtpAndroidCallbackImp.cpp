/*
 * Passes the Java notification on to the stored action: Invoke matches the method name and
 * OnNtpGet queues the action for the main thread.
 */
#include "sdk/imp/SdkNtpAndroidCallbackImp.h"

#include <utility>

#include "framework/Loom.h"
#include "sdk/imp/SdkAndroidProxy.h"

namespace Sdk::imp {

SdkNtpAndroidCallbackImp::SdkNtpAndroidCallbackImp(Callback action)
    : JavaInterfaceProxy(SdkAndroidProxy::SDK_NTP_CALLBACK_CLASS), _action(std::move(action)) {}

SdkNtpAndroidCallbackImp::~SdkNtpAndroidCallbackImp() {
    // Done in the body, while _action still exists; members are destroyed right after it.
    Detach();
}

void SdkNtpAndroidCallbackImp::OnNtpGet() {
    if (_action) Master::Loom::QueueOnMainThread(_action);
}

jobject SdkNtpAndroidCallbackImp::Invoke(JNIEnv*, std::string_view method, jobjectArray) {
    if (method == "OnNtpGet") OnNtpGet();
    return nullptr;
}

}  // namespace Sdk::imp

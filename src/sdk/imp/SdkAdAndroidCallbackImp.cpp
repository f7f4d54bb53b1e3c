/*
 * Turns the Java advert events of one position into main-thread steps that settle the pending show
 * callback and then tell SdkMgr's listeners. Invoke picks the event by its Java method name, the
 * event method adds its AdType, and Notify filters, logs and queues RunStep. SetPending and
 * RunStep share the callback and the reward flag without a lock, so both have to stay on the main
 * thread.
 */
#include "sdk/imp/SdkAdAndroidCallbackImp.h"

#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "framework/Loom.h"
#include "platform/java/JavaRuntime.h"
#include "sdk/DebugUtils.h"
#include "sdk/SdkMgr.h"
#include "sdk/imp/SdkAndroidProxy.h"

namespace Sdk::imp {

using interf::AdType;

namespace {
// Falls back to the C++ thread id when no Java VM runs, as there is no JNIEnv to ask then.
std::string ThreadText() {
    if (Platform::Java::JavaRuntime::IsRunning())
        return Platform::Java::JavaInterfaceProxy::ThreadName(Platform::Java::JavaRuntime::Env());
    std::ostringstream id;
    id << std::this_thread::get_id();
    return id.str();
}
}  // namespace

SdkAdAndroidCallbackImp::SdkAdAndroidCallbackImp(int position)
    : JavaInterfaceProxy(SdkAndroidProxy::SDK_AD_CALLBACK_CLASS), _position(position) {}

SdkAdAndroidCallbackImp::~SdkAdAndroidCallbackImp() {
    Detach();
}

void SdkAdAndroidCallbackImp::SetPending(Callback action, bool isReward) {
    // A callback still waiting from an earlier show is replaced without being run.
    _action = std::move(action);
    _isReward = isReward;
}

void SdkAdAndroidCallbackImp::OnRewarded(int position) {
    Notify(position, AdType::AdReward, "OnRewarded", false);
}

void SdkAdAndroidCallbackImp::OnAdClosed(int position) {
    Notify(position, AdType::AdClose, "OnAdClosed", true);
}

void SdkAdAndroidCallbackImp::OnAdFail(int position) {
    Notify(position, AdType::AdFail, "OnAdFail", true);
}

void SdkAdAndroidCallbackImp::OnAdClick(int position) {
    Notify(position, AdType::AdClick, "OnAdClick", true);
}

void SdkAdAndroidCallbackImp::OnAdShow(int position) {
    Notify(position, AdType::AdShow, "OnAdShow", true);
}

void SdkAdAndroidCallbackImp::Notify(int position, AdType type, const char* name, bool withThread) {
    if (position != _position) return;
    // Asking Java for the thread's name costs more than the rest of the hand-over.
    if (DebugUtils::IsOn()) {
        std::string line =
            std::string(SdkMgr::LOG_TAG) + "--" + name + "," + std::to_string(position);
        // A close of position 3 gives the tag, then "--OnAdClosed,3--thread:" and the thread.
        if (withThread) line += "--thread:" + ThreadText();
        DebugUtils::Log(line);
    }
    _adType.store(type);
    // The step holds the object weakly: a step that comes after the bridge is gone does nothing.
    Master::Loom::QueueOnMainThread([weak = weak_from_this(), type] {
        if (auto self = weak.lock()) self->RunStep(type);
    });
}

void SdkAdAndroidCallbackImp::RunStep(AdType type) {
    // The pending callback is taken before it runs, so a show it starts keeps its own.
    auto take = [this] { return std::exchange(_action, nullptr); };
    // For a rewarded show the reward runs the callback, and the close after it finds the slot
    // empty. A close step that comes first drops the callback, so a later reward runs nothing.
    switch (type) {
        case AdType::AdReward:
            if (_isReward && _action) {
                take()();
            } else {
                take();
            }
            break;
        case AdType::AdClose:
            if (!_isReward && _action) {
                take()();
            } else {
                take();
            }
            break;
        case AdType::AdFail:
            take();
            break;
        case AdType::AdClick:
        case AdType::AdShow:
            break;
    }
    // Listeners hear of each event after the callback has run, also when it was dropped or left
    // pending.
    SdkMgr::Instance().PostAdListener(_position, type);
}

jobject SdkAdAndroidCallbackImp::Invoke(JNIEnv* env, std::string_view method, jobjectArray args) {
    const int position = IntArg(env, args, 0);
    if (method == "OnRewarded") {
        OnRewarded(position);
    } else if (method == "OnAdClosed") {
        OnAdClosed(position);
    } else if (method == "OnAdFail") {
        OnAdFail(position);
    } else if (method == "OnAdClick") {
        OnAdClick(position);
    } else if (method == "OnAdShow") {
        OnAdShow(position);
    }
    return nullptr;
}

}  // namespace Sdk::imp

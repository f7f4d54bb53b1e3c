#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/java/JavaInterfaceProxy.h"
#include "sdk/interf/AdType.h"
#include "sdk/interf/ISdkAdCallback.h"

namespace Sdk::imp {

// The advert events of one position, as a Java object implementing
// "com.corvane.interf.ISdkAdCallback". One lives per position for the whole run: every show of
// the position sets its pending callback and reward flag, so only the latest show can still run
// its callback. The SDK's threads only compare the position, log and hand the event to the main
// thread through Loom; the callback runs there, at most once: on the reward for a rewarded
// video, on the close for an interstitial, never for a failed ad.
class SdkAdAndroidCallbackImp final : public interf::ISdkAdCallback,
                                      public Platform::Java::JavaInterfaceProxy,
                                      public std::enable_shared_from_this<SdkAdAndroidCallbackImp> {
  public:
    using Callback = std::function<void()>;

    explicit SdkAdAndroidCallbackImp(int position);
    ~SdkAdAndroidCallbackImp() override;

    // Main thread: the callback of the latest show (none: nothing runs) and its kind.
    void SetPending(Callback action, bool isReward);

    int position() const { return _position; }
    // The last event the SDK reported.
    interf::AdType adType() const { return _adType.load(); }

    // SDK threads.
    void OnRewarded(int position) override;
    void OnAdClosed(int position) override;
    void OnAdFail(int position) override;
    void OnAdClick(int position) override;
    void OnAdShow(int position) override;

  protected:
    jobject Invoke(JNIEnv* env, std::string_view method, jobjectArray args) override;

  private:
    void Notify(int position, interf::AdType type, const char* name, bool withThread);
    // The main-thread step of one event.
    void RunStep(interf::AdType type);

    const int _position;
    std::atomic<interf::AdType> _adType{interf::AdType::AdShow};
    // Main thread only.
    Callback _action;
    bool _isReward = false;
};

}  // namespace Sdk::imp

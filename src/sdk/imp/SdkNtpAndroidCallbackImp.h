#pragma once

#include <functional>

#include "platform/java/JavaInterfaceProxy.h"
#include "sdk/interf/ISdkNtpCallback.h"

namespace Sdk::imp {

// Network time became available, as a Java object implementing
// "com.corvane.interf.ISdkNtpCallback": the callback runs on the main thread, once per
// notification.
class SdkNtpAndroidCallbackImp final : public interf::ISdkNtpCallback,
                                       public Platform::Java::JavaInterfaceProxy {
  public:
    using Callback = std::function<void()>;

    explicit SdkNtpAndroidCallbackImp(Callback action);
    ~SdkNtpAndroidCallbackImp() override;

    // SDK threads.
    void OnNtpGet() override;

  protected:
    jobject Invoke(JNIEnv* env, std::string_view method, jobjectArray args) override;

  private:
    // Set once at creation, so the SDK's threads may read it.
    const Callback _action;
};

}  // namespace Sdk::imp

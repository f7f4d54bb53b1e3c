#pragma once

#include <atomic>
#include <string>

#include "platform/java/JavaInterfaceProxy.h"
#include "sdk/interf/ISdkAbCallback.h"

namespace Sdk::imp {

// The arrival of one A/B group's content, as a Java object implementing
// "com.corvane.interf.ISdkAbCallback". A notification of its group is handed to the main thread,
// where the facade tells the group's listeners with that notification's isCache; other groups
// are ignored.
class SdkAbAndroidCallbackImp final : public interf::ISdkAbCallback,
                                      public Platform::Java::JavaInterfaceProxy {
  public:
    explicit SdkAbAndroidCallbackImp(std::string abName);
    ~SdkAbAndroidCallbackImp() override;

    const std::string& abName() const { return _abName; }
    bool isCache() const { return _isCache.load(); }

    // SDK threads.
    void OnAbSuccess(const std::string& abName, bool isCache) override;

  protected:
    jobject Invoke(JNIEnv* env, std::string_view method, jobjectArray args) override;

  private:
    const std::string _abName;
    std::atomic<bool> _isCache{false};
};

}  // namespace Sdk::imp

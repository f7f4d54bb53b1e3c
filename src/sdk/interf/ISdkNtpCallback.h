#pragma once

namespace Sdk::interf {

// Answered by the native bridge's network-time callback object; called on the SDK's threads.
class ISdkNtpCallback {
  public:
    virtual ~ISdkNtpCallback() = default;
    virtual void OnNtpGet() = 0;
};

}  // namespace Sdk::interf

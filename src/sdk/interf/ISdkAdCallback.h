#pragma once

namespace Sdk::interf {

// Answered by the native bridge's ad callback object (one per position); called on the SDK's
// threads. The operations are in the SDK's slot order.
class ISdkAdCallback {
  public:
    virtual ~ISdkAdCallback() = default;
    virtual void OnRewarded(int position) = 0;
    virtual void OnAdClosed(int position) = 0;
    virtual void OnAdFail(int position) = 0;
    virtual void OnAdClick(int position) = 0;
    virtual void OnAdShow(int position) = 0;
};

}  // namespace Sdk::interf

#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Sdk::interf {

// A listener callback with an identity: copies of one action compare equal, two actions made
// from the same function do not. The listener registries rely on this to keep one entry per
// action and to remove exactly the action that was added.
template <class... Args>
class SdkAction {
  public:
    SdkAction() = default;
    explicit SdkAction(std::function<void(Args...)> fn)
        : _fn(fn ? std::make_shared<const std::function<void(Args...)>>(std::move(fn)) : nullptr) {}

    void operator()(Args... args) const {
        if (_fn) (*_fn)(args...);
    }
    explicit operator bool() const { return _fn != nullptr; }
    bool operator==(const SdkAction& other) const { return _fn == other._fn; }

  private:
    std::shared_ptr<const std::function<void(Args...)>> _fn;
};

}  // namespace Sdk::interf

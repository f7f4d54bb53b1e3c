#pragma once

#include <any>
#include <functional>
#include <utility>
#include <vector>

namespace Master {

// The arguments of one emission.
using EventArgs = std::vector<std::any>;

// A subscriber's callback: either without arguments or taking the emission's argument array.
class EventCallback {
  public:
    EventCallback(std::function<void()> plain) : _plain(std::move(plain)) {}
    EventCallback(std::function<void(const EventArgs&)> withArgs)
        : _withArgs(std::move(withArgs)) {}

    void operator()(const EventArgs& args) const {
        if (_withArgs) {
            _withArgs(args);
        } else if (_plain) {
            _plain();
        }
    }
    bool takesArgs() const { return static_cast<bool>(_withArgs); }

  private:
    std::function<void()> _plain;
    std::function<void(const EventArgs&)> _withArgs;
};

}  // namespace Master

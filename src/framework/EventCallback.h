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
    EventCallback(std::function<void()> plain) : plain_(std::move(plain)) {}
    EventCallback(std::function<void(const EventArgs&)> withArgs)
        : withArgs_(std::move(withArgs)) {}

    void operator()(const EventArgs& args) const {
        if (withArgs_) {
            withArgs_(args);
        } else if (plain_) {
            plain_();
        }
    }
    bool takesArgs() const { return static_cast<bool>(withArgs_); }

  private:
    std::function<void()> plain_;
    std::function<void(const EventArgs&)> withArgs_;
};

}  // namespace Master

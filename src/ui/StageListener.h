#pragma once

#include <functional>

namespace Toolkit {
class GObject;
}

namespace GameUi {

// Keeps a list row subscribed to its presenter only while the row is on the stage: a row the
// list took away stops following, one that comes back follows again from what is now. The row
// owns it; its subscription is the row's own (subscribe returns false when it could not).
class StageListener {
  public:
    struct Hooks {
        std::function<bool()> ready;        // the row shows an entry
        std::function<bool()> subscribe;    // false: nothing to follow (no player)
        std::function<void()> unsubscribe;  // drops what subscribe made
        std::function<void()> refresh;      // redraws from the presenter's state
    };

    // Registers the row's stage events (the listener itself is their owner key).
    void Attach(Toolkit::GObject& row, Hooks hooks);
    void Listen();
    void Stop();
    bool listening() const { return _listening; }

  private:
    Hooks _hooks;
    bool _listening = false;
};

}  // namespace GameUi

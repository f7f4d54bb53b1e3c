#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/EventCallback.h"
#include "sweepstakes/com/SwEventType.h"

namespace Real::com {

using RealCallBack = std::function<void()>;
using RealCallBackArgs = std::function<void(const Master::EventArgs&)>;

// The module's event hub. Listeners are filed under an owner (normally the view itself) and
// leave together with RemoveListener(owner).
class SwEventMgr {
  public:
    static constexpr const char* Tag = "RealEventMgr";

    // A missing owner is ignored; the same callback may be added twice.
    void AddListener(const void* owner, SwEventType type, RealCallBack callback);
    void AddListener(const void* owner, SwEventType type, RealCallBackArgs callback);
    void RemoveListener(const void* owner);
    void RemoveAllListener();
    // Owners in order of first registration, their items in order. A failing callback is
    // logged and the rest still run. Owners removed by a callback get nothing more of this
    // event; listeners added by a callback hear from the next event on.
    void PushEvent(SwEventType type, const Master::EventArgs& args = {});

    size_t ownerCount() const { return _eventDict.size(); }

  private:
    struct SwListenerItem {
        SwEventType _type;
        RealCallBack _callback;
        RealCallBackArgs _callbackArgs;
    };
    void Add(const void* owner, SwListenerItem item);
    bool HasOwner(const void* owner) const;

    std::vector<std::pair<const void*, std::vector<SwListenerItem>>> _eventDict;
};

}  // namespace Real::com

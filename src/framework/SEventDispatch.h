#pragma once

#include <exception>
#include <functional>
#include <string>

#include "framework/EventCallback.h"
#include "framework/ISRemoveAbleContainer.h"
#include "framework/SLockList.h"

namespace Master {

void LogEventCallbackFailure(const char* what);

// Event dispatcher keyed by an enum. Subscribers register under an owner key (normally
// themselves) and drop all their subscriptions with Remove(owner).
template <class TEventType>
class SEventDispatch : public ISRemoveAbleContainer {
  public:
    void Remove(const void* objKey) override { items.Remove(objKey); }

    virtual void Add(const void* objKey, TEventType eventType, std::function<void()> callback) {
        items.Add(objKey, eventType, EventCallback(std::move(callback)));
    }
    virtual void Add(const void* objKey, TEventType eventType,
                     std::function<void(const EventArgs&)> callback) {
        items.Add(objKey, eventType, EventCallback(std::move(callback)));
    }

    // Calls every callback of the event in subscription order. A failing callback is logged
    // and the rest still run; changes made from callbacks apply after the outermost emission.
    void EmitEvent(TEventType eventType, const EventArgs& args = {}) {
        items.Begin();
        const auto& list = items[eventType];
        for (auto it = list.begin(); it != list.end();) {
            const EventCallback& callback = *it;
            ++it;
            try {
                callback(args);
            } catch (const std::exception& e) {
                LogEventCallbackFailure(e.what());
            } catch (...) {
                LogEventCallbackFailure("unknown failure");
            }
        }
        items.End();
    }

    SLockList<TEventType, EventCallback> items;
};

}  // namespace Master

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/toolkit/EventContext.h"

namespace Toolkit {

using EventCallback = std::function<void(EventContext&)>;
using ListenerId = uint64_t;

// The listeners of one object. Each listener may carry an owner key so a subscriber drops all
// its subscriptions at once; removal during a dispatch takes effect immediately (the removed
// callback does not run) and the storage is compacted after the outermost dispatch.
class Listeners {
  public:
    ListenerId Add(EventType type, EventCallback callback, const void* owner);
    void Remove(ListenerId id);
    void RemoveOwner(const void* owner);
    void RemoveType(EventType type);
    void Clear();
    bool Has(EventType type) const;
    void Dispatch(EventContext& context);

  private:
    struct Entry {
        ListenerId id;
        EventType type;
        const void* owner;
        EventCallback callback;
        bool removed;
    };
    void Compact();

    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
    int dispatching_ = 0;
    bool dirty_ = false;
};

}  // namespace Toolkit

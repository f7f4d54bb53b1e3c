/*
 * Keeps an object's event callbacks and runs those that match an event, in the order they were
 * added. The remove methods only mark entries, and Compact erases them once no Dispatch is
 * running, so a callback may add or remove listeners, or dispatch again, while the loop is under
 * way.
 */
#include "platform/toolkit/Listeners.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace Toolkit {

ListenerId Listeners::Add(EventType type, EventCallback callback, const void* owner) {
    const ListenerId id = nextId_++;
    entries_.push_back(Entry{id, type, owner, std::move(callback), false});
    return id;
}

void Listeners::Remove(ListenerId id) {
    for (auto& entry : entries_) {
        if (entry.id == id) entry.removed = true;
    }
    dirty_ = true;
    Compact();
}

void Listeners::RemoveOwner(const void* owner) {
    // Listeners added without an owner carry null, and they must not all go at once.
    if (owner == nullptr) return;
    for (auto& entry : entries_) {
        if (entry.owner == owner) entry.removed = true;
    }
    dirty_ = true;
    Compact();
}

void Listeners::RemoveType(EventType type) {
    for (auto& entry : entries_) {
        if (entry.type == type) entry.removed = true;
    }
    dirty_ = true;
    Compact();
}

void Listeners::Clear() {
    for (auto& entry : entries_)
        entry.removed = true;
    dirty_ = true;
    Compact();
}

bool Listeners::Has(EventType type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [type](const Entry& e) { return e.type == type && !e.removed; });
}

void Listeners::Dispatch(EventContext& context) {
    if (entries_.empty()) return;
    ++dispatching_;
    // Listeners added during the dispatch wait for the next event.
    const size_t count = entries_.size();
    // Indexing survives a reallocation by Add, and count stays in range because nothing is erased
    // while dispatching_ is above 0.
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || entries_[i].type != context.type) continue;
        // A copy: the callback may add listeners and move the storage.
        EventCallback callback = entries_[i].callback;
        // A failing listener must not stop the others or skip the decrement below, without which
        // Compact would never erase again.
        try {
            callback(context);
        } catch (const std::exception& e) {
            Platform::Log::Error(std::string("ui event listener failed: ") + e.what());
        } catch (...) {
            Platform::Log::Error("ui event listener failed");
        }
    }
    --dispatching_;
    Compact();
}

void Listeners::Compact() {
    if (dispatching_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    dirty_ = false;
}

}  // namespace Toolkit

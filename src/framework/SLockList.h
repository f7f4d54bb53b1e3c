/*
 * Stores callbacks in one linked list per event index and remembers, for each owner, the nodes it
 * added, so removing an owner needs no search. Begin and End count nested walks: above zero, Add
 * and Remove only queue, and the End that reaches zero replays the queues. Each Begin needs its
 * End, or later changes stay queued.
 */
#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Master {

// Per-event lists of callbacks, remembered per owner, that accept subscriptions and removals
// while an emission walks them: such changes wait until the outermost walk ends, additions
// before removals.
template <class TEventType, class TAction>
class SLockList {
  public:
    using CallbackList = std::list<TAction>;

    void Add(const void* objKey, TEventType eventKey, TAction callback) {
        if (_lockDepth > 0) {
            if (!_delayAddList) _delayAddList = std::make_unique<std::vector<DelayAddEntry>>();
            _delayAddList->push_back(DelayAddEntry{objKey, eventKey, std::move(callback)});
            return;
        }
        int index = static_cast<int>(eventKey);
        if (index < 0) return;
        // Lists are indexed by the enum value, so a first subscription to event 3 creates lists 0
        // to 3. Negative values were dropped above.
        while (static_cast<int>(_callbackLists.size()) <= index)
            _callbackLists.emplace_back();
        CallbackList& list = _callbackLists[static_cast<size_t>(index)];
        list.push_back(std::move(callback));
        _items[objKey].push_back(EventNodePair{index, std::prev(list.end())});
    }

    // During a walk the owner's callbacks can still run after this call, so what they use must
    // stay alive until the outermost End.
    void Remove(const void* objKey) {
        if (_lockDepth > 0) {
            if (!_delayRemoveList) _delayRemoveList = std::make_unique<std::vector<const void*>>();
            _delayRemoveList->push_back(objKey);
            return;
        }
        auto it = _items.find(objKey);
        if (it == _items.end()) return;
        for (const EventNodePair& pair : it->second)
            _callbackLists[static_cast<size_t>(pair.eventIndex)].erase(pair.node);
        _items.erase(it);
    }

    // The event's callbacks; empty for an event nobody subscribed to.
    const CallbackList& operator[](TEventType eventKey) const {
        int index = static_cast<int>(eventKey);
        if (index < 0 || index >= static_cast<int>(_callbackLists.size())) return _empty;
        return _callbackLists[static_cast<size_t>(index)];
    }

    void Begin() { ++_lockDepth; }
    void End() {
        if (_lockDepth > 0) --_lockDepth;
        CheckAddAndRemove();
    }
    bool isLocked() const { return _lockDepth > 0; }

    void CheckAddAndRemove() {
        if (_lockDepth > 0) return;
        if (_delayAddList && !_delayAddList->empty()) {
            // Swapping leaves the queue empty and gives the loop a vector of its own. The depth is
            // zero here, so Add goes straight to the lists.
            std::vector<DelayAddEntry> pending;
            pending.swap(*_delayAddList);
            for (auto& e : pending)
                Add(e.objKey, e.eventKey, std::move(e.callback));
        }
        // Running after the additions, a queued removal also drops what the same owner added
        // during that walk.
        if (_delayRemoveList && !_delayRemoveList->empty()) {
            std::vector<const void*> pending;
            pending.swap(*_delayRemoveList);
            for (const void* key : pending)
                Remove(key);
        }
    }

    size_t ownerCount() const { return _items.size(); }

  private:
    struct DelayAddEntry {
        const void* objKey;
        TEventType eventKey;
        TAction callback;
    };
    // A std::list iterator stays valid while other nodes come and go, so it can be kept until its
    // own node is erased.
    struct EventNodePair {
        int eventIndex;
        typename CallbackList::iterator node;
    };

    std::vector<CallbackList> _callbackLists;
    std::unordered_map<const void*, std::vector<EventNodePair>> _items;
    std::unique_ptr<std::vector<DelayAddEntry>> _delayAddList;
    std::unique_ptr<std::vector<const void*>> _delayRemoveList;
    int _lockDepth = 0;
    CallbackList _empty;
};

}  // namespace Master

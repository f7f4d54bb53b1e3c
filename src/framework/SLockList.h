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
        if (lockDepth_ > 0) {
            if (!delayAddList_) delayAddList_ = std::make_unique<std::vector<DelayAddEntry>>();
            delayAddList_->push_back(DelayAddEntry{objKey, eventKey, std::move(callback)});
            return;
        }
        int index = static_cast<int>(eventKey);
        if (index < 0) return;
        while (static_cast<int>(callbackLists_.size()) <= index)
            callbackLists_.emplace_back();
        CallbackList& list = callbackLists_[static_cast<size_t>(index)];
        list.push_back(std::move(callback));
        items_[objKey].push_back(EventNodePair{index, std::prev(list.end())});
    }

    void Remove(const void* objKey) {
        if (lockDepth_ > 0) {
            if (!delayRemoveList_) delayRemoveList_ = std::make_unique<std::vector<const void*>>();
            delayRemoveList_->push_back(objKey);
            return;
        }
        auto it = items_.find(objKey);
        if (it == items_.end()) return;
        for (const EventNodePair& pair : it->second)
            callbackLists_[static_cast<size_t>(pair.eventIndex)].erase(pair.node);
        items_.erase(it);
    }

    // The event's callbacks; empty for an event nobody subscribed to.
    const CallbackList& operator[](TEventType eventKey) const {
        int index = static_cast<int>(eventKey);
        if (index < 0 || index >= static_cast<int>(callbackLists_.size())) return empty_;
        return callbackLists_[static_cast<size_t>(index)];
    }

    void Begin() { ++lockDepth_; }
    void End() {
        if (lockDepth_ > 0) --lockDepth_;
        CheckAddAndRemove();
    }
    bool isLocked() const { return lockDepth_ > 0; }

    void CheckAddAndRemove() {
        if (lockDepth_ > 0) return;
        if (delayAddList_ && !delayAddList_->empty()) {
            std::vector<DelayAddEntry> pending;
            pending.swap(*delayAddList_);
            for (auto& e : pending)
                Add(e.objKey, e.eventKey, std::move(e.callback));
        }
        if (delayRemoveList_ && !delayRemoveList_->empty()) {
            std::vector<const void*> pending;
            pending.swap(*delayRemoveList_);
            for (const void* key : pending)
                Remove(key);
        }
    }

    size_t ownerCount() const { return items_.size(); }

  private:
    struct DelayAddEntry {
        const void* objKey;
        TEventType eventKey;
        TAction callback;
    };
    struct EventNodePair {
        int eventIndex;
        typename CallbackList::iterator node;
    };

    std::vector<CallbackList> callbackLists_;
    std::unordered_map<const void*, std::vector<EventNodePair>> items_;
    std::unique_ptr<std::vector<DelayAddEntry>> delayAddList_;
    std::unique_ptr<std::vector<const void*>> delayRemoveList_;
    int lockDepth_ = 0;
    CallbackList empty_;
};

}  // namespace Master

/*
 * Runs callbacks at intervals from a doubly linked list, with a map from key to node beside it.
 * Update walks the list with _isLocked set. While that holds, new nodes wait in _delayAddList and
 * removed ones in _graveyard, so the walk neither meets a timer born in it nor steps on freed
 * memory. Both lists are emptied once the walk ends. A node sits in one of the three containers at
 * a time and that one owns it, while the map only points.
 */
#include "framework/STimer.h"

namespace Master {

STimer::~STimer() {
    for (TimerNode* n = _head; n;) {
        TimerNode* next = n->next;
        delete n;
        n = next;
    }
    for (TimerNode* n : _delayAddList)
        delete n;
    for (TimerNode* n : _graveyard)
        delete n;
}

STimer::TimerNode* STimer::Find(const std::string& key) const {
    // Anonymous timers are not in the map, so no key call reaches them; they end by run count,
    // Clear or destruction.
    if (key.empty()) return nullptr;
    auto it = _timers.find(key);
    return it == _timers.end() ? nullptr : it->second;
}

void STimer::SetTimer(float interval, Callback callback, const std::string& key, int runCount) {
    TimerNode* node = Find(key);
    if (!node) {
        node = new TimerNode();
        node->key = key;
        node->running = true;
        // Linked at the tail during a pass, the node would be reached and aged by that same pass.
        if (_isLocked) {
            _delayAddList.push_back(node);
        } else {
            Link(node);
        }
        if (!key.empty()) _timers[key] = node;
    }
    // From here new and reused nodes are treated alike: the count and the elapsed time start over,
    // but running is left alone, so a paused timer stays paused.
    node->disposed = false;
    node->listener = callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    node->interval = interval;
    node->runIndex = 0;
    node->runCount = runCount;
    node->passTime = 0.0f;
}

void STimer::Link(TimerNode* node) {
    node->prev = _tail;
    node->next = nullptr;
    if (_tail) {
        _tail->next = node;
    } else {
        _head = node;
    }
    _tail = node;
    node->linked = true;
    ++_count;
}

void STimer::RemoveNode(TimerNode* node) {
    // A second removal must stop here, or the node would be unlinked and freed twice.
    if (node->disposed) return;
    if (!node->key.empty()) {
        auto it = _timers.find(node->key);
        if (it != _timers.end() && it->second == node) _timers.erase(it);
    }
    // Update holds its own reference to the callback it is calling, so dropping this one is
    // harmless even from inside that callback.
    node->listener = nullptr;
    node->disposed = true;
    if (!node->linked) return;  // still waiting in the delay list; dropped when it is flushed
    if (node->prev) {
        node->prev->next = node->next;
    } else {
        _head = node->next;
    }
    if (node->next) {
        node->next->prev = node->prev;
    } else {
        _tail = node->prev;
    }
    node->linked = false;
    --_count;
    if (_isLocked) {
        // Keeps its own next so a pass standing on it can go on.
        _graveyard.push_back(node);
    } else {
        delete node;
    }
}

void STimer::Release(TimerNode* node) {
    delete node;
}

void STimer::RemoveTimer(const std::string& key) {
    if (TimerNode* node = Find(key)) RemoveNode(node);
}

void STimer::PauseTimerByKey(const std::string& key) {
    if (TimerNode* node = Find(key)) node->running = false;
}

void STimer::ResumeTimerByKey(const std::string& key) {
    if (TimerNode* node = Find(key)) node->running = true;
}

void STimer::ReClock(const std::string& key) {
    if (TimerNode* node = Find(key)) node->passTime = 0.0f;
}

void STimer::SetInterval(const std::string& key, float interval) {
    if (TimerNode* node = Find(key)) node->interval = interval;
}

void STimer::SetPassTime(const std::string& key, float passTime) {
    if (TimerNode* node = Find(key)) node->passTime = passTime;
}

void STimer::CallTimer(const std::string& key) {
    // Elapsed time is only raised to the interval; the callback runs from Update, and a paused
    // timer still waits for its resume.
    if (TimerNode* node = Find(key)) node->passTime = node->interval;
}

int STimer::GetRunIndex(const std::string& key) const {
    TimerNode* node = Find(key);
    return node ? node->runIndex : 0;
}

bool STimer::HasTimer(const std::string& key) const {
    return Find(key) != nullptr;
}

void STimer::Clear() {
    // Forgotten nodes are disposed as well, so a pass that is running cannot fire them.
    std::vector<TimerNode*> all;
    for (TimerNode* n = _head; n; n = n->next)
        all.push_back(n);
    // Each node's next is left as it is, so a pass standing on one can walk on over the disposed
    // rest to the end.
    for (TimerNode* n : all) {
        n->disposed = true;
        n->listener = nullptr;
        n->linked = false;
        if (_isLocked) {
            _graveyard.push_back(n);
        } else {
            delete n;
        }
    }
    // These are only marked; the flush at the end of Update frees them.
    for (TimerNode* n : _delayAddList)
        n->disposed = true;
    _head = _tail = nullptr;
    _count = 0;
    _timers.clear();
}

void STimer::Update(float delta) {
    if (_count < 1) return;
    _isLocked = true;
    TimerNode* node = _head;
    while (node) {
        if (node->running && !node->disposed) {
            float old = node->passTime;
            node->passTime = old + delta;
            // A timer with interval 0 needs time from an earlier Update. With steps of 0.016 it
            // goes from 0 to 0.016 without firing, fires at 0.032 and starts again from 0.
            bool fires =
                node->passTime >= node->interval && !(node->interval <= 0.0f && old <= 0.0f);
            if (fires) {
                // The excess is dropped: interval 1 reached at 1.2 restarts from 0, and a long
                // delta fires once, not several times. Resetting before the call lets the callback
                // set its own elapsed time.
                node->passTime = 0.0f;
                node->runIndex += 1;
                std::shared_ptr<const Callback> callback = node->listener;
                // Removed before its last call, so the callback can set the same key again and get
                // a fresh node instead of one about to go.
                if (node->runCount >= 1 && node->runIndex >= node->runCount) RemoveNode(node);
                if (callback) (*callback)();
            }
        }
        // Read after the callback, which may have removed the following node or changed the links.
        TimerNode* next = node->next;
        if (node->disposed) {
            node->next = nullptr;
            node->prev = nullptr;
        }
        node = next;
    }
    // Unlocked before the flush, when no walk depends on the links any more.
    _isLocked = false;
    if (!_delayAddList.empty()) {
        std::vector<TimerNode*> pending;
        pending.swap(_delayAddList);
        for (TimerNode* n : pending) {
            if (n->disposed) {
                Release(n);
            } else {
                Link(n);
            }
        }
        pending.clear();
        if (_delayAddList.empty()) _delayAddList.swap(pending);  // keep the capacity
    }
    for (TimerNode* n : _graveyard)
        Release(n);
    _graveyard.clear();
}

}  // namespace Master

#include "framework/STimer.h"

namespace Master {

STimer::~STimer() {
    for (TimerNode* n = head_; n;) {
        TimerNode* next = n->next;
        delete n;
        n = next;
    }
    for (TimerNode* n : delayAddList_)
        delete n;
    for (TimerNode* n : graveyard_)
        delete n;
}

STimer::TimerNode* STimer::Find(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = timers_.find(key);
    return it == timers_.end() ? nullptr : it->second;
}

void STimer::SetTimer(float interval, Callback callback, const std::string& key, int runCount) {
    TimerNode* node = Find(key);
    if (!node) {
        node = new TimerNode();
        node->key = key;
        node->running = true;
        if (isLocked_) {
            delayAddList_.push_back(node);
        } else {
            Link(node);
        }
        if (!key.empty()) timers_[key] = node;
    }
    node->disposed = false;
    node->listener = callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    node->interval = interval;
    node->runIndex = 0;
    node->runCount = runCount;
    node->passTime = 0.0f;
}

void STimer::Link(TimerNode* node) {
    node->prev = tail_;
    node->next = nullptr;
    if (tail_) {
        tail_->next = node;
    } else {
        head_ = node;
    }
    tail_ = node;
    node->linked = true;
    ++count_;
}

void STimer::RemoveNode(TimerNode* node) {
    if (node->disposed) return;
    if (!node->key.empty()) {
        auto it = timers_.find(node->key);
        if (it != timers_.end() && it->second == node) timers_.erase(it);
    }
    node->listener = nullptr;
    node->disposed = true;
    if (!node->linked) return;  // still waiting in the delay list; dropped when it is flushed
    if (node->prev) {
        node->prev->next = node->next;
    } else {
        head_ = node->next;
    }
    if (node->next) {
        node->next->prev = node->prev;
    } else {
        tail_ = node->prev;
    }
    node->linked = false;
    --count_;
    if (isLocked_) {
        // Keeps its own next so a pass standing on it can go on.
        graveyard_.push_back(node);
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
    for (TimerNode* n = head_; n; n = n->next)
        all.push_back(n);
    for (TimerNode* n : all) {
        n->disposed = true;
        n->listener = nullptr;
        n->linked = false;
        if (isLocked_) {
            graveyard_.push_back(n);
        } else {
            delete n;
        }
    }
    for (TimerNode* n : delayAddList_)
        n->disposed = true;
    head_ = tail_ = nullptr;
    count_ = 0;
    timers_.clear();
}

void STimer::Update(float delta) {
    if (count_ < 1) return;
    isLocked_ = true;
    TimerNode* node = head_;
    while (node) {
        if (node->running && !node->disposed) {
            float old = node->passTime;
            node->passTime = old + delta;
            bool fires =
                node->passTime >= node->interval && !(node->interval <= 0.0f && old <= 0.0f);
            if (fires) {
                node->passTime = 0.0f;
                node->runIndex += 1;
                std::shared_ptr<const Callback> callback = node->listener;
                if (node->runCount >= 1 && node->runIndex >= node->runCount) RemoveNode(node);
                if (callback) (*callback)();
            }
        }
        TimerNode* next = node->next;
        if (node->disposed) {
            node->next = nullptr;
            node->prev = nullptr;
        }
        node = next;
    }
    isLocked_ = false;
    if (!delayAddList_.empty()) {
        std::vector<TimerNode*> pending;
        pending.swap(delayAddList_);
        for (TimerNode* n : pending) {
            if (n->disposed) {
                Release(n);
            } else {
                Link(n);
            }
        }
        pending.clear();
        if (delayAddList_.empty()) delayAddList_.swap(pending);  // keep the capacity
    }
    for (TimerNode* n : graveyard_)
        Release(n);
    graveyard_.clear();
}

}  // namespace Master

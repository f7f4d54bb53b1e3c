/*
 * Owns the persistent objects and passes frames and pause changes to them in creation order.
 */
#include "platform/engine/FrameLoop.h"

#include "platform/engine/EngineClock.h"

namespace Platform {

PersistentObject& FrameLoop::CreatePersistentObject(const std::string& name) {
    // Held by pointer, so references handed out earlier stay valid when the vector grows.
    objects_.push_back(std::make_unique<PersistentObject>(name));
    return *objects_.back();
}

PersistentObject* FrameLoop::Find(const std::string& name) const {
    for (const auto& o : objects_) {
        if (o->name() == name) return o.get();
    }
    return nullptr;
}

void FrameLoop::RunFrame() {
    clock_.BeginFrame();
    // Objects created during the frame are updated from the next frame on.
    size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i)
        objects_[i]->Update();
}

void FrameLoop::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Stored before the notifications, so objects already see the new state through paused().
    paused_ = paused;
    size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i)
        objects_[i]->OnApplicationPause(paused);
}

}  // namespace Platform

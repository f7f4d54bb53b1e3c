#include "platform/engine/PersistentObject.h"

namespace Platform {

void PersistentObject::Update() {
    // Index loop: a component may add another component from its update.
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->Update();
}

void PersistentObject::OnApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->OnApplicationPause(paused);
}

}  // namespace Platform

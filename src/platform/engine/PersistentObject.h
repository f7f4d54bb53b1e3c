/*
 * Owns a named list of behaviours and passes updates and pause changes on to them in the order
 * they were added.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Platform {

// A named object that lives across scene loads and carries behaviours ("[GPlayer]", "Loom").
class PersistentObject {
  public:
    explicit PersistentObject(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The reference stays valid as more components are added, since growth of the vector moves the
    // owning pointers and not the objects.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        components_.push_back(std::move(component));
        return ref;
    }

    // Linear search; a base type matches the first component derived from it.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }

    void Update();
    void OnApplicationPause(bool paused);

  private:
    std::string name_;
    std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace Platform

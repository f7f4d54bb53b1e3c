#pragma once

#include <memory>

#include "framework/World.h"

namespace Real::com {

// The module's lazy single instances: created on first use, destroyed with the world so
// every test and run starts fresh.
template <class T>
class SwSingleton {
  public:
    static T& Instance() {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            Master::World::AtDestroy([] {
                // Moved out first, so code running in the destructor sees no instance.
                auto old = std::move(s_instance);
                old.reset();
            });
        }
        return *s_instance;
    }
    static bool HasInstance() { return s_instance != nullptr; }

  private:
    static inline std::unique_ptr<T> s_instance;
};

}  // namespace Real::com

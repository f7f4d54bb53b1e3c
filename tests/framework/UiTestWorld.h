#pragma once

#include <memory>
#include <string_view>

#include "support/TestWorld.h"

namespace Toolkit {
class GObject;
class GRoot;
}  // namespace Toolkit

namespace Mewvale::Testing {

// A test world with a stage (no renderer) advanced every frame before the tweens, like the
// app's own stage. Packages loaded in a test are dropped after it.
class UiTestWorld : public TestWorld {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a package from JSON text.
    static void LoadPackage(std::string_view json, std::string_view name);
    // Touch down and up at the centre of the object.
    void Tap(const Toolkit::GObject& object);

    std::shared_ptr<Toolkit::GRoot> stage_;
};

}  // namespace Mewvale::Testing

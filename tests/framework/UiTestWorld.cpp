/*
 * Gives UI tests a stage that runs on the test world's frame loop. SetUp builds it on top of the
 * base world and hands it to a persistent component that advances it by the frame's delta time.
 * TearDown disposes the stage, takes the base world down and then empties the toolkit's static
 * state, which would otherwise carry over into the next test.
 */
#include "framework/UiTestWorld.h"

#include "framework/World.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {

namespace {
// Holds the stage weakly, so the persistent object does not keep it alive; once TearDown lets go
// of it, Update does nothing.
class StageDriver final : public Platform::Behaviour {
  public:
    explicit StageDriver(std::weak_ptr<Toolkit::GRoot> stage) : stage_(std::move(stage)) {}
    void Update() override {
        if (auto stage = stage_.lock()) stage->Update(Platform::Engine::Clock().deltaTime());
    }

  private:
    std::weak_ptr<Toolkit::GRoot> stage_;
};
}  // namespace

void UiTestWorld::SetUp() {
    TestWorld::SetUp();
    stage_ = std::make_shared<Toolkit::GRoot>(nullptr, nullptr);
    Master::World::frameLoop().CreatePersistentObject("[Stage]").AddComponent<StageDriver>(stage_);
}

void UiTestWorld::TearDown() {
    // GoogleTest runs TearDown even after a failed SetUp, so the stage may be null here.
    if (stage_) stage_->Dispose();
    stage_.reset();
    TestWorld::TearDown();
    Toolkit::UIPackage::RemoveAllPackages();
    Toolkit::UIObjectFactory::Clear();
    Toolkit::UIContext::Reset();
}

void UiTestWorld::LoadPackage(std::string_view json, std::string_view name) {
    Toolkit::UIPackage::AddPackageFromText(json, name);
}

void UiTestWorld::Tap(const Toolkit::GObject& object) {
    // Half the size in the object's own coordinates, then converted: a 100 by 40 object is touched
    // at its local (50, 20).
    Platform::Vec2 centre = object.LocalToGlobal({object.width() / 2, object.height() / 2});
    stage_->TouchBegin(0, centre);
    stage_->TouchEnd(0, centre);
}

}  // namespace Mewvale::Testing

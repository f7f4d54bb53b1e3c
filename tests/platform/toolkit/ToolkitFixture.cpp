/*
 * Sets up and takes down the stage for each toolkit test and turns taps, drags and frames into
 * calls on it. The toolkit's package, factory and context state is global, so TearDown clears it
 * to keep tests apart.
 */
#include "ToolkitFixture.h"

#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {

void ToolkitTest::SetUp() {
    oldSink_ = Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
        if (level != Platform::Log::Level::Info) warnings_.emplace_back(line);
    });
    Toolkit::UIPackage::SetResourceRoot(MEWVALE_SOURCE_DIR "/tests/platform/toolkit/fixtures");
    root_ = std::make_shared<Toolkit::GRoot>(&renderer_, &rasterizer_);
    Toolkit::UIPackage::AddPackage("demo");
}

void ToolkitTest::TearDown() {
    root_->Dispose();
    root_.reset();
    Toolkit::UIPackage::RemoveAllPackages();
    Toolkit::UIObjectFactory::Clear();
    Toolkit::UIContext::Reset();
    // Put back last, so lines logged while the tree and package go still land in warnings_. The
    // test's sink captures this and must not outlive the test.
    Platform::Log::SetSink(oldSink_);
}

void ToolkitTest::Tap(Platform::Vec2 at, int touchId) {
    root_->TouchBegin(touchId, at);
    root_->TouchEnd(touchId, at);
}

void ToolkitTest::Drag(int touchId, Platform::Vec2 from, Platform::Vec2 to, int steps,
                       float seconds) {
    root_->TouchBegin(touchId, from);
    for (int i = 1; i <= steps; ++i) {
        // Time moves before the finger does, so the moves are evenly spaced: 12 steps over 0.2 s
        // come 1/60 s apart.
        root_->Update(seconds / static_cast<float>(steps));
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        root_->TouchMove(touchId, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    root_->TouchEnd(touchId, to);
}

void ToolkitTest::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        root_->Update(dt);
}

std::vector<std::string> ToolkitTest::Warnings() const {
    return warnings_;
}

}  // namespace Mewvale::Testing

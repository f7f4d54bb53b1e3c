#pragma once

#include <string>
#include <vector>

#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "platform/tween/TweenManager.h"
#include "support/TestWorld.h"

namespace Mewvale::Testing {

// A fresh world with its tween manager; frames are 1/60 s unless a test says otherwise.
class TweenFixture : public TestWorld {
  protected:
    Platform::TweenManager& tweens() { return Platform::TweenManager::Instance(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Master::World::frameLoop().RunFrame();
    }

    // A float property with a tween factory, so each case reads as one line.
    struct Prop {
        float value = 0.0f;
        Platform::Tweener To(Platform::TweenManager& m, float end, float duration) {
            return m.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
                .SetEase(Platform::Ease::Linear)
                .SetTarget(this);
        }
    };

    // Records what happened, in order.
    std::vector<std::string> events_;
    auto Note(std::string what) {
        return [this, what = std::move(what)] { events_.push_back(what); };
    }
};

}  // namespace Mewvale::Testing

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/TWAction.h"
#include "platform/engine/RenderTypes.h"

namespace Toolkit {
class GObject;
}

// Composable animation actions for UI elements over the tween engine:
//   tw::RunTween(coin, tw::Sequence(tw::MoveTo(0.3f, target), tw::RemoveSelf(0)));
// Every running tween is registered under its element: StopAllTween stops them all, and they
// are killed (without their end callbacks) when the element leaves the stage.
namespace Master::tw {

using Platform::Ease;

TWActionPtr MoveTo(float duration, Platform::Vec2 pos, Ease ease = Ease::Linear);
TWActionPtr MoveTo(float duration, float x, float y, Ease ease = Ease::Linear);
TWActionPtr MoveBy(float duration, float x, float y, Ease ease = Ease::Linear);
TWActionPtr ScaleTo(float duration, float scale, Ease ease = Ease::Linear);
TWActionPtr ScaleBy(float duration, float scale, Ease ease = Ease::Linear);
// Always linear: the ease is ignored.
TWActionPtr AlphaTo(float duration, float alpha, Ease ease = Ease::Linear);
TWActionPtr BezierFromTo(float duration, float fromX, float fromY, float toX, float toY,
                         float length1, float height1, float length2, float height2, int dir);
TWActionPtr TextIntFromTo(float duration, int64_t fromValue, int64_t toValue, int numberMode,
                          std::string prefix = {}, std::string suffix = {},
                          Ease ease = Ease::Linear);
TWActionPtr Delay(float duration);
TWActionPtr Callback(std::function<void()> callback);
TWActionPtr Callback(float duration, std::function<void()> callback);
TWActionPtr RemoveSelf(float duration = 0);
TWActionPtr Sequence(std::vector<TWActionPtr> actions);
template <class... Actions>
TWActionPtr Sequence(TWActionPtr first, Actions... rest) {
    return Sequence(std::vector<TWActionPtr>{std::move(first), std::move(rest)...});
}

// Builds the action's tween for target, registers it and starts it.
Platform::Tween RunTween(Toolkit::GObject& target, const TWActionPtr& action);
// Stops every animation of the element (also tweens made elsewhere with it as target); no
// completion callbacks run.
void StopAllTween(Toolkit::GObject& target);
// Registered running tweens of the element.
int RegisteredTweenCount(const Toolkit::GObject& target);

}  // namespace Master::tw

/*
 * Fixes the two control points in the constructor, then drives a virtual tween from 0 to 1 whose
 * progress is put through the curve for each axis. The motion begins at the stored start point,
 * wherever the element stands.
 */
#include "framework/TWBezierFromTo.h"

#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace Master::tw {

TWBezierFromTo::TWBezierFromTo(float duration, double fromX, double fromY, double toX, double toY,
                               double length1, double height1, double length2, double height2,
                               int dir)
    : TWAction(duration, Platform::Ease::Linear),
      _startX(fromX),
      _startY(fromY),
      _endX(toX),
      _endY(toY) {
    double dx = toX - fromX;
    double dy = toY - fromY;
    // The normal of the segment, scaled by its length; dir picks the side.
    double nx = dir >= 0 ? -dy : dy;
    double ny = dir >= 0 ? dx : -dx;
    // From (0, 0) to (10, 0) with length 0.5, height 0.2 and dir 1, the normal is (0, 10) and the
    // control point (5, 2); dir -1 gives (5, -2).
    _control1X = fromX + length1 * dx + height1 * nx;
    _control1Y = fromY + length1 * dy + height1 * ny;
    _control2X = fromX + length2 * dx + height2 * nx;
    _control2Y = fromY + length2 * dy + height2 * ny;
}

double TWBezierFromTo::Bezier(double a, double b, double c, double d, double t) {
    double u = 1.0 - t;
    // The weights sum to 1: t = 0 gives a, and t = 1 gives d.
    return a * u * u * u + 3.0 * b * t * u * u + 3.0 * c * t * t * u + d * t * t * t;
}

TWTween TWBezierFromTo::ApplyTween(Toolkit::GObject& target) {
    std::weak_ptr<Toolkit::GObject> weak = target.weak_from_this();
    // Capturing a copy of the action keeps its points valid however long the tween runs.
    auto tween = Platform::TweenManager::Instance().Virtual(
        0.0f, 1.0f, _duration, [weak, self = *this](float r) {
            auto obj = weak.lock();
            if (!obj) return;
            double x = Bezier(self._startX, self._control1X, self._control2X, self._endX, r);
            double y = Bezier(self._startY, self._control1Y, self._control2Y, self._endY, r);
            obj->SetXY(static_cast<float>(x), static_cast<float>(y));
        });
    // The path runs on the engine's default ease, once; only the delay applies.
    tween.SetDelay(_delay).SetTarget(&target);
    return tween;
}

}  // namespace Master::tw

#pragma once

#include "framework/TWAction.h"

namespace Master::tw {

// Moves the element along a cubic Bezier curve from start to end. Control point i lies at
// length_i of the way along the segment, height_i segment lengths off it at right angles
// (to the left of the direction of travel for dir >= 0 in a y-down space, mirrored for
// dir < 0). The curve runs on the tween engine's default ease; loops are not applied.
class TWBezierFromTo : public TWAction {
  public:
    TWBezierFromTo(float duration, double fromX, double fromY, double toX, double toY,
                   double length1, double height1, double length2, double height2, int dir);
    TWTween ApplyTween(Toolkit::GObject& target) override;

    Platform::Vec2 control1() const { return {float(_control1X), float(_control1Y)}; }
    Platform::Vec2 control2() const { return {float(_control2X), float(_control2Y)}; }
    // B(a, b, c, d, t) of the curve, per axis.
    static double Bezier(double a, double b, double c, double d, double t);

  private:
    double _startX, _startY, _endX, _endY;
    double _control1X, _control1Y, _control2X, _control2Y;
};

}  // namespace Master::tw

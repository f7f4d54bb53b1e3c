/*
 * Holds the look of a simple filled shape as plain values that are read at drawing time. The size
 * lives in the base object, so the setters for shape, corners and line leave it alone, while
 * DrawRect and DrawEllipse set it too.
 */
#pragma once

#include "platform/toolkit/GObject.h"
#include "platform/toolkit/UITypes.h"

namespace Toolkit {

// A filled rectangle (optionally with rounded corners and an outline) or ellipse.
class GGraph : public GObject {
  public:
    // Lets the parent's frame walk pass over this object unless one of its gears is tweening.
    GGraph() { leafAdvance_ = true; }
    ObjectType objectType() const override { return ObjectType::Graph; }

    void DrawRect(float width, float height, float lineSize, Platform::Color lineColor,
                  Platform::Color fillColor, float cornerRadius = 0);
    void DrawEllipse(float width, float height, Platform::Color fillColor);
    GraphShape shape() const { return shape_; }
    void SetShape(GraphShape shape) { shape_ = shape; }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    void SetLine(float size, Platform::Color color) {
        lineSize_ = size;
        lineColor_ = color;
    }

    Platform::Color color() const override { return fill_; }
    void SetColor(Platform::Color color) override;

    GObject* HitTest(Platform::Vec2 parentPoint) override;

  protected:
    void DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                  bool grayed) override;

  private:
    void DrawEllipseFan(DrawContext& context, const Matrix2D& m, float cx, float cy, float rx,
                        float ry, float fromDeg, float toDeg, Platform::Color color, float alpha,
                        bool grayed);

    GraphShape shape_ = GraphShape::Rect;
    Platform::Color fill_{255, 255, 255, 255};
    // The outline is drawn just for a rectangle with square corners; 0 leaves it out and the fill
    // covers the whole box.
    float lineSize_ = 0;
    Platform::Color lineColor_{0, 0, 0, 255};
    // Values of 0 or less give square corners. DrawSelf caps larger ones at half the shorter side
    // without changing this field.
    float cornerRadius_ = 0;
};

}  // namespace Toolkit

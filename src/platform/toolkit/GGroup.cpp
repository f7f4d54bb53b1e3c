/*
 * Finds a group's members by scanning the parent's children, and keeps box and members in step
 * both ways: UpdateBounds fits the box to them, and HandlePositionChanged moves them by the
 * group's own shift.
 */
#include "platform/toolkit/GGroup.h"

#include <algorithm>

#include "platform/toolkit/GComponent.h"

namespace Toolkit {

template <class F>
void GGroup::ForEachMember(F f) const {
    if (parent() == nullptr) return;
    for (const auto& child : parent()->children()) {
        if (child->group() == this) f(*child);
    }
}

void GGroup::SetBoundsChangedFlag() {
    if (!updating_) UpdateBounds();
}

void GGroup::UpdateBounds() {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    ForEachMember([&](const GObject& m) {
        // A member anchored at its pivot has x at the pivot: x 200, width 100 and pivot 0.5 give a
        // left edge of 150.
        const float x0 = m.x() - (m.pivotAsAnchor() ? m.pivotX() * m.width() : 0);
        const float y0 = m.y() - (m.pivotAsAnchor() ? m.pivotY() * m.height() : 0);
        if (!any) {
            minX = x0;
            minY = y0;
            maxX = x0 + m.width();
            maxY = y0 + m.height();
            any = true;
            return;
        }
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x0 + m.width());
        maxY = std::max(maxY, y0 + m.height());
    });
    if (!any) return;
    // Set directly: the members are where they are.
    x_ = lastX_ = minX;
    y_ = lastY_ = minY;
    width_ = maxX - minX;
    height_ = maxY - minY;
}

void GGroup::HandlePositionChanged() {
    const float dx = x_ - lastX_;
    const float dy = y_ - lastY_;
    lastX_ = x_;
    lastY_ = y_;
    if (dx == 0 && dy == 0) return;
    // Stops the box from being refitted while some members have moved and others have not.
    updating_ = true;
    ForEachMember([&](GObject& m) { m.SetXY(m.x() + dx, m.y() + dy); });
    updating_ = false;
}

void GGroup::HandleVisibleChanged() {
    GObject::HandleVisibleChanged();
    ForEachMember([](GObject& m) {
        if (m.parent() != nullptr) m.parent()->SetBoundsChangedFlag();
    });
}

}  // namespace Toolkit

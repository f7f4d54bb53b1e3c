/*
 * Moves or resizes an object when its parent changes size, following the relations it holds.
 * ApplyParentResize walks them in the order added and writes each result straight to the owner, so
 * a later relation starts from the size and position an earlier one left. Size and stretching
 * kinds go through SetSize; the others pick one point of the child, find where it belongs after
 * the resize and shift the child by the difference.
 */
#include "platform/toolkit/Relations.h"

#include <algorithm>

#include "platform/toolkit/GObject.h"

namespace Toolkit {
namespace {

// The factor of the parent's size that locates the parent's edge (0 left/top, 0.5 centre,
// 1 right/bottom).
float ParentFactor(RelationKind kind) {
    switch (kind) {
        case RelationKind::LeftCenter:
        case RelationKind::CenterCenter:
        case RelationKind::RightCenter:
        case RelationKind::TopMiddle:
        case RelationKind::MiddleMiddle:
        case RelationKind::BottomMiddle:
            return 0.5f;
        case RelationKind::LeftRight:
        case RelationKind::RightRight:
        case RelationKind::RightExtRight:
        case RelationKind::TopBottom:
        case RelationKind::BottomBottom:
        case RelationKind::BottomExtBottom:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// The factor of the child's size that locates the child's point that follows.
float ChildFactor(RelationKind kind) {
    switch (kind) {
        case RelationKind::CenterCenter:
        case RelationKind::MiddleMiddle:
            return 0.5f;
        case RelationKind::RightLeft:
        case RelationKind::RightCenter:
        case RelationKind::RightRight:
        case RelationKind::BottomTop:
        case RelationKind::BottomMiddle:
        case RelationKind::BottomBottom:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// Relies on the declaration order of RelationKind: a horizontal kind must stand no later than
// Width and a vertical one after it, or the relation works on the wrong axis.
bool Horizontal(RelationKind kind) {
    return kind <= RelationKind::Width;
}

}  // namespace

// A kind is held at most once and the first call wins: adding it again keeps the stored percent
// flag. To change the flag, remove the kind first, which also moves it to the end of the order.
void Relations::Add(RelationKind kind, bool percent) {
    for (const auto& item : items_) {
        if (item.kind == kind) return;
    }
    items_.push_back({kind, percent});
}

void Relations::Remove(RelationKind kind) {
    std::erase_if(items_, [kind](const Item& item) { return item.kind == kind; });
}

void Relations::ApplyParentResize(float oldWidth, float oldHeight, float newWidth,
                                  float newHeight) {
    for (const Item& item : items_) {
        const RelationKind kind = item.kind;
        if (kind == RelationKind::Size || kind == RelationKind::Width ||
            kind == RelationKind::Height) {
            float w = owner_.width();
            float h = owner_.height();
            if (kind != RelationKind::Height) {
                // For a parent going from 100 to 200, a width of 30 becomes 60 with percent and
                // 130 without. An old width of 0 gives no ratio, so the difference is added
                // instead.
                w = item.percent && oldWidth > 0 ? w * newWidth / oldWidth
                                                 : w + newWidth - oldWidth;
            }
            if (kind != RelationKind::Width) {
                h = item.percent && oldHeight > 0 ? h * newHeight / oldHeight
                                                  : h + newHeight - oldHeight;
            }
            owner_.SetSize(w, h);
            continue;
        }
        const bool horizontal = Horizontal(kind);
        const float oldParent = horizontal ? oldWidth : oldHeight;
        const float newParent = horizontal ? newWidth : newHeight;
        const float delta = newParent - oldParent;
        const float pos = horizontal ? owner_.x() : owner_.y();
        const float size = horizontal ? owner_.width() : owner_.height();
        const float scale = horizontal ? owner_.scaleX() : owner_.scaleY();
        if (kind == RelationKind::RightExtRight || kind == RelationKind::BottomExtBottom) {
            // The far edge follows; the near edge stays, so the object stretches.
            const float farEdge = pos + size;
            const float newFar =
                item.percent && oldParent > 0 ? farEdge * newParent / oldParent : farEdge + delta;
            // A parent that shrinks past the near edge would give a negative size: near edge 50,
            // far edge moved to 30, result 0.
            const float newSize = std::max(0.0f, newFar - pos);
            if (horizontal) {
                owner_.SetSize(newSize, owner_.height());
            } else {
                owner_.SetSize(owner_.width(), newSize);
            }
            continue;
        }
        // With the pivot as anchor the position is the pivot's place, not the left edge.
        const float pivot = horizontal ? owner_.pivotX() : owner_.pivotY();
        const float left = owner_.pivotAsAnchor() ? pos - pivot * size * scale : pos;
        const float point = left + ChildFactor(kind) * size * scale;
        float newPoint = point;
        if (item.percent) {
            // Without an old size there is no ratio, and the child stays where it is.
            if (oldParent > 0) newPoint = point * newParent / oldParent;
        } else {
            // RightRight with a parent going from 100 to 200 and a child at 20, 30 wide: the point
            // moves from 50 to 150, so the child lands at 120. CenterCenter moves by half the
            // change, to 70.
            newPoint = point + delta * ParentFactor(kind);
        }
        // Only the shift is applied, so the result holds whether the position means the left edge
        // or the pivot.
        const float newPos = pos + (newPoint - point);
        if (horizontal) {
            owner_.SetXY(newPos, owner_.y());
        } else {
            owner_.SetXY(owner_.x(), newPos);
        }
    }
}

}  // namespace Toolkit

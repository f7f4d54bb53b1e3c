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

bool Horizontal(RelationKind kind) {
    return kind <= RelationKind::Width;
}

}  // namespace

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
    // Edges and centres are measured on the child as it was before this resize, so a size
    // relation listed first does not shift a centre relation after it.
    const float origin[2] = {
        owner_.pivotAsAnchor() ? owner_.x() - owner_.pivotX() * owner_.width() * owner_.scaleX()
                               : owner_.x(),
        owner_.pivotAsAnchor() ? owner_.y() - owner_.pivotY() * owner_.height() * owner_.scaleY()
                               : owner_.y()};
    const float origSize[2] = {owner_.width() * owner_.scaleX(), owner_.height() * owner_.scaleY()};
    for (const Item& item : items_) {
        const RelationKind kind = item.kind;
        if (kind == RelationKind::Size || kind == RelationKind::Width ||
            kind == RelationKind::Height) {
            float w = owner_.width();
            float h = owner_.height();
            if (kind != RelationKind::Height) {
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
        const int axis = Horizontal(kind) ? 0 : 1;
        const float oldParent = axis == 0 ? oldWidth : oldHeight;
        const float newParent = axis == 0 ? newWidth : newHeight;
        const float ratio = oldParent > 0 ? newParent / oldParent : 1;
        const float delta = newParent - oldParent;
        const float pos = axis == 0 ? owner_.x() : owner_.y();
        const float scale = axis == 0 ? owner_.scaleX() : owner_.scaleY();
        const float size = (axis == 0 ? owner_.width() : owner_.height()) * scale;
        const float left = owner_.pivotAsAnchor()
                               ? pos - (axis == 0 ? owner_.pivotX() : owner_.pivotY()) * size
                               : pos;
        if (kind == RelationKind::RightExtRight || kind == RelationKind::BottomExtBottom) {
            // The far edge follows; the near edge stays, so the object stretches.
            const float farEdge = origin[axis] + origSize[axis];
            const float newFar = item.percent ? farEdge * ratio : farEdge + delta;
            const float newSize = std::max(0.0f, (newFar - left) / (scale != 0 ? scale : 1));
            if (axis == 0) {
                owner_.SetSize(newSize, owner_.height());
            } else {
                owner_.SetSize(owner_.width(), newSize);
            }
            continue;
        }
        const float point = origin[axis] + ChildFactor(kind) * origSize[axis];
        const float newPoint = item.percent ? point * ratio : point + delta * ParentFactor(kind);
        const float newLeft = newPoint - ChildFactor(kind) * size;
        const float newPos = pos + (newLeft - left);
        if (axis == 0) {
            owner_.SetXY(newPos, owner_.y());
        } else {
            owner_.SetXY(owner_.x(), newPos);
        }
    }
}

}  // namespace Toolkit

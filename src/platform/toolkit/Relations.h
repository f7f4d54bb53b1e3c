#pragma once

#include <vector>

#include "platform/toolkit/UITypes.h"

namespace Toolkit {

class GObject;

// How an object follows its parent's size. Applied in the order added whenever the parent
// is resized (list size relations before the ones that position by the centre or an edge).
// Without percent an edge keeps its distance to the parent's edge; with percent it keeps its
// place as a fraction of the parent's size.
class Relations {
  public:
    explicit Relations(GObject& owner) : owner_(owner) {}

    void Add(RelationKind kind, bool percent = false);
    void Remove(RelationKind kind);
    void Clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }

    void ApplyParentResize(float oldWidth, float oldHeight, float newWidth, float newHeight);

  private:
    struct Item {
        RelationKind kind;
        bool percent;
    };
    GObject& owner_;
    std::vector<Item> items_;
};

}  // namespace Toolkit

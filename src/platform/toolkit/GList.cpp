/*
 * Keeps a pool of item objects grouped by address, fills a list from it, places the items and
 * tracks which indexes are selected. A plain list has one child per item, and LayoutItems places
 * them by their real sizes. A virtual list has children just for the lines in view; RefreshVirtual
 * recycles them and computes positions from one shared item size. In virtual mode itemOfChild_
 * runs parallel to the children, so both must change together. Selection is held as item indexes,
 * not objects, so it survives recycling.
 */
#include "platform/toolkit/GList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {

GList::GList() {
    opaque_ = true;
    On(
        EventType::Click, [this](EventContext& c) { OnClick(c); }, this);
}

GList::~GList() = default;

void GList::SetupList(const ListData& d) {
    layout_ = d.layout;
    lineGap_ = d.lineGap;
    columnGap_ = d.columnGap;
    lineCount_ = d.lineCount;
    columnCount_ = d.columnCount;
    defaultItem_ = d.defaultItem;
    selectionMode_ = d.selection;
    autoResizeItem_ = d.autoResizeItem;
    // Comes after the fields above because SetVirtual picks the scroll direction from layout_ and
    // measures a sample of defaultItem_.
    if (d.isVirtual) SetVirtual();
    SetBoundsChangedFlag();
}

void GList::SetLayout(ListLayout layout) {
    layout_ = layout;
    SetBoundsChangedFlag();
}

void GList::SetLineGap(float gap) {
    lineGap_ = gap;
    SetBoundsChangedFlag();
}

void GList::SetColumnGap(float gap) {
    columnGap_ = gap;
    SetBoundsChangedFlag();
}

void GList::SetLineCount(int count) {
    lineCount_ = count;
    SetBoundsChangedFlag();
}

void GList::SetColumnCount(int count) {
    columnCount_ = count;
    SetBoundsChangedFlag();
}

void GList::SetAutoResizeItem(bool on) {
    autoResizeItem_ = on;
    SetBoundsChangedFlag();
}

// Hands out the object returned last under this address, or creates one when the pool has none. A
// reused object keeps the state it had when it was returned, so the caller or the renderer has to
// set whatever differs between items. Null means the address could not be created.
GObjectPtr GList::GetFromPool(std::string_view url) {
    const std::string key(url.empty() ? std::string_view(defaultItem_) : url);
    for (auto& [name, objects] : pool_) {
        if (name == key && !objects.empty()) {
            GObjectPtr object = std::move(objects.back());
            objects.pop_back();
            return object;
        }
    }
    GObjectPtr object = UIPackage::CreateObjectFromURL(key);
    if (object == nullptr) Platform::Log::Warning("ui list '" + name_ + "': no item " + key);
    return object;
}

// Files the object under its own resourceURL(), so a later GetFromPool finds it when asked for
// that same string.
void GList::ReturnToPool(GObjectPtr object) {
    if (object == nullptr) return;
    const std::string& key = object->resourceURL();
    for (auto& [name, objects] : pool_) {
        if (name == key) {
            objects.push_back(std::move(object));
            return;
        }
    }
    pool_.emplace_back(key, std::vector<GObjectPtr>{std::move(object)});
}

int GList::poolSize() const {
    int count = 0;
    for (const auto& entry : pool_)
        count += static_cast<int>(entry.second.size());
    return count;
}

GObject* GList::AddItemFromPool(std::string_view url) {
    GObjectPtr object = GetFromPool(url);
    if (object == nullptr) return nullptr;
    return &AddChild(std::move(object));
}

void GList::RemoveChildToPool(GObject* child) {
    const int index = GetChildIndex(child);
    if (index >= 0) RemoveChildToPoolAt(index);
}

void GList::RemoveChildToPoolAt(int index) {
    GObjectPtr child = RemoveChildAt(index);
    if (child == nullptr) return;
    // Drops the matching entry so that itemOfChild_[i] still describes child i. The size check
    // covers SetVirtual, which removes the old children while the table has no entries for them.
    if (virtual_ && index < static_cast<int>(itemOfChild_.size())) {
        itemOfChild_.erase(itemOfChild_.begin() + index);
    }
    ReturnToPool(std::move(child));
}

void GList::RemoveChildrenToPool() {
    while (numChildren() > 0)
        RemoveChildToPoolAt(numChildren() - 1);
}

int GList::numItems() const {
    return virtual_ ? numVirtual_ : numChildren();
}

// A virtual list just records the count, forgets selected indexes past the end and renders the
// visible items again. A plain list adds or removes children at its end until the count fits, so
// going from 5 to 3 returns children 4 and 3 to the pool, then renders all that remain. Negative
// counts are taken as 0.
void GList::SetNumItems(int count) {
    count = std::max(0, count);
    if (virtual_) {
        numVirtual_ = count;
        std::erase_if(selection_, [count](int i) { return i >= count; });
        RefreshVirtual(true);
        return;
    }
    while (numChildren() > count)
        RemoveChildToPoolAt(numChildren() - 1);
    while (numChildren() < count) {
        // Without this exit an item that cannot be created would keep the loop running forever;
        // the list stays shorter than asked.
        if (AddItemFromPool() == nullptr) break;
    }
    if (itemRenderer_) {
        for (int i = 0; i < numChildren(); ++i)
            itemRenderer_(i, *children_[i]);
    }
    LayoutItems();
}

// Switches the list over for good: existing children go to the pool and the count restarts at 0,
// so SetNumItems has to follow. Calling it again does nothing.
void GList::SetVirtual() {
    if (virtual_) return;
    if (scrollPane_ == nullptr) {
        ScrollData scroll;
        scroll.direction = layout_ == ListLayout::SingleRow || layout_ == ListLayout::FlowVertical
                               ? ScrollDirection::Horizontal
                               : ScrollDirection::Vertical;
        SetupScroll(scroll);
    }
    virtual_ = true;
    RemoveChildrenToPool();
    itemOfChild_.clear();
    // One object is borrowed just to read its initial size, which then stands for every item. It
    // goes straight back, ready to be the first visible item.
    GObjectPtr sample = GetFromPool();
    if (sample != nullptr) {
        itemSize_ = sample->initSize();
        ReturnToPool(std::move(sample));
    }
    numVirtual_ = 0;
}

void GList::RefreshVirtualList() {
    if (virtual_) RefreshVirtual(true);
}

// Number of items side by side in one line of a flow layout, at least 1 when it is worked out from
// the list's size. The gap is added to the width because the last item in a line has none after
// it: with width 320, items of 100 and a gap of 10, (320 + 10) / 110 gives 3, while 320 / 110
// would give 2.
int GList::PerLine() const {
    const float w = itemSize_.x + columnGap_;
    const float h = itemSize_.y + lineGap_;
    switch (layout_) {
        case ListLayout::FlowHorizontal:
            if (columnCount_ > 0) return columnCount_;
            return w > 0 ? std::max(1, static_cast<int>((width_ + columnGap_) / w)) : 1;
        case ListLayout::FlowVertical:
            if (lineCount_ > 0) return lineCount_;
            return h > 0 ? std::max(1, static_cast<int>((height_ + lineGap_) / h)) : 1;
        default:
            return 1;
    }
}

// Position and size of an item by arithmetic alone, so it also works for items without a child. In
// FlowHorizontal with 3 per line, items of 100 by 50, column gap 10 and line gap 5, item 7 is in
// column 1 of row 2, at x 110 and y 110.
Platform::FRect GList::ItemRect(int i) const {
    const float w = itemSize_.x, h = itemSize_.y;
    const int per = PerLine();
    switch (layout_) {
        case ListLayout::SingleColumn:
            return {0, static_cast<float>(i) * (h + lineGap_), autoResizeItem_ ? width_ : w, h};
        case ListLayout::SingleRow:
            return {static_cast<float>(i) * (w + columnGap_), 0, w, autoResizeItem_ ? height_ : h};
        case ListLayout::FlowHorizontal:
            return {static_cast<float>(i % per) * (w + columnGap_),
                    static_cast<float>(i / per) * (h + lineGap_), w, h};
        case ListLayout::FlowVertical:
            return {static_cast<float>(i / per) * (w + columnGap_),
                    static_cast<float>(i % per) * (h + lineGap_), w, h};
    }
    return {};
}

// Brings the children in line with the scroll position: finds the visible index range, recycles
// children outside it, creates the ones lacking, then reports the full content size. With
// forceRender false, a child that already shows its item is moved but not rendered again.
void GList::RefreshVirtual(bool forceRender) {
    // The flag stops re-entry while children and itemOfChild_ are being changed; a renderer that
    // calls RefreshVirtualList, for example, returns here at once.
    if (refreshing_ || scrollPane_ == nullptr) return;
    refreshing_ = true;
    const bool vertical =
        layout_ == ListLayout::SingleColumn || layout_ == ListLayout::FlowHorizontal;
    const int per = PerLine();
    const float step = vertical ? itemSize_.y + lineGap_ : itemSize_.x + columnGap_;
    const float view = vertical ? height_ : width_;
    const float pos = vertical ? scrollPane_->posY() : scrollPane_->posX();
    // This pair is an empty range: with no items, each child is recycled and the fill loop does
    // not run.
    int first = 0;
    int last = -1;
    if (numVirtual_ > 0 && step > 0) {
        // With a step of 50, a view of 200 and a position of 120, the lines are 2 to 6. At 3 per
        // line that is items 6 to 20, cut to 9 if the list has 10 items. Partly visible lines
        // count as visible.
        const int firstLine = std::max(0, static_cast<int>(std::floor(pos / step)));
        const int lastLine = std::max(0, static_cast<int>(std::floor((pos + view) / step)));
        first = std::min(firstLine * per, numVirtual_ - 1);
        last = std::min((lastLine + 1) * per - 1, numVirtual_ - 1);
    }
    // Runs before the fill loop so that it can reuse these objects, and backwards because a
    // removal shifts the later indexes.
    for (int i = numChildren() - 1; i >= 0; --i) {
        const int item = itemOfChild_[static_cast<size_t>(i)];
        if (item < first || item > last) RemoveChildToPoolAt(i);
    }
    for (int item = first; item <= last; ++item) {
        int child = -1;
        // Children are not kept in item order after scrolling, so the child showing an item has to
        // be searched for.
        for (int c = 0; c < numChildren(); ++c) {
            if (itemOfChild_[static_cast<size_t>(c)] == item) {
                child = c;
                break;
            }
        }
        bool render = forceRender;
        if (child < 0) {
            GObjectPtr object = GetFromPool();
            if (object == nullptr) break;
            AddChild(std::move(object));
            // Must directly follow AddChild, so that the new last child and the new last entry
            // belong together.
            itemOfChild_.push_back(item);
            child = numChildren() - 1;
            render = true;
        }
        GObject& object = *children_[static_cast<size_t>(child)];
        const Platform::FRect rect = ItemRect(item);
        // The size is set before rendering, so the renderer already sees the final width or
        // height.
        if (autoResizeItem_ && layout_ == ListLayout::SingleColumn) object.SetWidth(rect.w);
        if (autoResizeItem_ && layout_ == ListLayout::SingleRow) object.SetHeight(rect.h);
        if (render) {
            if (itemRenderer_) itemRenderer_(item, object);
            // Applied after the renderer and also to recycled objects, as a reused button may
            // still show the selected state of its former item.
            ApplySelection(item, object);
        }
        object.SetXY(rect.x, rect.y);
    }
    // Rounds up, so 10 items at 3 per line take (10 + 2) / 3 = 4 lines.
    const int lines = numVirtual_ > 0 ? (numVirtual_ + per - 1) / per : 0;
    const float w = itemSize_.x, h = itemSize_.y;
    float contentW = 0, contentH = 0;
    if (vertical) {
        contentW =
            layout_ == ListLayout::SingleColumn ? width_ : per * (w + columnGap_) - columnGap_;
        // A gap lies between lines but not after the last: 4 lines of 50 with a gap of 5 give 4 *
        // 55 - 5 = 215.
        contentH = lines > 0 ? lines * (h + lineGap_) - lineGap_ : 0;
    } else {
        contentH = layout_ == ListLayout::SingleRow ? height_ : per * (h + lineGap_) - lineGap_;
        contentW = lines > 0 ? lines * (w + columnGap_) - columnGap_ : 0;
    }
    scrollPane_->SetContentSize(contentW, contentH);
    boundsChanged_ = false;
    refreshing_ = false;
}

// Walks the visible children with a cursor in x and y and uses their actual sizes, so items may
// differ. In flow layouts lineSize holds the thickest item of the current line, which decides
// where the next line starts. Hidden children take no room and no gap.
void GList::LayoutItems() {
    float x = 0, y = 0, lineSize = 0, contentW = 0, contentH = 0;
    int inLine = 0;
    for (const auto& childPtr : children_) {
        GObject& child = *childPtr;
        if (!child.internalVisible()) continue;
        switch (layout_) {
            case ListLayout::SingleColumn:
                // Done before the height is read below, since an item's height may depend on its
                // width.
                if (autoResizeItem_) child.SetWidth(width_);
                child.SetXY(0, y);
                y += child.height() + lineGap_;
                contentW = std::max(contentW, child.width());
                contentH = y - lineGap_;
                break;
            case ListLayout::SingleRow:
                if (autoResizeItem_) child.SetHeight(height_);
                child.SetXY(x, 0);
                x += child.width() + columnGap_;
                contentH = std::max(contentH, child.height());
                contentW = x - columnGap_;
                break;
            case ListLayout::FlowHorizontal:
                // A fixed column count wins over the width. With width 320, items of 100 and a gap
                // of 10, the third item ends at exactly 320 and stays, and the fourth wraps. The
                // inLine test lets an item wider than the list have a line of its own instead of
                // leaving an empty one before it.
                if (inLine > 0 && ((columnCount_ > 0 && inLine >= columnCount_) ||
                                   (columnCount_ == 0 && x + child.width() > width_))) {
                    x = 0;
                    y += lineSize + lineGap_;
                    lineSize = 0;
                    inLine = 0;
                }
                child.SetXY(x, y);
                x += child.width() + columnGap_;
                lineSize = std::max(lineSize, child.height());
                ++inLine;
                contentW = std::max(contentW, x - columnGap_);
                contentH = y + lineSize;
                break;
            case ListLayout::FlowVertical:
                // The same wrapping turned by a quarter: items run down, and a new column starts
                // when the next would pass the list's height.
                if (inLine > 0 && ((lineCount_ > 0 && inLine >= lineCount_) ||
                                   (lineCount_ == 0 && y + child.height() > height_))) {
                    y = 0;
                    x += lineSize + columnGap_;
                    lineSize = 0;
                    inLine = 0;
                }
                child.SetXY(x, y);
                y += child.height() + lineGap_;
                lineSize = std::max(lineSize, child.width());
                ++inLine;
                contentH = std::max(contentH, y - lineGap_);
                contentW = x + lineSize;
                break;
        }
    }
    if (scrollPane_ != nullptr) scrollPane_->SetContentSize(contentW, contentH);
    boundsChanged_ = false;
}

// Passes false for a virtual list, so a mere change of bounds does not run the renderer on items
// already shown.
void GList::UpdateBounds() {
    if (virtual_) {
        RefreshVirtual(false);
    } else {
        LayoutItems();
    }
}

void GList::HandleSizeChanged(float oldWidth, float oldHeight) {
    GComponent::HandleSizeChanged(oldWidth, oldHeight);
    EnsureBoundsCorrect();
}

void GList::HandleScrollChanged() {
    if (virtual_) RefreshVirtual(false);
}

// Returns -1 for a child index outside the table of a virtual list; in a plain list both indexes
// are the same.
int GList::ChildIndexToItemIndex(int childIndex) const {
    if (!virtual_) return childIndex;
    if (childIndex < 0 || childIndex >= static_cast<int>(itemOfChild_.size())) return -1;
    return itemOfChild_[static_cast<size_t>(childIndex)];
}

// For a virtual list, -1 means that no child shows the item at present, which is normal for
// anything scrolled out of view.
int GList::ItemIndexToChildIndex(int itemIndex) const {
    if (!virtual_) return itemIndex < numChildren() ? itemIndex : -1;
    for (size_t i = 0; i < itemOfChild_.size(); ++i) {
        if (itemOfChild_[i] == itemIndex) return static_cast<int>(i);
    }
    return -1;
}

void GList::ScrollToView(int itemIndex, bool animated, bool setFirst) {
    if (scrollPane_ == nullptr || itemIndex < 0 || itemIndex >= numItems()) return;
    Platform::FRect rect;
    if (virtual_) {
        // Computed rather than read from a child, because the target usually has none until the
        // list has scrolled there.
        rect = ItemRect(itemIndex);
    } else {
        EnsureBoundsCorrect();
        const GObject& child = *children_[static_cast<size_t>(itemIndex)];
        rect = {child.x(), child.y(), child.width(), child.height()};
    }
    scrollPane_->ScrollToView(rect, animated, setFirst);
}

// Sets the list's size along its layout to the far edge of the last wanted item. In a virtual
// column with items of 50 and a gap of 5, 4 items end at 165 + 50 = 215. The count is capped at
// numItems(), and a count of 0 or less leaves the size alone.
void GList::ResizeToFit(int itemCount) {
    EnsureBoundsCorrect();
    const int count = std::min(itemCount, numItems());
    if (count <= 0) return;
    if (virtual_) {
        const Platform::FRect r = ItemRect(count - 1);
        if (layout_ == ListLayout::SingleColumn || layout_ == ListLayout::FlowHorizontal) {
            SetHeight(r.y + r.h);
        } else {
            SetWidth(r.x + r.w);
        }
        return;
    }
    const GObject& last = *children_[static_cast<size_t>(count - 1)];
    if (layout_ == ListLayout::SingleColumn || layout_ == ListLayout::FlowHorizontal) {
        SetHeight(last.y() + last.height());
    } else {
        SetWidth(last.x() + last.width());
    }
}

bool GList::IsSelected(int itemIndex) const {
    return std::find(selection_.begin(), selection_.end(), itemIndex) != selection_.end();
}

void GList::ApplySelection(int itemIndex, GObject& item) const {
    if (GButton* button = item.asButton()) button->SetSelected(IsSelected(itemIndex));
}

void GList::OnClick(EventContext& context) {
    GObject* item = context.initiator;
    // The click may start deep inside an item, so this climbs to the ancestor placed directly in
    // the list. A click on the list's own empty area runs out of parents and ends as null.
    while (item != nullptr && item->displayParent() != this)
        item = item->displayParent();
    if (item == nullptr) return;
    const int itemIndex = ChildIndexToItemIndex(GetChildIndex(item));
    if (itemIndex < 0) return;
    // Selection changes before ClickItem is sent, so listeners that ask for it get the new state.
    SelectItem(itemIndex, item);
    EventContext clickItem;
    clickItem.type = EventType::ClickItem;
    clickItem.touchId = context.touchId;
    clickItem.position = context.position;
    clickItem.data = item;
    DispatchEvent(clickItem);
}

void GList::SelectItem(int itemIndex, GObject* item) {
    if (selectionMode_ == SelectionMode::None) return;
    // In Single mode a second click keeps the item selected; in the modes handled below it
    // toggles.
    if (selectionMode_ == SelectionMode::Single) {
        ClearSelection();
        AddSelection(itemIndex);
    } else if (IsSelected(itemIndex)) {
        RemoveSelection(itemIndex);
    } else {
        AddSelection(itemIndex);
    }
    (void)item;
}

// Gives the index selected earliest among those still held, not the lowest one; -1 when nothing is
// selected.
int GList::selectedIndex() const {
    return selection_.empty() ? -1 : selection_.front();
}

// A negative index just clears the selection.
void GList::SetSelectedIndex(int index) {
    ClearSelection();
    if (index >= 0) AddSelection(index);
}

void GList::AddSelection(int index, bool scrollIntoView) {
    if (selectionMode_ == SelectionMode::None || index < 0 || index >= numItems()) return;
    if (selectionMode_ == SelectionMode::Single) ClearSelection();
    if (!IsSelected(index)) selection_.push_back(index);
    // An item without a child needs nothing more here, since RefreshVirtual applies the stored
    // selection when the item comes into view.
    const int child = ItemIndexToChildIndex(index);
    if (child >= 0) ApplySelection(index, *children_[static_cast<size_t>(child)]);
    if (scrollIntoView) ScrollToView(index);
}

void GList::RemoveSelection(int index) {
    std::erase(selection_, index);
    const int child = ItemIndexToChildIndex(index);
    if (child >= 0) ApplySelection(index, *children_[static_cast<size_t>(child)]);
}

void GList::ClearSelection() {
    // selection_ has to be empty before the loop, because ApplySelection asks IsSelected for the
    // new state. The explicit clear is needed as a moved-from vector has no promised content.
    const std::vector<int> old = std::move(selection_);
    selection_.clear();
    for (int index : old) {
        const int child = ItemIndexToChildIndex(index);
        if (child >= 0) ApplySelection(index, *children_[static_cast<size_t>(child)]);
    }
}

std::vector<int> GList::GetSelection() const {
    return selection_;
}

void GList::Dispose() {
    if (disposed()) return;
    // Holds a reference until the end, so the list cannot be destroyed halfway through its own
    // disposal.
    auto self = weak_from_this().lock();
    itemRenderer_ = nullptr;
    // Pooled objects are not children of the list, so they are disposed here and not left to the
    // base class.
    for (auto& [name, objects] : pool_) {
        for (auto& object : objects)
            object->Dispose();
    }
    pool_.clear();
    GComponent::Dispose();
    itemOfChild_.clear();
}

}  // namespace Toolkit

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/UITypes.h"

namespace Toolkit {

struct ListData;

// Items laid out in a column, a row, or flowing rows/columns, with gaps. Items come from a
// pool (by address; the default item when none is given) and go back to it when removed.
// numItems with an item renderer fills the list; a virtual list keeps only the items in view
// (all of the default item's size) and re-renders an item only when it shows another index.
// A click on an item selects it (buttons show it) and sends ClickItem with the item as data.
class GList : public GComponent {
  public:
    using ItemRenderer = std::function<void(int index, GObject& item)>;

    GList();
    ~GList() override;
    ObjectType objectType() const override { return ObjectType::List; }

    void SetupList(const ListData& data);

    ListLayout layout() const { return layout_; }
    void SetLayout(ListLayout layout);
    float lineGap() const { return lineGap_; }
    void SetLineGap(float gap);
    float columnGap() const { return columnGap_; }
    void SetColumnGap(float gap);
    void SetLineCount(int count);
    void SetColumnCount(int count);
    const std::string& defaultItem() const { return defaultItem_; }
    void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }
    SelectionMode selectionMode() const { return selectionMode_; }
    void SetSelectionMode(SelectionMode mode) { selectionMode_ = mode; }
    // Items of a single column (row) take the list's width (height).
    void SetAutoResizeItem(bool on);

    void SetItemRenderer(ItemRenderer renderer) { itemRenderer_ = std::move(renderer); }
    int numItems() const;
    void SetNumItems(int count);
    bool isVirtual() const { return virtual_; }
    // Needs scrolling; a list without it scrolls along its layout.
    void SetVirtual();
    void RefreshVirtualList();

    GObjectPtr GetFromPool(std::string_view url = {});
    void ReturnToPool(GObjectPtr object);
    GObject* AddItemFromPool(std::string_view url = {});
    void RemoveChildToPool(GObject* child);
    void RemoveChildToPoolAt(int index);
    void RemoveChildrenToPool();
    int poolSize() const;

    int selectedIndex() const;
    void SetSelectedIndex(int index);
    void AddSelection(int index, bool scrollIntoView = false);
    void RemoveSelection(int index);
    void ClearSelection();
    std::vector<int> GetSelection() const;

    int ChildIndexToItemIndex(int childIndex) const;
    int ItemIndexToChildIndex(int itemIndex) const;
    void ScrollToView(int itemIndex, bool animated = false, bool setFirst = false);
    // Sizes the list to show `itemCount` items along its layout.
    void ResizeToFit(int itemCount);

    void HandleScrollChanged() override;
    void Dispose() override;

  protected:
    void UpdateBounds() override;
    void HandleSizeChanged(float oldWidth, float oldHeight) override;

  private:
    void LayoutItems();
    void RefreshVirtual(bool forceRender);
    Platform::FRect ItemRect(int itemIndex) const;
    int PerLine() const;
    void OnClick(EventContext& context);
    void SelectItem(int itemIndex, GObject* item);
    bool IsSelected(int itemIndex) const;
    void ApplySelection(int itemIndex, GObject& item) const;

    ListLayout layout_ = ListLayout::SingleColumn;
    float lineGap_ = 0, columnGap_ = 0;
    int lineCount_ = 0, columnCount_ = 0;
    std::string defaultItem_;
    SelectionMode selectionMode_ = SelectionMode::Single;
    bool autoResizeItem_ = true;
    ItemRenderer itemRenderer_;
    std::vector<std::pair<std::string, std::vector<GObjectPtr>>> pool_;

    bool virtual_ = false;
    int numVirtual_ = 0;
    Platform::Vec2 itemSize_{};
    // Virtual lists: the item index each child shows.
    std::vector<int> itemOfChild_;
    std::vector<int> selection_;
    bool refreshing_ = false;
};

}  // namespace Toolkit

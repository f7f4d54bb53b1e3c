#pragma once

#include "framework/SDialog.h"

namespace Toolkit {
class GList;
}

namespace Dialogs {

// The shop: every cat level from 1 up to one above the highest level reached (at most 50),
// three to a row, each with its price. It opens scrolled to its last row, the newest cats.
class ShopDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "shop";
    static constexpr const char* kResName = "弹窗-商店";
    static constexpr int kSlotsPerRow = 3;

    // Rows the shop shows when `maxUnlockCatId` is the highest level reached.
    static int RowCount(int maxUnlockCatId);

    Toolkit::GList* list() const { return _list; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    // Brings the rows up to the highest level reached; run again when it rises meanwhile.
    void FillList();

    Toolkit::GList* _list = nullptr;
};

}  // namespace Dialogs

#pragma once

#include <cstdint>

#include "platform/toolkit/GComponent.h"

namespace Toolkit {
class GButton;
}

namespace Dialogs {

// One cat level in the shop ("ui://shop/ShopNode"): picture, level, name and the buy button
// that shows the current price. The price follows every purchase of its level for as long as
// the node lives.
class ShopNode : public Toolkit::GComponent {
  public:
    static constexpr const char* kUrl = "ui://shop/ShopNode";

    // Makes the slots of the shop's rows this class.
    static void BindResources();

    ShopNode();
    ~ShopNode() override;

    // Shows the level as the cats' rules see it now: state page, price, picture, texts.
    void Init(int32_t catId);

    int32_t catId() const { return _catId; }
    Toolkit::GButton* buyBtn() const { return _buyBtn; }
    bool isListening() const { return _listening; }

    void Dispose() override;

  protected:
    void OnConstruct() override;

  private:
    void RefreshPrice();
    void OnClickBuy();
    void Listen();
    void StopListening();

    int32_t _catId = 0;
    bool _listening = false;
    Toolkit::GButton* _buyBtn = nullptr;
    Toolkit::GObject* _icon = nullptr;
    Toolkit::GObject* _lvText = nullptr;
    Toolkit::GObject* _nameText = nullptr;
};

}  // namespace Dialogs

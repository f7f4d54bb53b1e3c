/*
 * Ties a shop slot to one cat level and sells that level. Init fills the widgets that OnConstruct
 * found and starts one subscription to purchase counts, which keeps the price current until
 * Dispose or the destructor ends it. A tap on the button goes through OnClickBuy to the nest's
 * BuyCat, and the result code decides between the success display, the offer of a nest and a tip.
 */
#include "ui/shop/ShopNode.h"

#include <any>
#include <string>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "framework/ResultCode.h"
#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "framework/Util.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/CommonAnimMgr.h"
#include "ui/dialogs/BuyNestDialog.h"

namespace Dialogs {

void ShopNode::BindResources() {
    Toolkit::UIObjectFactory::Bind<ShopNode>(kUrl);
}

ShopNode::ShopNode() = default;

ShopNode::~ShopNode() {
    StopListening();
}

void ShopNode::OnConstruct() {
    if (auto* btn = GetChild("buyBtn")) _buyBtn = btn->asButton();
    _icon = GetChild("icon");
    _lvText = GetChild("lvText");
    _nameText = GetChild("nameText");
    if (_buyBtn) _buyBtn->OnClick([this](Toolkit::EventContext&) { OnClickBuy(); }, this);
}

void ShopNode::Init(int32_t catId) {
    _catId = catId;
    const auto info = Player::cat().GetCatInfoById(catId);
    Master::SUIExtend::ApplyControllerPage(this, "state", info.shopState);
    if (_buyBtn) {
        _buyBtn->SetTitle(BigIntUtil::ToShowStr(info.price));
        // The two highest levels reached show their price but cannot be bought yet.
        _buyBtn->SetTouchable(info.buyable);
    }
    if (_icon) _icon->SetIcon(info.IconImg);
    if (_lvText) _lvText->SetText(info.lvStr);
    if (_nameText) _nameText->SetText(info.name);
    // Init runs again on each refill of the shop; the _listening flag keeps this to a single
    // subscription.
    Listen();
}

void ShopNode::Listen() {
    if (_listening || !Player::HasInstance()) return;
    _listening = true;
    Player::gameListener().OnCatBuyCountChange(this, [this](const Master::EventArgs& args) {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // event without an int32_t level is ignored. _catId is read when the event arrives, so the
        // handler follows a later Init to another level.
        const int32_t* level = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
        // The event comes with the raised count but before the cached price is renewed: the
        // price is worked out from the count.
        if (level && *level == _catId && _buyBtn)
            _buyBtn->SetTitle(BigIntUtil::ToShowStr(Player::cat().CalcGoldPrice(_catId)));
    });
}

void ShopNode::StopListening() {
    if (!_listening) return;
    _listening = false;
    // The player may no longer exist when a node is torn down, so that is checked first.
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
}

void ShopNode::RefreshPrice() {
    if (_buyBtn && _catId > 0)
        _buyBtn->SetTitle(BigIntUtil::ToShowStr(Player::cat().GetGoldPrice(_catId)));
}

void ShopNode::OnClickBuy() {
    // The level is 0 until Init has run.
    if (_catId <= 0) return;
    auto& nest = Player::nest();
    const auto result = nest.BuyCat(_catId, Presenter::NestPresenter::BuyWayShop, false);
    RefreshPrice();
    if (Master::ResultCodes::IsOk(result.Code)) {
        const auto info = Player::cat().GetCatInfoById(_catId);
        GameUi::CommonAnimMgr::ShowBigTips(GameUi::CommonAnimMgr::BigTipsType_cat, info.IconCom,
                                           info.lvStr + "  " + info.name);
        GameStatisticsHelper::instance().BuyCatSuccessByShop(_catId);
        return;
    }
    // A full board with nests still to open offers the next nest instead of a refusal.
    if (result.Code == Master::ResultCode::LackEmptyNest && !nest.IsAllNestUnlock()) {
        Master::SDialogManager::instance().OpenDialog<BuyNestDialog>(BuyNestDialog::kFromShop);
        return;
    }
    // The other refusals end here, a full board with every nest open among them.
    GameUi::BigTips::ShowTips(result.Code);
}

void ShopNode::Dispose() {
    // Unsubscribes before the base class tears the node down; the destructor's second call then
    // finds the flag cleared and does nothing.
    StopListening();
    GComponent::Dispose();
}

}  // namespace Dialogs

/*
 * Runs the cash-out screen from choosing a payment app and an amount to placing the order. OnInit
 * makes the screen and finds its parts, and OnEnter fills both lists, selects the first item of
 * each and shows the agreement state. The two current-item pointers and the agreement flag are the
 * state that taps change and CheckConfirm reads. OnConfirm then checks the cash, opens the account
 * dialog and hands it a callback that places the order. The balance text is read again after a
 * redeem or a change of cash.
 */
#include "ui/redeem/RedeemDialog.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "economy/RedeemPresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "framework/Util.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/redeem/RedeemAmountBtn.h"
#include "ui/redeem/RedeemInputDialog.h"
#include "ui/redeem/RedeemInstructionDialog.h"
#include "ui/redeem/RedeemMethodBtn.h"
#include "ui/redeem/RedeemRecordDialog.h"
#include "ui/redeem/RedeemSuccessDialog.h"

namespace Dialogs {

using Master::ResultCode;
using Master::Util;

// Both the division by lines and the division by columns need at least 1, so an empty list still
// gets a valid size. Columns are rounded up: 5 apps on 2 lines need 3 and fit, 7 need 4 and
// scroll.
RedeemDialog::ItemLayout RedeemDialog::MethodItemLayout(int count, int lines, float listWidth,
                                                        float listHeight, float columnGap,
                                                        float lineGap) {
    lines = std::max(lines, 1);
    double columns = std::max(1, (count + lines - 1) / lines);
    ItemLayout layout;
    layout.scroll = columns > 3;
    if (layout.scroll) columns = 3.5;
    // Only the gaps between whole visible columns are taken off, 2 for both 3 and 3.5 columns. A
    // list 720 wide with gaps of 10 gives 700 / 3.5 - 2 = 198 when it scrolls. The half column at
    // the edge shows that there is more to see.
    layout.width =
        static_cast<float>((listWidth - (std::floor(columns) - 1) * columnGap) / columns - 2);
    layout.height = (listHeight - lineGap * static_cast<float>(lines - 1)) / lines - 2;
    return layout;
}

RedeemDialog::ItemLayout RedeemDialog::AmountItemLayout(int count, float listWidth,
                                                        float listHeight, float columnGap) {
    ItemLayout layout;
    // One or two amounts still get a third of the row each rather than stretching. With a width of
    // 720 and gaps of 10, up to three items are about 231 wide, and four or more are 198.
    layout.scroll = count >= 4;
    layout.width = (listWidth - 2 * columnGap) / (layout.scroll ? 3.5f : 3.0f) - 2;
    layout.height = listHeight;
    return layout;
}

void RedeemDialog::OnInit() {
    // The classes are bound before the content is made, so that list items come out as these
    // types; the dynamic_casts in the fill methods depend on it.
    Toolkit::UIObjectFactory::Bind<RedeemMethodBtn>(RedeemMethodBtn::kUrl);
    Toolkit::UIObjectFactory::Bind<RedeemAmountBtn>(RedeemAmountBtn::kUrl);
    SetContentWith(PkgName, kResName, FixMode::Full);
    FindElements();
}

void RedeemDialog::FindElements() {
    // The working parts sit inside the component that the "content" loader has loaded, not
    // directly on the pane. If it is missing, every member stays null and the methods that use
    // them do nothing.
    Toolkit::GObject* loaderObj = contentPane() ? contentPane()->GetChild("content") : nullptr;
    auto* loader = dynamic_cast<Toolkit::GLoader*>(loaderObj);
    Toolkit::GObject* inner = loader ? loader->content() : nullptr;
    _content = inner ? inner->asCom() : nullptr;
    if (!_content) {
        Util::LogErrorLine("RedeemDialog: the screen lacks its content");
        return;
    }
    auto list = [this](const char* name) {
        Toolkit::GObject* o = _content->GetChild(name);
        return o ? o->asList() : nullptr;
    };
    _methodList = list("methodList");
    _amountList = list("amountList");
    Toolkit::GObject* ins = _content->GetChild("insCom");
    _insCom = ins ? ins->asCom() : nullptr;
    _okBtn = _content->GetChild("okBtn");
    if (!_methodList || !_amountList || !_insCom || !_okBtn)
        Util::LogErrorLine("RedeemDialog: the content lacks a list, the agreement or okBtn");
}

void RedeemDialog::OnEnter() {
    // The loader moves down by the notch and then takes what is left of the pane, so its bottom
    // edge meets the pane's: in a pane 1280 high, a loader moved from 0 to 60 becomes 1220 high.
    if (auto* loader = contentPane() ? contentPane()->GetChild("content") : nullptr) {
        const float notch = static_cast<float>(GameTagHelper::instance().GetNotchScreen());
        loader->SetY(loader->y() + notch);
        loader->SetHeight(std::max(0.0f, contentPane()->height() - loader->y()));
    }
    RefreshBalance();
    FillMethodList();
    FillAmountList();
    ApplyAgreement();
    const std::string& language = Master::LanguageMgr::curLanguageKey();
    if (_insCom && CentresAgreement(language)) LayoutAgreementCentred(*_insCom);
    GameStatisticsHelper::instance().ShowRedeem();
    Player::redeem().listener.OnRedeemSuccess(this, [this] { RefreshBalance(); });
    Player::gameListener().OnCashChanged(this, [this] { RefreshBalance(); });
}

void RedeemDialog::OnExit() {
    Player::redeem().listener.Remove(this);
}

void RedeemDialog::RefreshBalance() {
    if (auto* balance = _content ? _content->GetChild("balanceText") : nullptr)
        balance->SetText(Player::reward().cashStr());
}

void RedeemDialog::FillMethodList() {
    if (!_methodList) return;
    _methodList->RemoveChildrenToPool();
    // The old selection points to an item that has just gone back to the pool. If the same item
    // came back as the first one, SelectMethod would take it for already chosen and return without
    // ticking it.
    _currentMethodItem = nullptr;
    const auto methods = Player::redeem().GetRedeemMethodShowList();
    const ItemLayout layout =
        MethodItemLayout(static_cast<int>(methods.size()), kMethodLines, _methodList->width(),
                         _methodList->height(), _methodList->columnGap(), _methodList->lineGap());
    // Dragging is switched on only when the items do not all fit.
    if (auto* pane = _methodList->scrollPane()) pane->SetTouchEffect(layout.scroll);
    for (const std::string& method : methods) {
        auto* item = dynamic_cast<RedeemMethodBtn*>(_methodList->AddItemFromPool());
        // An item of the wrong type ends the fill before anything is selected, and CheckConfirm
        // then answers NotSelectRedeemMethod.
        if (!item) {
            Util::LogErrorLine("RedeemDialog: the method list's items are not RedeemMethodBtn");
            return;
        }
        item->SetSize(layout.width, layout.height);
        Master::LanguageMgr::AddObserver(item);
        item->Init(method);
        item->OnClick([this, item](Toolkit::EventContext&) { SelectMethod(item); }, this);
    }
    if (_methodList->numChildren() > 0)
        SelectMethod(dynamic_cast<RedeemMethodBtn*>(_methodList->GetChildAt(0)));
}

void RedeemDialog::FillAmountList() {
    if (!_amountList) return;
    _amountList->RemoveChildrenToPool();
    // Cleared for the same reason as the method. Init below unticks each reused item, so a kept
    // pointer could leave the first amount shown without its tick.
    _currentAmountItem = nullptr;
    const auto amounts = Player::redeem().GetRedeemAmountShowList();
    const ItemLayout layout =
        AmountItemLayout(static_cast<int>(amounts.size()), _amountList->width(),
                         _amountList->height(), _amountList->columnGap());
    if (auto* pane = _amountList->scrollPane()) pane->SetTouchEffect(layout.scroll);
    for (const auto& entry : amounts) {
        auto* item = dynamic_cast<RedeemAmountBtn*>(_amountList->AddItemFromPool());
        if (!item) {
            Util::LogErrorLine("RedeemDialog: the amount list's items are not RedeemAmountBtn");
            return;
        }
        item->SetSize(layout.width, layout.height);
        Master::LanguageMgr::AddObserver(item);
        item->Init(entry.amount);
        item->OnClick([this, item](Toolkit::EventContext&) { SelectAmount(item); }, this);
    }
    if (_amountList->numChildren() > 0)
        SelectAmount(dynamic_cast<RedeemAmountBtn*>(_amountList->GetChildAt(0)));
}

// Works like a radio group: the old tick goes before the new one is set, and a tap on the chosen
// item changes nothing, so a choice can be replaced but not taken back.
void RedeemDialog::SelectMethod(RedeemMethodBtn* item) {
    if (!item || item == _currentMethodItem) return;
    if (_currentMethodItem) _currentMethodItem->SetCheck(false);
    _currentMethodItem = item;
    item->SetCheck(true);
}

void RedeemDialog::SelectAmount(RedeemAmountBtn* item) {
    if (!item || item == _currentAmountItem) return;
    if (_currentAmountItem) _currentAmountItem->SetCheck(false);
    _currentAmountItem = item;
    item->SetCheck(true);
}

// Brings the check box and the confirm button in line with _hasAgreeIns. The flag starts as true,
// so the screen opens with the box ticked.
void RedeemDialog::ApplyAgreement() {
    Toolkit::GObject* check = _insCom ? _insCom->GetChild("checkBtn") : nullptr;
    Master::SUIExtend::ApplyControllerPage(check ? check->asCom() : nullptr, "check",
                                           _hasAgreeIns ? "on" : "off");
    // Greyed only: a tap still reaches the handler, which names what is missing.
    if (_okBtn) _okBtn->SetGrayed(!_hasAgreeIns);
}

bool RedeemDialog::CentresAgreement(const std::string& language) {
    return language == "de" || language == "ms";
}

void RedeemDialog::LayoutAgreementCentred(Toolkit::GComponent& insCom) {
    // German and Malay sentences are long: the line takes the whole width and the rules
    // button goes below it.
    Toolkit::GObject* n2 = insCom.GetChild("n2");
    Toolkit::GObject* ins = insCom.GetChild("insBtn");
    Toolkit::GObject* check = insCom.GetChild("checkBtn");
    if (!n2 || !ins || !check) return;
    // The centre is worked out while n2's position still means its top left corner. The pivots set
    // below also serve as anchors, after which SetXY places the middle of each object.
    const float centreX = insCom.width() / 2;
    const float centreY = n2->y() + n2->height() / 2;
    // The line may use the width left beside the check box on both sides.
    n2->SetWidth(insCom.width() - 2 * (check->x() + check->width() + 8));
    n2->SetPivot(0.5f, 0.5f, true);
    ins->SetPivot(0.5f, 0.5f, true);
    n2->SetXY(centreX, centreY);
    ins->SetXY(centreX, centreY + 50);
    // The check box stands directly left of the centred line.
    check->SetX(centreX - n2->width() / 2 - check->width());
}

// The order decides which single message the player sees when several things are missing. Ok says
// nothing about the cash, which OnConfirm looks at next.
ResultCode RedeemDialog::CheckConfirm(bool networkOk) const {
    if (!_hasAgreeIns) return ResultCode::NotAgreeInstruction;
    if (!_currentMethodItem) return ResultCode::NotSelectRedeemMethod;
    if (!_currentAmountItem) return ResultCode::NotSelectRedeemAmount;
    if (!networkOk) return ResultCode::NetworkError;
    return ResultCode::Ok;
}

void RedeemDialog::OnConfirm() {
    const ResultCode code = CheckConfirm(GameTagHelper::instance().IsNetworkOk());
    if (code != ResultCode::Ok) {
        GameUi::BigTips::ShowTips(code);
        return;
    }
    // Ok from CheckConfirm guarantees that both current items are set.
    const std::string method = _currentMethodItem->method();
    const int64_t amount = _currentAmountItem->amount();
    // The answer is kept because both statistics calls report it, also for an attempt that is then
    // turned down for lack of cash.
    const bool allowed = Player::redeem().AllowAmountRedeem(amount);
    auto& statistics = GameStatisticsHelper::instance();
    statistics.ClickRedeemMethod(method, allowed);
    statistics.ClickRedeemAmount(std::to_string(amount), allowed);
    if (!allowed) {
        GameUi::BigTips::ShowTips(ResultCode::NotEnoughCash);
        return;
    }
    auto input = Master::SDialogManager::instance().OpenDialog<RedeemInputDialog>(
        method, std::string(kFrom));
    if (!input) return;
    // The account goes into the order record and nowhere else.
    input->onSubmit = [method, amount](int, const std::string& account) {
        if (Player::redeem().DoRedeem(method, amount, account))
            Master::SDialogManager::instance().OpenDialog<RedeemSuccessDialog>(std::string(kFrom));
    };
}

void RedeemDialog::InitTouchListener() {
    AddButtonClick("backBtn", [this] { Close(); });
    AddButtonClick("recordBtn",
                   [] { Master::SDialogManager::instance().OpenDialog<RedeemRecordDialog>(); });
    if (!_insCom) return;
    AddButtonClick(_insCom->GetChild("insBtn"), [] {
        Master::SDialogManager::instance().OpenDialog<RedeemInstructionDialog>();
    });
    AddButtonClick(_insCom->GetChild("checkBtn"), [this] {
        // The flag is the one source for the tick and the grey button, so it flips first and
        // ApplyAgreement redraws both from it.
        _hasAgreeIns = !_hasAgreeIns;
        ApplyAgreement();
    });
    AddButtonClick(_okBtn, [this] { OnConfirm(); });
}

}  // namespace Dialogs

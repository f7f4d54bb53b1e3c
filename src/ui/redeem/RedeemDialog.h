#pragma once

#include <cstdint>
#include <string>

#include "framework/ResultCode.h"
#include "framework/SDialog.h"

namespace Toolkit {
class GComponent;
class GList;
}  // namespace Toolkit

namespace Dialogs {

class RedeemAmountBtn;
class RedeemMethodBtn;

// The cash-out screen: the cash balance, a payment app and an amount to choose, the agreement
// to the rules, and the confirm button that checks everything before asking for the account.
class RedeemDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "redeem";
    static constexpr const char* kResName = "提现界面";
    // The flow's name passed on to the input and success dialogs.
    static constexpr const char* kFrom = "1";

    // The size of every item of a list and whether the list scrolls.
    struct ItemLayout {
        float width = 0;
        float height = 0;
        bool scroll = false;
    };
    // Payment apps: `lines` rows of columns; more than three columns scroll, showing 3.5.
    static ItemLayout MethodItemLayout(int count, int lines, float listWidth, float listHeight,
                                       float columnGap, float lineGap);
    // Amounts: one row; three fill it, four or more scroll, showing 3.5.
    static ItemLayout AmountItemLayout(int count, float listWidth, float listHeight,
                                       float columnGap);
    // The rows of the method list (its package gives two).
    static constexpr int kMethodLines = 2;
    // The languages whose agreement line is centred with the rules button below it.
    static bool CentresAgreement(const std::string& language);
    // That layout, on the agreement row "insCom".
    static void LayoutAgreementCentred(Toolkit::GComponent& insCom);

    // The first failing check of the confirm button, or Ok: agreement, method, amount,
    // network, cash.
    Master::ResultCode CheckConfirm(bool networkOk) const;

    bool hasAgreeIns() const { return _hasAgreeIns; }
    Toolkit::GList* methodList() const { return _methodList; }
    Toolkit::GList* amountList() const { return _amountList; }
    Toolkit::GComponent* insCom() const { return _insCom; }
    RedeemMethodBtn* currentMethodItem() const { return _currentMethodItem; }
    RedeemAmountBtn* currentAmountItem() const { return _currentAmountItem; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

  private:
    void FindElements();
    void RefreshBalance();
    void FillMethodList();
    void FillAmountList();
    void SelectMethod(RedeemMethodBtn* item);
    void SelectAmount(RedeemAmountBtn* item);
    void ApplyAgreement();
    void OnConfirm();

    bool _hasAgreeIns = true;
    RedeemMethodBtn* _currentMethodItem = nullptr;
    RedeemAmountBtn* _currentAmountItem = nullptr;
    Toolkit::GComponent* _content = nullptr;
    Toolkit::GList* _methodList = nullptr;
    Toolkit::GList* _amountList = nullptr;
    Toolkit::GComponent* _insCom = nullptr;
    Toolkit::GObject* _okBtn = nullptr;
};

}  // namespace Dialogs

/*
 * Checks the cash-out screen in two stages. The first tests call the static layout and account
 * rules with plain numbers and strings, without a world. The later ones open the dialog from the
 * main scene by tapping the cash label, then look at its lists, its confirm check and its
 * agreement line. The money switch and the language are set before the scene opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "sdk/GameSdkData.h"
#include "shell/Player.h"
#include "ui/MainSceneTestWorld.h"
#include "ui/redeem/RedeemDialog.h"
#include "ui/redeem/RedeemInputDialog.h"
#include "ui/redeem/RedeemMethodBtn.h"

namespace {

using Dialogs::RedeemDialog;
using Dialogs::RedeemInputDialog;
using Master::ResultCode;

// Items fill two lines column by column, so the columns are half the count rounded up, and at
// least one. The height is (300 - 12) / 2 - 2 = 142 throughout. Seven items need four columns, so
// 3.5 are shown and the width is (640 - 24) / 3.5 - 2 = 174; ten items need five columns and keep
// that width.
TEST(RedeemDialogLayoutTest, MethodItemsFillTheLinesAndScrollPastThreeColumns) {
    struct Case {
        int count;
        float width, height;
        bool scroll;
    };
    // A 640 x 300 list of two lines with gaps of 12.
    const Case cases[] = {
        {0, 638, 142, false},                    // an empty list still counts one column
        {1, 638, 142, false},                    // one column
        {4, (640 - 12) / 2.0f - 2, 142, false},  // two columns
        {6, (640 - 24) / 3.0f - 2, 142, false},  // three columns fill the width
        {7, (640 - 24) / 3.5f - 2, 142, true},   // four columns: 3.5 shown, floor(3.5) - 1 gaps
        {10, (640 - 24) / 3.5f - 2, 142, true},
    };
    for (const Case& c : cases) {
        const auto layout = RedeemDialog::MethodItemLayout(c.count, 2, 640, 300, 12, 12);
        EXPECT_FLOAT_EQ(layout.width, c.width) << c.count;
        EXPECT_FLOAT_EQ(layout.height, c.height) << c.count;
        EXPECT_EQ(layout.scroll, c.scroll) << c.count;
    }
}

// The width is that of three columns even for fewer items: (640 - 24) / 3 - 2, about 203.3, for 0,
// 1 or 3. From four items on 3.5 columns are shown, which gives 174 and lets the half item hint at
// the scrolling.
TEST(RedeemDialogLayoutTest, AmountItemsFillThreeColumnsAndScrollFromFour) {
    for (int count : {0, 1, 3, 4, 8}) {
        const auto layout = RedeemDialog::AmountItemLayout(count, 640, 130, 12);
        const bool scroll = count >= 4;
        EXPECT_EQ(layout.scroll, scroll) << count;
        EXPECT_FLOAT_EQ(layout.width, (640 - 24) / (scroll ? 3.5f : 3.0f) - 2) << count;
        EXPECT_FLOAT_EQ(layout.height, 130) << count;
    }
}

TEST(RedeemInputDialogTest, AnAccountIsSixCharactersOrMoreOfAnEmailOrDigits) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"", false},
        {"12345", false},  // too short
        {"123456", true},
        {"a@b.co", true},  // an e-mail address of six characters
        {"cat.lover+1@mew-vale.example.com", true},
        {"abcdefg", false},  // neither an address nor digits
        {"12 3456", false},
        {"a@b.c", false},      // too short
        {"name@host", false},  // no dot after the at sign
        {"@host.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RedeemInputDialog::IsValidAccount(c.text), c.valid) << c.text;
    // A pasted page of digits is refused before the patterns see it.
    EXPECT_TRUE(
        RedeemInputDialog::IsValidAccount(std::string(RedeemInputDialog::kMaxAccountLength, '7')));
    EXPECT_FALSE(RedeemInputDialog::IsValidAccount(std::string(100000, '7')));
}

// The cash-out screen over the real main screen with the money switch on.
class RedeemDialogTest : public Mewvale::Testing::MainSceneTestWorld {
  protected:
    void SetUp() override {
        MainSceneTestWorld::SetUp();
        // Changes one field in a copy and hands the whole record back, so the other SDK values
        // stay as the base class left them.
        Sdk::GameSdkData data = Player::gameSdkData();
        data.openMoney = true;
        Player::UpdateGameSDKData(data);
    }
    // Takes the player's way in, through the cash label, after setting the language so that scene
    // and dialog are both built with it.
    RedeemDialog& Open(const std::string& language) {
        Master::LanguageMgr::SetCurLanguageKey(language);
        OpenScene();
        Tap(*Top("cashLabel"));
        RunSeconds(0.5);
        auto* dialog = Master::SDialogManager::instance().GetDialog<RedeemDialog>();
        // The function returns a reference, so it has nothing to return without a dialog, and the
        // fatal ASSERT macros need a void function. The exception fails the test instead.
        if (!dialog) throw std::runtime_error("the cash-out screen did not open");
        return *dialog;
    }
};

TEST_F(RedeemDialogTest, ListsAreSizedByTheirRulesAndStartWithTheFirstItemChosen) {
    RedeemDialog& dialog = Open("en");
    Toolkit::GList* methods = dialog.methodList();
    Toolkit::GList* amounts = dialog.amountList();
    ASSERT_NE(methods, nullptr);
    ASSERT_NE(amounts, nullptr);
    ASSERT_GT(methods->numChildren(), 0);
    ASSERT_GT(amounts->numChildren(), 0);
    // The expected sizes come from the same layout functions, fed with the real lists' own
    // measures. This proves that the dialog applies them; the numbers themselves are checked in
    // the layout tests.
    const auto method = RedeemDialog::MethodItemLayout(
        methods->numChildren(), RedeemDialog::kMethodLines, methods->width(), methods->height(),
        methods->columnGap(), methods->lineGap());
    EXPECT_FLOAT_EQ(methods->GetChildAt(0)->width(), method.width);
    EXPECT_FLOAT_EQ(methods->GetChildAt(0)->height(), method.height);
    const auto amount = RedeemDialog::AmountItemLayout(amounts->numChildren(), amounts->width(),
                                                       amounts->height(), amounts->columnGap());
    EXPECT_FLOAT_EQ(amounts->GetChildAt(0)->width(), amount.width);
    EXPECT_EQ(dialog.currentMethodItem(), methods->GetChildAt(0));
    EXPECT_TRUE(dialog.currentMethodItem()->isCheck());

    // A tap moves the choice; the earlier item is unchecked.
    Tap(*methods->GetChildAt(1));
    EXPECT_EQ(dialog.currentMethodItem(), methods->GetChildAt(1));
    EXPECT_FALSE(dynamic_cast<Dialogs::RedeemMethodBtn*>(methods->GetChildAt(0))->isCheck());
}

TEST_F(RedeemDialogTest, ConfirmChecksAgreementBeforeNetwork) {
    RedeemDialog& dialog = Open("en");
    // The argument says whether the network is available. The agreement starts out ticked, so at
    // first the network alone decides.
    EXPECT_EQ(dialog.CheckConfirm(false), ResultCode::NetworkError);
    EXPECT_EQ(dialog.CheckConfirm(true), ResultCode::Ok);
    Tap(*dialog.insCom()->GetChild("checkBtn"));
    EXPECT_FALSE(dialog.hasAgreeIns());
    // Both conditions fail here, and the answer names the agreement, which shows that it is tested
    // first.
    EXPECT_EQ(dialog.CheckConfirm(false), ResultCode::NotAgreeInstruction);
}

// German and Malay centre the agreement line, put the rules button 50 below it and the check
// box directly left of it; the other languages keep the package's row.
TEST_F(RedeemDialogTest, GermanAndMalayCentreTheAgreementLine) {
    for (const char* language : {"de", "ms", "en"}) {
        // Each language needs a new world, because the previous round left its scene and dialog
        // open.
        Reset();
        RedeemDialog& dialog = Open(language);
        Toolkit::GComponent* ins = dialog.insCom();
        ASSERT_NE(ins, nullptr);
        Toolkit::GObject* n2 = ins->GetChild("n2");
        Toolkit::GObject* rules = ins->GetChild("insBtn");
        Toolkit::GObject* check = ins->GetChild("checkBtn");
        const bool centred = std::string_view(language) != "en";
        const float screenCentre = ins->width() / 2;
        if (centred) {
            EXPECT_FLOAT_EQ(n2->x(), screenCentre) << language;
            EXPECT_FLOAT_EQ(rules->x(), screenCentre) << language;
            EXPECT_FLOAT_EQ(rules->y(), n2->y() + 50) << language;
            // The centred line has its x in its middle, so its left edge is x minus half the
            // width, and the check box has to end right there.
            EXPECT_FLOAT_EQ(check->x() + check->width(), n2->x() - n2->width() / 2) << language;
            EXPECT_GE(check->x(), 0) << language;
        } else {
            // In the package's row x is the left edge; the line has to end before the rules
            // button, give or take one unit.
            EXPECT_LT(n2->x() + n2->width(), rules->x() + 1) << language;
            EXPECT_FLOAT_EQ(n2->y(), rules->y()) << language;
        }
    }
}

}  // namespace

#include "ui/testtools/DesktopKeyDownTest.h"

#include <memory>
#include <string>

#include "economy/NestPresenter.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "framework/Util.h"
#include "platform/toolkit/EventContext.h"
#include "platform/toolkit/GRoot.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/reward/SwPrizeInfoDialog.h"
#include "sweepstakes/reward/SwRedeemDialog.h"
#include "ui/MainSceneUi.h"
#include "ui/testtools/TestModeDialog.h"

namespace GameUi {

namespace {

// The stage the handler listens on; the subscription is keyed by this object.
std::weak_ptr<Toolkit::GObject>& Stage() {
    static std::weak_ptr<Toolkit::GObject> stage;
    return stage;
}
const int s_owner = 0;

// Keys carry the code of their lower-case character; the log shows the key as printed on it.
std::string KeyName(int key) {
    if (key > ' ' && key < 127) {
        char c = static_cast<char>(key);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return std::string(1, c);
    }
    return std::to_string(key);
}

}  // namespace

void DesktopKeyDownTest::OnInit(Toolkit::GRoot& stage) {
    OnDestroy();
    Stage() = stage.weak_from_this();
    stage.On(
        Toolkit::EventType::KeyDown,
        [](Toolkit::EventContext& context) {
            // Letters and digits typed into a text input (a country code) are no test keys.
            auto* root = Toolkit::GRoot::instance();
            if (root && root->focus() && root->focus()->asTextInput()) return;
            OnKeyDownTest(context.key);
        },
        &s_owner);
}

void DesktopKeyDownTest::OnDestroy() {
    if (auto stage = Stage().lock()) stage->OffOwner(&s_owner);
    Stage().reset();
}

void DesktopKeyDownTest::OnKeyDownTest(int key) {
    Master::Util::LogDebug(logTag, KeyName(key));
    auto& dialogs = Master::SDialogManager::instance();
    switch (key) {
        case '1':
            if (dialogs.HasDialog<Dialogs::TestModeDialog>())
                dialogs.CloseDialog<Dialogs::TestModeDialog>();
            else
                dialogs.OpenDialog<Dialogs::TestModeDialog>();
            break;
        case '2':
            Master::LanguageMgr::SwitchLanguage_Test();
            break;
        case 'a':
            Player::nest().UnlockNextNest_Test();
            break;
        case 'b':
            // The chip dialog of prize 1, through the main screen that opens the board's chips.
            if (auto* main = MainSceneUi::instance()) main->OpenSwChipDialog(1);
            break;
        case 'c':
            Player::nest().OpenAllBox_Test();
            break;
        case 'd':
            Player::nest().UnlockAllNest_Test();
            break;
        case 'e':
            Player::nest().FillAllNest_Test();
            break;
        case 'f':
            Player::ufo().ClearCd_Test();
            break;
        case 'g':
            // The gold prize's screen, as its prize row opens it: redeem when a set is full.
            if (Real::SwMgr::instance().AllowRedeemPrize(Real::SwMgr::PrizeId_GamePrize))
                dialogs.OpenDialog<Real::reward::SwRedeemDialog>(Real::SwMgr::PrizeId_GamePrize);
            break;
        case 'p':
            // The detail of the first prize, the one with three pictures.
            dialogs.OpenDialog<Real::reward::SwPrizeInfoDialog>(1);
            break;
        default:
            break;
    }
}

}  // namespace GameUi

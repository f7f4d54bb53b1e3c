/*
 * Builds the test screen from one table. Buttons lists the entries, each with a title, a colour,
 * an action and whether a tap also closes the screen; OnEnter, in test mode only, passes them to
 * AddTestBtn, which has CreateTestBtn make the widget, appends it to the list and wires the tap.
 * The actions capture plain values and not the dialog, and they look up the player and the
 * managers at the tap, so they work on the state of that moment.
 */
#include "ui/testtools/TestModeDialog.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/Currency.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "features/achievements/AchievementPresenter.h"
#include "features/offline/OfflineDialog.h"
#include "features/online/OnlinePresenter.h"
#include "features/rating/EvaluateDialog.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/SDialogManager.h"
#include "framework/Util.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIPackage.h"
#include "sdk/GameTagHelper.h"
#include "shell/GameConst.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "ui/testtools/TestInputDialog.h"

namespace Dialogs {

namespace {

// The float in its shortest form ("0.05", "10").
std::string Shortest(float value) {
    char buf[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float, so
    // 0.05f gives "0.05". It adds no terminating zero, hence the string is built from the range.
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

// Blanks around the code are typing slips; nothing left asks for the reported region again.
std::optional<std::string> CountryCodeOf(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    // For " US " first is 1 and last is 2, which leaves 2 characters, "US". A non-blank was found
    // from the front, so last cannot be npos here.
    return text.substr(first, last - first + 1);
}

void AskCountryCode() {
    auto dialog = Master::SDialogManager::instance().OpenDialog<TestInputDialog>();
    // Set after the dialog has opened, which is early enough because it is read only on submit. It
    // captures nothing, so it still works once the test screen has closed.
    dialog->onInput = [](const std::string& text) {
        currency::Currency::TestCountryCode(CountryCodeOf(text));
    };
}

// Screens of a later version: the button is there, the screen opens once it exists.
[[maybe_unused]] void NotYetAvailable(const char* dialog) {
    Master::Util::LogInfoLine(std::string("TestModeDialog ") + dialog + " is not available yet");
}

}  // namespace

std::vector<TestModeDialog::TestBtn> TestModeDialog::Buttons(const std::string& countryCode) {
    using Presenter::NestPresenter;
    std::vector<TestBtn> list;
    auto add = [&list](std::string title, Platform::Color color, bool onceClose,
                       std::function<void()> action) {
        list.push_back({std::move(title), color, onceClose, std::move(action)});
    };
    add("Redeem Country: " + countryCode, kMagenta, true, AskCountryCode);
    for (const char* unit : {"k", "m", "b", "t", "aa", "ab", "ac", "ad", "ae", "af", "ag"}) {
        const std::string amount = std::string("1") + unit;
        // The amount is captured by value, as the action runs long after this loop's string is
        // gone. The screen stays open so that taps can add up.
        add("+Gold " + amount, kYellow, false, [amount] {
            Player::reward().AddGold(BigIntUtil::ToBigInterger(amount), false, false);
        });
    }
    add("ClearGold", kMagenta, false, [] {
        auto& reward = Player::reward();
        reward.CostGold(reward.gold());
    });
    for (float amount : {0.05f, 0.5f, 10.0f, 50.0f, 100.0f}) {
        add("+Cash: " + Shortest(amount), kGreen, false, [amount] {
            auto& reward = Player::reward();
            // Rounding matters because the float product may fall just under a whole number, which
            // the cast alone would cut down by one. With a ratio of 100, 0.05 would become 5.
            reward.cash(reward.cash() +
                        static_cast<int64_t>(std::llround(amount * GameConst::CashSaveRatio)));
        });
    }
    add("ClearCash", kMagenta, false, [] {
        auto& reward = Player::reward();
        reward.CostCashCoin(reward.cash());
    });
    // Adds a tenth of the gold held at the tap, with true for the flag that the +Gold buttons
    // leave false.
    add("ShowGoldAnim", kDefaultColor, true,
        [] { Player::reward().AddGold(Player::reward().gold() / BigInt(10), true, false); });
    add("ShowCashAnim", kDefaultColor, true, [] { Player::reward().AddCash(1000, true, false); });
    for (int delta : {1, 5})
        add("CatLv+" + std::to_string(delta), kDefaultColor, false,
            [delta] { Player::cat().AddCatLv_Test(delta); });
    for (int level : {49, 50})
        add("CatLv=" + std::to_string(level), kDefaultColor, false,
            [level] { Player::cat().UnlockCat_Test(level); });
    add("OpenAllBox", kDefaultColor, true, [] { Player::nest().OpenAllBox_Test(); });
    add("UnlockNextSeat", kDefaultColor, true, [] { Player::nest().AutoUnlockNext_Test(); });
    add("UnlockAllSeats", kDefaultColor, false, [] { Player::nest().UnlockAllNest_Test(); });
    add("FillAllSeats", kDefaultColor, false, [] { Player::nest().FillAllNest_Test(); });
    add("ClearAllSeats", kMagenta, true, [] { Player::nest().ClearAllNest_Test(); });
    add("UFO", kDefaultColor, true, [] { Player::ufo().ClearCd_Test(); });
    add("UfoCount=19", kDefaultColor, true, [] { Player::ufo().SetUfoDailyClaimCount(19); });
    add("Finish-Achieve", kDefaultColor, true,
        [] { Player::achievement().FinishAllAchieve_Test(); });
    add("Evaluate", kDefaultColor, true,
        [] { Master::SDialogManager::instance().OpenDialog<EvaluateDialog>(); });
    // Two and four hours in seconds, spelled as int64_t so that OpenDialog is handed that type and
    // not a plain int.
    for (int64_t seconds : {int64_t{7200}, int64_t{14400}})
        add(seconds == 7200 ? "Offline_1" : "Offline_2", kDefaultColor, true,
            [seconds] { Master::SDialogManager::instance().OpenDialog<OfflineDialog>(seconds); });
    // En dashes after "Finish".
    add("Finish\u2013Online", kDefaultColor, true, [] { Player::Online().FinishCurRound_Test(); });
    add("Finish\u2013All-Online", kDefaultColor, true,
        [] { Player::Online().FinishAllRound_Test(); });
    add("Finish\u2013last-Online", kDefaultColor, true,
        [] { Player::Online().FinishLastRound_Test(); });
    // The flag says skip, the reverse of the title: ads on means false.
    add("Ad_ON", kRed, true, [] { GameTagHelper::instance().skipAd_test = false; });
    add("Ad_OFF", kRed, true, [] { GameTagHelper::instance().skipAd_test = true; });
    for (const auto& [title, fraction] :
         {std::pair{"sw-99", 0.99f}, std::pair{"sw-90", 0.9f}, std::pair{"sw-0", 0.0f}}) {
        // A C++17 lambda cannot capture a structured binding, so the fraction goes through a plain
        // variable.
        const float f = fraction;
        add(title, kDefaultColor, true, [f] { Real::SwMgr::instance().SetAllProgress_test(f); });
    }
    add("sw-prize", kDefaultColor, true, [] { Real::SwMgr::instance().SetGamePrize100_test(); });
    return list;
}

std::shared_ptr<Toolkit::GButton> TestModeDialog::CreateTestBtn(const std::string& title,
                                                                Platform::Color newColor) {
    auto button = std::dynamic_pointer_cast<Toolkit::GButton>(
        Toolkit::UIPackage::CreateObjectFromURL(kBtnUrl));
    // Null when the object could not be made, and also when it is no button.
    if (!button) {
        Master::Util::LogErrorLine(std::string("TestModeDialog: no button ") + kBtnUrl);
        return nullptr;
    }
    button->SetTitle(title);
    // A colour with all four parts 0 leaves the title its own colour. Opaque black has a nonzero
    // alpha and is still applied.
    const bool keep = newColor.r == 0 && newColor.g == 0 && newColor.b == 0 && newColor.a == 0;
    if (auto* text = button->GetChild("title"); text && !keep) text->SetColor(newColor);
    return button;
}

void TestModeDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Full);
    Toolkit::GObject* list = contentPane() ? contentPane()->GetChild("list") : nullptr;
    _listView = list ? list->asList() : nullptr;
    if (!_listView) Master::Util::LogErrorLine("TestModeDialog: no list");
}

void TestModeDialog::OnEnter() {
    // A player's game has nothing to jump to.
    if (!Master::Util::IsTestMode) return;
    // The country code is read once here, so the first title keeps showing the code from when the
    // screen opened.
    for (auto& button : Buttons(currency::Currency::GetCountryCode()))
        AddTestBtn(button.title, std::move(button.action), button.onceClose, button.color);
}

void TestModeDialog::InitTouchListener() {
    AddButtonClick("closeBtn", [this] { Close(); });
}

void TestModeDialog::AddTestBtn(const std::string& title, std::function<void()> callback,
                                bool onceClose, Platform::Color newColor) {
    if (!_listView) return;
    auto button = CreateTestBtn(title, newColor);
    if (!button) return;
    // Named by its place, as the other lists name their entries ("list.item3").
    button->SetName("item" + std::to_string(_listView->numChildren()));
    // The name took the count before this call, so entries start at item0.
    _listView->AddChild(button);
    AddButtonClick(button.get(), [this, callback = std::move(callback), onceClose] {
        // The action comes before Close, so a screen it opens is requested before this one goes.
        if (callback) callback();
        if (onceClose) Close();
    });
}

}  // namespace Dialogs

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "features/transfer/SaveTransfer.h"
#include "framework/LanguageMgr.h"
#include "framework/SAudioManager.h"
#include "framework/SDisplayPrefs.h"
#include "framework/SVibrationManager.h"
#include "framework/Settings.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RecordingUrlOpener.h"
#include "platform/engine/TtfTextRasterizer.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "platform/toolkit/UIContext.h"
#include "sdk/imp/DesktopLinks.h"
#include "shell/DataManager.h"
#include "shell/Player.h"
#include "ui/MainSceneTestWorld.h"
#include "ui/setting/LanguageSelectBtn.h"
#include "ui/setting/SaveImportDialog.h"
#include "ui/setting/SettingDialog.h"

namespace {

using Dialogs::LanguageSelectBtn;
using Dialogs::SettingDialog;
using Master::LanguageMgr;
using Sdk::imp::DesktopLinks;

// The settings over the real main screen, opened from its settings button.
class SettingDialogTest : public Mewvale::Testing::MainSceneTestWorld {
  protected:
    void SetUp() override {
        MainSceneTestWorld::SetUp();
        LanguageMgr::SetCurLanguageKey("en");
    }
    void TearDown() override {
        Master::Util::IsTestMode = true;
        MainSceneTestWorld::TearDown();
    }

    SettingDialog& OpenSettings() {
        OpenScene();
        Tap(*Top("settingBtn"));
        RunSeconds(0.5);  // the opening animation
        auto* dialog = Master::SDialogManager::instance().GetDialog<SettingDialog>();
        if (!dialog) throw std::runtime_error("the settings did not open");
        return *dialog;
    }
    static SettingDialog* Settings() {
        return Master::SDialogManager::instance().GetDialog<SettingDialog>();
    }
    void TapAt(SettingDialog& dialog, std::string_view path) {
        auto* child = dialog.contentPane()->GetChildByPath(path);
        ASSERT_NE(child, nullptr) << path;
        ASSERT_TRUE(child->onStage() && child->internalVisible()) << path << " is not on show";
        Tap(*child);
    }
    LanguageSelectBtn* Entry(SettingDialog& dialog, const std::string& key) {
        Toolkit::GList* list = dialog.languageList();
        for (int i = 0; list && i < list->numChildren(); ++i) {
            auto* entry = dynamic_cast<LanguageSelectBtn*>(list->GetChildAt(i));
            if (entry && entry->languageKey() == key) return entry;
        }
        return nullptr;
    }
    // The indices the settings reported ("c_setting"), in order.
    std::vector<int> SettingReports() const {
        std::vector<int> indices;
        for (const auto& p : Statics("c_setting"))
            indices.push_back(std::stoi(p.substr(std::string("eb_key1,").size())));
        return indices;
    }
    static const std::vector<std::string>& Opened() {
        return dynamic_cast<Platform::RecordingUrlOpener&>(Platform::Engine::Urls()).opened();
    }
    static std::string Shown(Toolkit::GObject* object) {
        auto* field = object ? object->asTextField() : nullptr;
        return field ? field->displayText() : "(no text)";
    }
    static std::string TextOf(const std::string& key, const std::string& lang) {
        std::string text;
        const std::string old = LanguageMgr::curLanguageKey();
        LanguageMgr::SetCurLanguageKey(lang);
        LanguageMgr::Instance().GetTextByKey(key, text);
        LanguageMgr::SetCurLanguageKey(old);
        return text;
    }
};

TEST_F(SettingDialogTest, TheMainScreensSettingsButtonOpensThem) {
    OpenSettings();
    EXPECT_EQ(Clicks().back(), 12);
    EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"SettingDialog"});
}

// On opening: every supported language in the settings' order, the current one ticked and
// named on the button, the list folded away, each switch showing its setting.
TEST_F(SettingDialogTest, OpensWithTheLanguagesInOrderAndTheSwitchesAsSet) {
    LanguageMgr::SetCurLanguageKey("fr");
    Master::SAudioManager::instance()->SetMusicOpen(false);
    Master::SVibrationManager::instance()->SetVibrationOpen(false);
    SettingDialog& dialog = OpenSettings();

    Toolkit::GList* list = dialog.languageList();
    ASSERT_NE(list, nullptr);
    const auto& languages = LanguageMgr::supportTypes();
    ASSERT_EQ(list->numChildren(), static_cast<int>(languages.size()));
    for (size_t i = 0; i < languages.size(); ++i) {
        auto* entry = dynamic_cast<LanguageSelectBtn*>(list->GetChildAt(static_cast<int>(i)));
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->languageKey(), languages[i].first);
        EXPECT_EQ(entry->languageName(), languages[i].second);
        EXPECT_EQ(Shown(entry->GetChild("title")), languages[i].second);
        EXPECT_EQ(Shown(entry->GetChild("title2")), languages[i].second);
        EXPECT_EQ(entry->isSelect(), languages[i].first == "fr") << languages[i].first;
    }
    EXPECT_EQ(dialog.btnLanguage()->title(), "Français");
    EXPECT_FALSE(dialog.isListShown());
    EXPECT_FALSE(list->internalVisible());
    EXPECT_EQ(Page(dialog.btnMusic(), "switch"), "down");
    EXPECT_EQ(Page(dialog.btnSound(), "switch"), "up");
    EXPECT_EQ(Page(dialog.btnShock(), "switch"), "down");
    EXPECT_TRUE(SettingReports().empty());
}

// Each switch flips its setting and writes it to the store at once (nothing left to a later
// flush), folds the list away and reports its tap; a second tap puts everything back.
TEST_F(SettingDialogTest, EachSwitchWritesItsSettingAtOnce) {
    struct Case {
        const char* name;
        const char* path;
        int index;
        const Master::Setting& setting;
        std::function<bool()> isOn;
    };
    const std::vector<Case> cases = {
        {"music", "bgMusicLabel.switchBtn", 1, Master::Settings::MusicOpen,
         [] { return Master::SAudioManager::instance()->isMusicOpen(); }},
        {"sound", "soundLabel.switchBtn", 2, Master::Settings::SoundOpen,
         [] { return Master::SAudioManager::instance()->isSoundOpen(); }},
        {"vibration", "shockLabel.switchBtn", 3, Master::Settings::VibrationOpen,
         [] { return Master::SVibrationManager::instance()->isVibrationOpen(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SettingDialog& dialog = OpenSettings();
        auto* button = dialog.contentPane()->GetChildByPath(c.path);
        ASSERT_TRUE(c.isOn());
        TapAt(dialog, "languageLabel.languageBtn");
        ASSERT_TRUE(dialog.isListShown());

        TapAt(dialog, c.path);
        EXPECT_FALSE(c.isOn());
        EXPECT_EQ(c.setting.GetInt(), 0);
        EXPECT_FALSE(Master::World::prefs().hasPendingWrites());
        EXPECT_EQ(Page(button, "switch"), "down");
        EXPECT_FALSE(dialog.isListShown());
        EXPECT_EQ(SettingReports().back(), c.index);

        TapAt(dialog, c.path);
        EXPECT_TRUE(c.isOn());
        EXPECT_EQ(c.setting.GetInt(), 1);
        EXPECT_EQ(Page(button, "switch"), "up");
        EXPECT_EQ(SettingReports(), (std::vector<int>{6, c.index, c.index}));
    }
}

// The language button unfolds the list and folds it again; only unfolding is reported.
TEST_F(SettingDialogTest, TheLanguageButtonShowsAndHidesTheList) {
    SettingDialog& dialog = OpenSettings();
    TapAt(dialog, "languageLabel.languageBtn");
    EXPECT_TRUE(dialog.isListShown());
    EXPECT_TRUE(dialog.languageList()->internalVisible());
    EXPECT_EQ(SettingReports(), std::vector<int>{6});
    // A tap between the entries is no tap on the button.
    Tap(*dialog.btnLanguage()->GetChild("listBg"));
    EXPECT_TRUE(dialog.isListShown());
    TapAt(dialog, "languageLabel.languageBtn");
    EXPECT_FALSE(dialog.isListShown());
    EXPECT_EQ(SettingReports(), std::vector<int>{6});
}

// Picking a language switches the game to it at once: the choice is stored, the open main
// screen and the settings show the new texts, laid out in the new language's font, and the
// list stays open with the new entry ticked.
TEST_F(SettingDialogTest, PickingALanguageReLaysEveryOpenScreenAtOnce) {
    auto rasterizer = Platform::TtfTextRasterizer::FromResources(resourceDir_);
    Toolkit::UIContext::SetRasterizer(rasterizer.get());
    SettingDialog& dialog = OpenSettings();
    auto* buy = view().GetChildByPath("quickBuyBtn.buyText");
    ASSERT_NE(buy, nullptr);
    auto* gold = Top("goldLabel.title");
    auto* title = dialog.contentPane()->GetChildByPath("node.title");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(title, nullptr);
    const float goldWidth = gold->asTextField()->textWidth();
    TapAt(dialog, "languageLabel.languageBtn");
    for (const char* key : {"de", "ja", "en"})
        ASSERT_NE(Entry(dialog, key), nullptr) << key;

    Tap(*Entry(dialog, "de"));
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "de");
    EXPECT_EQ(Master::Settings::LanguageKey.GetText(), "de");
    EXPECT_FALSE(Master::World::prefs().hasPendingWrites());
    EXPECT_EQ(Shown(title), TextOf("setting_title", "de"));
    EXPECT_EQ(Shown(dialog.contentPane()->GetChildByPath("privacyBtn.title")),
              TextOf("setting_privacy", "de"));
    EXPECT_EQ(Shown(buy), TextOf("main_buy", "de"));
    EXPECT_EQ(dialog.btnLanguage()->title(), "Deutsch");
    EXPECT_TRUE(Entry(dialog, "de")->isSelect());
    EXPECT_FALSE(Entry(dialog, "en")->isSelect());
    EXPECT_TRUE(dialog.isListShown());
    // Only the unfolding was reported, not the pick.
    EXPECT_EQ(SettingReports(), std::vector<int>{6});

    // Japanese brings its own font: even texts that stay the same are laid out anew in it.
    Tap(*Entry(dialog, "ja"));
    EXPECT_EQ(Toolkit::UIContext::defaultFont(), LanguageMgr::JapaneseFont);
    EXPECT_EQ(Shown(title), TextOf("setting_title", "ja"));
    EXPECT_NE(gold->asTextField()->textWidth(), goldWidth);
    Tap(*Entry(dialog, "en"));
    EXPECT_EQ(Toolkit::UIContext::defaultFont(), LanguageMgr::DefaultFont);
    EXPECT_FLOAT_EQ(gold->asTextField()->textWidth(), goldWidth);
    Toolkit::UIContext::SetRasterizer(nullptr);
}

// The links open the page of the language of the moment and fold the list away; the contact
// link writes a mail. Each reports its tap.
TEST_F(SettingDialogTest, LinksOpenThePageOfTheCurrentLanguage) {
    SettingDialog& dialog = OpenSettings();
    LanguageMgr::SetCurLanguageKey("es");
    const auto pages = Platform::Engine::ResourceDir() / "pages";
    struct Case {
        const char* path;
        int index;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"privacyBtn", 4, DesktopLinks::FileUrl(pages / "privacy_es.html")},
        {"termsBtn", 5, DesktopLinks::FileUrl(pages / "terms_es.html")},
        {"contactBtn", 7, DesktopLinks::MailUrl(DesktopLinks::ContactEmail())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TapAt(dialog, "languageLabel.languageBtn");
        ASSERT_TRUE(dialog.isListShown());
        // The list covers the links; folded again, they take the tap.
        TapAt(dialog, "languageLabel.languageBtn");
        TapAt(dialog, c.path);
        ASSERT_FALSE(Opened().empty());
        EXPECT_EQ(Opened().back(), c.url);
        EXPECT_EQ(SettingReports().back(), c.index);
        EXPECT_FALSE(dialog.isListShown());
    }
    EXPECT_EQ(Opened().size(), cases.size());
    EXPECT_TRUE(Settings() != nullptr);
}

// The way to the test tools shows only in test mode; it closes the settings.
// The notation button flips every gold text between the letter units and scientific
// notation at once and stores the choice at once.
TEST_F(SettingDialogTest, TheNotationButtonSwitchesEveryGoldTextAtOnce) {
    // An income past a thousand a second, which the two notations write differently.
    Player::nest().SetCatToNest(0, 30, true);
    Player::gameListener().EmitEvent(GameEventType::OnNestChanged, {0});
    SettingDialog& dialog = OpenSettings();
    ASSERT_GE(Player::cat().GetTotalSecondAutoGold(), BigInt(1000));
    ASSERT_EQ(Top("secReward")->text(),
              BigIntUtil::ToUnitStr(Player::cat().GetTotalSecondAutoGold()) + "/s");
    auto* gold = Top("goldLabel.title");
    ASSERT_NE(gold, nullptr);
    const BigInt held = Player::reward().gold();
    ASSERT_GE(held, BigInt(1000));
    EXPECT_EQ(gold->text(), BigIntUtil::ToUnitStr(held));
    EXPECT_EQ(Page(dialog.btnNotation(), "notation"), "letters");
    EXPECT_EQ(Master::Settings::NumberNotation.GetInt(), 0);

    TapAt(dialog, "notationLabel.notationBtn");
    EXPECT_EQ(Page(dialog.btnNotation(), "notation"), "scientific");
    EXPECT_EQ(Master::Settings::NumberNotation.GetInt(), 1);
    EXPECT_FALSE(Master::World::prefs().hasPendingWrites());
    EXPECT_EQ(gold->text(), BigIntUtil::ToScientificStr(held));
    EXPECT_EQ(
        view().GetChildByPath("quickBuyBtn")->asButton()->title(),
        BigIntUtil::ToScientificStr(Player::cat().GetGoldPrice(Player::game().quickBuyCatId())));
    EXPECT_EQ(Top("secReward")->text(),
              BigIntUtil::ToScientificStr(Player::cat().GetTotalSecondAutoGold()) + "/s");
    EXPECT_TRUE(SettingReports().empty());

    TapAt(dialog, "notationLabel.notationBtn");
    EXPECT_EQ(Page(dialog.btnNotation(), "notation"), "letters");
    EXPECT_EQ(Master::Settings::NumberNotation.GetInt(), 0);
    EXPECT_EQ(Top("goldLabel.title")->text(), BigIntUtil::ToUnitStr(Player::reward().gold()));
}

// Reduced motion stops the looping decorations of the screens on show at their rest pose and
// keeps new ones still; switching it off starts them again. The choice is stored at once.
TEST_F(SettingDialogTest, ReducedMotionStopsTheLoopingDecorations) {
    SettingDialog& dialog = OpenSettings();
    auto* recycle = Root("recycleArea")->asCom();
    ASSERT_NE(recycle, nullptr);
    Toolkit::Transition* pulse = recycle->GetTransition("pulse");
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->playing());
    EXPECT_EQ(Page(dialog.btnMotion(), "switch"), "down");

    TapAt(dialog, "motionLabel.switchBtn");
    EXPECT_TRUE(Master::SDisplayPrefs::isReduceMotion());
    EXPECT_EQ(Master::Settings::ReduceMotion.GetInt(), 1);
    EXPECT_FALSE(Master::World::prefs().hasPendingWrites());
    EXPECT_EQ(Page(dialog.btnMotion(), "switch"), "up");
    EXPECT_FALSE(pulse->playing());
    EXPECT_FLOAT_EQ(recycle->GetChild("bin")->scaleX(), 1.0f);
    // A screen put on the stage now keeps still too; one-shot transitions still play.
    pulse->HandleOwnerAddedToStage();
    EXPECT_FALSE(pulse->playing());

    TapAt(dialog, "motionLabel.switchBtn");
    EXPECT_FALSE(Master::SDisplayPrefs::isReduceMotion());
    EXPECT_TRUE(pulse->playing());
    EXPECT_TRUE(SettingReports().empty());
}

TEST_F(SettingDialogTest, TheTestButtonShowsOnlyInTestMode) {
    Master::Util::IsTestMode = false;
    SettingDialog& player = OpenSettings();
    EXPECT_FALSE(player.contentPane()->GetChild("testBtn")->visible());
    TapAt(player, "node.closeBtn");
    EXPECT_EQ(Settings(), nullptr);
    RunSeconds(0.5);

    Reset();
    Master::Util::IsTestMode = true;
    SettingDialog& tester = OpenSettings();
    TapAt(tester, "testBtn");
    EXPECT_EQ(Settings(), nullptr);
    EXPECT_TRUE(SettingReports().empty());
}

}  // namespace

namespace {

// Export puts the whole save on the clipboard as a code; Import refuses what is not one and
// shows what a good one holds; Load leaves the code for the next start and asks for it.
TEST_F(SettingDialogTest, TheSaveRowCarriesTheSaveOutAndBackIn) {
    using Presenter::SaveTransfer;
    SettingDialog& dialog = OpenSettings();
    TapAt(dialog, "saveLabel.exportBtn");
    const std::string code = Platform::Engine::SystemClipboard().Text();
    const auto decoded = SaveTransfer::Decode(code);
    ASSERT_TRUE(std::holds_alternative<SaveTransfer::Save>(decoded)) << code.substr(0, 40);
    EXPECT_EQ(std::get<SaveTransfer::Save>(decoded).preview.level,
              DataManager::instance().gameDataOption->data()->maxUnlockCatId);

    Platform::Engine::SystemClipboard().SetText("my save, honest");
    TapAt(dialog, "saveLabel.importBtn");
    RunSeconds(0.5);
    auto* import = Master::SDialogManager::instance().GetDialog<Dialogs::SaveImportDialog>();
    ASSERT_NE(import, nullptr);
    Toolkit::GComponent& content = *import->contentPane();
    Tap(*content.GetChild("pasteBtn"));
    EXPECT_EQ(content.GetController("state")->selectedPage(), "paste");
    EXPECT_EQ(content.GetChild("errorText")->text(), "This is not a save code");
    EXPECT_TRUE(import->code().empty());

    Platform::Engine::SystemClipboard().SetText(code);
    Tap(*content.GetChild("pasteBtn"));
    EXPECT_EQ(content.GetController("state")->selectedPage(), "confirm");
    EXPECT_NE(content.GetChild("levelText")->text().find("Cat level"), std::string::npos);
    const auto staged = Platform::Engine::DataDir() / SaveTransfer::kStagedFile;
    EXPECT_FALSE(std::filesystem::exists(staged));
    EXPECT_FALSE(Platform::Application::TakeRestartRequest());
    Tap(*content.GetChild("okBtn"));
    ASSERT_TRUE(std::filesystem::exists(staged));
    std::ifstream in(staged);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), code);
    EXPECT_TRUE(Platform::Application::TakeRestartRequest());
}

}  // namespace

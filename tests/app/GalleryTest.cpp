/*
 * Plays small text scripts against the gallery screen in-process and checks what they leave
 * behind: shown texts, open dialogs, stored prefs, dumps and pixels. A script passes through Play,
 * which runs it on the scenario host and parses what it prints; a test then reads those dumps or
 * asks the live objects directly. The screen and its hosts are built anew for each fixture test
 * but keep their state between Play calls, so a second script goes on where the first one ended.
 * Two tests at the end need no fixture: they check key names and the package's texts against the
 * language table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppScenarioHost.h"
#include "app/GalleryDialog.h"
#include "app/GalleryScreen.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/ScopeTable.h"
#include "app/UiHost.h"
#include "framework/Base64.h"
#include "framework/LanguageMgr.h"
#include "framework/SDataManager.h"
#include "framework/SDialogManager.h"
#include "framework/STopUILayer.h"
#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIPackage.h"
#include "platform/tween/TweenManager.h"
#include "shell/Player.h"
#include "support/TestWorld.h"

namespace {

using App::ScenarioRunner;

// The gallery headless, as `mewvale --headless --gallery` runs it.
class GalleryTest : public Mewvale::Testing::TestWorld {
  protected:
    // The base set-up comes first because the lines below use the world's frame loop and clock.
    // After that, each object is built after the ones handed to it: the renderer, the UI host, the
    // gallery on its stage, then the scenario host.
    void SetUp() override {
        TestWorld::SetUp();
        // Texts are checked in English unless a test switches: not the desktop's language.
        Master::LanguageMgr::SetSysLanguageProvider([] { return std::string("en"); });
        Player::instance().CheckInit();
        headless_ = std::make_unique<Platform::HeadlessHost>(Master::World::frameLoop(),
                                                             *Master::World::virtualClock());
        // The pixel checks use coordinates of this 720 by 1280 surface; another size would move
        // the points they read.
        renderer_ = std::make_unique<Platform::SoftwareRenderer>(720, 1280);
        ui_ = std::make_unique<App::UiHost>(*renderer_, resourceDir_);
        gallery_ = std::make_unique<App::GalleryScreen>(ui_->stage());
        // The root is looked up on each call, not stored, so the scope may be used only while
        // gallery_ is set. The name is the first part of targets such as Gallery/tabControls.
        scopes_.Register("Gallery", [this] { return &gallery_->root(); });
        headless_->SetInputSink(ui_.get());
        App::AppScenarioHost::Hooks hooks;
        hooks.sceneName = [] { return std::string("Gallery"); };
        hooks.save = [] { Master::SDataManager::SaveAllAndFlush(); };
        host_ = std::make_unique<App::AppScenarioHost>(*headless_, *ui_, scopes_, hooks);
        // A script's "screenshot dialog" ends up here as dialog.png.
        shots_ = dataDir_ / "shots";
    }
    void TearDown() override {
        // The sink is a plain pointer to ui_, so it is cleared before ui_ goes. The rest is
        // released in reverse order of building, each object before those it was given, and the
        // world last.
        headless_->SetInputSink(nullptr);
        host_.reset();
        gallery_.reset();
        ui_.reset();
        renderer_.reset();
        headless_.reset();
        TestWorld::TearDown();
    }

    struct Result {
        int code;
        std::vector<nlohmann::json> dumps;
        std::string err;
    };
    // May be called several times in a test: the runner is new each time, the host and the screen
    // are not. Each printed line must be one JSON value, since parse throws on anything else and
    // so fails the test.
    Result Play(const std::string& script) {
        std::ostringstream out, err;
        ScenarioRunner runner(*host_, shots_, out, err);
        // Braced initialisers are evaluated left to right, so err.str() is read after Run has
        // filled it.
        Result r{runner.Run(App::ScenarioScript::Parse(script)), {}, err.str()};
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            r.dumps.push_back(nlohmann::json::parse(line));
        return r;
    }
    // What the player reads: a text's display, or a button's title object.
    static std::string ShownIn(Toolkit::GComponent& root, const std::string& path) {
        // A missing object gives a text naming its path, so the failed comparison shows what was
        // not found instead of crashing on null.
        Toolkit::GObject* object = root.GetChildByPath(path);
        if (object == nullptr) return "<no " + path + ">";
        if (auto* button = object->asButton(); button != nullptr && button->titleObject())
            object = button->titleObject();
        auto* text = object->asTextField();
        return text != nullptr ? text->displayText() : object->text();
    }
    std::string Shown(const std::string& path) { return ShownIn(gallery_->root(), path); }
    // Looks the key up in the language current at the time of the call, so an expected text
    // follows a switch. EXPECT is used because ASSERT cannot return from a function that has a
    // result.
    static std::string Text(const char* key) {
        std::string text;
        EXPECT_TRUE(Master::LanguageMgr::Instance().GetTextByKey(key, text)) << key;
        return text;
    }

    std::unique_ptr<Platform::HeadlessHost> headless_;
    std::unique_ptr<Platform::SoftwareRenderer> renderer_;
    std::unique_ptr<App::UiHost> ui_;
    std::unique_ptr<App::GalleryScreen> gallery_;
    App::ScopeTable scopes_;
    std::unique_ptr<App::AppScenarioHost> host_;
    std::filesystem::path shots_;
};

TEST_F(GalleryTest, ScriptTapsPagesButtonsAndTheDialog) {
    auto r = Play(
        "wait 0.2\n"
        "tap Gallery/tabControls\n"
        "tap Gallery/pressBtn\n"
        "tap Gallery/pressBtn\n"
        "tap Gallery/dialogBtn\n"
        "wait 0.5\n"  // the opening animation, after which the dialog takes taps
        "dump\n"
        "screenshot dialog\n"
        "tap GalleryDialog/closeBtn\n"
        "dump\n");
    ASSERT_EQ(r.code, ScenarioRunner::kOk) << r.err;
    EXPECT_EQ(Shown("clicks"), "Taps: 2");
    // Asserted, not expected, because the lines below index the dumps.
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_EQ(r.dumps[0]["scene"], "Gallery");
    EXPECT_EQ(r.dumps[0]["dialogs"], nlohmann::json::array({"GalleryDialog"}));
    // The list is already empty in the dump straight after the tap, with no wait for the closing
    // animation.
    EXPECT_EQ(r.dumps[1]["dialogs"], nlohmann::json::array());
    EXPECT_EQ(r.dumps[0]["time"].get<int64_t>(), kStartTime);  // under a second of play
    // The wall clock counts whole seconds and has not moved, so progress between the dumps shows
    // only in the fractional game time.
    EXPECT_GT(r.dumps[1]["gameTime"].get<double>(), r.dumps[0]["gameTime"].get<double>());

    // The dialog's face is drawn in its own colour; the screen around it is dimmed.
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(std::filesystem::exists(shots_ / "dialog.png"));
    ASSERT_TRUE(renderer_->ReadPixels(rgba, w, h));
    // Pixels lie row by row, four bytes each, with alpha left out of the result. For (100, 640) at
    // width 720 the offset is (640 * 720 + 100) * 4 = 1843600.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(100, 640), (std::vector<int>{0xff, 0xf6, 0xe8}));  // dialog background
    auto corner = pixel(700, 1270);  // the page's background under the dimming
    // Red 0xfc is 252, half of it 126; with 8 to spare, the dimmed corner must stay below 134.
    EXPECT_LT(corner[0], 0xfc / 2 + 8);

    // The closing animation ends with the dialog and its dimming off the stage.
    ASSERT_EQ(Play("wait 0.5\n").code, ScenarioRunner::kOk);
    EXPECT_FALSE(Master::SDialogManager::instance().hasAnyDialog());
    EXPECT_EQ(ui_->stage().GetChild("GalleryDialog"), nullptr);
    EXPECT_EQ(ui_->stage().GetChild("DialogModalLayer"), nullptr);
}

TEST_F(GalleryTest, DialogOpensOnceAndTakesTapsAfterItsOpening) {
    auto r = Play(
        "tap Gallery/tabControls\n"
        "tap Gallery/dialogBtn\n"
        "tap GalleryDialog/closeBtn\n"  // still opening: ignored
        "dump\n"
        "wait 0.5\n"
        "tap Gallery/dialogBtn\n"  // under the dimming: ignored
        "dump\n");
    // A tap that the screen ignores is no script error: the run still ends with kOk, so only the
    // dumps can show that nothing happened.
    ASSERT_EQ(r.code, ScenarioRunner::kOk) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u);
    // The first dump shows that the early tap did not close the dialog, the second that the tap
    // under the dimming opened no other one.
    for (const auto& dump : r.dumps)
        EXPECT_EQ(dump["dialogs"], nlohmann::json::array({"GalleryDialog"}));
    auto* dialog = Master::SDialogManager::instance().GetDialog<App::GalleryDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownIn(*dialog->contentPane(), "title"), Text("gallery_dialog_title"));
}

TEST_F(GalleryTest, LanguageSwitchShowsEveryTextInTheChosenLanguage) {
    auto& prefs = Platform::Engine::Prefs();
    // Before the first frame too, when the list has not laid out its buttons yet.
    ASSERT_EQ(Play("tap Gallery/langList.fr\n").code, ScenarioRunner::kOk);
    EXPECT_EQ(Master::LanguageMgr::curLanguageKey(), "fr");
    // Each round checks the whole effect of a switch: the current language, the stored choice, the
    // default font, which differs for Japanese alone, and texts already on the screen.
    for (const auto& [code, name] : Master::LanguageMgr::supportTypes()) {
        ASSERT_EQ(Play("tap Gallery/langList." + code + "\n").code, ScenarioRunner::kOk);
        EXPECT_EQ(Master::LanguageMgr::curLanguageKey(), code);
        EXPECT_EQ(prefs.GetString(Master::LanguageMgr::SaveKey, ""), code);
        EXPECT_EQ(Toolkit::UIContext::defaultFont(), code == "ja" ? "yuanrou_ja" : "Normal");
        EXPECT_EQ(Shown("title"), Text("gallery_title")) << code;
        EXPECT_EQ(Shown("tabBasics"), Text("gallery_tab_basics")) << code;
    }
    // The loop leaves the last entry of supportTypes selected, and the literal texts from here to
    // the next switch are in that language. A language added at the end of the list would change
    // them.
    EXPECT_EQ(Shown("title"), "Galeri antarmuka");
    // Selecting a tab keeps the translated titles of the tabs.
    ASSERT_EQ(Play("tap Gallery/tabControls\n").code, ScenarioRunner::kOk);
    EXPECT_EQ(Shown("tabControls"), "Kontrol");
    EXPECT_EQ(Shown("tabBasics"), "Dasar");

    ASSERT_EQ(Play("tap Gallery/langList.ja\ntap Gallery/tabList\n").code, ScenarioRunner::kOk);
    EXPECT_EQ(Shown("tabList"), "リスト");
    // Item names count from 0 and the shown numbers from 1, so item4 reads 5 and item49 reads 50.
    EXPECT_EQ(Shown("itemList.item4"), "項目 5");
    EXPECT_EQ(Shown("itemList.item49"), "項目 50");
    // The greeting keeps its variables across the switch.
    EXPECT_EQ(Shown("greeting"), "こんにちはともだちさん、3匹の猫が待っています");
    // Unknown codes change nothing.
    EXPECT_FALSE(gallery_->SetLanguage("xx"));
    EXPECT_EQ(Master::LanguageMgr::curLanguageKey(), "ja");
}

TEST_F(GalleryTest, ToastShowsOnTheTopLayerInTheLanguageAndGoesAway) {
    // Taken before any toast appears; the comparison at the end finds a tween left running by
    // either toast, the replaced one included.
    const int tweensBefore = Platform::TweenManager::Instance().tweensInUse();
    ASSERT_EQ(Play("tap Gallery/tabControls\ntap Gallery/toastBtn\ntap Gallery/toastBtn\n"
                   "wait 0.5\n")
                  .code,
              ScenarioRunner::kOk);
    Toolkit::GComponent* layer =
        Master::STopUILayer::instance().GetLayer(App::GalleryScreen::kToastLayer);
    ASSERT_EQ(layer->numChildren(), 1);  // the second toast replaced the first
    Toolkit::GComponent* toast = gallery_->toast();
    ASSERT_EQ(toast, layer->GetChildAt(0));
    EXPECT_FLOAT_EQ(toast->alpha(), 1);
    EXPECT_EQ(ShownIn(*toast, "msg"), Text("gallery_toast_text"));
    // The toast is still up here, so this checks that a switch also rewrites a text that is
    // already being shown.
    ASSERT_EQ(Play("tap Gallery/langList.fr\n").code, ScenarioRunner::kOk);
    EXPECT_EQ(ShownIn(*toast, "msg"), "Bonjour depuis la couche du dessus");

    // A weak pointer keeps nothing alive, so its expiry shows that no owner still holds the toast.
    // The plain toast pointer must not be used after the wait.
    std::weak_ptr<Toolkit::GObject> shown = toast->weak_from_this();
    ASSERT_EQ(Play("wait 3\n").code, ScenarioRunner::kOk);
    EXPECT_EQ(gallery_->toast(), nullptr);
    EXPECT_TRUE(shown.expired());
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(Platform::TweenManager::Instance().tweensInUse(), tweensBefore);
}

TEST_F(GalleryTest, ListScrollsWhenDraggedAndProgressTweens) {
    auto& list = *gallery_->root().GetChildByPath("itemList")->asList();
    EXPECT_EQ(list.numItems(), App::GalleryScreen::kListItems);
    auto& progress = *gallery_->root().GetChildByPath("progress")->asProgress();
    float before = progress.value();
    ASSERT_EQ(Play("tap Gallery/fillBtn\nwait 1\n").code, ScenarioRunner::kOk);
    // The button adds 20 to whatever value was there, and one second is enough for the tween to
    // end.
    EXPECT_FLOAT_EQ(progress.value(), before + 20);
    EXPECT_FALSE(progress.tweening());

    // Measured before the drag as the point to compare with. Dragging from item8 up to item1
    // carries the content upwards, and since y grows downwards, the first item must end more than
    // 300 lower in value.
    Platform::Vec2 first = list.GetChildAt(0)->LocalToGlobal({0, 0});
    ASSERT_EQ(
        Play("tap Gallery/tabList\ndrag Gallery/itemList.item8 Gallery/itemList.item1\nwait 2\n")
            .code,
        ScenarioRunner::kOk);
    EXPECT_LT(list.GetChildAt(0)->LocalToGlobal({0, 0}).y, first.y - 300);
}

TEST_F(GalleryTest, MissingOrHiddenTargetsStopTheScriptNamingTheLine) {
    struct Case {
        const char* script;
        const char* says;
    };
    const Case cases[] = {
        {"wait 0.1\ntap Gallery/noSuchButton\n", "line 2: no target Gallery/noSuchButton"},
        {"tap Gallery/pressBtn\n", "is not shown"},  // on the controls page
        {"tap GalleryDialog/closeBtn\n", "no screen or open dialog 'GalleryDialog'"},
        {"tap Main/mergeLayer.item0\n", "screens: Gallery"},
        {"key F13\n", "unknown key"},
    };
    for (const auto& c : cases) {
        auto r = Play(c.script);
        EXPECT_EQ(r.code, ScenarioRunner::kScriptError) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(GalleryTest, KeysTypeIntoTheFocusedInputAndBackgroundMovesTheWallClock) {
    ASSERT_EQ(
        Play("tap Gallery/tabControls\ntap Gallery/nameInput\nkey M\nkey i\nkey Backspace\nkey a\n")
            .code,
        ScenarioRunner::kOk);
    // The input goes through "M", "Mi", "M" and "Ma".
    EXPECT_EQ(gallery_->root().GetChildByPath("nameInput")->text(), "Ma");
    EXPECT_EQ(Shown("greeting"), "Hello Ma, 3 cats are waiting");

    auto r = Play("dump\nbackground 3600\ndump\n");
    ASSERT_EQ(r.dumps.size(), 2u);
    // Only the background command stands between the two dumps, so the difference is exactly its
    // 3600 seconds.
    EXPECT_EQ(r.dumps[1]["time"].get<int64_t>() - r.dumps[0]["time"].get<int64_t>(), 3600);
}

TEST_F(GalleryTest, DumpDecodesStoredRecordsAndListsSingleValues) {
    auto& prefs = Platform::Engine::Prefs();
    prefs.SetString("Mewvale_GameData", Master::Base64::Encode(R"({"gold":"1000","nests":[1,2]})"));
    // A record need not be JSON: this one decodes to comma-separated text and is dumped as a
    // string, while the one above becomes an object.
    prefs.SetString("S_GameTimeData", Master::Base64::Encode("1773144000,1773144000,0,0"));
    prefs.SetInt("S_PREF_SOUND_OPEN", 0);
    prefs.SetFloat("volume", 0.5f);
    prefs.SetString("language", "ja");
    prefs.SetString("abcd", "abcd");  // valid Base64 of unprintable bytes: a plain value
    auto r = Play("dump\n");
    ASSERT_EQ(r.dumps.size(), 1u);
    const auto& d = r.dumps[0];
    EXPECT_EQ(d["records"]["Mewvale_GameData"]["gold"], "1000");
    EXPECT_EQ(d["records"]["Mewvale_GameData"]["nests"], nlohmann::json::array({1, 2}));
    EXPECT_EQ(d["records"]["S_GameTimeData"], "1773144000,1773144000,0,0");
    EXPECT_EQ(d["prefs"]["S_PREF_SOUND_OPEN"], 0);
    EXPECT_DOUBLE_EQ(d["prefs"]["volume"].get<double>(), 0.5);
    EXPECT_EQ(d["prefs"]["language"], "ja");
    EXPECT_EQ(d["prefs"]["abcd"], "abcd");
    EXPECT_FALSE(d["records"].contains("abcd"));
}

TEST(AppScenarioHostTest, KeyNames) {
    struct Case {
        const char* name;
        std::optional<int> code;
    };
    // F1 to F12 have consecutive codes, so F12 is F1 + 11, and numbers outside 1 to 12 are
    // refused. Letters give the lowercase code in either case. An unknown name gives no value
    // instead of some default key.
    const Case cases[] = {
        {"Escape", Platform::Key::Escape},
        {"Back", Platform::Key::Back},
        {"Return", Platform::Key::Return},
        {"F1", Platform::Key::F1},
        {"F12", Platform::Key::F1 + 11},
        {"a", 'a'},
        {"A", 'a'},
        {"Space", ' '},
        {"F13", std::nullopt},
        {"F0", std::nullopt},
        {"Fx", std::nullopt},
        {"Shift", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(App::AppScenarioHost::KeyCode(c.name), c.code) << c.name;
}

// Every text of the package is a language key with a text in every language, and the package
// and its addresses pass the validator.
TEST(GalleryPackageTest, ValidatesAndEveryTextIsATranslatedKey) {
    const std::filesystem::path resources = MEWVALE_RESOURCE_DIR;
    Toolkit::UIPackage::SetResourceRoot(resources);
    ASSERT_NO_THROW(Toolkit::UIPackage::AddPackage("gallery"));
    // Compared with an empty list rather than by size, so a failure prints the entries found.
    EXPECT_EQ(Toolkit::UIPackage::CheckReferences(), std::vector<std::string>{});
    // Packages are held for the whole process, so they are removed to keep them out of later
    // tests.
    Toolkit::UIPackage::RemoveAllPackages();

    std::ifstream pkg(resources / "ui" / "gallery.json");
    std::ifstream lang(resources / "jsonmeta" / "LanguageConfig.json");
    ASSERT_TRUE(pkg && lang);
    nlohmann::json package = nlohmann::json::parse(pkg);
    nlohmann::json dict = nlohmann::json::parse(lang)["dict"];
    // The keys the code shows.
    std::set<std::string> keys{"gallery_name_prompt", "gallery_item", "gallery_toast_text"};
    // A std::function, because the lambda calls itself through the captured name. It collects
    // non-empty strings under "text" or "title" at any depth; other values end the descent.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            for (const auto& [k, v] : j.items()) {
                if ((k == "text" || k == "title") && v.is_string() && !v.get<std::string>().empty())
                    keys.insert(v.get<std::string>());
                walk(v);
            }
        } else if (j.is_array()) {
            for (const auto& v : j)
                walk(v);
        }
    };
    walk(package);
    // Guards against a walk that finds next to nothing: three keys are put in by hand, so at least
    // 18 of the 21 needed must come from the package.
    EXPECT_GT(keys.size(), 20u);
    for (const auto& key : keys) {
        // Stops at a missing key, because dict[key] would add a null entry and value() throws on
        // null.
        ASSERT_TRUE(dict.contains(key)) << key;
        EXPECT_EQ(dict[key].value("textKey", ""), key);
        for (const auto& [code, name] : Master::LanguageMgr::supportTypes()) {
            // A language that is absent reads as an empty string, so a missing text and an empty
            // one fail alike.
            EXPECT_FALSE(dict[key].value(code, "").empty()) << key << " in " << code;
        }
    }
}

}  // namespace

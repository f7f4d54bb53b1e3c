/*
 * Runs the language manager against a small table and a device language that the fixture supplies
 * through two providers. A test starts with FirstRun, puts text fields or image loaders on the
 * stage and hands their root to AddObserver, which binds them to keys and translates them at once.
 * SetCurLanguageKey then stores the choice and refreshes the bound elements that are on the stage.
 * Current language, stored choice and observers are shared state behind static calls, so the order
 * of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "framework/LanguageConfig.h"
#include "framework/LanguageMgr.h"
#include "framework/UiTestWorld.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIContext.h"

namespace Mewvale::Testing {
namespace {

using Master::LanguageMgr;

// Fills the English, Japanese and Portuguese columns; the others stay empty, which the lookup test
// uses for its French case.
JsonData::LanguageItem Row(std::string key, std::string en, std::string ja, std::string pt = "") {
    JsonData::LanguageItem item;
    item.textKey = std::move(key);
    item.en = std::move(en);
    item.ja = std::move(ja);
    item.pt = std::move(pt);
    return item;
}

class LanguageMgrTest : public UiTestWorld {
  protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        table_.dict["hello"] = Row("hello", "Hello", "こんにちは", "Olá");
        // The part before the dot is a component's name and the part after it the name of a field
        // inside, so this row needs no key in the field's text.
        table_.dict["Shop.title"] = Row("Shop.title", "Shop", "ショップ");
        table_.dict["trailing."] = Row("trailing.", "Trailing", "末尾");
        table_.dict["ui://pics/flag_en"] =
            Row("ui://pics/flag_en", "ui://pics/flag_en", "ui://pics/flag_ja");
        table_.dict["NotEnoughGold"] = Row("NotEnoughGold", "Not enough gold", "ゴールド不足");
        // The name of the row and its text key differ on purpose, to show which of them a lookup
        // goes by.
        table_.dict["renamed"] = Row("other", "Other", "他");
        // The provider hands out the address of the fixture's own table, so the table has to live
        // as long as the manager may ask for it.
        LanguageMgr::SetConfigProvider([this] { return &table_; });
        LanguageMgr::SetSysLanguageProvider([this] { return sysLanguage_; });
    }
    // A first run: no stored choice.
    void FirstRun(std::string sysLanguage) {
        // Set before InitLanguageKey, so the provider already answers with this language when the
        // manager asks for it.
        sysLanguage_ = std::move(sysLanguage);
        LanguageMgr::InitLanguageKey();
    }
    std::shared_ptr<Toolkit::GTextField> AddText(Toolkit::GComponent& parent, std::string name,
                                                 std::string text) {
        // The text is set before the manager sees the field, as it may serve as the key the field
        // gets bound to.
        auto field = std::make_shared<Toolkit::GTextField>();
        field->SetName(std::move(name));
        field->SetText(text);
        parent.AddChild(field);
        return field;
    }

    JsonData::LanguageConfig table_;
    std::string sysLanguage_;
};

TEST_F(LanguageMgrTest, FirstRunPicksTheDeviceLanguageOnceAndStoresIt) {
    struct Case {
        std::string sys;
        std::string key;
        std::string kind;
    };
    // "PT" finds "pt", so case doesn't matter. An unsupported, empty or blank device language
    // falls back to English and is logged as the default.
    const Case cases[] = {{"PT", "pt", "Device"},
                          {"zh", "en", "Default"},
                          {"", "en", "Default"},
                          {" ", "en", "Default"}};
    for (const auto& c : cases) {
        // The choice stored by the previous case would win over the device language, so it has to
        // go before each round.
        Master::World::prefs().DeleteKey(LanguageMgr::SaveKey);
        FirstRun(c.sys);
        // Clearing the log here, after InitLanguageKey, shows that the choice is made and logged
        // when curLanguageKey is first asked.
        ClearLog();
        EXPECT_EQ(LanguageMgr::curLanguageKey(), c.key) << c.sys;
        EXPECT_EQ(Master::World::prefs().GetString(LanguageMgr::SaveKey), c.key) << c.sys;
        EXPECT_TRUE(HasLogLine("GameLanguage First Set --> " + c.key + "->Type=" + c.kind))
            << c.sys;
    }
    // The stored choice wins over the device from then on.
    sysLanguage_ = "fr";
    // The last case stored "en", so this start must not take up the French device.
    LanguageMgr::InitLanguageKey();
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
}

TEST_F(LanguageMgrTest, SettingTheSameKeyDoesNothingAndAnUnsupportedOneIsRefused) {
    FirstRun("en");
    auto root = std::make_shared<Toolkit::GComponent>();
    stage_->AddChild(root);
    auto field = AddText(*root, "greeting", "hello");
    // Binding translates at once: the field's text "hello" is taken as its key and replaced by the
    // English text.
    LanguageMgr::AddObserver(root.get());
    EXPECT_EQ(field->text(), "Hello");

    // With the stored choice deleted and the text changed by hand, a write or a refresh by the
    // next call would show.
    Master::World::prefs().DeleteKey(LanguageMgr::SaveKey);
    field->SetText("changed by hand");
    ClearLog();
    LanguageMgr::SetCurLanguageKey("en");
    EXPECT_FALSE(Master::World::prefs().HasKey(LanguageMgr::SaveKey));
    EXPECT_EQ(field->text(), "changed by hand");
    EXPECT_FALSE(HasLogLine("RefreshText"));

    // An unsupported key changes neither the language nor the store, which is still empty from the
    // step above.
    LanguageMgr::SetCurLanguageKey("it");
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    EXPECT_TRUE(HasLogLine("GameLanguage This language is not supported: it"));
    EXPECT_FALSE(Master::World::prefs().HasKey(LanguageMgr::SaveKey));

    LanguageMgr::SetCurLanguageKey("ja");
    EXPECT_EQ(Master::World::prefs().GetString(LanguageMgr::SaveKey), "ja");
    // The field remembers its key from the binding, so it is translated although its text was
    // changed by hand in between.
    EXPECT_EQ(field->text(), "こんにちは");
    EXPECT_TRUE(HasLogLine("GameLanguage change --> ja->"));
}

TEST_F(LanguageMgrTest, JapaneseHasItsOwnDefaultFont) {
    FirstRun("ja");
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "ja");
    EXPECT_EQ(Toolkit::UIContext::defaultFont(), "yuanrou_ja");
    EXPECT_EQ(LanguageMgr::curLanguageName(), "日本語");
    // Leaving Japanese has to put the common font back as well, or later languages would keep the
    // Japanese one.
    LanguageMgr::SetCurLanguageKey("de");
    EXPECT_EQ(Toolkit::UIContext::defaultFont(), "Normal");
}

TEST_F(LanguageMgrTest, ObserversBindKeysAsTextDottedKeysAndImageAddresses) {
    FirstRun("en");
    auto shop = std::make_shared<Toolkit::GComponent>();
    shop->SetName("Shop");
    stage_->AddChild(shop);
    // This text is no key; the field is found through its place, "Shop" and "title" joined to
    // "Shop.title".
    auto title = AddText(*shop, "title", "whatever the design says");
    auto nested = std::make_shared<Toolkit::GComponent>();
    shop->AddChild(nested);
    auto greeting = AddText(*nested, "greeting", "hello");
    auto trailing = AddText(*nested, "t", "trailing.");
    auto renamed = AddText(*nested, "r", "renamed");
    auto flag = std::make_shared<Toolkit::GLoader>();
    nested->AddChild(flag);
    // An image is bound by its address, so the table can give it another picture for each
    // language.
    flag->SetURL("ui://pics/flag_en");

    LanguageMgr::AddObserver(shop.get());
    auto& mgr = LanguageMgr::Instance();
    EXPECT_EQ(title->text(), "Shop");
    EXPECT_EQ(greeting->text(), "Hello");
    EXPECT_EQ(trailing->text(), "Trailing");  // a key ending in its dot is a plain key
    EXPECT_TRUE(mgr.IsObserved(flag.get()));
    // Rows are keyed by their own text key, not by the row's name.
    std::string text;
    // The row stored under "renamed" has the text key "other", so asking for "renamed" finds
    // nothing.
    EXPECT_FALSE(mgr.GetTextByKey("renamed", text));

    LanguageMgr::SetCurLanguageKey("ja");
    EXPECT_EQ(title->text(), "ショップ");
    EXPECT_EQ(greeting->text(), "こんにちは");
    EXPECT_EQ(flag->url(), "ui://pics/flag_ja");

    // A second refresh in the same language leaves texts alone.
    greeting->SetText("edited");
    LanguageMgr::AddObserver(shop.get());
    EXPECT_EQ(greeting->text(), "edited");
}

TEST_F(LanguageMgrTest, ElementsLeaveWithTheStageAndCatchUpWhenBack) {
    FirstRun("en");
    auto root = std::make_shared<Toolkit::GComponent>();
    stage_->AddChild(root);
    auto field = AddText(*root, "greeting", "hello");
    LanguageMgr::AddObserver(root.get());
    auto& mgr = LanguageMgr::Instance();
    ASSERT_TRUE(mgr.IsObserved(field.get()));

    stage_->RemoveChild(root.get());
    // Leaving the stage ends the observation, so the switch to Portuguese below passes this field
    // by and it still reads "Hello".
    EXPECT_FALSE(mgr.IsObserved(field.get()));
    EXPECT_TRUE(HasLogLine("Add2TestDict Remove From TestDict->greeting"));
    LanguageMgr::SetCurLanguageKey("pt");
    EXPECT_EQ(field->text(), "Hello");

    stage_->AddChild(root);
    EXPECT_TRUE(mgr.IsObserved(field.get()));
    // Back on the stage the field is observed again and takes the language chosen while it was
    // away, with no new AddObserver call.
    EXPECT_EQ(field->text(), "Olá");
    // Coming and going does not pile up listeners.
    for (int i = 0; i < 3; ++i) {
        stage_->RemoveChild(root.get());
        stage_->AddChild(root);
    }
    // The count covers the bound text field alone, not the component that holds it.
    EXPECT_EQ(mgr.observerCount(), 1u);
    ClearLog();
    stage_->RemoveChild(root.get());
    // One field leaving logs one line. Listeners left over from the earlier rounds would each have
    // added another.
    EXPECT_EQ(LogLines(Platform::Log::Level::Info).size(), 1u);
}

TEST_F(LanguageMgrTest, TextLookupsByKeyAndResultCode) {
    FirstRun("en");
    auto& mgr = LanguageMgr::Instance();
    std::string text = "x";
    EXPECT_TRUE(mgr.GetTextByKey("hello", text));
    EXPECT_EQ(text, "Hello");
    // A failed lookup empties the output rather than leaving the "Hello" of the call before.
    EXPECT_FALSE(mgr.GetTextByKey("", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(mgr.GetTextByKey("missing", text));

    // Row leaves the French column empty, so the key is found but its text is empty; the result
    // tells this from a missing key.
    LanguageMgr::SetCurLanguageKey("fr");
    EXPECT_TRUE(mgr.GetTextByKey("hello", text));  // an empty cell is found
    EXPECT_EQ(text, "");

    LanguageMgr::SetCurLanguageKey("ja");
    // The name of the result code serves as the text key. A code without a row gives false and its
    // own name as the text, as CatIdDiff shows below.
    EXPECT_TRUE(mgr.GetTextByResultCode(Master::ResultCode::NotEnoughGold, text));
    EXPECT_EQ(text, "ゴールド不足");
    EXPECT_FALSE(mgr.GetTextByResultCode(Master::ResultCode::CatIdDiff, text));
    EXPECT_EQ(text, "CatIdDiff");
}

TEST_F(LanguageMgrTest, WithoutAProviderTheTableComesFromTheConfigFiles) {
    // An empty provider takes away the one set by the fixture, so the small test table can't
    // answer here.
    LanguageMgr::SetConfigProvider({});
    FirstRun("de");
    std::string text;
    EXPECT_TRUE(LanguageMgr::Instance().GetTextByResultCode(Master::ResultCode::Error, text));
    EXPECT_EQ(text, "Etwas ist schiefgelaufen");
}

// The language list is the one source of the table's columns (the config script reads it):
// each supported language needs its column in the record, or its texts would read empty.
TEST_F(LanguageMgrTest, EverySupportedLanguageReadsItsOwnColumnOfTheTable) {
    std::string json = R"({"dict": {"probe": {"textKey": "probe")";
    for (const auto& [key, name] : LanguageMgr::supportTypes())
        json += ", \"" + key + "\": \"text in " + key + "\"";
    // Closes the row, the dict and the outer object, in that order. Each column holds "text in "
    // and its own key, so a column read for the wrong language would show.
    json += "}}}";
    JsonData::FromJsonText(json, table_);
    LanguageMgr::SetConfigProvider([this] { return &table_; });
    FirstRun("en");
    for (const auto& [key, name] : LanguageMgr::supportTypes()) {
        LanguageMgr::SetCurLanguageKey(key);
        std::string text;
        EXPECT_TRUE(LanguageMgr::Instance().GetTextByKey("probe", text)) << key;
        EXPECT_EQ(text, "text in " + key);
    }
}

TEST_F(LanguageMgrTest, TestSwitchCyclesThroughTheLanguages) {
    FirstRun("in");
    // "in" is followed by "en" and that by "fr", so the cycle wraps round and depends on the order
    // of supportTypes.
    LanguageMgr::SwitchLanguage_Test();
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    LanguageMgr::SwitchLanguage_Test();
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "fr");
    ASSERT_EQ(LanguageMgr::supportTypes().size(), 8u);
    EXPECT_EQ(LanguageMgr::supportTypes()[5].first, "ja");
}

}  // namespace
}  // namespace Mewvale::Testing

/*
 * Checks the table of stored settings, where a declaration is either one exact key or a family of
 * keys built from a part and a fixed ending. The first tests look only at the declarations: lookup
 * by key, no overlaps, and agreement with the architecture document. The later ones read and write
 * values through the test world's preference store, so they need its fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "framework/Settings.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TestWorld.h"

namespace {

using Master::Setting;
using Master::Settings;

TEST(SettingsTest, StoredKeysFindTheirDeclaration) {
    struct Case {
        const char* key;
        const Setting* expected;
    };
    // Family keys are matched by their ending: "fl_2count" is the part "fl_2" followed by "count".
    // A copy key may carry a number after its ending, as in ".corrupt3".
    const Case cases[] = {
        {"Mewvale_GameData", &Settings::GameDataRecord},
        {"S_GameTimeData", &Settings::GameTimeDataRecord},
        {"S_PREF_MUSIC_OPEN", &Settings::MusicOpen},
        {"fl_2count", &Settings::AdGateCount},
        {"Mewvale_GameData.corrupt", &Settings::CorruptCopy},
        {"Mewvale_GameData.corrupt3", &Settings::CorruptCopy},
        {"S_GameTimeData.newer", &Settings::NewerCopy},
        {"PlayerPrefs_SaveData_Sw.newer12", &Settings::NewerCopy},
        // A family member has a part; a copy's tail is digits only; keys match by case.
        {"count", nullptr},
        {".corrupt", nullptr},
        {"Mewvale_GameData.corruptx", nullptr},
        {"Mewvale_GameData.newer2a", nullptr},
        {"s_pref_music_open", nullptr},
        {"Mewvale_Unknown", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Settings::Find(c.key), c.expected) << '"' << c.key << '"';
    }
}

// Each key has one declaration: exact keys are unique and no family takes one of them too, and
// every member a family makes is found again as that family.
TEST(SettingsTest, EveryKeyHasOneDeclaration) {
    std::set<std::string> exact;
    for (const Setting* s : Settings::All()) {
        if (s->isFamily()) {
            for (int n : {1, 2, 11}) {
                // The numbers cover one and two digits, so a family whose members carry a number
                // must recognise both lengths when the key is looked up.
                const std::string member = s->KeyOf("Mewvale_X", n);
                EXPECT_EQ(Settings::Find(member), s) << member;
            }
            continue;
        }
        EXPECT_TRUE(exact.insert(s->key()).second) << "declared twice: " << s->key();
        EXPECT_EQ(s->KeyOf(), s->key());
        for (const Setting* family : Settings::All()) {
            if (family->isFamily()) {
                // An exact key that also matched a family would have two declarations, and the
                // result of Find would depend on which was tried first.
                EXPECT_FALSE(family->Matches(s->key())) << s->key() << " in " << family->key();
            }
        }
    }
}

// The architecture document shows the table as it is declared.
TEST(SettingsTest, ArchitectureDocumentListsEverySetting) {
    // The path starts from the source directory given at build time, so the test does not depend
    // on the working directory.
    const std::filesystem::path doc =
        std::filesystem::path(MEWVALE_SOURCE_DIR) / "docs" / "architecture.md";
    std::ifstream in(doc);
    ASSERT_TRUE(in) << doc;
    std::stringstream text;
    text << in.rdbuf();
    // The document must contain the generated table character for character. After a change to a
    // setting, copy the new table from the failure message into the document.
    const std::string table = Settings::MarkdownTable();
    EXPECT_NE(text.str().find(table), std::string::npos)
        << "docs/architecture.md, section Settings, should hold this table:\n"
        << table;
}

using SettingValuesTest = Mewvale::Testing::TestWorld;

TEST_F(SettingValuesTest, ValuesReadTheirDefaultUntilWrittenUnderTheirKey) {
    EXPECT_EQ(Settings::MusicOpen.GetInt(), 1);
    EXPECT_EQ(Settings::SdkTime.GetFloat(), 0.0f);
    // A family value also has a default, read here for a part that has not been written.
    EXPECT_EQ(Settings::AdGateTime.GetText("fl_9"), "0");
    EXPECT_FALSE(Settings::AuditModeState.IsStored());
    Settings::MusicOpen.SetInt(0);
    Settings::AdGateCount.SetInt(3, "fl_1");
    EXPECT_EQ(Settings::MusicOpen.GetInt(), 0);
    // Reading the store directly shows the real key: the part "fl_1" followed by "count". The part
    // "fl_2" is a separate value and still reads 0.
    EXPECT_EQ(Master::World::prefs().GetInt("fl_1count", -1), 3);
    EXPECT_EQ(Settings::AdGateCount.GetInt("fl_2"), 0);
}

TEST_F(SettingValuesTest, WrongUseIsAProgrammingError) {
    EXPECT_THROW(Settings::AdGateCount.GetInt(), std::logic_error);        // no part
    EXPECT_THROW(Settings::MusicOpen.SetInt(1, "x"), std::logic_error);    // part of a key
    EXPECT_THROW(Settings::MusicOpen.GetText(), std::logic_error);         // type
    EXPECT_THROW(Settings::LanguageKey.SetFloat(1.0f), std::logic_error);  // type
    EXPECT_THROW(static_cast<void>(Settings::NewerCopy.IsStored()), std::logic_error);
    // The rejected writes must throw before they touch the store, so no entry is left behind.
    EXPECT_TRUE(Master::World::prefs().Entries().empty());
}

}  // namespace

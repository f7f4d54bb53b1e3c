#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/LanguageMgr.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RecordingUrlOpener.h"
#include "platform/engine/WindowPlacement.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/imp/DesktopLinks.h"
#include "sdk/imp/SdkDefaultProxy.h"
#include "support/TestWorld.h"

namespace {

using Mewvale::Testing::TestWorld;
using Sdk::imp::DesktopLinks;
using Sdk::imp::SdkDefaultProxy;

const std::filesystem::path kPages = std::filesystem::path(MEWVALE_RESOURCE_DIR) / "pages";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<std::string>& Opened() {
    return dynamic_cast<Platform::RecordingUrlOpener&>(Platform::Engine::Urls()).opened();
}

class DesktopLinksTest : public TestWorld {
  protected:
    // A resources folder of the test's own, with only the pages it writes.
    std::filesystem::path Resources(const std::vector<std::string>& pages) {
        const auto dir = dataDir_ / "resources with space";
        std::filesystem::create_directories(dir / "pages");
        for (const auto& page : pages)
            std::ofstream(dir / "pages" / page) << "<!DOCTYPE html>";
        return dir;
    }

    SdkDefaultProxy stub_;
};

// Off a phone the links open the page of the player's language among the game's resources,
// in the browser; headless, the opener only records them.
TEST_F(DesktopLinksTest, TheStubOpensThePageOfThePlayersLanguage) {
    for (const auto& [lang, name] : Master::LanguageMgr::supportTypes()) {
        SCOPED_TRACE(lang);
        Master::LanguageMgr::SetCurLanguageKey(lang);
        stub_.Jump2PrivacyCenter();
        stub_.Jump2TermsUseCenter();
        ASSERT_GE(Opened().size(), 2u);
        const auto resources = Platform::Engine::ResourceDir();
        EXPECT_EQ(Opened()[Opened().size() - 2],
                  DesktopLinks::FileUrl(resources / "pages" / ("privacy_" + lang + ".html")));
        EXPECT_EQ(Opened().back(),
                  DesktopLinks::FileUrl(resources / "pages" / ("terms_" + lang + ".html")));
    }
    EXPECT_TRUE(HasLogLine(std::string(Platform::RecordingUrlOpener::kLogPrefix) + "file://"));
}

TEST_F(DesktopLinksTest, TheContactLinkIsAMailToTheSupportAddress) {
    stub_.Jump2Email();
    ASSERT_EQ(Opened().size(), 1u);
    const std::string address = DesktopLinks::ContactEmail();
    EXPECT_NE(address.find('@'), std::string::npos);
    EXPECT_EQ(Opened()[0], "mailto:" + address + "?subject=Mewvale");
    // Characters that mean something in an address are written out.
    EXPECT_EQ(DesktopLinks::MailUrl("a+b c@x.example"),
              "mailto:a%2Bb%20c@x.example?subject=Mewvale");
}

// No store off a phone: the rating prompt's store link opens the project's page.
TEST_F(DesktopLinksTest, TheStoreLinkOpensTheProjectsPage) {
    stub_.Jump2GpMark();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], DesktopLinks::ProjectPageUrl());
    EXPECT_EQ(Opened()[0].rfind("http", 0), 0u) << Opened()[0];
}

TEST_F(DesktopLinksTest, FileAddressesAreAbsoluteAndEncoded) {
    EXPECT_EQ(DesktopLinks::FileUrl("/tmp/a b/ü#1.html"), "file:///tmp/a%20b/%C3%BC%231.html");
    const std::string relative = DesktopLinks::FileUrl("pages/x.html");
    EXPECT_EQ(relative.rfind("file:///", 0), 0u) << relative;
    EXPECT_NE(relative.find("/pages/x.html"), std::string::npos) << relative;
}

// A missing translation falls back to the English page; with no page at all nothing opens
// and the error says which page is missing; a key that is not a language names no file.
TEST_F(DesktopLinksTest, MissingPagesFallBackToEnglishOrOpenNothing) {
    const auto dir = Resources({"privacy_en.html", "privacy_de.html"});
    EXPECT_EQ(DesktopLinks::PageUrl(dir, "privacy", "de"),
              DesktopLinks::FileUrl(dir / "pages" / "privacy_de.html"));
    EXPECT_EQ(DesktopLinks::PageUrl(dir, "privacy", "ja"),
              DesktopLinks::FileUrl(dir / "pages" / "privacy_en.html"));
    EXPECT_TRUE(HasLogLine("privacy_ja.html"));
    EXPECT_EQ(DesktopLinks::PageUrl(dir, "privacy", "../../x"),
              DesktopLinks::FileUrl(dir / "pages" / "privacy_en.html"));
    ClearLog();
    EXPECT_EQ(DesktopLinks::PageUrl(dir, "terms", "de"), "");
    EXPECT_TRUE(HasLogLine("terms_en.html"));
}

// The pages a player reads: one per language for each of the two, in that language, linked
// to each other, and true of what the game keeps and where.
TEST(DesktopPagesTest, EveryLanguageHasBothPagesAndTheyTellTheTruth) {
    std::ifstream in(std::filesystem::path(MEWVALE_RESOURCE_DIR) / "jsonmeta" /
                     "LanguageConfig.json");
    const auto table = nlohmann::json::parse(in).at("dict");
    const std::string folder = std::string("~/.local/share/") + Platform::DataFolder::kFolderName;
    const std::regex href(R"(href="([^"]+)\")");
    const std::regex lang(R"re(<html lang="([a-z]+)">)re");
    std::set<std::string> titles;
    for (const auto& [key, name] : Master::LanguageMgr::supportTypes()) {
        // "in" is the game's key for Indonesian; the page says it the standard way.
        const std::string htmlLang = key == "in" ? "id" : key;
        for (const std::string kind : {DesktopLinks::kPrivacy, DesktopLinks::kTerms}) {
            SCOPED_TRACE(kind + "_" + key);
            const auto file = kPages / (kind + "_" + key + ".html");
            ASSERT_TRUE(std::filesystem::is_regular_file(file));
            const std::string page = ReadFile(file);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(page, m, lang));
            EXPECT_EQ(m[1], htmlLang);
            const auto title =
                page.substr(page.find("<title>"), page.find("</title>") - page.find("<title>"));
            titles.insert(title);
            // The contact link is named as the settings name it.
            EXPECT_NE(page.find(table.at("setting_contact").at(key).get<std::string>()),
                      std::string::npos)
                << "no caption of the contact link";
            for (auto it = std::sregex_iterator(page.begin(), page.end(), href);
                 it != std::sregex_iterator(); ++it)
                EXPECT_TRUE(std::filesystem::is_regular_file(kPages / (*it)[1].str()))
                    << "dead link " << (*it)[1];
            if (kind == DesktopLinks::kPrivacy) {
                for (const std::string& fact :
                     {std::string(Platform::PrefsStore::kFileName),
                      std::string(Platform::WindowPlacement::kFileName), folder})
                    EXPECT_NE(page.find(fact), std::string::npos) << "does not name " << fact;
            }
        }
    }
    // Sixteen pages, sixteen titles: no page is another's copy left untranslated.
    EXPECT_EQ(titles.size(), 2 * Master::LanguageMgr::supportTypes().size());
}

}  // namespace

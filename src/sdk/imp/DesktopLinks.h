#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Sdk::imp {

// The links of the desktop game. The privacy policy and the terms of use ship as local pages
// in the resources, one per language (pages/<kind>_<language>.html); the contact link is a
// "mailto:" link to the support address, a build setting (MEWVALE_CONTACT_EMAIL).
class DesktopLinks {
  public:
    static constexpr const char* kPrivacy = "privacy";
    static constexpr const char* kTerms = "terms";
    static constexpr const char* kFallbackLanguage = "en";

    // The file:// address of the page of `kind` in `language`, or of the English page when that
    // language has none; empty (and logged) when there is no page at all.
    static std::string PageUrl(const std::filesystem::path& resourceDir, std::string_view kind,
                               std::string_view language);
    // "mailto:" + the address, with the game's name as the subject.
    static std::string MailUrl(std::string_view address);
    static std::string ContactEmail();
    // The project's page (a build setting, MEWVALE_PAGE_URL): the desktop's store page.
    static std::string ProjectPageUrl();
    // An absolute file:// address; every byte but the unreserved ones and "/" percent-encoded.
    static std::string FileUrl(const std::filesystem::path& file);
};

}  // namespace Sdk::imp

/*
 * Builds the addresses the desktop game opens: local pages, a mail link and the project page.
 * PageUrl tries the asked language, then English, and returns an empty text if neither file
 * exists. File and mail addresses are percent-encoded on the way out.
 */
#include "sdk/imp/DesktopLinks.h"

#include <cctype>
#include <system_error>

#include "ContactSetting.h"
#include "framework/Util.h"

namespace Sdk::imp {

namespace {

// Encodes byte by byte, so a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9"; `keep` lists
// further characters to leave alone.
std::string PercentEncode(std::string_view text, std::string_view keep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char is not a valid argument for isalnum and would
    // give a wrong index into the hex digits.
    for (unsigned char c : text) {
        const bool unreserved = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved || keep.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::filesystem::path PageFile(const std::filesystem::path& resourceDir, std::string_view kind,
                               std::string_view language) {
    return resourceDir / "pages" / (std::string(kind) + "_" + std::string(language) + ".html");
}

}  // namespace

std::string DesktopLinks::PageUrl(const std::filesystem::path& resourceDir, std::string_view kind,
                                  std::string_view language) {
    std::error_code error;
    // A language key is a few letters; anything else never names a file here.
    bool plain = !language.empty();
    for (unsigned char c : language)
        plain = plain && std::islower(c);
    // "zh-CN" and "../x" both turn into "en", so the language cannot add folders to the path.
    if (!plain) language = kFallbackLanguage;
    for (std::string_view lang : {language, std::string_view(kFallbackLanguage)}) {
        const auto file = PageFile(resourceDir, kind, lang);
        // Passing the error code makes a path that cannot be examined count as a missing page
        // instead of throwing.
        if (std::filesystem::is_regular_file(file, error)) return FileUrl(file);
        if (lang != kFallbackLanguage)
            Master::Util::LogErrorLine("DesktopLinks no page " + file.string() +
                                       ", showing the English one");
    }
    Master::Util::LogErrorLine("DesktopLinks no page " +
                               PageFile(resourceDir, kind, kFallbackLanguage).string());
    return {};
}

std::string DesktopLinks::MailUrl(std::string_view address) {
    return "mailto:" + PercentEncode(address, "@") + "?subject=Mewvale";
}

std::string DesktopLinks::ContactEmail() {
    return MEWVALE_CONTACT_EMAIL;
}

std::string DesktopLinks::ProjectPageUrl() {
    return MEWVALE_PAGE_URL;
}

std::string DesktopLinks::FileUrl(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) absolute = file;
    // Normalising works on the text alone, so "/a/./b/../c" becomes "/a/c"; the slashes stay
    // unencoded because they separate the parts of the path.
    return "file://" + PercentEncode(absolute.lexically_normal().generic_string(), "/");
}

}  // namespace Sdk::imp

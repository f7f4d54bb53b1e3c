#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ResultCode.h"
#include "framework/Settings.h"

namespace JsonData {
struct LanguageConfig;
}

namespace Toolkit {
class GComponent;
class GObject;
}  // namespace Toolkit

namespace Master {

// The display language: texts by key in the current language, the default font of the
// language, and registered screens whose texts (and localized images) follow every change.
// A text is localized by having its key as its text in the UI design, or by a dotted key in
// the language table (component name, ".", child path); an image by using its address as
// the key.
class LanguageMgr {
  public:
    static constexpr const char* SaveKey = Settings::LanguageKey.key();
    static constexpr const char* DefaultLanguageKey = "en";
    static constexpr const char* DefaultFont = "Normal";
    static constexpr const char* JapaneseFont = "yuanrou_ja";

    // The row of one text key: column name (textKey and the language keys) to text.
    using Row = std::map<std::string, std::string, std::less<>>;
    using SupportTypes = std::vector<std::pair<std::string, std::string>>;
    // The device's system language code ("" when unknown).
    using SysLanguageProvider = std::function<std::string()>;
    // The language table; null when there is none.
    using ConfigProvider = std::function<const JsonData::LanguageConfig*()>;

    static LanguageMgr& Instance();

    // Key and display name, in the order of the settings list.
    static const SupportTypes& supportTypes();
    static bool IsSupported(std::string_view key);
    // The current key; the first read with none stored picks the device's language.
    static const std::string& curLanguageKey();
    // Switches the language; an unsupported key is refused with an error log.
    static void SetCurLanguageKey(const std::string& key);
    static std::string curLanguageName();
    // The stored choice ("" on the first run); the engine calls it once at start.
    static void InitLanguageKey();
    // Registers a UI subtree and shows it in the current language at once.
    static void AddObserver(Toolkit::GComponent* root);
    static void RefreshDefaultFont();
    // The next supported language (test tools).
    static void SwitchLanguage_Test();

    // The text of a key in the current language; an empty result and false when missing.
    bool GetTextByKey(std::string_view textKey, std::string& result);
    // The text of a result code (keyed by the code's name); falls back to the name.
    bool GetTextByResultCode(ResultCode code, std::string& result);

    // Seams to the SDK and the configuration registry. By default the system language is
    // the desktop's LANG, and the table is read from the "LanguageConfig" file.
    static void SetSysLanguageProvider(SysLanguageProvider provider);
    static void SetConfigProvider(ConfigProvider provider);

    // Registered elements (tests and diagnostics).
    size_t observerCount() const { return _observerDict.size(); }
    bool IsObserved(const Toolkit::GObject* element) const;

    ~LanguageMgr();

  private:
    struct ConfigItem {
        // The language the element shows now ("" until the first refresh).
        std::string currentKey;
        Row config;
        std::weak_ptr<Toolkit::GObject> element;
    };

    LanguageMgr() = default;

    void EnsureTables() {
        if (!_tablesBuilt) InitConfigDict();
    }
    void InitConfigDict();
    const Row* FindRow(std::string_view key) const;
    void RegisterObserver(Toolkit::GComponent* component);
    // True when the element was added now.
    bool Add2ObserverDict(Toolkit::GObject* element, const std::string& rowKey);
    void RemoveObserver(const Toolkit::GObject* element);
    void RefreshText();
    // Shows the current language on one element; false when it already does or cannot.
    bool RefreshItem(ConfigItem& item, const std::string& lang);
    void OnLanguageChanged();

    bool _tablesBuilt = false;
    std::map<std::string, Row, std::less<>> _languageConfig;
    std::map<std::string, std::vector<std::string>, std::less<>> _textKeyList;
    std::map<const Toolkit::GObject*, ConfigItem> _observerDict;
};

}  // namespace Master

/*
 * Keeps the current language key and brings observed text fields and loaders into that language.
 * The key, the providers and the single manager sit in one State that is reset with the world.
 * Table rows are built on first use; AddObserver walks a component tree, copies the matching row
 * to each element it finds and then refreshes. A language change stores the key, sets the default
 * font and only then refreshes the texts. Elements drop out when they leave the stage and come
 * back through their own listeners.
 */
#include "framework/LanguageMgr.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "framework/LanguageConfig.h"
#include "framework/SJsonMeta.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIContext.h"

namespace Master {

namespace {

// Everything static lives for one world; the first use in a world registers the teardown.
struct State {
    // Blank means that no language is chosen yet, and curLanguageKey then picks one.
    std::string languageKey = LanguageMgr::DefaultLanguageKey;
    LanguageMgr::SysLanguageProvider sysLanguage;
    LanguageMgr::ConfigProvider config;
    std::unique_ptr<LanguageMgr> instance;
    bool teardownRegistered = false;
};

State& S() {
    static State state;
    if (!state.teardownRegistered && World::Exists()) {
        state.teardownRegistered = true;
        World::AtDestroy([] {
            // Back to a fresh start; the instance's listeners on elements check for it.
            state.instance.reset();
            // The fresh State also has teardownRegistered false, so the next world registers its
            // own teardown.
            state = State();
        });
    }
    return state;
}

// Owner key of the manager's listeners on observed elements.
const int kObserverTag = 0;

bool IsBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// "pt_BR.UTF-8" -> "pt"; the C locale names no language.
std::string DesktopLanguage() {
    const char* env = std::getenv("LC_ALL");
    if (!env || !*env) env = std::getenv("LANG");
    if (!env) return {};
    std::string code(env);
    code = code.substr(0, code.find_first_of("_.@"));
    if (code == "C" || code == "POSIX") return {};
    return code;
}

const JsonData::LanguageConfig* DefaultTable() {
    // Read once per world from the configuration files when the game sets no provider.
    static std::unique_ptr<JsonData::LanguageConfig> table;
    static bool registered = false;
    if (!table) {
        try {
            table = std::make_unique<JsonData::LanguageConfig>(
                SJsonMeta::Load<JsonData::LanguageConfig>("LanguageConfig"));
        } catch (const ConfigError& e) {
            Util::LogErrorLine(std::string("GameLanguage no language table: ") + e.what());
            // An empty table takes the place of the failed one, so callers get a valid pointer and
            // later calls do not load and log again.
            table = std::make_unique<JsonData::LanguageConfig>();
        }
        if (!registered && World::Exists()) {
            registered = true;
            World::AtDestroy([] {
                table.reset();
                registered = false;
            });
        }
    }
    return table.get();
}

void StoreKey(const std::string& key) {
    if (!Platform::Engine::IsRunning()) return;
    Settings::LanguageKey.SetText(key);
    Platform::Engine::Prefs().Flush();
}

}  // namespace

LanguageMgr::~LanguageMgr() = default;

LanguageMgr& LanguageMgr::Instance() {
    auto& state = S();
    if (!state.instance) state.instance.reset(new LanguageMgr());
    return *state.instance;
}

// Each key here needs a column of the same name in the rows InitConfigDict builds, otherwise
// GetTextByKey and RefreshItem find no text for it.
const LanguageMgr::SupportTypes& LanguageMgr::supportTypes() {
    // The one list of the languages: tools/gen_config.py reads it for the columns of the
    // language table and the language names the gallery shows.
    static const SupportTypes types = {
        {"en", "English"},   {"fr", "Français"}, {"de", "Deutsch"},       {"es", "español"},
        {"pt", "português"}, {"ja", "日本語"},   {"ms", "Bahasa Melayu"}, {"in", "Indonesia"},
    };
    return types;
}

bool LanguageMgr::IsSupported(std::string_view key) {
    const auto& types = supportTypes();
    return std::any_of(types.begin(), types.end(), [key](const auto& t) { return t.first == key; });
}

// Returns a reference into the shared state, which a later switch changes; copy it to keep the old
// value. With a blank key the language is picked once: a system code "PT" becomes "pt" and is
// taken, while "zh" is not in the list and leaves "en".
const std::string& LanguageMgr::curLanguageKey() {
    auto& state = S();
    if (!IsBlank(state.languageKey)) return state.languageKey;

    std::string code = state.sysLanguage ? state.sysLanguage() : DesktopLanguage();
    std::string key = DefaultLanguageKey;
    std::string kind = "Default";
    if (!IsBlank(code)) {
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (IsSupported(code)) {
            key = code;
            kind = "Device";
        }
    }
    // Set before the refresh, since RefreshText calls this method again and a key still blank
    // would recurse without end.
    state.languageKey = key;
    StoreKey(key);
    RefreshDefaultFont();
    Instance().RefreshText();
    Util::LogDebug("GameLanguage First Set --> " + key, "Type=" + kind);
    return state.languageKey;
}

void LanguageMgr::SetCurLanguageKey(const std::string& key) {
    auto& state = S();
    if (key == state.languageKey) return;
    if (!IsSupported(key)) {
        Util::LogErrorLine("GameLanguage This language is not supported: " + key);
        return;
    }
    if (Util::IsLog) Util::LogInfoLine(Util::ToLogMessage("GameLanguage change --> " + key, {}));
    state.languageKey = key;
    StoreKey(key);
    RefreshDefaultFont();
    Instance().RefreshText();
}

std::string LanguageMgr::curLanguageName() {
    const std::string& key = curLanguageKey();
    for (const auto& [k, name] : supportTypes()) {
        if (k == key) return name;
    }
    // Reached when the stored key is not in the list, since InitLanguageKey takes it over
    // unchecked.
    return supportTypes().front().second;
}

void LanguageMgr::InitLanguageKey() {
    S().languageKey = Platform::Engine::IsRunning() ? Settings::LanguageKey.GetText() : "";
}

void LanguageMgr::RefreshDefaultFont() {
    // The stored key as it is: choosing one here would refresh texts before their font.
    Toolkit::UIContext::SetDefaultFont(S().languageKey == "ja" ? JapaneseFont : DefaultFont);
}

void LanguageMgr::SwitchLanguage_Test() {
    const auto& types = supportTypes();
    const std::string current = curLanguageKey();
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i].first == current) {
            // The remainder wraps from the last entry, index 7, to 0, so "in" is followed by "en".
            SetCurLanguageKey(types[(i + 1) % types.size()].first);
            return;
        }
    }
}

void LanguageMgr::SetSysLanguageProvider(SysLanguageProvider provider) {
    S().sysLanguage = std::move(provider);
}

// Elements observed already keep the row copied when they were registered; a new table reaches
// them only through a new registration.
void LanguageMgr::SetConfigProvider(ConfigProvider provider) {
    auto& state = S();
    state.config = std::move(provider);
    // A new table source: rebuild the tables on next use.
    if (state.instance) state.instance->_tablesBuilt = false;
}

void LanguageMgr::InitConfigDict() {
    _languageConfig.clear();
    _textKeyList.clear();
    // Marked as built before the table is fetched, so a provider that returns null is not asked
    // again at every lookup.
    _tablesBuilt = true;
    auto& state = S();
    const JsonData::LanguageConfig* table = state.config ? state.config() : DefaultTable();
    if (!table) return;
    for (const auto& [rowName, item] : table->dict) {
        const std::string& k = item.textKey;
        if (IsBlank(k)) continue;
        // The first dot splits component from child path: "Login.panel.title" is listed under
        // "Login", to be found there as "panel.title". A key without a dot, or with nothing after
        // it, gets a row but no listing.
        auto dot = k.find('.');
        if (dot != std::string::npos && dot + 1 != k.size()) {
            auto& keys = _textKeyList[k.substr(0, dot)];
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
        }
        // Rows go by textKey, not by the row name of the table; of two rows with the same textKey
        // the later one in dict order wins.
        _languageConfig[k] = Row{{"textKey", item.textKey}, {"en", item.en}, {"fr", item.fr},
                                 {"de", item.de},           {"es", item.es}, {"pt", item.pt},
                                 {"ja", item.ja},           {"ms", item.ms}, {"in", item.in}};
    }
}

const LanguageMgr::Row* LanguageMgr::FindRow(std::string_view key) const {
    auto it = _languageConfig.find(key);
    return it == _languageConfig.end() ? nullptr : &it->second;
}

// textKey must not point into result, which is cleared before the key is read. An empty text in
// the table still counts as found and returns true.
bool LanguageMgr::GetTextByKey(std::string_view textKey, std::string& result) {
    result.clear();
    if (IsBlank(textKey)) return false;
    EnsureTables();
    const Row* row = FindRow(textKey);
    if (!row) return false;
    auto own = row->find("textKey");
    if (own == row->end() || own->second != textKey) return false;
    auto text = row->find(curLanguageKey());
    if (text == row->end()) return false;
    result = text->second;
    return true;
}

bool LanguageMgr::GetTextByResultCode(ResultCode code, std::string& result) {
    EnsureTables();
    std::string_view name = ResultCodes::Name(code);
    if (GetTextByKey(name, result)) return true;
    result = std::string(name);
    return false;
}

// An expired entry counts as not observed: the map goes by address, and a new element may have got
// the address of a dead one.
bool LanguageMgr::IsObserved(const Toolkit::GObject* element) const {
    auto it = _observerDict.find(element);
    return it != _observerDict.end() && !it->second.element.expired();
}

void LanguageMgr::AddObserver(Toolkit::GComponent* root) {
    if (!root || root->disposed()) return;
    auto& mgr = Instance();
    mgr.EnsureTables();
    mgr.RegisterObserver(root);
    mgr.RefreshText();
}

// Dotted keys come first and take text fields by their path; the walk below then skips those and
// matches the remaining children by their own text or URL.
void LanguageMgr::RegisterObserver(Toolkit::GComponent* component) {
    if (!component || component->disposed()) return;
    auto list = _textKeyList.find(component->name());
    if (list != _textKeyList.end()) {
        for (const std::string& key : list->second) {
            auto dot = key.find('.');
            if (dot == std::string::npos || dot + 1 == key.size()) continue;
            Toolkit::GObject* child =
                component->GetChildByPath(std::string_view(key).substr(dot + 1));
            if (child && child->asTextField() && FindRow(key)) Add2ObserverDict(child, key);
        }
    }
    // A copy: registering never changes the tree, but a refresh may run listeners.
    auto children = component->children();
    for (const auto& child : children) {
        if (!child || IsObserved(child.get())) continue;
        if (auto* field = child->asTextField()) {
            // The text itself is the key, so a field whose text was replaced before registering is
            // no longer matched.
            std::string text = field->text();
            if (FindRow(text)) Add2ObserverDict(field, text);
        } else if (auto* loader = child->asLoader()) {
            // A loader showing a component is searched inside; its URL is not looked up as a key.
            if (auto* com = loader->component()) {
                RegisterObserver(com);
            } else {
                std::string url = loader->url();
                if (FindRow(url)) Add2ObserverDict(loader, url);
            }
        } else if (auto* com = child->asCom()) {
            RegisterObserver(com);
        }
    }
}

// Adds the element with its own copy of the row and an empty language, so that the next
// RefreshItem sets the text. As map key the raw pointer is only compared, never followed; the weak
// one tells whether the element still lives.
bool LanguageMgr::Add2ObserverDict(Toolkit::GObject* element, const std::string& rowKey) {
    if (!element || element->disposed() || IsObserved(element)) return false;
    const Row* row = FindRow(rowKey);
    if (!row) return false;
    _observerDict[element] = ConfigItem{"", *row, element->weak_from_this()};

    // One pair of stage listeners per element, however often it comes and goes.
    element->OffOwner(&kObserverTag);
    element->On(
        Toolkit::EventType::RemovedFromStage,
        [element](Toolkit::EventContext&) {
            auto& state = S();
            if (!state.instance) return;
            Util::LogDebug("Add2TestDict Remove From TestDict", element->name());
            state.instance->RemoveObserver(element);
        },
        &kObserverTag);
    element->On(
        Toolkit::EventType::AddedToStage,
        [element, rowKey](Toolkit::EventContext&) {
            auto& state = S();
            if (!state.instance) return;
            auto& mgr = *state.instance;
            // Back on the stage: registered again and shown in the language of now, which
            // may have changed while it was away.
            if (mgr.Add2ObserverDict(element, rowKey)) {
                mgr.RefreshItem(mgr._observerDict[element], curLanguageKey());
            }
        },
        &kObserverTag);
    return true;
}

void LanguageMgr::RemoveObserver(const Toolkit::GObject* element) {
    _observerDict.erase(element);
}

// The locked pointer keeps the element alive while the setters run. A text that code set after the
// last refresh stays until the language changes, since an element already marked with lang is left
// alone.
bool LanguageMgr::RefreshItem(ConfigItem& item, const std::string& lang) {
    auto element = item.element.lock();
    if (!element || element->disposed()) return false;
    if (item.currentKey == lang) return false;
    auto text = item.config.find(lang);
    if (text == item.config.end()) return false;
    Util::LogDebug("RefreshText", element->name());
    if (element->asTextField()) {
        // Marked before the setter, so a refresh started from inside SetText finds this element
        // done.
        item.currentKey = lang;
        element->SetText(text->second);
    } else if (auto* loader = element->asLoader()) {
        item.currentKey = lang;
        loader->SetURL(text->second);
    }
    return true;
}

void LanguageMgr::RefreshText() {
    // A copy, so one pass uses one language throughout. If no language was chosen, this call picks
    // one and runs a whole refresh of its own first.
    const std::string lang = curLanguageKey();
    for (auto it = _observerDict.begin(); it != _observerDict.end();) {
        // Elements that died off the stage never said goodbye.
        if (it->second.element.expired()) {
            it = _observerDict.erase(it);
            continue;
        }
        RefreshItem(it->second, lang);
        ++it;
    }
}

void LanguageMgr::OnLanguageChanged() {
    RefreshDefaultFont();
    RefreshText();
}

}  // namespace Master

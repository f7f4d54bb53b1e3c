/*
 * Turns the steps of a scenario into calls on the running app: input becomes events sent to the
 * headless host, and time passes through that host too. A tap takes two calls: FindTarget yields a
 * point in stage coordinates, and Touch sends a phase at that point. Steps that can fail report it
 * in their result and leave the reason in `why` for the caller. Quit saves and raises a flag; it
 * ends nothing by itself, so whoever runs the frames has to look at quit().
 */
#include "app/AppScenarioHost.h"

#include <vector>

#include "app/StateDump.h"
#include "app/UiHost.h"
#include "framework/SDialogManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Screenshot.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "sdk/SdkMgr.h"
#include "sdk/imp/SdkDefaultProxy.h"

namespace App {

namespace {

// Screenshots show the stage on the game's background colour.
constexpr Platform::Color kClear{252, 238, 214, 255};

// The object and every parent up to the stage are shown.
bool Shown(const Toolkit::GObject& object) {
    // The walk starts at the object itself, so one hidden ancestor is enough to hide it. The stage
    // test is separate because a detached tree can have every object visible and still not be on
    // the screen.
    for (const Toolkit::GObject* o = &object; o != nullptr; o = o->displayParent()) {
        if (!o->internalVisible()) return false;
    }
    return object.onStage();
}

}  // namespace

AppScenarioHost::AppScenarioHost(Platform::HeadlessHost& headless, UiHost& ui,
                                 const ScopeTable& scopes, Hooks hooks)
    : headless_(headless), ui_(ui), scopes_(scopes), hooks_(std::move(hooks)) {}

void AppScenarioHost::RunSeconds(double seconds) {
    headless_.RunSeconds(seconds);
}

// Resolves the scope to a root, finds the path below it, settles the layout, then refuses a target
// that is hidden, off the screen or clipped away. The order matters: positions read before the
// layout is settled could be stale.
std::optional<Platform::Vec2> AppScenarioHost::FindTarget(const std::string& scope,
                                                          const std::string& path,
                                                          std::string& why) {
    Toolkit::GComponent* root = scopes_.Resolve(scope, why);
    if (root == nullptr) return std::nullopt;
    Toolkit::GObject* target = ScopeTable::FindChild(*root, path, why);
    if (target == nullptr) {
        why += " in " + scope;
        return std::nullopt;
    }
    // Lists lay out their items at the next frame: a tap before it must find them placed.
    std::vector<Toolkit::GComponent*> parents;
    for (Toolkit::GComponent* p = target->parent(); p != nullptr; p = p->parent())
        parents.push_back(p);
    // `parents` runs from the innermost outwards, so the reverse walk settles the outer containers
    // before those inside them.
    for (auto it = parents.rbegin(); it != parents.rend(); ++it)
        (*it)->EnsureBoundsCorrect();
    if (!Shown(*target)) {
        why = "'" + path + "' is not shown";
        return std::nullopt;
    }
    // The centre is taken in the target's own coordinates, then mapped to the stage: a target of
    // 100 by 40 starts from (50, 20).
    Platform::Vec2 centre = target->LocalToGlobal({target->width() / 2, target->height() / 2});
    const Toolkit::GRoot& stage = ui_.stage();
    // The right and bottom edges are exclusive: on a stage 750 wide, x = 749 passes and x = 750
    // does not.
    if (centre.x < 0 || centre.y < 0 || centre.x >= stage.width() || centre.y >= stage.height()) {
        why = "'" + path + "' lies off the screen";
        return std::nullopt;
    }
    // A list shows its rows through its own box: a row scrolled out of it takes no touches.
    for (Toolkit::GComponent* p : parents) {
        // A parent that does not clip can show children beyond its box, so its bounds say nothing
        // about the target.
        if (!p->clipChildren()) continue;
        // Mapped back into the parent's own space, where its box starts at (0, 0) wherever it
        // stands on the stage.
        const Platform::Vec2 local = p->GlobalToLocal(centre);
        if (local.x < 0 || local.y < 0 || local.x >= p->width() || local.y >= p->height()) {
            why = "'" + path + "' lies outside the view of '" + p->name() + "'";
            return std::nullopt;
        }
    }
    return centre;
}

void AppScenarioHost::Touch(TouchPhase phase, Platform::Vec2 at) {
    Platform::InputEvent event;
    event.kind = phase == TouchPhase::Down   ? Platform::InputEvent::Kind::TouchBegin
                 : phase == TouchPhase::Move ? Platform::InputEvent::Kind::TouchMove
                                             : Platform::InputEvent::Kind::TouchEnd;
    event.touchId = 0;  // the mouse
    event.position = at;
    headless_.Send(event);
}

// Tries the fixed names, then F1 to F12, then a single character. Names match by exact case, so
// "escape" is unknown.
std::optional<int> AppScenarioHost::KeyCode(const std::string& name) {
    namespace K = Platform::Key;
    const std::pair<const char*, int> named[] = {
        {"Backspace", K::Backspace}, {"Tab", K::Tab},       {"Return", K::Return},
        {"Enter", K::Return},        {"Escape", K::Escape}, {"Delete", K::Delete},
        {"Left", K::Left},           {"Right", K::Right},   {"Up", K::Up},
        {"Down", K::Down},           {"Home", K::Home},     {"End", K::End},
        {"Back", K::Back},           {"Space", ' '}};
    for (const auto& [n, code] : named) {
        if (name == n) return code;
    }
    // Needs at least one character after the F, so a lone "F" falls through to the letter below.
    // "F12" builds n = 1, then 12, and gives F1 + 11; "F0" and "F13" are refused.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return std::nullopt;
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 12) return K::F1 + n - 1;
        return std::nullopt;
    }
    // One printable character: its lower-case code, as the window reports it.
    if (name.size() == 1 && name[0] > ' ' && name[0] < 127) {
        char c = name[0];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return c;
    }
    return std::nullopt;
}

bool AppScenarioHost::Key(const std::string& key, std::string& why) {
    auto code = KeyCode(key);
    if (!code) {
        why =
            "unknown key (names: Escape, Back, Return, Backspace, Tab, Delete, Left, Right, Up, "
            "Down, Home, End, Space, F1..F12, or one character)";
        return false;
    }
    Platform::InputEvent down;
    down.kind = Platform::InputEvent::Kind::KeyDown;
    down.keyCode = *code;
    headless_.Send(down);
    // A printable key also types its character, as in the window.
    if (*code == ' ' || (key.size() == 1 && *code < 127)) {
        Platform::InputEvent text;
        text.kind = Platform::InputEvent::Kind::TextInput;
        // The text keeps the case of the script while the key code does not: "A" presses the code
        // of 'a' and types "A". Named keys other than Space fail the length test above and type
        // nothing.
        text.text = *code == ' ' ? std::string(" ") : key;
        headless_.Send(text);
    }
    return true;
}

void AppScenarioHost::Background(double seconds) {
    // As the window host does: save on the way out, then pause while the wall clock moves.
    if (hooks_.save) hooks_.save();
    headless_.Background(seconds);
}

bool AppScenarioHost::Screenshot(const std::filesystem::path& file, std::string& why) {
    // Draws a fresh frame first, so the picture shows the stage as it is now.
    ui_.DrawFrame(kClear);
    return Platform::Screenshot::Save(ui_.renderer(), file, why);
}

bool AppScenarioHost::Remote(const std::string& key, const std::string& value, std::string& why) {
    // Null in two cases, both refused with the same reason: there is no SdkMgr yet, or its
    // implementation is not an SdkDefaultProxy.
    auto* stub =
        Sdk::SdkMgr::HasInstance()
            ? dynamic_cast<Sdk::imp::SdkDefaultProxy*>(Sdk::SdkMgr::Instance().implementation())
            : nullptr;
    if (stub == nullptr) {
        why = "remote values change only with the desktop SDK, once the game has started it";
        return false;
    }
    try {
        // Check runs before the change, so a pair it refuses by throwing never reaches the stub.
        // Only RemoteValues::Error becomes a refusal; other exceptions pass through to the caller.
        stub->ChangeRemoteValue(Sdk::imp::RemoteValues::Check(key, value));
    } catch (const Sdk::imp::RemoteValues::Error& e) {
        why = e.what();
        return false;
    }
    return true;
}

std::string AppScenarioHost::Dump() {
    StateDump::Scene scene;
    scene.wallClock = Platform::Engine::Clock().WallClock();
    scene.gameTime = Platform::Engine::Clock().time();
    if (hooks_.sceneName) scene.name = hooks_.sceneName();
    scene.dialogs = Master::SDialogManager::instance().openDialogNames();
    return StateDump::Make(scene, Platform::Engine::Prefs());
}

void AppScenarioHost::Quit() {
    if (quit_) return;
    // Set before saving, so a second Quit, even one made from inside the save hook, returns at
    // once.
    quit_ = true;
    if (hooks_.save) hooks_.save();
}

}  // namespace App

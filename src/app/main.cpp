/*
 * Turns the command line into one of four runs: a balance simulation, a save export or import, a
 * headless game or a windowed one. main deals with them in that order and returns early on bad
 * options, before a world exists. Both game runs follow the same path: hold the save folder's
 * lock, apply a staged save, create the world, build the UI host and screens in an inner block,
 * run, then destroy the world. Exceptions from them end in main, which destroys the world and
 * picks the message and exit code.
 */
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/AppScenarioHost.h"
#include "app/CommandLine.h"
#include "app/GalleryScreen.h"
#include "app/GameScenes.h"
#include "app/SaveTransferCommand.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/ScopeTable.h"
#include "app/UiHost.h"
#include "framework/SDataManager.h"
#include "framework/SJsonMeta.h"
#include "framework/World.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/FontTable.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/engine/WindowHost.h"
#include "platform/engine/WindowPlacement.h"
#include "platform/prefs/InstanceLock.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/PackageError.h"
#include "sdk/SdkMgr.h"
#include "sdk/imp/RemoteValues.h"
#include "sdk/imp/SdkDefaultProxy.h"
#if MEWVALE_WITH_JNI
#include "sdk/imp/DesktopJavaSdk.h"
#endif
#include "features/transfer/SaveTransfer.h"
#include "shell/GameModules.h"
#include "shell/Player.h"
#include "sim/BalanceCommand.h"

namespace {

// Exit codes a player may meet besides 0 (closed normally), 1 (the game cannot start) and 2 (a
// scenario script that stops).
constexpr int kExitSaveInUse = 3;
constexpr int kExitSaveNotWritable = 4;

int64_t NowUnix() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The X client libraries, D-Bus and the GL driver keep some of what they allocate for the
// whole process; sanitizer builds do not report it as the game's leak.
class LeakCheckOff {
  public:
#if defined(__SANITIZE_ADDRESS__)
    // Allocations made on this thread until the matching __lsan_enable are left out of the leak
    // report; the object's scope keeps the pair balanced.
    LeakCheckOff() {
        __lsan_disable();
    }
    ~LeakCheckOff() {
        __lsan_enable();
    }
#endif
};

// Filled by main and passed on to RunHeadless or RunWindow; the window run uses only gallery.
struct RunOptions {
    bool gallery = false;
    // --sdk java: the simulator lives in real time, so headless game time follows the wall.
    bool paced = false;
    std::optional<std::filesystem::path> script;
    std::filesystem::path shots;
};

// What the app shows: the game (loading screen, then the main screen) or the gallery.
class Screens {
  public:
    // Exactly one of gallery_ and game_ is made here, and sceneName() relies on it: with no
    // gallery it dereferences game_ unchecked.
    Screens(App::UiHost& ui, bool gallery) {
        if (gallery) {
            Player::instance().CheckInit();
            gallery_ = std::make_unique<App::GalleryScreen>(ui.stage());
            // The lambda looks up the root at each call and holds this, so a Screens object must
            // stay where it was built.
            scopes_.Register("Gallery", [this] { return &gallery_->root(); });
        } else {
            game_ = std::make_unique<App::GameScenes>(ui.stage());
            App::GameScenes::RegisterScopes(scopes_);
            game_->Start();
        }
    }
    const App::ScopeTable& scopes() const { return scopes_; }
    std::string sceneName() const { return gallery_ ? "Gallery" : game_->sceneName(); }

  private:
    // Declared first, so it is destroyed last, after the screen that its entries refer to.
    App::ScopeTable scopes_;
    std::unique_ptr<App::GalleryScreen> gallery_;
    std::unique_ptr<App::GameScenes> game_;
};

// The save folder for this process alone, or the exit code when another game holds it (or
// it cannot be made). A second game over the same saves would write over the first one's.
std::variant<Platform::InstanceLock, int> HoldSaveFolder(const std::filesystem::path& dataDir) {
    // Two failures are kept apart: an empty result means another process holds the lock, a
    // filesystem_error means the folder cannot be made or written. On success the lock moves to
    // the caller and lasts as long as the caller's variant.
    try {
        if (auto lock = Platform::InstanceLock::TryAcquire(dataDir)) return std::move(*lock);
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "mewvale: the saved game's folder cannot be written: " << e.what() << "\n";
        return kExitSaveNotWritable;
    }
    std::cerr << "mewvale: the game is already running over " << dataDir.string()
              << "; close it first\n";
    return kExitSaveInUse;
}

// A save code the player chose in the last run loads before the game opens its store.
void LoadStagedSave(const std::filesystem::path& dataDir, int64_t now) {
    // Callers hold the folder's lock and have not yet created the world, as the save would
    // otherwise change under an open store. A returned note is only printed; the start goes on.
    if (auto note = Presenter::SaveTransfer::ApplyStaged(dataDir, now)) {
        std::cerr << "mewvale: " << *note << "\n";
    }
}

// The script's text, or nothing with the reason on stderr.
std::optional<App::ScenarioScript> ReadScript(const std::filesystem::path& file) {
    std::error_code ec;
    // Checked before opening because on Linux a directory can open as a stream and then fail only
    // when read. With the error_code overload a missing path gives false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        std::cerr << "mewvale: the script " << file.string() << " is not a file\n";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "mewvale: cannot read the script " << file.string() << "\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return App::ScenarioScript::Parse(text.str());
    } catch (const App::ScenarioScript::Error& e) {
        std::cerr << "scenario: " << file.string() << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

// Runs without a window, either a script or a number of seconds, and returns the script's code or
// 0. The options are a copy, so the clock start and seed filled in here do not reach main.
int RunHeadless(Master::World::Options options, std::optional<int64_t> clockStart, double seconds,
                const RunOptions& run) {
    // A bad script is refused before anything is touched.
    std::optional<App::ScenarioScript> script;
    if (run.script) {
        script = ReadScript(*run.script);
        if (!script) return App::ScenarioRunner::kScriptError;
    }
    // Stays in scope to the end of the function, so on a normal run the lock is released only
    // after World::Destroy.
    auto held = HoldSaveFolder(options.dataDir);
    if (const int* code = std::get_if<int>(&held)) return *code;
    // Headless runs never wait for real time: the wall clock is virtual, from the given
    // start or from now.
    options.virtualClockStart = clockStart ? *clockStart : NowUnix();
    LoadStagedSave(options.dataDir, *options.virtualClockStart);
    // Without a given seed the clock's start serves as one: a start of 1700000000 gives seed
    // 1700000000, so runs with the same start also share their seed.
    if (!options.seed) options.seed = static_cast<uint64_t>(*options.virtualClockStart);
    Master::World::Create(options);
    int code = 0;
    {
        // This block ends the screens, the UI host, the renderer and the host, in that order,
        // before World::Destroy; the host is built on the world's frame loop and clock and must
        // not outlive them.
        Platform::HeadlessHost host(Master::World::frameLoop(), *Master::World::virtualClock());
        host.SetPacedToWallClock(run.paced);
        Platform::SoftwareRenderer renderer(static_cast<int>(Toolkit::GRoot::kDesignWidth),
                                            static_cast<int>(Toolkit::GRoot::kDesignHeight));
        App::UiHost ui(renderer, options.resourceDir);
        Screens screens(ui, run.gallery);
        host.SetInputSink(&ui);
        if (script) {
            App::AppScenarioHost::Hooks hooks;
            hooks.sceneName = [&screens] { return screens.sceneName(); };
            hooks.save = [] { Master::SDataManager::SaveAllAndFlush(); };
            App::AppScenarioHost scenario(host, ui, screens.scopes(), std::move(hooks));
            App::ScenarioRunner runner(scenario, run.shots, std::cout, std::cerr);
            code = runner.Run(*script);
        } else {
            long frames = host.RunSeconds(seconds);
            Master::SDataManager::SaveAllAndFlush();
            Platform::Log::Info("mewvale: ran " + std::to_string(frames) + " frames headless");
        }
        // Detached by hand because ui is destroyed before host.
        host.SetInputSink(nullptr);
    }
    Master::World::Destroy();
    return code;
}

int RunWindow(Master::World::Options options, std::optional<double> seconds,
              const RunOptions& run) {
    // The window first: without a display nothing else is touched.
    // The display's libraries allocate while the window is open (the GL driver on its first
    // frames too).
    [[maybe_unused]] LeakCheckOff displayLibraries;
    // Declared outside the try block because it must outlive the UI host, which draws through its
    // renderer, and the world, which is destroyed first.
    std::unique_ptr<Platform::WindowHost> window;
    try {
        Platform::WindowHost::Options windowOptions;
        windowOptions.placementFile = options.dataDir / Platform::WindowPlacement::kFileName;
        windowOptions.iconFile = options.resourceDir / "icon.png";
        window = std::make_unique<Platform::WindowHost>(windowOptions);
    } catch (const Platform::HostError& e) {
        std::cerr
            << "mewvale: " << e.what() << "\n"
            << "mewvale: the game needs a display for its window; --headless runs without one\n";
        return 1;
    }
    auto held = HoldSaveFolder(options.dataDir);
    if (const int* code = std::get_if<int>(&held)) return *code;
    LoadStagedSave(options.dataDir, NowUnix());
    // Set only for window runs; RunHeadless leaves the option as it was passed.
    options.audio = true;
    if (!options.seed) options.seed = static_cast<uint64_t>(NowUnix());
    Master::World::Create(options);
    {
        App::UiHost ui(window->renderer(), options.resourceDir);
        Screens screens(ui, run.gallery);
        window->SetInputSink(&ui);
        window->SetClearColor(Platform::Color{252, 238, 214, 255});
        // Draw neither begins nor ends a frame, unlike DrawFrame, so this handler depends on being
        // called inside one.
        window->SetDrawHandler([&ui](Platform::Renderer&) { ui.Draw(); });
        // The game may end itself (declining the privacy agreement on Android).
        Platform::Application::SetQuitHandler([&window] { window->RequestQuit(); });
        // Closing the window or leaving for the background never loses progress.
        window->SetSaveHandler([] { Master::SDataManager::SaveAllAndFlush(); });
        window->Run(Master::World::frameLoop(), seconds);
        // The quit and draw handlers hold references to the window and ui, so they are cleared
        // while both still exist. The save handler captures nothing and can stay.
        Platform::Application::SetQuitHandler({});
        window->SetDrawHandler({});
        window->SetInputSink(nullptr);
    }
    Master::World::Destroy();
    window.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Done before the arguments are read, so whichever run is chosen has the modules installed.
    GameModules::Install();
    auto parsed = App::CommandLine::Parse(argc, argv);
    // An int means parsing has already settled the exit code and there is nothing to run.
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const App::CommandLine& line = std::get<App::CommandLine>(parsed);
    RunOptions run;
    run.gallery = line.gallery;
    // A simulation wins over the script, SDK and save options, which are not looked at on this
    // path, and main locks no save folder for it.
    if (!line.simulate.empty()) {
        Platform::Log::SetQuiet(!line.verbose);
        Sim::BalanceCommand::Request request;
        request.span = line.simulate;
        request.profile = line.profile;
        request.outDir = line.simOut;
        request.resourceDir = Platform::DataFolder::Resources();
        if (line.seed) request.seed = *line.seed;
        try {
            return Sim::BalanceCommand::Run(request, std::cout, std::cerr);
        } catch (const std::exception& e) {
            std::cerr << "mewvale: simulation stopped: " << e.what() << "\n";
            return 1;
        }
    }
    if (!line.script.empty()) run.script = std::filesystem::path(line.script);
    run.shots = line.shots;
    if (run.script && !line.headless) {
        std::cerr << "mewvale: --script runs headless only; add --headless\n";
        return 1;
    }

    // A player's terminal shows only what needs attention.
    Platform::Log::SetQuiet(!line.verbose);
    if (!line.verbose)
        std::cerr << "mewvale: the log shows warnings and errors only; --verbose shows more\n";
    if (line.sdk == "java" && !line.remote.empty()) {
        std::cerr << "mewvale: --remote sets the desktop stub's values; the Java SDK simulator "
                     "has its own\n";
        return 1;
    }
    Sdk::imp::SdkDefaultProxy::SetLaunchLogSwitch(line.testMode);
    // A bad file stops the start before anything is touched.
    if (!line.remote.empty()) {
        try {
            Sdk::imp::SdkDefaultProxy::SetLaunchRemoteValues(
                Sdk::imp::RemoteValues::FromFile(line.remote));
        } catch (const Sdk::imp::RemoteValues::Error& e) {
            std::cerr << "mewvale: bad remote values: " << e.what() << "\n";
            return 1;
        }
    }

    if (line.sdk == "java") {
#if MEWVALE_WITH_JNI
        // Built-in settings go in first and the user's pairs after, so an --sdk-option may replace
        // log or ntpStart. The clock's start is multiplied by 1000: 1700000000 is passed as
        // 1700000000000.
        std::map<std::string, std::string> settings;
        settings["log"] = line.testMode ? "true" : "false";
        // Network time starts where the headless clock does.
        if (line.headless && line.clockStart)
            settings["ntpStart"] = std::to_string(*line.clockStart * 1000);
        for (const auto& option : line.sdkOptions) {
            // Split at the first '=' only: a=b=c sets a to b=c and a= sets an empty value, while
            // =b and a bare a are refused.
            const auto eq = option.find('=');
            if (eq == std::string::npos || eq == 0) {
                std::cerr << "mewvale: --sdk-option takes NAME=VALUE, not '" << option << "'\n";
                return 1;
            }
            settings[option.substr(0, eq)] = option.substr(eq + 1);
        }
        try {
            Sdk::imp::DesktopJavaSdk::Start(Platform::DataFolder::Resources(), settings);
        } catch (const std::exception& e) {
            std::cerr << "mewvale: --sdk java: " << e.what() << "\n";
            return 1;
        }
        Sdk::SdkMgr::SetLaunchImplementation(&Sdk::imp::DesktopJavaSdk::CreateBridge);
        run.paced = true;
#else
        std::cerr << "mewvale: --sdk java: this build has no Java bridge (no JDK was found when "
                     "it was configured; install openjdk-17-jdk-headless and build again)\n";
        return 1;
#endif
    } else if (!line.sdkOptions.empty()) {
        std::cerr << "mewvale: --sdk-option is for --sdk java\n";
        return 1;
    }

    // Handled after the option checks and before main creates a world. If both options are set,
    // the export runs and the import is ignored.
    if (!line.exportSave.empty() || !line.importSave.empty()) {
        const std::filesystem::path folder = line.dataDir.empty()
                                                 ? Platform::DataFolder::Default()
                                                 : std::filesystem::path(line.dataDir);
        // The running game would write over an imported save: one at a time.
        auto held = HoldSaveFolder(folder);
        if (const int* code = std::get_if<int>(&held)) return *code;
        try {
            return line.exportSave.empty()
                       ? App::SaveTransferCommand::Import(folder, line.importSave)
                       : App::SaveTransferCommand::Export(folder, line.exportSave);
        } catch (const Platform::PrefsError& e) {
            std::cerr << "mewvale: cannot open the saved game: " << e.what() << "\n";
            return 1;
        }
    }

    try {
        Master::World::Options options;
        options.dataDir = line.dataDir.empty() ? Platform::DataFolder::Default()
                                               : std::filesystem::path(line.dataDir);
        options.resourceDir = Platform::DataFolder::Resources();
        options.seed = line.seed;
        // A headless run with neither a script nor a length lasts 3 seconds; a window run gets the
        // optional value as it is.
        if (line.headless)
            return RunHeadless(options, line.clockStart, line.seconds.value_or(3.0), run);
        const int code = RunWindow(options, line.seconds, run);
        // A save code chosen in the game loads at the next start: the game starts again.
        if (code == 0 && Platform::Application::TakeRestartRequest()) {
            // RunWindow has returned, so its world and its hold on the folder are gone, and the
            // new process can lock the folder and apply the staged save. On success execv does not
            // return; argv repeats the same options, and /proc/self/exe finds the binary whatever
            // argv[0] says. The lines after it run only on failure.
            execv("/proc/self/exe", argv);
            std::cerr << "mewvale: cannot start again (" << std::strerror(errno)
                      << "); the chosen save loads at the next start\n";
        }
        return code;
    } catch (const Toolkit::PackageError& e) {
        // Handlers go from specific to general, with std::exception last, and those without a
        // return fall through to the shared World::Destroy and exit code 1.
        std::cerr << "mewvale: bad UI package: " << e.what() << "\n";
    } catch (const Platform::FontTableError& e) {
        std::cerr << "mewvale: no fonts: " << e.what() << "\n";
    } catch (const Master::ConfigError& e) {
        std::cerr << "mewvale: cannot start: " << e.what() << "\n";
    } catch (const Platform::PrefsError& e) {
        // The exception skipped the Destroy at the end of RunHeadless or RunWindow, and each case
        // below returns, so the world has to be destroyed here.
        Master::World::Destroy();
        using Kind = Platform::PrefsError::Kind;
        // Busy shares its exit code with a folder held by another game, and Disk and ReadOnly
        // share theirs with a folder that cannot be made; other kinds give 1.
        switch (e.kind()) {
            case Kind::Busy:
                std::cerr << "mewvale: the saved game is locked by another program (" << e.what()
                          << "); the save is kept as it was; close that program and start again\n";
                return kExitSaveInUse;
            case Kind::Disk:
                std::cerr << "mewvale: the saved game cannot be written, the disk is full or "
                             "failing ("
                          << e.what()
                          << "); the save is kept as it was last written; free some space and "
                             "start again\n";
                return kExitSaveNotWritable;
            case Kind::ReadOnly:
                std::cerr << "mewvale: the saved game's folder cannot be written (" << e.what()
                          << "); the save is kept as it was last written\n";
                return kExitSaveNotWritable;
            default:
                std::cerr << "mewvale: cannot open the saved game: " << e.what() << "\n";
                return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "mewvale: " << e.what() << "\n";
    }
    Master::World::Destroy();
    return 1;
}

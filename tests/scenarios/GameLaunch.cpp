/*
 * Runs the game binary as a child process and turns what it leaves behind into a result. The
 * options become an argument list and an environment, the child writes stdout and stderr to files
 * in the work folder, and the parent polls until it exits or the time limit passes. Only then are
 * the files read back and stdout split into JSON dumps. Because the output goes to files and not
 * pipes, a talkative child cannot block on a full pipe while the parent is only waiting.
 */
#include "scenarios/GameLaunch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace Mewvale::Scenarios {

namespace {

// A file that cannot be opened yields an empty string, not an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A run is seconds long; a hung child is ended so the suite does not hang with it.
constexpr auto kHangGuard = std::chrono::minutes(4);

// This process's environment with the changes applied.
std::vector<std::string> ChildEnvironment(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry(*e);
        // An inherited "LANG=C" is compared as "LANG". A match drops the whole entry, so the old
        // value does not sit beside the new one.
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& change : changes)
            changed = changed || change.first == name;
        if (!changed) env.push_back(std::move(entry));
    }
    for (const auto& [name, value] : changes) {
        // A change without a value adds nothing here, and since the loop above dropped the
        // inherited entry, the variable is gone for the child.
        if (value) env.push_back(name + "=" + *value);
    }
    return env;
}

}  // namespace

GameLaunch::Result GameLaunch::Run(const Options& options) {
    std::filesystem::create_directories(options.workDir);
    const std::filesystem::path outFile = options.workDir / "stdout.txt";
    const std::filesystem::path errFile = options.workDir / "stderr.txt";

    std::vector<std::string> args = {MEWVALE_GAME_BINARY, "--seed", std::to_string(options.seed)};
    if (options.headless)
        args.insert(args.end(), {"--headless", "--clock", std::to_string(options.clock)});
    if (!options.dataDir.empty()) args.insert(args.end(), {"--data-dir", options.dataDir.string()});
    if (options.script.empty()) {
        args.insert(args.end(), {"--seconds", std::to_string(options.seconds)});
    } else {
        args.insert(args.end(), {"--script", options.script.string()});
    }
    args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
    // These pointers refer to the strings inside args, so args must not grow or change from here
    // until the spawn. The closing null marks the end of the list; envp follows the same rules.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    auto changes = options.environment;
    // A window loads the GL driver's libraries, and the leak checker of this compiler's
    // sanitizer runtime can crash reading their dynamic thread-local storage at exit (a fault
    // of the runtime, not of the game). Windowed runs check everything but leaks; headless runs,
    // which play the same game, keep the leak check.
    if (!options.headless) {
        // Any entry of the caller counts, even one without a value. Otherwise the default added
        // here also replaces an ASAN_OPTIONS inherited from this process.
        const bool callerSet = std::any_of(changes.begin(), changes.end(),
                                           [](const auto& c) { return c.first == "ASAN_OPTIONS"; });
        if (!callerSet) changes.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
    }
    std::vector<std::string> env = ChildEnvironment(changes);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Result result;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself. The exit code keeps its initial -1 and no
    // output is read.
    if (spawned != 0) {
        result.err = "cannot start " + args[0] + ": " + std::to_string(spawned);
        return result;
    }

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie remains; status is then
            // overwritten with the marker for a forced end.
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal fails WIFEXITED and also keeps -1.
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    result.dumps = ParseDumps(result.out, result.strayOutput);
    return result;
}

std::vector<nlohmann::json> GameLaunch::ParseDumps(const std::string& out, std::string& bad) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // With exceptions off, bad text comes back as a discarded value. A line such as "5" parses
        // but is no object, so it counts as stray too.
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            if (bad.empty()) bad = line;
            continue;
        }
        dumps.push_back(std::move(parsed));
    }
    return dumps;
}

}  // namespace Mewvale::Scenarios

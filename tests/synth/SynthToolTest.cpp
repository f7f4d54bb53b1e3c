/*
 * Runs the synth command-line tool as a child process and checks its exit code, error text and
 * output files. Each test works in a randomly named temporary folder that the fixture creates and
 * removes: it writes a recipe there, runs the tool on it and looks at what is left on disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

// The tool as the build runs it, on recipes in a folder of the test's own.
class SynthToolTest : public ::testing::Test {
  protected:
    SynthToolTest()
        : dir_(fs::temp_directory_path() /
               ("mewvale-synth-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir_);
    }
    ~SynthToolTest() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the tool opens it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    // Exit code of the tool; what it printed on stderr goes to `errors_`.
    int Run(const fs::path& recipe, const fs::path& out) {
        std::string exe = MEWVALE_SYNTH;
        std::vector<std::string> args = {exe, recipe.string(), out.string()};
        // These pointers lead into the strings of args, which must stay alive and unchanged until
        // the spawn.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        fs::path errFile = dir_ / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns its error number directly; no child was started, so there is nothing
        // to wait for.
        if (rc != 0) return -1;
        int status = 0;
        // Waiting first means the error file is complete when it is read.
        waitpid(pid, &status, 0);
        std::ifstream in(errFile);
        std::ostringstream text;
        text << in.rdbuf();
        errors_ = text.str();
        // A child killed by a signal gives -1, which no exit code equals.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir_;
    std::string errors_;
};

TEST_F(SynthToolTest, WritesTheWavIntoANewFolder) {
    auto recipe = Write("tap.txt", "effect 0.1\ninstrument t\n  osc sine\nend\nat 0 t A5 0.02\n");
    fs::path out = dir_ / "sound" / "tap.wav";
    ASSERT_EQ(Run(recipe, out), 0) << errors_;
    // 0.1 s at 44.1 kHz is 4410 mono samples of two bytes after a 44-byte header.
    EXPECT_EQ(fs::file_size(out), 44u + 4410u * 2u);
    EXPECT_FALSE(fs::exists(dir_ / "sound" / "tap.wav.tmp"));
}

TEST_F(SynthToolTest, ABadRecipeNamesFileAndLineAndLeavesNoFile) {
    auto recipe = Write("bad.txt", "effect 0.1\ninstrument t\n  osc sinus\nend\n");
    fs::path out = dir_ / "bad.wav";
    EXPECT_EQ(Run(recipe, out), 1);
    EXPECT_NE(errors_.find(recipe.string() + ":3: unknown wave 'sinus'"), std::string::npos)
        << errors_;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_NE(Run(dir_ / "missing.txt", out), 0);
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace

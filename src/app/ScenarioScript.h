#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// A scenario script: one command per line, a word that starts with "#" starts a comment.
class ScenarioScript {
  public:
    enum class Kind { Wait, Tap, Drag, Key, Background, Screenshot, Dump, Remote, Quit };

    struct Command {
        int line = 0;
        Kind kind = Kind::Wait;
        double seconds = 0.0;           // wait, background
        std::vector<std::string> args;  // targets, key, screenshot name, remote key and value
    };

    // A line that is not a command; names the line.
    class Error : public std::runtime_error {
      public:
        Error(int line, const std::string& message)
            : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
        int line() const { return line_; }

      private:
        int line_;
    };

    // The longest `wait` (a day of game time) and `background` (ten years of wall clock).
    static constexpr double kMostWaitSeconds = 86400.0;
    static constexpr double kMostBackgroundSeconds = 10.0 * 366 * 86400;

    // Throws Error for the first bad line.
    static ScenarioScript Parse(std::string_view text);

    const std::vector<Command>& commands() const { return commands_; }

  private:
    std::vector<Command> commands_;
};

}  // namespace App

#pragma once

#include <stdexcept>
#include <string>

namespace Synth {

// A recipe that cannot be read, with the line that is wrong (1-based).
class RecipeError : public std::runtime_error {
  public:
    RecipeError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message),
          line_(line),
          message_(message) {}

    int line() const { return line_; }
    // The complaint without the line number.
    const std::string& message() const { return message_; }

  private:
    int line_;
    std::string message_;
};

}  // namespace Synth

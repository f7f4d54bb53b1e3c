#pragma once

#include <functional>
#include <string_view>

namespace Platform {

// The platform's log (stderr through spdlog on desktop, logcat on Android).
// Tests may divert the lines into a sink of their own.
class Log {
  public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(Level level, std::string_view line);

    // Replaces the output; an empty sink restores the platform's log. Returns the old sink.
    static Sink SetSink(Sink sink);
    // Drops information lines from the platform's log (not from a diverting sink). Quiet
    // unless asked otherwise (--verbose): a player's log holds warnings and errors.
    static void SetQuiet(bool quiet);
    static bool IsQuiet();
};

}  // namespace Platform

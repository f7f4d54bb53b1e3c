/*
 * Passes log lines to a diverting sink if one is set, otherwise to a coloured stderr logger made
 * on first use. The sink and the quiet flag sit behind one mutex, so lines from several threads go
 * out one at a time.
 */
#include "platform/engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace Platform {
namespace {
std::mutex g_mutex;
Log::Sink g_sink;
bool g_quiet = true;

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("mewvale");
        l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        return l;
    }();
    return *logger;
}
}  // namespace

void Log::Info(std::string_view line) {
    Write(Level::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(Level::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(Level::Error, line);
}

void Log::Write(Level level, std::string_view line) {
    std::lock_guard lock(g_mutex);
    // The sink runs while the mutex is held, and the mutex is not recursive: a sink must not call
    // back into Log.
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    switch (level) {
        case Level::Info:
            if (!g_quiet) Logger().info("{}", line);
            break;
        case Level::Warning:
            Logger().warn("{}", line);
            break;
        case Level::Error:
            Logger().error("{}", line);
            break;
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    // After the swap the parameter holds the old sink.
    std::swap(g_sink, sink);
    return sink;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(g_mutex);
    g_quiet = quiet;
}

bool Log::IsQuiet() {
    std::lock_guard lock(g_mutex);
    return g_quiet;
}

}  // namespace Platform

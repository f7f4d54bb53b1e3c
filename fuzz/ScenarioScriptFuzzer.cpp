// A scenario script as --script reads it. Whatever the text, the parser returns commands or
// throws ScenarioScript::Error naming a line of the text; every command it returns has the
// arguments its kind needs and a line of the text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "app/ScenarioScript.h"

namespace {

int LineCount(std::string_view text) {
    int lines = 1;
    for (char c : text) {
        if (c == '\n') ++lines;
    }
    return lines;
}

size_t ArgsOf(App::ScenarioScript::Kind kind) {
    using Kind = App::ScenarioScript::Kind;
    switch (kind) {
        case Kind::Tap:
        case Kind::Key:
        case Kind::Screenshot:
            return 1;
        case Kind::Drag:
        case Kind::Remote:
            return 2;
        case Kind::Wait:
        case Kind::Background:
        case Kind::Dump:
        case Kind::Quit:
            return 0;
    }
    // Reached only by a value that none of the cases names; it counts as a kind without arguments.
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = LineCount(text);
    try {
        const App::ScenarioScript script = App::ScenarioScript::Parse(text);
        int previous = 0;
        for (const auto& c : script.commands()) {
            if (c.line <= previous || c.line > lines)
                Fuzz::FuzzWorld::Fail("command on line " + std::to_string(c.line) + " after " +
                                      std::to_string(previous) + " of " + std::to_string(lines));
            previous = c.line;
            if (c.args.size() != ArgsOf(c.kind))
                Fuzz::FuzzWorld::Fail("line " + std::to_string(c.line) + " has " +
                                      std::to_string(c.args.size()) + " arguments");
            // Checked for every kind, not only Wait. The isfinite test is needed for NaN, since
            // NaN < 0 is false.
            if (!std::isfinite(c.seconds) || c.seconds < 0)
                Fuzz::FuzzWorld::Fail("line " + std::to_string(c.line) + " waits " +
                                      std::to_string(c.seconds) + " s");
        }
    } catch (const App::ScenarioScript::Error& e) {
        // Refusing the text is a correct outcome, provided the line named lies between 1 and the
        // line count.
        if (e.line() < 1 || e.line() > lines)
            Fuzz::FuzzWorld::Fail(std::string("an error outside the text: ") + e.what());
    } catch (const std::exception& e) {
        Fuzz::FuzzWorld::Fail(std::string("the parser let through: ") + e.what());
    }
    return 0;
}

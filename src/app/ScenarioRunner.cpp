/*
 * Plays the parsed commands in order against the host and stops at the first one that cannot be
 * carried out. Touches and keys are followed by a frame of game time, so the app can react before
 * the next command. Locate turns a target into a point, and failures are reported through Fail,
 * which also closes the app. The app has therefore been told to quit whichever way Run returns.
 */
#include "app/ScenarioRunner.h"

#include <system_error>

namespace App {

// Closes the app as well as reporting, so Run returns the code without a Quit of its own.
int ScenarioRunner::Fail(int line, const std::string& message) {
    err_ << "scenario: line " << line << ": " << message << "\n";
    host_.Quit();
    return kScriptError;
}

// Splits at the first slash: "Main/shop.buy" gives the scope "Main" and the path "shop.buy". The
// script parser has already refused targets without a slash. On false, the error is already
// reported and `at` is left as it was.
bool ScenarioRunner::Locate(const std::string& target, int line, Platform::Vec2& at) {
    size_t slash = target.find('/');
    std::string why;
    auto found = host_.FindTarget(target.substr(0, slash), target.substr(slash + 1), why);
    if (!found) {
        Fail(line, "no target " + target + (why.empty() ? "" : " (" + why + ")"));
        return false;
    }
    at = *found;
    return true;
}

int ScenarioRunner::Run(const ScenarioScript& script) {
    using Kind = ScenarioScript::Kind;
    using Phase = ScenarioHost::TouchPhase;
    // One frame at the host's fixed rate, the shortest time in which the app can notice an event.
    constexpr double kFrame = 1.0 / 60.0;
    for (const auto& c : script.commands()) {
        switch (c.kind) {
            case Kind::Wait:
                host_.RunSeconds(c.seconds);
                break;
            case Kind::Tap: {
                Platform::Vec2 at;
                if (!Locate(c.args[0], c.line, at)) return kScriptError;
                // Press and release fall in separate frames. The point is looked up once, so the
                // release lands where the press did even if the element has moved meanwhile.
                host_.Touch(Phase::Down, at);
                host_.RunSeconds(kFrame);
                host_.Touch(Phase::Up, at);
                host_.RunSeconds(kFrame);
                break;
            }
            case Kind::Drag: {
                Platform::Vec2 from;
                Platform::Vec2 to;
                if (!Locate(c.args[0], c.line, from)) return kScriptError;
                host_.Touch(Phase::Down, from);
                host_.RunSeconds(kFrame);
                // The drop target is found once the drag has begun: some only show while a
                // drag runs (the board's recycle area).
                if (!Locate(c.args[1], c.line, to)) {
                    host_.Touch(Phase::Up, from);
                    return kScriptError;
                }
                // Counting from 1 skips the point already pressed, and the last step has t = 1,
                // the drop point. From x 100 to x 220 the moves go to 110, 120 and so on up to
                // 220.
                for (int i = 1; i <= kDragSteps; ++i) {
                    float t = static_cast<float>(i) / kDragSteps;
                    host_.Touch(Phase::Move,
                                {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                    host_.RunSeconds(kFrame);
                }
                host_.Touch(Phase::Up, to);
                host_.RunSeconds(kFrame);
                break;
            }
            case Kind::Key: {
                std::string why;
                if (!host_.Key(c.args[0], why))
                    return Fail(c.line, "key " + c.args[0] + ": " + why);
                host_.RunSeconds(kFrame);
                break;
            }
            case Kind::Background:
                host_.Background(c.seconds);
                break;
            case Kind::Screenshot: {
                if (shotsDir_.empty()) return Fail(c.line, "screenshot needs --shots DIR");
                // The result of making the folder is not tested; Screenshot's own result decides
                // whether the line fails.
                std::error_code ec;
                std::filesystem::create_directories(shotsDir_, ec);
                std::string why;
                if (!host_.Screenshot(shotsDir_ / (c.args[0] + ".png"), why))
                    return Fail(c.line, "screenshot " + c.args[0] + ": " + why);
                break;
            }
            case Kind::Remote: {
                std::string why;
                if (!host_.Remote(c.args[0], c.args[1], why))
                    return Fail(c.line, "remote " + c.args[0] + ": " + why);
                // The listeners hear of it on the next frame, as from the native SDK.
                host_.RunSeconds(kFrame);
                break;
            }
            case Kind::Dump:
                out_ << host_.Dump() << "\n";
                // Flushed at once, so whoever reads the output gets the state now and not when the
                // run ends.
                out_.flush();
                break;
            case Kind::Quit:
                // Commands after a quit line are not run.
                host_.Quit();
                return kOk;
        }
    }
    // A script without a quit line still closes the app and counts as a success.
    host_.Quit();
    return kOk;
}

}  // namespace App

#pragma once

#include <filesystem>
#include <ostream>

#include "app/ScenarioHost.h"
#include "app/ScenarioScript.h"

namespace App {

// Plays a scenario script against the app. Exit codes: 0 when the script ran to its end,
// 2 when a line named a target that is not there or could not be carried out.
class ScenarioRunner {
  public:
    static constexpr int kOk = 0;
    static constexpr int kScriptError = 2;
    // A drag moves in this many steps, one per frame, over 0.2 s.
    static constexpr int kDragSteps = 12;

    ScenarioRunner(ScenarioHost& host, std::filesystem::path shotsDir, std::ostream& out,
                   std::ostream& err)
        : host_(host), shotsDir_(std::move(shotsDir)), out_(out), err_(err) {}

    int Run(const ScenarioScript& script);

  private:
    bool Locate(const std::string& target, int line, Platform::Vec2& at);
    int Fail(int line, const std::string& message);

    ScenarioHost& host_;
    std::filesystem::path shotsDir_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace App

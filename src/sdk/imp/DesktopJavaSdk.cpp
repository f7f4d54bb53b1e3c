/*
 * Starts an embedded Java VM with the bridge and simulator jars on its class path and the
 * simulator's settings as system properties. Jars and settings are checked first, so a missing jar
 * or a bad value throws before any VM exists. CreateBridge neither starts nor checks the VM, so
 * Start belongs before it.
 */
#include "sdk/imp/DesktopJavaSdk.h"

#include <stdexcept>
#include <vector>

#include "platform/java/JavaRuntime.h"
#include "sdk/imp/SdkAndroidProxy.h"

namespace Sdk::imp {

namespace {
// Each kind selects a rule in Check; a new one needs a case in the switch there and its own
// wording in the error message.
enum class Kind { Number, Flag, Video, Text };

// The simulator's settings (java/sdk-simulator/com/corvane/SdkCenter.java) and their values.
const std::map<std::string, Kind>& Settings() {
    // The map is sorted by name, so the error for an unknown setting lists the known ones
    // alphabetically.
    static const std::map<std::string, Kind> settings = {
        {"video", Kind::Video},
        {"videoMillis", Kind::Number},
        {"adLoadMillis", Kind::Number},
        {"interstitialMillis", Kind::Number},
        {"abDelayMillis", Kind::Number},
        {"ntpDelayMillis", Kind::Number},
        {"fill", Kind::Flag},
        {"log", Kind::Flag},
        {"notch", Kind::Number},
        {"ntpStart", Kind::Number},
        {"region", Kind::Text},
        {"language", Kind::Text},
        {"country", Kind::Text},
        {"crashId", Kind::Text},
        {"throw", Kind::Text},
    };
    return settings;
}

bool IsWholeNumber(const std::string& text) {
    // Eighteen characters fit a signed 64-bit number, whose largest value has 19 digits, so the
    // length limit alone rules out overflow.
    if (text.empty() || text.size() > 18) return false;
    size_t start = text[0] == '-' ? 1 : 0;
    // A lone "-" has no digits and is refused; a leading "+" fails in the loop.
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}
}  // namespace

void DesktopJavaSdk::Check(const std::string& name, const std::string& value) {
    const auto it = Settings().find(name);
    if (it == Settings().end()) {
        std::string known;
        for (const auto& [n, kind] : Settings())
            known += (known.empty() ? "" : ", ") + n;
        throw std::invalid_argument("no simulator setting '" + name + "' (there are " + known +
                                    ")");
    }
    const bool ok = [&] {
        switch (it->second) {
            case Kind::Number:
                return IsWholeNumber(value);
            case Kind::Flag:
                return value == "true" || value == "false";
            case Kind::Video:
                return value == "reward" || value == "close";
            case Kind::Text:
                return true;
        }
        return false;
    }();
    if (!ok) {
        // Text accepts every value and so never gets here, which leaves Video as the one kind for
        // the last branch.
        const char* wanted = it->second == Kind::Number ? "a whole number"
                             : it->second == Kind::Flag ? "true or false"
                                                        : "reward or close";
        throw std::invalid_argument("the simulator setting " + name + " takes " + wanted +
                                    ", not '" + value + "'");
    }
}

void DesktopJavaSdk::Start(const std::filesystem::path& resourceDir,
                           const std::map<std::string, std::string>& settings,
                           const std::vector<std::string>& vmOptions) {
    Platform::Java::JavaRuntime::Options options;
    for (const char* jar : {kBridgeJar, kSimulatorJar}) {
        const auto path = resourceDir / jar;
        if (!std::filesystem::is_regular_file(path))
            throw std::runtime_error("the Java SDK simulator is missing: no " + path.string());
        options.classPath.push_back(path);
    }
    for (const auto& [name, value] : settings) {
        Check(name, value);
        // The setting "fill" with value "true" becomes "-Dcorvane.sim.fill=true".
        options.vmOptions.push_back("-Dcorvane.sim." + name + "=" + value);
    }
    // These options follow the settings in the order given and do not go through Check.
    options.vmOptions.insert(options.vmOptions.end(), vmOptions.begin(), vmOptions.end());
    Platform::Java::JavaRuntime::StartEmbedded(options);
}

std::unique_ptr<interf::ISdk> DesktopJavaSdk::CreateBridge() {
    return std::make_unique<SdkAndroidProxy>();
}

}  // namespace Sdk::imp

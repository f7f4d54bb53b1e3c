#include "sdk/imp/DesktopJavaSdk.h"

#include <stdexcept>
#include <vector>

#include "platform/java/JavaRuntime.h"
#include "sdk/imp/SdkAndroidProxy.h"

namespace Sdk::imp {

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
    for (const auto& [name, value] : settings)
        options.vmOptions.push_back("-Dcorvane.sim." + name + "=" + value);
    options.vmOptions.insert(options.vmOptions.end(), vmOptions.begin(), vmOptions.end());
    Platform::Java::JavaRuntime::StartEmbedded(options);
}

std::unique_ptr<interf::ISdk> DesktopJavaSdk::CreateBridge() {
    return std::make_unique<SdkAndroidProxy>();
}

}  // namespace Sdk::imp

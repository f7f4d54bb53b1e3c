#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/interf/ISdk.h"

namespace Sdk::imp {

// The launch option --sdk java: the game reaches its SDK through the JNI bridge, as on a
// phone, with the Java SDK simulator (com.corvane.SdkCenter) in an embedded Java VM.
class DesktopJavaSdk {
  public:
    // The jars under the resources: the game's Java part and the simulator.
    static constexpr const char* kBridgeJar = "java/mewvale-bridge.jar";
    static constexpr const char* kSimulatorJar = "java/sdk-simulator.jar";

    // A setting the simulator knows, with a value it takes; std::invalid_argument naming the
    // setting and what it takes otherwise.
    static void Check(const std::string& name, const std::string& value);

    // Starts the VM with both jars and the simulator's settings (name → value, read by the
    // simulator as system properties "corvane.sim.<name>"). Throws Platform::Java::JavaError
    // (no JDK), std::runtime_error (a jar is missing) or std::invalid_argument (a bad
    // setting, checked before the VM starts) with the reason.
    // `vmOptions` go to the VM as they are ("-Xcheck:jni" in tests).
    static void Start(const std::filesystem::path& resourceDir,
                      const std::map<std::string, std::string>& settings,
                      const std::vector<std::string>& vmOptions = {});
    // The bridge over the running VM.
    static std::unique_ptr<interf::ISdk> CreateBridge();
};

}  // namespace Sdk::imp

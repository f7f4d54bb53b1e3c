#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/LogValue.h"
#include "framework/RandomUtil.h"
#include "framework/SJsonMeta.h"

namespace Real::com {

// Logging, weighted draws and resources of the module.
class SwUtil {
  public:
    // tag + ": " + the values joined by ", ", while the game's log switch is on.
    static void Log(std::string_view tag, std::initializer_list<Master::LogValue> args);
    template <class... Ts>
    static void Log(std::string_view tag, const Ts&... args) {
        Log(tag, {Master::LogValue(args)...});
    }
    static std::string ToLogText(std::string_view tag,
                                 std::initializer_list<Master::LogValue> args);

    // The index drawn with chances proportional to the weights; -1 when they sum to 0 or less.
    static int GetRandomWeightIndex(const std::vector<int>& weights, std::string_view logTag);

    // Fisher-Yates over the game's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1; --n) {
            size_t i = static_cast<size_t>(Master::RandomUtil::Range(0, static_cast<int>(n)));
            std::swap(list[i], list[n - 1]);
        }
    }

    // Plays an audio item of a UI package once, when sound is on; false (and a log line) when
    // the package has no sound of that name.
    static bool PlayPackageSound(std::string_view pkgName, std::string_view resName);

    template <class T>
    static T LoadConfig(const std::string& name) {
        return Master::SJsonMeta::Load<T>(name);
    }

    // Registers the module's two UI packages with the toolkit, once per run; a package that
    // cannot be read is logged and registration is tried again on the next call.
    static void AddUiResource();
    static bool IsUiResourceAdded();
    // Loads the pictures of a registered package ahead of its screens; the number loaded
    // (0 without a renderer).
    static int LoadAllAssets(std::string_view pkgName);

    static constexpr const char* kUiPackages[] = {"fs_real", "fs_real2"};
};

}  // namespace Real::com

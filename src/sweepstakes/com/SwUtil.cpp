#include "sweepstakes/com/SwUtil.h"

#include <cstdint>

#include "framework/Util.h"
#include "framework/World.h"

namespace Real::com {
namespace {

bool g_uiResourceAdded = false;
bool g_resetRegistered = false;

}  // namespace

std::string SwUtil::ToLogText(std::string_view tag, std::initializer_list<Master::LogValue> args) {
    std::string text(tag);
    text += ": ";
    bool first = true;
    for (const auto& arg : args) {
        if (!first) text += ", ";
        first = false;
        text += arg.text();
    }
    return text;
}

void SwUtil::Log(std::string_view tag, std::initializer_list<Master::LogValue> args) {
    if (!Master::Util::IsLog) return;
    Master::Util::LogInfoLine(ToLogText(tag, args));
}

int SwUtil::GetRandomWeightIndex(const std::vector<int>& weights, std::string_view logTag) {
    int64_t total = 0;
    for (int w : weights)
        total += w;
    if (total <= 0) {
        Log("GetRandomWeightIndex", "Error totalKey = " + std::to_string(total));
        return -1;
    }
    // Weights are small config numbers; the draw range is an int.
    const int r = Master::RandomUtil::FromTo(1, static_cast<int>(total));
    Log("GetRandomWeightIndex", "randomKey = " + std::to_string(r), logTag);
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

void SwUtil::PlayPackageSound(std::string_view, std::string_view) {
    // Sounds of the UI packages arrive with the module's screens.
}

void SwUtil::AddUiResource() {
    if (g_uiResourceAdded) return;
    g_uiResourceAdded = true;
    if (!g_resetRegistered && Master::World::Exists()) {
        g_resetRegistered = true;
        Master::World::AtDestroy([] {
            g_uiResourceAdded = false;
            g_resetRegistered = false;
        });
    }
}

bool SwUtil::IsUiResourceAdded() {
    return g_uiResourceAdded;
}

}  // namespace Real::com

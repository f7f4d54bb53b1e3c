#include "sweepstakes/com/SwUtil.h"

#include <cstdint>
#include <filesystem>

#include "framework/SAudioManager.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIPackage.h"

namespace Real::com {
namespace {

bool g_uiResourceAdded = false;
// A package that failed to load is not tried again in this run: it stays broken.
bool g_uiResourceFailed = false;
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

bool SwUtil::PlayPackageSound(std::string_view pkgName, std::string_view resName) {
    const std::string url = Toolkit::UIPackage::MakeURL(pkgName, resName);
    const Toolkit::PackageItem* item = Toolkit::UIPackage::GetItemByURL(url);
    if (item == nullptr || item->type != Toolkit::ItemType::Sound) {
        Log("SwUtil", "no sound " + url);
        return false;
    }
    // The audio manager keeps the sound switch: nothing plays while it is off.
    Master::SAudioManager::PlayToolkitSound(url);
    return true;
}

void SwUtil::AddUiResource() {
    if (g_uiResourceAdded || g_uiResourceFailed) return;
    // Each world (each run of the tests) registers its packages again.
    if (!g_resetRegistered && Master::World::Exists()) {
        g_resetRegistered = true;
        Master::World::AtDestroy([] {
            g_uiResourceAdded = false;
            g_uiResourceFailed = false;
            g_resetRegistered = false;
        });
    }
    for (const char* name : kUiPackages) {
        // A run without the game's resources (a headless check of the rules) has no screens.
        const auto file = Toolkit::UIPackage::resourceRoot() / "ui" / (std::string(name) + ".json");
        if (!Toolkit::UIPackage::GetByName(name) && !std::filesystem::exists(file)) {
            Log("SwUtil", "no UI package " + file.string());
            return;
        }
    }
    try {
        for (const char* name : kUiPackages)
            Toolkit::UIPackage::AddPackage(name);
    } catch (const Toolkit::PackageError& error) {
        // Without its screens the module still keeps its record.
        Master::Util::LogErrorLine(std::string("SwUtil AddUiResource: ") + error.what());
        g_uiResourceFailed = true;
        return;
    }
    g_uiResourceAdded = true;
}

bool SwUtil::IsUiResourceAdded() {
    return g_uiResourceAdded;
}

int SwUtil::LoadAllAssets(std::string_view pkgName) {
    const Toolkit::UIPackage* package = Toolkit::UIPackage::GetByName(pkgName);
    if (package == nullptr) return 0;
    int loaded = 0;
    for (const auto& item : package->items()) {
        if (item->type == Toolkit::ItemType::Image &&
            Toolkit::UIPackage::LoadTexture(*item, item->file))
            ++loaded;
    }
    return loaded;
}

}  // namespace Real::com

// mewvale_packer: builds the game's asset packs from resource folders.
//
//   mewvale_packer --out <resources> [--ui-packages <dir>] [NAME=FOLDER ...]
//
// Each FOLDER becomes the pack <resources>/packs/NAME, sealed with the build's pack key when
// NAME is the name of an encrypted pack (ends in "_ept", "_ept_bundle" or "_ept_uipak_bundle").
// With --ui-packages, every package description <dir>/<P>.json becomes the sealed pack
// P_ept_uipak_bundle holding the description and every picture and sound it refers to (read
// from <resources>, where they are found by their paths). <resources>/AssetBuildResult.json
// then lists the packs in the order given, the UI packs last.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "UiPackageFiles.h"
#include "framework/AssetBuildResult.h"
#include "framework/SAssetsManager.h"
#include "framework/UiPackNames.h"
#include "platform/assets/PackBuilder.h"
#include "platform/assets/PackKey.h"
#include "platform/assets/ResourceFolder.h"

namespace fs = std::filesystem;

namespace {
// Written next to the target and renamed over it, so a failed run never leaves half a file.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, path);
}
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A path a package may refer to: relative, inside the resources, no ".." step.
bool IsInsideResources(const std::string& file) {
    const fs::path path(file);
    if (file.empty() || path.is_absolute() || file.find('\\') != std::string::npos) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// Lays out the pack of one UI package in `stage` (emptied first).
void StageUiPackage(const std::string& package, const fs::path& description,
                    const fs::path& resources, const fs::path& stage) {
    fs::remove_all(stage);
    fs::create_directories(stage);
    const std::string json = ReadFile(description);
    WriteFile(stage / Master::UiPackNames::Entry(package, Master::UiPackNames::Description(package),
                                                 true),
              json);
    for (const std::string& file : UiPackageFiles::Referenced(json, description.string())) {
        if (!IsInsideResources(file))
            throw std::runtime_error("package " + package + " refers to \"" + file +
                                     "\", a path outside the resources");
        const fs::path source = resources / file;
        if (!fs::is_regular_file(source))
            throw std::runtime_error("package " + package + " refers to " + file +
                                     ", which is not in " + resources.string());
        WriteFile(stage / Master::UiPackNames::Entry(
                              package, Master::UiPackNames::File(package, file), true),
                  ReadFile(source));
    }
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Builds Mewvale's asset packs and their list AssetBuildResult.json"};
    std::string outDir;
    std::string uiDir;
    std::vector<std::string> packs;
    cli.add_option("--out", outDir, "the resource folder that receives the packs")->required();
    cli.add_option("--ui-packages", uiDir,
                   "a folder of UI package descriptions, each packed with its files");
    cli.add_option("packs", packs, "NAME=FOLDER, one per pack");
    CLI11_PARSE(cli, argc, argv);

    try {
        const fs::path packsDir =
            fs::path(outDir) / std::string(Platform::ResourceFolder::kPacksFolder);
        fs::create_directories(packsDir);
        Master::AssetBuildResult list;
        std::set<std::string> seen;
        std::vector<std::string> staged;
        if (!uiDir.empty()) {
            std::vector<fs::path> descriptions;
            for (const auto& entry : fs::directory_iterator(uiDir)) {
                if (entry.is_regular_file() && entry.path().extension() == ".json")
                    descriptions.push_back(entry.path());
            }
            std::sort(descriptions.begin(), descriptions.end());
            const fs::path stageRoot = fs::path(outDir) / ".ui-pack-stage";
            for (const auto& description : descriptions) {
                const std::string package = description.stem().string();
                const fs::path stage = stageRoot / package;
                StageUiPackage(package, description, outDir, stage);
                packs.push_back(package + "_ept_uipak_bundle=" + stage.string());
            }
        }
        if (packs.empty())
            throw std::runtime_error("nothing to pack: give NAME=FOLDER or --ui-packages");
        for (const auto& arg : packs) {
            const size_t eq = arg.find('=');
            const std::string name = arg.substr(0, eq);
            if (eq == std::string::npos || eq + 1 == arg.size())
                throw std::runtime_error("expected NAME=FOLDER, got \"" + arg + "\"");
            if (!Platform::ResourceFolder::IsSafeFileName(name))
                throw std::runtime_error("pack name \"" + name + "\" is not a plain file name");
            if (!seen.insert(name).second)
                throw std::runtime_error("pack " + name + " given twice");
            const fs::path folder = arg.substr(eq + 1);
            const bool encrypted = Master::SAssetsManager::BundleTag(name) == 1;
            std::string bytes = Platform::PackBuilder::Build(
                folder, encrypted ? std::optional(Platform::PackKey::Value()) : std::nullopt);
            WriteFile(packsDir / name, bytes);
            list.allAssetBundleNames.push_back(name);
            std::cout << "mewvale_packer: " << name << (encrypted ? " (encrypted)" : "") << ", "
                      << bytes.size() << " bytes from " << folder.string() << "\n";
        }
        WriteFile(fs::path(outDir) / "AssetBuildResult.json", Master::ToJsonText(list) + "\n");
        fs::remove_all(fs::path(outDir) / ".ui-pack-stage");
    } catch (const std::exception& e) {
        std::cerr << "mewvale_packer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

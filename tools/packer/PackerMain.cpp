// mewvale_packer: builds the game's asset packs from resource folders.
//
//   mewvale_packer --out <resources> NAME=FOLDER [NAME=FOLDER ...]
//
// Each FOLDER becomes the pack <resources>/packs/NAME, sealed with the build's pack key when
// NAME is the name of an encrypted pack (ends in "_ept", "_ept_bundle" or "_ept_uipak_bundle").
// <resources>/AssetBuildResult.json then lists the packs in the order given.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "framework/AssetBuildResult.h"
#include "framework/SAssetsManager.h"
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
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Builds Mewvale's asset packs and their list AssetBuildResult.json"};
    std::string outDir;
    std::vector<std::string> packs;
    cli.add_option("--out", outDir, "the resource folder that receives the packs")->required();
    cli.add_option("packs", packs, "NAME=FOLDER, one per pack")->required();
    CLI11_PARSE(cli, argc, argv);

    try {
        const fs::path packsDir =
            fs::path(outDir) / std::string(Platform::ResourceFolder::kPacksFolder);
        fs::create_directories(packsDir);
        Master::AssetBuildResult list;
        std::set<std::string> seen;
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
    } catch (const std::exception& e) {
        std::cerr << "mewvale_packer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

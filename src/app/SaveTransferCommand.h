#pragma once

#include <filesystem>

namespace App {

// The command line's save export and import (mewvale --export-save / --import-save): the save
// in a data folder as a save code in a file ("-" for the standard output or input), and back.
// An import checks the code whole, backs the save up and only then replaces it.
class SaveTransferCommand {
  public:
    // Exit codes: 0 done, 1 nothing done (the reason on the standard error).
    static int Export(const std::filesystem::path& dataDir, const std::filesystem::path& file);
    static int Import(const std::filesystem::path& dataDir, const std::filesystem::path& file);
};

}  // namespace App

#pragma once

#include <cstdint>
#include <filesystem>

namespace Bench {

// Writes the save of a player in the middle of the game into an empty folder, through the
// game's own model and save store: every nest unlocked and holding a cat, the guide done, the
// loading screen seen and agreed to, plenty of gold and `boostSeconds` of auto merge.
void WriteFullBoardSave(const std::filesystem::path& dataDir,
                        const std::filesystem::path& resourceDir, int64_t clock, int boostSeconds);

}  // namespace Bench
